#include "palette_variant.h"

#include <cstdio>
#include <cstring>

#include "circle.h"
#include "colour_anim.h"
#include "game_globals.h"
#include "msgbox.h"
#include "../gfx/palette.h"  // the display palette, not the palette set of the data model
#include "report.h"

int LoadHbtPalette(int nVariant)
{
    if (DDIsDirect3D() || g_DD.nBitsPerPixel != 8) return 1;
    const int n = ValidPaletteVariant(nVariant);
    char szPath[MAX_PATH];
    snprintf(szPath, sizeof(szPath), "bmp\\hbt\\hbt%02d.dat", n);
    if (!DDLoadBlendTable(g_BlendTable, szPath)) {
        ErrorMsgf("%s の読み込みに失敗！", szPath);
        return 0;
    }
    if (!DDLoadPaletteFromFile(g_ProjectPalette, g_SysBmpData[kSysPalette].szFileName)) {
        WriteDebugLog("DDLoadPaletteFromFile失敗");
        return 0;
    }
    ApplyPaletteVariant(g_ProjectPalette, n);
    memcpy(g_DisplayPalette, g_ProjectPalette, sizeof(g_DisplayPalette));
    // Entries 0 .. 254: the last entry stays as the display has it.
    if (g_DD.pPalette) g_DD.pPalette->SetEntries(0, 0, 255, reinterpret_cast<PALETTEENTRY*>(g_DisplayPalette));
    return 1;
}
