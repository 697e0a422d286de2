// The command dialogs of kinds 19 to 24 (message, warp, target, the status operations and
// the item get) on their real templates: what OK stores for a new command, that Cancel
// leaves a command byte-identical, clamping, and the rules of each kind.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "action_vocab.h"
#include "cmd_dlg_fixture.h"
#include "command_layout.h"
#include "editor_records.h"
#include "inputdlg_ids.h"
#include "palette_source.h"
#include "stage.h"
#include "valinfo.h"

namespace {

// Builds a variable entry with only its name set, so a whole variable list can be written in one
// braced line.
cEdValInfo Variable(const char* pszName)
{
    cEdValInfo v;
    v.m_strName.Set(pszName);
    return v;
}

// Adds to the command dialog fixture known common and stage variable lists and a data folder,
// which the rename checks write into.
class MessageCmdTest : public CmdDlgTest {
protected:
    void SetUp() override
    {
        CmdDlgTest::SetUp();
        // The stage's own variables are copied here and put back in TearDown, since SetUp
        // overwrites them.
        m_stageVars = g_Stage.m_vValInfo;
        // Entry 0 is unnamed and is not offered: the combos list from entry 1, so these four
        // entries give the three rows "001 いち" to "003 さん", and row n stands for g_vValInfo[n +
        // 1].
        g_vValInfo = {Variable(""), Variable("いち"), Variable("に"), Variable("さん")};
        g_Stage.m_vValInfo = {Variable(""), Variable("すてーじ1"), Variable("すてーじ2")};
        // A common-variable rename writes data\GValInfo.dat under the current folder, so the
        // folder must exist; CreateDirectoryA failing because it already exists does no harm here.
        CreateDirectoryA("data", nullptr);
    }
    void TearDown() override
    {
        g_Stage.m_vValInfo = m_stageVars;
        CmdDlgTest::TearDown();
    }
    // Reads the text of every entry of a combo box in list order, by its count and CB_GETLBTEXT,
    // so a list can be compared whole.
    std::vector<std::string> Items(WORD wId) const
    {
        std::vector<std::string> items;
        const int n = static_cast<int>(SendMessageA(Item(wId), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char sz[128] = {};
            SendMessageA(Item(wId), CB_GETLBTEXT, static_cast<WPARAM>(i), (LPARAM)sz);
            items.push_back(sz);
        }
        return items;
    }
    // Reads WS_VISIBLE from the control's own style rather than calling IsWindowVisible, so a
    // control counts as shown even while its parent window is hidden.
    bool Visible(WORD wId) const { return (GetWindowLongA(Item(wId), GWL_STYLE) & WS_VISIBLE) != 0; }
    // Clicks the rename button and answers the name input with pszName.
    void Rename(WORD wButton, const char* pszName)
    {
        bool bAsked = false;
        // The answer is queued before Click because the click does not return until the name input
        // closes; the callback finds the input by its caption, fills its edit and presses its OK.
        InsideNextLoop([&] {
            HWND hInput = FindWindowA(nullptr, "変数名の入力");
            bAsked = hInput != nullptr;
            SetDlgItemTextA(hInput, IDC_INPUT_EDIT, pszName);
            SendMessageA(hInput, WM_COMMAND, MAKEWPARAM(IDC_INPUT_OK, BN_CLICKED), 0);
        });
        Click(wButton);
        // If no input window with that caption appeared, the callback ran with a null handle, and
        // bAsked is what reports that.
        EXPECT_TRUE(bAsked);
    }

    cVector<cEdValInfo> m_stageVars;
};

// What OK stores for a new command of a kind, its summary, and a value typed past a range.
void Params(cEdCommand& c, std::initializer_list<std::pair<int, int>> values)
{
    // Writes each (index, value) pair into m_vParam through At, so a case names only the
    // parameters it sets.
    for (const auto& v : values) c.m_vParam.At(static_cast<size_t>(v.first)) = v.second;
}

TEST_F(MessageCmdTest, EveryKindStoresItsDefaultsKeepsACancelledCommandAndClampsTyping)
{
    // Each case gives the kind, what the expected new command holds, the edit to type into, the
    // typed text, a reader for the stored value, that value after clamping, and the summary; for
    // example kind 22 types 1234567 into 1403 and must store 999999 in kStatConstant. A 0 edit
    // with nullptr text and reader, as for kinds 23 and 24, checks no typing.
    const KindCase cases[] = {
        {19, [](cEdCommand& c) { Params(c, {{kMsgKeepOnScreen, 1}, {kMsgTime, 30}, {kMsgPause, 1}}); }, 1040, "-1500",
         [](const cEdCommand& c) { return c.m_vParam[kMsgOffsetX]; }, -999, "? ◆ メッセージ ◆ "},
        {20,
         [](cEdCommand& c) {
             // The warp's expected record carries a move block with distance 2, which is the "距2"
             // its summary reads.
             c.m_bParallel = 1;
             c.m_pMove.reset(new cEdMove());
             c.m_pMove->m_nDistance = 2;
             c.m_pMove->m_bMirrorX = 0;
         },
         1122, "70", [](const cEdCommand& c) { return (int)c.m_pMove->m_nDistance; }, 64,
         "P-0 ◆ ワープ ◆ 方向と距離で指定 前 距2"},
        {21,
         [](cEdCommand& c) {
             c.m_bParallel = 1;
             Params(c, {{kTargetNotSelf, 1}, {kTargetNotInvinciblePass, 1}});
         },
         1263, "120", [](const cEdCommand& c) { return c.m_vParam[kTargetCharaId]; }, 98,
         "P-0 ◆ ターゲットの設定 ◆ 主人公"},
        {22,
         [](cEdCommand& c) {
             c.m_bParallel = 1;
             Params(c, {{kStatLeftVar, 1}, {kStatRightVar, 1}, {kStatShowBar, 1}});
         },
         1403, "1234567", [](const cEdCommand& c) { return c.m_vParam[kStatConstant]; }, 999999,
         "P-0 ◆ ステータスの操作 ◆ 自分 の 「1 キャラ変数-1」を ＝ 0"},
        {23, [](cEdCommand& c) { c.m_bParallel = 1; }, 0, nullptr, nullptr, 0,
         "P-0 ◆ ステータスの操作2 ◆ 自分 の 消滅 を ON にする"},
        {24,
         [](cEdCommand& c) {
             c.m_bParallel = 1;
             Params(c, {{kGetItemIndex, 1}});
         },
         0, nullptr, nullptr, 0, "P-0 ◆ アイテムの取得 ◆ 「001 item1」"},
    };
    for (const KindCase& kc : cases) {
        // The fixture helper checks each case in turn, for what the test name lists.
        CheckKindCase(kc);
    }
}

TEST_F(MessageCmdTest, TheMessagesDisplayTimeDecidesThePauseAndThePauseTheParallelFlag)
{
    cEdCommand cmd;
    Open(cmd, 19, 1);
    // 進行キーが押されるまで表示: paused, and neither the pause nor the time can change.
    EXPECT_EQ(1, Checked(1231));
    EXPECT_FALSE(Enabled(1231));
    EXPECT_FALSE(Enabled(1113));
    EXPECT_EQ("30", Text(1113));
    EXPECT_FALSE(Enabled(1206));
    // Choosing entry 7 in 1232 unlocks 1206 and 1210.
    Select(1232, 7);
    EXPECT_TRUE(Enabled(1206));
    EXPECT_TRUE(Enabled(1210));
    // Showing until the stage ends clears the pause as well as locking it.
    Select(1233, 1);  // ステージ終了まで表示
    EXPECT_EQ(0, Checked(1231));
    EXPECT_FALSE(Enabled(1231));
    Select(1233, 2);  // 時間で指定: the pause keeps its state
    EXPECT_EQ(0, Checked(1231));
    EXPECT_TRUE(Enabled(1231));
    EXPECT_TRUE(Enabled(1113));
    // With the pause off and a time of 45, OK stores the command as parallel, which is the "P-45"
    // in its summary.
    Type(1113, "45");
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_vParam[kMsgPause]);
    EXPECT_EQ(1, cmd.m_bParallel);
    EXPECT_EQ("P-45 ◆ メッセージ ◆ ", Summary(cmd));

