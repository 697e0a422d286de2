/*
 * Implements the command palette. The constructor gives each button entry 1 .. 45 a control id and
 * a dialog template for its set. OnInitDialog hides the buttons that have no template and labels
 * the rest with their kind names. A click stores the set and kind in the edited command and runs
 * that kind's dialog modally through RunCmdDlg and RunWithDesc. The palette then ends with that
 * dialog's result, which EditCommandInListWith uses to keep or remove an inserted command.
 * KindTemplate and KindDesc map item entries onto character kinds in the same way and must stay in
 * step.
 */
#include "cmd_palette.h"

#include "action_vocab.h"
#include "msgbox.h"

namespace {

// The first button of each of the two id runs (1299 does not exist).
WORD ButtonIdOf(int nEntry) { return static_cast<WORD>(nEntry <= 32 ? 1266 + nEntry : 1267 + nEntry); }

// The dialog templates of kinds 1 .. 36.
const WORD kKindTemplates[kCharaCommandCount + 1] = {0,   207, 208, 259, 260, 261, 214, 262, 273, 263,
                                                     243, 209, 224, 258, 256, 257, 225, 245, 244, 239,
                                                     264, 265, 215, 266, 268, 232, 230, 227, 234, 213,
                                                     231, 233, 238, 240, 228, 229, 252};

// Item kind 1 ("フローの変更") has a dialog of its own; item kinds 2 .. 21 are the
// character kinds 17 .. 36.
constexpr WORD kItemFlowTemplate = 217;
// Example: item entry 5 reads kKindTemplates[20], which is template 264, the dialog of character
// kind 20.
constexpr int kItemToCharaKind = 15;

// Entries past the set's count get template 0, and OnInitDialog hides the button of any entry with
// template 0.
WORD KindTemplate(int nSet, int nEntry)
{
    if (nSet == 0) return nEntry <= kCharaCommandCount ? kKindTemplates[nEntry] : 0;
    if (nEntry == 1) return kItemFlowTemplate;
    return nEntry <= kItemCommandCount ? kKindTemplates[nEntry + kItemToCharaKind] : 0;
}

}  // namespace

// Passes 0 as the set, so this public constructor always builds the character-command palette.
cCmdPaletteDlg::cCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest,
                               cModelessList* pList, cCtrl* pOwnerList, int nOwnerParam)
    : cCmdPaletteDlg(nTemplateId, pParent, nKind, pRequest, pList, pOwnerList, 0, nOwnerParam)
{
}

// The request is copied, so pRequest must not be null. The copy's pRecord still points at the
// caller's command, which the kind dialog edits.
cCmdPaletteDlg::cCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest,
                               cModelessList* pList, cCtrl* pOwnerList, int nSet, int)
    : cDlg(nTemplateId, pParent, nKind, pList), m_Request(*pRequest), m_pModeless(pList), m_pOwnerList(pOwnerList),
      m_nSet(nSet)
{
    // Entry 0 stays unused. Each entry's result pointer is its slot in m_anResults, which
    // RunWithDesc fills.
    for (int i = 1; i < kCmdButtonCount; ++i)
        m_aButtons[i].Set(ButtonIdOf(i), KindTemplate(m_nSet, i), &m_anResults[i], 0, 0);
    // Group i holds the button of entry i + 1.
    m_vButtons.resize(kCmdButtonCount - 1);
    for (int i = 0; i < kCmdButtonCount - 1; ++i) m_vButtons.At(static_cast<size_t>(i)).m_Param.Set(m_aButtons[i + 1].wButtonId);
}

cCmdPaletteDlg::~cCmdPaletteDlg() = default;

void cCmdPaletteDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    InitCtrlGroups(m_vButtons);
    for (int i = 0; i < kCmdButtonCount - 1; ++i) {
        const CMDBUTTONDATA& button = m_aButtons[i + 1];
        cCtrlButton& ctrl = m_vButtons.At(static_cast<size_t>(i)).m_Ctrl;
        if (!button.wTemplateId) {
            ctrl.Show(FALSE);
            continue;
        }
        // The caption is the kind's name from the command vocabulary of this set.
        SetWindowTextA(ctrl.GetHwnd(), GetCommandKind(m_nSet, i + 1).pszName);
    }
    DataToCtrls();
    // An edit opens the command's own kind at once. A kind from a file outside the table
    // (or of the other set) names no button: the palette then offers every kind.
    const cEdCommand& cmd = Cmd();
    // The click is sent synchronously, so the kind dialog runs and the palette ends before the
    // palette is ever shown.
    if (!m_Request.bNew && cmd.m_bItemCmd == m_nSet && cmd.m_nKind >= 1 && cmd.m_nKind <= KindCount())
        SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(m_aButtons[cmd.m_nKind].wButtonId, BN_CLICKED), 0);
}

LRESULT cCmdPaletteDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // WM_CLOSE ends the palette with 0, as Cancel does, and is not passed to the base class.
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // After any message the base class handles with a nonzero result, the parent's list is redrawn
    // so that the edited row stays current.
    if (result) Draw();
    return result;
}

void cCmdPaletteDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const WORD wId = LOWORD(wParam);
    if (wId == IDCANCEL) {
        End(0);
        return;
    }
    // Only button clicks run a dialog; other notifications from the buttons are ignored.
    if (HIWORD(wParam) != BN_CLICKED) return;
    for (int i = 1; i < kCmdButtonCount; ++i) {
        if (m_aButtons[i].wButtonId != wId || !m_aButtons[i].wTemplateId) continue;
        // The set and kind are written before the dialog runs, so the kind dialog and the list
        // summary see the new kind.
        Cmd().m_bItemCmd = static_cast<BYTE>(m_nSet);
        Cmd().m_nKind = static_cast<BYTE>(i);
        End(RunCmdDlg(i, m_aButtons[i].wTemplateId, m_pModeless));
        return;
    }
}

const CMD_KIND_DESC* cCmdPaletteDlg::KindDesc(int nEntry) const
{
    if (m_nSet == 0) return GetCmdKindDesc(nEntry);
    if (nEntry == 1) return GetItemFlowCmdDesc();
    return nEntry <= kItemCommandCount ? GetCmdKindDesc(nEntry + kItemToCharaKind) : nullptr;
}

int cCmdPaletteDlg::KindCount() const
{
    return m_nSet == 0 ? kCharaCommandCount : kItemCommandCount;
}

// Virtual, so a derived palette can replace how the dialog is run.
int cCmdPaletteDlg::RunCmdDlg(int nEntry, WORD wTemplateId, cModelessList* pList)
{
    return RunWithDesc(nEntry, wTemplateId, pList, KindDesc(nEntry));
}

int cCmdPaletteDlg::RunWithDesc(int nEntry, WORD wTemplateId, cModelessList* pList, const CMD_KIND_DESC* pDesc)
{
    // Allocation failure is reported and counts as the result 0.
    cCmdDlg* pDlg = new (std::nothrow) cCmdDlg(wTemplateId, this, 1, &m_Request, pList, m_pOwnerList, 1, pDesc);
    if (!pDlg) {
        OutOfMemory();
        return 0;
    }
    // m_pCmdDlg is non-null only while DoModal runs, which is how RunningDlg reports it.
    m_pCmdDlg = pDlg;
    const int nResult = pDlg->DoModal(0);
    delete pDlg;
    m_pCmdDlg = nullptr;
    *m_aButtons[nEntry].pResult = nResult;
    return nResult;
}

void cCmdPaletteDlg::Draw()
{
    if (m_pParentDlg)
        m_pParentDlg->RedrawList();
    else
        DebugMsgf("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}

// pPalette only receives the palette while it is open; the request is marked as coming from a flow
// list.
int EditCommandInList(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert)
{
    cDlg* pPalette = nullptr;
    return EditCommandInListWith<cCmdPaletteDlg>(list, cmds, pList, bInsert, kCmdPaletteTemplate, &pPalette,
                                                 kCmdInFlowList);
}
