// Map cells with their marks, palette thumbnails and the save-slot list drawn on the back
// buffer of each back end, pixels read back at chosen points. With PICTURES_SCREENSHOT=FILE
// the back buffer is written to FILE (the test's and the back end's names are added before
// ".bmp").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "blit.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "map_cell.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "pic_source.h"
#include "slot_list.h"

namespace {

// Every sheet has one pattern: in each 32 x 32 cell the top-left 4 x 4 dots are the colour
// key; elsewhere each 16 x 16 square has a colour of its own that also depends on the
// sheet, so a wrong sheet or a wrong square shows. The mark sheet is the colour key but
// for an 8 x 8 square in the middle of each cell.
const int kSheetW = 160, kSheetH = 384;  // wide and high enough for every case

BYTE SheetIndex(int nSheet, int x, int y)
{
    if (x % 32 < 4 && y % 32 < 4) return kPalKey;
    return static_cast<BYTE>(8 + ((x / 16) * 37 + (y / 16) * 101 + nSheet * 53) % 232);
}

BYTE MarkIndex(int x, int y)
{
    const int cx = x % 32, cy = y % 32;
    if (cx < 12 || cx >= 20 || cy < 12 || cy >= 20) return kPalKey;
    return SheetIndex(99, x, y);
}

DWORD ColourOf(BYTE nIndex)
{
    static const std::vector<Rgb> colors = TestColors();
    const Rgb& c = colors[nIndex];
    return (c.r << 16) | (c.g << 8) | c.b;
}

const DWORD kBackground = 0x808080;  // kPalGray

// The sheets the cases read: system rows and dedicated surfaces, each from its own file.
const int kSysRows[] = {2, 3, 5, 23, 24, 40, 42, 43, 63};
const int kDedicatedCount = 8;

class PicturesTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        ASSERT_TRUE(InitLayerWithTestPalette());
        for (int nRow : kSysRows) ASSERT_TRUE(LoadSheet(&m_sys[nRow], nRow));
        for (int i = 0; i < kDedicatedCount; ++i) ASSERT_TRUE(LoadSheet(&m_dedicated[i], 100 + i));
        m_savedSheets = g_PicSheets;
        g_PicSheets = {m_sys, 69, m_dedicated, kDedicatedCount};
        m_savedBmps = g_Database.m_vBmpCharaExc;
        g_Database.m_vBmpCharaExc.resize(3);
        g_Database.m_vBmpCharaExc[1].m_bGiant = 1;
        g_Database.m_vBmpCharaExc[1].m_nGiantScale = 2;
        DDClearSurface(&BackBufferSD, kPalGray);
    }
    void TearDown() override
    {
        g_PicSheets = m_savedSheets;
        g_Database.m_vBmpCharaExc = m_savedBmps;
        for (DDSURFACEDATA& sd : m_sys) DDReleaseSurface(&sd);
        for (DDSURFACEDATA& sd : m_dedicated) DDReleaseSurface(&sd);
        DisplayFixture::TearDown();
    }
    // Sheet 43 is the mark sheet; the others carry the pattern of their number.
    bool LoadSheet(DDSURFACEDATA* lpSD, int nSheet)
    {
        std::vector<uint8_t> indices(kSheetW * kSheetH);
        for (int y = 0; y < kSheetH; ++y)
            for (int x = 0; x < kSheetW; ++x)
                indices[y * kSheetW + x] = nSheet == kSysPicMarks ? MarkIndex(x, y) : SheetIndex(nSheet, x, y);
        const std::string file = "sheet" + std::to_string(nSheet) + ".bmp";
        WriteAllBytes(file.c_str(), MakeBmp8(kSheetW, kSheetH, TestColors(), indices));
        return DDCreateOffScreenFromFile(lpSD, file.c_str(), 1, 32, 0, 0, 0, 0, 0, 0) == kSurfaceOk;
    }
    void Screenshot(const cSurfaceLock& lock, const char* pszWhat)
    {
        if (const char* pszShot = getenv("PICTURES_SCREENSHOT")) {
            std::string path = pszShot;
            path.insert(path.size() - 4, std::string(pszWhat) + GetParam().pszName);
            WriteScreenshot(lock, path.c_str());
        }
    }

    DDSURFACEDATA m_sys[69];
    DDSURFACEDATA m_dedicated[kDedicatedCount];
    PICSHEETS m_savedSheets;
    cVector<cEdBmp_CharaExc> m_savedBmps;
};

