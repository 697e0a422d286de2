// The stage's database pictures, shot sheets and sight mask on both back ends, read back
// through the back buffer they are drawn onto.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "blit.h"
#include "bmp_maker.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "file_bytes.h"
#include "lock.h"
#include "palette.h"
#include "report.h"
#include "stage_pictures.h"
#include "system.h"

namespace {

struct PictureCase {
    int nMode;
    int nBpp;
    int bWindowed;
    const char* pszName;
};

const int kPalMask = 16;  // the sight mask's colour

// The test palette's colours as a bitmap colour table, with the project's convention that
// colour number 0 is the transparent colour.
const int kPalClear = 0;
std::vector<Rgb> Colors()
{
    std::vector<Rgb> colors = TestColors();
    colors[kPalClear] = colors[kPalKey];
    return colors;
}

// stagepal.bmp: the palette picture, its top rows in the transparent colour.
void WritePaletteBitmap()
{
    std::vector<uint8_t> pixels(16 * 24, kPalClear);
    for (int i = 0; i < 256; ++i) pixels[(8 + i / 16) * 16 + i % 16] = static_cast<uint8_t>(i);
    WriteAllBytes("stagepal.bmp", MakeBmp8(16, 24, Colors(), pixels));
}

// shot.bmp: 8 x 30 pieces of 16 dots, green; the first piece red on its left half and
// yellow on its right, the last one blue; every piece has a transparent corner dot.
void WriteShotBitmap()
{
    const int w = 128, h = 480;
    std::vector<uint8_t> pixels(w * h, kPalGreen);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t& p = pixels[y * w + x];
            if (x < 16 && y < 16) p = x < 8 ? kPalRed : kPalYellow;
            if (x >= 112 && y >= 464) p = kPalBlue;
            if (x % 16 == 15 && y % 16 == 15) p = kPalClear;
        }
    }
    WriteAllBytes("shot.bmp", MakeBmp8(w, h, Colors(), pixels));
}

// giant.bmp: one 96-dot cell, red on its left half, blue on its right.
void WriteGiantBitmap()
{
    std::vector<uint8_t> pixels(96 * 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) pixels[y * 96 + x] = x < 48 ? kPalRed : kPalBlue;
    WriteAllBytes("giant.bmp", MakeBmp8(96, 96, Colors(), pixels));
}

// At 32 bits, the back buffer's 640 x 480 as a 24-bit BMP in the folder STAGE_SHOT_DIR
// names, when set (to look at the pictures once).
void KeepBackBuffer(const char* pszName)
{
    const char* pszDir = getenv("STAGE_SHOT_DIR");
    if (!pszDir || g_DD.nBitsPerPixel != 32) return;
    cSurfaceLock lock;
    if (!lock.Lock(&BackBufferSD, 32)) return;
    std::vector<Rgb> pixels(640 * 480);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const DWORD c = DeviceValueAt(lock, x, y);
            pixels[y * 640 + x] = Rgb{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
        }
    }
    WriteAllBytes(std::string(pszDir) + "\\" + pszName + ".bmp", MakeBmp24(640, 480, pixels));
}

DWORD Colour(int nPal)
{
    return PalNumToRGB(static_cast<DWORD>(nPal)) & 0xFFFFFF;
}

// The palette numbers of back-buffer pixels, by comparing them with the test colours.
struct PIXELCHECK {
    int x, y, nPal;
};

