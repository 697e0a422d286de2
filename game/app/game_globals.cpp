// The Game's global objects in their construction order.
#include "game_globals.h"

#include "game_wnd.h"
#include "option.h"
#include "replay_requests.h"

// Windows, threads and dialogs (the stage's two threads are the stage engine's).
cModelessList g_ModelessList;
cGameWnd g_GameWnd;
cThread thGame;

// Input and menus.
cCursorStack g_CursorStack;
cVector<cInputState> g_InputState(1, cInputState());

// Surface containers with their picture rows: stage pictures, swords, effects, pictures,
// the scenes' work surfaces, message windows.
SurfaceVector g_StageBmpSurface;
PictureVector g_StageBmpData;
SurfaceVector g_SwordSurface;
PictureVector g_SwordBmpData;
SurfaceVector g_EffectSurface;
PictureVector g_EffectBmpData;
SurfaceVector g_PictureSurface;
PictureVector g_PictureBmpData;
SurfaceVector g_SceneSurface;
PictureVector g_SceneBmpData;
SurfaceList g_MsgSurface;
PictureList g_MsgBmpData;

// The system pictures, the fonts and their work surfaces.
DDSURFACEDATA g_SysSurface[kSysPictureCount];
cFont g_Font[kGameFontCount];
DDSURFACEDATA g_FontSurface[kGameFontCount];
PICTUREENTRY g_SysBmpData[kSysPictureCount];
PICTUREENTRY g_FontBmpData[kGameFontCount] = {{"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                              {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                              {"", 1, 0, 0, 0, 0, 0, 0, 0, 0},
                                              {"", 1, 0, 0, 0, 0, 0, 0, 0, 0}};
namespace {
const struct SysPictureTable {
    SysPictureTable() { BuildSystemPictureTable(g_SysBmpData); }
} s_buildSysPictures;
}  // namespace

// Sound and music.
cVector<DSSOUNDDATA> g_Sound;
cVector<SOUNDDESC> g_SoundFile;
cMusic g_Music;

// Project records: g_CommonPalette, g_System and g_Database are the data layer's.
// The frame tables and effect templates built from the databases come here.

// The running stage: the replay slots; g_Players, g_MapCells, g_CharaList and g_ItemList
// come here, before the stage records; g_Stage is the data layer's.
cReplayInput g_Replay;
cReplayInput g_PrevReplay;
cEdStage g_StageLoaded;
// g_WorldMap is the data layer's.

// The player's own records: g_SaveData and the slot headers g_SaveSlotInfo are the action
// interpreter's (game/actors), which reads and writes them; the replay slots' start
// snapshots come before the options.
cSaveData g_StageStartSave;
cSaveData g_PrevStageStartSave;
cOption g_Option;
// g_Ranking comes here.
