// The mouse tools and the undo history on stages built in the test, without a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_tools.h"
#include "temp_folder.h"

namespace {

// A stage of the given size with no entries placed; blocks graphic g are written as g.
class StageToolsTest : public ::testing::Test {
protected:
    // Each test starts from the minimum stage size with the block layer current.
    void SetUp() override { MakeStage(kMinStageWidth, kMinStageHeight); }

    void MakeStage(int nWidth, int nHeight)
    {
        m_Stage.SetDefault();
        ASSERT_TRUE(m_Stage.SetSize(nWidth, nHeight, 0, 0));
        m_State.m_nLayer = kLayerBlocks;
    }

    // A block pen of nW x nH entries with graphics 1, 2, 3 … row by row.
    void SetBlockPen(int nW, int nH, int nEntries = -1)
    {
        m_State.m_nPenW = nW;
        m_State.m_nPenH = nH;
        // nEntries lets the pen claim a size larger than the entries it really has.
        Recreate(m_State.m_PenBlock, static_cast<size_t>(nEntries < 0 ? nW * nH : nEntries));
        for (int i = 0; i < m_State.m_PenBlock.GetSize(); ++i) m_State.m_PenBlock.At(i).m_nGraphic = static_cast<short>(i + 1);
    }

    short Block(int x, int y) { return m_Stage.m_vBlock.At(m_Stage.CellIndex(x, y)).m_nGraphic; }
    void SetBlock(int x, int y, int g) { m_Stage.m_vBlock.At(m_Stage.CellIndex(x, y)).m_nGraphic = static_cast<short>(g); }

    // Rows of block graphics of the stage's top-left corner, one character a cell ('.' empty).
    std::vector<std::string> BlockRows(int nW, int nH)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < nH; ++y) {
            std::string row;
            // '0' + graphic is readable only for graphics 1 … 9, the range these tests use.
            for (int x = 0; x < nW; ++x) row += Block(x, y) ? static_cast<char>('0' + Block(x, y)) : '.';
            rows.push_back(row);
        }
        return rows;
    }

    int CountBlocks()
    {
        int n = 0;
        for (int y = 0; y < m_Stage.m_nHeight; ++y)
            for (int x = 0; x < m_Stage.m_nWidth; ++x) n += Block(x, y) != 0;
        return n;
    }

    int CountPlayers()
    {
        int n = 0;
        for (const cEdChara& c : m_Stage.m_vChara) n += c.m_nGraphic != 0 && c.m_nControl == 0;
        return n;
    }

    cEdStage m_Stage;
    cStageEditState m_State;
};

TEST_F(StageToolsTest, PenPutsOnlyTheColumnsThatFitAtTheEdge)
{
    // A 3 x 2 pen placed two cells from the right edge keeps its first two columns: entries 1 and
    // 2 on row 0 and entries 4 and 5 on row 1, four cells in all.
    SetBlockPen(3, 2);
    PlacePen(m_Stage, m_State, false, m_Stage.m_nWidth - 2, 0);
    EXPECT_EQ(1, Block(m_Stage.m_nWidth - 2, 0));
    EXPECT_EQ(2, Block(m_Stage.m_nWidth - 1, 0));
    EXPECT_EQ(5, Block(m_Stage.m_nWidth - 1, 1));
    EXPECT_EQ(4, CountBlocks());
}

TEST_F(StageToolsTest, LineAlternatesTheFirstRowOfTheWidePen)
{
    SetBlockPen(2, 2);
    // From (0, 0) to (5, 2) each step places only the pen's first row, two cells wide, and the
    // steps move two across and one down.
    PlaceLine(m_Stage, m_State, false, 0, 0, 5, 2);
    const std::vector<std::string> expected = {"12....", "..12..", "....12"};
    EXPECT_EQ(expected, BlockRows(6, 3));
}

