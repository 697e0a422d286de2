// Placed characters and the player over their update steps: action range and groups, the
// edge codes of their moves, boxes, the held-item mark, the jump and item commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "actor_fixture.h"
#include "executors.h"
#include "flow_inst.h"
#include "numeric.h"
#include "report_fixture.h"
#include "stage.h"
#include "stage_values.h"

namespace {

enum { kKeyZ = 11 };
enum { kButtonZ = 1 };

class CharaStepTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_SavedStage.reset(new cEdStage(g_Stage));
        g_Stage.SetDefaultHitRanges();
        m_pStage.reset(new cActorStage(40, 30, 1, 0.5));
        m_GroupFlags.assign(kCharaGroupCount, 0);
    }
    void TearDown() override
    {
        m_pStage.reset();
        g_Stage = *m_SavedStage;
        ReportFixture::TearDown();
    }

    cComChara& Chara(int nCol, int nRow, int nGroup = 0, int nJudge = 0)
    {
        cEdChara entry = MakeEntry();
        entry.m_bGroup = nGroup != 0;
        entry.m_nGroup = static_cast<short>(nGroup);
        entry.m_nActJudge = static_cast<BYTE>(nJudge);
        cComChara& c = m_pStage->AddChara(entry, nCol, nRow, static_cast<int>(g_CharaList.size()) + 10);
        c.m_bAir = 0;  // standing
        return c;
    }

    // The stage's two passes of one step: every range first, then who acts.
    void ActivityStep()
    {
        std::fill(m_GroupFlags.begin(), m_GroupFlags.end(), 0);
        for (cComChara& c : g_CharaList) c.CheckActionRange(m_GroupFlags);
        for (cComChara& c : g_CharaList) c.m_bActiveNow = c.IsActive(m_GroupFlags);
    }

    std::unique_ptr<cEdStage> m_SavedStage;
    std::unique_ptr<cActorStage> m_pStage;
    cVector<unsigned char> m_GroupFlags;
};

TEST_F(CharaStepTest, RangeGroupsAndJudgeTypes)
{
    // The window shows stage columns 0..19.
    cComChara& inRange = Chara(5, 5, 3);
    cComChara& member = Chara(30, 5, 3);   // far, but its group has a member in range
    cComChara& alone = Chara(30, 5);
    cComChara& once = Chara(5, 6, 0, 1);   // judge type 1
    cComChara& every = Chara(6, 6);        // judge type 0
    ActivityStep();
    EXPECT_EQ(1, inRange.m_bActiveNow);
    EXPECT_EQ(1, member.m_bActiveNow);
    EXPECT_EQ(0, member.m_bInRange);
    EXPECT_EQ(0, alone.m_bActiveNow);

    // Out of range: type 1 keeps acting, type 0 stops unless it is a walker in the air.
    PutChara(once, (30 + 10) * 32.0, once.m_dY);
    PutChara(every, (31 + 10) * 32.0, every.m_dY);
    ActivityStep();
    EXPECT_EQ(1, once.m_bActiveNow);
    EXPECT_EQ(0, every.m_bActiveNow);
    every.m_bAir = 1;
    ActivityStep();
    EXPECT_EQ(1, every.m_bActiveNow);
    every.m_bAir = 0;
    every.m_bJump = 1;
    every.SetFlyMode(1);
    ActivityStep();
    EXPECT_EQ(0, every.m_bActiveNow);  // a flyer is never carried by its jump
}

TEST_F(CharaStepTest, EdgeCodesOfTheMoves)
{
    const cScrollAxis& y = m_pStage->m_Scene.m_ScrollY;
    cComChara& c = Chara(5, 5);
    struct CASE {
        int nFly;
        double dY, dVY;
        int nExpected;
    };
    const CASE cases[] = {
        {0, 400.0, 4.0, 0},                 // inside
        {0, y.nFar - 34.0, 4.0, 7},         // below the stage's own area: a fall
        {0, y.nGridEnd - 34.0, 8.0, 7},     // at the bottom of the map
        {1, 3.0, -5.0, 8},                  // a flyer at the top of the map
        {1, y.nGridEnd - 34.0, 8.0, 8},     // and at its bottom
        {1, y.nFar - 34.0, 4.0, 5},         // a flyer below the area is not removed
    };
    for (const CASE& k : cases) {
        c.SetFlyMode(k.nFly ? 1 : 0);
        PutChara(c, 400.0, k.dY, 0.0, k.dVY);
        EXPECT_EQ(k.nExpected, c.StepY()) << k.dY;
    }
    PutChara(c, 2.0, 400.0);
    c.m_dMoveX = -5.0;
    EXPECT_EQ(4, c.StepX());
    PutChara(c, 400.0, 400.0);
    EXPECT_EQ(0, c.StepX());
}

