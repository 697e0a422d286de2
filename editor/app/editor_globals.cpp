// The records of the data model are defined with their classes; none of their constructors
// uses another record, so their order among these does not matter.
#include "editor_globals.h"

#include "comboitems.h"
#include "editor_frame.h"
#include "stage_edit_state.h"
#include "worldmap_edit_state.h"

cCursorStack g_CursorStack;
cStageEditState StageEditState;
cWorldMapEditState WorldMapEditState;
cModelessList g_ModelessList;
cEditorFrame EditorFrame;
cVector<cBitmap> ProjectBitmaps;
cVector<cBitmap> CharaExcBitmaps;
cAnimePlayer g_AnimePreview;
cMusic g_Music;
MCISOUNDDATA& g_MciPreview = g_SoundPreview;

cStageEditWnd* g_pStageEditWnd = nullptr;
int g_bAppActive = 0;
BYTE g_bInitialized = 0;
int g_nEditorMode = 0;
int g_bFocusRequest = 0;
int g_bGameRunning = 0;
int g_nPreviewFps = 0;
int g_nPreviewFrame = 0;
