// The hit-box page of the stage settings sheet: sixteen hit boxes (width x height) of the hero,
// the enemies, items and shots, where some sit on the character, and whether and in which
// colour the Game draws the hero's boxes.
#pragma once

#include "ctrlcombo.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "ctrlsimple.h"
#include "stage.h"
#include "stage_settings_page.h"

// The default a row label ends with: " (w,h,中)" or " (w,h,下)" for a row with a position
// (nPosition 0 or 1), " (w,h)" for one without (nPosition -1).
cString HitBoxLabelSuffix(const HITSIZE& size, int nPosition);

class cStageHitBoxPage : public cStageSettingsPage {
public:
    cStageHitBoxPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList);
    ~cStageHitBoxPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // Each colour combo is enabled unless its display combo shows "表示しない".
    void UpdateEnables() override;

private:
    void AppendDefaultsToLabels();

    cVector<cString> m_vPositions, m_vShows, m_vColors;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditInt;
    cVector<cCtrlGroup<cCtrlCombo<int>>> m_vCombo;
};