TEST_F(CharaStepTest, ThePlayerIsNeverRemovedAtAnEdge)
{
    const cScrollAxis& x = m_pStage->m_Scene.m_ScrollX;
    const cScrollAxis& y = m_pStage->m_Scene.m_ScrollY;
    cPlayer& player = m_pStage->AddPlayer(MakeEntry(), 2, 5);
    player.SetFlyMode(0, FALSE);
    PutChara(player, x.nBase + 1.0, 400.0);
    player.m_dMoveX = -8.0;
    EXPECT_EQ(0, player.StepX());
    EXPECT_EQ(x.nBase, player.m_dX);
    PutChara(player, 400.0, y.nFar - player.m_nH - 4.0, 0.0, 8.0);
    EXPECT_EQ(7, player.StepY());
    EXPECT_LE(player.m_dY2, y.nFar - 1);

    // Flying, the player stays inside the scroll limits, which the window follows.
    player.SetFlyMode(1, FALSE);
    PutChara(player, x.nMax - 40.0, 400.0);
    player.m_dMoveX = 30.0;
    EXPECT_EQ(0, player.StepX());
    EXPECT_EQ(x.nMax - player.m_nW, player.m_dX);
    EXPECT_EQ(x.nMax - 640, x.dPos);

    // While X auto-scrolls the window does not follow.
    m_pStage->m_Scene.m_ScrollX.SetAutoScroll(TRUE, 10);
    const double dPos = x.dPos;
    PutChara(player, x.nBase + 100.0, 400.0);
    EXPECT_EQ(dPos, x.dPos);
}

TEST_F(CharaStepTest, BoxesScaleAndABlockCharacterFollowsItsBody)
{
    cComChara& block = Chara(5, 5);
    block.m_Entry.m_bBlock = 1;
    block.m_ShotBox = {};
    block.SetScale(2, 1);
    EXPECT_EQ(0, block.m_BodyBox.nLeft);
    EXPECT_EQ(64, block.m_BodyBox.nW);
    EXPECT_EQ(64, block.m_ShotBox.nH);

    cComChara& plain = Chara(8, 5);
    plain.m_ShotBox.nBaseLeft = 3;
    plain.m_ShotBox.nBaseW = 10;
    plain.SetScale(3, 1);
    plain.UpdateHitBoxX();
    EXPECT_EQ(9, plain.m_ShotBox.nLeft);
    EXPECT_EQ(30, plain.m_ShotBox.nW);
    EXPECT_EQ(DoubleToInt(plain.m_dX) + 9, plain.m_ShotBox.dLeft);
    EXPECT_EQ(plain.m_ShotBox.dLeft + 29, plain.m_ShotBox.dRight);
}

