/*
 * Modal number and string input dialogs share cInputDlg, which edits a copy of the caller's value
 * and writes it back through Store only on OK. Each runner builds a dialog and hands it to
 * RunInputDialog, which keeps one open dialog per kind in the file's static pointers. The wait
 * message is modeless and is owned by s_pWaitDlg. Showing a new one deletes the old one, and
 * CloseWaitMessage deletes it and restores the arrow cursor.
 */
#include "inputdlg.h"

#include <memory>

#include "inputdlg_ids.h"
#include "msgbox.h"

namespace {

cInputNumberDlg* s_pNumberDlg = nullptr;
cInputStringDlg* s_pStringDlg = nullptr;
cWaitMsgDlg* s_pWaitDlg = nullptr;

// Runs a modal input dialog as the one open of its kind. An earlier one still open (its
// runner further down the stack) is ended with 0; that runner deletes it once its loop
// has returned.
template <class D>
int RunInputDialog(D*& pOpen, std::unique_ptr<D> pDlg, int x, int y, bool bAt)
{
    if (pOpen) pOpen->End(0);
    if (bAt) pDlg->SetSavedPos(x, y);
    pOpen = pDlg.get();
    const int nResult = pDlg->DoModal(0);
    // The pointer is cleared only if it still names this dialog. A nested run may have replaced it
    // with a newer one, which must stay tracked.
    if (pOpen == pDlg.get()) pOpen = nullptr;
    return nResult;
}

}  // namespace

// ---- input dialogs

cInputDlg::cInputDlg(UINT nTemplateId, cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam,
                     const char* pszTitle)
    : cDlg(nTemplateId, pParent, kWndDialog, pList, pOwner, nOwnerParam), m_strTitle(pszTitle)
{
}

LRESULT cInputDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    // Closing the window is a cancel: End(0), and Store is never called.
    if (uMsg == WM_CLOSE) {
        End(0);
        return TRUE;
    }
    return result;
}

void cInputDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_strTitle.GetStr());
    AttachEdit();
    DataToCtrls();
    // The whole text is selected, so that typing replaces it.
    HWND hEdit = GetDlgItem(m_hWnd, IDC_INPUT_EDIT);
    SetFocus(hEdit);
    SendMessageA(hEdit, EM_SETSEL, 0, 99);
}

void cInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_INPUT_OK:
        CtrlsToData();  // a number is stored clamped to its range
        // Store runs after CtrlsToData, so the caller's variable gets the edited copy. Cancel and
        // close leave the caller's value as it was.
        Store();
        End(IDOK);
        break;
    case IDC_INPUT_CANCEL:
    case IDCANCEL:
        End(0);
        break;
    }
}

cInputNumberDlg::cInputNumberDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, int* pValue,
                                 int nMin, int nMax, const char* pszTitle)
    : cInputDlg(IDD_INPUT_NUMBER, pParent, pList, pOwner, nOwnerParam, pszTitle), m_pTarget(pValue), m_nValue(*pValue)
{
    m_vEditVal.resize(1);
    // The edit keeps the value in nMin .. nMax, and its spin steps by 1.
    m_vEditVal.At(0).m_Param.Set(IDC_INPUT_EDIT, &m_nValue, nMin, nMax, IDC_INPUT_SPIN, 1);
}

cInputNumberDlg::~cInputNumberDlg()
{
    Destroy();
}

cInputStringDlg::cInputStringDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, cString* pText,
                                 int nMax, BOOL bDoubleByte, const char* pszTitle)
    : cInputDlg(IDD_INPUT_STRING, pParent, pList, pOwner, nOwnerParam, pszTitle), m_pTarget(pText), m_strValue(*pText)
{
    m_vEditStr.resize(1);
    // The copy is limited to nMax, with the double-byte flag as given.
    m_vEditStr.At(0).m_Param.Set(IDC_INPUT_EDIT, &m_strValue, nMax, bDoubleByte);
}