TEST_F(StageToolsTest, LineStopsAfter200Cells)
{
    MakeStage(300, kMinStageHeight);
    SetBlockPen(1, 1);
    // The line asks for 300 cells but stops after 200 placements, so x = 200 … 299 stay empty.
    PlaceLine(m_Stage, m_State, false, 0, 0, 299, 0);
    EXPECT_EQ(200, CountBlocks());
    EXPECT_NE(0, Block(199, 0));
    EXPECT_EQ(0, Block(200, 0));
}

TEST_F(StageToolsTest, RectangleDraggedBackwardsIsTiledFromItsTopLeft)
{
    SetBlockPen(2, 2);
    // The corners (4, 2) and (0, 0) give x 0 … 4 and y 0 … 2. Tiling starts at (0, 0), so column 4
    // shows only the pen's left column.
    PlaceRect(m_Stage, m_State, false, CELLRECT::FromCorners(4, 2, 0, 0));
    const std::vector<std::string> expected = {"12121.", "34343.", "12121.", "......"};
    EXPECT_EQ(expected, BlockRows(6, 4));
}

TEST_F(StageToolsTest, FillTilesTheConnectedRegionOnly)
{
    SetBlockPen(2, 1);
    // The fill spreads from (0, 0) around the wall at x = 3 through row 4 and reaches every cell.
    // Tiles follow absolute position: column x takes entry x % 2 + 1.
    for (int y = 0; y < 4; ++y) SetBlock(3, y, 9);  // a wall
    FillRegion(m_Stage, m_State, 0, 0);
    EXPECT_EQ((std::vector<std::string>{"121912", "121912", "121912", "121912", "121212"}), BlockRows(6, 5));
    EXPECT_EQ(m_Stage.m_nWidth * m_Stage.m_nHeight, CountBlocks());
}

TEST_F(StageToolsTest, FillOfALongChainStopsAtTheDepthLimit)
{
    // A snake of 20 rows x 300 columns joined at alternate ends: one chain of about 6000 cells.
    MakeStage(300, 40);
    // Odd rows are walls with one gap, at x = 299 for rows 1, 5, 9 … and at x = 0 for rows 3, 7 ….
    // This joins the empty even rows into one path.
    for (int y = 1; y < 40; y += 2)
        for (int x = 0; x < 300; ++x)
            if (!((y / 2) % 2 == 0 ? x == 299 : x == 0)) SetBlock(x, y, 9);
    SetBlockPen(1, 1);
    FillRegion(m_Stage, m_State, 0, 0);
    int nFilled = 0;
    for (const cEdBlock& b : m_Stage.m_vBlock) nFilled += b.m_nGraphic == 1;
    // The fill places exactly kMaxFillDepth cells and stops there.
    EXPECT_EQ(kMaxFillDepth, nFilled);
    EXPECT_EQ(0, Block(0, 39));  // the far end of the chain stays empty
}

TEST_F(StageToolsTest, FillTakesPenEntriesWithinThePensRealSize)
{
    SetBlockPen(3, 3, 2);  // 3 x 3 by its size, 2 entries in truth
    FillRegion(m_Stage, m_State, 0, 0);
    // The two real entries alternate along each row and shift by one between rows.
    EXPECT_EQ((std::vector<std::string>{"121", "212"}), BlockRows(3, 2));
}

TEST_F(StageToolsTest, CharaFillKeepsOnePlayer)
{
    m_State.m_nLayer = kLayerCharas;
    m_State.m_nPenW = m_State.m_nPenH = 1;
    Recreate(m_State.m_PenChara, 1);
    m_State.m_PenChara.At(0).m_nGraphic = 3;
    m_State.m_PenChara.At(0).m_nControl = 0;
    // A fill with a player pen covers many cells, but only one player remains.
    FillRegion(m_Stage, m_State, 5, 5);
    EXPECT_EQ(1, CountPlayers());
}

TEST_F(StageToolsTest, PickedEntryZeroErases)
{
    SetBlock(2, 2, 7);
    Recreate(m_State.m_PenBlock, 1);  // palette entry 0: the empty entry
    PlacePen(m_Stage, m_State, false, 2, 2);
    EXPECT_EQ(0, Block(2, 2));
}

