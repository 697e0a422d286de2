// Which entry data sheet is open. At most one block, chara or item data sheet exists at a
// time; opening a chara sheet clears the other two pointers.
#pragma once

class cBlockDataSheet;
class cCharaDataSheet;
class cItemDataSheet;

extern cBlockDataSheet* g_lpBlockSheet;
extern cCharaDataSheet* g_lpCharaSheet;
extern cItemDataSheet* g_lpItemSheet;

// The owner words of condition sentences: "自分", "ターゲット", "システム" in a chara sheet
// (and with no sheet), "主人公", "ターゲット", "システム" in a block or item sheet.
const char* const* CondOwnerWords();