TEST_F(CharaStepTest, PlayerBodyAndBoxesByFlyingAndBodyRange)
{
    g_Stage.m_PlayerWalkBlock = {20, 28};
    g_Stage.m_nPlayerBlockPosWalk = 1;  // "下"
    g_Stage.m_PlayerFlyBlock = {24, 24};
    g_Stage.m_nPlayerBlockPosFly = 0;
    g_Stage.m_PlayerWalkChara = {16, 20};
    g_Stage.m_nPlayerCharaPosWalk = 1;
    g_Stage.m_PlayerFlyChara = {18, 18};
    g_Stage.m_nPlayerCharaPosFly = 0;
    g_Stage.m_PlayerShot = {12, 14};
    g_Stage.m_PlayerShotChara = {8, 6};
    g_Stage.m_PlayerItem = {30, 30};
    cPlayer& player = m_pStage->AddPlayer(MakeEntry(), 2, 5);
    struct CASE {
        int nFly, nRange;
        int nOfsX, nOfsY, nW, nH;       // the body against blocks
        int nLeft, nTop, nBoxW, nBoxH;  // the body-contact box from the body's corner
    };
    const CASE cases[] = {
        {0, 0, 6, 4, 20, 28, 2, 8, 16, 20},   // walking, bottom-aligned
        {1, 0, 4, 4, 24, 24, 3, 3, 18, 18},   // flying, centred
        {0, 1, 6, 4, 20, 28, 4, 5, 12, 14},   // "キャラ対ショット"
        {0, 2, 6, 4, 20, 28, 6, 9, 8, 6},     // "ショット対キャラ"
        {1, 3, 4, 4, 24, 24, -4, -4, 32, 32}, // "32×32"
    };
    for (const CASE& k : cases) {
        player.m_Entry.m_nBodyHitRange = static_cast<BYTE>(k.nRange);
        player.SetFlyMode(k.nFly, FALSE);
        const HITBOXDEF& b = player.m_BodyBox;
        EXPECT_EQ((std::vector<int>{k.nOfsX, k.nOfsY, k.nW, k.nH, k.nLeft, k.nTop, k.nBoxW, k.nBoxH}),
                  (std::vector<int>{player.m_nPicOfsX, player.m_nPicOfsY, player.m_nW, player.m_nH, b.nLeft, b.nTop,
                                    b.nW, b.nH}))
            << k.nFly << " " << k.nRange;
        EXPECT_EQ(16 - 15 - player.m_nPicOfsX, player.m_ItemBox.nLeft);
    }
    // Landing ends every speed; with the scale every size doubles.
    player.m_dVX = player.m_dMoveY = 3.0;
    player.m_Entry.m_nScale = 2;
    player.SetFlyMode(0, TRUE);
    EXPECT_EQ(0.0, player.m_dVX);
    EXPECT_EQ(0.0, player.m_dMoveY);
    EXPECT_EQ(40, player.m_nW);
    EXPECT_EQ(8, player.m_nPicOfsY);
    EXPECT_EQ(24, player.m_ShotBox.nW);
    EXPECT_EQ(2, player.m_nFlyChangeCount);
}

TEST_F(CharaStepTest, HitBoxViewsLargestFirstWithTheirModesAndColours)
{
    g_Stage.m_PlayerWalkBlock = {20, 28};
    g_Stage.m_PlayerWalkChara = {16, 20};
    g_Stage.m_PlayerShot = {12, 14};
    g_Stage.m_PlayerItem = {30, 30};
    g_Stage.m_nPlayerBlockShow = 1;
    g_Stage.m_nPlayerItemShow = 2;
    g_Stage.m_nPlayerCharaShow = 0;
    g_Stage.m_nPlayerShotShow = 7;    // outside the table: not shown
    g_Stage.m_nPlayerBlockColor = 3;  // "黄"
    g_Stage.m_nPlayerItemColor = 7;   // "虹"
    g_Stage.m_nPlayerShotColor = 40;  // outside the table: "赤"
    cPlayer& player = m_pStage->AddPlayer(MakeEntry(), 2, 5);
    player.m_Entry.m_nBodyHitRange = 0;
    player.SetFlyMode(0, FALSE);
    std::vector<std::vector<int>> views;
    for (const HITBOXVIEW& v : player.m_vHitBoxView) views.push_back({v.nKind, v.nMode, v.nColour, v.w, v.h});
    EXPECT_EQ((std::vector<std::vector<int>>{
                  {2, 2, 236, 30, 30}, {0, 1, 220, 20, 28}, {1, 0, 208, 16, 20}, {3, 0, 208, 12, 14}}),
              views);
}

