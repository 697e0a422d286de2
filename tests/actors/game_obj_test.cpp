/*
 * Tests position clamping, friction, speed limit, area and screen tests, scaling, fly modes and
 * block contact of an item object on a 20 x 15 cell stage. Clamps return a code telling which
 * bound stopped the object, and they also update its right edge and column, which the area, screen
 * and block tests read. The fixture sets scroll limits inside the own area, so map edge, own area
 * and scroll limit can each be told apart.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "area_out.h"
#include "item_obj.h"
#include "map_cell.h"
#include "stage_values.h"

namespace {

// A stage 20 x 15 cells: grid 40 x 35 cells, 1280 x 1120 dots; own area from 320.
class GameObjTest : public ::testing::Test {
protected:
    GameObjTest() : m_Stage(20, 15, 1)
    {
        // The 32s make the object 32 dots across, so its right edge is m_dX + 31 and its column
        // m_dX / 32.
        m_Obj.Init(7, 0, 0, 0, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, 1, 0);
        m_Scene().m_ScrollX.nMin = 400;
        m_Scene().m_ScrollX.nMax = 900;
        m_Scene().m_ScrollY.nMin = 400;
        m_Scene().m_ScrollY.nMax = 700;
    }
    cSceneStage& m_Scene() { return m_Stage.m_Scene; }

    cActorStage m_Stage;
    cItemObj m_Obj;
};

// One position is written to both axes; the expected codes are per axis, dAfter the position
// afterwards.
struct CLAMPCASE {
    int nMode;
    double dPos;
    int nCodeX, nCodeY;
    double dAfter;
};

TEST_F(GameObjTest, ClampCodesByModeAndSide)
{
    // Map 0..1280 (x) / 0..1120 (y); own area 320..960 / 320..800; scroll limits set above.
    const CLAMPCASE cases[] = {
        {0, 350.0, 0, 0, 400.0},    {0, 500.0, 0, 0, 500.0},    {1, 300.0, 0, 0, 320.0},
        {1, 350.0, 1, 1, 350.0},    {2, -0.5, 3, 3, 0.0},       {2, 0.0, 2, 2, 0.0},
        {2, 600.0, 0, 0, 600.0},    {2, 390.0, 1, 1, 390.0},    {5, -50.0, 0, 0, -50.0},
    };
    for (const CLAMPCASE& c : cases) {
        m_Obj.m_dX = m_Obj.m_dY = c.dPos;
        EXPECT_EQ(c.nCodeX, m_Obj.ClampX(c.nMode)) << c.nMode << " " << c.dPos;
        EXPECT_EQ(c.nCodeY, m_Obj.ClampY(c.nMode)) << c.nMode << " " << c.dPos;
        EXPECT_DOUBLE_EQ(c.dAfter, m_Obj.m_dX);
        EXPECT_DOUBLE_EQ(c.dAfter + 31, m_Obj.m_dX2);
        EXPECT_EQ(static_cast<int>(c.dAfter) >> 5, m_Obj.m_nCol);
    }
}

TEST_F(GameObjTest, ClampBelowAndPastTheEndGivesTheLowerCodes)
{
    // The far side gives higher codes: 2000 stops at 1120 - 32 = 1088 with code 6, past the own
    // area 5, past the scroll limit 4.
    m_Obj.m_dY = 2000.0;
    EXPECT_EQ(6, m_Obj.ClampY(2));
    EXPECT_DOUBLE_EQ(1120.0 - 32, m_Obj.m_dY);
    m_Obj.m_dY = 790.0;  // bottom 821 past the own area (800)
    EXPECT_EQ(5, m_Obj.ClampY(2));
    m_Obj.m_dY = 680.0;  // bottom 711 past the scroll limit (700)
    EXPECT_EQ(4, m_Obj.ClampY(2));
    m_Obj.m_dX = 2000.0;
    // The x axis stops past its end with code 3.
    EXPECT_EQ(3, m_Obj.ClampX(2));
    EXPECT_EQ(4, [&] { m_Obj.m_dY = 680.0; return m_Obj.ClampY(1); }());
}

TEST_F(GameObjTest, FrictionStopsAtZeroAndMoveKeepsTheSpeedLimit)
{
    m_Obj.m_dBrake = 0.5;
    double v = 0.3;
    // Braking 0.5 stops 0.3 at 0 instead of reversing it; -1.25 moves toward zero to -0.75; with
    // FALSE nothing changes.
    m_Obj.ApplyFriction(v, TRUE);
    EXPECT_EQ(0.0, v);
    v = -1.25;
    m_Obj.ApplyFriction(v, TRUE);
    EXPECT_DOUBLE_EQ(-0.75, v);
    m_Obj.ApplyFriction(v, FALSE);
    EXPECT_DOUBLE_EQ(-0.75, v);

    g_StageValues.dSpeedLimit = 32.0;
    m_Obj.m_dX = 500.0;
    m_Obj.m_dVX = 100.0;
    // The speed 100 is cut to the limit 32, and the move uses the cut speed, ending at 532.
    m_Obj.MoveX(2);
    EXPECT_DOUBLE_EQ(532.0, m_Obj.m_dX);
    EXPECT_DOUBLE_EQ(32.0, m_Obj.m_dVX);
}

TEST_F(GameObjTest, AreaTestCountsTheOutermostDotAndHonoursTheScreenState)
{
    AREAOUTSETTINGS none;
    m_Obj.m_dX = 0.0;
    m_Obj.m_dY = 500.0;
    m_Obj.ClampX(3);
    m_Obj.ClampY(3);
    // An object at x 0 with no settings is out, unless its screen state is 1.
    EXPECT_EQ(1, m_Obj.IsOutOfArea(none));
    m_Obj.m_nScreenState = 1;
    EXPECT_EQ(0, m_Obj.IsOutOfArea(none));
    m_Obj.m_nScreenState = 0;

    AREAOUTSETTINGS left;
    left.bLeft = 1;
    left.nLeft = 2;  // out when the right edge <= scroll x - 64
    m_Scene().m_ScrollX.dPos = 600.0;
    // 505 + 31 = 536 equals 600 - 64, so it is out; one dot further right, 537, is not.
    m_Obj.m_dX = 505.0;  // right edge 536
    m_Obj.ClampX(3);
    EXPECT_EQ(1, m_Obj.IsOutOfArea(left));
    m_Obj.m_dX = 506.0;
    m_Obj.ClampX(3);
    EXPECT_EQ(0, m_Obj.IsOutOfArea(left));
}

TEST_F(GameObjTest, ScaleKeepsTheCentreAndSameScaleChangesNothing)
{
    m_Obj.m_dX = 500.0;
    m_Obj.m_dY = 500.0;
    // The object is already at scale 2, 2, so nothing changes; 2, 1 doubles it about its centre
    // 516.
    m_Obj.SetScale(2, 2);
    EXPECT_EQ(32, m_Obj.m_nW);
    m_Obj.SetScale(2, 1);
    EXPECT_EQ(64, m_Obj.m_nW);
    EXPECT_EQ(64, m_Obj.m_nPicH);
    EXPECT_DOUBLE_EQ(484.0, m_Obj.m_dX);  // centre 516 kept
}

TEST_F(GameObjTest, FlyModesAndScreenTests)
{
    // Each row: fly mode, expected fly flag, expected block mode.
    const int modes[][3] = {{0, 0, 1}, {1, 1, 0}, {2, 1, 1}, {3, 1, 2}};
    for (const auto& m : modes) {
        m_Obj.SetFlyMode(m[0]);
        EXPECT_EQ(m[1], m_Obj.m_bFly);
        EXPECT_EQ(m[2], m_Obj.m_nBlockMode);
    }
    // Mode 9, outside the table, gives block mode 2.
    m_Obj.SetFlyMode(9);
    EXPECT_EQ(2, m_Obj.m_nBlockMode);

    m_Scene().m_ScrollX.dPos = 400.0;
    m_Scene().m_ScrollY.dPos = 400.0;
    m_Obj.m_dX = 1040.0;  // scroll x + 640: just off screen
    m_Obj.m_dY = 500.0;
    m_Obj.ClampX(3);
    m_Obj.ClampY(3);
    EXPECT_EQ(0, m_Obj.IsOnScreen());
    // Testing x but not y, the object counts as on screen.
    EXPECT_EQ(1, m_Obj.IsOnScreenAxes(TRUE, FALSE));
    m_Obj.m_dX = 1039.0;
    m_Obj.ClampX(3);
    EXPECT_EQ(1, m_Obj.IsOnScreen());
}

TEST_F(GameObjTest, BlockCellsUnderTheCorners)
{
    // x 516 covers dots 516..547, stage columns 5 and 6 of the own area starting at 320.
    m_Obj.m_dX = 320.0 + 5 * 32 + 16;  // straddles stage columns 5 and 6
    m_Obj.m_dY = 320.0 + 3 * 32;
    m_Obj.ClampX(3);
    m_Obj.ClampY(3);
    EXPECT_EQ(0, m_Obj.TouchesBlockCell());
    m_Stage.SetBlock(6, 3);
    EXPECT_EQ(1, m_Obj.TouchesBlockCell());
    m_Obj.m_nCellKey = 1;
    // The own area starts 10 cells into the grid (320 / 32), so stage cell 6, 3 is grid cell 16,
    // 13; with cell key 1 its ignore force stops the contact.
    MapCellAt(16, 13).m_nIgnoreForce = 1;
    EXPECT_EQ(0, m_Obj.TouchesBlockCell());
}

}  // namespace
