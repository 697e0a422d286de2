// The geometry of the stage's drawing as functions: background layer origins and tiles, the
// window of map cells, the status bar, the tint levels of the screen colour and the values
// the screen-effect handlers move.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "back_layers.h"
#include "database.h"
#include "effect_inst.h"
#include "screen_effect.h"
#include "stage.h"
#include "status_window.h"
#include "system.h"

namespace {

cScrollAxis Axis(int nAxis, int nCells, double dPos)
{
    cScrollAxis axis;
    axis.SetGrid(nAxis, nCells);
    axis.dPos = dPos;
    return axis;
}

cEdStageBack Layer(double dSpeedX, double dSpeedY, int bAutoX, int bAutoY, double dOffX = 0, double dOffY = 0)
{
    cEdStageBack layer;
    layer.m_dSpeedX = dSpeedX;
    layer.m_dSpeedY = dSpeedY;
    layer.m_bAutoX = bAutoX;
    layer.m_bAutoY = bAutoY;
    layer.m_dOffsetX = dOffX;
    layer.m_dOffsetY = dOffY;
    return layer;
}

TEST(BackLayers, OriginsFollowTheScrollByTheirSpeed)
{
    const struct {
        const char* what;
        cEdStageBack layer;
        double dPosX, dPosY;
        int ox, oy;
    } cases[] = {
        {"at the stage's top-left edge", Layer(1, 1, 0, 0), 320, 320, 0, 0},
        {"moves with the map", Layer(1, 1, 0, 0), 400.4, 350.9, 80, 30},
        {"x rounds to the nearest dot, y cuts", Layer(1, 1, 0, 0), 400.5, 350.5, 81, 30},
        {"half speed lags", Layer(0.5, 0.25, 0, 0), 421, 420, 50, 25},
        {"speed 0 stays", Layer(0, 0, 0, 0), 900, 700, 0, 0},
        {"left of the stage cuts towards zero", Layer(0.5, 0.5, 0, 0), 317, 317, -1, -1},
        {"auto scroll adds its offset", Layer(2, 3, 1, 1, 10.75, 5.5), 330.5, 321, 21, 6},
    };
    for (const auto& c : cases) {
        const POINT pt = LayerOrigin(c.layer, Axis(0, 100, c.dPosX), Axis(1, 100, c.dPosY));
        EXPECT_EQ(pt.x, c.ox) << c.what;
        EXPECT_EQ(pt.y, c.oy) << c.what;
    }
}

TEST(BackLayers, TilesCoverTheScreenFromTheOrigin)
{
    std::vector<LAYERTILE> tiles;
    // Origin 0: the picture's column 0 at the screen's left edge, whole tiles after it.
    LayerTiles(&tiles, 0, 0, 256, 200);
    ASSERT_EQ(tiles.size(), 9u);  // 3 columns (0, 256, 512) x 3 rows (0, 200, 400)
    EXPECT_EQ(tiles[0].x, 0);
    EXPECT_EQ(tiles[0].sx, 0);
    EXPECT_EQ(tiles[0].w, 256);
    EXPECT_EQ(tiles[2].x, 512);
    EXPECT_EQ(tiles[8].y, 400);

    // A negative origin is made non-negative: the first tile starts inside the picture.
    LayerTiles(&tiles, -10, 250, 256, 200);
    EXPECT_EQ(tiles[0].sx, 246);
    EXPECT_EQ(tiles[0].w, 10);
    EXPECT_EQ(tiles[0].sy, 50);
    EXPECT_EQ(tiles[0].h, 150);
    EXPECT_EQ(tiles[1].x, 10);
    EXPECT_EQ(tiles[1].sx, 0);
    EXPECT_EQ(tiles[1].w, 256);
    const LAYERTILE& secondRow = tiles[4];  // 4 tiles per row: 0, 10, 266, 522
    EXPECT_EQ(secondRow.x, 0);
    EXPECT_EQ(secondRow.y, 150);
    EXPECT_EQ(secondRow.sy, 0);
    EXPECT_EQ(secondRow.h, 200);

    // A picture of width or height 0 is no picture; a tiny one stops at 1000 tiles per row.
    LayerTiles(&tiles, 5, 5, 0, 100);
    EXPECT_TRUE(tiles.empty());
    LayerTiles(&tiles, 5, 5, 100, 0);
    EXPECT_TRUE(tiles.empty());
    LayerTiles(&tiles, 0, 0, 640, 1);
    EXPECT_EQ(tiles.size(), 480u);
}

TEST(BackLayers, AutoScrollWrapsOncePerFrame)
{
    EXPECT_DOUBLE_EQ(StepLayerOffset(10.0, 1.0, 100), 9.0);
    EXPECT_DOUBLE_EQ(StepLayerOffset(0.5, 1.0, 100), 99.5);
    EXPECT_DOUBLE_EQ(StepLayerOffset(99.5, -1.0, 100), 0.5);
    // One correction per frame, however fast.
    EXPECT_DOUBLE_EQ(StepLayerOffset(0.0, 250.0, 100), -150.0);
    // No picture: the offset only moves.
    EXPECT_DOUBLE_EQ(StepLayerOffset(3.0, 1.0, 0), 2.0);
}

TEST(MapCells, TheWindowOfCellsCoversTheScreen)
{
    std::vector<CELLPLACE> cells;
    // Stage 20 x 15 at its top-left: grid 40 x 35 cells, row pitch 64.
    const cScrollAxis x = Axis(0, 20, 320), y = Axis(1, 15, 320);
    VisibleCells(&cells, x, y);
    ASSERT_EQ(cells.size(), 21u * 16u);
    EXPECT_EQ(cells[0].nCell, 10 + (10 << x.nShift));
    EXPECT_EQ(cells[0].x, 0);
    EXPECT_EQ(cells[0].y, 0);
    EXPECT_EQ(cells[20].x, 640);

    // Fine offsets move every cell; the blocks cut the position's fraction off.
    VisibleCells(&cells, Axis(0, 20, 333.9), Axis(1, 15, 340));
    EXPECT_EQ(cells[0].x, -13);
    EXPECT_EQ(cells[0].y, -20);
    EXPECT_EQ(cells[1].x, 19);

    // Cells past the grid's end are left out.
    VisibleCells(&cells, Axis(0, 20, x.nGridEnd - 320.0), Axis(1, 15, 0));
    EXPECT_EQ(cells.size(), 10u * 16u);
}

cVector<cEdSysStatusItem> StatusItems(const int (&shown)[5], int bSymbol)
{
    cVector<cEdSysStatusItem> items(5);
    const int digits[5] = {4, 3, 0, 0, 2};
    const char* captions[5] = {"WORLD", "SCORE", "HP", "SP", "残り"};
    for (int i = 0; i < 5; ++i) {
        items[i].m_bShow = shown[i];
        items[i].m_bSymbol = bSymbol;
        items[i].m_nDigits = digits[i];
        items[i].m_strCaption.Set(captions[i]);
    }
    return items;
}

std::vector<int> Starts(const cVector<cEdSysStatusItem>& items)
{
    std::vector<int> xs;
    for (const STATUSPLACE& p : StatusLayout(items)) xs.push_back(p.x);
    return xs;
}

TEST(StatusWindow, ItemsAreLaidOutEvenlyByTheirWidths)
{
    EXPECT_EQ(Starts(StatusItems({1, 1, 1, 1, 1}, 1)), (std::vector<int>{52, 184, 300, 418, 536}));
    EXPECT_EQ(Starts(StatusItems({0, 1, 0, 0, 0}, 1)), (std::vector<int>{287}));
    EXPECT_TRUE(Starts(StatusItems({0, 0, 0, 0, 0}, 1)).empty());
    // Captions count their characters, a double-byte one as one: widths 144, 128, 82, 82, 64
    // (sum 500), gap (638 - 500) / 6 = 23.
    const cVector<cEdSysStatusItem> captioned = StatusItems({1, 1, 1, 1, 1}, 0);
    EXPECT_EQ(Starts(captioned), (std::vector<int>{23, 190, 341, 446, 551}));
    EXPECT_EQ(StatusLayout(captioned)[2].nLabelW, 32);
}

TEST(StatusWindow, GaugeFillIsNeverNegative)
{
    EXPECT_EQ(GaugeFill(50, 100), 25);
    EXPECT_EQ(GaugeFill(100, 100), 50);
    EXPECT_EQ(GaugeFill(150, 100), 75);  // past the maximum, past the frame
    EXPECT_EQ(GaugeFill(7, 0), 0);
    EXPECT_EQ(GaugeFill(-30, 100), 0);
    EXPECT_EQ(GaugeFill(999999, 1), 49999950);
}

// The change as the command sets it: red, green, blue, degree, restore, tenths, flash, count.
void SetColour(cScreenColor& c, int nDegree, int nRestore, int nTenths, int nFlash = 0, int nCount = 1)
{
    const int params[8] = {255, 0, 0, nDegree, nRestore, nTenths, nFlash, nCount};
    c.Set(params);
}

// Levels of the next nFrames frames.
std::vector<int> Levels(cScreenColor& c, int nFrames, BOOL bPalette = FALSE, BOOL bFreeze = FALSE)
{
    std::vector<int> levels;
    for (int i = 0; i < nFrames && c.m_bActive; ++i) levels.push_back(c.Advance(bFreeze, bPalette).nLevel);
    return levels;
}

TEST(ScreenColour, TintLevels)
{
    uint64_t bits;
    memcpy(&bits, &kTintScale, sizeof(bits));
    EXPECT_EQ(bits, 0x4004666666666667ull);

    const struct {
        int nDegree, nTenths, nFrames;
        int nLevel;
    } cases[] = {
        {60, 0, 1, 101},   // not 102
        {80, 0, 1, 50},    // not 51
        {50, 10, 61, 127}, // 255 - 127.50000000000001 after its 60 frames
        {100, 0, 1, 0},
        {0, 0, 1, 255},
    };
    for (const auto& c : cases) {
        cScreenColor colour;
        SetColour(colour, c.nDegree, 0, c.nTenths);
        const std::vector<int> levels = Levels(colour, c.nFrames);
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.back(), c.nLevel) << "degree " << c.nDegree;
    }
}

