#include "chara_page.h"

#include <windows.h>
#include <commctrl.h>

#include "action_vocab.h"
#include "chara_inherit.h"
#include "chara_sheet.h"
#include "comboitems.h"
#include "cond_text.h"
#include "edit_context.h"
#include "entry_step.h"
#include "entry_targets.h"
#include "graphic_draw.h"
#include "stage_edit_state.h"

namespace {

enum : WORD {
    kPrevButton = 1021,
    kNextButton = 1022,
    kNoLabel = 1023,
    kPreview = 1060,
};

const EDIT_TARGET& Target()
{
    return GetEditTarget(StageEditState.m_nEditOwner);
}

}  // namespace

// ---- What the three pages share ----

cCharaEntryPage::cCharaEntryPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, int nPage)
    : cDlg(nTemplateId, pParent, kWndPage, pList), m_nPage(nPage)
{
    m_vTables.reserve(16);
    if (StageEditState.m_lpEditChara) m_Edit = *StageEditState.m_lpEditChara;
    PadInheritFlags();
}

void cCharaEntryPage::PadInheritFlags()
{
    // Flags missing from a short (damaged) vector read as clear.
    if (m_Edit.m_bbInherit.GetSize() < kCharaInheritFlagCount) m_Edit.m_bbInherit.resize(kCharaInheritFlagCount, 0);
}

void cCharaEntryPage::AddTable(cVector<cString>& table, const char* const* ppszItems)
{
    MakeTextTable(table, ppszItems);
}

void cCharaEntryPage::BindCommon()
{
    const CHARA_PAGE_RULES& rules = CharaPageRules(m_nPage);
    for (int g = 0; g < rules.nGroups; ++g) {
        const INHERIT_GROUP& group = rules.pGroups[g];
        m_vCheck.emplace_back();
        m_vCheck.back().m_Param.Set(group.wBox, &m_Edit.m_bbInherit[static_cast<size_t>(group.nFlag)]);
    }
    m_vButton.resize(2);
    m_vButton.At(0).m_Param.Set(kPrevButton);
    m_vButton.At(1).m_Param.Set(kNextButton);
    m_vStatic.resize(1);
    m_vStatic.At(0).m_Param.Set(kNoLabel);
    m_vBitmap.emplace_back();
    m_vBitmap.back().m_Param.Set(kPreview, 32, 32);
}

void cCharaEntryPage::SetChara(const cEdChara& chara)
{
    // The vector keeps its storage (it never shrinks), so the boxes stay bound to its flags.
    m_Edit = chara;
    PadInheritFlags();
}

cCharaDataSheet* cCharaEntryPage::Sheet() const
{
    return dynamic_cast<cCharaDataSheet*>(m_pSheet);
}

cVector<cEdChara>* cCharaEntryPage::ListCopy() const
{
    cCharaDataSheet* pSheet = Sheet();
    return pSheet && pSheet->Page1() ? &pSheet->ListCopy() : nullptr;
}

void cCharaEntryPage::AttachAll()
{
    InitCtrlGroups(m_vCondList);
    InitCtrlGroups(m_vEditByte);
    InitCtrlGroups(m_vEditChar);
    InitCtrlGroups(m_vEditShort);
    InitCtrlGroups(m_vEditInt);
    InitCtrlGroups(m_vEditStr);
    InitCtrlGroups(m_vComboByte);
    InitCtrlGroups(m_vComboShort);
    InitCtrlGroups(m_vCheck);
    InitCtrlGroups(m_vButton);
    InitCtrlGroups(m_vStatic);
    InitCtrlGroups(m_vBitmap);
}

void cCharaEntryPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    BindCommon();
    BindFields();
    AttachAll();
    OnAttached();
    const EDIT_TARGET& target = Target();
    if (target.bNumbered) {
        SetNoText(m_vStatic.At(0).m_Ctrl, StageEditState.m_nSelIndex);
    } else {
        for (WORD w : {kNoLabel, kPrevButton, kNextButton}) FindId(w)->Show(FALSE);
    }
    ShowEdit();
    UpdateEnables();
    m_bReady = 1;
}

cCtrl* cCharaEntryPage::FindId(WORD wId)
{
    for (cCtrl* pCtrl : GetCtrls())
        if (pCtrl->GetId() == wId) return pCtrl;
    ReportMissingCtrl(wId);
    static cCtrl s_None;
    return &s_None;
}

void cCharaEntryPage::EnableId(WORD wId, BOOL bEnable)
{
    FindId(wId)->Enable(bEnable);
}

BOOL cCharaEntryPage::IsChecked(WORD wId)
{
    for (cCtrlGroup<cCtrlCheck<BYTE>>& group : m_vCheck)
        if (group.m_Ctrl.GetId() == wId) return group.m_Ctrl.GetCheck() == BST_CHECKED;
    return FALSE;
}

