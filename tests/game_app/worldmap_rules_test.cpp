// The world map's rules as functions: which page of an event shows, the walls, the walker's
// step, the cell index and the lives a world starts with.
#include <gtest/gtest.h>

#include "actor_globals.h"
#include "game_globals.h"
#include "report_fixture.h"
#include "save_data.h"
#include "scene_worldmap.h"
#include "system.h"
#include "worldmap.h"

namespace {

constexpr int kOpenChip = 5;  // default chips 0-4 are impassable, 5-9 passable
constexpr int kWallChip = 0;

class WorldMapRules : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_system = g_System;
        m_map = g_WorldMap;
        g_WorldMap = cEdWorldMap();
        g_WorldMap.SetSize(20, 15);
        for (int& cell : g_WorldMap.m_vnCells) cell = kOpenChip;
        g_SaveData.Reset();
        g_CursorStack.Reset();
    }
    void TearDown() override
    {
        g_System = m_system;
        g_WorldMap = m_map;
        g_SaveData.Reset();
        g_CursorStack.Reset();
        ReportFixture::TearDown();
    }
    static void SetChip(int nCol, int nRow, int nChip)
    {
        g_WorldMap.m_vnCells.At(cSceneWorldMap::CellIndex(g_WorldMap, nCol, nRow)) = nChip;
    }
    // An event of one page of the kind at (column, row); its page to set conditions on.
    static cEdWorldEventPage& PutEvent(int nCol, int nRow, int nKind)
    {
        cEdWorldEvent event;
        event.m_vPages[0].m_nType = nKind;
        g_WorldMap.PutEvent(event, nCol, nRow);
        return g_WorldMap.FindEvent(nCol, nRow)->m_vPages[0];
    }
    // The walker at (column, row) with one step of the keys taken; its cell afterwards.
    POINT Step(int nCol, int nRow, short nKeys)
    {
        CURSORENTRY& cursor = g_CursorStack.Top();
        cursor = CURSORENTRY{{nCol, nRow}, 0, 0};
        m_Scene.MoveCursor(nKeys);
        return {g_CursorStack.Top().nIndex[0], g_CursorStack.Top().nIndex[1]};
    }

    cEdSystem m_system;
    cEdWorldMap m_map;
    cSceneWorldMap m_Scene;
};

TEST_F(WorldMapRules, APageShowsWhenItsConditionsHold)
{
    cEdWorldEvent event;
    cEdWorldEventPage& page = event.m_vPages[0];
    page.m_nCondVar = 7;
    page.m_nCondValue = 3;
    // The comparison codes against the value 3 (variable 7 holds 2, 3 or 4); other codes fail.
    struct COMPARECASE {
        int nCode;
        bool abShows[3];  // variable 2, 3, 4
    } cases[] = {{0, {false, true, false}},  {1, {true, false, true}}, {2, {false, true, true}},
                 {3, {true, true, false}},   {4, {false, false, true}}, {5, {true, false, false}},
                 {6, {false, false, false}}, {-1, {false, false, false}}};
    for (const COMPARECASE& c : cases) {
        page.m_nComparison = c.nCode;
        for (int i = 0; i < 3; ++i) {
            g_SaveData.m_vCommonVars[7] = 2 + i;
            EXPECT_EQ(cSceneWorldMap::FindPage(&event) != nullptr, c.abShows[i]) << c.nCode << " " << 2 + i;
        }
    }
    // Variable number 0 is no condition, whatever the comparison.
    page.m_nCondVar = 0;
    EXPECT_NE(cSceneWorldMap::FindPage(&event), nullptr);

    // The required world must be cleared; 0 (and less) is always.
    page.m_nRequiredWorld = 4;
    EXPECT_EQ(cSceneWorldMap::FindPage(&event), nullptr);
    g_SaveData.m_vWorldCleared[4] = 1;
    EXPECT_NE(cSceneWorldMap::FindPage(&event), nullptr);
    page.m_nRequiredWorld = -1;
    EXPECT_NE(cSceneWorldMap::FindPage(&event), nullptr);

    // The total score at least the page's.
    page.m_nRequiredTotalScore = 500;
    g_SaveData.m_nTotalScore = 499;
    EXPECT_EQ(cSceneWorldMap::FindPage(&event), nullptr);
    g_SaveData.m_nTotalScore = 500;
    EXPECT_EQ(cSceneWorldMap::FindPage(&event), &page);

    // The first page that holds, in page order; none without an event.
    event.m_vPages.resize(3);
    event.m_vPages[0].m_nRequiredWorld = 9;
    event.m_vPages[2].m_nType = kEventWall;
    EXPECT_EQ(cSceneWorldMap::FindPage(&event), &event.m_vPages[1]);
    EXPECT_EQ(cSceneWorldMap::FindPage(nullptr), nullptr);
}

TEST_F(WorldMapRules, ClearedAndPassable)
{
    cEdWorldEventPage page;
    page.m_nWorldNo = 3;
    EXPECT_FALSE(cSceneWorldMap::IsCleared(page));
    EXPECT_FALSE(cSceneWorldMap::IsPassable(page));
    page.m_bPassableUncleared = 1;
    EXPECT_TRUE(cSceneWorldMap::IsPassable(page));
    page.m_bPassableUncleared = 0;
    g_SaveData.m_vWorldCleared[3] = 1;
    EXPECT_TRUE(cSceneWorldMap::IsCleared(page));
    EXPECT_TRUE(cSceneWorldMap::IsPassable(page));
    // World 0 counts as cleared from the start.
    page.m_nWorldNo = 0;
    EXPECT_TRUE(cSceneWorldMap::IsCleared(page));
}