TEST(ScreenColour, ATintStaysUntilRestoredAndARestoreFadesItBack)
{
    cScreenColor colour;
    SetColour(colour, 50, 0, 1);  // 6 frames
    std::vector<int> levels = Levels(colour, 100);
    EXPECT_EQ(levels.size(), 100u);  // a tint of a degree stays
    EXPECT_EQ(levels.front(), 255);
    EXPECT_EQ(levels[3], 191);  // 255 - 3/6 of 127.5
    EXPECT_EQ(levels.back(), 127);

    SetColour(colour, 0, 1, 1);  // restore over 6 frames
    EXPECT_EQ(colour.m_bRed, 255);
    EXPECT_EQ(colour.m_nDegree, 50);
    levels = Levels(colour, 100);
    EXPECT_EQ(levels, (std::vector<int>{127, 148, 169, 191, 212, 233, 255}));
    EXPECT_FALSE(colour.m_bActive);

    // Degree 0 ends once its time is up; in 8-bit DirectDraw every plain tint does.
    SetColour(colour, 0, 0, 1);
    EXPECT_EQ(Levels(colour, 100).size(), 7u);
    SetColour(colour, 40, 0, 1);
    EXPECT_EQ(Levels(colour, 100, TRUE).size(), 7u);
    EXPECT_EQ(colour.m_nLevel, 153);
}

