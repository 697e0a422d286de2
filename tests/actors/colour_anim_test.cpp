#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "colour_anim.h"
#include "surface.h"

namespace {

// A synthetic palette: entry i is (i, 255 - i, i / 2) with flag 0.
std::vector<BYTE> SyntheticPalette()
{
    std::vector<BYTE> p(256 * 4);
    for (int i = 0; i < 256; ++i) {
        p[4 * i] = static_cast<BYTE>(i);
        p[4 * i + 1] = static_cast<BYTE>(255 - i);
        p[4 * i + 2] = static_cast<BYTE>(i / 2);
        p[4 * i + 3] = 0;
    }
    return p;
}

// The entry that entry i of the variant's palette shows, in the synthetic palette.
int Source(const std::vector<BYTE>& p, int i)
{
    return p[4 * i];
}

class ColourAnimTest : public ::testing::Test {
protected:
    void SetUp() override { m_saved = g_DD; }
    void TearDown() override { g_DD = m_saved; }
    DDSTATE m_saved;
};

TEST_F(ColourAnimTest, PaletteVariantsRecolourTheRamps)
{
    g_DD = DDSTATE();
    g_DD.nBitsPerPixel = 8;
    const struct {
        int variant;
        int entry, shows;
    } cases[] = {
        {0, 16, 16},     {0, 207, 207},  {1, 16, 32},    {1, 31, 47},   {1, 192, 16},  {1, 207, 31},
        {12, 16, 16},    {12, 200, 24},  {23, 16, 192},  {23, 100, 196}, {24, 40, 40}, {-1, 40, 40},
        {5, 15, 15},     {5, 208, 208},  {23, 255, 255},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> p = SyntheticPalette();
        ApplyPaletteVariant(p.data(), c.variant);
        EXPECT_EQ(Source(p, c.entry), c.shows) << "variant " << c.variant << " entry " << c.entry;
    }
}

TEST_F(ColourAnimTest, PingPongSeries)
{
    int v = 0, down = 0;
    std::vector<int> seen;
    std::vector<int> turns;
    for (int i = 0; i < 34; ++i) {
        if (StepPingPong(&v, &down, 16, 0, 255)) turns.push_back(i);
        seen.push_back(v);
    }
    // 16 .. 240, then 240 again as it turns, down to 16, 16 again as it turns, 32 ...
    EXPECT_EQ(seen[0], 16);
    EXPECT_EQ(seen[14], 240);
    EXPECT_EQ(seen[15], 240);
    EXPECT_EQ(seen[16], 224);
    EXPECT_EQ(seen[29], 16);
    EXPECT_EQ(seen[30], 16);
    EXPECT_EQ(seen[31], 32);
    EXPECT_EQ(turns, std::vector<int>{30});
    for (int s : seen) {
        EXPECT_GT(s, 0);
        EXPECT_LT(s, 255);
    }
}

TEST_F(ColourAnimTest, TintsPulseAndTheRainbowTurns)
{
    D3DSTATE d3d = {};
    g_DD = DDSTATE();
    g_DD.nMode = kModeDirect3D;
    g_DD.pD3D = &d3d;
    // Entries come from the value before the step; entry 1 subtracts, the others add.
    std::vector<DWORD> rainbowHues;
    DWORD dwLastHue = 0;
    for (int frame = 0; frame < 31 * 5; ++frame) {
        AnimateColours();
        const DWORD c = g_AnimColours[8].dwColour;
        EXPECT_EQ(c >> 24, 0xFFu);
        // Which channels the rainbow lights: red, green, blue, yellow in turn.
        const DWORD hue = ((c >> 16) & 0xFF ? 4 : 0) | ((c >> 8) & 0xFF ? 2 : 0) | (c & 0xFF ? 1 : 0);
        if (hue && hue != dwLastHue) rainbowHues.push_back(hue);
        if (hue) dwLastHue = hue;
    }
    EXPECT_EQ(g_AnimColours[1].nColourOp, 10);
    EXPECT_EQ(g_AnimColours[0].nColourOp, 7);
    EXPECT_EQ(g_AnimColours[8].nColourOp, 7);
    ASSERT_GE(rainbowHues.size(), 5u);
    const std::vector<DWORD> order = {4, 2, 1, 6, 4};
    // The animation state is global: the first hue seen depends on earlier calls.
    const auto start = std::find(order.begin(), order.begin() + 4, rainbowHues[0]);
    ASSERT_NE(start, order.begin() + 4);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(rainbowHues[i], order[(static_cast<size_t>(start - order.begin()) + i) % 4]) << i;
    // Entry 6: (b, 0, b / 4).
    const DWORD c6 = g_AnimColours[6].dwColour;
    EXPECT_EQ(c6 & 0xFF, ((c6 >> 16) & 0xFF) / 4);
    EXPECT_EQ((c6 >> 8) & 0xFF, 0u);
}

}  // namespace