TEST_F(WorldMapRules, WallsByChipAndByPage)
{
    SetChip(4, 4, kWallChip);
    SetChip(6, 4, kWallChip);
    PutEvent(6, 4, kEventRoad);  // a road over a wall chip
    PutEvent(8, 4, kEventWall);  // a wall page over an open chip
    cEdWorldEventPage& hidden = PutEvent(10, 4, kEventWall);
    hidden.m_nRequiredWorld = 5;  // never shows: the chip decides
    SetChip(12, 4, kWallChip);
    cEdWorldEventPage& hiddenRoad = PutEvent(12, 4, kEventRoad);
    hiddenRoad.m_nRequiredWorld = 5;
    struct WALLCASE {
        int nCol;
        bool bBlocked;
    } cases[] = {{3, false}, {4, true}, {6, false}, {8, true}, {10, false}, {12, true}};
    for (const WALLCASE& c : cases) EXPECT_EQ(cSceneWorldMap::IsBlocked(c.nCol, 4), c.bBlocked) << c.nCol;
}

TEST_F(WorldMapRules, TheWalkerStepsByTheFirstDirectionBitOnly)
{
    struct STEPCASE {
        short nKeys;
        POINT to;
        int nFacing;
    } cases[] = {
        {CURSOR_KEY_LEFT | CURSOR_KEY_RIGHT, {4, 5}, kFacingLeft},
        {CURSOR_KEY_RIGHT | CURSOR_KEY_UP | CURSOR_KEY_DOWN, {6, 5}, kFacingRight},
        {CURSOR_KEY_UP | CURSOR_KEY_DOWN, {5, 4}, kFacingUp},
        {CURSOR_KEY_DOWN, {5, 6}, kFacingDown},
    };
    for (const STEPCASE& c : cases) {
        const POINT to = Step(5, 5, c.nKeys);
        EXPECT_EQ(to.x, c.to.x) << c.nKeys;
        EXPECT_EQ(to.y, c.to.y) << c.nKeys;
        EXPECT_EQ(m_Scene.Facing(), c.nFacing);
        EXPECT_EQ(m_Scene.ViewOrigin().x, c.to.x - 9);
        EXPECT_EQ(m_Scene.ViewOrigin().y, c.to.y - 7);
        EXPECT_EQ(g_SaveData.m_nPrevMapX, 5);
        EXPECT_EQ(g_SaveData.m_nPrevMapY, 5);
        EXPECT_EQ(g_CursorStack.Top().x, 288);
        EXPECT_EQ(g_CursorStack.Top().y, 224);
    }
    // The edges hold the walker.
    const POINT corner = Step(0, 0, CURSOR_KEY_LEFT);
    EXPECT_EQ(corner.x, 0);
    EXPECT_EQ(Step(0, 0, CURSOR_KEY_UP).y, 0);
    EXPECT_EQ(Step(19, 14, CURSOR_KEY_RIGHT).x, 19);
    EXPECT_EQ(Step(19, 14, CURSOR_KEY_DOWN).y, 14);
}

TEST_F(WorldMapRules, ARefusedStepLeavesTheWalkerAndTheViewWhereTheyWere)
{
    SetChip(6, 5, kWallChip);
    Step(5, 5, CURSOR_KEY_UP);  // view from (5, 4)
    const POINT to = Step(5, 5, CURSOR_KEY_RIGHT);
    EXPECT_EQ(to.x, 5);
    EXPECT_EQ(to.y, 5);
    EXPECT_EQ(m_Scene.Facing(), kFacingRight) << "the walker turns to the wall";
    EXPECT_EQ(m_Scene.ViewOrigin().x, 5 - 9);
    EXPECT_EQ(m_Scene.ViewOrigin().y, 4 - 7);
    EXPECT_EQ(g_CursorStack.Top().x, 288);
    // Without a direction nothing is remembered.
    g_SaveData.m_nPrevMapX = -3;
    Step(7, 7, 0);
    EXPECT_EQ(g_SaveData.m_nPrevMapX, -3);
}

TEST_F(WorldMapRules, TheCellIndexClampsAndANegativeRowGivesTheColumn)
{
    // 20 columns: rows are 32 apart.
    ASSERT_EQ(g_WorldMap.m_nPitchShift, 5);
    struct INDEXCASE {
        int nCol, nRow, nIndex;
    } cases[] = {{3, 2, 67}, {3, -1, 3}, {-4, -9, 0}, {25, -1, 19}, {-1, 2, 64}, {19, 40, 19 + 14 * 32}};
    for (const INDEXCASE& c : cases)
        EXPECT_EQ(cSceneWorldMap::CellIndex(g_WorldMap, c.nCol, c.nRow), c.nIndex) << c.nCol << "," << c.nRow;
}

TEST_F(WorldMapRules, TheLivesAWorldStartsWith)
{
    g_System.m_vnLives.assign({5, 7, 9, 99});
    struct LIVESCASE {
        int bShare, bInfinite, nLives, nStart;
    } cases[] = {
        {1, 0, 2, 3},            // shared: what is left, and the one the start takes
        {0, 0, 2, 5},            // not shared: the story's initial lives
        {1, 1, 2, 999999},       // infinite
        {0, 1, 999999, 999999},  // infinite stays infinite without sharing too
    };
    for (const LIVESCASE& c : cases) {
        g_System.m_bStoryShareLives = c.bShare;
        g_System.m_vbInfiniteLives.assign({c.bInfinite, 0, 0, 0});
        EXPECT_EQ(cSceneWorldMap::EnteringLives(c.nLives), c.nStart) << c.bShare << c.bInfinite;
    }
}

}  // namespace
