// The chara data sheet in the test program on a common palette of three charas: what it
// enables for the entry, clamps, ← and → over the list copy, the computer-only rule, the
// inherit rules, the flow page's timing rule and limits, and what OK and Cancel write.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "chara_page.h"
#include "chara_sheet.h"
#include "edit_context.h"
#include "editor_records.h"
#include "entry_sheets.h"
#include "flow_page.h"
#include "palette.h"
#include "palette_entries.h"
#include "prjoption.h"
#include "report_fixture.h"
#include "saved_project_records.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

cEdChara Chara(const char* pszName, int nControl)
{
    // Only the name, graphic and control byte are set. The page tests use 1 for a computer chara
    // and 0 for a player chara, matching the 操作 choices at index 1 and index 0.
    cEdChara chara;
    chara.m_strName.Set(pszName);
    chara.m_nGraphic = 1;
    chara.m_nControl = static_cast<BYTE>(nControl);
    return chara;
}

class CharaSheetTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // Entry 0 of the common palette is left blank, and the three named charas follow it as
        // entries 1 to 3. Only entry 2 starts with flows, two of them. The stage's charas are
        // saved here so TearDown can put them back.
        ReportFixture::SetUp();
        m_pSaved.reset(new SavedProjectRecords);
        m_StageCharas = g_Stage.m_vPltChara;
        g_CommonPalette.m_vChara.assign(1, cEdChara());
        g_CommonPalette.m_vChara.push_back(Chara("いち", 1));
        g_CommonPalette.m_vChara.push_back(Chara("に", 0));
        g_CommonPalette.m_vChara.push_back(Chara("さん", 1));
        g_CommonPalette.m_vChara[2].m_vFlow.resize(2);
        // Every test starts on the first page of the sheet.
        EditConfig.m_nCharaSheetPage = 0;
    }
    void TearDown() override
    {
        // A test that stopped before Close leaves its sheet open, so it is deleted here. The edit
        // pointer is cleared because it may point at a chara local to the test that has already
        // ended.
        if (m_pSheet) DeleteEntrySheetQuietly(m_pSheet);
        StageEditState.m_lpEditChara = nullptr;
        g_Stage.m_vPltChara = m_StageCharas;
        m_pSaved.reset();
        ReportFixture::TearDown();
    }

    // Opens entry n of the common palette as its palette window does.
    void Open(int nOwner, int n, cEdChara* pChara)
    {
        cStageEditState& state = StageEditState;
        // These state fields are what OpenEntrySheet reads to choose the target and the entry
        // number, so they must be set before the call.
        state.m_nEditOwner = nOwner;
        state.m_nSelIndex = n;
        state.m_lpEditChara = pChara;
        OpenEntrySheet(kEntryChara, nullptr, &m_List, &m_pSheet);
        ASSERT_NE(nullptr, m_pSheet);
        m_hSheet = m_pSheet->GetHwnd();
        ASSERT_NE(nullptr, m_hSheet);
    }
    cCharaDataSheet* Sheet() { return static_cast<cCharaDataSheet*>(m_pSheet); }
    HWND ShowPage(int nPage)
    {
        // Switching pages by message and then asking for the current page's handle returns the
        // page that is now showing. The helpers use that handle for every control on the page.
        SendMessageA(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        return reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static void Command(HWND hPage, WORD wId, WORD wCode)
    {
        // The WM_COMMAND is sent by hand because setting a check or a combo selection by message
        // sends no notification to the page. Choose and Tick therefore end with this call.
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(wId, wCode), reinterpret_cast<LPARAM>(GetDlgItem(hPage, wId)));
    }
    static void Type(HWND hPage, WORD wId, const char* pszText) { SetDlgItemTextA(hPage, wId, pszText); }
    static void Choose(HWND hPage, WORD wId, int nPos)
    {
        SendDlgItemMessageA(hPage, wId, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
        Command(hPage, wId, CBN_SELCHANGE);
    }
    static void Tick(HWND hPage, WORD wId, bool bOn)
    {
        SendDlgItemMessageA(hPage, wId, BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
        Command(hPage, wId, BN_CLICKED);
    }
    static bool Enabled(HWND hPage, WORD wId) { return IsWindowEnabled(GetDlgItem(hPage, wId)) != 0; }
    static std::string Text(HWND hPage, WORD wId)
    {
        char sz[256] = "";
        GetDlgItemTextA(hPage, wId, sz, sizeof(sz));
        return sz;
    }
    void Press(int nButton)
    {
        // PSM_PRESSBUTTON only starts the button's work. The loop then dispatches what was posted
        // so that the sheet actually finishes closing before the test goes on.
        SendMessageA(m_hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    // The sheet's window is gone once a button closed it: the owner deletes the object.
    void Close(int nButton)
    {
        Press(nButton);
        // Once the window is destroyed, the message returns nothing. A non-null page here would
        // mean the button did not close the sheet.
        ASSERT_EQ(nullptr, reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)));
        DeleteEntrySheetQuietly(m_pSheet);
        m_pSheet = nullptr;
    }
    void ExpectNoReport()
    {
        // Neither a report line nor a posted close may come out of a test that passes.
        EXPECT_TRUE(ReportLines().empty());
        EXPECT_EQ(0, TakePostedCloses());
    }

    std::unique_ptr<SavedProjectRecords> m_pSaved;
    cVector<cEdChara> m_StageCharas;
    cModelessList m_List;
    cPropSheet* m_pSheet = nullptr;
    HWND m_hSheet = nullptr;
};

TEST_F(CharaSheetTest, OpensForTheTargetAndWritesTheEditsOfEveryPageOnOk)
{
    Open(kEditCommonPalette, 1, &g_CommonPalette.m_vChara[1]);
    // Only the chara sheet global points at the open sheet. The block and item sheet globals stay
    // null.
    EXPECT_EQ(Sheet(), g_lpCharaSheet);
    EXPECT_EQ(nullptr, g_lpBlockSheet);
    EXPECT_EQ(nullptr, g_lpItemSheet);
    // A chara without flows has its one default flow at once (also after a cancel).
    EXPECT_EQ(1u, g_CommonPalette.m_vChara[1].m_vFlow.size());

    HWND hPage = ShowPage(0);
    EXPECT_FALSE(Enabled(hPage, 1268));
    EXPECT_FALSE(Enabled(hPage, 1269));
    EXPECT_EQ("No.1", Text(hPage, 1023));
    EXPECT_FALSE(Enabled(hPage, 1024));  // no source: the inherit boxes are off
    // The values typed below lie outside their ranges on purpose, so that OK's clamping can be
    // checked at the end.
    Type(hPage, 1261, "9");              // force 0..7
    Type(hPage, 1040, "-700");           // offset -640..640
    Type(hPage, 1259, "40");             // clones 0..32

    hPage = ShowPage(2);
    Type(hPage, 1061, "0");  // HP at least 1
    hPage = ShowPage(1);
    Choose(hPage, 1266, 9);  // ×100
    Choose(hPage, 1254, 1);  // キャラ: frame offset -19..19
    Type(hPage, 1038, "50");
    EXPECT_TRUE(Enabled(hPage, 1038));
    Choose(hPage, 1254, 0);  // ブロック: no frame offset
    EXPECT_FALSE(Enabled(hPage, 1038));
    Choose(hPage, 1254, 1);

    hPage = ShowPage(3);
    // Choosing trigger 3 shows a note and disables control 1097. Choosing trigger 0 restores 1097
    // and blanks the note to a single space.
    Choose(hPage, 1089, 3);  // 死亡した時
    EXPECT_EQ("※実行時間0の並列実行コマンド（P-0）のみ実行可", Text(hPage, 1417));
    EXPECT_FALSE(Enabled(hPage, 1097));
    Choose(hPage, 1089, 0);
    EXPECT_TRUE(Enabled(hPage, 1097));
    EXPECT_EQ(" ", Text(hPage, 1417));
    Choose(hPage, 1089, 18);
    EXPECT_EQ("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", Text(hPage, 1417));
    // The last flow cannot go.
    Command(hPage, 1067, BN_CLICKED);
    // The one flow plus the end row make two rows, so the click removed nothing. The insert below
    // makes three.
    EXPECT_EQ(2, SendDlgItemMessageA(hPage, 1082, LB_GETCOUNT, 0, 0));
    Command(hPage, 1066, BN_CLICKED);
    EXPECT_EQ(3, SendDlgItemMessageA(hPage, 1082, LB_GETCOUNT, 0, 0));

    ShowPage(0);
    Close(PSBTN_OK);
    const cEdChara& saved = g_CommonPalette.m_vChara[1];
    // Each out-of-range value came back clamped to its nearest end. Force 9 became 7, offset -700
    // became -640, clones 40 became 32, HP 0 became 1, and frame offset 50 became 19. The ×100
    // choice at index 9 was saved as scale 10.
    EXPECT_EQ(7, saved.m_nForce);
    EXPECT_EQ(-640, saved.m_nOffsetX);
    EXPECT_EQ(32, saved.m_nCloneCount);
    EXPECT_EQ(1, saved.m_nHp);
    EXPECT_EQ(10, saved.m_nScale);
    EXPECT_EQ(19, saved.m_nGraphicOffset);
    ASSERT_EQ(2u, saved.m_vFlow.size());
    EXPECT_EQ(0, saved.m_vFlow[0].m_nTrigger);  // the inserted flow goes before the selected one
    EXPECT_EQ(18, saved.m_vFlow[1].m_nTrigger);
    // A write on OK marks the common palette as changed.
    EXPECT_EQ(1, StageEditState.m_bCommonChanged);
    ExpectNoReport();
}

TEST_F(CharaSheetTest, ArrowsWrapOverTheListCopyAndCancelDropsEveryVisitedEntry)
{
    const cVector<cEdChara> before = g_CommonPalette.m_vChara;
    Open(kEditCommonPalette, 1, &g_CommonPalette.m_vChara[1]);
    HWND hPage = ShowPage(0);
    // The 42 typed for entry 1 is kept in the sheet's list copy when the arrow moves away. It
    // shows again when the sheet comes back to entry 1.
    Type(hPage, 1263, "42");
    Command(hPage, 1021, BN_CLICKED);  // ← on 1 goes to the last entry
    EXPECT_EQ("No.3", Text(hPage, 1023));
    EXPECT_EQ("さん", Text(hPage, 1002));
    Type(hPage, 1263, "43");
    Command(hPage, 1022, BN_CLICKED);  // → on the last goes to 1, entry 0 never shows
    EXPECT_EQ("No.1", Text(hPage, 1023));
    EXPECT_EQ("42", Text(hPage, 1263));
    // A step on the flow page shows on page 1 once it is back.
    hPage = ShowPage(3);
    // Moving on the flow page also moves the whole sheet. Entry 2's two flows plus the end row
    // give three rows, and page 0 then shows entry 2's name.
    Command(hPage, 1022, BN_CLICKED);
    EXPECT_EQ("No.2", Text(hPage, 1023));
    EXPECT_EQ(3, SendDlgItemMessageA(hPage, 1082, LB_GETCOUNT, 0, 0));  // two flows and the end row
    hPage = ShowPage(0);
    EXPECT_EQ("に", Text(hPage, 1002));

    Close(PSBTN_CANCEL);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(before[i].m_nCharaId, g_CommonPalette.m_vChara[i].m_nCharaId) << i;
        // After Cancel every entry matches its saved copy. The only exception is entry 1, which
        // had no flows and keeps the default flow it got when the sheet opened, so its count is
        // one more.
        EXPECT_EQ(before[i].m_vFlow.size() + (before[i].m_vFlow.empty() && i == 1 ? 1 : 0),
                  g_CommonPalette.m_vChara[i].m_vFlow.size())
            << i;
    }
    ExpectNoReport();
}

TEST_F(CharaSheetTest, OkWritesEveryVisitedEntry)
{
    Open(kEditCommonPalette, 1, &g_CommonPalette.m_vChara[1]);
    HWND hPage = ShowPage(0);
    Type(hPage, 1263, "42");
    Command(hPage, 1022, BN_CLICKED);
    Type(hPage, 1263, "43");
    Close(PSBTN_OK);
    // Both visited entries are written on OK, each with the value typed while it was showing.
    EXPECT_EQ(42, g_CommonPalette.m_vChara[1].m_nCharaId);
    EXPECT_EQ(43, g_CommonPalette.m_vChara[2].m_nCharaId);
    ExpectNoReport();
}

TEST_F(CharaSheetTest, ComputerOnlyControlsAndTheWholeRange)
{
    Open(kEditCommonPalette, 3, &g_CommonPalette.m_vChara[3]);
    HWND hPage = ShowPage(0);
    EXPECT_TRUE(Enabled(hPage, 1044));
    EXPECT_TRUE(Enabled(hPage, 1259));
    // Making entry 3 a player chara disables its computer-only controls on pages 0, 1 and 2.
    Choose(hPage, 1256, 0);  // プレイヤー
    EXPECT_FALSE(Enabled(hPage, 1044));
    EXPECT_FALSE(Enabled(hPage, 1041));
    EXPECT_FALSE(Enabled(hPage, 1259));
    hPage = ShowPage(1);
    EXPECT_FALSE(Enabled(hPage, 1262));  // block: computer only
    EXPECT_TRUE(Enabled(hPage, 1267));   // view: player only
    EXPECT_FALSE(Enabled(hPage, 1268));  // "画面内全て" has no range
    Choose(hPage, 1267, 1);
    EXPECT_TRUE(Enabled(hPage, 1268));
    hPage = ShowPage(2);
    for (WORD w : {1257, 1078, 1180, 1079, 1071, 1077}) EXPECT_FALSE(Enabled(hPage, w)) << w;

    hPage = ShowPage(0);
    Choose(hPage, 1256, 1);  // コンピューター
    hPage = ShowPage(2);
    EXPECT_TRUE(Enabled(hPage, 1180));
    EXPECT_FALSE(Enabled(hPage, 1079));  // until グループあり is ticked
    // Control 1079 needs 1180 ticked. Choosing index 3 disables both and unticks 1180. Going back
    // to index 0 re-enables 1180 but leaves it unticked, so 1079 stays off.
    Tick(hPage, 1180, true);
    EXPECT_TRUE(Enabled(hPage, 1079));
    Choose(hPage, 1257, 3);  // 全範囲
    EXPECT_FALSE(Enabled(hPage, 1180));
    EXPECT_FALSE(Enabled(hPage, 1079));
    EXPECT_EQ(BST_UNCHECKED, SendDlgItemMessageA(hPage, 1180, BM_GETCHECK, 0, 0));
    Choose(hPage, 1257, 0);
    EXPECT_TRUE(Enabled(hPage, 1180));
    EXPECT_FALSE(Enabled(hPage, 1079));
    ExpectNoReport();
}

TEST_F(CharaSheetTest, PlacedCharaInheritsByGroupAndNotInheritingClearsEveryFlag)
{
    g_Stage.m_vPltChara.assign(1, cEdChara());
    cEdChara placed = Chara("置いた", 1);
    placed.m_nInheritSrc = kInheritFromCommon;
    placed.m_nInheritIdx = 3;
    // The flags cover every group. Flag 23 is HP and flag 36 is the flow page's flag, so HP and
    // the flows start out inherited from common entry 3.
    placed.m_bbInherit.assign(kCharaGroupCount, 0);
    placed.m_bbInherit[23] = 1;  // HP
    placed.m_bbInherit[36] = 1;  // flows
    placed.m_nHp = 5;
    g_CommonPalette.m_vChara[3].m_nHp = 300;
    g_CommonPalette.m_vChara[3].m_nForce = 4;
    Open(kEditPlaced, 0, &placed);

    HWND hPage = ShowPage(0);
    EXPECT_TRUE(Enabled(hPage, 1268));
    EXPECT_TRUE(Enabled(hPage, 1269));
    EXPECT_FALSE(Enabled(hPage, 1256));  // 操作 of a placed chara stays
    EXPECT_FALSE(Enabled(hPage, 1025));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, 1023)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, 1021)));
    EXPECT_EQ(3, SendDlgItemMessageA(hPage, 1268, CB_GETCOUNT, 0, 0));
    // Ticking 勢力's box copies the parent's force and locks the edit; unticking keeps it.
    Tick(hPage, 1026, true);
    // The parent's force of 4 replaces the edit's value as soon as the box is ticked.
    EXPECT_EQ("4", Text(hPage, 1261));
    EXPECT_FALSE(Enabled(hPage, 1261));
    Tick(hPage, 1026, false);
    EXPECT_EQ("4", Text(hPage, 1261));
    EXPECT_TRUE(Enabled(hPage, 1261));

    hPage = ShowPage(2);
    EXPECT_FALSE(Enabled(hPage, 1061));  // HP inherited
    hPage = ShowPage(3);
    EXPECT_TRUE(Enabled(hPage, 1024));
    EXPECT_FALSE(Enabled(hPage, 1082));  // 継承 locks the flow page
    EXPECT_FALSE(Enabled(hPage, 1095));

    hPage = ShowPage(0);
    // Choosing not to inherit disables the source index and every inherit box. It also unlocks the
    // controls that the flags had locked, such as HP and the flow list.
    Choose(hPage, 1268, 0);  // 継承しない
    EXPECT_FALSE(Enabled(hPage, 1269));
    EXPECT_FALSE(Enabled(hPage, 1026));
    hPage = ShowPage(2);
    EXPECT_TRUE(Enabled(hPage, 1061));
    EXPECT_FALSE(Enabled(hPage, 1024));
    hPage = ShowPage(3);
    EXPECT_FALSE(Enabled(hPage, 1024));
    EXPECT_TRUE(Enabled(hPage, 1082));

    Close(PSBTN_OK);
    // Every group flag is cleared on OK. The force copied earlier stays 4, and the source is
    // written as none.
    for (int i = 0; i < kCharaGroupCount; ++i) EXPECT_EQ(0, placed.m_bbInherit[i]) << i;
    EXPECT_EQ(4, placed.m_nForce);
    EXPECT_EQ(kInheritNone, placed.m_nInheritSrc);
    ExpectNoReport();
}

