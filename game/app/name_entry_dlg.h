// The name-entry dialog: the ranking registration name (at most three characters, a
// double-byte character counting one) typed over the game screen. It edits the options'
// fixed name when the options opened it, else the stage scene's name field.
#pragma once

#include <windows.h>

#include "containers.h"
#include "ctrl_group.h"
#include "ctrleditstr.h"
#include "dlg.h"

constexpr UINT kNameEntryTemplate = 102;

class cNameEntryDlg : public cDlg {
public:
    // Placed at the game window's position plus (240, 220) (full screen: at (240, 220)), the
    // mouse cursor moved over OK.
    cNameEntryDlg(UINT nTemplateId, HWND hParent, cModelessList* pList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;  // none, or the one bound name
};

// The window thread's request 1025: the dialog over the game screen, run modal. Answers 1.
int NameEntryRequest(WPARAM wParam);
