/*
 * Tests the world map editor state on a fresh 20 x 15 map: size-limited undo and redo snapshots of
 * cells and events, chip and event modes that keep separate selections and brushes, picking up and
 * stamping chip rectangles, and automatic world numbers for placed events. Edit imitates one
 * editing step: an undo point, an emptied redo list, then one changed cell.
 */
#include <gtest/gtest.h>

#include "worldmap_edit_state.h"

namespace {

// 2^40 bytes, so no push in these tests is refused for size.
constexpr unsigned long long kPlenty = 1ULL << 40;

// A 20 x 15 map of chip 0 with one event template "T" (a world page).
struct WorldFixture : public ::testing::Test {
    void SetUp() override
    {
        map = cEdWorldMap();
        map.m_vTemplates[0].m_strName = "T";
        state.Reset(map);
    }
    // Rows lie 1 << m_nPitchShift cells apart; with a shift of 5, cell (3, 2) is index 67.
    void SetCell(int x, int y, int nChip) { map.m_vnCells[(static_cast<size_t>(y) << map.m_nPitchShift) + x] = nChip; }
    int Cell(int x, int y) { return WorldCellChip(map, x, y); }
    // One edit: an undo point, then chip n at (x, 0).
    void Edit(int x, int n)
    {
        ASSERT_EQ(1, state.PushUndo(state.m_Undo, map, kPlenty));
        state.m_Redo.Clear();
        SetCell(x, 0, n);
    }

    cEdWorldMap map;
    cWorldMapEditState state;
};

using WorldMapEditStateTest = WorldFixture;

TEST_F(WorldMapEditStateTest, ThreeUndoStepsAndAnEditEmptiesRedo)
{
    // The edits write 1..4 into cells 1..4 of row 0, yet only three undo steps come back.
    for (int i = 1; i <= 4; ++i) Edit(i, i);
    int nSteps = 0;
    while (state.Undo(map, kPlenty)) ++nSteps;
    EXPECT_EQ(3, nSteps);
    // Cells 2..4 are back to 0; the first edit was beyond the history.
    EXPECT_EQ(1, Cell(1, 0));
    EXPECT_EQ(0, Cell(2, 0));
    EXPECT_EQ(0, Cell(4, 0));
    EXPECT_EQ(1, state.Redo(map, kPlenty));
    EXPECT_EQ(2, Cell(2, 0));
    EXPECT_FALSE(state.m_Redo.Empty());
    // Edit clears m_Redo itself, so Redo then has nothing to apply.
    Edit(7, 9);
    EXPECT_TRUE(state.m_Redo.Empty());
    EXPECT_EQ(0, state.Redo(map, kPlenty));
}

TEST_F(WorldMapEditStateTest, UndoAndRedoRestoreEventsToo)
{
    const cEdWorldMap before = map;
    Edit(0, 3);
    // PlaceEventBrush adds no undo point: two undos reach the map from before the first edit.
    PlaceEventBrush(map, state, 5, 5, true);
    state.PushUndo(state.m_Undo, map, kPlenty);
    map.DeleteEventsAt(5, 5);
    ASSERT_EQ(1, state.Undo(map, kPlenty));
    ASSERT_EQ(1u, map.m_vEvents.size());
    ASSERT_EQ(1, state.Undo(map, kPlenty));
    EXPECT_TRUE(map.m_vEvents.empty());
    EXPECT_TRUE(map.m_vnCells == before.m_vnCells);
    ASSERT_EQ(1, state.Redo(map, kPlenty));
    ASSERT_EQ(1, state.Redo(map, kPlenty));
    EXPECT_TRUE(map.m_vEvents.empty());
    EXPECT_EQ(3, Cell(0, 0));
}

TEST_F(WorldMapEditStateTest, TooLittleMemoryEmptiesTheHistoryAndKeepsTheMap)
{
    Edit(1, 1);
    Edit(2, 2);
    ASSERT_EQ(1, state.Undo(map, kPlenty));
    const unsigned long long nSize = cWorldMapEditState::SnapshotSize(map);
    EXPECT_EQ(4ULL * map.m_vnCells.size(), nSize);
    // The undo's own push onto the redo lists fails: nothing is restored.
    EXPECT_EQ(0, state.Undo(map, nSize));
    // The failed undo drops both lists; cell 1 keeps 1 where the remaining undo point would have
    // restored 0.
    EXPECT_TRUE(state.m_Undo.Empty());
    EXPECT_TRUE(state.m_Redo.Empty());
    EXPECT_EQ(1, Cell(1, 0));
    // Even with both lists empty, a limit of exactly one snapshot's size refuses a push.
    EXPECT_EQ(0, state.PushUndo(state.m_Undo, map, nSize));
    EXPECT_TRUE(state.m_Undo.Empty());
    PlaceEventBrush(map, state, 1, 1, false);
    // One placed event makes the snapshot 92 bytes larger than 4 bytes per cell.
    EXPECT_EQ(nSize + 76 + 16, cWorldMapEditState::SnapshotSize(map));
}

TEST_F(WorldMapEditStateTest, ModesKeepTheirOwnSelectionAndBrush)
{
    EXPECT_EQ(kWorldModeChips, state.m_nMode);
    state.m_nSelection = 7;
    state.m_nBrushWidth = 3;
    EXPECT_TRUE(state.ToggleMode());
    EXPECT_EQ(kWorldModeEvents, state.m_nMode);
    // Event mode starts on template 0 with width 1, while chip mode's 7 and 3 wait for the way
    // back.
    EXPECT_EQ(0, state.m_nSelection);
    EXPECT_EQ(1, state.m_nBrushWidth);
    EXPECT_STREQ("T", state.m_EventBrush.m_strName.GetStr());
    // Asking for the mode already set, and for mode 2, both return false.
    EXPECT_FALSE(state.SetMode(1));
    EXPECT_FALSE(state.SetMode(2));
    EXPECT_TRUE(state.ToggleMode());
    EXPECT_EQ(7, state.m_nSelection);
    EXPECT_EQ(3, state.m_nBrushWidth);
    // Without templates event mode starts with nothing selected.
    map.m_vTemplates.clear();
    state.Reset(map);
    state.SetMode(1);
    EXPECT_EQ(-1, state.m_nSelection);
    EXPECT_EQ(0, state.m_nBrushWidth);
}

TEST_F(WorldMapEditStateTest, PickUpInBothDirectionsGivesTheSameBrush)
{
    // Fills (2..5, 3..5) with (x + 4y) mod 10, e.g. 7 at offset (3, 1).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) SetCell(2 + x, 3 + y, (x + y * 4) % 10);
    const struct {
        int x0, y0, x1, y1;
    } drags[] = {{2, 3, 5, 5}, {5, 5, 2, 3}, {5, 3, 2, 5}};
    for (const auto& d : drags) {
        state.StartPickUp(d.x0, d.y0);
        EXPECT_EQ(-1, state.m_nSelection);
        state.FinishPickUp(map, d.x1, d.y1);
        EXPECT_EQ(0, state.m_bPickUpRunning);
        EXPECT_EQ(0, state.m_bPickUp);
        ASSERT_EQ(4, state.m_nBrushWidth);
        ASSERT_EQ(3, state.m_nBrushHeight);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ((x + y * 4) % 10, state.Brush(y, x));
    }
}

TEST_F(WorldMapEditStateTest, PickUpOnAMapWiderThanTheBrushIsClamped)
{
    ASSERT_EQ(1, map.SetSize(300, 200));
    SetCell(299, 199, 4);
    SetCell(199, 149, 3);
    state.StartPickUp(0, 0);
    state.FinishPickUp(map, 299, 199);
    EXPECT_EQ(kWorldBrushWidth, state.m_nBrushWidth);
    EXPECT_EQ(kWorldBrushHeight, state.m_nBrushHeight);
    // Cell (199, 149) sits at brush row 149, column 199: the clamp keeps the drag's top-left part.
    EXPECT_EQ(3, state.Brush(149, 199));
    EXPECT_EQ(kWorldBrushWidth * kWorldBrushHeight, static_cast<int>(state.m_vnBrush.size()));
}

TEST_F(WorldMapEditStateTest, StampingStaysInsideTheMapAndTakesOnlyKnownChips)
{
    state.m_nBrushWidth = 3;
    state.m_nBrushHeight = 2;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) state.Brush(r, c) = 5 + c;
    state.Brush(1, 0) = 99;  // not a chip of the map: the cell is left as it is
    // At (18, 14) only brush row 0, columns 0 and 1, lie inside the 20 x 15 map.
    StampChipBrush(map, state, 18, 14);
    EXPECT_EQ(5, Cell(18, 14));
    EXPECT_EQ(6, Cell(19, 14));
    EXPECT_EQ(-1, Cell(20, 14));
    int nPainted = 0;
    for (int v : map.m_vnCells) nPainted += v != 0;
    EXPECT_EQ(2, nPainted);
    StampChipBrush(map, state, 0, 0);
    // At (0, 0) brush row 1 puts 99 over (0, 1), which stays 0, and 6 at (1, 1).
    EXPECT_EQ(0, Cell(0, 1));
    EXPECT_EQ(6, Cell(1, 1));
}

