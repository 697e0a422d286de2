// The command dialogs of kinds 1 to 18 on their real templates, opened as the palette opens
// them and driven through their controls: what OK stores for a new command, that Cancel on
// an existing command leaves it byte-identical, clamping, and the rules each kind has.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "action_vocab.h"
#include "cmd_dlg.h"
#include "cmd_dlg_fixture.h"
#include "cmd_palette.h"
#include "cmd_text.h"
#include "database.h"
#include "editor_globals.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "palette_entries.h"
#include "report_fixture.h"
#include "saved_project_records.h"
#include "stage_edit_state.h"

namespace {

// What OK stores for a new command of each kind, written out from the dialogs' defaults (values
// below an edit's minimum are stored at that minimum), and a value typed past a range.
void MoveBlock(cEdCommand& c, int nMaxSpeed)
{
    // A new move block with time and distance at 1 and the maximum speed passed in; kinds 2, 3, 5,
    // 6 and 7 all pass 200.
    c.m_pMove.reset(new cEdMove());
    c.m_nTime = 1;
    c.m_pMove->m_nInertiaMax = static_cast<short>(nMaxSpeed);
    c.m_pMove->m_nDistance = 1;
}

void ShotBlock(cEdCommand& c)
{
    // The shot defaults kinds 11 and 12 share; kind 12 then zeroes the count, lifetime and vanish
    // value.
    c.m_pShot.reset(new cEdShot());
    c.m_pShot->m_nCount = 1;
    c.m_pShot->m_nLifetime = 1;
    c.m_pShot->m_nVanishValue = 1;
    c.m_nAnime = 1;
    c.m_nSound = 1;
    c.m_pShot->m_nEffect = 1;
    c.m_pShot->m_nZ = 3;
    c.m_pShot->m_bPassBlock = 1;
}

void SummonBlock(cEdCommand& c)
{
    // The summon defaults kinds 13 to 15 share, with the first summon entry chosen.
    c.m_pShot.reset(new cEdShot());
    c.m_nTime = 1;
    c.m_nAnime = 1;
    c.m_nSound = 1;
    c.m_pShot->m_nCount = 1;
    c.m_pShot->m_nSummonIdx = 1;
}

const std::vector<KindCase>& Kinds()
{
    // Built once on first call. For example, typing 12000 into kind 1's time stores 9999, -9000
    // into kind 2's angle stores -7200, 200 into kind 13's count stores 127, and 0 into kind 9's
    // time stores the minimum 1; kind 16 types nothing.
    static const std::vector<KindCase> cases = {
        {1, [](cEdCommand& c) { c.m_nTime = 1; }, 1113, "12000", [](const cEdCommand& c) { return (int)c.m_nTime; }, 9999},
        {2, [](cEdCommand& c) { MoveBlock(c, 200); }, 1130, "-9000",
         [](const cEdCommand& c) { return (int)c.m_pMove->m_nAngle; }, -7200},
        {3, [](cEdCommand& c) { MoveBlock(c, 200); }, 1139, "250",
         [](const cEdCommand& c) { return (int)c.m_pMove->m_nInertiaMax; }, 200},
        {4,
         [](cEdCommand& c) {
             c.m_pMove.reset(new cEdMove());
             c.m_nTime = 1;
             c.m_pMove->m_nSpeed = 20;
             c.m_pMove->m_nDistance = 360;
             c.m_pMove->m_nRadius = 6;
         },
         1183, "25", [](const cEdCommand& c) { return (int)c.m_pMove->m_nRadius; }, 20},
        {5, [](cEdCommand& c) { MoveBlock(c, 200); }, 1135, "700",
         [](const cEdCommand& c) { return (int)c.m_pMove->m_nTargetX; }, 640},
        {6, [](cEdCommand& c) { MoveBlock(c, 200); }, 1169, "11",
         [](const cEdCommand& c) { return (int)c.m_pMove->m_nRadius; }, 10},
        {7, [](cEdCommand& c) { MoveBlock(c, 200); }, 1118, "-300",
         [](const cEdCommand& c) { return (int)c.m_pMove->m_nSpeed; }, -200},
        {8,
         [](cEdCommand& c) {
             c.m_pMove.reset(new cEdMove());
             c.m_nTime = 1;
         },
         1115, "600", [](const cEdCommand& c) { return (int)c.m_nTimeClone; }, 500},
        {9,
         [](cEdCommand& c) {
             c.m_nTime = 1;
             c.m_vParam.assign(1, 5);
         },
         1113, "0", [](const cEdCommand& c) { return (int)c.m_nTime; }, 1},
        {10,
         [](cEdCommand& c) {
             c.m_nTime = 1;
             c.m_bParallel = 1;
             // The jump's five defaults, the same ones the palette stores for a new jump; the 7 is
             // the "高さ7" of its summary.
             c.m_vParam = {0, 100, 7, 0, 4};
         },
         1305, "21", [](const cEdCommand& c) { return c.m_vParam[2]; }, 20},
        {11,
         [](cEdCommand& c) {
             ShotBlock(c);
             c.m_nTime = 1;
             c.m_pShot->m_nGraphic = 1;
             c.m_pShot->m_nSpeed = 20;
             c.m_pShot->m_nPower = 1;
         },
         1065, "1234567", [](const cEdCommand& c) { return c.m_pShot->m_nPower; }, 999999},
        {12,
         [](cEdCommand& c) {
             ShotBlock(c);
             c.m_pShot->m_nPower = 10;
             c.m_pShot->m_bPassChara = 1;
             // No count, lifetime or vanish value edits here.
             c.m_pShot->m_nCount = 0;
             c.m_pShot->m_nLifetime = 0;
             c.m_pShot->m_nVanishValue = 0;
             c.m_nTime = 1;  // sword type 0: one position of 1
         },
         1067, "-30", [](const cEdCommand& c) { return (int)c.m_pShot->m_nImpact; }, -20},
        {13,
         [](cEdCommand& c) {
             SummonBlock(c);
             c.m_pShot->m_bFailOnEnemy = 1;
         },
         1069, "200", [](const cEdCommand& c) { return (int)c.m_pShot->m_nCount; }, 127},
        {14,
         [](cEdCommand& c) {
             SummonBlock(c);
             c.m_pShot->m_bNoScore = 1;
             c.m_pShot->m_bLifetime = 1;
             c.m_pShot->m_nLifetime = 100;
         },
         1261, "9", [](const cEdCommand& c) { return (int)c.m_pShot->m_nForce; }, 8},
        {15,
         [](cEdCommand& c) {
             SummonBlock(c);
             c.m_pShot->m_bNoScore = 1;
             c.m_pShot->m_bLifetime = 1;
             c.m_pShot->m_nLifetime = 100;
         },
         1394, "10000", [](const cEdCommand& c) { return (int)c.m_pShot->m_nLifetime; }, 9999},
        {16,
         [](cEdCommand& c) {
             c.m_bParallel = 1;
             c.m_vParam = {0, 0, 0};
         },
         0, nullptr, nullptr, 0},
        {17,
         [](cEdCommand& c) {
             c.m_vParam = {0, 1, 0, 0, 0};
         },
         1316, "1000", [](const cEdCommand& c) { return c.m_vParam[3]; }, 999},
        {18, [](cEdCommand& c) { c.m_vParam = {20}; }, 1113, "1000", [](const cEdCommand& c) { return c.m_vParam[0]; },
         999},
    };
    return cases;
}

TEST_F(CmdDlgTest, EveryKindStoresItsDefaultsKeepsACancelledCommandAndClampsTyping)
{
    for (const KindCase& kc : Kinds()) {
        CheckKindCase(kc);
    }
}

TEST_F(CmdDlgTest, NewCommandsReadTheirSummaries)
{
    cEdCommand jump, shot;
    Open(jump, 10, 1);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ("P-? ◆ ジャンプ ◆ 高さ7", Summary(jump));
    Open(shot, 11, 1);
    ASSERT_EQ(IDOK, Ok());
    // A shot is not parallel, so its summary begins with its time, 1, instead of "P-".
    EXPECT_EQ("1 ◆ ショット ◆ 直進A 数1(0) 前 速20 威1 直進", Summary(shot));
}

TEST_F(CmdDlgTest, AnExistingJumpKeepsItsParametersAndAShortListGrowsWithZeros)
{
    cEdCommand jump;
    jump.m_vParam = {2, 150, 9, 30, 3};
    Open(jump, 10, 0);
    EXPECT_EQ("150", Text(1309));
    EXPECT_EQ("9", Text(1305));
    Click(1001);
    // Cancel on an existing jump shows the stored values and leaves all five as they were.
    EXPECT_EQ((cVector<int>{2, 150, 9, 30, 3}), jump.m_vParam);

    cEdCommand shortJump;
    shortJump.m_vParam = {1};
    Open(shortJump, 10, 0);
    Click(1001);
    // A one-value list is padded to five with zeros even though the dialog was cancelled.
    EXPECT_EQ((cVector<int>{1, 0, 0, 0, 0}), shortJump.m_vParam);
}

// Distance ÷ speed in "速度と距離を指定": the label, and what OK accepts. The movement kinds
// share the check: the cases run on the straight movement, and each other kind takes the
// boundary once.
TEST_F(CmdDlgTest, DistanceOverSpeedIsCheckedOnOk)
{
    struct Case {
        int nKind;
        const char* pszDistance;
        int nUnit;
        const char* pszSpeed;
        bool bAccepted;
    };
    // Boundary pairs: under unit 0 distance 1 passes with speed 160 and fails with 161, under unit
    // 1 distance 3 passes with -30 and fails with -31, and speed 0 always fails; kinds 3 to 7 each
    // take one of these ends.
    const Case cases[] = {{2, "1", 0, "160", true}, {2, "1", 0, "161", false}, {2, "3", 1, "-30", true},
                          {2, "3", 1, "-31", false}, {2, "5", 0, "0", false},  {3, "1", 0, "160", true},
                          {5, "3", 1, "-31", false}, {6, "1", 0, "160", true}, {7, "1", 0, "161", false}};
    MessageBoxWatcher boxes(IDOK, "エラー");
    size_t nRefused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nKind) + " " + c.pszDistance + " / " + c.pszSpeed);
        cEdCommand cmd;
        Open(cmd, c.nKind, 1);
        // Snapshot taken right after Open, so a refused OK can be shown to have stored nothing.
        const cEdCommand opened = cmd;
        // Entry 2 of 1126 is "速度と距離を指定", the only type with the ratio check.
        Select(1126, 2);
        Type(1122, c.pszDistance);
        Select(1131, c.nUnit);
        Type(1118, c.pszSpeed);
        // EN_CHANGE is sent by hand so the ratio label 1440 is recomputed for the typed speed.
        SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(1118, EN_CHANGE), (LPARAM)Item(1118));
        if (std::string(c.pszSpeed) == "0") {
            EXPECT_EQ("距離(dot)÷速度　＝　0.00 (※分身は無視)", Text(1440));
        }
        Click(1000);
        if (c.bAccepted) {
            EXPECT_EQ(IDOK, m_pDlg->GetEndResult());
            EXPECT_EQ(2, cmd.m_pMove->m_nSpecType);
        } else {
            ++nRefused;
            EXPECT_TRUE(IsWindow(m_hDlg));
            EXPECT_TRUE(opened == cmd);
            const std::vector<SeenMessageBox> seen = boxes.Seen();
            // Each refusal adds exactly one error box, so the count matches the refusals so far.
            ASSERT_EQ(nRefused, seen.size());
            EXPECT_EQ("「距離÷速度」を0.10以上、または-0.10以下にして下さい！", seen.back().text);
        }
    }
}

