/*
 * Runs the graphics layer on real back ends. Direct3DOnly covers windowed Direct3D behaviour.
 * FullScreen runs at the display's own size for DirectDraw at 8, 16 and 32 bits and for Direct3D
 * at 32. A typical test calls DDInit, loads palette.bmp as palette and colour key, loads rows of
 * the picture table and draws into the back buffer or off-screen surfaces. It then locks a surface
 * and checks device values at traced pixels. A new TestDisplay per test gives each one a fresh
 * folder and window and releases the layer afterwards.
 */
#include <cstdlib>
#include <cstring>
#include <memory>

#include "blit.h"
#include "display.h"
#include "effects.h"
#include "display_fixture.h"
#include "transitions.h"
#include "lock.h"
#include "file_bytes.h"
#include "font.h"
#include "palette.h"
#include "report.h"

class Direct3DOnly : public DisplayFixture {};

TEST_P(Direct3DOnly, SixteenBitsFailsWithoutADevice)
{
    // At 16 bits the Direct3D object is created but no device. DDRelease must then clear both
    // layer pointers.
    EXPECT_FALSE(DDInit(kModeDirect3D, m_hWnd, 640, 480, 16, 1, 1, 60, FALSE, m_table, m_pictures, kRowCount));
    EXPECT_EQ(g_DD.pDevice, nullptr);
    EXPECT_NE(g_DD.pD3D, nullptr);
    DDRelease();
    EXPECT_EQ(g_DD.pD3D, nullptr);
    EXPECT_EQ(g_DD.pDirect3D, nullptr);
}

TEST_P(Direct3DOnly, VirtualDrawingReachesTheBackBufferWhenSwitchedOff)
{
    ASSERT_TRUE(InitLayer());
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    EXPECT_STREQ(VirBackBufferSD.szSurfaceType, "VirBackBuffer");
    EXPECT_EQ(g_DD.pD3D->pDefaultTarget, &VirBackBufferSD);
    // Gray goes to the virtual back buffer, the default target. After DDSelectRenderTarget(TRUE),
    // blue and a red square are drawn with BackBufferSD as the target.
    DDClearSurface(&BackBufferSD, kPalGray);
    DDSelectRenderTarget(TRUE);
    EXPECT_EQ(g_DD.pD3D->pDefaultTarget, &BackBufferSD);
    DDClearSurface(&BackBufferSD, kPalBlue);
    DDFillSurface(&BackBufferSD, 100, 100, 50, 50, kPalRed);
    // Locks at 32 bits and reads one pixel. A failed lock yields 0, so the colour check fails
    // instead of dereferencing null.
    auto at = [](int x, int y) {
        cSurfaceLock lock;
        EXPECT_TRUE(lock.Lock(&BackBufferSD, 32));
        return lock.m_pBits ? PixelAt(lock.m_pBits, lock.m_nPitch, x, y) : 0;
    };
    // Aimed at "BackBuffer", the drawing landed on the virtual one.
    EXPECT_TRUE(Near(at(120, 120), 0x808080));
    // Once the virtual target is deselected, the lock shows the red square at (120, 120) and blue
    // outside it at (10, 10).
    DDSelectRenderTarget(FALSE);
    EXPECT_TRUE(Near(at(120, 120), 0xFF0000));
    EXPECT_TRUE(Near(at(10, 10), 0x0000FF));
    PresentBackBuffer();
}

