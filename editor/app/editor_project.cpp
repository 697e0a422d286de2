/*
 * LoadProject runs the start-up steps in a fixed order and stops at the first failure. It loads
 * the project files, then the shared palette and the second palette with their transparency keys,
 * then the project pictures. Those pictures feed ComposeGraphicSheets, and the Bmp_CharaExc
 * pictures follow. The stage is then closed, and LoadLastStage may open one again. Failures show a
 * message and return 0.
 */
#include "editor_project.h"

#include <algorithm>
#include <cstring>

#include "database.h"
#include "editor_globals.h"
#include "msgbox.h"
#include "project_load.h"
#include "projectbitmaps.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_load.h"
#include "system.h"
#include "worldmap.h"

// LoadProject fills this from kSecondPalettePath.
RGBQUAD g_aSecondPalette[256];

namespace {

const char kPalettePath[] = "bmp\\plt\\Palette.bmp";
const char kSecondPalettePath[] = "bmp\\plt\\Palette2.bmp";

int ReportMissingPalette(const char* pszPath)
{
    // Returns 0 so that a caller can report and fail in one statement.
    ErrorMsgf("パレットの生成に失敗！\n%s が見つかりません！", pszPath);
    return 0;
}

// Colour 0 of the shared palette in every pixel of an 8-bit picture.
void FillColour0(cBitmap& sheet)
{
    // Pending GDI drawing is flushed before the bits are written directly.
    GdiFlush();
    // Stride times height covers the whole buffer, row padding included.
    memset(sheet.GetBits(), 0, static_cast<size_t>(sheet.GetStride()) * sheet.GetHeight());
}

void CloseStage()
{
    StageEditState.m_bStageOpen = 0;
    StageEditState.m_strStagePath.Set("");
}

}  // namespace

void ComposeGraphicSheets(cVector<cBitmap>& bitmaps)
{
    cBitmap* pSheets = &bitmaps.At(kBmpGraphicSheet);
    // Only sheets 1 … 4 are cleared; sheet 0 is covered by the block picture at full size.
    for (int i = 1; i < kGraphicSheetCount; ++i) FillColour0(pSheets[i]);

    const cBitmap& block = bitmaps.At(kBmpBlock);
    pSheets[0].Blt(0, 0, block.GetWidth(), block.GetHeight(), &block, 0, 0, TRUE);
    for (int j = 0; j < 8; ++j) {
        const cBitmap& chara = bitmaps.At(kBmpChara + 2 * j);
        // Only the as-drawn pictures 2, 4 … 16 are used, and each gives its leftmost 32-dot column
        // at x = 32 j.
        pSheets[1].Blt(32 * j, 0, 32, chara.GetHeight(), &chara, 0, 0, TRUE);
    }
    const cBitmap& item = bitmaps.At(kBmpItem);
    // Source items are 64 dots apart and land 32 apart: item j comes from x = 64 j and goes to x =
    // 32 j.
    for (int j = 0; j < 8; ++j) pSheets[2].Blt(32 * j, 0, 32, item.GetHeight(), &item, 64 * j, 0, TRUE);
    const cBitmap& shot = bitmaps.At(kBmpShot);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 30; ++k)
            pSheets[3].Blt(32 * (k / 15) + 64 * j + 8, 32 * (k % 15) + 8, 16, 16, &shot, 32 * j, 16 * k, TRUE);
    const cBitmap& mark = bitmaps.At(kBmpMark);
    pSheets[4].Blt(0, 0, mark.GetWidth(), mark.GetHeight(), &mark, 0, 0, TRUE);
}

int LoadCharaExcBitmaps(cVector<cBitmap>& bitmaps, const cVector<cEdBmp_CharaExc>& db)
{
    // The old pictures are released before the vector is emptied. Entry 0 is skipped, so pictures
    // 0 and 1 stay empty.
    for (cBitmap& bitmap : bitmaps) bitmap.Release();
    bitmaps.clear();
    bitmaps.resize(2 * static_cast<size_t>(db.GetSize()));
    for (int n = 1; n < db.GetSize(); ++n) {
        const cEdBmp_CharaExc& entry = db.At(n);
        if (entry.m_strPath.IsEmpty()) continue;
        // The giant scale is clamped to 1 … 16. Scale 3 loads the mirrored picture with 96-dot
        // cells.
        const int nScale = entry.m_bGiant ? std::min(std::max(entry.m_nGiantScale, 1), 16) : 1;
        if (!bitmaps.At(2 * n).Load(entry.m_strPath.GetStr(), 0, TRUE, 0, 0) ||
            !bitmaps.At(2 * n + 1).Load(entry.m_strPath.GetStr(), 0, TRUE, 32 * nScale, 0)) {
            ErrorMsgf("%s の読み込みに失敗！", entry.m_strPath.GetStr());
            return 0;
        }
    }
    return 1;
}

int LoadProject()
{
    if (!LoadProjectFiles()) return 0;

    if (!LoadSharedPalette(kPalettePath)) return ReportMissingPalette(kPalettePath);
    SetTransparentColor(&g_BmpPalette.palette[0]);
    SetMaskOpaqueColor(&g_BmpPalette.palette[15]);
    if (!LoadPaletteFromBmp(g_aSecondPalette, kSecondPalettePath)) return ReportMissingPalette(kSecondPalettePath);
    // RGBQUAD holds blue, green, red, then a reserved byte.
    const RGBQUAD key24 = {g_System.m_byTransB, g_System.m_byTransG, g_System.m_byTransR, 0};
    SetTransparentColor24(&key24);

    // A stage without backgrounds passes an empty picture name.
    const char* pszStageBack = g_Stage.m_vBack.empty() ? "" : g_Stage.m_vBack.At(0).m_strPicture.GetStr();
    if (!LoadProjectBitmaps(&ProjectBitmaps, pszStageBack, g_WorldMap.m_strBackPicture.GetStr())) return 0;
    ComposeGraphicSheets(ProjectBitmaps);
    if (!LoadCharaExcBitmaps(CharaExcBitmaps, g_Database.m_vBmpCharaExc)) return 0;

    CloseStage();
    return 1;
}

int LoadLastStage(const cString& path)
{
    // An empty path goes straight to closing and leaves g_Stage as it is.
    if (!path.IsEmpty()) {
        CheckStageFile(path.GetStr());
        if (g_Stage.LoadFile(path.GetStr())) {
            StageEditState.m_bStageOpen = 1;
            StageEditState.m_strStagePath = path;
            return 1;
        }
        g_Stage.SetDefault();
        g_Stage.SetSize(32, 32, 0, 0);
    }
    CloseStage();
    return 0;
}
