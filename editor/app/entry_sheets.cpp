#include "entry_sheets.h"

#include <new>

#include "chara_sheet.h"
#include "editor_globals.h"
#include "entry_sheets_ids.h"
#include "msgbox.h"
#include "prjoption.h"
#include "stage_edit_wnd.h"

namespace {

const char* const kSheetTitles[kEntryKindCount] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};

// The one empty page of a sheet whose pages are not built yet.
void AddStandInPage(cVector<cDlg*>& pages, cDlg* pParent, cModelessList* pList)
{
    pages.push_back(new cDlg(IDD_ENTRY_PAGE, pParent, kWndPage, pList));
}

}  // namespace

cEntrySheet::cEntrySheet(int nKind, cDlg* pParent, cModelessList* pList)
    : cPropSheet(1, pParent, pList), m_nKind(nKind)
{
}

cEntrySheet::~cEntrySheet()
{
    Destroy();
    for (cDlg* pPage : m_Pages) delete pPage;
    m_Pages.clear();
    if (m_bNotify && g_pStageEditWnd) g_pStageEditWnd->OnEntrySheetClosed(m_nKind);
}

int cEntrySheet::Create()
{
    if (!cPropSheet::Create()) return 0;
    SetWindowTextA(m_hSheet, kSheetTitles[m_nKind]);
    return 1;
}

cBlockDataSheet::cBlockDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryBlock, pParent, pList)
{
    AddStandInPage(m_Pages, pParent, pList);
}
cItemDataSheet::cItemDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryItem, pParent, pList)
{
    AddStandInPage(m_Pages, pParent, pList);
}

void OpenEntrySheet(int nKind, cDlg* pParent, cModelessList* pList, cPropSheet** ppOwner)
{
    cEntrySheet* pSheet = nullptr;
    try {
        switch (nKind) {
        case kEntryBlock: pSheet = new cBlockDataSheet(1, pParent, pList); break;
        case kEntryChara: pSheet = new cCharaDataSheet(1, pParent, pList); break;
        case kEntryItem: pSheet = new cItemDataSheet(1, pParent, pList); break;
        default: return;
        }
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return;
    }
    pSheet->Register(ppOwner);
    *ppOwner = pSheet;
    pSheet->Create();
}

void DeleteEntrySheetQuietly(cPropSheet* pSheet)
{
    if (!pSheet) return;
    static_cast<cEntrySheet*>(pSheet)->Silence();
    delete pSheet;
}
