#include "entry_sheets.h"

#include "entry_sheets_ids.h"
#include "prjoption.h"
#include "editor_globals.h"
#include "stage_edit_wnd.h"

namespace {

const char* const kSheetTitles[kEntryKindCount] = {"ブロックデータ", "キャラデータ", "アイテムデータ"};

}  // namespace

cEntrySheet::cEntrySheet(int nKind, cDlg* pParent, cModelessList* pList)
    : cPropSheet(1, pParent, pList), m_nKind(nKind)
{
    m_Pages.push_back(new cDlg(IDD_ENTRY_PAGE, pParent, kWndPage, pList));
}

cEntrySheet::~cEntrySheet()
{
    Destroy();
    for (cDlg* pPage : m_Pages) delete pPage;
    m_Pages.clear();
    if (m_bNotify && g_pStageEditWnd) g_pStageEditWnd->OnEntrySheetClosed(m_nKind);
}

cBlockDataSheet::cBlockDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryBlock, pParent, pList) {}
cCharaDataSheet::cCharaDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryChara, pParent, pList) {}
cItemDataSheet::cItemDataSheet(int, cDlg* pParent, cModelessList* pList) : cEntrySheet(kEntryItem, pParent, pList) {}

void OpenEntrySheet(int nKind, cDlg* pParent, cModelessList* pList, cPropSheet** ppOwner)
{
    cEntrySheet* pSheet = nullptr;
    switch (nKind) {
    case kEntryBlock: pSheet = new cBlockDataSheet(1, pParent, pList); break;
    case kEntryChara: pSheet = new cCharaDataSheet(1, pParent, pList); break;
    case kEntryItem: pSheet = new cItemDataSheet(1, pParent, pList); break;
    default: return;
    }
    pSheet->Register(ppOwner);
    *ppOwner = pSheet;
    if (!pSheet->Create()) return;
    SetWindowTextA(pSheet->GetHwnd(), kSheetTitles[nKind]);
}

void DeleteEntrySheetQuietly(cPropSheet* pSheet)
{
    if (!pSheet) return;
    static_cast<cEntrySheet*>(pSheet)->Silence();
    delete pSheet;
}
