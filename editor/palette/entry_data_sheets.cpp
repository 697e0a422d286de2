/*
 * Builds the block and item data sheets. Each constructor records its sheet as the open entry
 * sheet and clears the other two pointers. Each destructor clears its own pointer only if that
 * pointer still refers to it. Create allocates the pages, reports a failed allocation and returns
 * 0, and otherwise lets the base create the sheet.
 */
#include "entry_data_sheets.h"

#include <new>

#include "edit_context.h"
#include "entry_data_pages.h"
#include "entry_pages_ids.h"
#include "msgbox.h"
#include "palette_entries.h"

cBlockDataSheet::cBlockDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryBlock, pParent, pList)
{
    g_lpBlockSheet = this;
    g_lpCharaSheet = nullptr;
    g_lpItemSheet = nullptr;
}

cBlockDataSheet::~cBlockDataSheet()
{
    // The base destroys the window (the page hears WM_DESTROY) and deletes the page.
    if (g_lpBlockSheet == this) g_lpBlockSheet = nullptr;
}

int cBlockDataSheet::Create()
{
    try {
        m_lpPage = new cBlockPage(IDD_BLOCK_PAGE, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return 0;
    }
    return cEntrySheet::Create();
}

cItemDataSheet::cItemDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryItem, pParent, pList)
{
    g_lpItemSheet = this;
    g_lpBlockSheet = nullptr;
    g_lpCharaSheet = nullptr;
}

cItemDataSheet::~cItemDataSheet()
{
    if (g_lpItemSheet == this) g_lpItemSheet = nullptr;
}

int cItemDataSheet::Create()
{
    try {
        m_lpPage1 = new cItemPage1(IDD_ITEM_PAGE1, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage1);
        // Page 2 is created after page 1, so ListCopy and SyncPages can find page 1 from page 2.
        m_lpPage2 = new cItemPage2(IDD_ITEM_PAGE2, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage2);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return 0;
    }
    return cEntrySheet::Create();
}

void cItemDataSheet::SyncPages(const cEdItem& src, int nFromPage)
{
    // Page 1's copy goes to page 2 and page 2's copy goes to page 1; any other nFromPage, or a
    // missing target page, copies nothing.
    if (nFromPage == 0 && m_lpPage2) m_lpPage2->SetItem(src);
    if (nFromPage == 1 && m_lpPage1) m_lpPage1->SetItem(src);
}