TEST_P(Direct3DOnly, OpaqueCopiesKeepTransparencyAndWindowsCentreOnTheirPicture)
{
    ASSERT_TRUE(InitLayer());
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    ASSERT_TRUE(DDSetTransmit("palette.bmp"));
    const int ids[] = {kRowSprite, kRowPhoto, kRowEmpty};
    ASSERT_TRUE(DDLoadSurfaces(m_table, ids, 3));
    DDClearSurface(&BackBufferSD, kPalGray);
    // Copied opaquely into another surface, the key pixels stay transparent there.
    DDBltRect(&m_table[kRowEmpty], 0, 0, 64, 32, &m_table[kRowSprite], 0, 0, 0);
    // Drawn at (10, 100) with the last argument 1. Pixel (11, 101) is sprite (1, 1) in the key
    // corner and must show gray. (20, 120) is sprite (10, 20), in the red half.
    DDBltRect(&BackBufferSD, 10, 100, 64, 32, &m_table[kRowEmpty], 0, 0, 1);
    // x and y 10000 centre a 10 x 10 window on the 30 x 20 window picture: at 10, 5.
    cFont font;
    font.Create("ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, &m_table[kRowPhoto], 2, kPalGreen, nullptr);
    font.DrawWindow(&BackBufferSD, 10000, 10000, 10, 10);
    {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, 32));
        auto at = [&](int x, int y) { return PixelAt(lock.m_pBits, lock.m_nPitch, x, y); };
        // (10, 5) is the window's top-left corner, expected white. (8, 3) is expected green, and
        // (7, 2) the gray background beyond it.
        EXPECT_TRUE(Near(at(11, 101), 0x808080)) << std::hex << at(11, 101);
        EXPECT_TRUE(Near(at(20, 120), 0xFF0000));
        EXPECT_TRUE(Near(at(10, 5), 0xFFFFFF));
        EXPECT_TRUE(Near(at(8, 3), 0x00FF00));
        EXPECT_TRUE(Near(at(7, 2), 0x808080));
    }
    font.Release();
}

TEST_P(Direct3DOnly, InitErrorsHaveNames)
{
    // Each of these codes must have a name and report FALSE. Codes 0 and 8 report TRUE.
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    for (int code : codes) {
        EXPECT_NE(DDInitErrorName(code), nullptr) << code;
        EXPECT_FALSE(DDReportInitError(code));
    }
    EXPECT_STREQ(DDInitErrorName(3), "SETDISPLAYMODE_ERR");
    EXPECT_TRUE(DDReportInitError(0));
    EXPECT_TRUE(DDReportInitError(8));
}

// The name generator makes the case's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(BackEnds, Direct3DOnly, ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });

// Full screen at the display's own size: Xvfb has one mode, so only the depth can change
// (Wine converts 8 and 16 bits for the X display).
struct FullScreenCase {
    int nMode;
    int nBpp;
    const char* pszName;
};

class FullScreen : public ::testing::TestWithParam<FullScreenCase> {
protected:
    void SetUp() override
    {
        m_display = std::make_unique<TestDisplay>(GetParam().pszName);
        // The current screen size is used as the requested size.
        m_nW = GetSystemMetrics(SM_CXSCREEN);
        m_nH = GetSystemMetrics(SM_CYSCREEN);
    }
    void TearDown() override { m_display.reset(); }

    std::unique_ptr<TestDisplay> m_display;
    int m_nW = 0, m_nH = 0;
};

