// The advanced page of the stage settings sheet: frame rate, hit-test level and shot
// precision, the Z switch, off-screen damage and the vanish margins of five kinds of object.
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "stage_settings_page.h"

class cStageAdvancedPage : public cStageSettingsPage {
public:
    cStageAdvancedPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cStageAdvancedPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // Each vanish margin is enabled while its switch is ticked.
    void UpdateEnables() override;

private:
    cVector<cString> m_vHitLevels, m_vPrecisions;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
};
