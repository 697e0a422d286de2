/*
 * Builds the device fixture for the character drawing tests. Start opens a test display on the
 * chosen back end and depth and loads the project palette. It writes generated 8-bit sheets to
 * files, loads them into the system picture slots and installs those slots as the global picture
 * sheets. It then saves the database and system settings, fills the character effect table with
 * one entry per kind and creates a stage. The destructor restores those globals only if Start got
 * that far, then releases every slot.
 */
#include "chara_screen.h"

#include <cstring>
#include <functional>
#include <string>

#include "colour_anim.h"
#include "display.h"
#include "effect_inst.h"
#include "file_bytes.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model

namespace {

// Each 32 x 32 cell keeps its top-left 4 x 4 corner as the colour key; for example (35, 2) gives
// cell offsets (3, 2), so it is keyed.
BYTE CharaIndex(int nSheet, int x, int y)
{
    if (x % 32 < 4 && y % 32 < 4) return kPalKey;
    if (nSheet == 5) return kPalGreen;
    return x % 32 < 16 ? kPalRed : kPalBlue;
}

BYTE MarkIndex(int x, int y)
{
    // Cell offsets 12 .. 19 on both axes give the yellow square; everything else is keyed.
    const int cx = x % 32, cy = y % 32;
    return cx >= 12 && cx < 20 && cy >= 12 && cy < 20 ? kPalYellow : kPalKey;
}

BYTE GaugeIndex(int, int y)
{
    // Only two-row bands starting at 128, 144, 160, 176 and 192 are coloured, whatever x is.
    switch (y) {
    case 128: case 129: return kPalWhite;
    case 144: case 145: return kPalGreen;
    case 160: case 161: return kPalYellow;
    case 176: case 177: return kPalRed;
    case 192: case 193: return kPalBlue;
    default: return kPalKey;
    }
}

bool LoadSheet(DDSURFACEDATA* lpSD, int nRow, int w, int h, const std::function<BYTE(int, int)>& index, int nMemory)
{
    // The file name comes from the row, so row 22 writes "sheet22.bmp" in the working directory
    // and overwrites any earlier file.
    return LoadTestPicture(lpSD, ("sheet" + std::to_string(nRow) + ".bmp").c_str(), w, h, index, nMemory);
}

void BuildTemplates()
{
    g_Database.CopySpareEffectTables();
    BuildCharaEffectTemplates(&g_CharaEffectTemplate, &g_CharaEffectTemplateRev);
}

}  // namespace

const DepthCase kCharaDepths[4] = {{kModeDirect3D, 32, "Direct3D32"},
                                   {kModeDirectDraw, 8, "DirectDraw8"},
                                   {kModeDirectDraw, 16, "DirectDraw16"},
                                   {kModeDirectDraw, 32, "DirectDraw32"}};

bool LoadTestPicture(DDSURFACEDATA* lpSD, const char* pszFile, int w, int h,
                     const std::function<BYTE(int, int)>& index, int nMemory)
{
    // Size is computed in size_t so w * h cannot overflow int; pixels are stored row-major at y *
    // w + x.
    std::vector<uint8_t> indices(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) indices[static_cast<size_t>(y) * w + x] = index(x, y);
    WriteAllBytes(pszFile, MakeBmp8(w, h, TestColors(), indices));
    // Loads at g_DD.nBitsPerPixel, so DDInit must already have run.
    return DDCreateOffScreenFromFile(lpSD, pszFile, 1, g_DD.nBitsPerPixel, nMemory, 0, 0, 0, 0, 0) == kSurfaceOk;
}

