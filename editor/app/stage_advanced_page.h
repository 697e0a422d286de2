// The advanced page of the stage settings sheet: frame rate, hit-test level and shot
// precision, the Z switch, off-screen damage and the vanish margins of five kinds of object.
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "dlg.h"

class cStageAdvancedPage : public cDlg {
public:
    cStageAdvancedPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cStageAdvancedPage() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}
    // Each vanish margin is enabled while its switch is ticked.
    void UpdateEnables();

private:
    int m_bInitialised = 0;
    cVector<cString> m_vHitLevels, m_vPrecisions;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
    cVector<cCtrlGroup<cCtrlCheck<int>>> m_vCheck;
};