TEST_P(FullScreen, DrawsAtEachDepth)
{
    const FullScreenCase& c = GetParam();
    TestDisplay& w = *m_display;
    // Set before DDInit, which receives the picture table.
    w.m_pictures[kRowSprite].bIndexCopy = 1;
    // A refresh rate the display refuses is retried at its default rate.
    ASSERT_TRUE(DDInit(c.nMode, w.m_hWnd, m_nW, m_nH, c.nBpp, 0, 1, 37, TRUE, w.m_table, w.m_pictures, kRowCount));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit("palette.bmp"));
    // Device values at the chosen depth, masked to 24 bits. At 8 bits red is index 2 itself. At 16
    // bits it is 0xF800, the five top red bits, and the key 0xF81F is full red and full blue.
    const DWORD red = PalNumToRGB(kPalRed) & 0xFFFFFF, gray = PalNumToRGB(kPalGray) & 0xFFFFFF,
                green = PalNumToRGB(kPalGreen) & 0xFFFFFF;
    switch (c.nBpp) {
    case 8:
        EXPECT_EQ(red, static_cast<DWORD>(kPalRed));
        EXPECT_EQ(g_DD.dwColorKey, static_cast<DWORD>(kPalKey));
        break;
    case 16:
        EXPECT_EQ(red, 0xF800u);
        EXPECT_EQ(g_DD.dwColorKey, 0xF81Fu);
        break;
    default: EXPECT_EQ(red, 0xFF0000u); break;
    }

    const int ids[] = {kRowSprite, kRowMirrored, kRowEmpty, kRowPhoto};
    if (c.nMode == kModeDirectDraw && c.nBpp == 8) {
        // A picture without palette indices cannot be loaded at 8 bits.
        ASSERT_TRUE(DDLoadSurfaces(w.m_table, ids, 3));
        DDSURFACEDATA photo;
        // Loading the 24-bit photo at 8 bits must return kSurfaceLoadErr. The surface is still
        // released afterwards.
        EXPECT_EQ(DDCreateOffScreenFromFile(&photo, "photo24.bmp", 0, 8, 0, 0, 0, 0, 0, 0), kSurfaceLoadErr);
        DDReleaseSurface(&photo);
    } else {
        ASSERT_TRUE(DDLoadSurfaces(w.m_table, ids, 4));
    }
    if (c.nMode == kModeDirectDraw && c.nBpp == 16) {
        // The palette-index copy of a 16-bit surface.
        const BYTE* pIndex = w.m_table[kRowSprite].lpDD->pIndexCopy;
        ASSERT_NE(pIndex, nullptr);
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&w.m_table[kRowSprite], 16));
        // Indexed with the lock's pitch. (5, 10) is in the red half, (40, 10) is cell x 8 of the
        // blue cell, and offset 0 is the key corner.
        EXPECT_EQ(pIndex[10 * lock.m_nPitch + 5], kPalRed);
        EXPECT_EQ(pIndex[0], kPalKey);
        EXPECT_EQ(pIndex[10 * lock.m_nPitch + 40], kPalBlue);
    } else if (c.nMode == kModeDirectDraw) {
        // At 8 and 32 bits no index copy exists, even though the flag is set.
        EXPECT_EQ(w.m_table[kRowSprite].lpDD->pIndexCopy, nullptr);
    }

    DDSURFACEDATA* back = &BackBufferSD;
    DDClearSurface(back, kPalGray);
    // The sprite sits at (10, 10). (11, 11) is its key corner, so gray shows through. (18, 26) is
    // sprite (8, 16), red.
    DDBltRect(back, 10, 10, 64, 32, &w.m_table[kRowSprite], 0, 0, 1);
    // The expected values assume each 32-wide cell is flipped horizontally. (105, 26) is cell x 5,
    // taken from x 26, green. (120, 26) is taken from x 11, red. (130, 11) is taken from x 1 in
    // the key corner, gray.
    DDBltRect(back, 100, 10, 64, 32, &w.m_table[kRowMirrored], 0, 0, 1);
    DDFillSurface(back, 200, 10, 20, 20, kPalGreen);
    cFont font;
    font.Create("ＭＳ ゴシック", 8, 16, 16, 20, kPalWhite, &w.m_table[kRowPhoto], 2, kPalGreen, nullptr);
    font.Draw(back, 20, 100, "全画面の文字", FALSE);
    {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(back, c.nBpp));
        EXPECT_EQ(DeviceValueAt(lock, 11, 11), gray);
        EXPECT_EQ(DeviceValueAt(lock, 18, 26), red);
        EXPECT_EQ(DeviceValueAt(lock, 105, 26), green);
        EXPECT_EQ(DeviceValueAt(lock, 120, 26), red);
        EXPECT_EQ(DeviceValueAt(lock, 130, 11), gray);
        EXPECT_EQ(DeviceValueAt(lock, 205, 15), green);
        int nText = 0;
        // Counts non-gray pixels in the 96 x 20 box where the text was drawn. More than 40 means
        // glyphs reached the surface.
        for (int y = 100; y < 120; ++y)
            for (int x = 20; x < 20 + 6 * 16; ++x) nText += DeviceValueAt(lock, x, y) != gray;
        EXPECT_GT(nText, 40);
    }
    Linger();
    font.Release();
}