bool cCharaScreen::Start(int nMode, int nBpp, const char* pszTitle, BOOL bWindowed)
{
    m_display = std::make_unique<TestDisplay>(pszTitle);
    TestDisplay& w = *m_display;
    const int nWidth = bWindowed ? 640 : GetSystemMetrics(SM_CXSCREEN);
    const int nHeight = bWindowed ? 480 : GetSystemMetrics(SM_CYSCREEN);
    if (!DDInit(nMode, w.m_hWnd, nWidth, nHeight, nBpp, bWindowed, 1, 60, FALSE, w.m_table, w.m_pictures, kRowCount))
        return false;
    if (!DDLoadPaletteFromFile(g_ProjectPalette, "palette.bmp")) return false;
    // The display palette starts as an exact copy of the project palette.
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    if (!DDSetTransmit("palette.bmp")) return false;
    memset(g_BlendTable, kPalYellow, sizeof(g_BlendTable));

    // The && chain stops at the first failed load; slots already filled are still released by the
    // destructor, which walks all of m_sys.
    const bool bLoaded =
        LoadSheet(&m_sys[4], 4, 64, 64, [](int x, int y) { return CharaIndex(4, x, y); }, 0) &&
        LoadSheet(&m_sys[22], 22, 64, 64, [](int x, int y) { return CharaIndex(4, x, y); }, 1) &&
        LoadSheet(&m_sys[5], 5, 64, 64, [](int x, int y) { return CharaIndex(5, x, y); }, 0) &&
        LoadSheet(&m_sys[23], 23, 64, 64, [](int x, int y) { return CharaIndex(5, x, y); }, 1) &&
        LoadSheet(&m_sys[43], 43, 64, 64, MarkIndex, 0) && LoadSheet(&m_sys[44], 44, 64, 64, MarkIndex, 1) &&
        LoadSheet(&m_sys[49], 49, 128, 200, GaugeIndex, 0) &&
        LoadSheet(&m_sys[40], 40, 128, 32, [](int x, int y) { return x % 32 < 4 && y < 4 ? kPalKey : kPalWhite; }, 0) &&
        LoadSheet(&m_sys[41], 41, 128, 32, [](int x, int y) { return x % 32 < 4 && y < 4 ? kPalKey : kPalWhite; }, 1) &&
        LoadSheet(&m_sys[20], 20, 128, 480, [](int, int) { return kPalYellow; }, 0) &&
        LoadSheet(&m_sys[21], 21, 128, 480, [](int, int) { return kPalYellow; }, 0) &&
        DDCreateOffScreen(&m_sys[65], 640, 480, 1, 1, 0, 0) &&
        DDCreateOffScreen(&m_sys[67], 640, 480, 1, 0, 0, 0) && DDCreateOffScreen(&m_sys[68], 640, 480, 1, 1, 0, 0);
    if (!bLoaded) return false;
    // Under Direct3D the system-memory slots 22, 23, 44 and 68 alias their video-memory partners.
    if (DDIsDirect3D()) {
        m_sys[22].lpAlias = &m_sys[4];
        m_sys[23].lpAlias = &m_sys[5];
        m_sys[44].lpAlias = &m_sys[43];
        m_sys[68].lpAlias = &m_sys[67];
    }
    m_savedSheets = g_PicSheets;
    g_PicSheets = {m_sys, 69, nullptr, 0};

    // Saved only after every picture loaded; m_bStarted tells the destructor there is something to
    // restore.
    m_savedDb = g_Database;
    m_savedSystem = g_System;
    m_bStarted = true;
    // Entry 0 stays default; entry k has kind k and first parameter 10.
    g_Database.m_vCharaEffect.assign(kCharaEffectTypeCount + 1, cEdCharaEffect());
    for (int k = 1; k <= kCharaEffectTypeCount; ++k) {
        g_Database.m_vCharaEffect[k].m_nType = k;
        g_Database.m_vCharaEffect[k].m_anParam[0] = 10;
    }
    g_Database.m_vAnimeSet.assign(1, cEdAnimeSet());
    BuildTemplates();
    m_pStage = std::make_unique<cActorStage>(20, 15, 1);
    return true;
}

cCharaScreen::~cCharaScreen()
{
    m_pStage.reset();
    if (m_bStarted) {
        g_Database = m_savedDb;
        g_System = m_savedSystem;
        // Templates are rebuilt after the database is restored so they match the restored effect
        // tables.
        BuildTemplates();
        g_PicSheets = m_savedSheets;
    }
    for (DDSURFACEDATA& sd : m_sys) DDReleaseSurface(&sd);
    m_display.reset();
}

cComChara& cCharaScreen::AddChara()
{
    cEdChara entry = MakeEntry();
    entry.m_nGraphicSet = kPicChara;
    entry.m_nGraphic = 0;
    return m_pStage->AddChara(entry, 8, 5, ++m_nSerial);
}

void cCharaScreen::Place(cChara& c, int S, int x, int y) const
{
    c.SetScale(S, c.Scale());
    c.m_Entry.m_nScale = static_cast<BYTE>(S);
    // The screen rectangle subtracts the truncated scroll position.
    c.m_dX = static_cast<int>(m_pStage->m_Scene.m_ScrollX.dPos) + x + c.m_nPicOfsX;
    c.m_dY = static_cast<int>(m_pStage->m_Scene.m_ScrollY.dPos) + y + c.m_nPicOfsY;
}