class StagePictures : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override
    {
        m_display = std::make_unique<TestDisplay>(GetParam().pszName);
        WritePaletteBitmap();
        WriteShotBitmap();
        WriteGiantBitmap();
        const PictureCase& c = GetParam();
        const int w = c.bWindowed ? 640 : GetSystemMetrics(SM_CXSCREEN);
        const int h = c.bWindowed ? 480 : GetSystemMetrics(SM_CYSCREEN);
        ASSERT_TRUE(DDInit(c.nMode, m_display->m_hWnd, w, h, c.nBpp, c.bWindowed, 1, 60, FALSE, m_display->m_table,
                           m_display->m_pictures, kRowCount));
        ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "stagepal.bmp"));
        memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
        ASSERT_TRUE(DDSetTransmit("stagepal.bmp"));
        m_savedDatabase = g_Database;
        m_nSavedDepth = g_System.m_nBmpColorDepth;
    }
    void TearDown() override
    {
        DDReleaseSurfaceVector(m_surfaces);
        for (DDSURFACEDATA& sd : m_sys) DDReleaseSurface(&sd);
        g_Database = m_savedDatabase;
        g_System.m_nBmpColorDepth = m_nSavedDepth;
        m_display.reset();
    }

    // Draws the surface's part at (sx, sy) over a gray back buffer with the colour key and
    // checks back-buffer pixels (positions on the back buffer).
    void ExpectDrawn(DDSURFACEDATA* lpSrc, int sx, int sy, int w, int h, const std::vector<PIXELCHECK>& checks)
    {
        DDClearSurface(&BackBufferSD, kPalGray);
        DDBltRect(&BackBufferSD, 0, 0, w, h, lpSrc, sx, sy, 1);
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, GetParam().nBpp));
        for (const PIXELCHECK& p : checks)
            EXPECT_EQ(DeviceValueAt(lock, p.x, p.y), Colour(p.nPal)) << "at " << p.x << ", " << p.y;
    }

    // The cases, two groups per back end (bringing a back end up takes seconds).
    void CharaBitmapsInFourVariants();
    void SwordAndEffectBitmaps();
    void AnEmptyDatabaseReservesNothingAndAMissingBitmapStaysEmpty();
    void ShotPiecesSitInTheMiddleOfTheirCells();
    void SightMaskWithARoundOrSquareHole();
    void AFailedMaskStopsAfterTheMessage();

    std::unique_ptr<TestDisplay> m_display;
    SurfaceVector m_surfaces;
    PictureVector m_pictures;
    DDSURFACEDATA m_sys[kSysPicSightHole + 1];
    cEdDatabase m_savedDatabase;
    int m_nSavedDepth = 0;
};

cEdBmp_CharaExc CharaExc(const char* pszPath, int bGiant = 0, int nScale = 2)
{
    cEdBmp_CharaExc e;
    e.m_strPath.Set(pszPath);
    e.m_bGiant = bGiant;
    e.m_nGiantScale = nScale;
    return e;
}

void StagePictures::CharaBitmapsInFourVariants()
{
    g_Database.m_vBmpCharaExc.clear();
    g_Database.m_vBmpCharaExc.push_back(CharaExc("unused.bmp"));  // entry 0 is not loaded
    g_Database.m_vBmpCharaExc.push_back(CharaExc("sprite8.bmp"));
    g_Database.m_vBmpCharaExc.push_back(CharaExc("giant.bmp", 1, 3));
    LoadCharaExcPictures(m_surfaces, m_pictures);
    ASSERT_EQ(m_surfaces.GetSize(), 8);
    ASSERT_EQ(m_pictures.GetSize(), 8);
    const struct {
        int nMemory, nMirrorW, bAlias;
    } rows[] = {{0, 0, 0}, {0, 32, 0}, {1, 0, 1}, {1, 32, 1}, {0, 0, 0}, {0, 96, 0}, {1, 0, 1}, {1, 96, 1}};
    for (int i = 0; i < 8; ++i) {
        const PICTUREENTRY& row = m_pictures[static_cast<size_t>(i)];
        EXPECT_STREQ(row.szFileName, i < 4 ? "sprite8.bmp" : "giant.bmp");
        EXPECT_EQ(row.bColorKey, 1);
        EXPECT_EQ(row.nMemory, rows[i].nMemory) << i;
        EXPECT_EQ(row.nMirrorW, rows[i].nMirrorW) << i;
        EXPECT_EQ(row.bAlias, rows[i].bAlias) << i;
        DDSURFACEDATA* lpSD = &m_surfaces[static_cast<size_t>(i)];
        DDResolveAlias(&lpSD);
        EXPECT_TRUE(DDHasSource(lpSD)) << i;
    }
    // The pixel copies show their originals: Direct3D draws from them, DirectDraw holds their
    // surfaces.
    EXPECT_EQ(m_surfaces[2].lpAlias, &m_surfaces[0]);
    EXPECT_EQ(m_surfaces[3].lpAlias, &m_surfaces[1]);
    EXPECT_EQ(m_surfaces[7].lpAlias, &m_surfaces[5]);
    if (GetParam().nMode == kModeDirectDraw) {
        EXPECT_EQ(m_surfaces[3].lpDD->lpSurface, m_surfaces[1].lpDD->lpSurface);
        EXPECT_EQ(m_surfaces[6].lpDD->lpSurface, m_surfaces[4].lpDD->lpSurface);
    }
    // Mirrored in 32-dot cells: red|green becomes green|red; the giant in one 96-dot cell.
    ExpectDrawn(&m_surfaces[1], 0, 8, 64, 24, {{4, 4, kPalGreen}, {20, 4, kPalRed}, {36, 4, kPalYellow}});
    ExpectDrawn(&m_surfaces[3], 0, 8, 64, 24, {{4, 4, kPalGreen}, {20, 4, kPalRed}});
    ExpectDrawn(&m_surfaces[5], 0, 0, 96, 96, {{10, 10, kPalBlue}, {60, 10, kPalRed}});
    ExpectDrawn(&m_surfaces[6], 0, 0, 96, 96, {{10, 10, kPalRed}, {60, 10, kPalBlue}});

    // Loading again replaces the set.
    g_Database.m_vBmpCharaExc.resize(2);
    LoadCharaExcPictures(m_surfaces, m_pictures);
    EXPECT_EQ(m_surfaces.GetSize(), 4);
    EXPECT_EQ(m_surfaces[3].lpAlias, &m_surfaces[1]);
}