TEST_F(CmdDlgTest, TimeSpeedDistanceFollowTheSettingType)
{
    cEdCommand cmd;
    Open(cmd, 3, 1);
    const struct {
        int nType;
        BOOL bTime, bSpeed, bDistance, bRatio;
    } rows[] = {{0, TRUE, TRUE, FALSE, FALSE}, {1, TRUE, FALSE, TRUE, FALSE}, {2, FALSE, TRUE, TRUE, TRUE}};
    for (const auto& r : rows) {
        Select(1126, r.nType);
        EXPECT_EQ(r.bTime, Enabled(1113));
        EXPECT_EQ(r.bTime, Enabled(1115));
        EXPECT_EQ(r.bSpeed, Enabled(1118));
        EXPECT_EQ(r.bDistance, Enabled(1122));
        EXPECT_EQ(r.bDistance, Enabled(1131));
        EXPECT_EQ(r.bRatio, IsWindowVisible(Item(1440)) != 0 || (GetWindowLongA(Item(1440), GWL_STYLE) & WS_VISIBLE) != 0);
    }
    // The maximum speed 1139 opens only with 1143 ticked, and 1263 only with 1400 ticked.
    EXPECT_FALSE(Enabled(1139));
    Tick(1143, 1);
    EXPECT_TRUE(Enabled(1139));
    EXPECT_FALSE(Enabled(1263));
    Tick(1400, 1);
    EXPECT_TRUE(Enabled(1263));
}

