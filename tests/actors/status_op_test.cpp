/*
 * Checks the clamped arithmetic of ApplyOp and its 8- and 16-bit forms, the shared percent,
 * compare and random helpers, and whole status-operation commands run by DoStatusOperation. The
 * fixture gives each test one player and two computer characters with 300 HP, the first targeting
 * the second. Tests adjust command parameters built by Op or MakeStageVarCommand and check values
 * traced by hand from each side's range and rounding.
 */
#include <gtest/gtest.h>

#include <climits>

#include "actor_fixture.h"
#include "command_layout.h"
#include "game_random.h"
#include "shared_ops.h"
#include "status_op.h"
#include "status_values.h"

namespace {

TEST(ApplyOpTest, OperationsWidthsOverflowAndDivisionByZero)
{
    // Each row applies op with operand v to x and expects the value clamped to [lo, hi];
    // overflowing products and sums still land on the right bound, as 500000 * 3 = 1500000 ending
    // at 999999 or INT_MAX * INT_MIN giving INT_MIN.
    const struct {
        // Division truncates toward zero (-7 / 2 = -3), a zero divisor leaves x as it was, INT_MIN
        // / -1 saturates to INT_MAX, percent rounds halves away from zero (3 at 50 % is 1.5, so
        // 2), and an unknown op 7 keeps x but still clamps it, turning 50 into 10.
        int x, v, op, lo, hi, result;
    } cases[] = {
        {5, 3, kOpSet, -10, 10, 3},
        {5, 3, kOpAdd, -10, 10, 8},
        {5, 30, kOpAdd, -10, 10, 10},
        {5, 30, kOpSub, -10, 10, -10},
        {500000, 3, kOpMul, -999999, 999999, 999999},
        {INT_MAX, INT_MAX, kOpMul, INT_MIN, INT_MAX, INT_MAX},
        {INT_MAX, INT_MIN, kOpMul, INT_MIN, INT_MAX, INT_MIN},
        {65536, 65536, kOpMul, INT_MIN, INT_MAX, INT_MAX},  // overflows with the "right" sign
        {INT_MAX, 1, kOpAdd, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, 1, kOpSub, INT_MIN, INT_MAX, INT_MIN},
        {-7, 2, kOpDiv, -10, 10, -3},
        {7, 0, kOpDiv, -10, 10, 7},
        {7, 0, kOpMod, -10, 10, 7},
        {-7, 3, kOpMod, -10, 10, -1},
        {INT_MIN, -1, kOpDiv, INT_MIN, INT_MAX, INT_MAX},
        {INT_MIN, -1, kOpMod, INT_MIN, INT_MAX, 0},
        {3, 50, kOpPercent, -10, 10, 2},
        {-3, 50, kOpPercent, -10, 10, -2},
        {999999, 999999, kOpPercent, 0, 999999, 999999},
        {5, 3, 7, -10, 10, 5},
        {50, 0, 7, -10, 10, 10},
    };
    for (const auto& c : cases) {
        int x = c.x;
        ApplyOp(x, c.v, c.op, c.lo, c.hi);
        EXPECT_EQ(c.result, x) << c.x << " op " << c.op << " " << c.v;
    }
    // The 8- and 16-bit variants clamp to the caller's range too: 3 + 10 = 13 becomes 7.
    signed char z = 3;
    ApplyOp8(z, 10, kOpAdd, 0, 7);
    EXPECT_EQ(7, z);
    z = 100;
    ApplyOp8(z, 100, kOpAdd, -20, 20);  // no 8-bit wrap before the clamp
    EXPECT_EQ(20, z);
    z = 5;
    ApplyOp8(z, 300, kOpSet, 0, 99);  // the value is taken in 8 bits: 44
    EXPECT_EQ(44, z);
    short m = 100;
    ApplyOp16(m, 50, kOpAdd, 0, 119);
    EXPECT_EQ(119, m);
}

TEST(SharedOpsTest, PercentCompareAndRandom)
{
    EXPECT_EQ(2, PercentOf(3, 50));
    EXPECT_EQ(-2, PercentOf(-3, 50));
    EXPECT_EQ(-3, PercentOf(5, -50));
    EXPECT_EQ(7, PercentOf(7, 100));
    EXPECT_EQ(INT_MAX, PercentOf(999999, 999999));  // 64-bit product, clamped
    // Op 3 holds for equal operands and op 5 does not; an unrecognized op such as 9 yields false.
    EXPECT_TRUE(CompareByOp(5, 5, 3));
    EXPECT_FALSE(CompareByOp(5, 5, 5));
    EXPECT_FALSE(CompareByOp(1, 2, 9));

    // The C runtime's sequence: seed 1 gives 41, 18467, 6334.
    GameSrand(1);
    EXPECT_EQ(41, GameRand());
    EXPECT_EQ(18467, GameRand());
    EXPECT_EQ(6334, GameRand());
    // Bounds given in reverse order, 10 then 5, still produce values inside [5, 10].
    for (int i = 0; i < 200; ++i) {
        const int n = GameRandBetween(10, 5);
        EXPECT_TRUE(n >= 5 && n <= 10);
    }
    // The widest span, whose width INT_MAX - INT_MIN does not fit in an int, must still return a
    // value.
    const int nWide = GameRandBetween(INT_MIN, INT_MAX);
    EXPECT_TRUE(nWide >= INT_MIN);
}

class StatusOpTest : public ::testing::Test {
protected:
    StatusOpTest() : m_Stage(20, 15, 1)
    {
        m_Stage.AddPlayer(MakeEntry(), 2, 5);
        cEdChara entry = MakeEntry(300);
        m_pActor = &m_Stage.AddChara(entry, 5, 5, 10);
        m_pTarget = &m_Stage.AddChara(entry, 6, 5, 11);
        m_pActor->SetTarget(m_pTarget);
    }