    // Reopened, the stored time mode keeps 1231 enabled, so the pause can be ticked, and a paused
    // message is stored as not parallel.
    Open(cmd, 19, 0);
    Tick(1231, 1);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_bParallel);
}

TEST_F(MessageCmdTest, TheMessageTextWrapsItsFortiethCharacterAndRefusesAThirtiethLine)
{
    cEdCommand cmd;
    Open(cmd, 19, 1);
    // Typed at the end of the text, as the edit reports a keystroke.
    const auto typeAtEnd = [&](const std::string& typed) {
        const int nEnd = GetWindowTextLengthA(Item(1002));
        SendMessageA(Item(1002), EM_SETSEL, nEnd, nEnd);
        SendMessageA(Item(1002), EM_REPLACESEL, TRUE, (LPARAM)typed.c_str());
        SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(1002, EN_UPDATE), (LPARAM)Item(1002));
    };
    std::string line;
    // Thirty-nine characters fit on one line, so the fortieth, "い", is moved onto a new line after
    // a CRLF.
    for (int i = 0; i < 39; ++i) line += "あ";
    typeAtEnd(line);
    EXPECT_EQ(line, Text(1002));
    typeAtEnd("い");
    EXPECT_EQ(line + "\r\nい", Text(1002));

    SetWindowTextA(Item(1002), "");
    std::string lines29;
    // Twenty-nine lines "x" joined by CRLF; adding a thirtieth line is refused and the text stays
    // as it was.
    for (int i = 0; i < 29; ++i) lines29 += i ? "\r\nx" : "x";
    typeAtEnd(lines29);
    typeAtEnd("\r\ny");
    EXPECT_EQ(lines29, Text(1002));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(lines29, cmd.m_strText.GetStr());
}

