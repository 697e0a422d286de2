/*
 * Checks FxHalfBlend, FxHalfBlt, FxHalfBltOpaque32 and FxFade on pictures of one to three pixels
 * at 8, 16 and 32 bits, against values worked by hand. Most tests loop over a table of cases and
 * tag each failure with the case name. MeanTable supplies the 8-bit blend table and RedPalette the
 * colour that FxHalfBlend moves towards; the 16- and 32-bit calls pass a null table.
 */
#include <gtest/gtest.h>

#include "fx_blend.h"
#include "fx_pictures.h"

namespace {

// A blend table whose mix of a and b is their mean.
std::vector<BYTE> MeanTable()
{
    // Indexed as a * 256 + b; the mean is symmetric, so the order in which a kernel puts the two
    // indices cannot change a result.
    std::vector<BYTE> table(65536);
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) table[a * 256 + b] = BYTE((a + b) / 2);
    }
    return table;
}

// Palette entry 7 is red in the 32-bit layout (blue, green, red) and in the 5-6-5 layout
// (red, green, blue at the display's precision).
std::vector<BYTE> RedPalette(bool b32)
{
    std::vector<BYTE> palette(1024);
    if (b32) {
        palette[4 * 7 + 2] = 255;
    } else {
        // At 16 bits an entry holds channels at the display's precision, so 31 is full red for
        // Format565.
        palette[4 * 7 + 0] = 31;
    }
    return palette;
}

}  // namespace

TEST(HalfBlend, MovesPixelsHalfWayTowardsTheColourCountTimes)
{
    struct Case {
        const char* name;
        int nCount;
        DWORD source, expected;
    };
    // For "once", white towards red gives red (255 + 255) / 2 = 255 and green and blue 255 >> 1 =
    // 127 under the kept 0xAB; a second pass halves 127 to 63 (0x3F). A count of 0 leaves the
    // destination as it was.
    const Case cases32[] = {
        {"once", 1, 0x00FFFFFF, 0xABFF7F7F},      // byte 3 of the destination stays
        {"twice", 2, 0x00FFFFFF, 0xABFF3F3F},
        {"none", 0, 0x00FFFFFF, 0xAB000000},
        {"key drawn like others", 1, 0x00FF00FF, 0xABFF007F},
    };
    const auto palette32 = RedPalette(true);
    for (const Case& c : cases32) {
        cPicture<DWORD> src(1, 1, c.source), dst(1, 1, 0xAB000000);
        // The index 0x107 is expected to select entry 7, the red one.
        FxHalfBlend(dst.View(), 0, 0, 1, 1, src.View(), 0, 0, 0, palette32.data(), nullptr, 0x107, c.nCount,
                    Format32());
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }

    // 5-6-5: white towards red is (255, 127, 127), put back as (31, 31, 15).
    const auto palette16 = RedPalette(false);
    cPicture<WORD> src16(1, 1, 0xFFFF), dst16(1, 1, 0);
    FxHalfBlend(dst16.View(), 0, 0, 1, 1, src16.View(), 0, 0, 0, palette16.data(), nullptr, 7, 1, Format565());
    // 31 << 11, 31 << 5 and 15 combine as 0xF800 | 0x03E0 | 0x000F = 0xFBEF.
    EXPECT_EQ(dst16.At(0, 0), 0xFBEF);

    // 8 bits through the table: 100 -> 60 -> 40 towards index 20.
    const auto table = MeanTable();
    // The destination is filled with 9 so that a skipped pixel shows; the second source pixel is
    // 0, the key of Format8(0).
    cPicture<BYTE> src8(2, 1), dst8(2, 1, 9);
    src8.Set({100, 0});
    FxHalfBlend(dst8.View(), 0, 0, 2, 1, src8.View(), 0, 0, 1, nullptr, table.data(), 20, 2, Format8(0));
    EXPECT_EQ(dst8.Row(0), (std::vector<BYTE>{40, 9}));  // the key pixel is skipped with nFlag 1
}

TEST(HalfBlend, ClipsToBothPictures)
{
    const auto palette = RedPalette(true);
    cPicture<DWORD> src(3, 1), dst(3, 1, 0x11111111);
    src.Set({0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF});
    // Drawn at x = -1 from sx = 1: destination column 0 takes source column 2; the source
    // has no column 3 for destination column 1.
    FxHalfBlend(dst.View(), -1, 0, 3, 1, src.View(), 1, 0, 0, palette.data(), nullptr, 7, 1, Format32());
    // Byte 3 of the result is the destination's own 0x11; column 2 lies past x + w = 2.
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0x11FF7F7F, 0x11111111, 0x11111111}));
}