TEST_P(FullScreen, EffectsAndFadesWorkAtEachDepth)
{
    const FullScreenCase& c = GetParam();
    TestDisplay& w = *m_display;
    ASSERT_TRUE(DDInit(c.nMode, w.m_hWnd, m_nW, m_nH, c.nBpp, 0, 1, 60, FALSE, w.m_table, w.m_pictures, kRowCount));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp"));
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit("palette.bmp"));
    DDSURFACEDATA src, dst;
    // Two 64 x 64 off-screen surfaces. src is red on its left half and blue on its right.
    ASSERT_TRUE(DDCreateOffScreen(&src, 64, 64, 1, 0, 0, 0));
    ASSERT_TRUE(DDCreateOffScreen(&dst, 64, 64, 1, 0, 0, 0));
    DDFillSurface(&src, 0, 0, 32, 64, kPalRed);
    DDFillSurface(&src, 32, 0, 32, 64, kPalBlue);
    DDClearSurface(&dst, kPalGray);
    // One block over red and blue: 8 bits take its top-left pixel, the others the average;
    // the blur refuses 8 bits and averages the seam at the others.
    const DWORD mixed = c.nBpp == 16 ? 0x780Fu : 0x7F007Fu;
    EXPECT_EQ(DDMosaicBlt(&dst, 0, 0, 64, 64, 64, &src, 0, 0, 0), 1);
    // Both calls write dst. At 16 and 32 bits the checks see the blur: blue at (40, 10) and the
    // averaged seam at (32, 10). At 8 bits both points keep the mosaic's red.
    EXPECT_EQ(DDBlurBlt(&dst, 0, 0, 64, 64, 1, 1, &src, 0, 0, 0), 1);
    {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&dst, c.nBpp));
        EXPECT_EQ(DeviceValueAt(lock, 40, 10), c.nBpp == 8 ? DWORD(kPalRed) : PalNumToRGB(kPalBlue) & 0xFFFFFF);
        EXPECT_EQ(DeviceValueAt(lock, 32, 10), c.nBpp == 8 ? DWORD(kPalRed) : mixed);
    }
    // A reset fade-out is black at once: at 8 bits in the palette shown, above in the picture.
    DDClearSurface(&BackBufferSD, kPalRed);
    BYTE shown[1024];
    // shown is a copy of the display palette, 256 four-byte entries in 1024 bytes, and the fade
    // writes into it.
    memcpy(shown, g_DisplayPalette, sizeof(shown));
    EXPECT_EQ(DDFadeOutScreen(shown, 0, 255, 0, 0, 0, 10, g_ProjectPalette, 1), 1);
    if (c.nBpp == 8) {
        EXPECT_EQ((std::vector<BYTE>(shown + 4 * kPalRed, shown + 4 * kPalRed + 4)), (std::vector<BYTE>{0, 0, 0, 1}));
    } else {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, c.nBpp));
        // Above 8 bits the back buffer, cleared to red just before, must read 0 at (100, 100).
        EXPECT_EQ(DeviceValueAt(lock, 100, 100), 0u);
    }
    DDReleaseSurface(&src);
    DDReleaseSurface(&dst);
}

TEST_P(FullScreen, AModeTheDisplayLacksFails)
{
    const FullScreenCase& c = GetParam();
    if (c.nMode != kModeDirectDraw) GTEST_SKIP() << "Direct3D reports its own failure";
    // Logging is on only around the failing DDInit, so the trace holds exactly its two lines: the
    // mode error and the error's name.
    InitDebugLog(TRUE, "trace.txt");
    // Half the screen width plus 2 is a size the display lacks, so setting the mode fails.
    EXPECT_FALSE(DDInit(c.nMode, m_display->m_hWnd, m_nW / 2 + 2, m_nH / 2, c.nBpp, 0, 1, 60, FALSE,
                        m_display->m_table, m_display->m_pictures, kRowCount));
    InitDebugLog(FALSE, "trace.txt");
    const std::vector<std::string> lines = ReadLines("trace.txt");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SetDisplayMode Err");
    EXPECT_EQ(lines[1], "SETDISPLAYMODE_ERR");
}

// One DirectDraw case per depth, plus Direct3D at 32 bits.
INSTANTIATE_TEST_SUITE_P(Depths, FullScreen,
                         ::testing::Values(FullScreenCase{kModeDirectDraw, 8, "DirectDraw8"},
                                           FullScreenCase{kModeDirectDraw, 16, "DirectDraw16"},
                                           FullScreenCase{kModeDirectDraw, 32, "DirectDraw32"},
                                           FullScreenCase{kModeDirect3D, 32, "Direct3D32"}),
                         [](const ::testing::TestParamInfo<FullScreenCase>& info) { return info.param.pszName; });