TEST_F(CmdDlgTest, StraightMovementDirectionRules)
{
    cEdCommand cmd;
    Open(cmd, 2, 1);
    // By direction: "入力方向" locks the mirror rotation.
    Select(1127, 0);
    EXPECT_TRUE(Enabled(1128));
    EXPECT_FALSE(Enabled(1129));
    EXPECT_TRUE(Enabled(1150));
    // Direction entry 12 is the one that locks 1150.
    Select(1128, 12);
    EXPECT_FALSE(Enabled(1150));
    // By target in screen coordinates: both mirror boxes cleared and locked, and stored so.
    Select(1127, 1);
    EXPECT_FALSE(Enabled(1128));
    EXPECT_TRUE(Enabled(1150));
    // By target, the X mirror box starts ticked.
    EXPECT_EQ(1, Checked(1144));
    // Coordinate type 3 clears and locks both mirror boxes.
    Select(1129, 3);
    EXPECT_FALSE(Enabled(1144));
    EXPECT_FALSE(Enabled(1145));
    EXPECT_EQ(0, Checked(1144));
    EXPECT_EQ(0, Checked(1145));
    // Target X off: its edits and its mirror box are locked.
    Select(1129, 0);
    EXPECT_TRUE(Enabled(1144));
    // Unticking 1397 locks X's edit 1135 and its mirror box 1144.
    Tick(1397, 0);
    EXPECT_FALSE(Enabled(1135));
    EXPECT_FALSE(Enabled(1144));
    Tick(1397, 1);
    // Back on type 3, OK stores both mirrors as 0.
    Select(1129, 3);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(0, cmd.m_pMove->m_bMirrorX);
    EXPECT_EQ(0, cmd.m_pMove->m_bMirrorY);
}

