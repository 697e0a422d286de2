// The project load's pictures and the stage view, drawn without a window and checked pixel
// by pixel: the composed graphic sheets, entry pictures and a canvas of a small stage.
#include <gtest/gtest.h>

#include "database.h"
#include "editor_globals.h"
#include "editor_project.h"
#include "graphic_draw.h"
#include "message_box_watcher.h"
#include "small_project.h"
#include "stage.h"
#include "stage_canvas.h"
#include "stage_edit_state.h"
#include "temp_folder.h"

namespace {

COLORREF PixelAt(const cBitmap& bitmap, int x, int y)
{
    GdiFlush();
    return GetPixel(bitmap.GetDC(), x, y);
}

// A project of test pictures loaded as at start-up, in a fresh folder.
class LoadedProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pCurrent.reset(new ScopedCurrentFolder(m_folder.Path()));
        CreateDirectoryA("data", nullptr);
        WriteTestPictures();
        ASSERT_EQ(LoadProject(), 1);
        m_canvas.Create(640, 480, 24, FALSE);
    }
    void TearDown() override
    {
        g_Stage.SetDefault();
        StageEditState.Reset();
        m_pCurrent.reset();
    }

    TempFolder m_folder;
    std::unique_ptr<ScopedCurrentFolder> m_pCurrent;
    MessageBoxWatcher m_boxes;
    cBitmap m_canvas;
};

TEST_F(LoadedProjectTest, GraphicSheetsAreComposedFromTheProjectPictures)
{
    const cBitmap* pSheets = &ProjectBitmaps.At(kBmpGraphicSheet);
    // Blocks: a copy of the block picture.
    EXPECT_EQ(PixelAt(pSheets[0], 32 * 2 + 3, 32 * 4 + 3), TestColour(kTestBlockColour + 2 * 15 + 4));
    // Charas: the first column of each character sheet.
    for (int j = 0; j < 8; ++j) EXPECT_EQ(PixelAt(pSheets[1], 32 * j + 5, 100), TestColour(kTestCharaColour + j + 1));
    // Items: every second 32-dot column of the item picture (x = 0, 64, 128 …).
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(PixelAt(pSheets[2], 32 * j + 1, 7), TestColour(kTestItemColour + j)) << j;
        EXPECT_EQ(PixelAt(pSheets[2], 32 * j + 30, 470), TestColour(kTestItemColour + j)) << j;
    }
    // Shots: each 16 x 16 shot in the middle of its own 32 x 32 cell, colour 0 around it.
    for (int j = 0; j < 4; ++j) {
        for (int k : {0, 14, 15, 29}) {
            const int x = 32 * (k / 15) + 64 * j;
            const int y = 32 * (k % 15);
            EXPECT_EQ(PixelAt(pSheets[3], x + 8, y + 8), TestColour(kTestShotColour + j)) << j << "," << k;
            EXPECT_EQ(PixelAt(pSheets[3], x + 23, y + 23), TestColour(kTestShotColour + j)) << j << "," << k;
            EXPECT_EQ(PixelAt(pSheets[3], x + 7, y + 7), TestColour(0)) << j << "," << k;
            EXPECT_EQ(PixelAt(pSheets[3], x + 24, y + 24), TestColour(0)) << j << "," << k;
        }
    }
    EXPECT_EQ(PixelAt(pSheets[4], 100, 100), TestColour(kTestMarkColour));
    EXPECT_TRUE(m_boxes.Seen().empty());
}

