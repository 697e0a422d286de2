// The Editor's pure logic: picture source cells, the first view cell, the layer memory and
// the picker's cell numbers.
#include <gtest/gtest.h>

#include "database.h"
#include "graphic_draw.h"
#include "graphic_pick.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"

namespace {

// One GetGraphicCell call: the kind, source, graphic number, column and half-size flag going in,
// whether a cell should be found, and the cell expected when it is.
struct CellCase {
    int nKind, nSource, nGraphic, nColumn;
    BOOL bHalf;
    bool bFound;
    GRAPHICCELL cell;
};

// Prints every field of a cell on one line, so a failed comparison shows all ten values at once
// rather than a bare struct mismatch; ten ints fit well inside 160 bytes.
std::string Describe(const GRAPHICCELL& c)
{
    char sz[160];
    snprintf(sz, sizeof(sz), "exc %d bmp %d src (%d,%d %dx%d) dst (%d,%d %dx%d)", c.bCharaExc, c.nBitmap, c.sx, c.sy,
             c.sw, c.sh, c.dx, c.dy, c.dw, c.dh);
    return sz;
}

class GraphicCellTest : public ::testing::Test {
protected:
    // Special-picture entry 2 is giant with factor 2 and entry 3 is giant with factor 0, while
    // AnimeSet 1 carries the shifts 4, 8 and 1 that the chara test reads.
    void SetUp() override
    {
        g_Database.SetDefault();
        g_Database.m_vBmpCharaExc.resize(4);
        g_Database.m_vBmpCharaExc.At(2).m_bGiant = 1;
        g_Database.m_vBmpCharaExc.At(2).m_nGiantScale = 2;
        g_Database.m_vBmpCharaExc.At(3).m_bGiant = 1;
        g_Database.m_vBmpCharaExc.At(3).m_nGiantScale = 0;  // damaged: clamped to 1
        g_Database.m_vAnimeSet.resize(2);
        g_Database.m_vAnimeSet.At(1).m_nInvincibleShift = 4;
        g_Database.m_vAnimeSet.At(1).m_nBlockShift = 8;
        g_Database.m_vAnimeSet.At(1).m_nFlyShift = 1;
    }
    // g_Database is global, so defaults are restored to keep these edits out of later tests.
    void TearDown() override { g_Database.SetDefault(); }
};

TEST_F(GraphicCellTest, SourceCellsPerSourceFullAndHalf)
{
    // Worked example: block 17 sits in column 17 / 15 = 1 and row 17 mod 15 = 2, hence source
    // (32,64); chara 31 sits in row 31 mod 15 = 1 (y 32) and column 3 (x 96).
    const CellCase kCases[] = {
        // Blocks: 15 rows per column of 32 dots; half size stretched into the top-right quarter.
        {kGraphicKindBlock, kSourceBlock, 17, 0, FALSE, true, {false, 1, 32, 64, 32, 32, 0, 0, 32, 32}},
        {kGraphicKindBlock, kSourceBlock, 17, 0, TRUE, true, {false, 1, 32, 64, 32, 32, 16, 0, 16, 16}},
        // Character sheets: sheet pair d / 15, row d mod 15, the column in 32 dots.
        {kGraphicKindBlock, kSourceChara, 31, 3, FALSE, true, {false, 6, 96, 32, 32, 32, 0, 0, 32, 32}},
        {kGraphicKindItem, kSourceChara, 1, 21, FALSE, true, {false, 3, 32, 32, 32, 32, 0, 0, 32, 32}},
        // Items: 64 dots per column full size, the mini sheet half size (copied, not stretched).
        {kGraphicKindItem, kSourceItem, 16, 0, FALSE, true, {false, 18, 64, 32, 32, 32, 0, 0, 32, 32}},
        {kGraphicKindItem, kSourceItem, 16, 0, TRUE, true, {false, 19, 32, 16, 16, 16, 16, 0, 16, 16}},
        // Shots: 16 x 16 pieces, 30 per column, centred; half size 8 x 8.
        {kGraphicKindItem, kSourceShot, 31, 0, FALSE, true, {false, 20, 32, 16, 16, 16, 8, 8, 16, 16}},
        {kGraphicKindItem, kSourceShot, 31, 0, TRUE, true, {false, 20, 32, 16, 16, 16, 20, 4, 8, 8}},
        // Special pictures: entry d, frame = column; 16 frames per row of 32 dots.
        {kGraphicKindBlock, kSourceCharaExc, 1, 17, FALSE, true, {true, 2, 32, 32, 32, 32, 0, 0, 32, 32}},
        // A giant entry (factor 2): 64-dot frames, 8 per row, stretched into the cell.
        {kGraphicKindBlock, kSourceCharaExc, 2, 9, FALSE, true, {true, 4, 64, 64, 64, 64, 0, 0, 32, 32}},
        {kGraphicKindBlock, kSourceCharaExc, 2, 9, TRUE, true, {true, 4, 64, 64, 64, 64, 16, 0, 16, 16}},
        // A giant factor of 0 from a damaged file counts as 1.
        {kGraphicKindBlock, kSourceCharaExc, 3, 1, FALSE, true, {true, 6, 32, 0, 32, 32, 0, 0, 32, 32}},
        // Values that name nothing.
        {kGraphicKindBlock, kSourceBlock, 0, 0, FALSE, false, {}},
        {kGraphicKindBlock, kSourceChara, 120, 0, FALSE, false, {}},  // no ninth character sheet
        {kGraphicKindBlock, 5, 1, 0, FALSE, false, {}},
        {kGraphicKindBlock, -1, 1, 0, FALSE, false, {}},
        {kGraphicKindBlock, kSourceCharaExc, 4, 0, FALSE, false, {}},  // past the database
        {kGraphicKindBlock, kSourceBlock, -3, 0, FALSE, false, {}},
    };
    // ASSERT_EQ leaves the test at the first wrong found flag, and SCOPED_TRACE names the source
    // and graphic of the case that failed.
    for (const CellCase& c : kCases) {
        GRAPHICCELL cell;
        const bool bFound = GetGraphicCell(c.nKind, c.nSource, c.nGraphic, c.nColumn, nullptr, c.bHalf, &cell);
        SCOPED_TRACE("source " + std::to_string(c.nSource) + " graphic " + std::to_string(c.nGraphic));
        ASSERT_EQ(bFound, c.bFound);
        if (bFound) {
            EXPECT_EQ(Describe(cell), Describe(c.cell));
        }
    }
}

// Expected x is 32 * (column 2 + invincible shift 4 + fly shift 1) = 224; AnimeSet 1's block shift
// of 8 does not enter it.
TEST_F(GraphicCellTest, CharasTakeTheirFacingAndAnimeShifts)
{
    cEdChara chara;
    chara.m_nAnimeSet = 1;
    chara.m_nInvincible = 1;
    chara.m_nFly = 1;
    chara.m_bFaceRight = 1;
    GRAPHICCELL cell;
    ASSERT_TRUE(GetGraphicCell(kGraphicKindChara, kSourceChara, 16, 2, &chara, FALSE, &cell));
    EXPECT_EQ(Describe(cell), Describe({false, 5, 32 * (2 + 4 + 1), 32, 32, 32, 0, 0, 32, 32}));
    // The special picture takes the same total of 7 frames, 32 dots each.
    ASSERT_TRUE(GetGraphicCell(kGraphicKindChara, kSourceCharaExc, 1, 2, &chara, FALSE, &cell));
    EXPECT_EQ(Describe(cell), Describe({true, 3, 32 * 7, 0, 32, 32, 0, 0, 32, 32}));

    // AnimeSet has only entries 0 and 1, so index 99 adds no shift and x falls back to column 2
    // alone, 64.
    chara.m_nAnimeSet = 99;  // no such AnimeSet: no shift
    ASSERT_TRUE(GetGraphicCell(kGraphicKindChara, kSourceChara, 16, 2, &chara, FALSE, &cell));
    EXPECT_EQ(cell.sx, 64);

    chara.m_bFaceRight = 2;  // a facing other than 0 or 1 draws nothing
    EXPECT_FALSE(GetGraphicCell(kGraphicKindChara, kSourceChara, 16, 2, &chara, FALSE, &cell));
    EXPECT_FALSE(GetGraphicCell(kGraphicKindChara, kSourceCharaExc, 1, 2, &chara, FALSE, &cell));
}

// Factor 40 is expected to clamp to 16: frames of 32 * 16 = 512 dots, one per row, so frame 3
// starts at y 1536 and is shrunk into the 32-dot cell.
TEST_F(GraphicCellTest, GiantFactorAboveSixteenIsClamped)
{
    g_Database.m_vBmpCharaExc.At(2).m_nGiantScale = 40;
    GRAPHICCELL cell;
    ASSERT_TRUE(GetGraphicCell(kGraphicKindBlock, kSourceCharaExc, 2, 3, nullptr, FALSE, &cell));
    EXPECT_EQ(Describe(cell), Describe({true, 4, 0, 3 * 512, 512, 512, 0, 0, 32, 32}));
}

// Mark 16 lies in column 1, row 1, so source (32,32); half size fills the top-right 16-dot
// quarter, and a negative mark finds nothing.
TEST(MarkCell, FifteenMarksPerColumn)
{
    GRAPHICCELL cell;
    ASSERT_TRUE(GetMarkCell(16, FALSE, &cell));
    EXPECT_EQ(Describe(cell), Describe({false, 21, 32, 32, 32, 32, 0, 0, 32, 32}));
    ASSERT_TRUE(GetMarkCell(16, TRUE, &cell));
    EXPECT_EQ(Describe(cell), Describe({false, 21, 32, 32, 32, 32, 16, 0, 16, 16}));
    EXPECT_FALSE(GetMarkCell(-1, FALSE, &cell));
}

// The first cell is the player's cell minus half the view, kept within 0 and stage minus view: 100
// - 20 / 2 = 90, 50 - 15 / 2 = 43, and 199 clamps to 200 - 20 = 180; a stage no wider than the
// view starts at 0.
TEST(FirstViewCell, CentresThePlayerInsideTheStage)
{
    const struct {
        int nCell, nStage, nView, nFirst;
    } kCases[] = {
        {100, 200, 20, 90}, {50, 100, 15, 43}, {3, 200, 20, 0}, {2, 100, 15, 0}, {199, 200, 20, 180}, {99, 100, 15, 85},
        {5, 20, 20, 0},
    };
    for (const auto& c : kCases) EXPECT_EQ(FirstViewCell(c.nCell, c.nStage, c.nView), c.nFirst) << c.nCell;
}

// Counts how many layer switches the state reports to its view.
class LayerCounter : public cLayerView {
public:
    void OnLayerSwitched() override { ++nCalls; }
    int nCalls = 0;
};

// Switching layers stores the old layer's selection and pen and brings back the new layer's own,
// fresh ones (selection 0, pen 1) the first time; the clipboard is dropped on each switch.
TEST(StageEditState, EachLayerKeepsItsPenAndPick)
{
    cStageEditState state;
    LayerCounter view;
    state.SetView(&view);
    state.m_nSelIndex = 5;
    state.m_nPenW = 3;
    state.m_nPenH = 2;
    state.m_bClipValid = 1;
    state.SetLayer(kLayerCharas);
    EXPECT_EQ(state.m_nLayer, kLayerCharas);
    EXPECT_EQ(state.m_nSelIndex, 0);
    EXPECT_EQ(state.m_nPenW, 1);
    EXPECT_EQ(state.m_bClipValid, 0);
    state.m_nSelIndex = 7;
    state.SetLayer(kLayerBlocks);
    EXPECT_EQ(state.m_nSelIndex, 5);
    EXPECT_EQ(state.m_nPenW, 3);
    EXPECT_EQ(state.m_nPenH, 2);
    // The temporary switch remembers blocks in m_nReturnLayer; three switches so far give three
    // calls.
    state.SetLayerTemp(kLayerCharas);
    EXPECT_EQ(state.m_nSelIndex, 7);
    EXPECT_EQ(state.m_nReturnLayer, kLayerBlocks);
    EXPECT_EQ(view.nCalls, 3);

    state.SetLayer(kLayerItems);
    state.NextLayer();  // items wrap to blocks
    EXPECT_EQ(state.m_nLayer, kLayerBlocks);
    // Item-to-blocks by NextLayer is the fifth call; an invalid layer adds none.
    state.SetLayer(7);  // not a layer: only the clipboard is cleared
    EXPECT_EQ(state.m_nLayer, kLayerBlocks);
    EXPECT_EQ(view.nCalls, 5);
}

// Modes 3 and 4 share the cell cursor; an unknown mode is stored as given and also shows the cell
// cursor.
TEST(StageEditState, PenModesChooseTheCursor)
{
    cStageEditState state;
    const int kCursors[] = {kCursorPen, kCursorLine, kCursorRect, kCursorCell, kCursorCell};
    for (int nMode = 0; nMode < 5; ++nMode) {
        state.SetPenMode(nMode);
        EXPECT_EQ(state.m_nCursorKind, kCursors[nMode]) << nMode;
    }
    state.SetPenMode(9);
    EXPECT_EQ(state.m_nPenMode, 9);
    EXPECT_EQ(state.m_nCursorKind, kCursorCell);
}

// Choosing items saved the blocks' pen width 4 into the layer memory; Reset keeps that memory
// while cutting the pens to one entry, closing the stage and going back to blocks.
TEST(StageEditState, ResetKeepsLayerMemoryAndGivesOneEntryPens)
{
    cStageEditState state;
    state.m_nPenW = 4;
    state.SetLayer(kLayerItems);
    state.m_PenBlock.resize(6);
    state.m_strStagePath.Set("data\\stg4\\a.stg4_410");
    state.m_bStageOpen = 1;
    state.Reset();
    EXPECT_EQ(state.m_PenBlock.GetSize(), 1);
    EXPECT_EQ(state.m_bStageOpen, 0);
    EXPECT_TRUE(state.m_strStagePath.IsEmpty());
    EXPECT_EQ(state.m_nLayer, kLayerBlocks);
    EXPECT_EQ(state.m_aLayerMemory[kLayerBlocks].nPenW, 4);
}

// Cells run 15 to a column of 32 dots: (255,479) is column 7, row 14, so 7 * 15 + 14 = 119; points
// outside the picker are pulled to its nearest edge.
TEST(GraphicPicker, CellsAreNumberedByColumns)
{
    const struct {
        int x, y, n;
    } kCases[] = {{0, 0, 0}, {255, 0, 105}, {255, 479, 119}, {0, 479, 14}, {33, 31, 15}, {-5, 600, 14}, {300, -1, 105}};
    for (const auto& c : kCases) EXPECT_EQ(GraphicCellAt(c.x, c.y), c.n) << c.x << "," << c.y;
}

// The sentinel 42 shows that kind 4 writes no result.
TEST(GraphicPicker, SpecialPicturesOpenNothing)
{
    int nResult = 42;
    EXPECT_EQ(PickGraphicByKind(&nResult, 4, nullptr, nullptr), 0);
    EXPECT_EQ(nResult, 42);
}

}  // namespace
