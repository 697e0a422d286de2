// Control groups: each control object of a dialog kept with its set-up record. A dialog
// sizes one vector of groups per control class in its constructor, fills the records, and
// attaches them with cDlg::InitCtrlGroups in OnInitDialog. The lookup helpers find a group
// by control id; the small handler and button tables dialogs keep are here too.
#pragma once

#include <windows.h>

#include "containers.h"
#include "ctrl_group.h"
#include "dlg.h"

// The message (debug flag only) and the main window's close request of a lookup that failed.
void ReportMissingCtrl(WORD wId);

// The first group whose control has the id; null (after ReportMissingCtrl) when none has.
template <class C>
cCtrlGroup<C>* FindCtrl(cVector<cCtrlGroup<C>>& groups, WORD wId)
{
    for (cCtrlGroup<C>& group : groups)
        if (group.m_Ctrl.GetId() == wId) return &group;
    ReportMissingCtrl(wId);
    return nullptr;
}

template <class C>
void EnableCtrl(cVector<cCtrlGroup<C>>& groups, WORD wId, BOOL bEnable)
{
    if (cCtrlGroup<C>* pGroup = FindCtrl(groups, wId)) pGroup->m_Ctrl.Enable(bEnable);
}

template <class C>
void ShowCtrl(cVector<cCtrlGroup<C>>& groups, WORD wId, BOOL bShow)
{
    if (cCtrlGroup<C>* pGroup = FindCtrl(groups, wId)) pGroup->m_Ctrl.Show(bShow);
}

// 1 when the command is the change notification of a control of that kind and id: a click
// for buttons and check boxes, EN_CHANGE for edits, a selection change for combos and lists.
BOOL IsCtrlChange(int nKind, WORD wId, WPARAM wParam);

// One entry of a dialog's table of change handlers.
template <class D>
struct CTRLHANDLER {
    int nKind = 0;
    WORD wId = 0;
    void (D::*pfnHandler)() = nullptr;

    void Set(int kind, WORD id, void (D::*pfn)())
    {
        nKind = kind;
        wId = id;
        pfnHandler = pfn;
    }
    BOOL IsChange(WPARAM wParam) const { return IsCtrlChange(nKind, wId, wParam); }
};

// Calls the handler of the first entry the command matches; 1 when one ran.
template <class D>
int RunCtrlHandler(const cVector<CTRLHANDLER<D>>& handlers, D* pDlg, WPARAM wParam)
{
    for (const CTRLHANDLER<D>& entry : handlers) {
        if (!entry.IsChange(wParam)) continue;
        (pDlg->*entry.pfnHandler)();
        return 1;
    }
    return 0;
}

// One button of a command palette: the button, the template of the command's dialog, where
// the dialog's result goes, and two ints (the button shows its command name only when the
// second is nonzero).
struct CMDBUTTONDATA {
    WORD wButtonId = 0;
    WORD wTemplateId = 0;
    int* pResult = nullptr;
    int nParam = 0;
    int bShowName = 0;

    void Set(WORD button, WORD templ, int* result, int a, int b)
    {
        wButtonId = button;
        wTemplateId = templ;
        pResult = result;
        nParam = a;
        bShowName = b;
        if (pResult) *pResult = 0;
    }
};
