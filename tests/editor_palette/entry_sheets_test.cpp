// The block and item data sheets in the test program on palettes in memory: what each edit
// target offers and where OK writes, the page rules and clamps, ← and →, inheritance, the
// refused paste of a distance condition, item page 2's command list with the item command
// palette, and the item flow command with its nested flows on the "フローデータ" page.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog_driving.h"
#include "edit_context.h"
#include "editconfig.h"
#include "editor_records.h"
#include "entry_data_pages.h"
#include "entry_data_sheets.h"
#include "entry_sheets.h"
#include "item_cmd_palette.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "palette_entries.h"
#include "prjoption.h"
#include "report_fixture.h"
#include "saved_project_records.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

const char kEndRow[] = "----------------------------------------------------------------";

cEdBlock Block(const char* pszName, int nGraphic)
{
    cEdBlock block;
    block.m_strName.Set(pszName);
    block.m_nGraphic = static_cast<short>(nGraphic);
    return block;
}

cEdItem Item(const char* pszName, int nGraphic)
{
    cEdItem item;
    item.m_strName.Set(pszName);
    item.m_nGraphic = static_cast<short>(nGraphic);
    return item;
}

cEdCond DistanceCond()
{
    cEdCond cond;
    cond.m_nKind = 7;
    return cond;
}

class EntrySheetTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pSaved.reset(new SavedProjectRecords);
        m_stageBlocks = g_Stage.m_vPltBlock;
        m_stageItems = g_Stage.m_vPltItem;
        g_CommonPalette.m_vBlock.assign(1, cEdBlock());
        g_CommonPalette.m_vItem.assign(1, cEdItem());
        for (int i = 1; i < 10; ++i) {
            const std::string name = "ぶろっく" + std::to_string(i);
            g_CommonPalette.m_vBlock.push_back(Block(name.c_str(), i));
            g_CommonPalette.m_vItem.push_back(Item(("あいてむ" + std::to_string(i)).c_str(), i));
        }
        g_Stage.m_vPltBlock = {cEdBlock(), Block("すてーじ", 3)};
        g_Stage.m_vPltItem = {cEdItem(), Item("すてーじ", 3)};
        g_Database.m_vBmpCharaExc.resize(3);
        EditConfig.m_nBlockSheetPage = 0;
        EditConfig.m_nItemSheetPage = 0;
        g_vEntryCondClip.clear();
        g_vItemCmdClip.clear();
    }
    void TearDown() override
    {
        CloseSheet();
        StageEditState.m_lpEditBlock = nullptr;
        StageEditState.m_lpEditItem = nullptr;
        g_Stage.m_vPltBlock = m_stageBlocks;
        g_Stage.m_vPltItem = m_stageItems;
        m_pSaved.reset();
        ReportFixture::TearDown();
    }

    void OpenBlock(int nTarget, int nIndex, cEdBlock* pBlock)
    {
        StageEditState.m_nEditOwner = nTarget;
        StageEditState.m_nSelIndex = nIndex;
        StageEditState.m_lpEditBlock = pBlock;
        Open(kEntryBlock);
    }
    void OpenItem(int nTarget, int nIndex, cEdItem* pItem)
    {
        StageEditState.m_nEditOwner = nTarget;
        StageEditState.m_nSelIndex = nIndex;
        StageEditState.m_lpEditItem = pItem;
        Open(kEntryItem);
    }
    void Open(int nKind)
    {
        OpenEntrySheet(nKind, nullptr, &m_List, &m_pSheet);
        ASSERT_NE(nullptr, m_pSheet);
        m_hSheet = m_pSheet->GetHwnd();
    }
    HWND ShowPage(int nPage)
    {
        SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        return reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // OK (PSBTN_OK) or Cancel; the owner then deletes the closed sheet.
    void Press(int nButton)
    {
        SendMessageA(m_hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        CloseSheet();
    }
    void CloseSheet()
    {
        if (m_pSheet) DeleteEntrySheetQuietly(m_pSheet);
        m_pSheet = nullptr;
    }
    // Runs a command of the page whose dialogs the script plays; every step must have run.
    static void Play(HWND hPage, WORD wId, WORD wCode, std::vector<STEP> steps)
    {
        const size_t nSteps = steps.size();
        ModalScript script(std::move(steps));
        Command(hPage, wId, wCode);
        EXPECT_EQ(nSteps, script.Done());
    }

    std::unique_ptr<SavedProjectRecords> m_pSaved;
    cVector<cEdBlock> m_stageBlocks;
    cVector<cEdItem> m_stageItems;
    cModelessList m_List;
    cPropSheet* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

// ---- Block sheet ----

TEST_F(EntrySheetTest, BlockSheetOffersAndWritesByItsTarget)
{
    struct CASE {
        int nTarget;
        std::vector<std::string> sources, itemSources;
        bool bChoose, bNumbered;
    };
    const std::vector<std::string> kThree = {"継承しない", "コモンパレット", "ステージパレット"};
    const CASE cases[] = {
        {kEditPlaced, kThree, {"なし", "コモンパレット", "ステージパレット"}, true, false},
        {kEditStagePalette, {"継承しない", "コモンパレット"}, {"なし", "コモンパレット", "ステージパレット"}, true, true},
        {kEditCommonPalette, {"継承しない"}, {"なし", "コモンパレット"}, false, true},
        {kEditDefault, {"継承しない"}, {"なし", "コモンパレット"}, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nTarget);
        cEdBlock placed = Block("おいた", 5);
        cEdBlock* pEntry = c.nTarget == kEditPlaced          ? &placed
                           : c.nTarget == kEditStagePalette  ? &g_Stage.m_vPltBlock[1]
                           : c.nTarget == kEditCommonPalette ? &g_CommonPalette.m_vBlock[1]
                                                             : &g_PrjOption.m_DefaultBlock;
        StageEditState.m_bStageChanged = 0;
        StageEditState.m_bCommonChanged = 0;
        OpenBlock(c.nTarget, 1, pEntry);
        EXPECT_EQ(g_lpBlockSheet, m_pSheet);
        EXPECT_EQ(nullptr, g_lpItemSheet);
        HWND hPage = ShowPage(0);
        EXPECT_EQ(c.sources, ComboItems(hPage, 1268));
        EXPECT_EQ(c.itemSources, ComboItems(hPage, 1270));
        EXPECT_EQ(c.bChoose, Enabled(hPage, 1268));
        EXPECT_FALSE(Enabled(hPage, 1269));  // no source yet
        EXPECT_EQ(c.bNumbered, IsWindowVisible(GetDlgItem(hPage, 1023)) != 0);
        EXPECT_EQ(c.bNumbered, IsWindowVisible(GetDlgItem(hPage, 1021)) != 0);
        if (c.bNumbered) {
            EXPECT_EQ("No.1", Text(hPage, 1023));
        }
        Type(hPage, 1002, "かいた");
        Press(PSBTN_OK);
        EXPECT_EQ("かいた", pEntry->m_strName.Std());
        EXPECT_EQ(c.nTarget <= kEditStagePalette ? 1 : 0, StageEditState.m_bStageChanged);
        EXPECT_EQ(c.nTarget == kEditCommonPalette ? 1 : 0, StageEditState.m_bCommonChanged);
    }
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(EntrySheetTest, BlockPageRulesAndClamps)
{
    cEdBlock& entry = g_CommonPalette.m_vBlock[2];
    entry.m_nAction = 1;  // ジャンプ with X 15 reopens with 15
    entry.m_nActionX = 15;
    OpenBlock(kEditCommonPalette, 2, &entry);
    HWND hPage = ShowPage(0);
    EXPECT_EQ("15", Text(hPage, 1130));
    EXPECT_EQ("なし", Text(hPage, 1262));  // force -1
    Choose(hPage, 1263, 3);               // 移動速度変更: X takes 200 in 0..500
    EXPECT_EQ("200", Text(hPage, 1130));
    Choose(hPage, 1263, 1);  // ジャンプ: 7 in 1..20
    EXPECT_EQ("7", Text(hPage, 1130));
    Type(hPage, 1130, "99");
    Choose(hPage, 1263, 2);  // ジャンプ禁止: X off
    EXPECT_FALSE(Enabled(hPage, 1130));
    Choose(hPage, 1263, 1);
    Type(hPage, 1130, "99");  // typed past 20
    // Item source: なし locks the entry combo; コモンパレット lists its items 1..n-1.
    EXPECT_FALSE(Enabled(hPage, 12640));
    Choose(hPage, 1270, 1);
    EXPECT_TRUE(Enabled(hPage, 12640));
    EXPECT_EQ(9u, ComboItems(hPage, 12640).size());
    EXPECT_EQ("001 あいてむ1", ComboItems(hPage, 12640)[0]);
    Choose(hPage, 12640, 2);
    // Graphic kind: キャラ frames 0..39, 専用bmp 0..239 and numbers up to the last special
    // bitmap with no picker, other kinds no frame.
    Choose(hPage, 1254, 1);
    EXPECT_TRUE(Enabled(hPage, 1038));
    Type(hPage, 1038, "50");
    Choose(hPage, 1254, 0);
    EXPECT_FALSE(Enabled(hPage, 1038));
    Choose(hPage, 1254, 4);
    EXPECT_FALSE(Enabled(hPage, 1446));
    Type(hPage, 1036, "7");
    Type(hPage, 1038, "300");
    Choose(hPage, 1260, 0);  // mark not shown: no mark number
    EXPECT_FALSE(Enabled(hPage, 11040));
    EXPECT_FALSE(Enabled(hPage, 1445));
    Choose(hPage, 1262, 1);  // force "0"
    Press(PSBTN_OK);
    const cEdBlock& saved = g_CommonPalette.m_vBlock[2];
    EXPECT_EQ(1, saved.m_nAction);
    EXPECT_EQ(20, saved.m_nActionX);
    EXPECT_EQ(1, saved.m_nItemSrc);
    EXPECT_EQ(3, saved.m_nItemIdx);
    EXPECT_EQ(4, saved.m_nGraphicSet);
    EXPECT_EQ(2, saved.m_nGraphic);  // 3 special bitmaps: 1..2
    EXPECT_EQ(239, saved.m_nFrame);
    EXPECT_EQ(0, saved.m_nIgnoreForce);
    // "なし" is stored as 255.
    OpenBlock(kEditCommonPalette, 2, &g_CommonPalette.m_vBlock[2]);
    Choose(ShowPage(0), 1262, 0);
    Press(PSBTN_OK);
    EXPECT_EQ(255, static_cast<BYTE>(g_CommonPalette.m_vBlock[2].m_nIgnoreForce));
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(EntrySheetTest, StepsWrapAndOkWritesEveryVisitedEntryCancelNone)
{
    OpenBlock(kEditCommonPalette, 1, &g_CommonPalette.m_vBlock[1]);
    HWND hPage = ShowPage(0);
    Type(hPage, 1002, "いち改");
    Click(hPage, 1021);  // ← on 1 of 10 goes to 9
    EXPECT_EQ("No.9", Text(hPage, 1023));
    EXPECT_EQ("ぶろっく9", Text(hPage, 1002));
    Type(hPage, 1002, "きゅう改");
    Click(hPage, 1022);  // → on 9 goes to 1, which keeps its edit
    EXPECT_EQ("いち改", Text(hPage, 1002));
    Press(PSBTN_CANCEL);
    EXPECT_EQ("ぶろっく1", g_CommonPalette.m_vBlock[1].m_strName.Std());
    EXPECT_EQ("ぶろっく9", g_CommonPalette.m_vBlock[9].m_strName.Std());

    OpenItem(kEditCommonPalette, 9, &g_CommonPalette.m_vItem[9]);
    hPage = ShowPage(0);
    Type(hPage, 1002, "きゅう改");
    Click(hPage, 1022);
    EXPECT_EQ("No.1", Text(hPage, 1023));
    hPage = ShowPage(1);
    EXPECT_EQ("No.1", Text(hPage, 1023));
    Choose(hPage, 1266, 9);  // ×100
    Click(hPage, 1021);      // page 2 steps through page 1's list copy
    EXPECT_EQ("No.9", Text(hPage, 1023));
    Press(PSBTN_OK);
    EXPECT_EQ("きゅう改", g_CommonPalette.m_vItem[9].m_strName.Std());
    EXPECT_EQ(10, g_CommonPalette.m_vItem[1].m_nScale);
    EXPECT_EQ(1, StageEditState.m_bCommonChanged);
}

TEST_F(EntrySheetTest, InheritanceCopiesGroupsAndNoSourceClearsEveryFlag)
{
    cEdBlock placed = Block("おいた", 5);
    g_CommonPalette.m_vBlock[2].m_nGraphicSet = 1;
    g_CommonPalette.m_vBlock[2].m_nFrame = 12;
    OpenBlock(kEditPlaced, 0, &placed);
    HWND hPage = ShowPage(0);
    EXPECT_FALSE(Enabled(hPage, 1026));
    Choose(hPage, 1268, 1);  // コモンパレット: entries 1..9 numbered from 001
    EXPECT_EQ("002 ぶろっく2", ComboItems(hPage, 1269)[1]);
    Choose(hPage, 1269, 1);
    EXPECT_TRUE(Enabled(hPage, 1026));
    Tick(hPage, 1026, true);  // the graphic group comes from the parent and is locked
    EXPECT_EQ("2", Text(hPage, 1036));
    EXPECT_EQ("12", Text(hPage, 1038));
    for (WORD w : {1254, 1036, 1446, 1038}) EXPECT_FALSE(Enabled(hPage, w)) << w;
    Tick(hPage, 1026, false);  // unticked: the values stay, the group is free again
    EXPECT_EQ("2", Text(hPage, 1036));
    EXPECT_TRUE(Enabled(hPage, 1036));
    Tick(hPage, 1024, true);
    Choose(hPage, 1268, 0);  // 継承しない: every box cleared and locked
    EXPECT_FALSE(Checked(hPage, 1024));
    EXPECT_FALSE(Enabled(hPage, 1024));
    Press(PSBTN_OK);
    EXPECT_EQ(0, placed.m_nInheritSrc);
    for (BYTE b : placed.m_bbInherit) EXPECT_EQ(0, b);
    EXPECT_EQ(2, placed.m_nGraphic);

    // An item: "継承↓" copies the parent's commands and locks the list; "継承しない" on
    // page 1 clears page 2's flags too.
    g_CommonPalette.m_vItem[3].m_vCmd.resize(2);
    cEdItem item = Item("おいた", 4);
    OpenItem(kEditPlaced, 0, &item);
    hPage = ShowPage(1);
    EXPECT_FALSE(Enabled(hPage, 1028));
    hPage = ShowPage(0);
    Choose(hPage, 1268, 1);
    Choose(hPage, 1269, 2);
    hPage = ShowPage(1);
    ASSERT_TRUE(Enabled(hPage, 1028));
    Tick(hPage, 1028, true);
    EXPECT_EQ(3u, ListRows(hPage, 1095).size());  // two commands and the end row
    for (WORD w : {1095, 1068, 1070, 1069}) EXPECT_FALSE(Enabled(hPage, w)) << w;
    Press(PSBTN_OK);
    EXPECT_EQ(2u, item.m_vCmd.size());
    EXPECT_EQ(1, item.m_bbInherit[12]);
    OpenItem(kEditPlaced, 0, &item);
    Choose(ShowPage(0), 1268, 0);
    Press(PSBTN_OK);
    for (BYTE b : item.m_bbInherit) EXPECT_EQ(0, b);
}

TEST_F(EntrySheetTest, ADistanceConditionIsNotPastedIntoAnEntryList)
{
    g_CommonPalette.m_vBlock[1].m_vCond.resize(1);
    g_CommonPalette.m_vItem[1].m_vCond.resize(1);
    for (int nKind : {kEntryBlock, kEntryItem}) {
        SCOPED_TRACE(nKind);
        g_vEntryCondClip = {cEdCond(), DistanceCond()};
        if (nKind == kEntryBlock) OpenBlock(kEditCommonPalette, 1, &g_CommonPalette.m_vBlock[1]);
        else OpenItem(kEditCommonPalette, 1, &g_CommonPalette.m_vItem[1]);
        HWND hPage = ShowPage(0);
        // Ctrl+V and the menu's 貼り付け (a watcher each: a closed box's handle may come back).
        for (WORD wPaste : {40007, 40040}) {
            MessageBoxWatcher watcher(IDOK, "エラー");
            Command(hPage, wPaste, 0);
            const std::vector<SeenMessageBox> seen = watcher.Seen();
            ASSERT_EQ(1u, seen.size());
            EXPECT_EQ("「距離条件」の貼り付けはできません！", seen[0].text);
        }
        EXPECT_EQ(2u, ListRows(hPage, 1044).size());  // one condition and the end row
        Press(PSBTN_OK);
        EXPECT_EQ(2u, g_vEntryCondClip.size());  // the clipboard stays
    }
    EXPECT_EQ(1u, g_CommonPalette.m_vBlock[1].m_vCond.size());
    EXPECT_EQ(1u, g_CommonPalette.m_vItem[1].m_vCond.size());
}

// ---- Item sheet ----

TEST_F(EntrySheetTest, ItemPagesEditAndOkOnPageTwoWritesBoth)
{
    cEdItem& entry = g_CommonPalette.m_vItem[4];
    OpenItem(kEditCommonPalette, 4, &entry);
    EXPECT_EQ(g_lpItemSheet, m_pSheet);
    EXPECT_EQ(nullptr, g_lpBlockSheet);
    HWND hPage = ShowPage(0);
    EXPECT_FALSE(Enabled(hPage, 1268));
    Type(hPage, 1002, "かいた");
    Type(hPage, 1040, "-999");  // -640..640
    Type(hPage, 1256, "9");     // 0..7
    Choose(hPage, 1254, 1);     // キャラ
    Type(hPage, 1038, "45");    // 0..39
    hPage = ShowPage(1);
    EXPECT_FALSE(Enabled(hPage, 1024));  // no source: page 2's boxes too
    EXPECT_EQ("しない", Text(hPage, 1266));
    Choose(hPage, 1265, 2);
    Tick(hPage, 1177, true);
    Press(PSBTN_OK);
    const cEdItem& saved = g_CommonPalette.m_vItem[4];
    EXPECT_EQ("かいた", saved.m_strName.Std());
    EXPECT_EQ(-640, saved.m_nOffsetX);
    EXPECT_EQ(7, saved.m_nZ);
    EXPECT_EQ(1, saved.m_nGraphicSet);
    EXPECT_EQ(39, saved.m_nFrame);
    EXPECT_EQ(1, saved.m_nScale);  // "しない"
    EXPECT_EQ(2, saved.m_nTakeType);
    EXPECT_EQ(1, saved.m_bShowOnTake);
    EXPECT_EQ(1, EditConfig.m_nItemSheetPage);  // the tab shown at OK
    EXPECT_TRUE(ReportLines().empty());
}

// The item command palette: the buttons it shows, and a ゲームウエイト (item kind 3, the
// dialog of character kind 18) inserted, cancelled and edited.
TEST_F(EntrySheetTest, ItemCommandPaletteRunsTheCharaKindsDialogsOnItemCommands)
{
    cEdItem& entry = g_CommonPalette.m_vItem[1];
    OpenItem(kEditCommonPalette, 1, &entry);
    HWND hPage = ShowPage(1);
    EXPECT_EQ((std::vector<std::string>{kEndRow}), ListRows(hPage, 1095));
    // Cancelled from the palette: no row.
    Play(hPage, 1068, BN_CLICKED,
         {{"コマンド", [](HWND h) {
               for (WORD w = 1267; w <= 1287; ++w) EXPECT_TRUE(IsWindowVisible(GetDlgItem(h, w))) << w;
               for (WORD w : {1288, 1298, 1300, 1312}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, w))) << w;
               EXPECT_EQ("フローの変更", Text(h, 1267));
               EXPECT_EQ("ゲームウエイト", Text(h, 1269));
               EXPECT_EQ("コードの実行", Text(h, 1287));
               PostMessageA(h, WM_CLOSE, 0, 0);
           }}});
    EXPECT_EQ(1u, ListRows(hPage, 1095).size());
    Play(hPage, 1068, BN_CLICKED,
         {{"コマンド", [](HWND h) { Click(h, 1269); }},
          {"ゲームウエイト", [](HWND h) { Ok(h); }}});
    ASSERT_EQ(2u, ListRows(hPage, 1095).size());
    Press(PSBTN_OK);
    ASSERT_EQ(1u, entry.m_vCmd.size());
    const cEdCommand& cmd = entry.m_vCmd[0];
    EXPECT_EQ(1, cmd.m_bItemCmd);
    EXPECT_EQ(3, cmd.m_nKind);
    EXPECT_EQ(1u, cmd.m_vParam.size());  // the item table's count

    // An edit opens the kind's dialog at once; a row reads as its chara kind's summary.
    OpenItem(kEditCommonPalette, 1, &entry);
    hPage = ShowPage(1);
    const std::string row = ListRows(hPage, 1095)[0];
    EXPECT_NE(std::string::npos, row.find("ゲームウエイト")) << row;
    Play(hPage, 1095, LBN_DBLCLK, {{"ゲームウエイト", [](HWND h) { Cancel(h); }}});
    Press(PSBTN_CANCEL);
    EXPECT_EQ(1u, entry.m_vCmd.size());
}

TEST_F(EntrySheetTest, ItemCommandsCutOnOneItemPasteIntoAnother)
{
    g_CommonPalette.m_vItem[1].m_vCmd.resize(2);
    g_CommonPalette.m_vItem[1].m_vCmd[0].m_bItemCmd = 1;
    g_CommonPalette.m_vItem[1].m_vCmd[0].m_nKind = 3;
    OpenItem(kEditCommonPalette, 1, &g_CommonPalette.m_vItem[1]);
    HWND hPage = ShowPage(1);
    SetFocus(GetDlgItem(hPage, 1095));  // the keys work on the list with the focus
    Command(hPage, 40009, 0);           // Ctrl+X of the selected first row
    Press(PSBTN_OK);
    EXPECT_EQ(1u, g_CommonPalette.m_vItem[1].m_vCmd.size());
    OpenItem(kEditCommonPalette, 2, &g_CommonPalette.m_vItem[2]);
    hPage = ShowPage(1);
    SetFocus(GetDlgItem(hPage, 1095));
    Command(hPage, 40007, 0);
    Press(PSBTN_OK);
    ASSERT_EQ(1u, g_CommonPalette.m_vItem[2].m_vCmd.size());
    EXPECT_EQ(3, g_CommonPalette.m_vItem[2].m_vCmd[0].m_nKind);
}

// "フローの変更": the operation's rules, the nested flows on "フローデータ", and flows kept by
// that page's OK when the command's own dialog is then cancelled.
TEST_F(EntrySheetTest, ItemFlowCommandEditsNestedFlows)
{
    cEdItem& entry = g_CommonPalette.m_vItem[1];
    OpenItem(kEditCommonPalette, 1, &entry);
    HWND hPage = ShowPage(1);
    Play(hPage, 1068, BN_CLICKED,
         {{"コマンド", [](HWND h) { Click(h, 1267); }},
          {"フローの変更",
           [](HWND h) {
               EXPECT_EQ("追加", Text(h, 1178));
               EXPECT_EQ("全て削除", Text(h, 1096));
               EXPECT_FALSE(Enabled(h, 1096));
               EXPECT_TRUE(Enabled(h, 1179));
               Choose(h, 1178, 2);  // 削除
               EXPECT_TRUE(Enabled(h, 1096));
               EXPECT_FALSE(Enabled(h, 1179));
               Choose(h, 1178, 0);
               Click(h, 1179);  // no flows yet: the page shows one default flow
           }},
          {"フローデータ",
           [](HWND h) {
               EXPECT_EQ(2u, ListRows(h, 1082).size());
               EXPECT_TRUE(Enabled(h, 1096));
               EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, 1024)));
               EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, 1021)));
               EXPECT_TRUE(IsWindowVisible(GetDlgItem(h, 1000)));
               Click(h, 1066);  // a second flow
               Choose(h, 1089, 3);
               Ok(h);
           }},
          {"フローの変更", [](HWND h) { Ok(h); }}});
    Press(PSBTN_OK);
    ASSERT_EQ(1u, entry.m_vCmd.size());
    EXPECT_EQ(1, entry.m_vCmd[0].m_nKind);
    EXPECT_EQ(2u, entry.m_vCmd[0].m_vFlow.size());
    EXPECT_EQ((std::vector<int>{0, 0}), std::vector<int>(entry.m_vCmd[0].m_vParam.begin(), entry.m_vCmd[0].m_vParam.end()));

    // 変更 with ID B: the page shows B and cannot change it; its OK keeps the flows although
    // the command's dialog is cancelled, which keeps the operation as it was.
    OpenItem(kEditCommonPalette, 1, &entry);
    hPage = ShowPage(1);
    Play(hPage, 1070, BN_CLICKED,
         {{"フローの変更",
           [](HWND h) {
               Choose(h, 1178, 1);
               Choose(h, 1096, 2);
               EXPECT_TRUE(Enabled(h, 1179));
               Click(h, 1179);
           }},
          {"フローデータ",
           [](HWND h) {
               EXPECT_EQ(3u, ListRows(h, 1082).size());
               EXPECT_EQ("B", Text(h, 1096));
               EXPECT_FALSE(Enabled(h, 1096));
               Click(h, 1067);  // one flow less
               Ok(h);
           }},
          {"フローの変更", [](HWND h) { Cancel(h); }}});
    Press(PSBTN_OK);
    const cEdCommand& cmd = entry.m_vCmd[0];
    ASSERT_EQ(1u, cmd.m_vFlow.size());
    EXPECT_EQ(2, cmd.m_vFlow[0].m_nId);
    EXPECT_EQ(0, cmd.m_vParam[0]);
    EXPECT_EQ(nullptr, g_FlowEditData.pFlows);
}

TEST_F(EntrySheetTest, AnItemKindWithoutAnItemSheetOpensNothing)
{
    cEdCommand cmd;
    EDITITEMDATA request;
    request.pRecord = &cmd;
    request.bNew = 1;
    cItemCmdPaletteDlg palette(kItemCmdPaletteTemplate, nullptr, 1, &request, nullptr, nullptr, 0);
    EXPECT_EQ(1, palette.RunCmdDlg(3, 244, nullptr));
    EXPECT_EQ(nullptr, palette.RunningDlg());
}

}  // namespace
