#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "circle.h"
#include "font.h"
#include "pixelmath.h"
#include "textlayout.h"

namespace {

const DDPIXELFORMATINFO k565 = {11, 5, 0, 0, 31, 63, 31, 0};
const DDPIXELFORMATINFO k888 = {16, 8, 0, 0, 255, 255, 255, 0};

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(PixelFormat, MasksGiveShiftsAndMaxima)
{
    struct Case {
        DWORD mask;
        int bits, shift, max;
    } cases[] = {{0xF800, 16, 11, 31}, {0x07E0, 16, 5, 63}, {0x001F, 16, 0, 31}, {0x7C00, 16, 10, 31},
                 {0x00FF0000, 32, 16, 255}, {0, 16, 16, 0}};
    for (const Case& c : cases) {
        int shift = -1, max = -1;
        MaskToShiftMax(c.mask, c.bits, &shift, &max);
        EXPECT_EQ(shift, c.shift) << std::hex << c.mask;
        EXPECT_EQ(max, c.max) << std::hex << c.mask;
    }
}

TEST(PixelFormat, ColourKeyAndEntriesPack)
{
    // Magenta at 5-6-5 is the classic key value.
    EXPECT_EQ(PackScaledPixel(255, 0, 255, k565), 0xF81Fu);
    EXPECT_EQ(PackScaledPixel(255, 255, 255, k888), 0xFFFFFFu);
    // Entries already at the display's precision are masked, not scaled.
    const BYTE entry[4] = {31, 63, 0, 0};
    EXPECT_EQ(PackEntryPixel(entry, k565), 0xFFE0u);
    const BYTE tooBig[4] = {0xFF, 0, 0, 0};
    EXPECT_EQ(PackEntryPixel(tooBig, k565), 0xF800u);
}

TEST(BlitClipping, SameSizeSidesClipOnTheirOwn)
{
    struct Case {
        int x, y, w, h, sx, sy, srcW, srcH;
        int outX, outY;
        RECT src;
    } cases[] = {
        // A 700-wide picture at x = -20 on a 640-wide surface: source columns 20-659.
        {-20, 0, 700, 10, 0, 0, 700, 10, 0, 0, {20, 0, 660, 10}},
        // Negative source origin becomes 0 without moving the destination.
        {5, 5, 10, 10, -3, -2, 100, 100, 5, 5, {0, 0, 7, 8}},
        // Source cut at its own size, destination cut at the bottom.
        {0, 470, 50, 50, 80, 0, 100, 100, 0, 470, {80, 0, 100, 10}},
        // Entirely left of the destination: nothing left.
        {-50, 0, 20, 20, 0, 0, 100, 100, 0, 0, {50, 0, 20, 20}},
    };
    for (const Case& c : cases) {
        const CLIPPEDBLT out = ClipSameSizeBlt(c.x, c.y, c.w, c.h, c.sx, c.sy, c.srcW, c.srcH, 640, 480);
        EXPECT_EQ(out.x, c.outX);
        EXPECT_EQ(out.y, c.outY);
        EXPECT_TRUE(SameRect(out.rcSrc, c.src)) << out.rcSrc.left << "," << out.rcSrc.top << ","
                                                << out.rcSrc.right << "," << out.rcSrc.bottom;
    }
    EXPECT_TRUE(IsEmptyRect(cases[3].src));
}

TEST(BlitClipping, ScaledMovesTheSourceByTheScale)
{
    CLIPPEDSTRETCH out;
    // sw = 2w halves the picture; x = -10 moves the source's left edge by 20.
    ASSERT_TRUE(ClipScaledBlt(-10, 0, 100, 50, 0, 0, 200, 100, 300, 300, 640, 480, &out));
    EXPECT_TRUE(SameRect(out.rcDst, RECT{0, 0, 90, 50}));
    EXPECT_TRUE(SameRect(out.rcSrc, RECT{20, 0, 200, 100}));
    // Right and bottom overflow move the source's far edges back by the scaled excess.
    ASSERT_TRUE(ClipScaledBlt(600, 460, 80, 40, 0, 0, 40, 20, 300, 300, 640, 480, &out));
    EXPECT_TRUE(SameRect(out.rcDst, RECT{600, 460, 640, 480}));
    EXPECT_TRUE(SameRect(out.rcSrc, RECT{0, 0, 20, 10}));
    EXPECT_FALSE(ClipScaledBlt(0, 0, 0, 10, 0, 0, 10, 10, 10, 10, 640, 480, &out));
    EXPECT_FALSE(ClipScaledBlt(0, 0, 10, -1, 0, 0, 10, 10, 10, 10, 640, 480, &out));
}

TEST(BlitClipping, FillRectangles)
{
    EXPECT_TRUE(SameRect(ClipFillRect(-5, -5, 20, 20, 100, 100), RECT{0, 0, 15, 15}));
    EXPECT_TRUE(SameRect(ClipFillRect(90, 95, 20, 20, 100, 100), RECT{90, 95, 100, 100}));
    EXPECT_TRUE(IsEmptyRect(ClipFillRect(120, 0, 20, 20, 100, 100)));
}

TEST(MirroredIndices, CellsMirrorAndPartialCellsStayUnwritten)
{
    // 100 columns in cells of 32: columns 0-95 mirrored in three cells, 96-99 unwritten.
    const int w = 100, pitch = 104;
    std::vector<BYTE> src(pitch * 2, 0);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < w; ++x) src[y * pitch + x] = static_cast<BYTE>(x);
    std::vector<BYTE> dst(w * 2, 0xEE);
    CopyMirroredIndices(INDEXPICTURE{src.data(), pitch, w, 2, false}, dst.data(), w, w, 2, 32, 0);
    EXPECT_EQ(dst[0], 31);
    EXPECT_EQ(dst[31], 0);
    EXPECT_EQ(dst[32], 63);
    EXPECT_EQ(dst[95], 64);
    for (int x = 96; x < 100; ++x) EXPECT_EQ(dst[x], 0xEE) << x;
    EXPECT_EQ(dst[w + 40], 32 + 31 - 8);
}