TEST_F(CmdDlgTest, AStoredBlockKindWithoutItsBlockGetsADefaultOne)
{
    // Kinds up to 8 need a move block and the others a shot block; each stored command starts
    // without one and with a time of 5, and opening must give it the block OK needs.
    for (int nKind : {2, 8, 11, 12, 13}) {
        SCOPED_TRACE(nKind);
        cEdCommand cmd;
        cmd.m_nTime = 5;
        Open(cmd, nKind, 0);
        EXPECT_TRUE(nKind <= 8 ? static_cast<bool>(cmd.m_pMove) : static_cast<bool>(cmd.m_pShot));
        EXPECT_EQ(IDOK, Ok());
    }
}

TEST_F(CmdDlgTest, FormationParametersKeepStoredValuesOnOpeningAndTakeDefaultsOnAChange)
{
    // An existing 落雷 with 5, 3, 2.
    cEdCommand cmd;
    // Made through the dialog first, so the record has a valid shot block before its formation is
    // set to 3 with 5, 3 and 2.
    Open(cmd, 11, 1);
    ASSERT_EQ(IDOK, Ok());
    cmd.m_pShot->m_nFormation = 3;
    cmd.m_pShot->m_anFormParam[0] = 5;
    cmd.m_pShot->m_anFormParam[1] = 3;
    cmd.m_pShot->m_anFormParam[2] = 2;
    Open(cmd, 11, 0);
    EXPECT_EQ("5", Text(1041));
    EXPECT_EQ("3", Text(1042));
    EXPECT_EQ("2", Text(1043));
    // Under 落雷 the first and third spins run 0 to 40 and the second 1 to 50, and 1063 shows ticked
    // but locked.
    EXPECT_EQ(std::make_pair(0, 40), SpinRange(1051));
    EXPECT_EQ(std::make_pair(1, 50), SpinRange(1052));
    EXPECT_EQ(std::make_pair(0, 40), SpinRange(1056));
    EXPECT_EQ("列の数", Text(1152));
    EXPECT_FALSE(Enabled(1063));
    EXPECT_EQ(1, Checked(1063));
    Click(1001);

    // 直進A → 拡散 in the open dialog; cancelled, the record is unchanged.
    cmd.m_pShot->m_nFormation = 0;
    // 100 lies past 直進A's range of the first parameter, 0 to 40.
    cmd.m_pShot->m_anFormParam[0] = 100;  // past 直進A's range
    const std::string before = Bytes(cmd);
    Open(cmd, 11, 0);
    // Opening shows the stored 100 clamped to 40 without changing the record.
    EXPECT_EQ("40", Text(1041));
    // Entry 2 of 12641 is 拡散: its first parameter takes its default 30 and range 0 to 180, and the
    // other two lock and show 0.
    Select(12641, 2);
    EXPECT_EQ("30", Text(1041));
    EXPECT_EQ(std::make_pair(0, 180), SpinRange(1051));
    EXPECT_FALSE(Enabled(1042));
    EXPECT_FALSE(Enabled(1043));
    EXPECT_EQ("0", Text(1042));
    Click(1001);
    EXPECT_EQ(before, Bytes(cmd));

    // The stored 100 under 直進A is stored as 40.
    Open(cmd, 11, 0);
    // OK from an untouched dialog stores the clamped 40.
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(40, cmd.m_pShot->m_anFormParam[0]);

    // 爆発: the three edits and 1063, 1062 locked, 1063 cleared.
    Open(cmd, 11, 0);
    Tick(1063, 1);
    // 1063 is ticked first so 爆発 can be seen to clear it, as well as locking it with 1062 and the
    // three edits.
    Select(12641, 4);
    for (WORD id : {1041, 1042, 1043, 1063, 1062}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(0, Checked(1063));

    // ウェーブ: 4, 4, 0.
    Select(1265, 8);
    EXPECT_EQ("4", Text(1044));
    EXPECT_EQ("4", Text(1058));
    EXPECT_EQ("0", Text(1060));
    Click(1001);
}

TEST_F(CmdDlgTest, ShotPreviewShowsTheGraphicsCell)
{
    // A shot sheet whose cell at (32, 16) is the only red one.
    ProjectBitmaps.resize(std::max<size_t>(ProjectBitmaps.size(), 21));
    cBitmap& sheet = ProjectBitmaps.At(20);
    ASSERT_TRUE(sheet.Create(128, 480, 24, FALSE));
    sheet.Fill(RGB(0, 0, 255));
    // A 16 by 16 cell at (32, 16) is the only red area on a blue sheet.
    RECT cell = {32, 16, 48, 32};
    HBRUSH hRed = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(sheet.GetDC(), &cell, hRed);
    DeleteObject(hRed);
    cEdCommand cmd;
    Open(cmd, 11, 1);
    Type(1036, "31");
    // EN_CHANGE is sent by hand so the preview redraws for the typed graphic number; 31 shows the
    // red cell and 1 a blue one.
    SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(1036, EN_CHANGE), (LPARAM)Item(1036));
    cBitmap& work = m_pDlg->Preview()->GetWork();
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(work.GetDC(), 8, 8));
    Type(1036, "1");
    SendMessageA(m_hDlg, WM_COMMAND, MAKEWPARAM(1036, EN_CHANGE), (LPARAM)Item(1036));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(work.GetDC(), 8, 8));
    Click(1001);
    // The sheet is emptied so later checks do not see it.
    ProjectBitmaps.At(20) = cBitmap();
}