void StagePictures::SwordAndEffectBitmaps()
{
    g_Database.m_vSwordType.clear();
    for (int i = 0; i < 3; ++i) {
        cEdSwordType sword;
        sword.m_strBmpLeft.Set("sprite8.bmp");
        sword.m_strBmpRight.Set("giant.bmp");
        g_Database.m_vSwordType.push_back(sword);
    }
    LoadSwordPictures(m_surfaces, m_pictures);
    ASSERT_EQ(m_surfaces.GetSize(), 12);  // entry 0 included
    for (int k = 0; k < 3; ++k) {
        const size_t e = static_cast<size_t>(4 * k);
        EXPECT_STREQ(m_pictures[e].szFileName, "sprite8.bmp");
        EXPECT_STREQ(m_pictures[e + 1].szFileName, "giant.bmp");
        EXPECT_EQ(m_pictures[e + 2].nMemory, 1);
        EXPECT_EQ(m_pictures[e + 3].nMirrorW, 0);
        EXPECT_EQ(m_surfaces[e + 2].lpAlias, &m_surfaces[e]);
        EXPECT_EQ(m_surfaces[e + 3].lpAlias, &m_surfaces[e + 1]);
    }
    ExpectDrawn(&m_surfaces[9], 0, 0, 96, 96, {{10, 10, kPalRed}, {60, 10, kPalBlue}});

    SurfaceVector effects;
    PictureVector effectRows;
    g_Database.m_vEffect.resize(3);
    g_Database.m_vEffect[1].m_strPath.Set("sprite8.bmp");
    g_Database.m_vEffect[2].m_strPath.Set("giant.bmp");
    LoadEffectPictures(effects, effectRows);
    ASSERT_EQ(effects.GetSize(), 4);
    EXPECT_EQ(effectRows[1].bOptional, 1);
    EXPECT_EQ(effects[3].lpAlias, &effects[2]);
    ExpectDrawn(&effects[2], 0, 0, 96, 96, {{10, 10, kPalRed}});
    DDReleaseSurfaceVector(effects);
}

void StagePictures::AnEmptyDatabaseReservesNothingAndAMissingBitmapStaysEmpty()
{
    g_Database.m_vBmpCharaExc.clear();
    g_Database.m_vSwordType.clear();
    g_Database.m_vEffect.clear();
    LoadCharaExcPictures(m_surfaces, m_pictures);
    EXPECT_EQ(m_surfaces.GetSize(), 0);
    EXPECT_EQ(m_surfaces.capacity(), 0u);
    LoadSwordPictures(m_surfaces, m_pictures);
    LoadEffectPictures(m_surfaces, m_pictures);
    EXPECT_EQ(m_surfaces.capacity(), 0u);
    EXPECT_EQ(m_pictures.capacity(), 0u);

    g_Database.m_vBmpCharaExc.resize(2);
    g_Database.m_vBmpCharaExc[1].m_strPath.Set("missing.bmp");
    InitDebugLog(TRUE, "trace.txt");
    LoadCharaExcPictures(m_surfaces, m_pictures);
    InitDebugLog(FALSE, "trace.txt");
    ASSERT_EQ(m_surfaces.GetSize(), 4);
    for (DDSURFACEDATA& sd : m_surfaces) EXPECT_FALSE(DDHasSource(&sd));
    int nFailures = 0;
    for (const std::string& line : ReadLines("trace.txt")) nFailures += line == "専用bmp missing.bmp 読み込み失敗！";
    EXPECT_EQ(nFailures, 4);
    // The empty surface draws nothing.
    ExpectDrawn(&m_surfaces[0], 0, 0, 64, 64, {{10, 10, kPalGray}});
}

