/*
 * Builds test stages through the editor's data model. EmptyStage clears captions, the status
 * window and backgrounds, and AddFloor lays rows of blocks. The character helpers fill a MakeEntry
 * entry with its position and flows. Players get three key flows: right and left moves that repeat
 * while held, and a jump on each press. Computer characters get one flow of the given commands.
 * ReplayTestStage adds random conditions, a random spread and wave shots, and ReplayTestInput
 * gives the fixed runs of input for it.
 */
#include "test_stage.h"

#include "actor_fixture.h"
#include "command_layout.h"
#include "stage_items.h"

namespace {

constexpr int kKeyLeft = 1;
constexpr int kKeyRight = 2;
constexpr int kKeyZ = 11;
constexpr int kCondKindStatus = 4;

// Stage variable 0 (never set) against a random 0 or 1: equal, or not, half of the time.
cEdCond CoinToss(bool bEqual)
{
    cEdCond cond;
    cond.m_nKind = kCondKindStatus;
    cond.m_nLeftType = 1;
    cond.m_nLeftVarClass = 1;
    cond.m_nVar = 0;
    cond.m_nRightType = 1;
    cond.m_nRandMin = 0;
    cond.m_nRandMax = 1;
    cond.m_nCompare = bEqual ? 0 : 1;
    return cond;
}

}  // namespace

cEdFlow KeyFlow(int nKey, const cEdCommand& cmd, bool bWhileHeld)
{
    cEdFlow flow = MakeFlow(0, {cmd});
    flow.m_bHoldRepeat = bWhileHeld ? 1 : 0;
    flow.m_vKeyCond.push_back(MakeKeyCond(nKey));
    return flow;
}

cEdStage EmptyStage(int nCols, int nRows)
{
    cEdStage stage;
    stage.SetSize(nCols, nRows, 0, 0);
    // Turns off the ready and stage-number captions and the status window, and drops every
    // background layer.
    stage.m_bShowReady = 0;
    stage.m_bShowStageNo = 0;
    stage.m_bStatusWindow = 0;
    stage.m_vBack.clear();
    return stage;
}

// Inclusive of both ends: AddFloor(stage, 12, 0, 17) adds 18 blocks, and nFrom above nTo adds
// none.
void AddFloor(cEdStage& stage, int nRow, int nFrom, int nTo)
{
    for (int c = nFrom; c <= nTo; ++c) {
        cEdBlock block;
        block.m_nGraphic = 1;
        block.m_nBlockType = 1;
        block.m_nX = static_cast<short>(c);
        block.m_nY = static_cast<short>(nRow);
        stage.m_vBlock.push_back(block);
    }
}

cEdChara WalkingPlayer(int nCol, int nRow, int nHp)
{
    // Flows are added in the order right, left, jump, so m_vFlow[0].m_vCmd[0] is the right walk
    // that InertialWalk edits. Move(kMoveRight, 20, 1) is 20 tenths, i.e. 2 dots a step, for one
    // tenth of a second, repeated while the key is held.
    cEdChara e = MakeEntry(nHp);
    e.m_nControl = 0;
    e.m_nForce = 0;
    e.m_nDropItem = -1;
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    e.m_vFlow.push_back(KeyFlow(kKeyRight, Move(kMoveRight, 20, 1), true));
    e.m_vFlow.push_back(KeyFlow(kKeyLeft, Move(kMoveLeft, 20, 1), true));
    cEdCommand jump = MakeCommand(kCmdKindJump, 0);
    jump.m_vParam[kJumpMaxHeight] = 3;
    e.m_vFlow.push_back(KeyFlow(kKeyZ, jump, false));
    return e;
}

cEdChara ComputerChara(int nCol, int nRow, int nForce, int nHp, std::initializer_list<cEdCommand> cmds)
{
    // The one flow runs the commands in the order given: {Shoot(...), Wait(1)} fires, waits a
    // tenth of a second, and starts again.
    cEdChara e = MakeEntry(nHp);
    e.m_nForce = static_cast<BYTE>(nForce);
    e.m_nDropItem = -1;
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    e.m_vFlow.push_back(MakeFlow(0, cmds));
    return e;
}

cEdCommand Move(int nDir, int nSpeed, int nTime)
{
    // Only direction and speed are set; the rest keeps cEdMove's defaults, which tests can change
    // later through the flow.
    cEdMove m;
    m.m_nDir = static_cast<BYTE>(nDir);
    m.m_nSpeed = static_cast<short>(nSpeed);
    return MakeMoveCommand(kCmdKindStraight, nTime, m);
}

