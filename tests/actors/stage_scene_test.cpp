// The stage scene object, its scroll axes and the grid, as functions.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "game_mode.h"
#include "map_cell.h"
#include "save_data.h"
#include "screen_edge.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// An axis laid over a stage of nCells cells, placed at dPos.
cScrollAxis Axis(int nAxis, int nCells, double dPos = 0.0)
{
    cScrollAxis axis;
    axis.SetGrid(nAxis, nCells);
    axis.dPos = dPos;
    return axis;
}

struct CLAMPCASE {
    const char* pszWhat;
    int nAxis, nCells;
    int nMinCell, nMaxCell, bMinOn, bMaxOn;
    double dPos;
    int nMin, nMax;
    double dAfter;
    int bAtEdge;
};

TEST(ScrollAxis, LimitsAndClamp)
{
    const CLAMPCASE cases[] = {
        // A stage exactly one screen large cannot scroll.
        {"20 cells, left of the stage", 0, 20, 0, 0, 0, 0, 0.0, 320, 960, 320.0, 1},
        {"20 cells, at its start", 0, 20, 0, 0, 0, 0, 320.0, 320, 960, 320.0, 1},
        {"15 rows", 1, 15, 0, 0, 0, 0, 500.0, 320, 800, 320.0, 1},
        {"inside", 0, 40, 0, 0, 0, 0, 500.0, 320, 1600, 500.0, 0},
        // A window that exactly touches the maximum counts as at the edge.
        {"touching the maximum", 0, 40, 0, 0, 0, 0, 960.0, 320, 1600, 960.0, 1},
        {"one dot before it", 0, 40, 0, 0, 0, 0, 959.5, 320, 1600, 959.5, 0},
        {"past the maximum", 0, 40, 0, 0, 0, 0, 2000.0, 320, 1600, 960.0, 1},
        {"own limits", 0, 40, 5, 30, 1, 1, 100.0, 480, 1312, 480.0, 1},
        {"own maximum", 0, 40, 5, 30, 1, 1, 1000.0, 480, 1312, 672.0, 1},
        {"minimum off", 0, 40, 5, 30, 0, 1, 100.0, 320, 1312, 320.0, 1},
        {"maximum off", 0, 40, 5, 30, 1, 0, 1000.0, 480, 1600, 960.0, 1},
        // A maximum left of the minimum sticks the window to the minimum.
        {"maximum before minimum", 0, 40, 20, 10, 1, 1, 900.0, 960, 960, 960.0, 1},
        {"limits narrower than the window", 1, 40, 0, 5, 1, 1, 700.0, 320, 512, 320.0, 1},
    };
    for (const CLAMPCASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        cScrollAxis axis = Axis(c.nAxis, c.nCells, c.dPos);
        axis.bAtEdge = 1 - c.bAtEdge;
        axis.SetLimits(c.nMinCell, c.nMaxCell, c.bMinOn, c.bMaxOn);
        EXPECT_EQ(axis.nMin, c.nMin);
        EXPECT_EQ(axis.nMax, c.nMax);
        axis.Clamp();
        EXPECT_DOUBLE_EQ(axis.dPos, c.dAfter);
        EXPECT_EQ(axis.bAtEdge, c.bAtEdge);
    }
}

TEST(ScrollAxis, AutoScrollStepsPerUpdateStep)
{
    SetSubSteps(10);
    cScrollAxis axis = Axis(0, 100, 400.0);
    EXPECT_EQ(axis.SetAutoScroll(TRUE, 10), 0);
    EXPECT_EQ(axis.bAuto, 1);
    // Speed 10 at ten update steps: 0.1 dot per step, one dot per frame.
    for (int i = 0; i < 10; ++i) axis.Step();
    EXPECT_NEAR(axis.dPos, 401.0, 1e-9);
    EXPECT_EQ(axis.bAtEdge, 0);
    axis.SetAutoScroll(FALSE, 10);
    EXPECT_EQ(axis.bAuto, 0);
    EXPECT_EQ(axis.dSpeed, 0.0);
    // Without auto-scroll the step only clamps.
    axis.dPos = 100.0;
    axis.Step();
    EXPECT_DOUBLE_EQ(axis.dPos, 320.0);
    EXPECT_EQ(axis.bAtEdge, 1);
    // Moving backwards at the start stays at the edge.
    axis.SetAutoScroll(TRUE, -480);
    axis.Step();
    EXPECT_DOUBLE_EQ(axis.dPos, 320.0);
    SetSubSteps(1);
}