void StagePictures::ShotPiecesSitInTheMiddleOfTheirCells()
{
    ASSERT_EQ(DDCreateOffScreenFromFile(&m_sys[kSysPicShot], "shot.bmp", 1, g_DD.nBitsPerPixel, 0, 0, 0, 0, 0, 0),
              kSurfaceOk);
    ASSERT_EQ(DDCreateOffScreenFromFile(&m_sys[kSysPicShot + 1], "shot.bmp", 1, g_DD.nBitsPerPixel, 0, 0, 0, 16, 0,
                                        0),
              kSurfaceOk);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(DDCreateOffScreen(&m_sys[kSysPicShotSheet + i], 256, 960, 1, 1, 0, 0));
    BuildShotSheets(m_sys);
    DDSURFACEDATA* lpSheet = &m_sys[kSysPicShotSheet];
    // The first piece from (8, 8), the last one ending at (247, 951); the rest transparent.
    ExpectDrawn(lpSheet, 0, 0, 256, 64,
                {{7, 8, kPalGray}, {8, 7, kPalGray}, {8, 8, kPalRed}, {15, 8, kPalRed}, {16, 8, kPalYellow},
                 {22, 22, kPalYellow}, {23, 23, kPalGray}, {24, 8, kPalGray}, {40, 40, kPalGreen}});
    ExpectDrawn(lpSheet, 0, 896, 256, 64,
                {{232, 40, kPalBlue}, {246, 54, kPalBlue}, {247, 55, kPalGray}, {248, 40, kPalGray}, {231, 40, kPalGray}});
    // The mirrored sheet holds the pieces mirrored in place.
    ExpectDrawn(&m_sys[kSysPicShotSheet + 1], 0, 0, 256, 64,
                {{8, 8, kPalYellow}, {15, 8, kPalYellow}, {16, 8, kPalRed}, {9, 22, kPalYellow}});
    DDClearSurface(&BackBufferSD, kPalGray);
    DDBltRect(&BackBufferSD, 0, 0, 256, 480, lpSheet, 0, 0, 1);
    DDBltRect(&BackBufferSD, 300, 0, 256, 480, &m_sys[kSysPicShotSheet + 1], 0, 480, 1);
    KeepBackBuffer((std::string("shots_") + GetParam().pszName).c_str());
    Linger();
}