TEST_F(CharaStepTest, HeldItemMarkShowsFrames64To95OfEach96)
{
    cComChara& c = Chara(5, 5);
    EXPECT_EQ(nullptr, c.GetDropItem());
    c.m_HeldItem.m_Entry.m_nGraphic = 3;
    EXPECT_EQ(&c.m_HeldItem, c.GetDropItem());
    c.m_nScreenState = 1;
    std::vector<int> shown;
    for (int nFrame = 0; nFrame < 192; ++nFrame) {
        c.DrawHeldItem(nullptr);
        if (c.m_nItemBlink >= 64) shown.push_back(nFrame % 96);
    }
    ASSERT_EQ(64u, shown.size());
    EXPECT_EQ(63, shown.front());  // the 64th call
    EXPECT_EQ(94, shown[31]);      // the 95th: 32 calls shown, then hidden again
    c.m_Entry.m_bTransparent = 1;
    const int nBlink = c.m_nItemBlink;
    c.DrawHeldItem(nullptr);
    EXPECT_EQ(nBlink, c.m_nItemBlink);
}

class PlayerJumpTest : public CharaStepTest {
protected:
    void SetUp() override
    {
        CharaStepTest::SetUp();
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 10, 20);
        m_pPlayer->SetFlyMode(0, FALSE);
        m_pPlayer->m_bAir = 0;
        m_Key = MakeKeyCond(kKeyZ);
        m_Flow.m_vKeyConds.push_back(&m_Key);
        m_pStage->m_Scene.m_pCurFlow = &m_Flow;
        m_Jump = MakeCommand(10);
    }

    // Starts the command as its flow would, with the height mode and the two heights (hbl).
    void StartJump(int nType, int nMax, int nMin = 0, int nFast = 0, int nSlow = 0)
    {
        m_Jump.m_vParam = {nType, nFast, nMax, nSlow, nMin};
        m_State = cCmdInst();
        m_State.m_pCmd = &m_Jump;
        m_pPlayer->StartMovement(m_State, 0);
    }

    // One step: the key as given, the jump, gravity and the vertical move.
    void Step(bool bHeld)
    {
        m_pStage->RecordInput(0, bHeld ? kButtonZ : 0);
        m_pPlayer->m_bJumpDone = 0;
        m_pPlayer->Jump(&m_State);
        m_pPlayer->ApplyCharaGravity();
        m_pPlayer->StepY();
    }

    // The highest rise over a jump whose key is held for nHeld steps.
    double Rise(int nHeld)
    {
        const double dStart = m_pPlayer->m_dY;
        double dTop = dStart;
        for (int i = 0; i < 120; ++i) {
            Step(i < nHeld);
            dTop = std::min(dTop, m_pPlayer->m_dY);
        }
        return dStart - dTop;
    }

    cPlayer* m_pPlayer = nullptr;
    cEdKeyCond m_Key;
    cFlowInst m_Flow;
    cEdCommand m_Jump;
    cCmdInst m_State;
};

TEST_F(PlayerJumpTest, ReleasedAfterTwoStepsTheRiseIsCutOnce)
{
    StartJump(1, 4);
    const double v = m_State.m_dSpeed, g = g_StageValues.dGravity;
    ASSERT_LT(v, 0.0);
    Step(true);
    Step(true);
    EXPECT_DOUBLE_EQ(v + 2 * g, m_pPlayer->m_dVY);
    Step(false);
    EXPECT_DOUBLE_EQ(0.3 * (v + 2 * g) + g, m_pPlayer->m_dVY);
    Step(false);
    EXPECT_DOUBLE_EQ(0.3 * (v + 2 * g) + 2 * g, m_pPlayer->m_dVY);
}

TEST_F(PlayerJumpTest, HeldForTheWholeTimeItReachesItsHeight)
{
    StartJump(1, 4);
    const double dFull = Rise(m_State.m_nTotal + 5);
    EXPECT_GT(dFull, 60.0);
    EXPECT_LE(dFull, 64.0);
}

TEST_F(PlayerJumpTest, ShortPressRisesFarLessAndNoJumpBlocksTheStart)
{
    StartJump(1, 4);
    EXPECT_LT(Rise(2), 20.0);  // of 62 when held

    StartJump(1, 4);
    PutChara(*m_pPlayer, m_pPlayer->m_dX, 600.0);
    m_pPlayer->m_bJumpCut = m_pPlayer->m_bJump = 0;
    m_pPlayer->m_bNoJump = 1;  // "ジャンプ禁止" under the player
    Step(true);
    EXPECT_EQ(0, m_pPlayer->m_bJump);
    EXPECT_GE(m_pPlayer->m_dVY, 0.0);
}

