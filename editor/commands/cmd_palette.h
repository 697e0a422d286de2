// The command palette "コマンド": one button per character command kind. A button sets the
// edited command's kind and opens the kind's dialog; the palette ends with that dialog's
// result. Editing an existing command opens its own kind's dialog at once.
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
    int RunCmdDlg(int nEntry, WORD wTemplateId, cModelessList* pList);
    // The dialog running from the palette (null between runs), for the tests.
    cDlg* RunningDlg() const { return m_pCmdDlg; }
    const CMDBUTTONDATA& Button(int i) const { return m_aButtons[i]; }

private:
    cEdCommand& Cmd() { return *static_cast<cEdCommand*>(m_Request.pRecord); }

    EDITITEMDATA m_Request;
    cModelessList* m_pModeless;
    cCtrl* m_pOwnerList;
    CMDBUTTONDATA m_aButtons[kCmdButtonCount];
    int m_anResults[kCmdButtonCount] = {};
    cDlg* m_pCmdDlg = nullptr;
    cVector<cCtrlGroup<cCtrlButton>> m_vButtons;
};

// Opens the palette on the command list's selected row of cmds: a new command inserted
// there (bInsert; removed again when the palette ends with 0) or the selected command.
// Returns the palette's result; 0 when nothing was opened.
int EditCommandInList(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert);