void cCharaEntryPage::UpdateEnables()
{
    // The rules read the chara as the controls show it.
    CtrlsToData();
    const CHARA_PAGE_RULES& rules = CharaPageRules(m_nPage);
    const BOOL bHasSource = m_Edit.m_nInheritSrc != 0;
    const BOOL bLockControl = Target().bLockControl;
    for (int g = 0; g < rules.nGroups; ++g) {
        const INHERIT_GROUP& group = rules.pGroups[g];
        EnableId(group.wBox, bHasSource && !(m_nPage == 0 && group.nFlag == 1 && bLockControl));
        for (WORD w : group.awCtrls) {
            if (w == 0) break;
            EnableId(w, CharaPageCtrlEnabled(m_nPage, w, m_Edit, bLockControl));
        }
    }
    for (int i = 0; i < rules.nComputerOnly; ++i)
        EnableId(rules.pComputerOnly[i], CharaPageCtrlEnabled(m_nPage, rules.pComputerOnly[i], m_Edit, bLockControl));
    PageRules();
}

void cCharaEntryPage::Step(int nStep)
{
    cVector<cEdChara>* pList = ListCopy();
    if (!pList) return;
    CtrlsToData();
    cStageEditState& state = StageEditState;
    if (!StepEntryData(&state.m_lpEditChara, &state.m_nSelIndex, nStep, *pList, m_Edit)) return;
    SetChara(*state.m_lpEditChara);
    if (cCharaDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
    ShowEdit();
    SetNoText(m_vStatic.At(0).m_Ctrl, state.m_nSelIndex);
    UpdateEnables();
    Draw();
}

void cCharaEntryPage::ShowEdit()
{
    // The controls tell their changes while they are loaded: those are not the user's.
    m_bLoading = 1;
    DataToCtrls();
    m_bLoading = 0;
}

void cCharaEntryPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    if (m_bReady && !m_bLoading) {
        const WORD wId = LOWORD(wParam);
        const WORD wCode = HIWORD(wParam);
        if (!PageCommand(wParam)) {
            if (wCode == BN_CLICKED && wId == kPrevButton) Step(-1);
            else if (wCode == BN_CLICKED && wId == kNextButton) Step(1);
            else if (GetChangedCtrlId(wParam)) {
                // A box ticked now copies its group from the parent entry.
                const int nFlag = [&] {
                    const CHARA_PAGE_RULES& rules = CharaPageRules(m_nPage);
                    for (int g = 0; g < rules.nGroups; ++g)
                        if (rules.pGroups[g].wBox == wId) return rules.pGroups[g].nFlag;
                    return -1;
                }();
                if (nFlag >= 0 && wCode == BN_CLICKED && IsChecked(wId)) {
                    CtrlsToData();
                    m_Edit.ApplyInherit();
                    ShowEdit();
                }
                UpdateEnables();
                Draw();
            }
        }
        if (m_hSheet) SendMessageA(m_hSheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
    RedrawList();
}

LRESULT cCharaEntryPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_NOTIFY:
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case PSN_KILLACTIVE:
            CtrlsToData();
            if (cCharaDataSheet* pSheet = Sheet()) pSheet->SyncPages(m_Edit, m_nPage);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
            return TRUE;
        case PSN_SETACTIVE:
            BeginListRedraw();
            ShowEdit();
            RedrawList();
            if (Target().bNumbered) SetNoText(m_vStatic.At(0).m_Ctrl, StageEditState.m_nSelIndex);
            UpdateEnables();
            Draw();
            break;
        case PSN_APPLY:
            OnApply();
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return TRUE;
        case PSN_RESET: OnReset(); break;
        }
        break;
    case WM_CLOSE: End(0); return TRUE;
    case WM_DESTROY: OnDestroy(); break;
    case WM_DRAWITEM: Draw(); return TRUE;  // the previews are drawn by the page
    }
    return result;
}

void cCharaEntryPage::Draw()
{
    if (!m_hWnd) return;
    for (cCtrlGroup<cCtrlBitmap>& group : m_vBitmap) {
        cCtrlBitmap& preview = group.m_Ctrl;
        if (!preview.GetWork().GetDC() || !preview.GetWnd().GetDC()) continue;
        preview.GetWork().Fill(RGB(0, 0, 0));
        DrawCharaGraphic(&preview.GetWork(), 0, 0, &m_Edit, FALSE);
        BitBlt(preview.GetWnd().GetDC(), 0, 0, 32, 32, preview.GetWork().GetDC(), 0, 0, SRCCOPY);
    }
}
