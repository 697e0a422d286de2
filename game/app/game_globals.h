// The Game's long-lived objects: defined in one unit (game_globals.cpp) so that they are
// constructed in a fixed order and destroyed in the reverse order after the shutdown.
// The project records of the data layer (g_System, g_Database, g_WorldMap, g_CommonPalette,
// g_Stage) and the loader thread thLoad are defined there.
#pragma once

#include "cursorstack.h"
#include "dlg.h"
#include "font.h"
#include "input.h"
#include "music.h"
#include "scene_stage.h"
#include "sound.h"
#include "stage.h"
#include "surface.h"
#include "sys_pictures.h"
#include "thread.h"

const int kGameFontCount = 4;

extern cModelessList g_ModelessList;
extern cThread thGame;

extern cCursorStack g_CursorStack;
extern cVector<cInputState> g_InputState;  // element 0 = player 1

extern SurfaceVector g_StageBmpSurface;
extern PictureVector g_StageBmpData;
extern SurfaceVector g_SwordSurface;
extern PictureVector g_SwordBmpData;
extern SurfaceVector g_EffectSurface;
extern PictureVector g_EffectBmpData;
extern SurfaceVector g_PictureSurface;
extern PictureVector g_PictureBmpData;
extern SurfaceVector g_SceneSurface;
extern PictureVector g_SceneBmpData;
extern SurfaceList g_MsgSurface;
extern PictureList g_MsgBmpData;

extern DDSURFACEDATA g_SysSurface[kSysPictureCount];
extern cFont g_Font[kGameFontCount];
extern DDSURFACEDATA g_FontSurface[kGameFontCount];
extern PICTUREENTRY g_SysBmpData[kSysPictureCount];
extern PICTUREENTRY g_FontBmpData[kGameFontCount];

extern cVector<DSSOUNDDATA> g_Sound;
extern cVector<SOUNDDESC> g_SoundFile;
extern cMusic g_Music;

// The stage as read from its file, kept unchanged so that a stage can start again.
extern cEdStage g_StageLoaded;
