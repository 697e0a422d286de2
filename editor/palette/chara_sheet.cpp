/*
 * Builds the chara data sheet from three chara pages and the flow page, kept both in m_Pages and
 * in four typed pointers, and copies an edited chara from one page to the others. The constructor
 * registers the sheet in g_lpCharaSheet, which the condition dialog checks before it runs a page.
 */
#include "chara_sheet.h"

#include <new>

#include "chara_page.h"
#include "chara_sheet_ids.h"
#include "edit_context.h"
#include "entry_step.h"
#include "flow_page.h"
#include "list_index.h"
#include "msgbox.h"
#include "prjoption.h"

cCharaDataSheet::cCharaDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryChara, pParent, pList)
{
    g_lpCharaSheet = this;
    g_lpBlockSheet = nullptr;
    g_lpItemSheet = nullptr;
}

cCharaDataSheet::~cCharaDataSheet()
{
    // The base destroys the window (the pages hear WM_DESTROY) and deletes the pages.
    if (g_lpCharaSheet == this) g_lpCharaSheet = nullptr;
}

int cCharaDataSheet::Create()
{
    try {
        // The push order gives the page indices 0 .. 3 that SyncPages skips by. On bad_alloc the
        // pages already pushed stay in m_Pages, and the base Create is never reached.
        m_lpPage1 = new cCharaPage1(IDD_CHARA_PAGE1, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage1);
        m_lpPage2 = new cCharaPage2(IDD_CHARA_PAGE2, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage2);
        m_lpPage3 = new cCharaPage3(IDD_CHARA_PAGE3, m_pParentDlg, m_pModelessList);
        m_Pages.push_back(m_lpPage3);
        m_lpFlowPage = new cFlowPage(IDD_FLOW_PAGE, m_pParentDlg, m_pModelessList, this);
        m_Pages.push_back(m_lpFlowPage);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return 0;
    }
    return cEntrySheet::Create();
}

void cCharaDataSheet::SyncPages(const cEdChara& src, int nFromPage)
{
    // An index that IndexOutside rejects for four pages copies nothing.
    if (IndexOutside(nFromPage, 4)) return;
    if (nFromPage != 0 && m_lpPage1) m_lpPage1->SetChara(src);
    if (nFromPage != 1 && m_lpPage2) m_lpPage2->SetChara(src);
    if (nFromPage != 2 && m_lpPage3) m_lpPage3->SetChara(src);
    if (nFromPage != 3 && m_lpFlowPage) m_lpFlowPage->LoadChara(&src);
}

cVector<cEdChara>& cCharaDataSheet::ListCopy()
{
    // Needs Create to have made page 1; before that m_lpPage1 is null.
    return m_lpPage1->ListCopy();
}
