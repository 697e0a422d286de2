// The sample's pictures loaded as Game surfaces on both back ends: every system picture, and
// the sheets drawn on the back buffer, each character sheet beside its mirrored copy. With SAMPLE_SCREENSHOT=FILE the
// back buffer is written to FILE (a 24-bit BMP; the back end's name is added before ".bmp") for a look at the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "blit.h"
#include "bmp_maker.h"
#include "display.h"
#include "display_fixture.h"
#include "file_bytes.h"
#include "lock.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "sample.h"
#include "stage.h"
#include "sys_pictures.h"
#include "worldmap.h"

namespace {

struct SheetRow {
    const char* pszFile;
    int bColorKey;
    int nMirrorW;
};

// As the Game's picture table loads them.
const SheetRow kSheets[] = {
    {"bmp\\back\\Hills.bmp", 0, 0},  {"bmp\\Block.bmp", 1, 0},          {"bmp\\Character1.bmp", 1, 0},
    {"bmp\\Character1.bmp", 1, 32},  {"bmp\\Character5.bmp", 1, 0},      {"bmp\\Shot.bmp", 1, 0},
    {"bmp\\Shot.bmp", 1, 16},        {"bmp\\Item.bmp", 1, 0},            {"bmp\\Item_Mini.bmp", 1, 0},
    {"bmp\\Mark.bmp", 1, 0},         {"bmp\\Accessory.bmp", 1, 0},       {"bmp\\Word.bmp", 1, 0},
    {"bmp\\GameMode.bmp", 1, 0},     {"bmp\\WorldMapChip.bmp", 1, 0},    {"bmp\\WorldEvent.bmp", 1, 0},
    {"bmp\\Symbol.bmp", 1, 0},       {"bmp\\StatusWindow.bmp", 0, 0},
};
enum { kHills, kBlock, kChara, kCharaMirrored, kChara5, kShot, kShotMirrored, kItem, kItemMini, kMark, kAccessory,
       kWord, kGameMode, kChips, kEvents, kSymbol, kStatus, kSheetCount };

class SampleSheets : public DisplayFixture {};

TEST_P(SampleSheets, LoadAndDrawWithTheirMirroredCells)
{
    ASSERT_EQ(WriteSample("sample", TitleOggBesideProgram().c_str()).bOk, true);
    ScopedCurrentFolder sample("sample");
    DDSURFACEDATA surfaces[kSheetCount];
    PICTUREENTRY rows[kSheetCount] = {};
    for (int i = 0; i < kSheetCount; ++i) {
        strcpy(rows[i].szFileName, kSheets[i].pszFile);
        rows[i].bColorKey = kSheets[i].bColorKey;
        rows[i].nMirrorW = kSheets[i].nMirrorW;
    }
    ASSERT_TRUE(DDInit(GetParam().nMode, m_hWnd, 640, 480, 32, 1, 1, 60, FALSE, surfaces, rows, kSheetCount));
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, "bmp\\plt\\Palette.bmp"));
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit("bmp\\plt\\Palette.bmp"));
    int ids[kSheetCount];
    for (int i = 0; i < kSheetCount; ++i) ids[i] = i;
    ASSERT_TRUE(DDLoadSurfaces(surfaces, ids, kSheetCount));
    EXPECT_EQ(surfaces[kChara].nWidth, 640);
    EXPECT_EQ(surfaces[kShotMirrored].nHeight, 480);

    DDSURFACEDATA* back = &BackBufferSD;
    DDBltRect(back, 0, 0, 640, 480, &surfaces[kHills], 0, 0, 0);
    DDFillSurface(back, 0, 0, 352, 196, 16 + 16 * 11 + 12);  // a plain light blue under the characters
    DDBltRect(back, 0, 0, 352, 96, &surfaces[kChara], 0, 32, 1);            // rows 1-3: stand, walk, tinted, block
    DDBltRect(back, 0, 100, 352, 96, &surfaces[kCharaMirrored], 0, 32, 1);  // the same facing right
    DDBltRect(back, 0, 200, 96, 96, &surfaces[kChara5], 0, 32, 1);
    DDBltRect(back, 360, 0, 32, 288, &surfaces[kBlock], 0, 0, 1);
    DDBltRect(back, 400, 0, 64, 160, &surfaces[kItem], 0, 0, 1);
    DDBltRect(back, 470, 0, 32, 80, &surfaces[kItemMini], 0, 0, 1);
    DDBltRect(back, 510, 0, 32, 80, &surfaces[kShot], 0, 0, 1);
    DDBltRect(back, 550, 0, 32, 80, &surfaces[kShotMirrored], 0, 0, 1);
    DDBltRect(back, 590, 0, 32, 160, &surfaces[kMark], 0, 0, 1);
    DDBltRect(back, 100, 200, 128, 224, &surfaces[kAccessory], 0, 0, 1);
    DDBltRect(back, 240, 200, 320, 192, &surfaces[kWord], 0, 0, 1);
    DDBltRect(back, 400, 160, 160, 64, &surfaces[kChips], 0, 0, 1);
    DDBltRect(back, 570, 170, 64, 64, &surfaces[kEvents], 0, 0, 1);
    DDBltRect(back, 0, 430, 416, 16, &surfaces[kSymbol], 0, 0, 1);
    DDBltRect(back, 0, 460, 640, 20, &surfaces[kStatus], 0, 0, 0);
    DDBltRect(back, 440, 240, 192, 224, &surfaces[kGameMode], 0, 0, 1);

    cSurfaceLock lock;
    if (!lock.Lock(back, 32)) {
        DDRelease();
        FAIL() << "the back buffer cannot be locked";
    }
    // Each 32-dot cell of the mirrored sheet is its cell of the sheet reversed left to right.
    int nDiffer = 0, nSprite = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 352; ++x) {
            const DWORD a = PixelAt(lock.m_pBits, lock.m_nPitch, x, y);
            const DWORD b = PixelAt(lock.m_pBits, lock.m_nPitch, x - x % 32 + 31 - x % 32, 100 + y);
            nDiffer += a != b;
            nSprite += a == 0;  // outlines are black; the background has none
        }
    }
    EXPECT_EQ(nDiffer, 0);
    EXPECT_GT(nSprite, 500);
    if (const char* pszShot = getenv("SAMPLE_SCREENSHOT")) {
        std::string path = pszShot;
        path.insert(path.size() - 4, GetParam().pszName);
        WriteScreenshot(lock, path.c_str());
    }
    lock.Unlock();
    Linger();
    DDRelease();  // the layer keeps this test's table
}

