// The condition dialog, its seven pages and the key-condition dialog, run from the lists of a
// common-palette chara's sheet in the test program. A timer plays the user's part in each
// modal dialog: it waits for the window of the next step's caption and acts on it.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "chara_sheet.h"
#include "chara_sheet_ids.h"
#include "dialog_driving.h"
#include "cond_text.h"
#include "edit_context.h"
#include "editconfig.h"
#include "editor_records.h"
#include "entry_sheets.h"
#include "file_bytes.h"
#include "inputdlg_ids.h"
#include "palette.h"
#include "palette_entries.h"
#include "report_fixture.h"
#include "saved_project_records.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "temp_folder.h"

namespace {

// The flow page's lists end with a row that stands for no record.
const char kEndRow[] = "----------------------------------------------------------------";

// Builds a variable record with only its name set. SetUp gives index 0 of each list an empty name,
// and the combos list entries from 1 on ("001 いち").
cEdValInfo Variable(const char* pszName)
{
    cEdValInfo v;
    v.m_strName.Set(pszName);
    return v;
}

// Chara page 1's appearance-condition list with insert.
enum : WORD {
    kEntryCondList = 1044,
    kEntryCondInsert = 1041,
};

// Each test opens a chara sheet for chara 1 of the common palette, drives its pages by commands
// and scripted modal dialogs, and then reads back what OK stored in g_CommonPalette.
class CondDlgTest : public ReportFixture {
protected:
    // The stage variables are saved before they are replaced so TearDown can put them back. The
    // current folder moves into a temp folder with a data subfolder, so a rename that writes
    // data\GValInfo.dat lands there. The sheet is opened last, once the edit state names chara 1,
    // the record SaveSheet later reads.
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pSaved.reset(new SavedProjectRecords);
        m_stageVars = g_Stage.m_vValInfo;
        // The folder guard is kept in a static slot and reset in TearDown, before m_folder goes
        // away with the fixture object.
        ScopedFolder().reset(new ScopedCurrentFolder(m_folder.Path()));
        CreateDirectoryA("data", nullptr);
        g_vValInfo = {Variable(""), Variable("いち"), Variable("に")};
        g_Stage.m_vValInfo = {Variable(""), Variable("すてーじ")};
        g_CommonPalette.m_vChara.assign(2, cEdChara());
        g_CommonPalette.m_vChara[1].m_strName.Set("いち");
        // On the block layer the entry sheet's condition chooser leaves distance disabled.
        // DistanceIsOfferedOnlyToFlowListsOrOnTheCharaLayer relies on this and switches the layer
        // itself.
        StageEditState.m_nLayer = kLayerBlocks;
        EditConfig.m_nCharaSheetPage = 0;
        cStageEditState& state = StageEditState;
        state.m_nEditOwner = kEditCommonPalette;
        state.m_nSelIndex = 1;
        // The pointer goes into g_CommonPalette.m_vChara, which the assign above just rebuilt.
        // TearDown clears it before the vector can change again.
        state.m_lpEditChara = &g_CommonPalette.m_vChara[1];
        OpenEntrySheet(kEntryChara, nullptr, &m_List, &m_pSheet);
        ASSERT_NE(nullptr, m_pSheet);
        m_hSheet = m_pSheet->GetHwnd();
    }
    void TearDown() override
    {
        // The sheet may already be gone, because SaveSheet deletes it and sets the member to null.
        if (m_pSheet) DeleteEntrySheetQuietly(m_pSheet);
        StageEditState.m_lpEditChara = nullptr;
        g_Stage.m_vValInfo = m_stageVars;
        ScopedFolder().reset();
        m_pSaved.reset();
        ReportFixture::TearDown();
    }
    static std::unique_ptr<ScopedCurrentFolder>& ScopedFolder()
    {
        static std::unique_ptr<ScopedCurrentFolder> s_p;
        return s_p;
    }
    HWND ShowPage(int nPage)
    {
        // Selects the page by zero-based index and returns the window of whichever page is then
        // current. The tests use 3 for the flow page and 0 for page 1's appearance conditions.
        SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        return reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // Presses the sheet's OK; the palette's chara 1 then holds what the pages showed.
    const cEdChara& SaveSheet()
    {
        SendMessageA(m_hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        // Dispatching every queued message lets whatever the OK press queued finish before the
        // sheet is deleted. The returned reference is into the palette vector, so it stays valid
        // only until that vector is reassigned.
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        DeleteEntrySheetQuietly(m_pSheet);
        m_pSheet = nullptr;
        return g_CommonPalette.m_vChara[1];
    }
    // Runs a command of the page whose dialogs the script plays; every step must have run.
    void Play(HWND hPage, WORD wId, WORD wCode, std::vector<STEP> steps)
    {
        // The count is read before the steps are moved into the script, which leaves the vector
        // empty. The script lives across Command so its timer can answer each dialog the command
        // opens.
        const size_t nSteps = steps.size();
        ModalScript script(std::move(steps));
        Command(hPage, wId, wCode);
        EXPECT_EQ(nSteps, script.Done());
    }

    TempFolder m_folder;
    std::unique_ptr<SavedProjectRecords> m_pSaved;
    cVector<cEdValInfo> m_stageVars;
    cModelessList m_List;
    cPropSheet* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

TEST_F(CondDlgTest, EveryTypeIsInsertedFromTheFlowPageAndReadsAsItsPageShowedIt)
{
    // Page 3 holds the flow's condition and key-condition lists. Every insert below adds to the
    // one flow that SaveSheet later finds.
    HWND hPage = ShowPage(3);
    // Each insert goes after the one before (the selection moves on past it).
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1267); }},
          {"コモン変数条件",
           [](HWND h) {
               // The combo lists only names 1 and 2; the empty index 0 is never offered.
               EXPECT_EQ((std::vector<std::string>{"001 いち", "002 に"}), ComboItems(h, 1045));
               EXPECT_EQ("001 いち", Text(h, 1045));  // a new condition: variable 1, 0, である
               EXPECT_EQ("0", Text(h, 1046));
               EXPECT_EQ("である", Text(h, 1048));
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1268); }},
          {"ステージ変数条件",
           [](HWND h) {
               EXPECT_EQ((std::vector<std::string>{"001 すてーじ"}), ComboItems(h, 1049));
               Type(h, 1046, "2000000");  // ±999999
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1269); }},
          {"キャラ変数条件",
           [](HWND h) {
               // Item 2 is variable 3, because items start at variable 1. Compare item 3 is stored
               // as 3 and reads 以下.
               Choose(h, 1429, 2);
               Type(h, 1046, "-5");
               Choose(h, 1048, 3);
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1270); }},
          {"ステータス条件",
           [](HWND h) {
               Choose(h, 1401, 1);  // HP
               Type(h, 1403, "100");
               // The percent box turns the value into "100%" in the row and sets m_bPercent.
               Tick(h, 1175, true);
               Choose(h, 1407, 2);  // 以上
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1271); }},
          {"ステータス条件2",
           [](HWND h) {
               EXPECT_EQ("透明", Text(h, 1173));  // a new state condition starts on 透明
               EXPECT_EQ((std::vector<std::string>{"OFF", "ON"}), ComboItems(h, 1397));
               Choose(h, 1173, 4);  // 巨大化: its values start at 1
               EXPECT_EQ(10u, ComboItems(h, 1397).size());
               // Item 0 on 巨大化 is しない, stored as 1 because that state's values start at 1.
               Choose(h, 1397, 0);  // しない
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1272); }},
          {"ステータス条件3",
           [](HWND h) {
               EXPECT_EQ((std::vector<std::string>{"自分", "ターゲット"}), ComboItems(h, 11174));
               Choose(h, 11174, 1);
               Choose(h, 1173, 2);
               Choose(h, 1048, 1);
               Ok(h);
           }}});
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1273); }},
          {"距離条件",
           [](HWND h) {
               EXPECT_EQ("10", Text(h, 1183));  // a new distance: 10 hbl, 横, 以内
               // 55 is held to 40, which is the value the row and the stored record show.
               Type(h, 1183, "55");             // 0 .. 40
               Choose(h, 1049, 6);              // 円
               Choose(h, 1048, 1);              // 外
               Ok(h);
           }}});
    // Key conditions: a new one shows "--" for every key; the first frame pulls the last up.
    Play(hPage, IDC_FLOW_KEY_INSERT, BN_CLICKED,
         {{"キー条件", [](HWND h) {
               for (WORD w : {1089, 1091, 1106, 1107}) EXPECT_EQ("--", Text(h, w));
               EXPECT_EQ("全てのキーが真なら成立", Text(h, 1112));
               EXPECT_FALSE(Checked(h, 1108));
               EXPECT_FALSE(Checked(h, 1111));
               Choose(h, 1091, 1);  // ← 押
               Choose(h, 1099, 1);  // Z 押
               Type(h, 1109, "10");
               Type(h, 1038, "30");
               // The frame typed last, 30, raised the 10 typed before it, so both frames store 30.
               EXPECT_EQ("30", Text(h, 1109));
               Ok(h);
           }}});

    // The seven rows follow the insert order, with the end row last. The key condition goes to its
    // own list and does not appear here.
    EXPECT_EQ((std::vector<std::string>{
                  "コモン変数条件 ： 「001 いち」 が 0 である",
                  "ステージ変数条件 ： 「001 すてーじ」 が 999999 である",
                  "キャラ変数条件 ： キャラ変数 「3 キャラ変数-3」が -5 以下",
                  "ステータス条件 ： 自分 の HP が 100% 以上",
                  "ステータス条件2 ： 自分 の 巨大化 が しない である",
                  "ステータス条件3 ： ターゲット が ブロックに乗っている(ブロックキャラも含む) でないなら",
                  "距離条件 ： 円 40 外",
                  kEndRow,
              }),
              ListRows(hPage, IDC_FLOW_COND_LIST));

    const cEdChara& saved = SaveSheet();
    ASSERT_EQ(1u, saved.m_vFlow.size());
    const cVector<cEdCond>& conds = saved.m_vFlow[0].m_vCond;
    ASSERT_EQ(7u, conds.size());
    // Each row is (kind, variable, value, compare), with kinds 1 to 7 in insert order. The clamped
    // 999999 and 40 are the stored values.
    struct {
        int nKind, nVar, nValue, nCompare;
    } const kExpected[] = {{1, 1, 0, 0}, {2, 1, 999999, 0}, {3, 3, -5, 3}, {4, 1, 100, 2},
                           {5, 1, 0, 0}, {6, 0, 0, 1},      {7, 0, 40, 1}};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kExpected[i].nKind, conds[i].m_nKind);
        EXPECT_EQ(kExpected[i].nVar, conds[i].m_nVar);
        EXPECT_EQ(kExpected[i].nValue, conds[i].m_nValue);
        EXPECT_EQ(kExpected[i].nCompare, conds[i].m_nCompare);
    }
    // The status condition: 自分, HP, 定数 100, ％, 以上, both variable numbers 1.
    const cEdCond& status = conds[3];
    EXPECT_EQ(0, status.m_nLeftType);
    EXPECT_EQ(0, status.m_nLeftWhose);
    EXPECT_EQ(1, status.m_nLeftState);
    EXPECT_EQ(0, status.m_nRightType);
    EXPECT_EQ(1, status.m_nRightVar);
    EXPECT_EQ(1, status.m_bPercent);
    // Its record as the palette file holds it.
    {
        // Writing a copy into the temp folder pins the condition record's file layout byte for
        // byte.
        cFileWriter file;
        ASSERT_TRUE(file.OpenRaw("cond.bin"));
        cEdCond copy = status;
        copy.Write(file);
        ASSERT_EQ(1, file.Close());
        const Bytes kRecord = {0x11, 0x00, 0x00, 0x00, 0x04, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00,
                               0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
        EXPECT_EQ(kRecord, ReadAllBytes("cond.bin"));
    }
    // 巨大化 "しない" is stored as 1.
    EXPECT_EQ(5, conds[4].m_nLeftState);
    // Choosing item 6 (円) stores shape 6.
    EXPECT_EQ(6, conds[6].m_nShape);
    EXPECT_EQ(2, conds[5].m_nLeftState);
    EXPECT_EQ(1, conds[5].m_nLeftWhose);

    // at throws if the flow holds no key condition, rather than reading past the end.
    const cEdKeyCond& key = saved.m_vFlow[0].m_vKeyCond.at(0);
    // The dialog always stores all 19 keys. The ← and Z choices land at indexes 1 and 11.
    ASSERT_EQ(19u, key.m_vKey.size());
    EXPECT_EQ(1, key.m_vKey[1]);
    EXPECT_EQ(1, key.m_vKey[11]);
    EXPECT_EQ(30, key.m_nPressMin);
    EXPECT_EQ(30, key.m_nPressMax);
    // No dialog above should have raised a report.
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(CondDlgTest, CancelledInsertsGoAndAnEditOpensItsPageDirectly)
{
    HWND hPage = ShowPage(3);
    // Cancel on the page of a new condition, and the close box of the type choice.
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1270); }}, {"ステータス条件", [](HWND h) { Cancel(h); }}});
    // Closing the type chooser with WM_CLOSE must add nothing, just as Cancel does on a type's
    // page.
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED, {{"条件", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }}});
    Play(hPage, IDC_FLOW_KEY_INSERT, BN_CLICKED, {{"キー条件", [](HWND h) { Cancel(h); }}});
    EXPECT_EQ((std::vector<std::string>{kEndRow}), ListRows(hPage, IDC_FLOW_COND_LIST));
    EXPECT_EQ((std::vector<std::string>{kEndRow}), ListRows(hPage, IDC_FLOW_KEY_LIST));

    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1269); }}, {"キャラ変数条件", [](HWND h) { Ok(h); }}});
    // LB_SETSEL raises no notification, so LBN_SELCHANGE is sent by hand for the page to see the
    // selection.
    SendDlgItemMessageA(hPage, IDC_FLOW_COND_LIST, LB_SETSEL, TRUE, 0);
    Command(hPage, IDC_FLOW_COND_LIST, LBN_SELCHANGE);
    // An edit goes straight to the page of the condition's type: the buttons never show.
    std::unique_ptr<ModalScript> pScript(new ModalScript({{"キャラ変数条件", [](HWND h) {
                                                               Type(h, 1046, "77");
                                                               Cancel(h);
                                                           }}}));
    Command(hPage, IDC_FLOW_COND_EDIT, BN_CLICKED);
    EXPECT_EQ((std::vector<std::string>{"キャラ変数条件"}), pScript->Seen());
    pScript.reset();  // one script at a time
    pScript.reset(new ModalScript({{"キャラ変数条件", [](HWND h) {
                                        Type(h, 1046, "78");
                                        Ok(h);
                                    }}}));
    // A double click opens the same page as the edit button. This time OK stores 78, which the row
    // shows.
    Command(hPage, IDC_FLOW_COND_LIST, LBN_DBLCLK);
    EXPECT_EQ(1u, pScript->Done());
    EXPECT_EQ((std::vector<std::string>{"キャラ変数条件 ： キャラ変数 「1 キャラ変数-1」が 78 である", kEndRow}),
              ListRows(hPage, IDC_FLOW_COND_LIST));
}

