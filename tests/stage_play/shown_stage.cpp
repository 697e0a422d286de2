/*
 * Fixture for tests that play stages in a window on a parameterised back end. SetUp saves the
 * global database and common palette, opens the display, writes the sample project and makes it
 * the current folder, loads its data and palettes, and starts the display layer at 640 x 480 in 32
 * bits. TearDown undoes this in reverse: the play, the surfaces, the layer, the folder and the
 * window, then the saved globals.
 */
#include "shown_stage.h"

#include <cstring>

#include "blit.h"
#include "display.h"
#include "effect_inst.h"
#include "game_globals.h"
#include "init_game.h"
#include "lock.h"
#include "msg_text.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "pic_source.h"
#include "project_paths.h"
#include "sample.h"
#include "stage_anims.h"
#include "stage_pictures.h"
#include "surface.h"
#include "sys_pictures.h"

const BackEndCase kShownBackEnds[2] = {{kModeDirect3D, "Direct3D"}, {kModeDirectDraw, "DirectDraw"}};

// Reads a w x h block of the back buffer row by row, so pixel (i, j) lands at (j - y) * w + (i -
// x); a 16 x 24 block gives 384 values. Returns empty when the lock fails.
std::vector<DWORD> ShownPixels(int x, int y, int w, int h)
{
    if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
    std::vector<DWORD> pixels;
    cSurfaceLock lock;
    if (!lock.Lock(&BackBufferSD, 32)) return pixels;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) pixels.push_back(PixelAt(lock.m_pBits, lock.m_nPitch, i, j));
    return pixels;
}

void ShownStageTest::SetUp()
{
    m_savedDb = g_Database;
    m_savedPalette = g_CommonPalette;
    m_display = std::make_unique<TestDisplay>(GetParam().pszName);
    ASSERT_TRUE(WriteSample("sample", TitleOggBesideProgram().c_str()).bOk);
    m_sample = std::make_unique<ScopedCurrentFolder>("sample");
    ASSERT_TRUE(LoadPlayData().IsEmpty());
    ASSERT_TRUE(g_CommonPalette.Load(kCommonPalettePath));

    BuildSystemPictureTable(g_SysBmpData);
    ASSERT_TRUE(DDInit(GetParam().nMode, m_display->m_hWnd, 640, 480, 32, 1, 1, 60, FALSE, g_SysSurface, g_SysBmpData,
                       kSysPictureCount));
    // Set only once DDInit has passed, so TearDown releases the layer only when it was started.
    m_bLayer = true;
    LinkSystemTwins(g_SysSurface);
    ASSERT_TRUE(DDLoadPaletteFromFile(g_ProjectPalette, g_SysBmpData[kSysPalette].szFileName));
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    ASSERT_TRUE(DDSetTransmit(g_SysBmpData[kSysPalette].szFileName));
}

void ShownStageTest::TearDown()
{
    // The play goes first, while its surfaces and the display still exist.
    m_play.reset();
    for (DDSURFACEDATA& sd : g_SysSurface) DDReleaseSurface(&sd);
    for (DDSURFACEDATA& sd : g_StageBmpSurface) DDReleaseSurface(&sd);
    for (DDSURFACEDATA& sd : g_SwordSurface) DDReleaseSurface(&sd);
    for (DDSURFACEDATA& sd : g_EffectSurface) DDReleaseSurface(&sd);
    while (!g_MsgSurface.empty()) DDEraseSurface(g_MsgSurface, g_MsgBmpData, &g_MsgSurface.front());
    while (!g_PictureSurface.empty()) ReleaseStagePicture(&g_PictureSurface.front());
    g_PicSheets = PICSHEETS();
    if (m_bLayer) DDRelease();
    SetStageForm(eStageForm::Grids);
    m_sample.reset();
    m_display.reset();
    // Restores what SetUp saved, undoing changes such as ShotsPlay's added sword type.
    g_CommonPalette = m_savedPalette;
    g_Database = m_savedDb;
    // The tables built from the database follow it back.
    BuildEffectFrames(g_Database, &g_EffectFrames);
    BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
}