TEST_F(MessageCmdTest, RenamingAVariableInTheMessageWritesTheCommonNamesAtOnce)
{
    cEdCommand cmd;
    Open(cmd, 19, 1);
    // Three rows from four entries, since entry 0 is not listed.
    EXPECT_EQ((std::vector<std::string>{"001 いち", "002 に", "003 さん"}), Items(1046));
    EXPECT_EQ("001 いち", Text(1046));
    EXPECT_EQ("001 すてーじ1", Text(1050));

    // Row 1 is "002 に", so the rename must change g_vValInfo[2].
    Select(1046, 1);
    Rename(1378, "あたらしい");
    EXPECT_STREQ("あたらしい", g_vValInfo[2].m_strName.GetStr());
    EXPECT_EQ("002 あたらしい", Text(1046));
    cVector<cEdValInfo> written;
    ASSERT_TRUE(LoadValInfoFile(written, "data\\GValInfo.dat"));
    EXPECT_STREQ("あたらしい", written.at(2).m_strName.GetStr());
    ASSERT_TRUE(DeleteFileA("data\\GValInfo.dat"));

    Rename(1051, "べつ");
    EXPECT_STREQ("べつ", g_Stage.m_vValInfo[1].m_strName.GetStr());
    EXPECT_EQ("001 べつ", Text(1050));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("data\\GValInfo.dat"));
    // Cancel here does not undo either rename; both were checked as already made.
    Click(1001);
}

TEST_F(MessageCmdTest, TheWarpsTargetControlsFollowTheSettingAndCoordinateTypes)
{
    cEdCommand cmd;
    Open(cmd, 20, 1);
    EXPECT_EQ("2", Text(1122));
    // By direction, the default, the direction, distance and 11240 controls are open and every
    // target control is locked; entry 2 of 1127 swaps the two groups.
    for (WORD id : {1128, 1122, 11240}) EXPECT_TRUE(Enabled(id)) << id;
    for (WORD id : {1129, 1135, 1137, 1144, 1388, 1390, 1145}) EXPECT_FALSE(Enabled(id)) << id;
    Select(1127, 2);
    for (WORD id : {1128, 1122, 11240}) EXPECT_FALSE(Enabled(id)) << id;
    for (WORD id : {1129, 1135, 1137, 1144, 1388, 1390, 1145}) EXPECT_TRUE(Enabled(id)) << id;
    Tick(1144, 1);
    Tick(1145, 1);
    // Ticking both mirror boxes first shows that absolute coordinates clear them as well as
    // locking them, and OK stores both as 0.
    Select(1129, 1);  // 絶対座標: never mirrored
    EXPECT_EQ(0, Checked(1144));
    EXPECT_EQ(0, Checked(1145));
    EXPECT_FALSE(Enabled(1144));
    EXPECT_FALSE(Enabled(1145));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_pMove->m_bMirrorX);
    EXPECT_EQ(0, cmd.m_pMove->m_bMirrorY);
    EXPECT_EQ("P-0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (0,0)", Summary(cmd));
}

