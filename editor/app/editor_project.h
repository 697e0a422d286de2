// The Editor's start-up load: the project's files, the shared palettes, the project pictures
// with the graphic sheets composed from them, the special character pictures, and the stage
// that was open at the last exit.
#pragma once

#include <windows.h>

#include "bitmap.h"
#include "bitmap_db.h"
#include "containers.h"
#include "cstring.h"

// The colour table of bmp\plt\Palette2.bmp.
extern RGBQUAD g_aSecondPalette[256];

// 1 when the project is usable; 0 after the failure's message. Leaves the stage closed.
int LoadProject();
// Two pictures per database entry (2n as drawn, 2n + 1 mirrored in cells of 32 dots, or of
// 32 x the size factor for a giant entry); entries without a file keep empty pictures.
// 0 after "… の読み込みに失敗！" for a file that does not load.
int LoadCharaExcBitmaps(cVector<cBitmap>& bitmaps, const cVector<cEdBmp_CharaExc>& db);
// Builds the five graphic sheets (pictures 27 … 31) from the loaded project pictures.
void ComposeGraphicSheets(cVector<cBitmap>& bitmaps);
// Opens the stage at path (a file cut short is first repaired from its backup); when that
// fails, or the path is empty, the stage is closed and a default 32 x 32 stage is held.
// 1 when the stage was opened.
int LoadLastStage(const cString& path);
