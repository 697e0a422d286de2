// The modeless property sheet "キャラデータ": pages 1 to 3 of a chara entry's settings and
// the action-flow page. Every page edits a copy of the entry of its own; a page that is left
// hands its copy to the others, page 1 keeps the copy of the palette's chara list that ← and
// → step through and writes the result back on OK.
#pragma once

#include "chara.h"
#include "entry_sheets.h"

class cCharaPage1;
class cCharaPage2;
class cCharaPage3;
class cFlowPage;
class cCtrl;

class cCharaDataSheet : public cEntrySheet {
public:
    // Becomes the open entry sheet (the block and item sheet pointers are cleared).
    cCharaDataSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cCharaDataSheet() override;

    // Makes the four pages, shows the sheet and selects the tab the last chara sheet had.
    int Create() override;
    // Copies the chara into the edit copies of the pages other than nFromPage (0 .. 3).
    void SyncPages(const cEdChara& src, int nFromPage);
    // The chara list copy of page 1, which the pages step through.
    cVector<cEdChara>& ListCopy();

    cCharaPage1* Page1() const { return m_lpPage1; }
    cCharaPage2* Page2() const { return m_lpPage2; }
    cCharaPage3* Page3() const { return m_lpPage3; }
    cFlowPage* FlowPage() const { return m_lpFlowPage; }

private:
    cCharaPage1* m_lpPage1 = nullptr;
    cCharaPage2* m_lpPage2 = nullptr;
    cCharaPage3* m_lpPage3 = nullptr;
    cFlowPage* m_lpFlowPage = nullptr;
};
