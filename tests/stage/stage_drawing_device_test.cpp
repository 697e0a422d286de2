// The stage's layers, status bar, time, a screen effect and the screen colour drawn on Direct3D
// 9 and on DirectDraw 7 at 8, 16 and 32 bits (full screen at the display's 640 x 480), with
// the pixels read back. With STAGE_DRAWING_SCREENSHOT=FILE.bmp the zoom and the tint are
// written beside FILE (the back end's name added), for a look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "actor_globals.h"
#include "blit.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "map_cell.h"
#include "file_bytes.h"
#include "font.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "pic_source.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_pictures.h"
#include "status_window.h"
#include "system.h"

namespace {

struct DepthCase {
    int nMode;
    int nBpp;
    const char* pszName;
};

enum { kPalBar = kPalGray, kPalSymbol = 10, kPalDigit = 20, kPalNoLayer = 16 };

// A picture of the test palette's indices drawn by a rule, loaded into a system row.
template <class RULE>
bool LoadPicture(DDSURFACEDATA* lpSD, const char* pszFile, int w, int h, int bKey, RULE rule)
{
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) indices[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(rule(x, y));
    WriteAllBytes(pszFile, MakeBmp8(w, h, TestColors(), indices));
    return DDCreateOffScreenFromFile(lpSD, pszFile, bKey, g_DD.nBitsPerPixel, 0, 0, 0, 0, 0, 0) == kSurfaceOk;
}

class StageDrawing : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override
    {
        m_display = std::make_unique<TestDisplay>(GetParam().pszName);
        TestDisplay& w = *m_display;
        ASSERT_TRUE(DDInit(GetParam().nMode, w.m_hWnd, 640, 480, GetParam().nBpp, 0, 1, 60, FALSE, w.m_table,
                           w.m_pictures, kRowCount));
        ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
        memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
        ASSERT_TRUE(DDSetTransmit("palette.bmp"));
        ASSERT_TRUE(LoadPictures());
        m_savedSheets = g_PicSheets;
        g_PicSheets.pSys = m_sys;
        g_PicSheets.nSys = 69;
        for (cFont& font : m_fonts) font.Create("ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, nullptr, 0, 0, nullptr);
        g_pGameFonts = m_fonts;
        m_savedStage = g_Stage;
        m_savedStatus = g_System.m_vStatus;
        m_savedEffects = g_Database.m_vScrEffect;
        g_Players.resize(1);
        m_scene.m_ScrollX.SetGrid(0, 20);
        m_scene.m_ScrollY.SetGrid(1, 15);
    }
    void TearDown() override
    {
        g_Players.clear();
        g_Stage = m_savedStage;
        g_System.m_vStatus = m_savedStatus;
        g_Database.m_vScrEffect = m_savedEffects;
        g_pGameFonts = nullptr;
        for (cFont& font : m_fonts) font.Release();
        g_PicSheets = m_savedSheets;
        for (DDSURFACEDATA& sd : m_sys) DDReleaseSurface(&sd);
        if (g_DD.pDevice) DDSelectRenderTarget(FALSE);
        m_display.reset();
    }
    bool LoadPictures()
    {
        // The layer: columns 0..7 red, then green, 64 x 64.
        return LoadPicture(&m_sys[kSysStageBack], "layer.bmp", 64, 64, 0,
                           [](int x, int) { return x < 8 ? kPalRed : kPalGreen; }) &&
               LoadPicture(&m_sys[kSysPicStatusBar], "bar.bmp", 640, 20, 0, [](int, int) { return kPalBar; }) &&
               // Symbols 16 x 16 at row 32 in colours 10..14; gauge frames and fills.
               LoadPicture(&m_sys[kSysPicAccessory], "accessory.bmp", 128, 176, 1,
                           [](int x, int y) {
                               if (y >= 32 && y < 48 && x < 80) return kPalSymbol + x / 16;
                               if (y >= 128 && y < 144 && x % 64 < 50) return static_cast<int>(kPalWhite);
                               if (y >= 144 && y < 160) return static_cast<int>(kPalYellow);
                               if (y >= 160) return static_cast<int>(kPalBlue);
                               return static_cast<int>(kPalKey);
                           }) &&
               // Digit d is the 32 x 32 cell at (32 d, 160) in colour 20 + d.
               LoadPicture(&m_sys[kSysPicWord], "word.bmp", 320, 192, 1,
                           [](int x, int y) { return y >= 160 ? kPalDigit + x / 32 : static_cast<int>(kPalKey); }) &&
               // Block 1 is yellow but for its key corner.
               LoadPicture(&m_sys[kSysPicBlocks], "blocks.bmp", 32, 64, 1,
                           [](int x, int y) { return x < 4 && y % 32 < 4 ? kPalKey : kPalYellow; }) &&
               DDCreateOffScreen(&m_sys[kSysPicWorkA], 640, 480, 1, 0, 0, 0) &&
               DDCreateOffScreen(&m_sys[kSysPicWorkB], 640, 480, 1, 0, 0, 0);
    }
    // The device value of a palette colour at the display's depth.
    DWORD Dev(int nPal) const { return GetParam().nBpp == 8 ? DWORD(nPal) : PalNumToRGB(nPal) & 0xFFFFFF; }
    void Screenshot(const char* pszWhat)
    {
        const char* pszShot = getenv("STAGE_DRAWING_SCREENSHOT");
        if (!pszShot || GetParam().nBpp != 32) return;
        cSurfaceLock lock;
        if (!lock.Lock(&BackBufferSD, 32)) return;
        std::string path = pszShot;
        path.insert(path.size() - 4, std::string(pszWhat) + GetParam().pszName);
        WriteScreenshot(lock, path.c_str());
    }