TEST(ScrollAxis, FollowsAnObjectUnlessItScrollsByItself)
{
    struct FOLLOWCASE {
        int nAxis;
        double dObj;
        int nSize;
        double dAfter;
    } cases[] = {
        {0, 1000.0, 32, 696.0},  // x - (320 - 16)
        {0, 1000.0, 33, 696.0},  // integer halving of the width
        {0, 400.0, 32, 320.0},   // held at the minimum
        {0, 1900.0, 32, 960.0},  // held at the maximum: 1600 - 640
        {1, 700.0, 48, 484.0},    // y - (240 - 24)
        {1, 1500.0, 48, 1120.0},  // held at the maximum: 1600 - 480
    };
    for (const FOLLOWCASE& c : cases) {
        cScrollAxis axis = Axis(c.nAxis, 40, 500.0);
        axis.bAtEdge = 7;
        axis.Follow(c.dObj, c.nSize);
        EXPECT_DOUBLE_EQ(axis.dPos, c.dAfter) << c.nAxis << " " << c.dObj;
        EXPECT_EQ(axis.bAtEdge, 7);
    }
    cScrollAxis axis = Axis(0, 40, 500.0);
    axis.bAuto = 1;
    axis.Follow(1000.0, 32);
    EXPECT_DOUBLE_EQ(axis.dPos, 500.0);
}

TEST(StageGrid, PitchShiftAndCells)
{
    struct GRIDCASE {
        int nCells, nPitch, nShift, nGridEnd, nFar;
    } cases[] = {
        {30, 64, 6, 1600, 1280},  // 50 grid cells
        {44, 64, 6, 2048, 1728},
        {45, 128, 7, 2080, 1760},
        {20, 64, 6, 1280, 960},
        {1, 32, 5, 672, 352},
        {-10, 16, 4, 320, 0},  // the end of the own area never goes below 0
    };
    for (const GRIDCASE& c : cases) {
        SCOPED_TRACE(c.nCells);
        const cScrollAxis axis = Axis(0, c.nCells);
        EXPECT_EQ(axis.nPitch, c.nPitch);
        EXPECT_EQ(axis.nShift, c.nShift);
        EXPECT_EQ(axis.nGridCells, c.nCells + 20);
        EXPECT_EQ(axis.nGridEnd, c.nGridEnd);
        EXPECT_EQ(axis.nFar, c.nFar);
        EXPECT_EQ(axis.nBase, 320);
    }
    const cScrollAxis vertical = Axis(1, 30);
    EXPECT_EQ(vertical.nPitch, 50);
    EXPECT_EQ(vertical.nShift, 0);

    // Pixel (319, 320) lies in the last margin column and the first stage row.
    cActorStage stage(30, 15, 1);
    EXPECT_EQ(static_cast<int>(g_MapCells.size()), 64 * 35);
    MapCellAt(319 >> 5, 320 >> 5).m_nGraphic = 5;
    EXPECT_EQ(g_MapCells[9 + (10 << 6)].m_nGraphic, 5);
}