TEST(ScreenColour, FlashesShowForTheirTimeThenNothing)
{
    cScreenColor colour;
    SetColour(colour, 100, 0, 1, 1, 2);  // two flashes of 6 frames
    std::vector<bool> plain;
    while (colour.m_bActive && plain.size() < 100) plain.push_back(colour.Advance(FALSE, FALSE).bPlain);
    EXPECT_EQ(plain, (std::vector<bool>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
    // The level field keeps the computed level in the frame that shows nothing.
    EXPECT_EQ(colour.m_nLevel, 0);
}

TEST(ScreenColour, FreezeDrawsWithoutMoving)
{
    cScreenColor colour;
    SetColour(colour, 50, 0, 10);
    Levels(colour, 30);
    const std::vector<int> frozen = Levels(colour, 5, FALSE, TRUE);
    EXPECT_EQ(frozen, std::vector<int>(5, frozen[0]));
    EXPECT_EQ(colour.m_nFrame, 30);
}

TEST(ScreenEffects, ZoomShowsTheAreaAroundThePlayer)
{
    // s = 2: the 320 x 240 area with left = cx - 160, top = cy - 120.
    ZOOMVIEW z = ZoomView(1280, 300, 200);
    EXPECT_TRUE(z.bEnlarged);
    EXPECT_EQ(z.sx, 140);
    EXPECT_EQ(z.sy, 80);
    EXPECT_EQ(z.sw, 320);
    EXPECT_EQ(z.sh, 240);
    // Clamped to the screen at both ends.
    z = ZoomView(1280, 600, 10);
    EXPECT_EQ(z.sx, 320);
    EXPECT_EQ(z.sy, 0);
    // s = 1 copies the screen unchanged.
    z = ZoomView(640, 100, 100);
    EXPECT_EQ(z.sx, 0);
    EXPECT_EQ(z.sw, 640);
    EXPECT_EQ(z.sh, 480);
    // s = 1/2: the whole picture at half size in the middle.
    z = ZoomView(320, 100, 100);
    EXPECT_FALSE(z.bEnlarged);
    EXPECT_EQ(z.x, 160);
    EXPECT_EQ(z.y, 120);
    EXPECT_EQ(z.w, 320);
    EXPECT_EQ(z.h, 240);
}

TEST(ScreenEffects, SplitStrips)
{
    EXPECT_EQ(SplitStrip(480, 15), 32);
    EXPECT_EQ(SplitStrip(480, 7), 69);
    EXPECT_EQ(SplitStrip(640, 3), 214);
    EXPECT_EQ(SplitStrip(480, 0), 0);
    EXPECT_EQ(SplitStrip(480, -2), 0);
}

// Screen effects started from templates of a database made here, as the command starts them;
// the global tables are put back afterwards.
class ScreenEffectRuns : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedDb = g_Database;
        m_saved[0] = g_ScrEffectTemplate;
        m_saved[1] = g_ScrEffectTemplateRev;
    }
    void TearDown() override
    {
        g_Database = m_savedDb;
        g_ScrEffectTemplate = m_saved[0];
        g_ScrEffectTemplateRev = m_saved[1];
    }
    // Entry 1 of kind nType with parameters P0..P4, started with the mode and loop.
    cEffectInst Start(int nType, std::initializer_list<int> params, int nMode = 0, int bLoop = 0)
    {
        cEdScrEffect entry;
        entry.m_nType = nType;
        int i = 0;
        for (int p : params) entry.m_anParam[i++] = p;
        g_Database.m_vScrEffect.assign(1, cEdScrEffect());
        g_Database.m_vScrEffect.push_back(entry);
        g_Database.CopySpareEffectTables();
        BuildScrEffectTemplates(&g_ScrEffectTemplate, &g_ScrEffectTemplateRev);
        cEffectInst e;
        e.StartScreen(1, nMode, bLoop);
        return e;
    }
    // Frames until the effect reports its end (at most nLimit; -1 when it did not end).
    static int FramesToEnd(cEffectInst& e, int nLimit = 1000)
    {
        const SCREFFECTSCREEN screen;  // no surfaces: nothing is drawn
        for (int n = 1; n <= nLimit; ++n)
            if (RunScrEffect(e, screen, FALSE)) return n;
        return -1;
    }

    cEdDatabase m_savedDb;
    cVector<cEffectInst> m_saved[2];
};