TEST_F(CondDlgTest, DistanceIsOfferedOnlyToFlowListsOrOnTheCharaLayer)
{
    bool bFlow = false, bEntry = true, bEntryOnCharaLayer = false;
    Play(ShowPage(3), IDC_FLOW_COND_INSERT, BN_CLICKED, {{"条件", [&](HWND h) {
                                                   // The flag is read while the chooser is up; closing
                                                   // it then adds nothing.
                                                   bFlow = Enabled(h, 1273);
                                                   SendMessageA(h, WM_CLOSE, 0, 0);
                                               }}});
    HWND hPage1 = ShowPage(0);
    // This insert also adds one common-variable condition, which the last check counts.
    Play(hPage1, kEntryCondInsert, BN_CLICKED, {{"条件", [&](HWND h) {
                                                   bEntry = Enabled(h, 1273);
                                                   Click(h, 1267);
                                               }},
                                               {"コモン変数条件", [](HWND h) { Ok(h); }}});
    // Moving to the chara layer turns the distance choice on for entry conditions.
    StageEditState.m_nLayer = kLayerCharas;
    Play(hPage1, kEntryCondInsert, BN_CLICKED, {{"条件", [&](HWND h) {
                                                   bEntryOnCharaLayer = Enabled(h, 1273);
                                                   SendMessageA(h, WM_CLOSE, 0, 0);
                                               }}});
    EXPECT_TRUE(bFlow);
    EXPECT_FALSE(bEntry);
    EXPECT_TRUE(bEntryOnCharaLayer);
    // Only the insert that chose a type added a row; both closed choosers left nothing behind.
    EXPECT_EQ(1u, ListRows(hPage1, kEntryCondList).size() - 1);  // and the empty last row
}