TEST_F(CmdDlgTest, TheCommonPaletteOffersOnlyItsOwnSources)
{
    StageEditState.m_nEditOwner = kEditCommonPalette;
    cEdCommand shot, summon;
    Open(shot, 11, 1);
    // Editing the common palette leaves two shot sources and one summon source.
    EXPECT_EQ(2, SendMessageA(Item(1270), CB_GETCOUNT, 0, 0));
    Click(1001);
    Open(summon, 14, 1);
    EXPECT_EQ(1, SendMessageA(Item(1379), CB_GETCOUNT, 0, 0));
    Click(1001);
}

TEST_F(CmdDlgTest, SwordTimeIsTheSwordTypesTimeCappedAt9999)
{
    g_Database.m_vSwordType.At(1).m_vPositions.resize(3);
    // Type 1's three positions of 4000 sum to 12000, shown capped at 9999; type 2's 12 and 30 sum
    // to 42, which OK stores as the time.
    for (int i = 0; i < 3; ++i) g_Database.m_vSwordType.At(1).m_vPositions.At(i).m_nTime = 4000;
    g_Database.m_vSwordType.At(2).m_vPositions.resize(2);
    g_Database.m_vSwordType.At(2).m_vPositions.At(0).m_nTime = 12;
    g_Database.m_vSwordType.At(2).m_vPositions.At(1).m_nTime = 30;
    cEdCommand cmd;
    Open(cmd, 12, 1);
    EXPECT_EQ(3, SendMessageA(Item(1221), CB_GETCOUNT, 0, 0));  // from entry 0
    Select(1221, 1);
    EXPECT_EQ("9999", Text(1113));
    Select(1221, 2);
    EXPECT_EQ("42", Text(1113));
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(42, cmd.m_nTime);
    // The chosen sword type's index is stored as the move type.
    EXPECT_EQ(2, cmd.m_pShot->m_nMoveType);
}

