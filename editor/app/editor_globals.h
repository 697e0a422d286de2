// The Editor program's own global records beside those of the data model (editor_records.h
// and the record classes), constructed at start-up in this order and destroyed in reverse.
#pragma once

#include "animeplayer.h"
#include "bitmap.h"
#include "containers.h"
#include "cursorstack.h"
#include "dlg.h"
#include "mcisound.h"
#include "music.h"

class cEditorFrame;
class cStageEditWnd;

extern cCursorStack g_CursorStack;
extern cModelessList g_ModelessList;
extern cEditorFrame EditorFrame;
// The 32 project pictures (rows 27 … 31 are the graphic sheets) and two pictures per entry
// of the Bmp_CharaExc database (2n as drawn, 2n + 1 mirrored).
extern cVector<cBitmap> ProjectBitmaps;
extern cVector<cBitmap> CharaExcBitmaps;
extern cAnimePlayer g_AnimePreview;
extern cMusic g_Music;
// The one sound preview slot: the control kit's sound combos play through it too.
extern MCISOUNDDATA& g_MciPreview;

extern cStageEditWnd* g_pStageEditWnd;  // null before creation and after its WM_DESTROY
extern int g_bAppActive;
extern BYTE g_bInitialized;
extern int g_nEditorMode;  // 0 the stage editor is in front, 1 the world map editor
extern int g_bFocusRequest;
// A test play runs: the Game has the stage, the Editor takes no undo snapshots.
extern int g_bGameRunning;
// Previews of other windows read these: frames per second and frames counted by the idle work.
extern int g_nPreviewFps;
extern int g_nPreviewFrame;

// Picture rows of ProjectBitmaps.
enum : int {
    kBmpBlock = 1,
    kBmpChara = 2,  // 2 + 2 n as drawn, 3 + 2 n mirrored, n = 0 … 7
    kBmpItem = 18,
    kBmpItemMini = 19,
    kBmpShot = 20,
    kBmpMark = 21,
    kBmpGraphicSheet = 27,  // five sheets of 256 x 480: blocks, charas, items, shots, marks
    kGraphicSheetCount = 5,
};
