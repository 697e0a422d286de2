// The command palette "コマンド": one button per command kind of its set (the character
// commands, or the item commands on item page 2). A button sets the edited command's set and
// kind and opens the kind's dialog; the palette ends with that dialog's result. Editing an
// existing command opens its own kind's dialog at once.
#pragma once

#include "cmd_dlg.h"
#include "ctrllist.h"

constexpr WORD kCmdPaletteTemplate = 205;
constexpr int kCmdButtonCount = 46;

class cCmdPaletteDlg : public cDlg {
public:
    cCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest, cModelessList* pList,
                   cCtrl* pOwnerList, int nOwnerParam);
    ~cCmdPaletteDlg() override;

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // Runs the dialog of the button table's entry modally; its result.
    virtual int RunCmdDlg(int nEntry, WORD wTemplateId, cModelessList* pList);
    // The dialog running from the palette (null between runs), for the tests.
    cDlg* RunningDlg() const { return m_pCmdDlg; }
    const CMDBUTTONDATA& Button(int i) const { return m_aButtons[i]; }

protected:
    // nSet: the command set the buttons offer (0 character, 1 item commands).
    cCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest, cModelessList* pList,
                   cCtrl* pOwnerList, int nSet, int nOwnerParam);
    // The dialog of an entry of the set; null past the set's kinds.
    const CMD_KIND_DESC* KindDesc(int nEntry) const;
    int KindCount() const;
    cEdCommand& Cmd() { return *static_cast<cEdCommand*>(m_Request.pRecord); }
    int RunWithDesc(int nEntry, WORD wTemplateId, cModelessList* pList, const CMD_KIND_DESC* pDesc);

private:

    EDITITEMDATA m_Request;
    cModelessList* m_pModeless;
    cCtrl* m_pOwnerList;
    int m_nSet = 0;
    CMDBUTTONDATA m_aButtons[kCmdButtonCount];
    int m_anResults[kCmdButtonCount] = {};
    cDlg* m_pCmdDlg = nullptr;
    cVector<cCtrlGroup<cCtrlButton>> m_vButtons;
};

// Opens the palette on the command list's selected row of cmds: a new command inserted
// there (bInsert; removed again when the palette ends with 0) or the selected command.
// Returns the palette's result; 0 when nothing was opened.
int EditCommandInList(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert);

// The same with a palette of another class and template (the item command palette); the
// request carries nContext (kCmdInFlowList from an action-flow page's command list).
template <class TPalette>
int EditCommandInListWith(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert,
                          WORD wTemplate, cDlg** ppHolder, int nContext)
{
    if (list.GetCurRow() == -1) return 0;
    if (bInsert && !list.InsertNew()) return 0;
    const int nIndex = list.GetCurDataIndex();
    if (nIndex < 0 || nIndex >= cmds.GetSize()) return 0;
    EDITITEMDATA request;
    request.pRecord = &cmds.At(static_cast<size_t>(nIndex));
    request.bNew = bInsert ? 1 : 0;
    request.nContext = nContext;
    const int nResult = list.template EditItem<TPalette>(ppHolder, wTemplate, &request, pList, 0, 0, &list);
    if (bInsert) {
        if (nResult)
            list.SelectNext(TRUE);
        else
            list.Delete(list.GetCurRow(), TRUE);
    }
    return nResult;
}