TEST_F(CmdDlgTest, SummonListsFollowTheSourceAndTheBlockSummonType)
{
    // The stage palette has three blocks; the common palette four.
    ScopedStagePalette stage;
    Named(stage.blocks, 3, "stageblock");
    cEdCommand cmd;
    Open(cmd, 13, 1);
    EXPECT_EQ(3, SendMessageA(Item(1385), CB_GETCOUNT, 0, 0));
    // CB_SETCURSEL sends no selection notice, so row 1 is chosen without the dialog reacting.
    SendMessageA(Item(1385), CB_SETCURSEL, 1, 0);  // block 2
    // Switching the source to the stage palette shortens the list to two rows yet keeps row 1
    // chosen.
    Select(1379, 1);
    EXPECT_EQ(2, SendMessageA(Item(1385), CB_GETCOUNT, 0, 0));
    EXPECT_EQ(1, SendMessageA(Item(1385), CB_GETCURSEL, 0, 0));
    char sz[64] = {};
    SendMessageA(Item(1385), CB_GETLBTEXT, 0, (LPARAM)sz);
    EXPECT_EQ(std::string("001 stageblock1"), sz);
    // ブロックを消す locks the source, the entry and both fail boxes; OK still stores them.
    Tick(1054, 1);
    Select(1129, 1);
    for (WORD id : {1379, 1385, 1054, 1057}) EXPECT_FALSE(Enabled(id)) << id;
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(1, cmd.m_pShot->m_nBlockMode);
    EXPECT_EQ(1, cmd.m_pShot->m_nSummonSrc);
    // Row 1 is stored as index 2, the row plus one.
    EXPECT_EQ(2, cmd.m_pShot->m_nSummonIdx);
    EXPECT_EQ(1, cmd.m_pShot->m_bFailOnPlayer);

    // The chara summon's faction number only for "番号で指定", and 0 .. 8.
    cEdCommand chara;
    Open(chara, 14, 1);
    Select(1129, 1);
    EXPECT_FALSE(Enabled(1261));
    Select(1129, 2);
    EXPECT_TRUE(Enabled(1261));
    EXPECT_EQ(std::make_pair(0, 8), SpinRange(1262));
    Click(1001);
}