// What each action on the status page shows and stores.
TEST_F(CondDlgTest, StatusPageFollowsItsLeftStatusAndRightOperand)
{
    // The act lambda runs on a fresh status page. check inspects the page before OK, and stored
    // checks the saved record at the same position in the flow.
    struct CASE {
        const char* pszName;
        std::function<void(HWND)> act;
        std::function<void(HWND)> check;  // on the page before OK
        std::function<void(const cEdCond&)> stored;
    };
    // Each case starts from the defaults checked in the loop (自分, キャラ変数, 定数). Values are clamped
    // by status, for example 500 to 99 for キャラID and -1000 to -480 for the system scroll speed.
    const CASE kCases[] = {
        {"キャラID limits the constant and clears ％",
         [](HWND h) {
             Choose(h, 1401, 1);  // HP
             Tick(h, 1175, true);
             Choose(h, 1401, 5);  // キャラID
             Type(h, 1403, "500");
         },
         [](HWND h) {
             EXPECT_FALSE(Enabled(h, 1175));
             EXPECT_FALSE(Checked(h, 1175));
         },
         [](const cEdCond& c) {
             EXPECT_EQ(99, c.m_nValue);
             EXPECT_EQ(0, c.m_bPercent);
         }},
        {"システム 横スクロール速度 ±480",
         [](HWND h) {
             Choose(h, 1400, 2);
             Choose(h, 1401, 1);
             Type(h, 1403, "-1000");
         },
         [](HWND h) {
             EXPECT_EQ(5u, ComboItems(h, 1401).size());
             EXPECT_FALSE(Enabled(h, 1175));
         },
         [](const cEdCond& c) {
             EXPECT_EQ(2, c.m_nLeftWhose);
             EXPECT_EQ(-480, c.m_nValue);
         }},
        {"乱数 enables only the range",
         [](HWND h) { Choose(h, 11177, 1); },
         [](HWND h) {
             EXPECT_TRUE(Enabled(h, 1048));
             EXPECT_TRUE(Enabled(h, 1054));
             for (WORD w : {1403, 11178, 1176, 11179, 1051, 1052}) EXPECT_FALSE(Enabled(h, w)) << w;
         },
         [](const cEdCond& c) { EXPECT_EQ(1, c.m_nRightType); }},
        {"キャラ変数 status lists the eight and cannot rename",
         [](HWND) {},
         [](HWND h) {
             EXPECT_EQ(8u, ComboItems(h, 1402).size());
             EXPECT_EQ("1 キャラ変数-1", ComboItems(h, 1402)[0]);
             EXPECT_TRUE(Enabled(h, 1402));
             EXPECT_FALSE(Enabled(h, 1405));
         },
         [](const cEdCond& c) {
             EXPECT_EQ(1, c.m_nVar);
             EXPECT_EQ(1, c.m_nRightVar);
         }},
        {"変数 コモン変数 lists the common variables",
         [](HWND h) {
             Choose(h, 11175, 1);
             Choose(h, 1402, 1);
             Choose(h, 11177, 3);
             Choose(h, 11179, 1);
         },
         [](HWND h) {
             EXPECT_EQ((std::vector<std::string>{"001 いち", "002 に"}), ComboItems(h, 1402));
             EXPECT_TRUE(Enabled(h, 1405));
             EXPECT_FALSE(Enabled(h, 1400));
             EXPECT_EQ((std::vector<std::string>{"001 すてーじ"}), ComboItems(h, 1051));
         },
         [](const cEdCond& c) {
             EXPECT_EQ(1, c.m_nLeftType);
             EXPECT_EQ(2, c.m_nVar);
             EXPECT_EQ(3, c.m_nRightType);
             EXPECT_EQ(1, c.m_nRightVarClass);
         }},
    };
    HWND hPage = ShowPage(3);
    // The step lambda captures the case by reference. That is sound because Play runs the script
    // to its end before the loop moves on.
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
             {{"条件", [](HWND h) { Click(h, 1270); }}, {"ステータス条件", [&](HWND h) {
                                                   EXPECT_EQ("自分", Text(h, 1400));
                                                   EXPECT_EQ("キャラ変数", Text(h, 1401));
                                                   EXPECT_EQ("定数", Text(h, 11177));
                                                   c.act(h);
                                                   c.check(h);
                                                   Ok(h);
                                               }}});
    }
    const cEdChara& saved = SaveSheet();
    const cVector<cEdCond>& conds = saved.m_vFlow[0].m_vCond;
    // Every case pressed OK, so condition i belongs to kCases[i].
    ASSERT_EQ(5u, conds.size());
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(kCases[i].pszName);
        kCases[i].stored(conds[i]);
    }
}