    std::unique_ptr<TestDisplay> m_display;
    DDSURFACEDATA m_sys[69];
    cFont m_fonts[2];
    PICSHEETS m_savedSheets;
    cEdStage m_savedStage;
    cVector<cEdSysStatusItem> m_savedStatus;
    cVector<cEdScrEffect> m_savedEffects;
    cSceneStage m_scene;
};

// The back buffer locked at the display's depth (in Direct3D with the virtual one's frame); a
// lock that fails fails the test, and its reads give kNoDeviceValue.
class Shown {
public:
    Shown()
    {
        if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
        m_bOk = m_lock.Lock(&BackBufferSD, g_DD.nBitsPerPixel) != FALSE;
        if (!m_bOk) ADD_FAILURE() << "the back buffer cannot be locked";
    }
    DWORD operator()(int x, int y) const { return DeviceValueAt(m_lock, x, y); }
    cSurfaceLock m_lock;
    bool m_bOk;
};

TEST_P(StageDrawing, LayersStatusBarAndTime)
{
    // No layer shown: the screen is colour 16.
    g_Stage.m_vBack.assign(1, cEdStageBack());
    g_Stage.m_vBack[0].m_bShown = 0;
    DDClearSurface(&BackBufferSD, kPalBlue);
    m_scene.DrawBackLayers(&BackBufferSD, 0);
    {
        Shown at;
        ASSERT_TRUE(at.m_bOk);
        EXPECT_EQ(at(0, 0), Dev(kPalNoLayer));
        EXPECT_EQ(at(639, 479), Dev(kPalNoLayer));
    }
    // At dPos 320 a layer starts with its picture's column 0; the tiles repeat every 64 dots.
    cEdStageBack& layer = g_Stage.m_vBack[0];
    layer.m_bShown = 1;
    layer.m_dSpeedX = layer.m_dSpeedY = 1.0;
    m_scene.m_ScrollX.dPos = m_scene.m_ScrollY.dPos = 320;
    m_scene.DrawBackLayers(&BackBufferSD, 0);
    {
        Shown at;
        EXPECT_EQ(at(0, 10), Dev(kPalRed));
        EXPECT_EQ(at(7, 470), Dev(kPalRed));
        EXPECT_EQ(at(8, 10), Dev(kPalGreen));
        EXPECT_EQ(at(64, 10), Dev(kPalRed));
        EXPECT_EQ(at(639, 10), Dev(kPalGreen));
    }
    // Ten dots further the picture's column 10 is at the left edge.
    m_scene.m_ScrollX.dPos = 330;
    m_scene.DrawBackLayers(&BackBufferSD, 0);
    {
        Shown at;
        EXPECT_EQ(at(0, 10), Dev(kPalGreen));
        EXPECT_EQ(at(54, 10), Dev(kPalRed));
    }

    // Map blocks of one display layer; a transparent block is not drawn. The window is 13 dots
    // into cell column 10 and 4 into row 10.
    g_MapCells.assign(64 * 35, cMapCell());
    const int nShift = m_scene.m_ScrollX.nShift;
    auto place = [&](int c, int r, BYTE bFront, BYTE bTransparent) {
        cMapCell& cell = g_MapCells[c + (r << nShift)];
        cell.m_nGraphicSet = kPicBlock;
        cell.m_nGraphic = 1;
        cell.m_bFront = bFront;
        cell.m_bTransparent = bTransparent;
    };
    place(10, 10, 0, 0);
    place(11, 10, 1, 0);
    place(12, 10, 0, 1);
    place(29, 24, 0, 0);  // the stage's last cell
    m_scene.m_ScrollX.dPos = 333.9;
    m_scene.m_ScrollY.dPos = 324;
    DDClearSurface(&BackBufferSD, kPalBlue);
    m_scene.DrawMapCells(&BackBufferSD, 0);
    {
        Shown at;
        EXPECT_EQ(at(0, 0), Dev(kPalYellow));
        EXPECT_EQ(at(18, 27), Dev(kPalYellow));
        EXPECT_EQ(at(19, 0), Dev(kPalBlue));  // cell 11 is in front
        EXPECT_EQ(at(51, 0), Dev(kPalBlue));  // cell 12 is transparent
        EXPECT_EQ(at(608 - 13, 448 - 4), Dev(kPalBlue));  // its key corner
        EXPECT_EQ(at(608 - 13 + 4, 448 - 4 + 4), Dev(kPalYellow));
    }
    m_scene.DrawMapCells(&BackBufferSD, 1);
    {
        Shown at;
        EXPECT_EQ(at(23, 0), Dev(kPalYellow));
        EXPECT_EQ(at(51, 0), Dev(kPalBlue));
    }
    g_MapCells.clear();

    // The five items with symbols start at 52, 184, 300, 418 and 536.
    g_Stage.m_bStatusWindow = 1;
    cVector<cEdSysStatusItem>& items = g_System.m_vStatus;
    items.resize(5);
    const int digits[5] = {4, 3, 0, 0, 2};
    for (int i = 0; i < 5; ++i) {
        items[i].m_bShow = 1;
        items[i].m_bSymbol = 1;
        items[i].m_nDigits = digits[i];
        items[i].m_bShowNumber = 0;
    }
    auto drawBarAndTime = [this] {
        DDClearSurface(&BackBufferSD, kPalBlue);
        m_scene.DrawStatusWindow(&BackBufferSD);
        m_scene.DrawTime(&BackBufferSD, FALSE);
    };
    g_Players[0].m_nHP = 30;
    g_Players[0].m_Entry.m_nHp = 100;  // a fill of 15 dots: the nearly-empty row
    g_Players[0].m_nSP = -5;           // no fill at all
    g_Players[0].m_Entry.m_nSp = 100;
    m_scene.m_nTime = 5;
    m_scene.m_bNoTimeLimit = 0;
    drawBarAndTime();
    {
        Shown at;
        const int starts[5] = {52, 184, 300, 418, 536};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(at(starts[i], 10), Dev(kPalSymbol + i)) << "item " << i;
            EXPECT_EQ(at(starts[i] - 1, 10), Dev(kPalBar)) << "item " << i;
        }
        // HP 30 of 100: the frame with 15 dots of the low fill; SP below 0: the frame alone.
        EXPECT_EQ(at(316 + 14, 10), Dev(kPalBlue));
        EXPECT_EQ(at(316 + 15, 10), Dev(kPalWhite));
        EXPECT_EQ(at(434, 10), Dev(kPalWhite));
        EXPECT_EQ(at(20, 30), Dev(kPalBlue));  // below the bar
        // Time 5: one digit at 304.
        EXPECT_EQ(at(304, 40), Dev(kPalDigit + 5));
        EXPECT_EQ(at(303, 40), Dev(kPalBlue));
        EXPECT_EQ(at(336, 40), Dev(kPalBlue));
    }
    // Item 1 alone starts at 287; time 123 takes the three digit places.
    for (int i = 0; i < 5; ++i) items[i].m_bShow = i == 1;
    m_scene.m_nTime = 123;
    drawBarAndTime();
    {
        Shown at;
        EXPECT_EQ(at(287, 10), Dev(kPalSymbol + 1));
        EXPECT_EQ(at(286, 10), Dev(kPalBar));
        EXPECT_EQ(at(272, 40), Dev(kPalDigit + 1));
        EXPECT_EQ(at(304, 40), Dev(kPalDigit + 2));
        EXPECT_EQ(at(367, 40), Dev(kPalDigit + 3));
    }
    // Switched off for the stage, or without a time limit, nothing is drawn.
    g_Stage.m_bStatusWindow = 0;
    m_scene.m_bNoTimeLimit = 1;
    drawBarAndTime();
    {
        Shown at;
        EXPECT_EQ(at(287, 10), Dev(kPalBlue));
        EXPECT_EQ(at(304, 40), Dev(kPalBlue));
    }
}