void StagePictures::SightMaskWithARoundOrSquareHole()
{
    DDSURFACEDATA* lpMask = &m_sys[kSysPicSightMask];
    DDSURFACEDATA* lpHole = &m_sys[kSysPicSightHole];
    for (int nDepth : {0, 1}) {
        SCOPED_TRACE(nDepth);
        g_System.m_nBmpColorDepth = nDepth;
        // Range 5 half blocks: radius 80, a hole of diameter 160 around (720, 560).
        BuildSightMask(lpMask, lpHole, 1, 80);
        EXPECT_EQ(lpMask->nWidth, 1440);
        EXPECT_EQ(lpMask->nHeight, 1120);
        EXPECT_EQ(lpHole->nWidth, 160);
        // (720, 560) of the mask lands on (320, 240).
        ExpectDrawn(lpMask, 400, 320, 640, 480,
                    {{320, 240, kPalGray}, {320 - 78, 240, kPalGray}, {320 + 77, 240, kPalGray},
                     {320, 240 - 78, kPalGray}, {320, 240 + 78, kPalGray}, {320 - 82, 240, kPalMask},
                     {320 + 81, 240, kPalMask}, {320, 240 - 82, kPalMask}, {320, 240 + 81, kPalMask},
                     {320 - 60, 240 - 60, kPalMask}, {320 - 50, 240 - 50, kPalGray}, {5, 5, kPalMask}});
    }
    KeepBackBuffer((std::string("sight_") + GetParam().pszName).c_str());
    Linger();
    BuildSightMask(lpMask, lpHole, 3, 80);
    EXPECT_FALSE(DDHasSource(lpHole));
    ExpectDrawn(lpMask, 400, 320, 640, 480,
                {{240, 160, kPalGray}, {239, 160, kPalMask}, {240, 159, kPalMask}, {399, 319, kPalGray},
                 {400, 240, kPalMask}, {320, 320, kPalMask}});
    // Radius 0: the whole screen is covered and no hole is made.
    BuildSightMask(lpMask, lpHole, 1, 0);
    EXPECT_EQ(lpMask->nWidth, 1280);
    EXPECT_FALSE(DDHasSource(lpHole));
    ExpectDrawn(lpMask, 320, 240, 640, 480, {{320, 240, kPalMask}, {0, 0, kPalMask}});
}

void StagePictures::AFailedMaskStopsAfterTheMessage()
{
    // The failure is made by taking DirectDraw away, which full screen needs for its box.
    if (GetParam().nMode != kModeDirectDraw || !GetParam().bWindowed) return;
    DDSURFACEDATA* lpMask = &m_sys[kSysPicSightMask];
    DDSURFACEDATA* lpHole = &m_sys[kSysPicSightHole];
    BuildSightMask(lpMask, lpHole, 1, 80);
    // No surface can be made while the DirectDraw object is missing.
    IDirectDraw7* pDirectDraw = g_DD.pDirectDraw;
    g_DD.pDirectDraw = nullptr;
    BuildSightMask(lpMask, lpHole, 1, 80);
    g_DD.pDirectDraw = pDirectDraw;
    EXPECT_FALSE(DDHasSource(lpMask));
    EXPECT_FALSE(DDHasSource(lpHole));
    bool bOutOfMemory = false;
    for (const SeenMessageBox& box : m_display->TakeBoxes()) bOutOfMemory |= box.text == "メモリが不足しています！";
    EXPECT_TRUE(bOutOfMemory);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
}

TEST_P(StagePictures, DatabasePictures)
{
    CharaBitmapsInFourVariants();
    if (HasFatalFailure()) return;
    SwordAndEffectBitmaps();
    if (HasFatalFailure()) return;
    AnEmptyDatabaseReservesNothingAndAMissingBitmapStaysEmpty();
}

TEST_P(StagePictures, ShotSheetsAndSightMask)
{
    ShotPiecesSitInTheMiddleOfTheirCells();
    if (HasFatalFailure()) return;
    SightMaskWithARoundOrSquareHole();
    if (HasFatalFailure()) return;
    AFailedMaskStopsAfterTheMessage();
}

TEST(SightMaskShape, SizesAndHoles)
{
    const SIGHTMASKSHAPE disc = SightMaskShape(2, 80);
    EXPECT_EQ(disc.nWidth, 1440);
    EXPECT_EQ(disc.nHeight, 1120);
    EXPECT_TRUE(disc.bDiscHole && !disc.bSquareHole);
    const SIGHTMASKSHAPE square = SightMaskShape(4, 40);
    EXPECT_TRUE(square.bSquareHole && !square.bDiscHole);
    EXPECT_EQ(square.nHoleX, 680 - 40);
    EXPECT_EQ(square.nHoleY, 520 - 40);
    const SIGHTMASKSHAPE full = SightMaskShape(1, 0);
    EXPECT_EQ(full.nWidth, 1280);
    EXPECT_FALSE(full.bDiscHole || full.bSquareHole);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, StagePictures,
                         ::testing::Values(PictureCase{kModeDirect3D, 32, 1, "Direct3D"},
                                           PictureCase{kModeDirectDraw, 32, 1, "DirectDraw32"},
                                           PictureCase{kModeDirectDraw, 16, 0, "DirectDraw16"},
                                           PictureCase{kModeDirectDraw, 8, 0, "DirectDraw8"}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.pszName; });

}  // namespace