// Ticking 継承 keeps the flow page's chosen row: the next edit goes into the flow chosen.
TEST_F(CharaSheetTest, TickingInheritKeepsTheChosenFlow)
{
    g_Stage.m_vPltChara.assign(1, cEdChara());
    g_CommonPalette.m_vChara[3].m_vFlow.resize(3);
    cEdChara placed = Chara("置いた", 1);
    placed.m_nInheritSrc = kInheritFromCommon;
    placed.m_nInheritIdx = 3;
    placed.m_bbInherit.assign(kCharaGroupCount, 0);
    placed.m_vFlow.resize(3);
    Open(kEditPlaced, 0, &placed);
    HWND hPage = ShowPage(3);
    HWND hFlows = GetDlgItem(hPage, 1082);
    SendMessageA(hFlows, LB_SETSEL, FALSE, -1);
    SendMessageA(hFlows, LB_SETSEL, TRUE, 2);
    SendMessageA(hFlows, LB_SETCARETINDEX, 2, 0);
    // Only flow row 2 is selected, with the caret on it. The page is then told of the change as
    // the list would tell it.
    Command(hPage, 1082, LBN_SELCHANGE);
    Tick(hPage, 1024, true);
    // Ticking the flow page's inherit box keeps row 2 selected and does not jump back to row 0.
    EXPECT_GT(SendMessageA(hFlows, LB_GETSEL, 2, 0), 0);
    EXPECT_EQ(0, SendMessageA(hFlows, LB_GETSEL, 0, 0));
    Tick(hPage, 1024, false);
    Choose(hPage, 1089, 1);
    Close(PSBTN_OK);
    ASSERT_EQ(3u, placed.m_vFlow.size());
    EXPECT_EQ(0, placed.m_vFlow[0].m_nTrigger);
    // The trigger chosen after unticking goes into flow 2, the chosen flow, while flow 0 keeps 0.
    EXPECT_EQ(1, placed.m_vFlow[2].m_nTrigger);
    ExpectNoReport();
}

