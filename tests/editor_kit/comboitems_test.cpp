// Numbered combo items from databases and palette entries, and the small tables dialogs
// keep: change handlers and command buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anime_db.h"
#include "comboitems.h"
#include "file_entry.h"

namespace {

// Builds one default element per name and sets only its m_strName, so each test can describe its
// entries by name alone.
template <class T>
cVector<T> Named(std::vector<const char*> names)
{
    cVector<T> v(names.size());
    for (size_t i = 0; i < names.size(); ++i) v[i].m_strName.Set(names[i]);
    return v;
}

// Copies each item's text out as std::string, so a whole list can be compared with one EXPECT_EQ.
std::vector<std::string> Texts(const cVector<cString>& items)
{
    std::vector<std::string> texts;
    for (const cString& s : items) texts.push_back(s.Std());
    return texts;
}

TEST(ComboItemsTest, DatabaseItemsAreNumberedFromTheFirstIndex)
{
    const cVector<cEdSound> sounds = Named<cEdSound>({"", "ジャンプ", "着地"});
    // Sized to five first, yet the result holds three items, so the builder replaces earlier
    // contents rather than appending to them.
    cVector<cString> items(5);
    // Index 0 has an empty name and the label takes its place. Indexes 1 and 2 follow with
    // two-digit numbers, 01 and 02.
    MakeComboItems(items, sounds, "なし", 0, 2, 0);
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"なし", "01 ジャンプ", "02 着地"}));
    // With no label and a first index of 1, the same entries get three digits: index 1 reads 001.
    MakeComboItems(items, sounds, nullptr, 1, 3, 0);
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"001 ジャンプ", "002 着地"}));
    const cVector<cEdAnimeSet> sets = Named<cEdAnimeSet>({"歩き", "走り"});
    // Here index 0 is numbered 001, which fits the last argument being added to each index to form
    // its number.
    MakeComboItems(items, sets, nullptr, 0, 3, 1);
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"001 歩き", "002 走り"}));
    MakeComboItems(items, sounds, "なし", 3, 2, 0);  // no entry from the first index on
    EXPECT_TRUE(items.empty());
}

TEST(ComboItemsTest, PaletteItemsSkipTheReservedEntry)
{
    cVector<cString> items;
    // Entry 0 of each palette is left out, so the numbering starts with 001 at index 1.
    MakeCharaComboItems(items, Named<cEdChara>({"", "主人公", "敵"}));
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"001 主人公", "002 敵"}));
    MakeBlockComboItems(items, Named<cEdBlock>({"", "壁"}));
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"001 壁"}));
    MakeItemComboItems(items, Named<cEdItem>({"", "コイン"}));
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"001 コイン"}));
    // An empty palette gives an empty list.
    MakeCharaComboItems(items, cVector<cEdChara>());
    EXPECT_TRUE(items.empty());
}

// Dialog classes are polymorphic; so is this stand-in.
class cHandlerOwner {
public:
    virtual ~cHandlerOwner() = default;
    void OnEdit() { ++nEdits; }
    int nEdits = 0;
};

// Every control kind in the table below is bound to id 1200. IsChange is TRUE only for that kind's
// own notification code, e.g. EN_CHANGE but not EN_UPDATE for a value edit, and kinds listed with
// code 0 never report a change.
TEST(ComboItemsTest, HandlersMatchTheChangeNotificationOfTheirKind)
{
    const struct {
        int nKind;
        WORD nCode;
        BOOL bChange;
    } cases[] = {
        {kCtrlButton, BN_CLICKED, TRUE},    {kCtrlCheck, BN_CLICKED, TRUE},      {kCtrlCheck, BN_DOUBLECLICKED, FALSE},
        {kCtrlEditVal, EN_CHANGE, TRUE},    {kCtrlEditVal, EN_UPDATE, FALSE},    {kCtrlEditStr, EN_CHANGE, TRUE},
        {kCtrlCombo, CBN_SELCHANGE, TRUE},  {kCtrlList, LBN_SELCHANGE, TRUE},    {kCtrlStatic, 0, FALSE},
        {kCtrlSlider, 0, FALSE},            {kCtrlBitmap, 0, FALSE},
    };
    for (const auto& c : cases) {
        CTRLHANDLER<cHandlerOwner> handler;
        handler.Set(c.nKind, 1200, &cHandlerOwner::OnEdit);
        EXPECT_EQ(handler.IsChange(MAKEWPARAM(1200, c.nCode)), c.bChange) << c.nKind << " " << c.nCode;
        // The same code on another id, 1201, never counts as a change.
        EXPECT_FALSE(handler.IsChange(MAKEWPARAM(1201, c.nCode)));
    }
    // Both entries share an id and a kind, so the table shows whether dispatch stops at the first
    // match.
    cVector<CTRLHANDLER<cHandlerOwner>> table(2);
    table[0].Set(kCtrlEditVal, 1200, &cHandlerOwner::OnEdit);
    table[1].Set(kCtrlEditVal, 1200, &cHandlerOwner::OnEdit);
    cHandlerOwner owner;
    // The call returns 1, and nEdits at 1 shows the second entry never ran.
    EXPECT_EQ(RunCtrlHandler(table, &owner, MAKEWPARAM(1200, EN_CHANGE)), 1);
    EXPECT_EQ(owner.nEdits, 1);  // the first entry only
    // EN_UPDATE is not a value edit's change code, so no entry runs and the count is 0.
    EXPECT_EQ(RunCtrlHandler(table, &owner, MAKEWPARAM(1200, EN_UPDATE)), 0);
}

TEST(ComboItemsTest, CommandButtonClearsItsResult)
{
    int nResult = 5;
    CMDBUTTONDATA button;
    // Set writes 0 through the result pointer, replacing the earlier 5, and keeps the second
    // argument as wTemplateId.
    button.Set(1267, 300, &nResult, 0, 1);
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(button.wTemplateId, 300);
    button.Set(1268, 0, nullptr, 0, 0);  // nothing written through a null result
    // The null pointer is stored as given.
    EXPECT_EQ(button.pResult, nullptr);
}

}  // namespace
