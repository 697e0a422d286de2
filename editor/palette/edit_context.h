// Which entry data sheet is open. At most one block, chara or item data sheet exists at a
// time; opening a chara sheet clears the other two pointers.
#pragma once

#include "command.h"
#include "condition.h"
#include "containers.h"
#include "flow.h"

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;
class cDlg;
class cFlowPage;

extern cBlockDataSheet* g_lpBlockSheet;
extern cCharaDataSheet* g_lpCharaSheet;
extern cItemDataSheet* g_lpItemSheet;

// The item command palette while item page 2 runs it (null otherwise): conditions edited
// inside an item command belong to the item's taker.
extern cDlg* g_lpItemCmdPalette;

// The owner words of condition sentences: "自分", "ターゲット", "システム" in a chara sheet, in
// an item command (and with no sheet), "主人公", "ターゲット", "システム" in a block or item sheet.
const char* const* CondOwnerWords();

// Clipboards that outlive the pages: the appearance conditions of the entry pages, and the
// flows, conditions, key conditions and commands of the action-flow page.
extern cVector<cEdCond> g_vEntryCondClip;
extern cVector<cEdFlow> g_vFlowClip;
extern cVector<cEdCond> g_vCondClip;
extern cVector<cEdKeyCond> g_vKeyCondClip;
extern cVector<cEdCommand> g_vCommandClip;
// Item page 2's command clipboard.
extern cVector<cEdCommand> g_vItemCmdClip;

// The nested flows an item flow command edits on the action-flow page in its flow-list mode
// ("フローデータ"): the flow list (null while no such page runs), the page, and the command's
// operation (0 追加, 1 変更, 2 削除) and flow ID.
struct FLOWEDITDATA {
    cVector<cEdFlow>* pFlows = nullptr;
    cFlowPage* pPage = nullptr;
    int nOperation = 0;
    int nId = 0;
};
extern FLOWEDITDATA g_FlowEditData;