TEST_P(StageDrawing, ZoomAndTint)
{
    const bool bD3D = GetParam().nMode == kModeDirect3D;
    // "拡大" at s = 2 around player 1's centre (300, 200) shows the area from (140, 80).
    g_Database.m_vScrEffect.resize(2);
    cEdScrEffect& zoom = g_Database.m_vScrEffect[1];
    zoom.m_nType = 11;
    const int params[5] = {10, 1280, 1280, 0, 0};
    memcpy(zoom.m_anParam, params, sizeof(params));
    g_Players[0].m_rcScreen = {290, 190, 309, 209};
    cEffectInst& effect = m_scene.m_ScreenEffect.m_Effect;
    effect.m_nEffect = 1;
    effect.m_pEntry = &zoom;
    effect.m_dProgress = 1280;
    if (bD3D) DDSelectRenderTarget(TRUE);
    DDClearSurface(&BackBufferSD, kPalGray);
    DDFillSurface(&BackBufferSD, 140, 80, 4, 4, kPalRed);
    DDFillSurface(&BackBufferSD, 136, 76, 4, 4, kPalGreen);  // left of and above the area
    DDFillSurface(&BackBufferSD, 456, 316, 4, 4, kPalYellow);  // the area's last dots
    m_scene.DrawScreenEffect(FALSE);
    EXPECT_EQ(m_scene.m_ScreenEffect.m_Effect.m_nEffect, 1);
    {
        Shown at;
        ASSERT_TRUE(at.m_bOk);
        EXPECT_EQ(at(1, 1), Dev(kPalRed));
        EXPECT_EQ(at(6, 6), Dev(kPalRed));
        EXPECT_EQ(at(9, 9), Dev(kPalGray));
        EXPECT_EQ(at(636, 476), Dev(kPalYellow));
        EXPECT_EQ(at(630, 470), Dev(kPalGray));
    }
    Screenshot("zoom");
    // An entry of an unknown kind ends the effect at once.
    zoom.m_nType = 99;
    m_scene.DrawScreenEffect(FALSE);
    EXPECT_EQ(m_scene.m_ScreenEffect.m_Effect.m_nEffect, 0);

    // The screen colour: white over gray, finished tints of degree 60, 80, and 50 over 60
    // frames at levels 101, 50 and 127.
    const struct {
        int nDegree, nTenths, nFrames, nLevel;
    } tints[] = {{60, 0, 1, 101}, {80, 0, 1, 50}, {50, 10, 61, 127}};
    for (const auto& t : tints) {
        cScreenColor& colour = m_scene.m_ScreenEffect.m_Color;
        colour = cScreenColor();
        const int set[8] = {255, 255, 255, t.nDegree, 0, t.nTenths, 0, 1};
        colour.Set(set);
        memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
        for (int i = 0; i < t.nFrames; ++i) {
            DDClearSurface(&BackBufferSD, kPalGray);
            m_scene.DrawScreenColor(&BackBufferSD, FALSE);
        }
        if (bD3D) {
            // The frame shows 255 - level of the white over the gray.
            EXPECT_EQ(colour.m_nLevel, t.nLevel);
            EXPECT_TRUE(colour.m_bActive);
            const DWORD c = DWORD(255 * (255 - t.nLevel) + 128 * t.nLevel) / 255;
            const DWORD expected = c << 16 | c << 8 | c;
            Shown at;
            EXPECT_TRUE(Near(at(320, 240), expected, 3)) << std::hex << at(320, 240) << " level " << std::dec << t.nLevel;
        } else if (GetParam().nBpp == 8) {
            // The palette is blended towards white; a plain tint ends, its palette staying.
            EXPECT_EQ(colour.m_nLevel, t.nLevel);
            PALETTEENTRY shown[256];
            ASSERT_EQ(g_DD.pPalette->GetEntries(0, 0, 256, shown), DD_OK);
            const BYTE r = g_ProjectPalette[4 * kPalGray];
            EXPECT_EQ(shown[kPalGray].peRed, (255 * (256 - t.nLevel) + r * t.nLevel) >> 8);
            EXPECT_FALSE(colour.m_bActive);
        } else {
            // Dropped at 16 and 32 bits: the frame stays as drawn.
            EXPECT_FALSE(colour.m_bActive);
            Shown at;
            EXPECT_EQ(at(320, 240), Dev(kPalGray));
        }
    }
    DDFillSurface(&BackBufferSD, 100, 100, 200, 100, kPalRed);
    m_scene.DrawScreenColor(&BackBufferSD, FALSE);
    Screenshot("tint");
    if (GetParam().nBpp == 8) {
        memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
        g_DD.pPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(g_DisplayPalette));
    }
    if (bD3D) DDSelectRenderTarget(FALSE);
}

INSTANTIATE_TEST_SUITE_P(Depths, StageDrawing,
                         ::testing::Values(DepthCase{kModeDirectDraw, 8, "DirectDraw8"},
                                           DepthCase{kModeDirectDraw, 16, "DirectDraw16"},
                                           DepthCase{kModeDirectDraw, 32, "DirectDraw32"},
                                           DepthCase{kModeDirect3D, 32, "Direct3D"}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return info.param.pszName; });

}  // namespace