cInputStringDlg::~cInputStringDlg()
{
    Destroy();
}

// ---- wait message

cWaitMsgDlg::cWaitMsgDlg(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nOwnerParam, const char* pszText,
                         const char* pszTitle)
    : cDlg(IDD_WAIT_MESSAGE, pParent, kWndDialog, pList, pOwner, nOwnerParam), m_strText(pszText), m_strTitle(pszTitle)
{
}

cWaitMsgDlg::~cWaitMsgDlg()
{
    Destroy();
}

void cWaitMsgDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    SetWindowTextA(m_hWnd, m_strTitle.GetStr());
    SetDlgItemTextA(m_hWnd, IDC_WAIT_TEXT, m_strText.GetStr());
}

// ---- runners

int InputNumber(cDlg* pParent, cModelessList* pList, int* pValue, int nMin, int nMax, const char* pszTitle,
                cCtrl* pOwner, int nOwnerParam)
{
    // No position is given, so the dialog opens where its saved or default position puts it.
    return RunInputDialog(s_pNumberDlg,
                          std::make_unique<cInputNumberDlg>(pParent, pList, pOwner, nOwnerParam, pValue, nMin, nMax,
                                                            pszTitle),
                          0, 0, false);
}

int InputNumberAt(cDlg* pParent, cModelessList* pList, int* pValue, int nMin, int nMax, const char* pszTitle, int x,
                  int y)
{
    // The At runners have no owner control and place the dialog at (x, y).
    return RunInputDialog(
        s_pNumberDlg, std::make_unique<cInputNumberDlg>(pParent, pList, nullptr, 0, pValue, nMin, nMax, pszTitle), x,
        y, true);
}

int InputString(cDlg* pParent, cModelessList* pList, cString* pText, int nMax, BOOL bDoubleByte,
                const char* pszTitle, cCtrl* pOwner, int nOwnerParam)
{
    return RunInputDialog(s_pStringDlg,
                          std::make_unique<cInputStringDlg>(pParent, pList, pOwner, nOwnerParam, pText, nMax,
                                                            bDoubleByte, pszTitle),
                          0, 0, false);
}

int InputStringAt(cDlg* pParent, cModelessList* pList, cString* pText, int nMax, BOOL bDoubleByte,
                  const char* pszTitle, int x, int y)
{
    return RunInputDialog(
        s_pStringDlg,
        std::make_unique<cInputStringDlg>(pParent, pList, nullptr, 0, pText, nMax, bDoubleByte, pszTitle), x, y, true);
}

namespace {

void OpenWaitMessage(cWaitMsgDlg* pDlg, BOOL bWaitCursor)
{
    // Any earlier wait message is deleted before it is replaced, so at most one is held.
    delete s_pWaitDlg;
    s_pWaitDlg = pDlg;
    pDlg->Create(kRunDisableOthers, TRUE);
    if (bWaitCursor) SetWaitCursor();
}

}  // namespace

void ShowWaitMessage(cDlg* pParent, cModelessList* pList, const char* pszText, const char* pszTitle, cCtrl* pOwner,
                     int nOwnerParam, BOOL bWaitCursor)
{
    OpenWaitMessage(new cWaitMsgDlg(pParent, pList, pOwner, nOwnerParam, pszText, pszTitle), bWaitCursor);
}

void ShowWaitMessageAt(cDlg* pParent, cModelessList* pList, const char* pszText, const char* pszTitle, int x, int y,
                       BOOL bWaitCursor)
{
    // The position is set before Create, which opens the window.
    auto* pDlg = new cWaitMsgDlg(pParent, pList, nullptr, 0, pszText, pszTitle);
    pDlg->SetSavedPos(x, y);
    OpenWaitMessage(pDlg, bWaitCursor);
}

void CloseWaitMessage()
{
    // Deleting a null pointer does nothing, so calling this with no open message only resets the
    // cursor.
    delete s_pWaitDlg;
    s_pWaitDlg = nullptr;
    SetArrowCursor();
}