TEST(MirroredIndices, BottomUpStrideAndOverlap)
{
    // A 5 x 3 bottom-up picture with rows padded to 8 bytes, into a 4 x 2 destination.
    std::vector<BYTE> src(8 * 3, 0xAA);
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 5; ++x) src[(2 - r) * 8 + x] = static_cast<BYTE>(10 * r + x);
    std::vector<BYTE> dst(6 * 2, 0xEE);
    CopyMirroredIndices(INDEXPICTURE{src.data(), 8, 5, 3, true}, dst.data(), 6, 4, 2, 0, 0);
    const std::vector<BYTE> want = {0, 1, 2, 3, 0xEE, 0xEE, 10, 11, 12, 13, 0xEE, 0xEE};
    EXPECT_EQ(dst, want);

    // Rows mirrored in cells of 2: rows 0 and 1 swap, row 2 would go to row 3 and stops.
    std::vector<BYTE> dst3(4 * 3, 0xEE);
    CopyMirroredIndices(INDEXPICTURE{src.data(), 8, 5, 3, true}, dst3.data(), 4, 4, 3, 0, 2);
    EXPECT_EQ(dst3[0], 10);
    EXPECT_EQ(dst3[4], 0);
    EXPECT_EQ(dst3[8], 0xEE);
}

TEST(PaletteBlock, ReadsTheSixteenBySixteenBlockFromRowEight)
{
    const int w = 16, h = 24;
    std::vector<DWORD> pixels(w * h, 0);
    for (int i = 0; i < 256; ++i) pixels[(8 + i / 16) * w + i % 16] = 0x00010203u * static_cast<DWORD>(i % 64);
    BYTE palette[1024];
    memset(palette, 0x77, sizeof(palette));
    ASSERT_TRUE(ReadPaletteBlock(reinterpret_cast<BYTE*>(pixels.data()), w, w, h, 32, false, k888, palette));
    // DirectDraw 32 bits keeps the pixel's bytes (blue, green, red); Direct3D red, green, blue.
    EXPECT_EQ(palette[4 * 5 + 0], 15);
    EXPECT_EQ(palette[4 * 5 + 2], 5);
    EXPECT_EQ(palette[4 * 5 + 3], 0x77);
    ASSERT_TRUE(ReadPaletteBlock(reinterpret_cast<BYTE*>(pixels.data()), w, w, h, 32, true, k888, palette));
    EXPECT_EQ(palette[4 * 5 + 0], 5);
    EXPECT_EQ(palette[4 * 5 + 2], 15);

    std::vector<WORD> pixels16(w * h, 0);
    pixels16[8 * w + 1] = 0xF81F;
    ASSERT_TRUE(ReadPaletteBlock(reinterpret_cast<BYTE*>(pixels16.data()), w, w, h, 16, false, k565, palette));
    EXPECT_EQ(palette[4 + 0], 31);
    EXPECT_EQ(palette[4 + 1], 0);
    EXPECT_EQ(palette[4 + 2], 31);

    // A picture too small to hold the block is refused.
    EXPECT_FALSE(ReadPaletteBlock(reinterpret_cast<BYTE*>(pixels.data()), w, 16, 23, 32, false, k888, palette));
    EXPECT_FALSE(ReadPaletteBlock(reinterpret_cast<BYTE*>(pixels.data()), w, 15, 24, 32, false, k888, palette));
    EXPECT_EQ(PaletteEntryFlag(9), PC_EXPLICIT);
    EXPECT_EQ(PaletteEntryFlag(10), PC_RESERVED);
    EXPECT_EQ(PaletteEntryFlag(246), PC_EXPLICIT);
}

TEST(IndexCopy, FirstMatchingEntryAndZeroWithoutMatch)
{
    DWORD entries[256];
    for (int i = 0; i < 256; ++i) entries[i] = 0x1000u + i;
    entries[7] = 0x1003;  // a second entry with the pixel of entry 3
    // Pitch 4, width 2: columns 2-3 are not pixels and end up zero.
    const WORD pixels[8] = {0x1003, 0x1007, 0x1001, 0x1001, 0x10FF, 0x0001, 0x1001, 0x1001};
    BYTE out[8];
    memset(out, 0xEE, sizeof(out));
    BuildIndexCopy16(pixels, 4, 2, 2, entries, out);
    const BYTE want[8] = {3, 0, 0, 0, 0xFF, 0, 0, 0};
    EXPECT_EQ(0, memcmp(out, want, sizeof(out)));
}

