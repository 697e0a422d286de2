// Small dialogs other dialogs call through free functions: a number input, a string input
// and a wait message window shown during long work. At most one of each is open: opening
// another closes the earlier one first.
#pragma once

#include <windows.h>

#include "containers.h"
#include "ctrleditval.h"
#include "ctrlgroup.h"
#include "cstring.h"
#include "dlg.h"

// The base of the two input dialogs: one edit (1003) on a template with OK (1000) and
// Cancel (1001). OK stores the edit into the caller's variable and ends with IDOK; Cancel,
// Escape and the close box end with 0. Every input dialog is placed over its owner control
// (centred when the owner parameter is nonzero), at a given position, or where its
// template puts it.
class cInputDlg : public cDlg {
public:
    cInputDlg(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam,
              const char* pszTitle);

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // Attaches the edit's control group.
    virtual void AttachEdit() = 0;
    // Copies the stored edit value to the caller's variable.
    virtual void Store() = 0;

private:
    cString m_strTitle;
};

class cInputNumberDlg : public cInputDlg {
public:
    cInputNumberDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, int* pValue, int nMin,
                    int nMax, const char* pszTitle);
    ~cInputNumberDlg() override;

protected:
    void AttachEdit() override { InitCtrlGroups(m_vEditVal); }
    void Store() override { *m_pTarget = m_nValue; }

private:
    int* m_pTarget;
    int m_nValue;
    cVector<cCtrlGroup<cCtrlEditVal<int>>> m_vEditVal;
};

class cInputStringDlg : public cInputDlg {
public:
    cInputStringDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, cString* pText, int nMax,
                    BOOL bDoubleByte, const char* pszTitle);
    ~cInputStringDlg() override;

protected:
    void AttachEdit() override { InitCtrlGroups(m_vEditStr); }
    void Store() override { *m_pTarget = m_strValue; }

private:
    cString* m_pTarget;
    cString m_strValue;
    cVector<cCtrlGroup<cCtrlEditStr>> m_vEditStr;
};

class cWaitMsgDlg : public cDlg {
public:
    cWaitMsgDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, const char* pszText,
                const char* pszTitle);
    ~cWaitMsgDlg() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    cString m_strText;
    cString m_strTitle;
};

// Asks for a number in nMin .. nMax, starting from *pValue; on OK the value, clamped to the
// range, is stored and IDOK returned; Cancel and the close box return 0 and store nothing.
int InputNumber(cDlg* pParent, cModelessList* pList, int* pValue, int nMin, int nMax, const char* pszTitle,
                cCtrl* pOwner, int nOwnerParam);
int InputNumberAt(cDlg* pParent, cModelessList* pList, int* pValue, int nMin, int nMax, const char* pszTitle, int x,
                  int y);
// Asks for a text of at most nMax characters (double-byte characters count as one with
// bDoubleByte); on OK it is stored and IDOK returned, else 0.
int InputString(cDlg* pParent, cModelessList* pList, cString* pText, int nMax, BOOL bDoubleByte,
                const char* pszTitle, cCtrl* pOwner, int nOwnerParam);
int InputStringAt(cDlg* pParent, cModelessList* pList, cString* pText, int nMax, BOOL bDoubleByte,
                  const char* pszTitle, int x, int y);

// Shows the message in a modeless window that disables every other modeless window until
// CloseWaitMessage; with bWaitCursor the wait cursor shows meanwhile.
void ShowWaitMessage(cDlg* pParent, cModelessList* pList, const char* pszText, const char* pszTitle, cCtrl* pOwner,
                     int nOwnerParam, BOOL bWaitCursor);
void ShowWaitMessageAt(cDlg* pParent, cModelessList* pList, const char* pszText, const char* pszTitle, int x, int y,
                       BOOL bWaitCursor);
// Closes the wait window and restores the arrow cursor.
void CloseWaitMessage();
