// The base of the modeless property sheets: a property sheet whose pages are dialogs of the
// dialog base, registered with the modeless list so that the message loop routes their
// messages and deletes a sheet once the user has closed it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "dlg.h"

class cPropSheet {
public:
    cPropSheet(int nMode, cDlg* pParent, cModelessList* pList);
    // Closes a sheet that is still open and takes it out of the modeless list. The pages
    // belong to the derived sheet, which deletes them.
    virtual ~cPropSheet();
    cPropSheet(const cPropSheet&) = delete;
    cPropSheet& operator=(const cPropSheet&) = delete;

    // Registers the sheet so that the list deletes it once closed and clears *ppOwner.
    void Register(cPropSheet** ppOwner);
    // Shows the pages of the page vector in a modeless sheet; 0 when the sheet cannot be made.
    int Create();
    void Destroy();
    // Shows page n (the sheet makes its window when first shown); a keyboard focus left on a
    // control of the page hidden goes into page n.
    void SetCurPage(int n);
    int GetCurPage() const;
    void RedrawCurPage();
    void AddStyle(DWORD dw);
    void RemoveStyle(DWORD dw);

    HWND GetHwnd() const { return m_hSheet; }
    cVector<cDlg*>& Pages() { return m_Pages; }

protected:
    int m_nMode = 0;
    HWND m_hParent = nullptr;
    cDlg* m_pParentDlg = nullptr;
    void* m_pRegistrationKey = nullptr;
    cModelessList* m_pModelessList = nullptr;
    cVector<cDlg*> m_Pages;  // in tab order, each constructed as a property page
    std::vector<HPROPSHEETPAGE> m_PageHandles;
    HWND m_hSheet = nullptr;
    int m_nResult = 0;

private:
    static int CALLBACK SheetCallback(HWND hWnd, UINT uMsg, LPARAM lParam);
};
