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

extern cBlockDataSheet* g_lpBlockSheet;
extern cCharaDataSheet* g_lpCharaSheet;
extern cItemDataSheet* g_lpItemSheet;

// The owner words of condition sentences: "自分", "ターゲット", "システム" in a chara sheet
// (and with no sheet), "主人公", "ターゲット", "システム" in a block or item sheet.
const char* const* CondOwnerWords();

// Clipboards that outlive the pages: the appearance conditions of the entry pages, and the
// flows, conditions, key conditions and commands of the action-flow page.
extern cVector<cEdCond> g_vEntryCondClip;
extern cVector<cEdFlow> g_vFlowClip;
extern cVector<cEdCond> g_vCondClip;
extern cVector<cEdKeyCond> g_vKeyCondClip;
extern cVector<cEdCommand> g_vCommandClip;