TEST_F(StageToolsTest, ShiftSelectionCopiesAndPlacesAllThreeLayers)
{
    const int nCell = m_Stage.CellIndex(1, 1);
    m_Stage.m_vBlock.At(nCell).m_nGraphic = 4;
    m_Stage.m_vChara.At(nCell).m_nGraphic = 5;
    m_Stage.m_vChara.At(nCell).m_nControl = 1;
    m_Stage.m_vItem.At(nCell).m_nGraphic = 6;
    // Shift copies the 2 x 2 selection from all three layers into the pens, so the chara pen holds
    // 4 entries.
    CopySelectionToPen(m_Stage, m_State, true, CELLRECT::FromCorners(2, 2, 1, 1));
    EXPECT_EQ(2, m_State.m_nPenW);
    EXPECT_EQ(4, m_State.m_PenChara.GetSize());
    // With Shift, all three pens land at (10, 10).
    PlacePen(m_Stage, m_State, true, 10, 10);
    const int nTo = m_Stage.CellIndex(10, 10);
    EXPECT_EQ(4, m_Stage.m_vBlock.At(nTo).m_nGraphic);
    EXPECT_EQ(5, m_Stage.m_vChara.At(nTo).m_nGraphic);
    EXPECT_EQ(6, m_Stage.m_vItem.At(nTo).m_nGraphic);
    // Without Shift only the current layer's pen is placed.
    PlacePen(m_Stage, m_State, false, 12, 12);
    EXPECT_EQ(0, m_Stage.m_vChara.At(m_Stage.CellIndex(12, 12)).m_nGraphic);
}

TEST_F(StageToolsTest, ClearAndReverseActOnTheSelection)
{
    const int nCell = m_Stage.CellIndex(3, 3);
    m_Stage.m_vBlock.At(nCell).m_nGraphic = 4;
    cEdChara& free = m_Stage.m_vChara.At(nCell);
    free.m_nGraphic = 5;
    free.m_bFaceRight = 0;
    cEdChara& inherited = m_Stage.m_vChara.At(m_Stage.CellIndex(4, 3));
    inherited.m_nGraphic = 5;
    inherited.m_bFaceRight = 0;
    inherited.m_bbInherit.At(5) = 1;
    const CELLRECT rect = CELLRECT::FromCorners(3, 3, 4, 3);
    ReverseSelectedCharas(m_Stage, m_State, false, rect);  // block layer current: nothing
    EXPECT_EQ(0, free.m_bFaceRight);
    ReverseSelectedCharas(m_Stage, m_State, true, rect);
    EXPECT_EQ(1, free.m_bFaceRight);
    // The chara with flag 5 of m_bbInherit set keeps its facing.
    EXPECT_EQ(0, inherited.m_bFaceRight);
    // Without Shift only the current block layer is cleared; the chara stays.
    ClearSelection(m_Stage, m_State, false, rect);
    EXPECT_EQ(0, Block(3, 3));
    EXPECT_EQ(5, free.m_nGraphic);
    ClearSelection(m_Stage, m_State, true, rect);
    EXPECT_EQ(0, free.m_nGraphic);
}

// The undo history.
class StageHistoryTest : public StageToolsTest {
protected:
    void SetUp() override
    {
        StageToolsTest::SetUp();
        m_Stage.m_nUndoCount = 3;
        // The depth is set on the stage before ResizeHistory, which returns the depth it could
        // allocate.
        ASSERT_EQ(3, m_State.ResizeHistory(m_Stage));
        SetBlockPen(1, 1);
    }

    // One edit: a snapshot, then a block of graphic g at (g, 0).
    void Edit(int g)
    {
        // The snapshot is taken before the change, so that Undo brings back the state before the
        // block.
        m_State.PushUndo(m_Stage, kUndoBlocks);
        SetBlock(g, 0, g);
    }

    Bytes SavedBytes()
    {
        const std::string path = m_Folder / "stage.stg4_410";
        EXPECT_TRUE(m_Stage.Save(path.c_str()));
        return ReadAllBytes(path);
    }

    TempFolder m_Folder;
};