TEST_F(PlayerJumpTest, InertiaHeightsBetweenTheTwoSettings)
{
    // Fast speed 20 (2 dots per step at D = 1) gives 8 hbl, slow 10 (1 dot) gives 2 hbl.
    struct CASE {
        double v;
        int nHeight;
    };
    const CASE cases[] = {{2.5, 8}, {2.0, 8}, {1.0, 2}, {0.5, 2}, {1.5, 6}, {-1.5, 6}};
    for (const CASE& k : cases) {
        StartJump(2, 8, 2, 20, 10);
        m_pPlayer->m_dMoveX = k.v;
        m_pPlayer->m_bJumpDone = 0;
        m_pPlayer->Jump(&m_State);
        EXPECT_DOUBLE_EQ(m_pPlayer->JumpSpeed(static_cast<signed char>(k.nHeight)), m_State.m_dSpeed) << k.v;
    }
}

class ItemRunTest : public CharaStepTest {
protected:
    void SetUp() override
    {
        CharaStepTest::SetUp();
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
    }
    static cEdCommand Item(cEdCommand cmd, int nKind)
    {
        cmd.m_bItemCmd = 1;
        cmd.m_nKind = static_cast<BYTE>(nKind);
        return cmd;
    }
    cPlayer* m_pPlayer = nullptr;
};

TEST_F(ItemRunTest, RunStopsAtTheClearAndAtHpZero)
{
    cEdCommand vanish = MakeCommand(23);
    vanish.m_vParam = {0, 0, 1};  // "消滅" of the player: its HP becomes 0
    const cEdCommand setVar = Item(MakeStageVarCommand(4, 7), 7);
    cVector<cEdCommand> cmds;
    cmds.push_back(Item(MakeCommand(2), 2));
    cmds.push_back(setVar);
    EXPECT_EQ(1, m_pPlayer->RunItemCommands(cmds));
    cmds.clear();
    cmds.push_back(Item(vanish, 8));
    cmds.push_back(setVar);
    EXPECT_EQ(2, m_pPlayer->RunItemCommands(cmds));
    EXPECT_EQ(0, m_pStage->m_Scene.m_StageVars[4]);  // nothing ran after either
    EXPECT_EQ(2, m_pPlayer->RunItemCommands(cVector<cEdCommand>()));
}

TEST_F(ItemRunTest, FlowChangeWhileThePlayersFlowsRunWaitsForTheirEnd)
{
    cEdCommand add = Item(MakeCommand(1), 1);
    add.m_vParam = {0, 0};  // "追加"
    add.m_vFlow.push_back(MakeFlow(5, {MakeCommand(1, 10)}));
    g_Stage.m_vPltItem.resize(3);
    g_Stage.m_vPltItem[2].m_vCmd.push_back(add);
    cEdCommand take = MakeCommand(24);
    take.m_vParam = {1, 2};  // "アイテムの取得" of stage palette item 2
    cPlayer& player = *m_pPlayer;
    player.m_Entry.m_vFlow.push_back(MakeFlow(0, {take}));
    player.BuildFlows(player.m_Entry.m_vFlow, 0, FALSE, 0);
    player.m_vFlows[0].m_bRunning = 1;

    m_pStage->m_Scene.m_pCurChara = &player;
    RunItemCommand(player, add);  // directly while its flows run: kept
    EXPECT_EQ(1u, player.m_vItemCmds.size());
    EXPECT_EQ(1u, player.m_vFlows.size());
    player.m_vItemCmds.clear();

    EXPECT_EQ(0, player.Update(0));  // the flow takes the item; its flow comes after
    EXPECT_TRUE(player.m_vItemCmds.empty());
    ASSERT_EQ(2u, player.m_vFlows.size());
    EXPECT_EQ(5, player.m_vFlows[1].m_pFlow->m_nTrigger);
    EXPECT_EQ(0, m_pStage->m_Scene.m_nEndRequest);

    // Taken again outside any flow, it is applied at once.
    m_pStage->m_Scene.ClearFlowContext();
    cVector<cEdCommand> cmds;
    cmds.push_back(add);
    EXPECT_EQ(0, player.RunItemCommands(cmds));
    EXPECT_EQ(3u, player.m_vFlows.size());
}

}  // namespace