TEST_F(CharaSheetTest, FlowClipboardOutlivesTheSheet)
{
    Open(kEditCommonPalette, 2, &g_CommonPalette.m_vChara[2]);
    HWND hPage = ShowPage(3);
    HWND hFlows = GetDlgItem(hPage, 1082);
    SetFocus(hFlows);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(40009, 1), 0);  // Ctrl+X: the selected flow is cut
    EXPECT_EQ(2, SendMessageA(hFlows, LB_GETCOUNT, 0, 0));
    Close(PSBTN_OK);
    // The cut left entry 2 with one flow. The cut flow stays in the global flow clipboard after
    // the sheet is deleted.
    EXPECT_EQ(1u, g_CommonPalette.m_vChara[2].m_vFlow.size());
    EXPECT_EQ(1u, g_vFlowClip.size());

    Open(kEditCommonPalette, 3, &g_CommonPalette.m_vChara[3]);
    hPage = ShowPage(3);
    hFlows = GetDlgItem(hPage, 1082);
    SetFocus(hFlows);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(40007, 1), 0);  // Ctrl+V
    Close(PSBTN_OK);
    // Entry 3 had no flows, so it opens with its one default flow. The paste adds the clipped
    // flow, making two.
    EXPECT_EQ(2u, g_CommonPalette.m_vChara[3].m_vFlow.size());
    ExpectNoReport();
}

}  // namespace