// The back buffer, locked for reading.
class ShownPixels {
public:
    ShownPixels() { m_bLocked = m_lock.Lock(&BackBufferSD, 32) != FALSE; }
    DWORD operator()(int x, int y) const { return PixelAt(m_lock.m_pBits, m_lock.m_nPitch, x, y); }

    cSurfaceLock m_lock;
    bool m_bLocked;
};

// The expected colour where the back buffer shows sheet point (sx, sy).
DWORD Expected(int nSheet, int sx, int sy)
{
    const BYTE n = SheetIndex(nSheet, sx, sy);
    return n == kPalKey ? kBackground : ColourOf(n);
}

TEST_P(PicturesTest, CellsWithTheirMarks)
{
    const struct {
        const char* name;
        int kind, pic, frame, markShow, mark;
        int sheet, sx, sy;  // the cell's source; sheet -1: nothing drawn
    } cases[] = {
        {"block 16", kPicBlock, 16, 0, 1, 16, 2, 32, 32},
        {"block without mark", kPicBlock, 17, 0, 0, 16, 2, 32, 64},
        {"negative mark", kPicBlock, 1, 0, 1, -1, 2, 0, 32},
        {"character frame 21", kPicChara, 3, 21, 1, 0, 5, 32, 96},
        {"item", kPicItem, 16, 0, 1, 40, 40, 64, 32},
        {"shot 31", kPicShot, 31, 0, 0, 0, 63, 64, 32},
        {"dedicated 2 frame 17", kPicDedicated, 2, 17, 1, 2, 104, 32, 32},
        {"dedicated 0", kPicDedicated, 0, 0, 1, 3, -1, 0, 0},
        {"unknown kind", 7, 1, 0, 0, 0, -1, 0, 0},
    };
    const int nCount = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
    for (int i = 0; i < nCount; ++i) {
        cMapCell cell;
        cell.m_nGraphicSet = static_cast<BYTE>(cases[i].kind);
        cell.m_nGraphic = static_cast<short>(cases[i].pic);
        cell.m_nFrame = static_cast<short>(cases[i].frame);
        cell.m_nMarkShow = static_cast<BYTE>(cases[i].markShow);
        cell.m_nMark = static_cast<short>(cases[i].mark);
        cell.Draw(&BackBufferSD, 40 * i, 8);
    }
    // A cell half outside the screen is clipped.
    cMapCell edge;
    edge.m_nGraphicSet = kPicBlock;
    edge.m_nGraphic = 16;
    edge.Draw(&BackBufferSD, 624, 460);

    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    for (int i = 0; i < nCount; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const int x = 40 * i, y = 8;  // as drawn
        for (int dy : {1, 8, 24, 16})
            for (int dx : {1, 8, 24, 16}) {
                DWORD expected = c.sheet < 0 ? kBackground : Expected(c.sheet, c.sx + dx, c.sy + dy);
                const bool bMarked = c.markShow == 1 && c.mark >= 0;  // with or without its block
                if (bMarked && dx == 16 && dy == 16)
                    expected = ColourOf(MarkIndex((c.mark / 15) * 32 + 16, (c.mark % 15) * 32 + 16));
                EXPECT_TRUE(Near(at(x + dx, y + dy), expected, 4))
                    << dx << "," << dy << ": " << std::hex << at(x + dx, y + dy) << " for " << expected;
            }
    }
    EXPECT_TRUE(Near(at(639, 479), Expected(2, 32 + 15, 32 + 19), 4));
    Screenshot(at.m_lock, "Cells");
    at.m_lock.Unlock();
    Linger();
}

