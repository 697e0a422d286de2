// The system settings sheet "システムの設定": six pages bound straight to the System record.
// OK and 適用 store every page and save data\System.dat; Cancel and the close box keep the
// record as it was at the last apply.
#pragma once

#include "propsheet.h"

class cSystemPage;

class cSystemSheet : public cPropSheet {
public:
    static constexpr int kPageCount = 6;

    cSystemSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cSystemSheet() override;

    // Constructs the six pages and shows the sheet on page 1; 0 when it cannot be shown.
    int CreatePages();
    // Every page stores its controls (twice over, in page order), then the record is saved;
    // a failed save is reported naming the file, which keeps its old contents.
    void ApplyAndSave();

private:
    cSystemPage* m_apPages[kPageCount] = {};
};

// The stage-edit window's command: hides and disables the other modeless windows and opens
// a new sheet in place of one still open.
void OpenSystemSheet(cDlg* pParent, cModelessList* pList);
// For the pages: the sheet's apply and its closing step.
void SaveSystemSheet();
void OnSystemSheetClosed();
