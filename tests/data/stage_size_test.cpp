/*
 * Tests how cEdStage::SetSize moves or cuts cell contents according to its horizontal and vertical
 * direction arguments. They also check the pitch, shift and pixel sizes it derives, how it clamps
 * scroll limits and how it rejects a zero size. The last test checks that SetDefault brings any
 * stage back to a fresh 20 by 15 one. The two helpers below fill and read cells through CellIndex,
 * so each check follows the stage's own row pitch rather than the visible width.
 */
#include <gtest/gtest.h>

#include "stage_fixture.h"

namespace {

// A stage whose block at each cell (column, row) has the graphic 100 * row + column + 1.
cEdStage NumberedStage(int nWidth, int nHeight)
{
    cEdStage stage;
    // SetSize comes first so m_vBlock already holds pitch times height cells; only columns below
    // nWidth are filled, and the row padding past them stays as SetSize left it.
    stage.SetSize(nWidth, nHeight, 0, 0);
    // Cell (3, 2) gets graphic 204; for widths below 100 every graphic is distinct, so a cell that
    // moved to the wrong place cannot match by accident.
    for (int nRow = 0; nRow < nHeight; ++nRow) {
        for (int nColumn = 0; nColumn < nWidth; ++nColumn)
            stage.m_vBlock[static_cast<size_t>(stage.CellIndex(nColumn, nRow))] =
                Block(static_cast<short>(100 * nRow + nColumn + 1));
    }
    return stage;
}

// The graphic of the block at a cell, 0 for an empty cell.
int GraphicAt(const cEdStage& stage, int nColumn, int nRow)
{
    return stage.m_vBlock[static_cast<size_t>(stage.CellIndex(nColumn, nRow))].m_nGraphic;
}

}  // namespace

TEST_F(StageTest, ResizingKeepsCellsWhereTheDirectionsSay)
{
    struct Case {
        const char* pszName;
        int nOldWidth, nOldHeight, nWidth, nHeight, nHorzDir, nVertDir;
        int nColumnShift, nRowShift;  // where old cell (c, r) ends up: (c + shift, r + shift)
    };
    // Direction 1 adds or removes columns on the left (or rows at the top), so old cells shift by
    // the size change: growing 20 to 25 wide shifts them 5 right, and shrinking 30 to 20 shifts
    // them 10 left. Direction 0 keeps column 0 and row 0 fixed and changes only the far edge.
    const Case cases[] = {
        {"grow right", 20, 15, 25, 15, 0, 0, 0, 0},
        {"grow left", 20, 15, 25, 15, 1, 0, 5, 0},
        {"shrink right", 30, 15, 20, 15, 0, 0, 0, 0},
        {"shrink left", 30, 15, 20, 15, 1, 0, -10, 0},
        {"grow down", 20, 15, 20, 18, 0, 0, 0, 0},
        {"grow up", 20, 15, 20, 18, 0, 1, 0, 3},
        {"shrink up", 20, 20, 20, 15, 0, 1, 0, -5},
        {"both at once", 30, 20, 40, 15, 1, 1, 10, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const cEdStage old = NumberedStage(c.nOldWidth, c.nOldHeight);
        // The copy is resized while the original stays as the reference for where each cell came
        // from.
        cEdStage stage = old;
        ASSERT_EQ(stage.SetSize(c.nWidth, c.nHeight, c.nHorzDir, c.nVertDir), 1);
        // The expected pixel sizes assume 32 pixels per cell.
        EXPECT_EQ(stage.m_nPixelWidth, c.nWidth * 32);
        EXPECT_EQ(stage.m_nPixelHeight, c.nHeight * 32);
        // The block vector spans pitch times height, not width times height.
        EXPECT_EQ(stage.m_vBlock.size(), static_cast<size_t>(stage.m_nPitch * c.nHeight));
        for (int nRow = 0; nRow < c.nHeight; ++nRow) {
            for (int nColumn = 0; nColumn < c.nWidth; ++nColumn) {
                // Each new cell is mapped back to its source; for "shrink left", new column 0
                // reads old column 10. A cell whose source lies outside the old grid must come out
                // empty.
                const int nOldColumn = nColumn - c.nColumnShift, nOldRow = nRow - c.nRowShift;
                const bool bKept = nOldColumn >= 0 && nOldColumn < c.nOldWidth && nOldRow >= 0 && nOldRow < c.nOldHeight;
                // ASSERT ends the case at the first wrong cell, and the streamed coordinates show
                // which one.
                ASSERT_EQ(GraphicAt(stage, nColumn, nRow), bKept ? GraphicAt(old, nOldColumn, nOldRow) : 0)
                    << nColumn << "," << nRow;
            }
        }
    }
}

TEST_F(StageTest, APlayerBeyondTheNewSizeIsKeptAtTheFirstCell)
{
    for (int nHorzDir : {0, 1}) {
        SCOPED_TRACE(nHorzDir);
        cEdStage stage;
        stage.SetSize(30, 15, 0, 0);
        // Cell 0 holds a chara that is not the player, and the player sits at column 25, beyond
        // the new width of 20.
        stage.m_vChara[0] = Chara(5);
        stage.m_vChara[static_cast<size_t>(stage.CellIndex(25, 3))] = Chara(7, 0);
        ASSERT_EQ(stage.SetSize(20, 15, nHorzDir, 0), 1);
        int nColumn, nRow;
        stage.FindPlayer(&nColumn, &nRow);
        // Direction 0 cuts the player's column: the copy in cell (0, 0) remains. Direction 1
        // keeps the player at column 15; the copy lay in the removed columns.
        EXPECT_EQ(nColumn, nHorzDir == 0 ? 0 : 15);
        EXPECT_EQ(nRow, nHorzDir == 0 ? 0 : 3);
        // With direction 0 the player lands in cell 0 and replaces the chara there. With direction
        // 1, cell 0 was among the cut columns, so it is empty.
        EXPECT_EQ(stage.m_vChara[0].m_nGraphic, nHorzDir == 0 ? 7 : 0);
    }
}

TEST_F(StageTest, SizesPitchesAndScrollLimits)
{
    struct Case {
        int nWidth, nPitch, nShift;
    };
    // The pitch is the smallest power of two at or above the width, and the shift is its base-2
    // exponent: 33 gives 64 and 6, and 20 rounds up to 32.
    for (const Case& c : {Case{20, 32, 5}, Case{32, 32, 5}, Case{33, 64, 6}, Case{512, 512, 9}}) {
        cEdStage stage;
        ASSERT_EQ(stage.SetSize(c.nWidth, 15, 0, 0), 1);
        EXPECT_EQ(stage.m_nPitch, c.nPitch);
        EXPECT_EQ(stage.m_nPitchShift, c.nShift);
    }

    cEdStage stage;
    stage.SetSize(40, 30, 0, 0);
    stage.m_anLimit[kEdgeLeft] = 10;
    stage.m_anLimit[kEdgeRight] = 30;
    stage.m_anLimit[kEdgeTop] = 12;
    stage.m_anLimit[kEdgeBottom] = 29;
    // Both right and bottom limits now lie beyond the new size; here each axis comes back as the
    // full span, even the left and top limits that fit inside it.
    ASSERT_EQ(stage.SetSize(20, 15, 0, 0), 1);
    EXPECT_EQ(stage.m_anLimit[kEdgeLeft], 0);
    EXPECT_EQ(stage.m_anLimit[kEdgeRight], 19);
    EXPECT_EQ(stage.m_anLimit[kEdgeTop], 0);
    EXPECT_EQ(stage.m_anLimit[kEdgeBottom], 14);

    // A zero width or height returns 0, and the stage keeps its previous 20 by 15 size.
    EXPECT_EQ(stage.SetSize(0, 15, 0, 0), 0);
    EXPECT_EQ(stage.SetSize(20, 0, 0, 0), 0);
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);
}

