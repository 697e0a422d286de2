#include "entry_sheets.h"

#include <new>

#include "chara_sheet.h"
#include "editor_globals.h"
#include "entry_data_sheets.h"
#include "msgbox.h"
#include "prjoption.h"
#include "stage_edit_wnd.h"

namespace {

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
    if (m_bNotify && g_pStageEditWnd) g_pStageEditWnd->OnEntrySheetClosed(m_nKind);
}

int cEntrySheet::Create()
{
    if (!cPropSheet::Create()) return 0;
    SetWindowTextA(m_hSheet, kSheetTitles[m_nKind]);
    return 1;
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