TEST_F(StageHistoryTest, OldestLevelFallsOffAtTheDepth)
{
    // Four edits at depth 3 drop the snapshot taken before edit 1. Three undos therefore reach the
    // state after edit 1, and all three become redo levels.
    for (int g = 1; g <= 4; ++g) Edit(g);
    int nUndone = 0;
    while (m_State.Undo(m_Stage)) ++nUndone;
    EXPECT_EQ(3, nUndone);
    EXPECT_EQ((std::vector<std::string>{".1..."}), BlockRows(5, 1));  // the state after the first edit
    EXPECT_EQ(3, m_State.m_nRedoCount);
}

TEST_F(StageHistoryTest, AnEditAfterAnUndoEmptiesRedo)
{
    Edit(1);
    Edit(2);
    ASSERT_TRUE(m_State.Undo(m_Stage));
    EXPECT_EQ(1, m_State.m_nRedoCount);
    // A snapshot taken after an undo drops the levels that could have been redone.
    Edit(3);
    EXPECT_EQ(0, m_State.m_nRedoCount);
    EXPECT_FALSE(m_State.Redo(m_Stage));
}

TEST_F(StageHistoryTest, ClearingAllLayersIsUndoneInOneStep)
{
    SetBlock(1, 1, 1);
    m_Stage.m_vItem.At(m_Stage.CellIndex(2, 2)).m_nGraphic = 3;
    // kUndoAll snapshots every layer, so one Undo restores both the block and the item.
    m_State.PushUndo(m_Stage, kUndoAll);
    ClearSelection(m_Stage, m_State, true, CELLRECT{0, 0, m_Stage.m_nWidth - 1, m_Stage.m_nHeight - 1});
    ASSERT_TRUE(m_State.Undo(m_Stage));
    EXPECT_EQ(1, Block(1, 1));
    EXPECT_EQ(3, m_Stage.m_vItem.At(m_Stage.CellIndex(2, 2)).m_nGraphic);
}

TEST_F(StageHistoryTest, UndoneAndRedoneEditsSaveTheSameBytes)
{
    const Bytes before = SavedBytes();
    SetBlockPen(2, 2);
    m_State.PushUndo(m_Stage, kUndoBlocks);
    PlaceRect(m_Stage, m_State, false, CELLRECT::FromCorners(0, 0, 5, 5));
    m_State.PushUndo(m_Stage, kUndoBlocks);
    PlaceLine(m_Stage, m_State, false, 0, 10, 15, 3);
    m_State.PushUndo(m_Stage, kUndoBlocks);
    ClearSelection(m_Stage, m_State, false, CELLRECT::FromCorners(2, 2, 8, 8));
    const Bytes after = SavedBytes();
    // Undoing everything must give back the exact saved bytes, and redoing everything must give
    // the bytes after the edits.
    while (m_State.Undo(m_Stage)) {
    }
    EXPECT_EQ(before, SavedBytes());
    while (m_State.Redo(m_Stage)) {
    }
    EXPECT_EQ(after, SavedBytes());
}

TEST_F(StageHistoryTest, DepthFollowsTheMemoryAvailable)
{
    const unsigned long long nLevel = cStageEditState::HistoryLevelSize(m_Stage.m_nPitch, m_Stage.m_nHeight);
    m_Stage.m_nUndoCount = 9;
    // A limit the size of six levels yields depth 2 and also lowers the stage's own count to 2.
    // Half a level yields depth 0.
    EXPECT_EQ(2, m_State.ResizeHistory(m_Stage, nLevel + 5 * nLevel));
    EXPECT_EQ(2, m_Stage.m_nUndoCount);
    EXPECT_EQ(0, m_State.ResizeHistory(m_Stage, nLevel / 2));
    Edit(1);
    // At depth 0 the push records nothing, so Undo fails.
    EXPECT_EQ(0, m_State.m_nUndoCount);
    EXPECT_FALSE(m_State.Undo(m_Stage));
    // The largest stage at depth 9 needs more than 32 bits can count.
    EXPECT_GT(cStageEditState::HistoryLevelSize(512, 512) * 19, 0xFFFFFFFFull);
}

}  // namespace