TEST_F(MessageCmdTest, TheTargetsControlsFollowWhatIsSearched)
{
    cEdCommand cmd;
    Open(cmd, 21, 1);
    const WORD others[] = {1391, 1261, 1397, 1395, 1263, 1392, 1393, 1396, 1394};
    // With 主人公 searched, every other control of the search is locked.
    for (WORD id : others) EXPECT_FALSE(Enabled(id)) << id;  // 主人公
    Select(1390, 2);                                          // 最も近いキャラ
    for (WORD id : {1391, 1261, 1397, 1395, 1392, 1393, 1396, 1394}) EXPECT_TRUE(Enabled(id)) << id;
    // 1263 opens only once 1395 is ticked, and ticking 1397 locks 1261.
    EXPECT_FALSE(Enabled(1263));
    Tick(1395, 1);
    EXPECT_TRUE(Enabled(1263));
    Tick(1397, 1);
    EXPECT_FALSE(Enabled(1261));
    // Searching by chara ID locks 1391 and keeps 1263 open whether or not 1395 is ticked.
    Select(1390, 3);  // キャラ(キャラIDで指定)
    EXPECT_FALSE(Enabled(1391));
    EXPECT_TRUE(Enabled(1263));
    Click(1001);
}

TEST_F(MessageCmdTest, ANewStatusOperationOpensOnTheFirstCharaVariable)
{
    cEdCommand cmd;
    Open(cmd, 22, 1);
    EXPECT_EQ("自分", Text(1400));
    EXPECT_EQ("キャラ変数", Text(1401));
    EXPECT_EQ("1 キャラ変数-1", Text(1402));
    // The chara variable class offers eight variables, and the first one is chosen for a new
    // command.
    EXPECT_EQ(8u, Items(1402).size());
    EXPECT_TRUE(Enabled(1402));
    EXPECT_FALSE(Enabled(1405));
    EXPECT_FALSE(Enabled(11176));
    EXPECT_TRUE(Enabled(1403));
    for (WORD id : {1048, 1054, 11178, 1176, 11179, 1051, 1052}) EXPECT_FALSE(Enabled(id)) << id;
    // A variable as the subject: its class and list, the rename, no status.
    Select(11175, 1);
    EXPECT_FALSE(Enabled(1400));
    EXPECT_FALSE(Enabled(1401));
    EXPECT_FALSE(Enabled(1399));
    EXPECT_TRUE(Enabled(11176));
    EXPECT_TRUE(Enabled(1405));
    EXPECT_EQ("001 いち", Text(1402));
    // Class entry 1 switches the list to the stage variables.
    Select(11176, 1);
    EXPECT_EQ((std::vector<std::string>{"001 すてーじ1", "002 すてーじ2"}), Items(1402));
    // The operand's variable list by its class.
    Select(11177, 3);
    EXPECT_TRUE(Enabled(1051));
    EXPECT_TRUE(Enabled(1052));
    EXPECT_FALSE(Enabled(1403));
    EXPECT_EQ("001 いち", Text(1051));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ("P-0 ◆ ステータスの操作 ◆ 「001 すてーじ1」を ＝ 「001 いち」", Summary(cmd));
}

