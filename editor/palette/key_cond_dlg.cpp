/*
 * Edits a working copy of the key condition named by the request and assigns it to that record
 * only when OK is clicked; Cancel, IDCANCEL and the close box end with 0 and leave the record
 * unchanged. The constructor binds every combo, frame edit and check box to a field of the copy,
 * so the controls read and write the copy rather than the record. Once initialisation is done,
 * each control change reapplies the frame rules in UpdateCtrls.
 */
#include "key_cond_dlg.h"

#include "action_vocab.h"
#include "comboitems.h"

namespace {

enum : WORD { kOk = 1000, kCancel = 1001, kFirstFrame = 1038, kLastFrame = 1109, kEndless = 1111 };

// The combo of each key state, in the order of the key table.
const WORD kKeyCombos[kKeyCount] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                    1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};
constexpr short kFrameMax = 999;

}  // namespace

cKeyCondDlg::cKeyCondDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest,
                         cModelessList* pList, cCtrl* pOwner, int nOwnerParam)
    : cDlg(nTemplateId, pParent, nKind, pList, pOwner, nOwnerParam),
      m_pTarget(static_cast<cEdKeyCond*>(pRequest->pRecord)),
      m_Edit(*m_pTarget)
{
    // A short key vector from a file reads its missing keys as not tested.
    if (m_Edit.m_vKey.GetSize() < kKeyCount) m_Edit.m_vKey.resize(kKeyCount, 0);
    MakeTextTable(m_vStates, g_apszKeyStates);
    MakeTextTable(m_vRules, g_apszKeyJudgeTypes);
    // One combo per key plus a last one bound to the combining rule; the key vector was padded to
    // kKeyCount just above, so every element address taken below exists.
    m_vCombo.resize(kKeyCount + 1);
    for (int i = 0; i < kKeyCount; ++i)
        m_vCombo.At(i).m_Param.SetTable(kKeyCombos[i], &m_Edit.m_vKey[static_cast<size_t>(i)], m_vStates.data(), 0);
    m_vCombo.At(kKeyCount).m_Param.SetTable(1112, &m_Edit.m_nJudge, m_vRules.data(), 0);
    m_vFrame.resize(2);
    m_vFrame.At(0).m_Param.Set(kFirstFrame, &m_Edit.m_nPressMin, 1, kFrameMax, 1039, 1);
    m_vFrame.At(1).m_Param.Set(kLastFrame, &m_Edit.m_nPressMax, 1, kFrameMax, 1110, 1);
    m_vCheck.resize(2);
    m_vCheck.At(0).m_Param.Set(1108, &m_Edit.m_bFrontBack);
    m_vCheck.At(1).m_Param.Set(kEndless, &m_Edit.m_bPressEndless);
}

void cKeyCondDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vCombo);
    InitCtrlGroups(m_vFrame);
    InitCtrlGroups(m_vCheck);
    DataToCtrls();
    UpdateCtrls();
    // Set last, so control changes made while the copy is being loaded do not run UpdateCtrls.
    m_bReady = 1;
}

void cKeyCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    if (wId == kOk && HIWORD(wParam) == BN_CLICKED) {
        // The controls are read into the copy first, so their current values are what reach the
        // record.
        CtrlsToData();
        *m_pTarget = m_Edit;
        End(IDOK);
        return;
    }
    if (wId == kCancel || wId == IDCANCEL) {
        End(0);
        return;
    }
    if (m_bReady && GetChangedCtrlId(wParam)) UpdateCtrls();
}

LRESULT cKeyCondDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return cDlg::WndProc(hWnd, uMsg, wParam, lParam);
}

void cKeyCondDlg::UpdateCtrls()
{
    cCtrlEditVal<short>& first = m_vFrame.At(0).m_Ctrl;
    cCtrlEditVal<short>& last = m_vFrame.At(1).m_Ctrl;
    // The last frame's lower bound follows the first frame: with the first at 30, the last accepts
    // 30 to 999.
    last.SetRange(first.GetValue(), kFrameMax);
    last.OnChange();
    const BOOL bEndless = m_vCheck.At(1).m_Ctrl.GetCheck() == BST_CHECKED;
    first.Enable(!bEndless);
    last.Enable(!bEndless);
}