    // A status operation on the actor's target (whose 1) or itself (0).
    cEdCommand Op(int nWhose, int nStatus, int op, int nConstant)
    {
        cEdCommand cmd = MakeCommand(22);
        cmd.m_vParam[kStatLeftWhose] = nWhose;
        cmd.m_vParam[kStatLeftState] = nStatus;
        cmd.m_vParam[kStatOperation] = op;
        cmd.m_vParam[kStatConstant] = nConstant;
        return cmd;
    }

    cActorStage m_Stage;
    cComChara* m_pActor = nullptr;
    cComChara* m_pTarget = nullptr;
};

TEST_F(StatusOpTest, HpOnAnInvincibleTargetAndThePercentModes)
{
    // Invincibility alone does not shield HP from a status operation, so 300 - 30 = 270; only
    // kStatNoneIfInvincible skips it.
    m_pTarget->m_Entry.m_nInvincible = 1;
    DoStatusOperation(*m_pActor, Op(1, kStatusHP, kOpSub, 30));
    EXPECT_EQ(270, m_pTarget->m_nHP);
    cEdCommand guarded = Op(1, kStatusHP, kOpSub, 30);
    guarded.m_vParam[kStatNoneIfInvincible] = 1;
    DoStatusOperation(*m_pActor, guarded);
    EXPECT_EQ(270, m_pTarget->m_nHP);

    // Percent mode 1 takes the constant as a percentage of max HP, 50 % of 300 = 150; mode 2 uses
    // current HP, so 150 - 75 = 75.
    cEdCommand ofMax = Op(0, kStatusHP, kOpSet, 50);
    ofMax.m_vParam[kStatPercentMode] = 1;
    DoStatusOperation(*m_pActor, ofMax);
    EXPECT_EQ(150, m_pActor->m_nHP);
    cEdCommand ofNow = Op(0, kStatusHP, kOpSub, 50);
    ofNow.m_vParam[kStatPercentMode] = 2;
    ofNow.m_vParam[kStatShowBar] = 1;
    DoStatusOperation(*m_pActor, ofNow);
    EXPECT_EQ(75, m_pActor->m_nHP);
    EXPECT_EQ(120, m_pActor->m_HPGauge.nCounter);
    // An unknown percent mode 3 cancels the operation, leaving SP at 50 rather than 1.
    cEdCommand badMode = Op(0, kStatusSP, kOpSet, 1);
    badMode.m_vParam[kStatPercentMode] = 3;
    DoStatusOperation(*m_pActor, badMode);
    EXPECT_EQ(50, m_pActor->m_nSP);

    // Another character's HP at 0 leaves a pending death for the stage.
    EXPECT_EQ(0, m_Stage.m_Scene.m_bHpCheck);
    DoStatusOperation(*m_pActor, Op(1, kStatusHP, kOpSet, 0));
    EXPECT_EQ(1, m_Stage.m_Scene.m_bHpCheck);
    m_Stage.m_Scene.m_bHpCheck = 0;
    DoStatusOperation(*m_pActor, Op(0, kStatusHP, kOpSet, 0));
    EXPECT_EQ(0, m_Stage.m_Scene.m_bHpCheck);
}

TEST_F(StatusOpTest, RangesOfTheLeftSides)
{
    // Each left side has its own range: Z 3 + 10 clamps to 7, mark to 119, body impact to -20, and
    // stop ease is stored as hundredths, 50 giving 0.5.
    m_pActor->m_Entry.m_nZ = 3;
    DoStatusOperation(*m_pActor, Op(0, kStatusZ, kOpAdd, 10));
    EXPECT_EQ(7, m_pActor->m_Entry.m_nZ);
    DoStatusOperation(*m_pActor, Op(0, kStatusMark, kOpSet, 500));
    EXPECT_EQ(119, m_pActor->m_Entry.m_nMark);
    DoStatusOperation(*m_pActor, Op(0, kStatusBodyImpact, kOpSet, -50));
    EXPECT_EQ(-20, m_pActor->m_Entry.m_nBodyImpact);
    DoStatusOperation(*m_pActor, Op(0, kStatusStopEase, kOpSet, 50));
    EXPECT_DOUBLE_EQ(0.5, m_pActor->m_dBrake);
    // Lowering max HP to 40 pulls the current 300 HP down with it.
    DoStatusOperation(*m_pActor, Op(0, kStatusMaxHP, kOpSet, 40));
    EXPECT_EQ(40, m_pActor->m_nHP);
    m_pActor->m_Entry.m_nSightRange = 4;
    DoStatusOperation(*m_pActor, Op(0, kStatusSight, kOpSet, 9));  // a computer character: unchanged
    EXPECT_EQ(4, m_pActor->m_Entry.m_nSightRange);
    DoStatusOperation(*m_pActor, Op(0, kStatusVar, kOpSet, 2000000));
    EXPECT_EQ(999999, m_pActor->m_vVars[0]);

    cEdCommand time = Op(2, kSysTime, kOpAdd, 2000);
    DoStatusOperation(*m_pActor, time);
    EXPECT_EQ(999, m_Stage.m_Scene.m_nTime);
    // Infinite lives stay infinite after subtracting 1.
    g_SaveData.m_nLives = kInfiniteLives;
    DoStatusOperation(*m_pActor, Op(2, kSysLives, kOpSub, 1));
    EXPECT_EQ(kInfiniteLives, g_SaveData.m_nLives);
    // With auto scroll on, a horizontal scroll value goes to the speed: 600 becomes 48.0.
    m_Stage.m_Scene.m_ScrollX.bAuto = 1;
    DoStatusOperation(*m_pActor, Op(2, kSysScrollX, kOpSet, 600));
    EXPECT_DOUBLE_EQ(48.0, m_Stage.m_Scene.m_ScrollX.dSpeed);
}

TEST_F(StatusOpTest, RightSidesAndPercentOfTheLeft)
{
    m_pTarget->m_nSP = 20;
    m_Stage.m_Scene.m_StageVars[4] = 6;
    g_SaveData.m_vCommonVars[2] = 5;
    cEdCommand fromStatus = MakeStageVarCommand(0, 0);
    // Right type 2 reads a status, here the target's SP, so stage variable 0 is set to 20.
    fromStatus.m_vParam[kStatRightType] = 2;
    fromStatus.m_vParam[kStatRightWhose] = 1;
    fromStatus.m_vParam[kStatRightState] = kStatusSP;
    DoStatusOperation(*m_pActor, fromStatus);
    EXPECT_EQ(20, m_Stage.m_Scene.m_StageVars[0]);

    cEdCommand fromVar = MakeStageVarCommand(0, 0, kOpMul);
    // Right type 3 reads a variable; class 0 is the common variables, so 20 * 5 = 100.
    fromVar.m_vParam[kStatRightType] = 3;
    fromVar.m_vParam[kStatRightVarClass] = 0;
    fromVar.m_vParam[kStatRightVar] = 2;
    DoStatusOperation(*m_pActor, fromVar);
    EXPECT_EQ(100, m_Stage.m_Scene.m_StageVars[0]);

    // With kStatPercent the constant is a percentage of the left side's current value, which is
    // then added.
    cEdCommand percent = MakeStageVarCommand(4, 50, kOpAdd);
    percent.m_vParam[kStatPercent] = 1;  // 50 % of 6 = 3
    DoStatusOperation(*m_pActor, percent);
    EXPECT_EQ(9, m_Stage.m_Scene.m_StageVars[4]);

    GameSrand(7);
    // Right type 1 draws a random number; min and max given reversed still bound it to [5, 10].
    cEdCommand random = MakeStageVarCommand(1, 0);
    random.m_vParam[kStatRightType] = 1;
    random.m_vParam[kStatRandMin] = 10;
    random.m_vParam[kStatRandMax] = 5;
    for (int i = 0; i < 50; ++i) {
        DoStatusOperation(*m_pActor, random);
        EXPECT_TRUE(m_Stage.m_Scene.m_StageVars[1] >= 5 && m_Stage.m_Scene.m_StageVars[1] <= 10);
    }

    // Without a target, an operation that reads or writes it does nothing.
    m_pActor->SetTarget(nullptr);
    DoStatusOperation(*m_pActor, fromStatus);
    EXPECT_EQ(100, m_Stage.m_Scene.m_StageVars[0]);
}

}  // namespace