// The subject status decides the operand's range, ％ and the HP/SP controls.
TEST_F(MessageCmdTest, TheSubjectStatusDecidesTheOperandRangeAndPercent)
{
    struct Row {
        const char* pszWhat;
        int nOwner, nStatus, nOperandKind;
        int nMin, nMax;
        bool bPercent, bHpSpControls;
    };
    // Each row is chosen by owner, status and operand kind indices and states the operand spin's
    // range, whether ％ (1175) is open and whether the HP/SP controls 11180 and 1398 are; owner 2
    // is the system.
    const Row rows[] = {
        {"HP", 0, 1, 0, -999999, 999999, false, true},
        {"target SP", 1, 2, 1, -999999, 999999, false, true},
        {"最大HP", 0, 3, 0, -999999, 999999, true, false},
        {"キャラID", 0, 5, 0, -99, 99, false, false},
        {"視界範囲", 0, 8, 0, -40, 40, true, false},
        {"system 時間", 2, 0, 0, -999, 999, true, false},
        {"system 残り人数 by a random range", 2, 4, 1, -99, 99, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszWhat);
        cEdCommand cmd;
        Open(cmd, 22, 1);
        Select(11177, r.nOperandKind);
        Select(1400, r.nOwner);
        Select(1401, r.nStatus);
        // A constant operand (kind 0) has one spin, 1404; a random range (kind 1) has two, 1053
        // and 1055, and both take the same range.
        const WORD wSpin = r.nOperandKind == 0 ? 1404 : 1053;
        EXPECT_EQ(std::make_pair(r.nMin, r.nMax), SpinRange(wSpin));
        if (r.nOperandKind == 1) {
            EXPECT_EQ(std::make_pair(r.nMin, r.nMax), SpinRange(1055));
        }
        EXPECT_EQ(r.bPercent, Enabled(1175) != 0);
        EXPECT_EQ(r.bHpSpControls, Enabled(11180) != 0);
        EXPECT_EQ(r.bHpSpControls, Enabled(1398) != 0);
        // 1399 stays open for every owner but the system.
        EXPECT_EQ(r.nOwner != 2, Enabled(1399) != 0);
        Click(1001);
    }

    // A typed 99 under キャラID becomes 40 when the status turns to 視界範囲, and is stored so.
    cEdCommand cmd;
    Open(cmd, 22, 1);
    Select(1401, 5);
    Type(1403, "99");
    EXPECT_EQ("99", Text(1403));
    Select(1401, 8);
    EXPECT_EQ("40", Text(1403));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(40, cmd.m_vParam[kStatConstant]);
    // A variable as the subject takes the whole range again.
    Open(cmd, 22, 0);
    Select(11175, 1);
    EXPECT_EQ(std::make_pair(-999999, 999999), SpinRange(1404));
    Click(1001);
}

TEST_F(MessageCmdTest, RenamingAVariableInTheStatusOperationWritesNoFile)
{
    cEdCommand cmd;
    Open(cmd, 22, 1);
    Select(11175, 1);
    // Row 2 is "003 さん", so the rename changes g_vValInfo[3].
    Select(1402, 2);
    Rename(1405, "かわった");
    EXPECT_STREQ("かわった", g_vValInfo[3].m_strName.GetStr());
    EXPECT_EQ("003 かわった", Text(1402));
    // Unlike the message dialog, this rename leaves data\GValInfo.dat unwritten.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("data\\GValInfo.dat"));
    ASSERT_EQ(IDOK, Ok());
    // The stored left variable is the row index plus one: row 2 is stored as 3.
    EXPECT_EQ(3, cmd.m_vParam[kStatLeftVar]);
}

TEST_F(MessageCmdTest, TheStateValuesStartAtTheStatesMinimum)
{
    cEdCommand cmd;
    Open(cmd, 23, 1);
    // The chara states list has seven entries.
    EXPECT_EQ(7u, Items(1173).size());
    Select(1173, kStateFlagGiant);
    const std::vector<std::string> scales = Items(1397);
    ASSERT_EQ(10u, scales.size());
    EXPECT_EQ("しない", scales.front());
    EXPECT_EQ("×100", scales.back());
    // The first scale, しない, stores 1, not the row index 0: giant's values begin at its minimum of
    // 1.
    Select(1397, 0);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(1, cmd.m_vParam[kStat2Value]);
    EXPECT_EQ("P-0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を しない にする", Summary(cmd));

    // The system's states are the two scrolls with their modes.
    Open(cmd, 23, 0);
    // Entry 2 of 11174 makes the system the subject.
    Select(11174, 2);
    EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}), Items(1173));
    EXPECT_EQ(2u, Items(1397).size());
    Click(1001);

    // A cancelled switch to 巨大化 leaves a stored value 0 alone.
    cEdCommand state;
    Open(state, 23, 1);
    Select(1173, 1);  // 透明 OFF
    ASSERT_EQ(IDOK, Ok());
    const std::string before = Bytes(state);
    Open(state, 23, 0);
    Select(1173, kStateFlagGiant);
    Click(1001);
    // Bytes compares the whole record, so a value clamped by the switch and then cancelled would
    // show here.
    EXPECT_EQ(before, Bytes(state));
}

