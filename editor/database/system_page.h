// The base of the system settings pages: every control is bound straight to a field of the
// System record, shows it when the page first opens and stores into it only when the sheet
// applies. A page is its binding table, its enable rule and, on some pages, its buttons.
#pragma once

#include "database_page.h"

class cSystemPage : public cRecordDlg {
public:
    // bMainPage: the page answers the sheet's apply and its closing; page 1, which is made
    // whenever the sheet is, so that one apply saves once.
    cSystemPage(UINT nTemplateId, cDlg* pParent, cModelessList* pList, BOOL bMainPage);

    // Every control of a page that has a window stores its value.
    void Apply();

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // Enables and clears controls from what the controls show (not the record).
    virtual void Rule() {}
    // A click on one of the page's own buttons.
    virtual void OnButton(WORD wId) {}
    // Drawing after each handled message (the font sample).
    virtual void Paint() {}

    BOOL IsChecked(WORD wId) const;
    void SetChecked(WORD wId, BOOL bCheck);

    void BindCheck(WORD wId, int* pValue);
    void BindCheck(WORD wId, BYTE* pValue);
    void BindInt(WORD wId, WORD wSpin, int* pValue, int nMin, int nMax);
    void BindByte(WORD wId, WORD wSpin, BYTE* pValue);
    // nMax characters: double-byte characters when bDouble, else bytes.
    void BindString(WORD wId, cString* pValue, int nMax, BOOL bDouble);
    // A combo box over a text table ended by an empty text, or over a list of items.
    void BindComboTable(WORD wId, int* pValue, const cVector<cString>& table);
    void BindComboItems(WORD wId, int* pValue, cVector<cString>* pItems);
    void BindButton(WORD wId);

    cVector<cCtrlGroup<cCtrlCheck<BYTE>>> m_vCheckByte;
    cVector<cCtrlGroup<cCtrlEditVal<BYTE>>> m_vEditByte;

private:
    BOOL m_bMainPage;
};
