/*
 * Creates the Game's scenes from a scene id with non-throwing new, so an unknown id or a failed
 * allocation both yield null. The stage scene's destructor releases the listed stage pictures and
 * the stage, sword and effect surface vectors, then clears the picture sheets' pointers and
 * counts.
 */
#include "scene_factory.h"

#include <new>

#include "blit.h"
#include "game_globals.h"
#include "pic_source.h"
#include "scene_option.h"
#include "scene_save.h"
#include "scene_stage_list.h"
#include "scene_title.h"
#include "scene_worldmap.h"
#include "stage_pictures.h"

// Each id in kStagePictures indexes a system surface. The sheet pointers and their counts are
// cleared together so no count outlives its pointer.
cStageScreen::~cStageScreen()
{
    for (int i = 0; i < kStagePictures.nCount; ++i) DDReleaseSurface(&g_SysSurface[kStagePictures.pIds[i]]);
    DDReleaseSurfaceVector(g_StageBmpSurface);
    DDReleaseSurfaceVector(g_SwordSurface);
    DDReleaseSurfaceVector(g_EffectSurface);
    g_PicSheets.pDedicated = nullptr;
    g_PicSheets.nDedicated = 0;
    g_PicSheets.pSword = nullptr;
    g_PicSheets.nSword = 0;
}

// Every case but the default returns a fresh scene that the caller owns. A null result must be
// checked.
cScene* MakeGameScene(int nScene)
{
    switch (nScene) {
    case kSceneTitle: return new (std::nothrow) cSceneTitle;
    case kSceneWorldMap: return new (std::nothrow) cSceneWorldMap;
    case kSceneSave: return new (std::nothrow) cSceneSave;
    case kSceneStageList: return new (std::nothrow) cSceneStageList;
    case kSceneStage: return new (std::nothrow) cStageScreen;
    case kSceneOption: return new (std::nothrow) cSceneOption;
    default: return nullptr;
    }
}