TEST_F(CondDlgTest, StateValuesFollowTheStateAndTheOwner)
{
    // A prepared state condition (kind 5, 飛行 with value 3) is placed in the palette before the
    // sheet is opened again, so the page loads it.
    cEdCond fly;
    fly.m_nKind = 5;
    fly.m_nLeftState = 3;  // 飛行
    fly.m_nVar = 3;
    g_CommonPalette.m_vChara[1].m_vFlow.assign(1, cEdFlow());
    g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCond.assign(1, fly);
    // The sheet from SetUp was built before the flow existed, so it is replaced.
    DeleteEntrySheetQuietly(m_pSheet);
    OpenEntrySheet(kEntryChara, nullptr, &m_List, &m_pSheet);
    m_hSheet = m_pSheet->GetHwnd();
    HWND hPage = ShowPage(3);
    SendDlgItemMessageA(hPage, IDC_FLOW_COND_LIST, LB_SETSEL, TRUE, 0);
    Command(hPage, IDC_FLOW_COND_LIST, LBN_SELCHANGE);
    Play(hPage, IDC_FLOW_COND_EDIT, BN_CLICKED, {{"ステータス条件2", [](HWND h) {
                                            EXPECT_EQ("ON (ブロックに当たると即死)", Text(h, 1397));
                                            Choose(h, 1173, 0);  // 透明: value 3 becomes its last
                                            EXPECT_EQ("ON", Text(h, 1397));
                                            Choose(h, 11174, 2);  // システム
                                            EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}),
                                                      ComboItems(h, 1173));
                                            Choose(h, 1173, 1);
                                            Choose(h, 1397, 1);
                                            Ok(h);
                                        }}});
    // After switching to システム, the second state and the second value store 1 and 1, and the owner
    // stores 2.
    const cEdCond& c = SaveSheet().m_vFlow[0].m_vCond[0];
    EXPECT_EQ(2, c.m_nLeftWhose);
    EXPECT_EQ(1, c.m_nLeftState);
    EXPECT_EQ(1, c.m_nVar);
}