TEST_F(MessageCmdTest, TheItemGetOffersThePalettesOfTheEditedEntryAndTheirItems)
{
    ScopedStagePalette stage;
    // Two stage items are named, and the stage palette lists one row, "001 stageitem1".
    Named(stage.items, 2, "stageitem");

    cEdCommand cmd;
    Open(cmd, 24, 1);
    EXPECT_EQ((std::vector<std::string>{"コモンパレット", "ステージパレット"}), Items(1408));
    EXPECT_EQ((std::vector<std::string>{"001 item1", "002 item2", "003 item3"}), Items(1409));
    // The flow warning 1450 stays hidden while a stage entry is edited outside a flow list.
    EXPECT_FALSE(Visible(1450));
    Select(1408, 1);
    EXPECT_EQ((std::vector<std::string>{"001 stageitem1"}), Items(1409));
    ASSERT_EQ(IDOK, Ok());
    // OK stores palette 1 and item index 1 for the stage palette's first row.
    EXPECT_EQ(1, cmd.m_vParam[kGetItemPalette]);
    EXPECT_EQ(1, cmd.m_vParam[kGetItemIndex]);

    // Editing a common entry offers only the common palette; in a flow the warning shows.
    StageEditState.m_nEditOwner = kEditCommonPalette;
    cEdCommand common;
    Open(common, 24, 1, kCmdInFlowList);
    EXPECT_EQ((std::vector<std::string>{"コモンパレット"}), Items(1408));
    EXPECT_TRUE(Visible(1450));
    Click(1001);
}

// Item kinds 4 to 9 are the chara kinds 19 to 24: the same dialogs, parameter counts and
// summaries.
TEST_F(MessageCmdTest, ItemCommandsOfTheseKindsUseTheCharaKindsDialogs)
{
    for (int nItemKind = 4; nItemKind <= 9; ++nItemKind) {
        // Item kinds 4 to 9 map to chara kinds 19 to 24 by adding 15.
        const int nKind = nItemKind + 15;
        SCOPED_TRACE("item kind " + std::to_string(nItemKind));
        cEdCommand item;
        // The dialog is built directly on the chara kind's template and descriptor, with an item
        // record flagged by m_bItemCmd whose own kind is the item number.
        item.m_bItemCmd = 1;
        item.m_nKind = static_cast<BYTE>(nItemKind);
        EDITITEMDATA request;
        request.pRecord = &item;
        request.bNew = 1;
        const CMD_KIND_DESC* pDesc = GetCmdKindDesc(nKind);
        ASSERT_NE(nullptr, pDesc);
        m_pDlg.reset(new cCmdDlg(pDesc->wTemplate, nullptr, kWndDialog, &request, &m_List, nullptr, 0, pDesc));
        m_pDlg->Create(0, FALSE);
        m_hDlg = m_pDlg->GetHwnd();
        ASSERT_EQ(IDOK, Ok());
        // OK must size the item record's parameter list to the count GetCommandKind(1, nItemKind)
        // gives.
        EXPECT_EQ(GetCommandKind(1, nItemKind).nParamCount, item.m_vParam.GetSize());

        cEdCommand chara;
        Open(chara, nKind, 1);
        ASSERT_EQ(IDOK, Ok());
        // A new chara command of the mapped kind, accepted with its defaults, must read the same
        // summary as the item one.
        EXPECT_EQ(Summary(chara), Summary(item));
    }
}

}  // namespace