TEST_F(WorldMapEditStateTest, AutomaticWorldNumbersTakeTheSmallestFreeOne)
{
    PlaceEventBrush(map, state, 1, 1, true);
    PlaceEventBrush(map, state, 2, 1, true);
    PlaceEventBrush(map, state, 3, 1, true);
    EXPECT_EQ(3, map.FindEvent(3, 1)->m_vPages[0].m_nWorldNo);
    map.DeleteEventsAt(2, 1);
    PlaceEventBrush(map, state, 4, 1, true);
    // Deleting the event at (2, 1) frees 2, the smallest free number.
    EXPECT_EQ(2, map.FindEvent(4, 1)->m_vPages[0].m_nWorldNo);
    // Replacing a placed event may reuse its own number.
    PlaceEventBrush(map, state, 1, 1, true);
    // Placing over (1, 1) frees its own 1 before the choice, so 1 returns instead of 4.
    EXPECT_EQ(1, map.FindEvent(1, 1)->m_vPages[0].m_nWorldNo);
    // Without the option the template's number stays.
    PlaceEventBrush(map, state, 5, 1, false);
    EXPECT_EQ(0, map.FindEvent(5, 1)->m_vPages[0].m_nWorldNo);
    // Roads and walls get no number.
    state.m_EventBrush.m_vPages[0].m_nType = 1;
    PlaceEventBrush(map, state, 6, 1, true);
    EXPECT_EQ(0, map.FindEvent(6, 1)->m_vPages[0].m_nWorldNo);
    EXPECT_EQ(5u, map.m_vEvents.size());  // at columns 1, 3, 4, 5 and 6
}

}  // namespace