cEdCommand Wait(int nTime)
{
    return MakeCommand(kCmdKindWait, nTime);
}

cEdShot ShotOf(int nDir, int nMoveType, int nSpeed)
{
    // Formation 0 with a count of 1 and first form parameter 1 gives a single shot, and
    // m_bSameForce gives it the shooter's force.
    cEdShot s;
    s.m_nFormation = 0;
    s.m_nCount = 1;
    s.m_anFormParam[0] = 1;
    s.m_nDir = static_cast<BYTE>(nDir);
    s.m_nMoveType = static_cast<BYTE>(nMoveType);
    s.m_nSpeed = static_cast<short>(nSpeed);
    s.m_nScale = 1;
    s.m_bSameForce = 1;
    s.m_nPower = 1;
    s.m_nGraphic = 1;
    return s;
}

cEdCommand Shoot(const cEdShot& shot)
{
    // The command owns its own copy of the shot, so the caller's cEdShot can change or go away
    // afterwards.
    cEdCommand cmd = MakeCommand(kCmdKindShot, 0);
    cmd.m_pShot.reset(new cEdShot(shot));
    return cmd;
}

cEdItem ClearingItem(int nCol, int nRow)
{
    cEdItem e;
    e.m_nGraphic = 2;
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    e.m_vCmd.push_back(StageClearItemCommand());
    return e;
}

cEdStage ReplayTestStage()
{
    // The floor covers columns 0–17 and 20–39, leaving a gap at 18 and 19 where the lift in column
    // 18 moves.
    cEdStage stage = EmptyStage(40, 15);
    AddFloor(stage, 12, 0, 17);
    AddFloor(stage, 12, 20, 39);
    stage.m_vChara.push_back(WalkingPlayer(2, 11, 3));
    // A walker stepping left or right as a coin falls, and a block character going up and
    // down over the gap.
    cEdChara walker = ComputerChara(12, 11, 1, 5, {Move(kMoveLeft, 10, 3)});
    // The first flow moves the walker left when its toss is equal; the added second flow moves it
    // right when its toss is unequal.
    walker.m_vFlow[0].m_vCond.push_back(CoinToss(true));
    walker.m_vFlow.push_back(MakeFlow(0, {Move(kMoveRight, 10, 3)}));
    walker.m_vFlow[1].m_vCond.push_back(CoinToss(false));
    stage.m_vChara.push_back(walker);
    // Up for 8 tenths, then down for 8 at the same speed, so each cycle brings the lift back to
    // row 10.
    cEdChara lift = ComputerChara(18, 10, 1, 5, {Move(kMoveUp, 10, 8), Move(kMoveDown, 10, 8)});
    lift.m_bBlock = 1;
    lift.m_nFly = 1;
    stage.m_vChara.push_back(lift);
    // An enemy aiming at the player with a random spread, and one shooting waves.
    cEdShot aimed = ShotOf(kMoveLeft, kShotAimPlayer, 20);
    aimed.m_nSpread = 40;
    cEdChara aimer = ComputerChara(24, 6, 1, 5, {Shoot(aimed), Wait(7)});
    aimer.m_nFly = 1;
    stage.m_vChara.push_back(aimer);
    cEdShot wave = ShotOf(kMoveLeft, kShotWave, 15);
    wave.m_anMoveParam[0] = 2;
    wave.m_anMoveParam[1] = 10;
    cEdChara waver = ComputerChara(30, 9, 1, 5, {Shoot(wave), Wait(9)});
    waver.m_nFly = 1;
    stage.m_vChara.push_back(waver);
    stage.m_vItem.push_back(ClearingItem(37, 11));
    return stage;
}

const INPUTRUN* ReplayTestInput(int* pnRuns)
{
    // The table is static, so the returned pointer stays valid for the whole program; its runs
    // total 559 frames.
    static const INPUTRUN kRuns[] = {
        {40, kDirRight, 0}, {6, kDirRight, kButtonDecide}, {30, kDirRight, 0}, {20, 0, 0},
        {8, kDirLeft, kButtonDecide}, {50, kDirRight, 0}, {5, kDirRight, kButtonDecide}, {400, kDirRight, 0},
    };
    *pnRuns = static_cast<int>(sizeof kRuns / sizeof kRuns[0]);
    return kRuns;
}