TEST_F(StageTest, ResetGivesANewEmptyStage)
{
    cEdStage stage = NumberedStage(40, 20);
    stage.m_strName = "古い";
    stage.m_vBack.resize(3);
    stage.m_vPltBlock.resize(5);
    stage.m_nBgm = 1;
    // Every field changed above and every list resized must come back at its default, whatever the
    // stage held before.
    stage.SetDefault();
    EXPECT_STREQ(stage.m_strName.GetStr(), "");
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.m_nHeight, 15);
    EXPECT_EQ(stage.m_nPitch, 32);
    EXPECT_EQ(stage.m_nPixelWidth, 640);
    EXPECT_EQ(stage.m_nPixelHeight, 480);
    EXPECT_EQ(stage.m_vBlock.size(), 32u * 15u);
    EXPECT_EQ(GraphicAt(stage, 3, 3), 0);
    EXPECT_EQ(stage.m_nBgm, 0);
    EXPECT_EQ(stage.m_nTimeLimit, 200);
    EXPECT_DOUBLE_EQ(stage.m_dGravity, 0.4);
    EXPECT_EQ(stage.m_nHitLevel, 10);
    EXPECT_EQ(stage.m_nSubSteps, 0);  // derived on the next validation
    EXPECT_EQ(stage.m_nUndoCount, 1);
    EXPECT_EQ(stage.m_nPlayerSameCharaInvincible, 30);
    ASSERT_EQ(stage.m_vBack.size(), 1u);
    EXPECT_EQ(stage.m_vBack[0].m_bUseColor, 1);
    EXPECT_EQ(stage.m_vBack[0].m_nColor, 16);
    EXPECT_DOUBLE_EQ(stage.m_vBack[0].m_dSpeedY, 0.1);
    // SetDefault leaves 255 value-info entries and one entry in each palette list.
    EXPECT_EQ(stage.m_vValInfo.size(), 255u);
    EXPECT_EQ(stage.m_vPltBlock.size(), 1u);
    EXPECT_EQ(stage.m_vPltChara.size(), 1u);
    EXPECT_EQ(stage.m_vPltItem.size(), 1u);
    EXPECT_EQ(stage.m_vnRanking, (cVector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(stage.m_aVanish[kVanishEnemy].m_abEnable[kEdgeLeft], 0);
    EXPECT_EQ(stage.m_aVanish[kVanishPlayerShot].m_abEnable[kEdgeBottom], 1);
    EXPECT_EQ(stage.m_aVanish[kVanishPlayerShot].m_anMargin[kEdgeTop], 0);
    EXPECT_EQ(stage.m_aVanish[kVanishEnemyShot].m_anMargin[kEdgeRight], 10);
    EXPECT_EQ(stage.m_EnemyFlyChara.nWidth, 12);
    EXPECT_EQ(stage.m_nEnemyCharaPosWalk, 1);
    EXPECT_EQ(stage.m_ItemChara.nHeight, 28);
}