TEST(StageGrid, UpdateStepsGravityAndFallOffFromTheHitLevel)
{
    struct LEVELCASE {
        int nLevel, nSteps;
        double dGravityPerStep, dSpeedLimit;
        int nFallOff;
    } cases[] = {
        {1, 1, 0.5, 6.0, 8},
        {10, 10, 0.005, 6.0, 80},
        {11, 1, 0.5, 60.0, 8},
        {15, 5, 0.02, 12.0, 40},
    };
    for (const LEVELCASE& c : cases) {
        SCOPED_TRACE(c.nLevel);
        cEdStage stage;
        stage.m_dGravity = 0.5;
        stage.SetHitLevel(c.nLevel);
        SetStageSteps(stage);
        EXPECT_EQ(g_nSubSteps, c.nSteps);
        EXPECT_EQ(g_dSubSteps, static_cast<double>(c.nSteps));
        EXPECT_DOUBLE_EQ(g_StageValues.dGravity, c.dGravityPerStep);
        EXPECT_DOUBLE_EQ(g_StageValues.dSpeedLimit, c.dSpeedLimit);
        EXPECT_EQ(g_StageValues.nFallOffLimit, c.nFallOff);
    }
    SetSubSteps(1);
    g_StageValues = STAGEVALUES();
}

TEST(ScreenEdge, PushRule)
{
    // The window at 500 on the horizontal axis; a 32-dot box with a 48-dot picture centred.
    cScrollAxis axis = Axis(0, 40, 500.0);
    struct EDGECASE {
        int nLow, nHigh, nPicOfs, nSide;
        double dPos;
    } cases[] = {
        {-8, 39, 8, kEdgeNone, 0.0},   // the box starts at the window's first dot
        {-9, 38, 8, kEdgeLow, 500.0},  // one dot left of the window
        {599, 646, 8, kEdgeNone, 0.0}, // the box ends one dot before the last column
        {600, 647, 8, kEdgeHigh, 500.0 + 640 - 32 - 1},
        {0, 31, 0, kEdgeNone, 0.0},
        {607, 638, 0, kEdgeNone, 0.0},
        {608, 639, 0, kEdgeHigh, 500.0 + 640 - 32 - 1},
    };
    for (const EDGECASE& c : cases) {
        const EDGEPUSH push = ScreenEdgePush(axis, c.nLow, c.nHigh, c.nPicOfs, 32);
        EXPECT_EQ(push.nSide, c.nSide) << c.nLow;
        if (c.nSide != kEdgeNone) {
            EXPECT_DOUBLE_EQ(push.dPos, c.dPos) << c.nLow;
        }
    }
}

class ScreenEdgeTest : public ::testing::Test {
protected:
    ScreenEdgeTest() : m_Stage(60, 40, 1) {}
    // Player 1 (32 x 32) with both windows at 500 (placing it made them follow it).
    cPlayer& AddPlayer(int bFly)
    {
        cEdChara entry = MakeEntry();
        entry.m_nFly = bFly;
        cPlayer& player = m_Stage.AddPlayer(entry, 20, 20);
        player.m_bFly = bFly;
        m_Stage.m_Scene.m_ScrollX.dPos = 500.0;
        m_Stage.m_Scene.m_ScrollY.dPos = 500.0;
        return player;
    }
    cActorStage m_Stage;
};

TEST_F(ScreenEdgeTest, AutoScrollPushesAWalkerAndCrushesItAtTheBottom)
{
    cSceneStage& scene = m_Stage.m_Scene;
    cPlayer& player = AddPlayer(0);
    // Nothing moves a walker while the axes do not scroll by themselves.
    player.m_dX = 400.0;
    scene.ScreenEdgeX(player);
    EXPECT_DOUBLE_EQ(player.m_dX, 400.0);
    EXPECT_EQ(player.m_bHitL, 0);

    scene.m_ScrollX.bAuto = 1;
    scene.m_ScrollY.bAuto = 1;
    player.m_dX = 480.0;
    player.m_dY = 700.0;
    scene.ScreenEdgeX(player);
    EXPECT_DOUBLE_EQ(player.m_dX, 500.0);
    EXPECT_EQ(player.m_bHitL, 1);
    EXPECT_EQ(player.m_bHitR, 0);

    player.m_dY = 500.0 + 470;
    EXPECT_EQ(scene.ScreenEdgeY(player), 2);
    EXPECT_DOUBLE_EQ(player.m_dY, 500.0 + 480 - 32 - 1);
    EXPECT_EQ(player.m_bHitD, 1);
}

