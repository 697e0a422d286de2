/*
 * OpenEntrySheet builds the derived sheet for a kind, registers it with the owner pointer and
 * creates it. Create sets the title and opens the page EditConfig remembers for that kind. When a
 * sheet is destroyed its pages are deleted, and unless it was silenced the stage-edit window is
 * told. DeleteEntrySheetQuietly silences the sheet before deleting it.
 */
#include "entry_sheets.h"

#include <new>

#include "chara_sheet.h"
#include "editconfig.h"
#include "editor_globals.h"
#include "entry_data_sheets.h"
#include "list_index.h"
#include "msgbox.h"
#include "prjoption.h"
#include "stage_edit_wnd.h"

namespace {

// The titles are indexed by kind, in the order block, chara, item.
const char* const kSheetTitles[kEntryKindCount] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};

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
    // The notice is sent only when the sheet was not silenced and a stage-edit window exists.
    if (m_bNotify && g_pStageEditWnd) g_pStageEditWnd->OnEntrySheetClosed(m_nKind);
}

int cEntrySheet::Create()
{
    if (!cPropSheet::Create()) return 0;
    SetWindowTextA(m_hSheet, kSheetTitles[m_nKind]);
    // Made on its first page and then switched: a sheet makes a page's window only when the
    // page is first shown, and applies only the pages it made.
    const int nPage = RememberedPage();
    // A remembered page outside the current page count falls back to page 0.
    SetCurPage(IndexOutside(nPage, m_Pages.GetSize()) ? 0 : nPage);
    return 1;
}

void cEntrySheet::RememberPage()
{
    RememberedPage() = GetCurPage();
}

int& cEntrySheet::RememberedPage() const
{
    switch (m_nKind) {
    case kEntryBlock: return EditConfig.m_nBlockSheetPage;
    case kEntryChara: return EditConfig.m_nCharaSheetPage;
    // Any kind other than block or chara uses the item setting.
    default: return EditConfig.m_nItemSheetPage;
    }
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
    // The sheet is registered and stored in *ppOwner before it is created.
    pSheet->Register(ppOwner);
    *ppOwner = pSheet;
    pSheet->Create();
}

void DeleteEntrySheetQuietly(cPropSheet* pSheet)
{
    if (!pSheet) return;
    // The cast requires a sheet made by OpenEntrySheet.
    static_cast<cEntrySheet*>(pSheet)->Silence();
    delete pSheet;
}