TEST_F(CondDlgTest, KeyConditionFramesAndAShortKeyVector)
{
    cEdKeyCond shortKeys;
    // Only three key entries: keys past them show "--" in the dialog and are stored as 0 once OK
    // pads the vector to 19.
    shortKeys.m_vKey.assign(3, 1);  // a damaged file's short vector
    shortKeys.m_nPressMin = 5;
    shortKeys.m_nPressMax = 8;
    g_CommonPalette.m_vChara[1].m_vFlow.assign(1, cEdFlow());
    g_CommonPalette.m_vChara[1].m_vFlow[0].m_vKeyCond.assign(1, shortKeys);
    DeleteEntrySheetQuietly(m_pSheet);
    OpenEntrySheet(kEntryChara, nullptr, &m_List, &m_pSheet);
    m_hSheet = m_pSheet->GetHwnd();
    HWND hPage = ShowPage(3);
    SendDlgItemMessageA(hPage, IDC_FLOW_KEY_LIST, LB_SETSEL, TRUE, 0);
    Command(hPage, IDC_FLOW_KEY_LIST, LBN_SELCHANGE);
    Play(hPage, IDC_FLOW_KEY_EDIT, BN_CLICKED, {{"キー条件", [](HWND h) {
                                           EXPECT_EQ("押", Text(h, 1092));
                                           EXPECT_EQ("--", Text(h, 1093));
                                           EXPECT_EQ("--", Text(h, 1106));
                                           // 0 is held to the range's lower bound, so the first
                                           // frame stores 1.
                                           Type(h, 1038, "0");  // 1 .. 999
                                           Tick(h, 1111, true);
                                           // With the endless box ticked, both frame edits are
                                           // disabled, and the last frame keeps the 8 loaded from
                                           // the record.
                                           EXPECT_FALSE(Enabled(h, 1038));
                                           EXPECT_FALSE(Enabled(h, 1109));
                                           Ok(h);
                                       }}});
    const cEdKeyCond& k = SaveSheet().m_vFlow[0].m_vKeyCond[0];
    ASSERT_EQ(19u, k.m_vKey.size());
    EXPECT_EQ(1, k.m_vKey[2]);
    EXPECT_EQ(0, k.m_vKey[3]);
    EXPECT_EQ(1, k.m_nPressMin);
    EXPECT_EQ(8, k.m_nPressMax);
    EXPECT_EQ(1, k.m_bPressEndless);
}