TEST_F(ScreenEffectRuns, ShakeSwingsBetweenItsAmplitudes)
{
    cEffectInst e = Start(2, {10, 4, 4, 0, 0});  // 1 s, amplitude 4, 4 swings
    double dMin = 0, dMax = 0;
    const SCREFFECTSCREEN screen;
    int nFrames = 1;
    for (; !RunScrEffect(e, screen, FALSE) && nFrames < 1000; ++nFrames) {
        dMin = std::min(dMin, e.m_dShift);
        dMax = std::max(dMax, e.m_dShift);
    }
    EXPECT_DOUBLE_EQ(dMin, -4);
    EXPECT_DOUBLE_EQ(dMax, 4);
    // The first frame whose truncated progress passes 10: 66 sixths add up to just under 11.
    EXPECT_EQ(nFrames, 67);
}

TEST_F(ScreenEffectRuns, MoveRunsItsLegsFromTheTemplates)
{
    // 移動 from (0, 0) to (64, -32) in 1 s; the last frame's position follows the progress just
    // short of 11 tenths, so it overshoots a little.
    const std::initializer_list<int> move = {10, 0, 0, 64, -32};
    cEffectInst once = Start(1, move);
    EXPECT_EQ(FramesToEnd(once), 67);
    EXPECT_EQ(once.m_nFirst, 70);
    EXPECT_EQ(once.m_nSecond, -35);

    // Reversed: from (64, -32) back to (0, 0).
    cEffectInst back = Start(1, move, kEffectReversed);
    EXPECT_EQ(back.m_nFirst, 64);
    EXPECT_EQ(back.m_nSecond, -32);
    EXPECT_EQ(FramesToEnd(back), 67);
    EXPECT_EQ(back.m_nFirst, -6);
    EXPECT_EQ(back.m_nSecond, 3);

    // A round trip turns to the reversed leg at the end of the first and ends after the second.
    cEffectInst trip = Start(1, move, kEffectRoundTrip);
    EXPECT_EQ(FramesToEnd(trip, 67), -1);
    EXPECT_EQ(trip.m_bReversedLeg, 1);
    EXPECT_EQ(trip.m_nFirst, 64);
    EXPECT_EQ(trip.m_dProgress, 0.0);
    EXPECT_EQ(FramesToEnd(trip), 67);

    // Looping never ends by itself.
    cEffectInst loop = Start(1, move, kEffectNormal, 1);
    EXPECT_EQ(FramesToEnd(loop, 500), -1);
}

