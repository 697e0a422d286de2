// The data sheets of block, chara and item entries: modeless property sheets that edit the
// entry StageEditState's edit pointer names (their pages are in the palette library). On
// closing a sheet tells the stage-edit window, which enables the Editor's windows again.
#pragma once

#include "propsheet.h"

class cEntrySheet : public cPropSheet {
public:
    cEntrySheet(int nKind, cDlg* pParent, cModelessList* pList);
    // Deletes the pages; a sheet the user closed tells the stage-edit window.
    ~cEntrySheet() override;
    // Shows the sheet made of the pages under its title, on the page last shown in a sheet of
    // its kind; 0 when it cannot be made. A derived sheet makes its pages and calls this.
    virtual int Create();
    // Keeps the page shown for the next sheet of its kind.
    void RememberPage();
    // Deleted by its owner, not closed by the user: no close notification.
    void Silence() { m_bNotify = false; }
    int Kind() const { return m_nKind; }

private:
    // The Editor's setting that keeps the page of the sheets of this kind.
    int& RememberedPage() const;

    int m_nKind;
    bool m_bNotify = true;
};

// Constructs and shows the sheet of the kind (0 block, 1 chara, 2 item); *ppOwner holds it
// and is cleared when the modeless list deletes it after the user closed it.
void OpenEntrySheet(int nKind, cDlg* pParent, cModelessList* pList, cPropSheet** ppOwner);
// Deletes a sheet (null: nothing) without the close notification.
void DeleteEntrySheetQuietly(cPropSheet* pSheet);