// The Game's picture table with the world map's and the stage's backgrounds named from the
// sample as the Game names them, every row loaded at once.
TEST_P(SampleSheets, EverySystemPictureLoads)
{
    ASSERT_EQ(WriteSample("sample", TitleOggBesideProgram().c_str()).bOk, true);
    ScopedCurrentFolder sample("sample");
    PICTUREENTRY table[kSysPictureCount];
    BuildSystemPictureTable(table);
    cEdWorldMap map;
    ASSERT_EQ(map.Load("data\\WorldMap.dat"), 1);
    SetWorldBackRow(table, map);
    SetStageForm(eStageForm::Lists);
    cEdStage stage;
    const int nStageLoaded = stage.LoadFile("data\\stg4\\Sample.stg4_410");
    SetStageForm(eStageForm::Grids);
    ASSERT_EQ(nStageLoaded, 1);
    SetStageBackRows(table, stage);
    EXPECT_STREQ(table[kSysWorldBack].szFileName, "bmp\\WorldBack.bmp");
    EXPECT_STREQ(table[kSysStageBack].szFileName, "bmp\\back\\Hills.bmp");

    DDSURFACEDATA surfaces[kSysPictureCount];
    ASSERT_TRUE(DDInit(GetParam().nMode, m_hWnd, 640, 480, 32, 1, 1, 60, FALSE, surfaces, table, kSysPictureCount));
    LinkSystemTwins(surfaces);
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, table[kSysPalette].szFileName));
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit(table[kSysPalette].szFileName));
    int ids[kSysPictureCount];
    for (int i = 0; i < kSysPictureCount; ++i) ids[i] = i;
    EXPECT_TRUE(DDLoadSurfaces(surfaces, ids, kSysPictureCount));
    // Optional rows fail silently: each named row must hold its picture.
    for (int n = 0; n < kSysPictureCount; ++n) {
        if (!table[n].szFileName[0]) continue;
        SCOPED_TRACE(std::to_string(n) + " " + table[n].szFileName);
        EXPECT_GT(surfaces[n].nWidth, 0);
        EXPECT_GT(surfaces[n].nHeight, 0);
        if (!strcmp(table[n].szFileName, "E")) {
            EXPECT_EQ(surfaces[n].nWidth, table[n].nWidth);
            EXPECT_EQ(surfaces[n].nHeight, table[n].nHeight);
        }
    }
    EXPECT_EQ(surfaces[kSysStageBack].nWidth, 640);
    EXPECT_EQ(surfaces[kSysWorldBack].nHeight, 480);
    // Each system-memory copy shows its twin's picture: in DirectDraw it holds the twin's
    // surface itself, so the picture is in memory once.
    int nLinked = 0;
    for (int n = 0; n < kSysPictureCount; ++n) {
        const DDSURFACEDATA* lpTwin = surfaces[n].lpAlias;
        if (!lpTwin) continue;
        SCOPED_TRACE(n);
        ++nLinked;
        EXPECT_EQ(surfaces[n].nWidth, lpTwin->nWidth);
        EXPECT_EQ(surfaces[n].nMirrorW, lpTwin->nMirrorW);
        ASSERT_TRUE(DDHasSource(lpTwin));
        if (GetParam().nMode == kModeDirectDraw) EXPECT_EQ(surfaces[n].lpDD->lpSurface, lpTwin->lpDD->lpSurface);
    }
    EXPECT_EQ(nLinked, 22);
    DDRelease();
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SampleSheets,
                         ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"},
                                           BackEndCase{kModeDirectDraw, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return std::string(info.param.pszName); });

}  // namespace