TEST_F(ScreenEffectRuns, RangesEndWhenTheTruncatedProgressPassesTheEnd)
{
    // モザイク from 0 to 30 in 1 s moves 0.5 a frame: forwards it ends at 31, backwards only at
    // -1, since -0.5 truncates to 0.
    cEffectInst up = Start(13, {10, 0, 30, 0, 0});
    EXPECT_EQ(up.m_dStep, 0.5);
    EXPECT_EQ(FramesToEnd(up), 62);
    EXPECT_EQ(up.m_dProgress, 31.0);
    cEffectInst down = Start(13, {10, 0, 30, 0, 0}, kEffectReversed);
    EXPECT_EQ(down.m_dProgress, 30.0);
    EXPECT_EQ(FramesToEnd(down), 62);
    EXPECT_EQ(down.m_dProgress, -1.0);

    // 分割 with no divisions copies plainly and still runs its time.
    cEffectInst split = Start(4, {10, 0, 30, 0, 0});
    EXPECT_EQ(FramesToEnd(split), 62);

    // The wave's phase turns a degree a frame and wraps at 360.
    cEffectInst wave = Start(6, {100, 0, 20, 2, 0});
    const SCREFFECTSCREEN screen;
    for (int i = 0; i < 361; ++i) RunScrEffect(wave, screen, FALSE);
    EXPECT_EQ(wave.m_nFirst, 1);
}