TEST_F(CondDlgTest, RenamingWritesTheCommonNamesAtOnceAndTheStageNamesNowhere)
{
    HWND hPage = ShowPage(3);
    const auto rename = [](const char* pszName) {
        // The step copies the name pointer, which stays valid because every caller passes a string
        // literal.
        return STEP{"変数名の入力", [pszName](HWND h) {
                        Type(h, IDC_INPUT_EDIT, pszName);
                        Click(h, IDC_INPUT_OK);
                    }};
    };
    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1267); }},
          {"コモン変数条件", [](HWND h) { Click(h, 1050); }},
          rename("あたらしい"),
          {"コモン変数条件", [](HWND h) {
               EXPECT_EQ("001 あたらしい", Text(h, 1045));
               Cancel(h);
           }}});
    // A common-variable rename changes g_vValInfo and also writes data\GValInfo.dat at once, even
    // though the condition page itself was cancelled.
    EXPECT_STREQ("あたらしい", g_vValInfo[1].m_strName.GetStr());
    cVector<cEdValInfo> written;
    ASSERT_TRUE(LoadValInfoFile(written, "data\\GValInfo.dat"));
    EXPECT_STREQ("あたらしい", written.at(1).m_strName.GetStr());
    // The file is deleted so the stage rename below can be shown to write none.
    DeleteFileA("data\\GValInfo.dat");

    Play(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED,
         {{"条件", [](HWND h) { Click(h, 1268); }},
          {"ステージ変数条件", [](HWND h) { Click(h, 1050); }},
          rename("べつ"),
          {"ステージ変数条件", [](HWND h) { Cancel(h); }}});
    EXPECT_STREQ("べつ", g_Stage.m_vValInfo[1].m_strName.GetStr());
    // INVALID_FILE_ATTRIBUTES: no file exists, so the stage-name rename stayed in g_Stage only.
    EXPECT_EQ(0xFFFFFFFF, GetFileAttributesA("data\\GValInfo.dat"));

    // No stage variables: no items, and the rename only beeps.
    g_Stage.m_vValInfo.assign(1, Variable(""));
    // The script is driven without Play, and Seen checks the outcome instead: only the two
    // captions appear, so clicking rename with no stage variables opened no input dialog.
    ModalScript script({{"条件", [](HWND h) { Click(h, 1268); }},
                        {"ステージ変数条件", [](HWND h) {
                             EXPECT_TRUE(ComboItems(h, 1049).empty());
                             Click(h, 1050);
                             Cancel(h);
                         }}});
    Command(hPage, IDC_FLOW_COND_INSERT, BN_CLICKED);
    EXPECT_EQ((std::vector<std::string>{"条件", "ステージ変数条件"}), script.Seen());
}

}  // namespace