TEST_F(CmdDlgTest, SmallDialogsEnableWhatTheirChoicesUse)
{
    cEdCommand jump, flow, clear;
    Open(jump, 10, 1);
    Select(1178, 1);
    EXPECT_TRUE(Enabled(1305));
    // Entry 1 of 1178 opens 1305 only; entry 2 opens 1309, 1311 and 1307.
    for (WORD id : {1309, 1311, 1307}) EXPECT_FALSE(Enabled(id)) << id;
    Select(1178, 2);
    for (WORD id : {1309, 1311, 1307}) EXPECT_TRUE(Enabled(id)) << id;
    Click(1001);
    Open(flow, 16, 1);
    EXPECT_FALSE(Enabled(1096));
    Select(11175, 2);
    EXPECT_TRUE(Enabled(1096));
    Click(1001);
    Open(clear, 17, 1);
    // The faction spin runs 0 to 8.
    EXPECT_FALSE(Enabled(1314));
    EXPECT_FALSE(Enabled(1316));
    Tick(1437, 1);
    EXPECT_TRUE(Enabled(1316));
    ASSERT_EQ(IDOK, Ok());
    // The clear kind's default 1 at index 1 stays, and ticking 1437 sets index 2 to 1.
    EXPECT_EQ(1, clear.m_vParam[1]);
    EXPECT_EQ(1, clear.m_vParam[2]);
}


class CmdPaletteTest : public CmdDlgTest {
protected:
    // Builds and creates the palette dialog on a request for the given record; bNew 1 is a new
    // command.
    HWND OpenPalette(cEdCommand& cmd, int bNew)
    {
        EDITITEMDATA request;
        request.pRecord = &cmd;
        request.bNew = bNew;
        m_pPalette.reset(new cCmdPaletteDlg(kCmdPaletteTemplate, nullptr, kWndDialog, &request, &m_List, nullptr, 0));
        m_pPalette->Create(0, FALSE);
        return m_pPalette->GetHwnd();
    }
    void TearDown() override
    {
        // The palette is destroyed before the base fixture tears down the list it was given.
        m_pPalette.reset();
        CmdDlgTest::TearDown();
    }
    std::unique_ptr<cCmdPaletteDlg> m_pPalette;
};

