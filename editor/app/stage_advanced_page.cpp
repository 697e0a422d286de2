/*
 * Binds the advanced stage settings to g_Stage and keeps each vanish margin usable only while its
 * switch is ticked. The constructor pairs every control id with a field, OnInitDialog creates the
 * controls and loads them, and UpdateEnables then reads the live check states rather than the
 * stored data, so it follows clicks that are not yet applied.
 */
#include "stage_advanced_page.h"

#include <commctrl.h>

#include "comboitems.h"
#include "stage.h"
#include "stage_settings_ids.h"
#include "stage_vocab.h"

namespace {

// There is one switch and one margin per kind and side. The edit and check vectors are sized from
// this count plus their fixed entries.
constexpr int kVanishSwitches = kVanishKindCount * kEdgeCount;

}  // namespace

cStageAdvancedPage::cStageAdvancedPage(UINT nTemplateId, cDlg* pParent, int nKind, cModelessList* pList)
    : cStageSettingsPage(nTemplateId, pParent, nKind, pList)
{
    cEdStage& s = g_Stage;
    MakeTextTable(m_vHitLevels, g_apszHitLevels);
    MakeTextTable(m_vPrecisions, g_apszShotPrecisions);
    // Slot 0 is the frame rate and slots 1 to kVanishSwitches are the margins, so margin k sits at
    // 1 + k.
    m_vEditInt.resize(1 + kVanishSwitches);
    m_vEditInt.At(0).m_Param.Set(IDC_ADV_FRAME_RATE, &s.m_nFrameRate, 30, 120, IDC_ADV_FRAME_RATE_SPIN, 1);
    m_vCheck.resize(2 + kVanishSwitches);
    m_vCheck.At(0).m_Param.Set(IDC_ADV_USE_Z, &s.m_bZOrder);
    m_vCheck.At(1).m_Param.Set(IDC_ADV_NO_OFFSCREEN_DAMAGE, &s.m_bNoDamageOffScreen);
    // Check 1434 + k pairs with margin 11223 + k: five kinds of four sides each.
    for (int k = 0; k < kVanishSwitches; ++k) {
        // Switch k belongs to kind k / kEdgeCount and side k % kEdgeCount. With four sides, k = 6
        // is kind 1, side 2.
        cEdVanishRange& range = s.m_aVanish[k / kEdgeCount];
        m_vCheck.At(2 + k).m_Param.Set(static_cast<WORD>(IDC_ADV_VANISH_CHECK_FIRST + k), &range.m_abEnable[k % kEdgeCount]);
        m_vEditInt.At(1 + k).m_Param.Set(static_cast<WORD>(IDC_ADV_VANISH_MARGIN_FIRST + k),
                                         &range.m_anMargin[k % kEdgeCount], 0, 99,
                                         static_cast<WORD>(IDC_ADV_VANISH_SPIN_FIRST + k), 1);
    }
    m_vCombo.resize(2);
    m_vCombo.At(0).m_Param.SetTable(IDC_ADV_HIT_LEVEL, &s.m_nHitLevel, m_vHitLevels.data(), 1);
    m_vCombo.At(1).m_Param.SetTable(IDC_ADV_SHOT_PRECISION, &s.m_nShotPrecision, m_vPrecisions.data(), 0);
}

cStageAdvancedPage::~cStageAdvancedPage() = default;

void cStageAdvancedPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vCombo);
    DataToCtrls();
    UpdateEnables();
    // This is set after the controls are loaded, so that notifications raised while loading find
    // the page not yet initialised.
    m_bInitialised = 1;
}

void cStageAdvancedPage::UpdateEnables()
{
    for (int k = 0; k < kVanishSwitches; ++k) {
        // A check that cannot be found leaves its margin disabled.
        cCtrlGroup<cCtrlCheck<int>>* pCheck = FindCtrl(m_vCheck, static_cast<WORD>(IDC_ADV_VANISH_CHECK_FIRST + k));
        EnableCtrl(m_vEditInt, static_cast<WORD>(IDC_ADV_VANISH_MARGIN_FIRST + k),
                   pCheck && pCheck->m_Ctrl.GetCheck() == BST_CHECKED);
    }
}