TEST_F(ScreenEffectRuns, BlinkShowsTheBackgroundFirst)
{
    // 点滅 with interval 3: the background alone in frames 1..4, then 3 frames each way.
    cEffectInst e = Start(8, {10, 3, 0, 0, 0});
    std::vector<int> shown;
    SCREFFECTSCREEN screen;
    bool bBackgroundDrawn = false;
    screen.drawBackground = [&] { bBackgroundDrawn = true; };
    for (int i = 0; i < 11; ++i) {
        bBackgroundDrawn = false;
        RunScrEffect(e, screen, FALSE);
        shown.push_back(bBackgroundDrawn ? 0 : 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1}));
}

TEST_F(ScreenEffectRuns, BadEntriesEndAtOnceAndFreezeKeepsTheState)
{
    const struct {
        int nKind;
        std::initializer_list<int> params;
    } bad[] = {{14, {10, 0, 100}}, {-1, {10, 0, 100}}, {255, {10, 0, 100}}, {13, {0, 0, 100}}, {2, {-5, 0, 100}}};
    for (const auto& b : bad) {
        cEffectInst e = Start(b.nKind, b.params);
        EXPECT_EQ(FramesToEnd(e), 1) << b.nKind;
        EXPECT_EQ(e.m_dProgress, 0.0) << b.nKind;  // nothing ran
    }
    cEffectInst none;  // no entry
    EXPECT_EQ(FramesToEnd(none), 1);

    // Frozen: drawn, nothing moves.
    cEffectInst wave = Start(6, {10, 3, 20, 2, 0});
    const SCREFFECTSCREEN screen;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RunScrEffect(wave, screen, TRUE), 0);
    EXPECT_EQ(wave.m_nFirst, 0);
    EXPECT_EQ(wave.m_dProgress, 3.0);
    // Kind 0 never steps.
    cEffectInst kindNone = Start(0, {10, 0, 100});
    EXPECT_EQ(FramesToEnd(kindNone, 10), -1);
    EXPECT_EQ(kindNone.m_dProgress, 0.0);
}

// A shown picture as the layer drawing sees it.
struct TestPicture {
    BYTE m_nLayer;
    int nLeft;  // draws left before its time runs out
    std::vector<int>* pDrawn;
    int nId;
    int Draw(DDSURFACEDATA*, int k, BOOL)
    {
        if (nLeft-- <= 0) return 1;
        pDrawn->push_back(nId * 10 + k);
        return 0;
    }
};

TEST(Pictures, AFinishedPictureGoesWithItsSurfaceAndTheNextIsStillDrawn)
{
    std::vector<int> drawn;
    std::list<TestPicture> pictures = {{0, 5, &drawn, 1}, {1, 5, &drawn, 2}, {0, 0, &drawn, 3}, {0, 5, &drawn, 4}};
    SurfaceVector surfaces(4);
    PictureVector rows(4);
    for (int i = 0; i < 4; ++i) rows[i].nWidth = i;
    DrawPictureLayer(pictures, surfaces, rows, nullptr, 0, FALSE);
    // Picture 3 (index 2) ran out: picture 4 is drawn from index 2 in the same call.
    EXPECT_EQ(drawn, (std::vector<int>{10, 42}));
    ASSERT_EQ(pictures.size(), 3u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(surfaces.size(), 3u);
    EXPECT_EQ(rows[2].nWidth, 3);
    drawn.clear();
    DrawPictureLayer(pictures, surfaces, rows, nullptr, 1, FALSE);
    EXPECT_EQ(drawn, (std::vector<int>{21}));
}

}  // namespace