TEST_F(LoadedProjectTest, EntryPicturesAndTheirMarks)
{
    m_canvas.Fill(RGB(0, 0, 0));
    // An item of the special pictures past the database: nothing but its mark.
    DrawPaletteGraphic(&m_canvas, 0, 0, kGraphicKindItem, kSourceCharaExc, 50, 0, nullptr, TRUE, 3, FALSE);
    EXPECT_EQ(PixelAt(m_canvas, 10, 10), TestColour(kTestMarkColour));
    // Graphic 0: not even the mark.
    DrawPaletteGraphic(&m_canvas, 32, 0, kGraphicKindItem, kSourceItem, 0, 0, nullptr, TRUE, 3, FALSE);
    EXPECT_EQ(PixelAt(m_canvas, 42, 10), RGB(0, 0, 0));
    // A block graphic beyond its sheet's rows draws nothing.
    DrawPaletteGraphic(&m_canvas, 64, 0, kGraphicKindBlock, kSourceBlock, 200, 0, nullptr, FALSE, 0, FALSE);
    EXPECT_EQ(PixelAt(m_canvas, 74, 10), RGB(0, 0, 0));
    // Half size: 16 x 16 in the top-right quarter.
    DrawPaletteGraphic(&m_canvas, 96, 0, kGraphicKindBlock, kSourceBlock, 1, 0, nullptr, FALSE, 0, TRUE);
    EXPECT_EQ(PixelAt(m_canvas, 96 + 20, 4), TestColour(kTestBlockColour + 1));
    EXPECT_EQ(PixelAt(m_canvas, 96 + 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(m_canvas, 96 + 20, 20), RGB(0, 0, 0));
}

TEST_F(LoadedProjectTest, CanvasOfASmallStage)
{
    g_Stage.SetDefault();
    g_Stage.SetSize(30, 20, 0, 0);
    cEdBlock block;
    block.m_nGraphic = 1;
    g_Stage.m_vBlock.At(g_Stage.CellIndex(2, 1)) = block;
    cEdItem item;
    item.m_nGraphicSet = kSourceItem;
    item.m_nGraphic = 1;
    g_Stage.m_vItem.At(g_Stage.CellIndex(2, 1)) = item;
    cEdChara chara;
    chara.m_nGraphicSet = kSourceChara;
    chara.m_nGraphic = 15;  // the second character sheet
    g_Stage.m_vChara.At(g_Stage.CellIndex(4, 1)) = chara;
    cEdBlock offView;
    offView.m_nGraphic = 2;
    g_Stage.m_vBlock.At(g_Stage.CellIndex(0, 0)) = offView;  // scrolled out of the view
    g_Stage.m_abLimit[kEdgeLeft] = 1;
    g_Stage.m_anLimit[kEdgeLeft] = 1;
    g_Stage.m_abLimit[kEdgeBottom] = 1;
    g_Stage.m_anLimit[kEdgeBottom] = 10;
    StageEditState.m_bStageOpen = 1;
    StageEditState.m_Cursor.Get().nX = 6;
    StageEditState.m_Cursor.Get().nY = 3;

    cStageCanvas(&m_canvas, 640, 480, 1, 0, FALSE, FALSE).Draw(TRUE);
    // The block at view cell (1, 1) with the item's half picture in its top-right quarter.
    EXPECT_EQ(PixelAt(m_canvas, 32 + 8, 32 + 24), TestColour(kTestBlockColour + 1));
    EXPECT_EQ(PixelAt(m_canvas, 32 + 24, 32 + 8), TestColour(kTestItemMiniColour));
    EXPECT_EQ(PixelAt(m_canvas, 96 + 10, 32 + 10), TestColour(kTestCharaColour + 2));
    EXPECT_EQ(PixelAt(m_canvas, 160 + 10, 64 + 10), TestColour(0));  // colour 0 behind
    // The grid in white.
    EXPECT_EQ(PixelAt(m_canvas, 64, 100), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(m_canvas, 100, 128), RGB(255, 255, 255));
    // The centre guide at x 304 / 336 and y 224 / 256.
    for (int x : {304, 336}) EXPECT_EQ(PixelAt(m_canvas, x, 300), kCentreGuideColour) << x;
    for (int y : {224, 256}) EXPECT_EQ(PixelAt(m_canvas, 400, y), kCentreGuideColour) << y;
    // Scroll limits: left limit column 1 is view column 0 (line at x = -1, not shown), the
    // bottom limit row 10 below row 10.
    EXPECT_NE(PixelAt(m_canvas, 0, 300), kScrollLimitColour);
    EXPECT_EQ(PixelAt(m_canvas, 20, 32 * 11 + 1), kScrollLimitColour);
    // The cursor box of a 1 x 1 pen at view cell (5, 3).
    EXPECT_EQ(PixelAt(m_canvas, 160 + 16, 96), kCursorColour);
    EXPECT_EQ(PixelAt(m_canvas, 160 + 32, 96 + 16), kCursorColour);
}

TEST_F(LoadedProjectTest, WithoutAStageTheCanvasIsColourZero)
{
    m_canvas.Fill(RGB(255, 255, 255));
    cStageCanvas(&m_canvas, 640, 480, 0, 0, FALSE, FALSE).Draw(FALSE);
    EXPECT_EQ(PixelAt(m_canvas, 304, 100), TestColour(0));
    EXPECT_EQ(PixelAt(m_canvas, 32, 32), TestColour(0));
}

}  // namespace