TEST_F(ScreenEdgeTest, AFlyerIsOnlyPushed)
{
    cSceneStage& scene = m_Stage.m_Scene;
    cPlayer& player = AddPlayer(1);
    // Axes that scroll by themselves (at speed 0) do not follow the player.
    scene.m_ScrollX.bAuto = 1;
    scene.m_ScrollY.bAuto = 1;
    player.m_dX = 1200.0;
    scene.ScreenEdgeX(player);
    EXPECT_DOUBLE_EQ(player.m_dX, 500.0 + 640 - 32 - 1);
    EXPECT_EQ(player.m_bHitR, 1);
    player.m_dY = 1200.0;
    EXPECT_EQ(scene.ScreenEdgeY(player), 0);
    EXPECT_EQ(player.m_bHitD, 1);
    player.m_dY = 100.0;
    EXPECT_EQ(scene.ScreenEdgeY(player), 0);
    EXPECT_DOUBLE_EQ(player.m_dY, 500.0);
    EXPECT_EQ(player.m_bHitU, 1);
}

// Records what the scene's virtual steps were asked to do.
class RecordingScene : public cSceneStage {
public:
    void Init() override { ++m_nInits; }
    void FadeIn() override { ++m_nFadeIns; }
    void Exit() override { ++m_nExits; }
    void DrawStage(int, int, int, int) override { ++m_nDraws; }
    int m_nInits = 0, m_nFadeIns = 0, m_nExits = 0, m_nDraws = 0;
};

TEST(StageScene, ConstructionStateTableAndRun)
{
    g_SaveData.m_nBgm = 7;
    RecordingScene scene;
    EXPECT_EQ(scene.m_nState, -1);
    EXPECT_EQ(g_SaveData.m_nBgm, 0);
    EXPECT_EQ(scene.m_CharaGroups.GetSize(), kForceCount);
    EXPECT_EQ(scene.m_ShotGroups.GetSize(), kForceCount);
    EXPECT_EQ(scene.m_StageVars.GetSize(), kStageVarCount);
    EXPECT_EQ(scene.m_ScrollX.dPos, 0.0);
    EXPECT_EQ(scene.m_ScrollY.nScreen, 480);
    EXPECT_EQ(scene.m_bClosing, 0);
    EXPECT_EQ(scene.m_pCurChara, nullptr);

    // The first frame initialises and runs state 0, the fade-in.
    scene.Run();
    EXPECT_EQ(scene.m_nInits, 1);
    EXPECT_EQ(scene.m_nFadeIns, 1);
    EXPECT_EQ(scene.m_nState, kStateFadeIn);
    scene.Run();
    EXPECT_EQ(scene.m_nInits, 1);
    EXPECT_EQ(scene.m_nFadeIns, 2);
    scene.m_nState = kStateExit;
    scene.Run();
    EXPECT_EQ(scene.m_nExits, 1);
    // A play state with no stage set up only draws its frame.
    scene.m_nState = kStatePlay;
    scene.Run();
    EXPECT_EQ(scene.m_nDraws, 1);

    g_pStageScene = &scene;
    {
        cSceneStage other;
    }
    EXPECT_EQ(g_pStageScene, &scene);
}

TEST(StageScene, DestructionForgetsTheLiveScene)
{
    auto* pScene = new cSceneStage;
    g_pStageScene = pScene;
    pScene->m_ShotGroups[3].push_back(nullptr);
    delete pScene;
    EXPECT_EQ(g_pStageScene, nullptr);
}