TEST_F(CmdPaletteTest, ShowsTheKindsAndOffersEachKindsDialog)
{
    cEdCommand cmd;
    HWND hPalette = OpenPalette(cmd, 1);
    ASSERT_NE(nullptr, hPalette);
    // The palette has no control 1299.
    EXPECT_EQ(nullptr, GetDlgItem(hPalette, 1299));
    for (int nKind = 1; nKind <= 45; ++nKind) {
        const WORD wId = m_pPalette->Button(nKind).wButtonId;
        // Button ids follow the kinds with a gap at 1299: kind 1 is 1267 and kind 32 is 1298, then
        // kind 33 is 1300.
        EXPECT_EQ(nKind <= 32 ? 1266 + nKind : 1267 + nKind, wId);
        HWND hButton = GetDlgItem(hPalette, wId);
        const bool bVisible = (GetWindowLongA(hButton, GWL_STYLE) & WS_VISIBLE) != 0;
        // Kinds 37 to 45 have hidden buttons and are not checked further.
        if (nKind > 36) {
            EXPECT_FALSE(bVisible) << wId;
            continue;
        }
        char sz[64] = {};
        GetWindowTextA(hButton, sz, sizeof(sz));
        EXPECT_TRUE(bVisible) << wId;
        EXPECT_EQ(std::string(GetCommandKind(0, nKind).pszName), sz);
        ASSERT_NE(nullptr, GetCmdKindDesc(nKind)) << nKind;
        EXPECT_NE(0, GetCmdKindDesc(nKind)->wTemplate) << nKind;
        EXPECT_TRUE(IsWindowEnabled(hButton)) << nKind;
    }
    // A button sets the kind and opens its dialog; the palette ends with its result.
    HWND hKindDlg = nullptr;
    // The press of the kind dialog's OK is queued before the click, since the click runs the kind
    // dialog until it closes.
    InsideNextLoop([&] {
        hKindDlg = m_pPalette->RunningDlg() ? m_pPalette->RunningDlg()->GetHwnd() : nullptr;
        SendMessageA(hKindDlg, WM_COMMAND, MAKEWPARAM(1000, BN_CLICKED), 0);
    });
    // 1276 is kind 10's button, 1266 plus 10, so a jump with its five defaults is what the palette
    // stores.
    SendMessageA(hPalette, WM_COMMAND, MAKEWPARAM(1276, BN_CLICKED), 0);
    EXPECT_NE(nullptr, hKindDlg);
    EXPECT_EQ(IDOK, m_pPalette->GetEndResult());
    EXPECT_EQ(10, cmd.m_nKind);
    EXPECT_EQ((cVector<int>{0, 100, 7, 0, 4}), cmd.m_vParam);
}

TEST_F(CmdPaletteTest, EditOpensTheCommandsOwnKindAndADamagedKindOffersTheButtons)
{
    cEdCommand cmd;
    cmd.m_nKind = 8;
    cmd.m_nTime = 3;
    std::string caption;
    // Queued before OpenPalette because opening an existing command runs that kind's dialog at
    // once, which is then cancelled.
    InsideNextLoop([&] {
        HWND hKindDlg = m_pPalette->RunningDlg() ? m_pPalette->RunningDlg()->GetHwnd() : nullptr;
        char sz[64] = {};
        GetWindowTextA(hKindDlg, sz, sizeof(sz));
        caption = sz;
        SendMessageA(hKindDlg, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
    });
    OpenPalette(cmd, 0);
    EXPECT_EQ("移動の無効化", caption);
    // The cancelled kind dialog ends the palette with 0, and the stored time is untouched.
    EXPECT_EQ(0, m_pPalette->GetEndResult());
    EXPECT_EQ(3, cmd.m_nTime);

    cEdCommand damaged;
    // Kind 200 has no dialog, so the palette stays open with its buttons enabled and the kind
    // unchanged.
    damaged.m_nKind = 200;
    HWND hPalette = OpenPalette(damaged, 0);
    ASSERT_TRUE(IsWindow(hPalette));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPalette, 1267)));
    EXPECT_EQ(200, damaged.m_nKind);
    // Closing the palette ends it with 0.
    SendMessageA(hPalette, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, m_pPalette->GetEndResult());
}

}  // namespace