TEST(CircleRowsTest, RadiusOneAndTenAndLeftCut)
{
    EXPECT_TRUE(CircleRows(1, 100, 100, 50, 200).empty());
    EXPECT_TRUE(CircleRows(0, 100, 100, 50, 200).empty());

    const std::vector<CIRCLEROW> rows = CircleRows(10, 100, 100, 50, 200);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().i, 9);  // offset 10 has half width 0
    EXPECT_EQ(rows.back().i, -9);
    for (const CIRCLEROW& row : rows) {
        if (row.i == 0) {
            EXPECT_EQ(row.nWidth, 18);
            EXPECT_EQ(row.nSrcX, 41);
        }
    }
    // Rows outside -nHalfH <= i < nHalfH are skipped.
    for (const CIRCLEROW& row : CircleRows(10, 100, 3, 50, 200)) EXPECT_TRUE(row.i >= -3 && row.i < 3);

    // A centre near the source's left edge cuts the rows at column 0.
    for (const CIRCLEROW& row : CircleRows(10, 100, 100, 3, 200)) {
        EXPECT_EQ(row.nSrcX, 0);
        if (row.i == 0) {
            EXPECT_EQ(row.nWidth, 3 + 9);
        }
    }
}

TEST(NumberedNames, InsertBeforeTheFileNamesLastDot)
{
    struct Case {
        const char* path;
        int first, second;
        BOOL ok;
        const char* out;
    } cases[] = {
        {"user_data\\rpl4\\a.rpl4_410", 0, 3, TRUE, "user_data\\rpl4\\a_03.rpl4_410"},
        {"name.ext", 1, 2, TRUE, "name_12.ext"},
        {"a.b.c", 4, 5, TRUE, "a.b_45.c"},
        {"noext", 1, 2, FALSE, "noext"},
        {"dir.v2\\noext", 1, 2, FALSE, "dir.v2\\noext"},
        {"\x95\x5c.dir\\x.y", 1, 2, TRUE, "\x95\x5c.dir\\x_12.y"},
    };
    for (const Case& c : cases) {
        char out[MAX_PATH];
        EXPECT_EQ(MakeNumberedName(out, c.path, c.first, c.second), c.ok) << c.path;
        EXPECT_STREQ(out, c.out);
    }
    const std::string longPath(258, 'a');
    char out[MAX_PATH];
    EXPECT_FALSE(MakeNumberedName(out, (longPath + ".x").c_str(), 1, 2));
}

TEST(TextLayout, CellsAndLines)
{
    // "AB" followed by a double-byte character occupies three cells.
    const char* text = "AB\x93\xfa\nc";
    const std::vector<TEXTCELL> cells = LayoutCells(text, 16, 20);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[2].nLength, 2);
    EXPECT_EQ(cells[2].nColumn, 32);
    EXPECT_EQ(cells[3].nColumn, 0);
    EXPECT_EQ(cells[3].nLine, 20);
    // A lead byte without a valid trail byte counts alone.
    EXPECT_EQ(LayoutCells("\x93\x0a", 16, 20)[0].nLength, 1);

    // Two lines of 5 and 3 characters in cells of 16, step 20: 80 x 40.
    const TEXTSIZE size = MeasureCells("ABCDE\nxyz", 16, 20);
    EXPECT_EQ(size.w, 80);
    EXPECT_EQ(size.h, 40);
    // Measured lines: each line adds the step, an empty one 20 more.
    const TEXTSIZE lines = MeasureLines("abc\n\nxy", 18, [](const std::string& s) { return 7 * int(s.size()); });
    EXPECT_EQ(lines.w, 21);
    EXPECT_EQ(lines.h, 3 * 18 + 20);
}

TEST(TextLayout, FaceNamesAndColours)
{
    char face[LF_FACESIZE];
    CopyFaceName(face, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    EXPECT_STREQ(face, "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e");
    // 31 bytes at most, never half a double-byte character.
    std::string pairs;
    for (int i = 0; i < 20; ++i) pairs += "\x82\xa0";
    CopyFaceName(face, pairs.c_str());
    EXPECT_EQ(strlen(face), 30u);
    CopyFaceName(face, std::string(40, 'a').c_str());
    EXPECT_EQ(strlen(face), 31u);

    const BYTE entry[4] = {31, 63, 0, 0};
    EXPECT_EQ(EntryToColorRef(entry, 16, k565), RGB(255, 255, 0));
    const BYTE bgr[4] = {1, 2, 3, 0};
    EXPECT_EQ(EntryToColorRef(bgr, 32, k888), RGB(3, 2, 1));
    EXPECT_EQ(EntryToColorRef(bgr, 8, k888), RGB(1, 2, 3));
}
