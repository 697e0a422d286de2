/*
 * Checks the palette effects on 1024-byte palettes of 256 four-byte entries: blending a range of
 * entries towards a colour, rotating a range, and stepping fade angles that FadeLevel turns into a
 * brightness level. The rotation test sets the shared g_DD bit depth and puts back a default
 * DDSTATE at its end, so later tests see the default.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ddstate.h"
#include "palettefx.h"

namespace {

// Each entry's first byte holds its own index, so after a rotation the first bytes show where each
// entry went.
std::vector<BYTE> CountingPalette()
{
    std::vector<BYTE> palette(1024);
    for (int i = 0; i < 256; ++i) palette[4 * i] = BYTE(i);
    return palette;
}

// First bytes of entries nFrom through nTo, both ends included.
std::vector<int> Firsts(const std::vector<BYTE>& palette, int nFrom, int nTo)
{
    std::vector<int> out;
    for (int i = nFrom; i <= nTo; ++i) out.push_back(palette[4 * i]);
    return out;
}

}  // namespace

TEST(PaletteEffects, BlendPullsTheRangeTowardsTheColour)
{
    std::vector<BYTE> in(1024, 0), out(1024, 0xEE);
    in[4 * 5 + 0] = 200, in[4 * 5 + 1] = 100, in[4 * 5 + 2] = 50;
    // Level 128 goes half the way from entry 5 towards (0, 255, 0): 200 gives 100, 100 gives 50 +
    // 127 = 177, 50 gives 25 + 127 = 152.
    BlendPalette(out.data(), 5, 5, 128, 0, 255, 0x1FF, in.data());
    EXPECT_EQ((std::vector<BYTE>(&out[20], &out[24])), (std::vector<BYTE>{100, 177, 152, 1}));
    EXPECT_EQ(out[16], 0xEE);  // outside the range
    EXPECT_EQ(out[24], 0xEE);
    // Level 256 keeps the source value and level 0 gives the colour, whatever the colour is.
    BlendPalette(out.data(), 5, 5, 256, 9, 9, 9, in.data());
    EXPECT_EQ(out[20], 200);
    BlendPalette(out.data(), 5, 5, 0, 9, 9, 9, in.data());
    EXPECT_EQ(out[20], 9);
}

TEST(PaletteEffects, RotationTurnsTheRangeAtEightAndSixteenBitsOnly)
{
    struct Case {
        int nBpp, nCount, nDir;
        std::vector<int> expected;  // entries 3 .. 8
    };
    // The range is entries 4 to 7. Count 1 with direction 0 moves 7 to the front (7 4 5 6);
    // direction 1 moves 4 to the back. Count 5 acts like 1 on these four entries, count -1 acts
    // like direction 1, and direction 2 leaves the order alone. Entries 3 and 8 never move.
    const Case cases[] = {
        {8, 1, 0, {3, 7, 4, 5, 6, 8}},  {16, 1, 1, {3, 5, 6, 7, 4, 8}}, {8, 5, 0, {3, 7, 4, 5, 6, 8}},
        {8, -1, 0, {3, 5, 6, 7, 4, 8}}, {8, 1, 2, {3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        g_DD.nBitsPerPixel = c.nBpp;
        auto palette = CountingPalette();
        RotatePaletteEntries(palette.data(), 4, 7, c.nCount, c.nDir, palette.data());
        EXPECT_EQ(Firsts(palette, 3, 8), c.expected) << c.nBpp << " " << c.nCount << " " << c.nDir;
    }
    // At 32 bits nothing is written, even with separate in and out palettes.
    g_DD.nBitsPerPixel = 32;
    std::vector<BYTE> out(1024, 0xEE);
    const auto in = CountingPalette();
    RotatePaletteEntries(out.data(), 4, 7, 1, 0, in.data());
    EXPECT_EQ(out, std::vector<BYTE>(1024, 0xEE));
    g_DD = DDSTATE();
}

TEST(PaletteEffects, FadeOutTakesTenStepsOfTenDegrees)
{
    // Each step takes 10 off the angle, giving ten levels from 256 down to 0.
    double a = 90;
    std::vector<int> levels;
    BYTE bDone = 0;
    while (!bDone) {
        levels.push_back(FadeLevel(a));
        bDone = AdvanceFadeOut(&a, 10);
    }
    ASSERT_EQ(levels.size(), 10u);
    EXPECT_EQ(levels.front(), 256);
    EXPECT_EQ(levels.back(), 0);
    EXPECT_EQ(a, 90);  // ready for the next fade
    EXPECT_EQ(FadeQuadAlpha(90), 0);
    EXPECT_EQ(FadeQuadAlpha(0), 255);

    // A fade reset to black ends at its first step; one whose step is not above 0 still ends.
    a = 0;
    EXPECT_EQ(AdvanceFadeOut(&a, 10), 1);
    a = 90;
    EXPECT_EQ(AdvanceFadeOut(&a, 0), 0);
    EXPECT_EQ(AdvanceFadeOut(&a, 0), 1);
}

TEST(PaletteEffects, FadeInRunsTheOtherWay)
{
    double a = 0;
    int nCalls = 0;
    int nLast = -1;
    for (BYTE bDone = 0; !bDone; ++nCalls) {
        nLast = FadeLevel(a);
        bDone = AdvanceFadeIn(&a, 25);
    }
    EXPECT_EQ(nCalls, 5);  // 0, 25, 50, 75, 90
    EXPECT_EQ(nLast, 256);
    EXPECT_EQ(a, 0);
    a = 30;
    // A negative step puts the angle at 90 at once, yet that call still returns 0.
    EXPECT_EQ(AdvanceFadeIn(&a, -1), 0);
    EXPECT_EQ(a, 90);
}
