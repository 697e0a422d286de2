/*
 * Tests FxMosaic and FxBlur directly on small cPicture buffers in 8-bit, 5-6-5 and 32-bit formats.
 * Each expected value is worked out by hand from the source pixels, the key and the byte the
 * destination already held.
 */
#include <gtest/gtest.h>

#include "fx_area.h"
#include "fx_pictures.h"

TEST(Mosaic, BlocksTakeTheAverageOfTheirCells)
{
    // 32 bits, red bytes 10, 20, 30, 41 in a 2 x 2 block: the average 25 goes to every cell;
    // the 1-wide block at the right edge averages its own two cells only.
    cPicture<DWORD> src(3, 2), dst(3, 2, 0xEE000000);
    // Column 2 averages 0x32 and 0 to 25 as well; the top byte 0xEE of each result comes from the
    // destination.
    src.Set({0x000A0000, 0x00140000, 0x00320000,
             0x001E0000, 0x00290000, 0x00000000});
    // Block size 2 over a 3 x 2 area: one 2 x 2 block averages 10, 20, 30 and 41 to 101 / 4 = 25
    // (0x19), truncated.
    FxMosaic(dst.View(), 0, 0, 3, 2, 2, src.View(), 0, 0, 1, Format32());
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0xEE190000, 0xEE190000, 0xEE190000}));
    EXPECT_EQ(dst.Row(1), (std::vector<DWORD>{0xEE190000, 0xEE190000, 0xEE190000}));
}

TEST(Mosaic, KeyPixelsAreLeftOutAndKeyBlocksLeftUntouched)
{
    struct Case {
        const char* name;
        int nFlag;
        DWORD a, b;
        DWORD expected;
    };
    // Without the flag, 0xFF and 0x01 average to 0x80 and 0x00 and 0x01 to 0x00, giving 0x800080.
    // In the last case the channels average to FF, 00, FF and byte 3 is a's 00, so the result
    // equals the key 0x00FF00FF and is not written.
    const Case cases[] = {
        {"key left out of the average", 1, 0x00FF00FF, 0x00102030, 0x11102030},
        {"all key: untouched", 1, 0x00FF00FF, 0x00FF00FF, 0x11111111},
        {"key averaged without the flag", 0, 0x00FF00FF, 0x00010101, 0x11800080},
        // Byte 3 of the average is that of the first pixel averaged.
        {"an average equal to the key: untouched", 1, 0x00FF01FF, 0x01FF00FF, 0x11111111},
    };
    for (const Case& c : cases) {
        cPicture<DWORD> src(2, 1), dst(2, 1, 0x11111111);
        src.Set({c.a, c.b});
        FxMosaic(dst.View(), 0, 0, 2, 1, 2, src.View(), 0, 0, c.nFlag, Format32());
        // Only pixel 1 is checked; every expected value keeps the destination's top byte 0x11.
        EXPECT_EQ(dst.At(1, 0), c.expected) << c.name;
    }
}

TEST(Mosaic, EightBitsTakeTheTopLeftPixelAndSixteenBitsAverage)
{
    cPicture<BYTE> src8(3, 3), dst8(3, 3, 1);
    src8.Set({5, 6, 7, 8, 9, 10, 0, 12, 13});
    // Format8(0) makes 0 the key; blocks are 2 x 2, with 1-wide blocks at the right column and
    // bottom row.
    FxMosaic(dst8.View(), 0, 0, 3, 3, 2, src8.View(), 0, 0, 1, Format8(0));
    EXPECT_EQ(dst8.Row(0), (std::vector<BYTE>{5, 5, 7}));
    EXPECT_EQ(dst8.Row(1), (std::vector<BYTE>{5, 5, 7}));
    // Block (0, 2) has the key 0 at its top-left, so both its cells keep the destination's 1.
    EXPECT_EQ(dst8.Row(2), (std::vector<BYTE>{1, 1, 13}));  // a block whose top-left is the key stays

    // 5-6-5: white and black average to (127, 127, 127), put back as (15, 31, 15).
    cPicture<WORD> src16(2, 1), dst16(2, 1);
    src16.Set({0xFFFF, 0x0000});
    FxMosaic(dst16.View(), 0, 0, 2, 1, 2, src16.View(), 0, 0, 1, Format565());
    // White and black average to 127 per 8-bit channel; 127 >> 3 = 15 for red and blue and 127 >>
    // 2 = 31 for green give 0x7BEF.
    EXPECT_EQ(dst16.Row(0), (std::vector<WORD>{0x7BEF, 0x7BEF}));
}

