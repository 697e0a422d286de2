/*
 * Tests the movement arithmetic of a computer character. It checks how direction codes resolve
 * against facing, flight and a flow's start key. It checks how a speed becomes per-step velocities
 * by direction, by angle or towards a point, and how building a command derives speed, total
 * steps, angle and offsets from its movement block. It also checks that the jump and circle
 * helpers stay finite at zero gravity or speed. The fixture points the scene's current flow at
 * m_Flow so ResolveDir reads its start key, and the destructor clears that pointer because m_Flow
 * dies with the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.h"
#include "command_layout.h"
#include "shared_ops.h"
#include "stage_values.h"

namespace {

class KinematicsTest : public ::testing::Test {
protected:
    KinematicsTest() : m_Stage(20, 15, 2, 0.25)
    {
        m_Stage.AddPlayer(MakeEntry(), 2, 5);
        m_pChara = &m_Stage.AddChara(MakeEntry(), 5, 5, 10);
        m_Stage.m_Scene.m_pCurFlow = &m_Flow;
    }
    ~KinematicsTest() override { m_Stage.m_Scene.m_pCurFlow = nullptr; }

    // The state of a command of kind nKind with the movement block m, built for the character.
    const cCmdInst& Built(int nKind, int nTime, const cEdMove& m)
    {
        cEdCommand cmd = MakeCommand(nKind, nTime);
        cmd.m_pMove.reset(new cEdMove(m));
        // Replaces the whole flow list with one flow of one command and rebuilds, so tests read
        // each returned state before the next Built call.
        m_pChara->m_Entry.m_vFlow.clear();
        m_pChara->m_Entry.m_vFlow.push_back(MakeFlow(19, {cmd}));
        m_pChara->BuildFlows(m_pChara->m_Entry.m_vFlow, 0, FALSE, 0);
        return m_pChara->m_vFlows[0].m_vCmds[0];
    }

    cActorStage m_Stage;
    cComChara* m_pChara = nullptr;
    cFlowInst m_Flow;
};

TEST_F(KinematicsTest, DirectionCodesByFacingFlyingAndStartKey)
{
    const struct {
        int nCode, nDir, bFly, nStartKey, nResolved;
    } cases[] = {
        {0, 0, 0, 0, 2},  {0, 1, 0, 0, 3},  {1, 1, 0, 0, 2},  {4, 1, 1, 0, 7},   {5, 1, 1, 0, 6},  {9, 0, 0, 0, 9},
        {12, 0, 1, 8, 11}, {12, 0, 0, 8, 3}, {12, 1, 0, 0, 3}, {12, 0, 0, 0, 2}, {12, 0, 1, 5, 8}, {12, 0, 0, 5, 2},
        {12, 0, 0, 4, 7}, {12, 0, 0, 9, 0},
    };
    for (const auto& c : cases) {
        m_pChara->m_nDir = c.nDir;
        m_pChara->m_bFly = c.bFly;
        m_Flow.m_nStartKey = c.nStartKey;
        EXPECT_EQ(c.nResolved, m_pChara->ResolveDir(c.nCode)) << c.nCode << " " << c.nStartKey;
    }
}

TEST_F(KinematicsTest, VelocitiesByDirectionAndAngle)
{
    // d is each component of a diagonal move at speed s.
    const double s = 2.0, d = s * kInvSqrt2;
    const struct {
        int nCode, bFly;
        double vx, vy;
        int nFace;
    } cases[] = {
        {2, 0, -s, 0, 1}, {3, 1, s, 0, 2}, {6, 0, 0, 0, 0}, {6, 1, 0, -s, 0}, {7, 1, 0, s, 0},
        {8, 1, -d, -d, 1}, {9, 0, -d, 0, 1}, {10, 1, d, -d, 2}, {11, 1, d, d, 2}, {13, 1, 0, 0, -1},
    };
    for (const auto& c : cases) {
        m_pChara->m_bFly = c.bFly;
        // Starting from 9 and -1 shows what the call writes: every case overwrites both
        // velocities.
        double vx = 9, vy = 9;
        int face = -1;
        m_pChara->VelocityByDir(vx, vy, face, s, c.nCode);
        EXPECT_DOUBLE_EQ(c.vx, vx) << c.nCode;
        EXPECT_DOUBLE_EQ(c.vy, vy) << c.nCode;
        EXPECT_EQ(c.nFace, face) << c.nCode;
    }
    m_pChara->m_bFly = 1;
    double vx = 0, vy = 0;
    int face = 0;
    m_pChara->VelocityByAngle(vx, vy, face, s, 10, 0);
    EXPECT_NEAR(d, vx, 1e-12);
    EXPECT_NEAR(-d, vy, 1e-12);
    EXPECT_EQ(2, face);
    m_pChara->m_bFly = 0;
    // On the ground the angle's vertical component is dropped exactly, while the x part at 90
    // degrees is only near zero through rounding.
    m_pChara->VelocityByAngle(vx, vy, face, s, 2, 90);
    EXPECT_NEAR(0.0, vx, 1e-12);
    EXPECT_EQ(0.0, vy);
}

TEST_F(KinematicsTest, PointByCoordinateKind)
{
    cEdMove m;
    m.m_bStopAtTarget = 1;
    m_pChara->UpdateScreenRect();
    // cx and cy are the character's centre in stage coordinates: screen position plus 16 plus the
    // scroll position.
    const double cx = m_pChara->m_rcScreen.left + 16 + m_Stage.m_Scene.m_ScrollX.dPos;
    const double cy = m_pChara->m_rcScreen.top + 16 + m_Stage.m_Scene.m_ScrollY.dPos;
    const struct {
        int nKind;
        double dx, dy;
    } cases[] = {
        {0, 30 + m_pChara->m_dHomeX - cx, 40 + m_pChara->m_dHomeY - cy},
        {1, 30, 40},
        {2, 320 + 30 + 16 - cx, 320 + 40 + 16 - cy},
        {3, 30 + m_Stage.m_Scene.m_ScrollX.dPos + 16 - cx, 40 + m_Stage.m_Scene.m_ScrollY.dPos + 16 - cy},
    };
    for (const auto& c : cases) {
        m.m_nTargetType = static_cast<BYTE>(c.nKind);
        double vx = 0, vy = 0;
        int face = 0, steps = -1;
        m_pChara->VelocityToPoint(vx, vy, face, 2.0, 30, 40, m, steps);
        // The velocity is the speed along the unit vector to the point, and steps is L divided by
        // the speed, truncated. Kind 1 is offset (30, 40): L is 50, velocity (1.2, 1.6), 25 steps.
        const double L = std::sqrt(c.dx * c.dx + c.dy * c.dy);
        EXPECT_DOUBLE_EQ(2.0 * c.dx / L, vx) << c.nKind;
        EXPECT_DOUBLE_EQ(2.0 * c.dy / L, vy) << c.nKind;
        EXPECT_EQ(static_cast<int>(L / 2.0), steps) << c.nKind;
    }
    m.m_nTargetType = 1;
    double vx = 1, vy = 1;
    int face = 0, steps = -1;
    // A zero offset gives zero velocity and zero steps instead of dividing by a zero length.
    m_pChara->VelocityToPoint(vx, vy, face, 2.0, 0, 0, m, steps);
    EXPECT_EQ(0.0, vx);
    EXPECT_EQ(0.0, vy);
    EXPECT_EQ(0, steps);
}

TEST_F(KinematicsTest, StartUpLinksTimeSpeedAndDistanceWithoutDivisionByZero)
{
    const int N = g_nSubSteps;
    cEdMove m;
    m.m_nSpecType = 1;  // time and distance
    m.m_nDistance = 4;
    // Distance 4 is 64 dots over time 10, which takes 60N steps, so the speed is 64/(60N).
    EXPECT_DOUBLE_EQ(64.0 / (60 * N), Built(2, 10, m).m_dSpeed);
    EXPECT_DOUBLE_EQ(64.0, Built(2, 0, m).m_dSpeed);  // time 0: covered in the one call

    m.m_nSpecType = 2;  // speed and distance
    m.m_nSpeed = 0;
    // Speed 0 leaves both the total and the speed at 0 rather than dividing by it.
    const cCmdInst& still = Built(3, 10, m);
    EXPECT_EQ(0, still.m_nTotal);
    EXPECT_EQ(0.0, still.m_dSpeed);
    m.m_nSpeed = 10;  // 1 / D dots per step
    m.m_nDistanceUnit = 1;
    m.m_nDistance = 5;
    // Distance 5 in unit 1 at speed 10 gives 10 steps, although the command's time is 0.
    EXPECT_EQ(10, Built(5, 0, m).m_nTotal);

    cEdMove circle;
    circle.m_nRadius = 25;
    circle.m_nSpecType = 0;
    circle.m_nAngle = 0;
    circle.m_nDistance = 90;
    const cCmdInst& c0 = Built(4, 0, circle);
    // For the circle, m_nArg1 scales with N, and time 0 still leaves the speed finite.
    EXPECT_EQ(20 * 16 * N, c0.m_nArg1);
    EXPECT_TRUE(std::isfinite(c0.m_dSpeed));
    circle.m_nSpecType = 1;
    circle.m_nSpeed = 0;
    EXPECT_EQ(0, Built(4, 10, circle).m_nTotal);

    cEdMove straight;
    straight.m_nAngle = 400;
    straight.m_nDirType = 1;
    straight.m_nTargetX = 2;
    straight.m_nTargetXDot = 3;
    const cCmdInst& s = Built(2, 10, straight);
    // Angle 400 wraps to 40. Target x 2 cells plus 3 dots gives 2 * 32 + 3 = 67.
    EXPECT_EQ(40, s.m_nAngle);
    EXPECT_EQ(67, s.m_nOfsX);
}

TEST_F(KinematicsTest, JumpsAndCirclesStayFiniteWithoutGravityOrSpeed)
{
    g_StageValues.dGravity = 0.25;
    const double v = m_pChara->JumpSpeed(4);  // 64 dots
    // Height 64 dots at gravity 0.25: v is about -5.78, steps are about 25.13, and JumpTime is 25
    // / 2 / 6 + 1 = 3.
    EXPECT_DOUBLE_EQ((-0.25 - std::sqrt(0.25 * (0.25 + 8 * 64))) / 2, v);
    EXPECT_DOUBLE_EQ(2 - v / 0.25, JumpSteps(v));
    EXPECT_EQ(static_cast<int>(2 - v / 0.25) / 2 / 6 + 1, m_pChara->JumpTime(4));

    g_StageValues.dGravity = 0.0;
    EXPECT_EQ(0.0, m_pChara->JumpSpeed(4));
    // Zero gravity gives speed 0, g_dSubSteps steps and the minimum time 1. A negative height
    // still gives a finite speed.
    EXPECT_EQ(g_dSubSteps, JumpSteps(0.0));
    EXPECT_EQ(1, m_pChara->JumpTime(4));
    g_StageValues.dGravity = 0.25;
    EXPECT_TRUE(std::isfinite(m_pChara->JumpSpeed(-100)));

    cEdCommand jump = MakeCommand(10, 0);
    jump.m_vParam[kJumpMaxHeight] = 4;
    m_pChara->m_Entry.m_vFlow.clear();
    m_pChara->m_Entry.m_vFlow.push_back(MakeFlow(19, {jump}));
    m_pChara->BuildFlows(m_pChara->m_Entry.m_vFlow, 0, FALSE, 0);
    const int nTime = m_pChara->JumpTime(4);
    // Building a jump writes the computed time back into the entry's command, and the total is 12
    // steps per time unit: 3 * 12 = 36 here.
    EXPECT_EQ(nTime, m_pChara->m_Entry.m_vFlow[0].m_vCmd[0].m_nTime);
    EXPECT_EQ(nTime * 2 * 6, m_pChara->m_vFlows[0].m_vCmds[0].m_nTotal);

    double phase = 0.0;
    const double dx = CircleDX(64, 90, phase, 1.0, 0.0);
    // Radius 64 over 90 degrees gives 64 * (pi/2) / 2, and the phase advances by the step 1.0.
    EXPECT_DOUBLE_EQ(64 * (3.141592653589793 / 2) / 2, dx);
    EXPECT_EQ(1.0, phase);
    phase = 719.5;
    CircleDY(64, 90, phase, 1.0, 0.0);
    // The phase wraps to 0.5 instead of growing to 720.5.
    EXPECT_DOUBLE_EQ(0.5, phase);
}

TEST_F(KinematicsTest, ApplyMoveWithInertiaAndFacing)
{
    cEdMove m;
    m.m_bInertia = 1;
    m.m_dTurnFactor = 2.0;
    cCmdInst s;
    s.m_dSpeed2 = 0.05;
    m_pChara->m_Entry.m_bFixFacing = 0;
    m_pChara->m_bFrictionX = 1;
    m_pChara->ApplyMove(6.0, 0.0, 2, s, m, FALSE);
    // With inertia, a push of 6 in this fixture adds 6 / 2 / 60 = 0.05 a call. It clears the
    // friction flag, face 2 sets m_nDir 1, and m_bMoved records the move.
    EXPECT_DOUBLE_EQ(6.0 / 2 / 60, m_pChara->m_dMoveX);
    EXPECT_EQ(0, m_pChara->m_bFrictionX);
    EXPECT_EQ(1, m_pChara->m_nDir);
    EXPECT_EQ(1, m_pChara->m_bMoved);
    m_pChara->ApplyMove(-6.0, 0.0, 1, s, m, FALSE);  // against the push: twice as strong
    // The turn factor doubles a push against the current motion: 0.05 - 2 * 0.05 = -0.05.
    EXPECT_DOUBLE_EQ(-0.05, m_pChara->m_dMoveX);
    m_pChara->m_Entry.m_bFixFacing = 1;
    m_pChara->ApplyMove(0.0, 0.0, 2, s, m, FALSE);
    EXPECT_EQ(0, m_pChara->m_nDir);
    // A fixed facing ignores face 2 unless the last argument is TRUE.
    m_pChara->ApplyMove(0.0, 0.0, 2, s, m, TRUE);
    EXPECT_EQ(1, m_pChara->m_nDir);
}

}  // namespace
