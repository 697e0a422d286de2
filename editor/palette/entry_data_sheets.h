// The modeless property sheets "ブロックデータ" (the block page) and "アイテムデータ" (item
// pages 1 and 2). Opening one makes it the open entry sheet; the other two sheet pointers
// are cleared.
#pragma once

#include "entry_sheets.h"
#include "item.h"

class cBlockPage;
class cItemPage1;
class cItemPage2;

class cBlockDataSheet : public cEntrySheet {
public:
    cBlockDataSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cBlockDataSheet() override;
    int Create() override;
    cBlockPage* Page() const { return m_lpPage; }

private:
    cBlockPage* m_lpPage = nullptr;
};

class cItemDataSheet : public cEntrySheet {
public:
    cItemDataSheet(int nMode, cDlg* pParent, cModelessList* pList);
    ~cItemDataSheet() override;
    int Create() override;
    // Copies the item into the other page's copy (nFromPage 0: page 1, 1: page 2).
    void SyncPages(const cEdItem& src, int nFromPage);
    cItemPage1* Page1() const { return m_lpPage1; }
    cItemPage2* Page2() const { return m_lpPage2; }

private:
    cItemPage1* m_lpPage1 = nullptr;
    cItemPage2* m_lpPage2 = nullptr;
};