TEST(Mosaic, SizeOneCopiesAndSizesBelowOneDrawNothing)
{
    cPicture<DWORD> src(3, 2), dst(3, 2, 7);
    src.Set({1, 2, 3, 4, 5, 6});
    for (int nSize : {0, -3}) {
        FxMosaic(dst.View(), 0, 0, 3, 2, nSize, src.View(), 0, 0, 1, Format32());
        // The destination still holds its fill of 7 after both sizes.
        EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{7, 7, 7})) << nSize;
    }
    FxMosaic(dst.View(), 0, 0, 3, 2, 1, src.View(), 0, 0, 1, Format32());
    // A size of 1 makes each block one pixel, so the source is copied as it is.
    EXPECT_EQ(dst.Row(1), (std::vector<DWORD>{4, 5, 6}));
}

TEST(Mosaic, BlocksClippedByTheDestinationStillAverageAllTheirCells)
{
    cPicture<DWORD> src(2, 1), dst(2, 1, 0);
    src.Set({0x00000010, 0x00000030});
    // The block starts at x -1 in the destination, so only its second cell lands, at x 0, but it
    // still averages both source cells: (0x10 + 0x30) / 2 = 0x20. Destination x 1 belongs to no
    // drawn block and stays 0.
    FxMosaic(dst.View(), -1, 0, 2, 1, 2, src.View(), 0, 0, 0, Format32());
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0x20, 0}));
}

TEST(Blur, AveragesTheWindowBeforeAndAtThePixel)
{
    // Ranges 1 and 1: the window of (1, 1) is (0, 0), (1, 0), (0, 1), (1, 1); (0, 0) has only
    // itself inside the rectangle; (1, 0) has itself and its left neighbour.
    cPicture<DWORD> src(2, 2), dst(2, 2, 0x55000000);
    src.Set({0x00000004, 0x00000008,
             0x00000010, 0x00000020});
    // The top byte 0x55 of each result comes from the destination.
    FxBlur(dst.View(), 0, 0, 2, 2, 1, 1, src.View(), 0, 0, 0, Format32());
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0x55000004, 0x55000006}));
    // (0, 1) averages 0x04 and 0x10 to 0x0A; (1, 1) averages all four, 60 / 4 = 15.
    EXPECT_EQ(dst.Row(1), (std::vector<DWORD>{0x5500000A, 0x5500000F}));
}

TEST(Blur, KeyPixelsStayAndAreLeftOutOfTheirNeighbours)
{
    cPicture<DWORD> src(3, 1), dst(3, 1, 0x99);
    src.Set({0x00000010, 0x00FF00FF, 0x00000030});
    FxBlur(dst.View(), 0, 0, 3, 1, 1, 1, src.View(), 0, 0, 1, Format32());
    // The key pixel keeps the destination's 0x99, and pixel 2 averages only itself and the key, so
    // it stays 0x30.
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0x10, 0x99, 0x30}));

    cPicture<WORD> src16(2, 1), dst16(2, 1, 0x1111);
    src16.Set({0xFFFF, 0x0000});
    FxBlur(dst16.View(), 0, 0, 2, 1, 1, 1, src16.View(), 0, 0, 1, Format565());
    // Pixel 1 averages white and black to 0x7BEF, as in the mosaic 5-6-5 case.
    EXPECT_EQ(dst16.Row(0), (std::vector<WORD>{0xFFFF, 0x7BEF}));
}

TEST(Blur, RefusesEightBitsAndEmptyRanges)
{
    cPicture<BYTE> src8(2, 1, 5), dst8(2, 1, 9);
    FxBlur(dst8.View(), 0, 0, 2, 1, 1, 1, src8.View(), 0, 0, 0, Format8());
    // Blur leaves an 8-bit destination untouched.
    EXPECT_EQ(dst8.Row(0), (std::vector<BYTE>{9, 9}));
    cPicture<DWORD> src(2, 1, 5), dst(2, 1, 9);
    for (int r : {0, -1}) {
        FxBlur(dst.View(), 0, 0, 2, 1, r, 1, src.View(), 0, 0, 0, Format32());
        FxBlur(dst.View(), 0, 0, 2, 1, 1, r, src.View(), 0, 0, 0, Format32());
    }
    // A range of 0 or below, in either direction, leaves the destination as it was.
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{9, 9}));
}

TEST(Blur, HugeRangesAverageTheWholeRectangle)
{
    cPicture<DWORD> src(2, 2), dst(2, 2, 0);
    src.Set({0x10, 0x20, 0x30, 0x40});
    FxBlur(dst.View(), 0, 0, 2, 2, 1000000000, 1000000000, src.View(), 0, 0, 0, Format32());
    // (0x10 + 0x20 + 0x30 + 0x40) / 4 = 0x28 for every pixel, since each window covers the whole 2
    // x 2 rectangle.
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0x28, 0x28}));
    EXPECT_EQ(dst.Row(1), (std::vector<DWORD>{0x28, 0x28}));
}