TEST_P(PicturesTest, ThumbnailsScaledIntoSixteenDots)
{
    const struct {
        const char* name;
        int kind, pic, frame;
        int sheet, sx, sy, size;  // sheet -1: nothing drawn
    } cases[] = {
        {"block 16", kPicBlock, 16, 0, 3, 32, 32, 32},
        {"character 17 frame 2", kPicChara, 17, 2, 24, 64, 64, 32},
        {"character 3 frame 21", kPicChara, 3, 21, 23, 32, 96, 32},
        {"small item 16", kPicItem, 16, 0, 42, 32, 16, 16},
        {"shot 31", kPicShot, 31, 0, 63, 64, 32, 32},
        {"dedicated 1, cell size 2, frame 9", kPicDedicated, 1, 9, 102, 64, 64, 64},
        {"dedicated 0", kPicDedicated, 0, 0, -1, 0, 0, 0},
        {"character past the eight files", kPicChara, 120, 0, -1, 0, 0, 0},
        {"unknown kind", 5, 1, 0, -1, 0, 0, 0},
    };
    const int nCount = static_cast<int>(sizeof(cases) / sizeof(cases[0]));
    for (int i = 0; i < nCount; ++i)
        DrawPaletteThumb(&BackBufferSD, 24 * i, 100, cases[i].kind, cases[i].pic, cases[i].frame);

    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    for (int i = 0; i < nCount; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        const int x = 24 * i, y = 100;
        // Each chosen dot shows the source dot under its centre; nothing outside the 16 x 16.
        for (int dy : {0, 4, 12})
            for (int dx : {0, 4, 12}) {
                const int sx = c.sx + (2 * dx + 1) * c.size / 32, sy = c.sy + (2 * dy + 1) * c.size / 32;
                const DWORD expected = c.sheet < 0 ? kBackground : Expected(c.sheet, sx, sy);
                EXPECT_TRUE(Near(at(x + dx, y + dy), expected, 4))
                    << dx << "," << dy << ": " << std::hex << at(x + dx, y + dy) << " for " << expected;
            }
        EXPECT_EQ(at(x + 16, y + 8), kBackground);
        EXPECT_EQ(at(x + 8, y + 16), kBackground);
    }
    Screenshot(at.m_lock, "Thumbnails");
    at.m_lock.Unlock();
    Linger();
}

// The list's window is blue with a green frame of one dot; texts are white.
TEST_P(PicturesTest, SlotListRowsNumbersAndDates)
{
    DDSURFACEDATA window;
    ASSERT_TRUE(DDCreateOffScreen(&window, 320, 200, 0, 0, 0, 0));
    DDClearSurface(&window, kPalBlue);
    g_Font[1].Create("ＭＳ ゴシック", 0, 15, 16, 16, kPalWhite, &window, 1, kPalGreen, nullptr);
    cVector<cSaveSlotInfo> headers(99, cSaveSlotInfo());
    for (int nSlot : {0, 2, 98}) {
        headers[static_cast<size_t>(nSlot)].m_bValid = 1;
        headers[static_cast<size_t>(nSlot)].m_Time = {2026, 12, 1, 14, 9, 30, 0, 0};
    }
    DrawSlotList(&BackBufferSD, 40, 200, headers, 0, 4);   // slots 1-4
    DrawSlotList(&BackBufferSD, 40, 300, headers, 97, 3);  // slots 98, 99 and a row of no slot
    DrawSlotList(&BackBufferSD, 40, 400, headers, 0, 0);   // nothing

    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    // Dots of text in a rectangle: those far from the window's blue.
    auto inked = [&](int x, int y, int w, int h) {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += !Near(at(i, j), 0x0000FF, 60);
        return n;
    };
    const DWORD kLine = ColourOf(240);
    const struct {
        int y, count;
        bool number[4], date[4];
    } lists[] = {
        {200, 4, {true, true, true, true}, {true, false, true, false}},
        {300, 3, {true, true, false}, {false, true, false}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.y);
        const int h = 16 * list.count;
        EXPECT_TRUE(Near(at(39, list.y - 1), 0x00FF00)) << std::hex << at(39, list.y - 1);
        EXPECT_TRUE(Near(at(360, list.y + h), 0x00FF00));
        EXPECT_TRUE(Near(at(359, list.y + h - 1), 0x0000FF));  // no line under the last row
        EXPECT_EQ(at(361, list.y), kBackground);
        for (int i = 0; i < list.count; ++i) {
            SCOPED_TRACE(i);
            const int y = list.y + 16 * i;
            if (i < list.count - 1) {
                EXPECT_TRUE(Near(at(40, y + 15), kLine)) << std::hex << at(40, y + 15);
                EXPECT_TRUE(Near(at(359, y + 15), kLine));
            }
            EXPECT_TRUE(Near(at(50, y + 7), 0x0000FF));  // left of the number
            EXPECT_EQ(inked(40 + 16, y, 40, 15) > 10, list.number[i]);
            EXPECT_EQ(inked(40 + 64, y, 250, 15) > 40, list.date[i]);
        }
    }
    for (int y = 399; y < 420; ++y)
        for (int x = 39; x < 362; ++x) ASSERT_EQ(at(x, y), kBackground) << x << "," << y;
    Screenshot(at.m_lock, "SlotList");
    at.m_lock.Unlock();
    Linger();
    g_Font[1].Release();
    DDReleaseSurface(&window);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PicturesTest,
                         ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"},
                                           BackEndCase{kModeDirectDraw, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