TEST(StageScene, TakeLife)
{
    struct LIFECASE {
        BOOL bSingleStage;
        int nLives, nResult, nAfter;
    } cases[] = {
        {TRUE, 0, 1, 0},               // test play takes nothing
        {TRUE, 3, 1, 3},
        {FALSE, 999999, 1, 999999},    // infinite
        {FALSE, 3, 1, 2},
        {FALSE, 1, 1, 0},
        {FALSE, 0, 0, 0},              // no life left
    };
    for (const LIFECASE& c : cases) {
        cSaveData save;
        save.m_nLives = c.nLives;
        EXPECT_EQ(cSceneStage::TakeLife(save, c.bSingleStage), c.nResult) << c.nLives;
        EXPECT_EQ(save.m_nLives, c.nAfter) << c.nLives;
    }
}

TEST(StageScene, ResetRunStartsScoresLivesAndCounters)
{
    for (BOOL bSingleStage : {FALSE, TRUE}) {
        cSceneStage scene;
        cSaveData save;
        save.m_nStartLives = 3;
        save.m_nLives = 0;
        save.m_nScore = save.m_nResultScore = 50;
        save.m_nTotalScore = 70;  // the sum of best scores stays
        save.m_nResultTimeLeft = save.m_nResultClearTime = save.m_nResultHP = save.m_nResultSP = 9;
        save.m_nStage = 4;
        scene.m_ScrollX.dPos = scene.m_ScrollY.dPos = 700.0;
        scene.m_nStep = scene.m_nCount = scene.m_nCount2 = scene.m_bButtonLatch = scene.m_nTime = 5;
        scene.m_bRankDone = 1;
        scene.ResetRun(save, bSingleStage);
        EXPECT_EQ(save.m_nLives, 3);
        EXPECT_EQ(save.m_nScore + save.m_nResultScore, 0);
        EXPECT_EQ(save.m_nTotalScore, 70);
        EXPECT_EQ(save.m_nResultTimeLeft + save.m_nResultClearTime + save.m_nResultHP + save.m_nResultSP, 0);
        EXPECT_EQ(save.m_nStage, bSingleStage ? 1 : 4);
        EXPECT_EQ(scene.m_ScrollX.dPos + scene.m_ScrollY.dPos, 0.0);
        EXPECT_EQ(scene.m_nStep + scene.m_nCount + scene.m_nCount2 + scene.m_bButtonLatch + scene.m_nTime, 0);
        EXPECT_EQ(scene.m_bRankDone, 0);
        // The first try then takes one life.
        EXPECT_EQ(cSceneStage::TakeLife(save, bSingleStage), 1);
        EXPECT_EQ(save.m_nLives, bSingleStage ? 3 : 2);
    }
}

TEST(StageScene, GameModesAndRecordKinds)
{
    const int kinds[] = {kRecordStory, kRecordStory, kRecordChallenge, kRecordFree, kRecordReplay, -1, -1, -1};
    for (int nMode = 0; nMode < 8; ++nMode) EXPECT_EQ(RecordKindOf(nMode), kinds[nMode]) << nMode;
}

TEST(StageScene, WaitDescription)
{
    cWaitDesc wait;
    wait.Set(1, 1, 30, 0);
    EXPECT_EQ(wait.nDelay, 10);
    EXPECT_EQ(wait.nFrames, 30);
    wait.nSpare = 4;
    wait.Set(1, 1, 30, 1);
    EXPECT_EQ(wait.nDelay, 0);
    EXPECT_EQ(wait.nSpare, 0);
    wait.Set(2, 1, 5, 0);
    EXPECT_EQ(wait.nDelay, 0);
    wait.Set(1, 0, 5, 0);
    EXPECT_EQ(wait.nDelay, 0);
    EXPECT_EQ(wait.bWaitKey, 0);
}

}  // namespace
