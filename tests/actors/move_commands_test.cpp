/*
 * Runs the movement and control commands of computer characters on a small actor stage and checks
 * their effects. Some tests step whole frames with RunFrame; others call an executor in
 * g_aCommandExecutors directly with a hand-built command state. CharaWith adds an active character
 * whose first flow holds the given commands, and State reads that flow's per-command state.
 * StepOfNext tells when a command ended by following it with a stage-variable operation and
 * watching variable 0. Some tests change globals: world map, save data, stage values and scroll
 * speeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "actor_fixture.h"
#include "aiming.h"
#include "command_layout.h"
#include "executors.h"
#include "move.h"
#include "report_fixture.h"
#include "stage_values.h"
#include "worldmap.h"

namespace {

// Commands on the fixture stage (N = 1): player 1 at cell (2, 5), characters placed by the
// tests; the command state of a character's first flow is read after each update step.
class CommandTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // The stage is held by pointer so TearDown can destroy it before the report fixture tears
        // down.
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
        // Sized up front because the tests and commands index them, such as variable 0 and force
        // group 1.
        m_pStage->m_Scene.m_StageVars.assign(kStageVarCount, 0);
        m_pStage->m_Scene.m_CharaGroups.assign(kForceCount, cList<cChara*>());
    }
    void TearDown() override
    {
        m_pStage.reset();
        ReportFixture::TearDown();
    }

    // By default a character stands at (8, 5), right of the player at (2, 5), so "towards the
    // player" means left.
    cComChara& CharaWith(std::initializer_list<cEdCommand> cmds, int nCol = 8, int nRow = 5, bool bFly = false,
                         int nSerial = 10)
    {
        cEdChara entry = MakeEntry();
        entry.m_nFly = bFly ? 1 : 0;
        entry.m_vFlow.push_back(MakeFlow(0, cmds));
        cComChara& c = m_pStage->AddChara(entry, nCol, nRow, nSerial);
        c.m_bActive = 1;
        return c;
    }
    static cCmdInst& State(cChara& c, int nCmd = 0) { return c.m_vFlows[0].m_vCmds[static_cast<size_t>(nCmd)]; }

    std::unique_ptr<cActorStage> m_pStage;
    cPlayer* m_pPlayer = nullptr;
};

// The update step in which stage variable 0 was first set by the status operation that
// follows the command.
int StepOfNext(cActorStage& stage, int nMaxSteps)
{
    // Returns the stage's step counter rather than i, so callers compare against steps run
    // earlier; -1 if variable 0 stays 0 for nMaxSteps frames.
    for (int i = 0; i < nMaxSteps; ++i) {
        stage.RunFrame();
        if (stage.m_Scene.m_StageVars[0] != 0) return stage.m_nStep;
    }
    return -1;
}

TEST_F(CommandTest, StraightToAPointEndsOnArrivalWhateverItsTime)
{
    cEdMove m;
    m.m_nDirType = 1;
    m.m_nTargetType = 1;
    m.m_nTargetX = 5;  // 160 dots
    m.m_nSpeed = 40;   // 4 dots a step
    m.m_bTargetY = 0;
    CharaWith({MakeMoveCommand(2, 10, m), MakeStageVarCommand(0, 1)});
    // 160 dots at 4 a step takes 40 calls; the stage-variable command runs in step 41.
    EXPECT_EQ(41, StepOfNext(*m_pStage, 100));  // 40 calls, then the next command

    m.m_bStopAtTarget = 0;
    cActorStage& stage = *m_pStage;
    stage.m_Scene.m_StageVars[0] = 0;
    // Clears the character list so the first character takes no part in the second run.
    g_CharaList.clear();
    CharaWith({MakeMoveCommand(2, 10, m), MakeStageVarCommand(0, 1)});
    const int nStart = stage.m_nStep;
    // Without stopping at the target, time 10 runs its full 60 calls before the next command.
    EXPECT_EQ(nStart + 61, StepOfNext(stage, 100));  // the whole 60 calls
}

TEST_F(CommandTest, AGroundCharacterKeepsOnlyTheFirstVerticalSpeed)
{
    cEdMove m;
    m.m_nDirType = 1;
    m.m_nTargetType = 1;
    m.m_nTargetX = 2;
    m.m_nTargetY = -3;
    m.m_bStopAtTarget = 0;
    m.m_bMirrorX = 0;
    cComChara& c = CharaWith({MakeMoveCommand(2, 10, m)});
    m_pStage->RunFrame();
    // The first call carries the upward part of the aim, after which the vertical speed is dropped
    // and only x motion remains.
    EXPECT_LT(State(c).m_dVY, 0.0);
    m_pStage->RunFrame();
    EXPECT_EQ(0.0, State(c).m_dVY);
    EXPECT_GT(State(c).m_dVX, 0.0);

    cEdMove up;
    up.m_nDir = 6;  // "上"
    cComChara& g = CharaWith({MakeMoveCommand(2, 10, up)}, 12, 5);
    m_pStage->RunFrame();
    // A ground character told to go straight up does not move at all.
    EXPECT_EQ(0.0, g.m_dVX);
    EXPECT_EQ(0.0, g.m_dVY);
}

TEST_F(CommandTest, AFullCircleBringsAFlyingCharacterBack)
{
    cEdMove m;
    m.m_nRadius = 4;
    m.m_nAngle = 0;
    m.m_nDistance = 360;
    m.m_nSpecType = 0;
    cComChara& c = CharaWith({MakeMoveCommand(4, 10, m)}, 8, 5, true);
    double sx = 0.0, sy = 0.0, maxX = 0.0;
    for (int i = 0; i < 60; ++i) {
        m_pStage->RunFrame();
        sx += State(c).m_dVX;
        sy += State(c).m_dVY;
        maxX = std::max(maxX, std::fabs(sx));
    }
    // The velocities over 360 degrees sum to nothing, while the largest x excursion above 60 dots
    // shows the loop was made.
    EXPECT_NEAR(0.0, sx, 1e-6);
    EXPECT_NEAR(0.0, sy, 1e-6);
    EXPECT_GT(maxX, 60.0);  // it did go round: a radius of 64 dots
}

TEST_F(CommandTest, ChargeAndHomingNeedALiveTarget)
{
    cEdMove m;
    m.m_nSpeed = 30;
    cComChara& c = CharaWith({MakeMoveCommand(5, 10, m)});
    c.SetTarget(nullptr);
    m_pStage->RunFrame();
    // A charge with no target neither sets a velocity nor counts as a move.
    EXPECT_EQ(0.0, c.m_dVX);
    EXPECT_EQ(0, c.m_bMoved);

    cComChara& h = CharaWith({MakeMoveCommand(6, 10, m)}, 12, 5);
    h.SetTarget(nullptr);
    m_pStage->RunFrame();
    // Homing with no target does not count the call.
    EXPECT_EQ(0, State(h).m_nCall);

    // With the player to its left, a ground charge runs left at 3 dots a step, kept after.
    cComChara& d = CharaWith({MakeMoveCommand(5, 10, m)}, 14, 5);
    d.SetTarget(m_pPlayer);
    m_pStage->RunFrame();
    // Speed 30 gives 3 dots a step, and the facing turns left (0) towards the player.
    EXPECT_DOUBLE_EQ(-3.0, State(d).m_dVX);
    EXPECT_EQ(0, d.m_nDir);
    m_pPlayer->m_dX += 1000;
    m_pStage->RunFrame();
    // The direction is fixed at the first call: moving the player far right does not change it.
    EXPECT_DOUBLE_EQ(-3.0, State(d).m_dVX);
}

TEST_F(CommandTest, HomingWithADelayAimsAtTheOldTrailPoint)
{
    cEdMove m;
    m.m_nSpeed = 20;
    m.m_nRadius = 3;  // delay of 3 calls
    m.m_bStopAtTarget = 0;
    cComChara& h = CharaWith({MakeMoveCommand(6, 10, m)}, 8, 5, true);
    h.SetTarget(m_pPlayer);
    m_pStage->RunFrame();  // call 0: aims at the player (left)
    EXPECT_LT(State(h).m_dVX, 0.0);
    m_pPlayer->m_dX += 640;  // the player jumps to the character's right
    m_pStage->RunFrame();    // call 1 keeps the velocity
    m_pStage->RunFrame();    // call 2
    EXPECT_LT(State(h).m_dVX, 0.0);
    m_pStage->RunFrame();    // call 3: the point of call 0 (still left)
    EXPECT_LT(State(h).m_dVX, 0.0);
    // Calls 4 and 5 keep the velocity set at call 3.
    m_pStage->RunFrame();
    m_pStage->RunFrame();
    m_pStage->RunFrame();    // call 6: the point recorded at call 3 (right)
    EXPECT_GT(State(h).m_dVX, 0.0);
}

TEST_F(CommandTest, TurnStopAndJump)
{
    g_StageValues.nRepeatPeriod = 3;
    cEdCommand turn = MakeCommand(9, 1);
    turn.m_vParam[kTurnFacing] = 2;  // towards the target
    cComChara& free = CharaWith({turn});
    free.m_Entry.m_bFixFacing = 0;
    free.m_nDir = 1;
    m_pStage->RunFrame();
    // A turn leaves a character with free facing as it is and does not count the call.
    EXPECT_EQ(1, free.m_nDir);  // a free facing is left alone
    EXPECT_EQ(0, State(free).m_nCall);

    cEdChara fixed = MakeEntry();
    fixed.m_bFixFacing = 1;
    fixed.m_vFlow.push_back(MakeFlow(0, {turn}));
    cComChara& f = m_pStage->AddChara(fixed, 12, 5, 11);
    f.m_nDir = 1;
    f.SetTarget(nullptr);
    m_pStage->RunFrame();
    EXPECT_EQ(0, State(f).m_nCall);  // no target: not counted, acts again
    f.SetTarget(m_pPlayer);
    m_pStage->RunFrame();
    EXPECT_EQ(0, f.m_nDir);  // the player is to its left
    EXPECT_EQ(1, State(f).m_nCall);

    cComChara& s = CharaWith({MakeCommand(8, 1)}, 14, 5);
    s.m_dKnockX = 5.0;
    s.m_dVX = 2.0;
    m_pStage->RunFrame();
    // The stop command clears knockback and velocity and sets m_bNoGravity.
    EXPECT_EQ(0.0, s.m_dKnockX);
    EXPECT_EQ(0.0, s.m_dVX);
    EXPECT_EQ(1, s.m_bNoGravity);

    cEdCommand jump = MakeCommand(10, 1);
    cComChara& j = CharaWith({jump}, 16, 5);
    m_pStage->RunFrame();
    EXPECT_EQ(1, State(j).m_nCall);
}

TEST_F(CommandTest, FlowOperations)
{
    cEdCommand end = MakeCommand(16);
    end.m_vParam[kFlowOpOperation] = 1;
    end.m_vParam[kFlowOpWhich] = 0;
    cEdCommand after = MakeStageVarCommand(0, 1, 0, true);
    cComChara& c = CharaWith({end, after});
    for (int i = 0; i < 5; ++i) m_pStage->RunFrame();
    // Operation 1 on flow 0 stops the flow that runs it, so the following command never sets
    // variable 0.
    EXPECT_EQ(0, m_pStage->m_Scene.m_StageVars[0]);
    EXPECT_EQ(0, c.m_vFlows[0].m_bRunning);

    cEdCommand byId = MakeCommand(16);
    byId.m_vParam[kFlowOpOperation] = 1;
    byId.m_vParam[kFlowOpWhich] = 2;
    byId.m_vParam[kFlowOpId] = 0;
    cComChara& d = CharaWith({byId, MakeStageVarCommand(1, 1)}, 12, 5);
    for (int i = 0; i < 5; ++i) m_pStage->RunFrame();
    // Flow ID 0 matches no flow, so the flow goes on and the next command sets variable 1.
    EXPECT_EQ(1, m_pStage->m_Scene.m_StageVars[1]);  // flow ID 0 names no flow
    (void)d;
}

TEST_F(CommandTest, StageClearChoosesTheNextStageAndClampsTheWorldWarp)
{
    const cEdWorldMap savedMap = g_WorldMap;
    g_WorldMap.m_nWidth = 10;
    g_WorldMap.m_nHeight = 8;
    g_SaveData.m_nStage = 4;
    const struct {
        int dest, number, warp, x, y;
        int wantNext, wantX, wantY;
    } cases[] = {
        {0, 0, 0, 0, 0, 5, 1, 1},
        {1, 9, 0, 0, 0, 9, 1, 1},
        {2, 0, 1, 3, 2, 0, 3, 2},
        {2, 0, 1, 30, 20, 0, 9, 7},
        {0, 0, 1, -4, -1, 5, 0, 0},
    };
    cComChara& c = CharaWith({});
    for (const auto& k : cases) {
        g_SaveData.m_nMapX = g_SaveData.m_nMapY = 1;
        g_SaveData.m_nWalkerDir = 3;
        m_pStage->m_Scene.m_nEndRequest = 0;
        cEdCommand clear = MakeCommand(17);
        clear.m_vParam[kClearDestination] = k.dest;
        clear.m_vParam[kClearStageNo] = k.number;
        clear.m_vParam[kClearWorldWarp] = k.warp;
        clear.m_vParam[kClearWorldX] = k.x;
        clear.m_vParam[kClearWorldY] = k.y;
        cCmdInst state;
        state.m_pCmd = &clear;
        g_aCommandExecutors[17](c, state);
        EXPECT_EQ(1, m_pStage->m_Scene.m_nEndRequest);
        EXPECT_EQ(k.wantNext, m_pStage->m_Scene.m_nNextStage);
        EXPECT_EQ(k.wantX, g_SaveData.m_nMapX) << k.x;
        EXPECT_EQ(k.wantY, g_SaveData.m_nMapY) << k.y;
        EXPECT_EQ(k.warp ? 0 : 3, g_SaveData.m_nWalkerDir);
    }
    g_WorldMap = savedMap;
}

TEST_F(CommandTest, WarpMovesOnlyToAFreePlaceInsideThePlayableArea)
{
    cComChara& c = CharaWith({}, 8, 5);
    auto warp = [&](int nDirType, int nDir, int nDistance) {
        cEdMove m;
        m.m_nDirType = static_cast<BYTE>(nDirType);
        m.m_nDir = static_cast<BYTE>(nDir);
        m.m_nDistance = static_cast<short>(nDistance);
        cEdCommand cmd = MakeMoveCommand(20, 0, m);
        cCmdInst state;
        state.m_pCmd = &cmd;
        g_aCommandExecutors[20](c, state);
    };
    const double x0 = c.m_dX, y0 = c.m_dY;
    warp(0, 3, 4);  // "右", 4 half blocks
    // 4 half blocks are 64 dots.
    EXPECT_DOUBLE_EQ(x0 + 64, c.m_dX);
    m_pStage->SetBlock(12, 5);
    // With a block at (12, 5), the landing cell is occupied and the character stays.
    warp(0, 3, 4);  // into the wall: stays
    EXPECT_DOUBLE_EQ(x0 + 64, c.m_dX);
    warp(0, 6, 40);  // "上", far outside the playable area: stays
    EXPECT_DOUBLE_EQ(y0, c.m_dY);

    c.SetTarget(m_pPlayer);
    warp(1, 2, 2);  // "左" of the target, 2 half blocks
    double cx = 0.0, cy = 0.0, tx = 0.0, ty = 0.0;
    c.ScreenCentre(cx, cy);
    m_pPlayer->ScreenCentre(tx, ty);
    // Relative to the target, 2 half blocks to the left put the centre 32 dots left of the
    // target's centre at the same height.
    EXPECT_DOUBLE_EQ(tx - 32, cx);
    EXPECT_DOUBLE_EQ(ty, cy);
}

TEST_F(CommandTest, SetTargetSearchesAndKeepsTheListsUnique)
{
    cComChara& me = CharaWith({}, 8, 5, false, 20);
    cComChara& a = CharaWith({}, 10, 5, false, 21);
    cComChara& b = CharaWith({}, 14, 5, false, 22);
    cVector<cList<cChara*>>& groups = m_pStage->m_Scene.m_CharaGroups;
    groups[1].push_back(&b);
    groups[1].push_back(&a);
    groups[1].push_back(&me);
    a.m_nScreenState = b.m_nScreenState = me.m_nScreenState = 1;
    auto set = [&](int nWho, int nForce, int bAll, int bNotSelf, int bById, int nId) {
        cEdCommand cmd = MakeCommand(21);
        cmd.m_vParam[kTargetWho] = nWho;
        cmd.m_vParam[kTargetForce] = nForce;
        cmd.m_vParam[kTargetAllForces] = bAll;
        cmd.m_vParam[kTargetRange] = 1;
        cmd.m_vParam[kTargetNotSelf] = bNotSelf;
        cmd.m_vParam[kTargetById] = bById;
        cmd.m_vParam[kTargetCharaId] = nId;
        cCmdInst state;
        state.m_pCmd = &cmd;
        g_aCommandExecutors[21](me, state);
    };
    set(2, 1, 0, 1, 0, 0);
    // a is two cells away and b six, so the nearest other member of force 1 is a.
    EXPECT_EQ(&a, me.m_pTarget);
    set(2, 1, 0, 1, 0, 0);
    // Setting the same target again does not add a second entry to a's targeted-by list.
    EXPECT_EQ(1, std::count(a.m_vTargetedBy.begin(), a.m_vTargetedBy.end(), &me));
    set(2, 1, 0, 0, 0, 0);
    EXPECT_EQ(&me, me.m_pTarget);  // not excluded: itself at distance 0
    // Changing target removes me from a's targeted-by list.
    EXPECT_EQ(0, std::count(a.m_vTargetedBy.begin(), a.m_vTargetedBy.end(), &me));
    set(2, 3, 0, 1, 0, 0);
    EXPECT_EQ(nullptr, me.m_pTarget);  // an empty group: no target
    b.m_Entry.m_nCharaId = 7;
    set(3, 0, 1, 1, 1, 7);
    // Searching all forces by ID 7 finds b.
    EXPECT_EQ(&b, me.m_pTarget);
    set(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(m_pPlayer, me.m_pTarget);
    // Who 0 gives the player, and me leaves b's targeted-by list.
    EXPECT_EQ(0, std::count(b.m_vTargetedBy.begin(), b.m_vTargetedBy.end(), &me));
}

TEST_F(CommandTest, AimingTable)
{
    double vx = 0, vy = 0;
    int face = 0;
    // The target is 3 dots away: speed 4 reaches it and returns 1, speed 3 returns 0.
    EXPECT_EQ(1, AimAt(vx, vy, face, nullptr, 100, 100, 103, 100, 4, 0, 0, 1));
    EXPECT_EQ(0, AimAt(vx, vy, face, nullptr, 100, 100, 103, 100, 3, 0, 0, 1));
    EXPECT_EQ(0, AimAt(vx, vy, face, nullptr, 100, 100, 200, 150, -2, 0, 0, 0));
    // A negative speed of 2 turns the aim away from the target: both components are -sqrt(2) and
    // the face is left (1).
    EXPECT_DOUBLE_EQ(-std::sqrt(2.0), vx);
    EXPECT_DOUBLE_EQ(-std::sqrt(2.0), vy);
    EXPECT_EQ(1, face);
    EXPECT_EQ(1, AimX(vx, vy, face, nullptr, 50, 52, 3, 0, 1));
    EXPECT_EQ(2, face);
    // Aiming on x only, from 50 to 52 at speed 3, returns 1, faces right (2) and sets vx to the
    // full speed.
    EXPECT_EQ(3.0, vx);

    // Both fixed flags: homing on x only.
    cEdMove m;
    m.m_bNoMoveX = m.m_bNoMoveY = 1;
    m.m_bStopAtTarget = 0;
    cComChara& c = CharaWith({}, 8, 5, true);
    cCmdInst s;
    s.m_dSpeed = 2;
    c.HomeDispatch(s, m, nullptr, 0, 0);
    EXPECT_EQ(-2.0, s.m_dVX);
    EXPECT_EQ(0.0, s.m_dVY);
}

// A target scrolling with the screen: the intercept keeps the speed when it is solved and
// never gives NaN; a target faster than the mover keeps the direct aim.
TEST_F(CommandTest, InterceptKeepsTheSpeedAndNeverGivesNaN)
{
    cComChara& target = CharaWith({}, 12, 5);
    target.m_bAutoScrollSync = 1;
    cScrollAxis& ax = m_pStage->m_Scene.m_ScrollX;
    cScrollAxis& ay = m_pStage->m_Scene.m_ScrollY;
    // A fixed seed makes the 20000 cases repeat from run to run; every fourth case has no vertical
    // scroll.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> pos(-300, 300), spd(0.1, 8), scroll(-6, 6);
    int nSolved = 0;
    for (int i = 0; i < 20000; ++i) {
        ax.dSpeed = scroll(rng);
        ay.dSpeed = i % 4 == 0 ? 0.0 : scroll(rng);
        ax.bAtEdge = ay.bAtEdge = 0;
        const double x = pos(rng), y = pos(rng), tx = pos(rng), ty = pos(rng), speed = spd(rng);
        double vx = 0, vy = 0;
        int face = 0;
        AimAt(vx, vy, face, &target, x, y, tx, ty, speed, 0, 1, 0);
        ASSERT_FALSE(std::isnan(vx) || std::isnan(vy));
        const double len = std::sqrt(vx * vx + vy * vy);
        ASSERT_NEAR(speed, len, 1e-9 * std::max(1.0, speed)) << i;
        // Solved: the motion relative to the target points at it.
        const double cross = (vx - ax.dSpeed) * (ty - y) - (vy - ay.dSpeed) * (tx - x);
        if (std::fabs(cross) < 1e-6 * (1 + std::fabs(tx - x) + std::fabs(ty - y))) ++nSolved;
    }
    // At least half of the random cases must find an interception.
    EXPECT_GT(nSolved, 10000);
    // Resets the scroll speeds so later tests start without scrolling.
    ax.dSpeed = ay.dSpeed = 0.0;
}

TEST_F(CommandTest, SearchesByDistanceScreenAndId)
{
    cComChara& a = CharaWith({}, 10, 5, false, 31);
    cComChara& b = CharaWith({}, 6, 5, false, 32);  // as far on the other side
    cComChara& me = CharaWith({}, 8, 5, false, 33);
    cList<cChara*> list{&a, &b, &me};
    double cx = 0, cy = 0;
    me.ScreenCentre(cx, cy);
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    // a and b are both two cells from me, so the pick between them falls to list order.
    EXPECT_EQ(&a, NearestChara(x, y, list, 1, 0, 0, 1, 0, 0, 0, 33));  // a tie: the first in the list
    a.m_nScreenState = b.m_nScreenState = me.m_nScreenState = 0;
    EXPECT_EQ(&a, NearestChara(x, y, list, 0, 0, 0, 1, 0, 0, 0, 33));
    EXPECT_EQ(nullptr, NearestChara(x, y, list, 2, 0, 0, 1, 0, 0, 0, 33));
    b.m_nScreenState = 1;
    EXPECT_EQ(&b, NearestChara(x, y, list, 0, 0, 0, 1, 0, 0, 0, 33));
    EXPECT_EQ(nullptr, NearestChara(x, y, list, 3, 0, 0, 1, 0, 0, 0, 33));
    a.m_Entry.m_nInvincible = 2;
    // m_nInvincible 2 removes a from this search, so b is found.
    EXPECT_EQ(&b, FindChara(list, 0, 0, 0, 0, 1, 0, 0));
    b.m_bDead = 1;
    // With b marked dead, the search falls to me.
    EXPECT_EQ(&me, FindChara(list, 0, 0, 0, 0, 1, 0, 0));
    EXPECT_EQ(nullptr, FindChara(list, 1, 5, 0, 0, 0, 0, 0));
}

}  // namespace