TEST(HalfBlt, MixesHalfAndHalfWithTheDestination)
{
    struct Case {
        const char* name;
        int nFlag;
        DWORD source, dest, expected;
    };
    // Channels average with a right shift, so 1 and 2 give 1. A destination key takes the source
    // outright; a source key is skipped only with nFlag 1 and otherwise mixes as (255 + 0) >> 1 =
    // 0x7F.
    const Case cases32[] = {
        {"mix", 1, 0x00204060, 0x77604020, 0x77404040},
        {"odd sums round down", 1, 0x00010101, 0x00020202, 0x00010101},
        {"destination key shows the source", 1, 0x00204060, 0x00FF00FF, 0x00204060},
        {"source key skipped", 1, 0x00FF00FF, 0x00604020, 0x00604020},
        {"source key mixed without the flag", 0, 0x00FF00FF, 0x00000000, 0x007F007F},
    };
    for (const Case& c : cases32) {
        cPicture<DWORD> src(1, 1, c.source), dst(1, 1, c.dest);
        FxHalfBlt(dst.View(), 0, 0, 1, 1, src.View(), 0, 0, c.nFlag, nullptr, Format32());
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }

    // White over black is 127 per channel, which goes back as 127 * 31 / 255 = 15 for red and blue
    // and 127 * 63 / 255 = 31 for green: 0x7BEF.
    const Case cases16[] = {
        {"white over black", 1, 0xFFFF, 0x0000, 0x7BEF},
        {"destination key shows the source", 1, 0x1234, 0xF81F, 0x1234},
        {"source key skipped", 1, 0xF81F, 0x0000, 0x0000},
    };
    for (const Case& c : cases16) {
        cPicture<WORD> src(1, 1, WORD(c.source)), dst(1, 1, WORD(c.dest));
        FxHalfBlt(dst.View(), 0, 0, 1, 1, src.View(), 0, 0, c.nFlag, nullptr, Format565());
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }

    const auto table = MeanTable();
    // At 8 bits index 0 is the transparent one although the format's key is 0xEE; with nFlag 0 it
    // mixes through the table, (0 + 10) / 2 = 5.
    const Case cases8[] = {
        {"through the table", 1, 30, 10, 20},
        {"index 0 under the source shows it", 1, 30, 0, 30},
        {"index 0 of the source is transparent", 1, 0, 10, 10},
        {"index 0 of the source mixed without the flag", 0, 0, 10, 5},
    };
    for (const Case& c : cases8) {
        cPicture<BYTE> src(1, 1, BYTE(c.source)), dst(1, 1, BYTE(c.dest));
        FxHalfBlt(dst.View(), 0, 0, 1, 1, src.View(), 0, 0, c.nFlag, table.data(), Format8(0xEE));
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }
}

TEST(HalfBlt, ReadBackCopiesAreWrittenOpaque)
{
    // Pixel 0 halves (0x20, 0x40, 0x60) against black to 0x102030 with byte 3 set to 0xFF; pixel 2
    // is mixed, while the all-zero pixel 1 is skipped.
    cPicture<DWORD> src(3, 1), dst(3, 1, 0);
    src.Set({0x80204060, 0x00000000, 0xFF000000});
    FxHalfBltOpaque32(dst.View(), 0, 0, 3, 1, src.View(), 0, 0, 1);
    // A transparent destination gets no special case; a transparent source is skipped.
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{0xFF102030, 0x00000000, 0xFF000000}));
}

TEST(Fade, WeighsThePictureAgainstTheColour)
{
    struct Case {
        const char* name;
        int nLevel;
        DWORD source, expected;
    };
    // Source 200, 100, 50 against colour 10, 20, 30: at level 128 red is (200 * 128 + 10 * 128) >>
    // 8 = 105 = 0x69. The destination's byte 3, 0x99, stays.
    const Case cases32[] = {
        {"level 256 copies", 256, 0x00C86432, 0x99C86432},
        {"level 0 is the colour", 0, 0x00C86432, 0x990A141E},
        {"level 128 halves", 128, 0x00C86432, 0x99693C28},
    };
    for (const Case& c : cases32) {
        cPicture<DWORD> src(1, 1, c.source), dst(1, 1, 0x99000000);
        FxFade(dst.View(), c.nLevel, 10, 20, 30, src.View(), Format32());
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }

    // 0x0841 holds red 1, green 2, blue 1; each scales up to 8, and back down red and blue give 8
    // * 31 / 255 = 0 and green 8 * 63 / 255 = 1, hence 0x0020.
    const Case cases16[] = {
        {"level 0 is the colour at the display's precision", 0, 0x1234, 0xFBE0},
        {"level 256 may lose a step in the two conversions", 256, 0x0841, 0x0020},
        {"white stays white", 256, 0xFFFF, 0xFFFF},
    };
    for (const Case& c : cases16) {
        cPicture<WORD> src(1, 1, WORD(c.source)), dst(1, 1);
        FxFade(dst.View(), c.nLevel, 255, 128, 0, src.View(), Format565());
        EXPECT_EQ(dst.At(0, 0), c.expected) << c.name;
    }

    // 8 bits: the palette does the fade; the pictures are left alone.
    cPicture<BYTE> src8(1, 1, 5), dst8(1, 1, 9);
    FxFade(dst8.View(), 0, 1, 2, 3, src8.View(), Format8());
    EXPECT_EQ(dst8.At(0, 0), 9);
}
