#include "game_start.h"

#include "actor_globals.h"
#include "filedialogs.h"
#include "game_globals.h"
#include "game_wnd.h"
#include "init_game.h"
#include "mainwnd.h"
#include "paths.h"
#include "project_paths.h"
#include "save_data.h"
#include "stage_load.h"
#include "system.h"
#include "worldmap.h"

namespace {

constexpr int kStoryLives = 0;  // the System's per-kind lives: story, challenge, free
constexpr int kChallengeLives = 1;
constexpr int kFreeLives = 2;
// Challenge world w plays the stage files of the sequence "c" + w in data\stg4\.
constexpr char kChallengeStagePrefix[] = "data\\stg4\\c";

// The lives a game starts with: infinite, or the initial lives with one of them in play.
void StartLives(cSaveData& save, bool bInfinite, int nInitial)
{
    if (bInfinite) {
        save.m_nStartLives = save.m_nLives = kInfiniteLives;
    } else {
        save.m_nStartLives = nInitial;
        save.m_nLives = nInitial - 1;
    }
}

}  // namespace

void StartStoryGame()
{
    cSaveData& save = g_SaveData;
    save.Reset();
    save.SetPlayerCount(1);
    save.m_nMapX = g_WorldMap.m_nStartX;
    save.m_nMapY = g_WorldMap.m_nStartY;
    save.m_nLap = 0;
    StartLives(save, g_System.m_vbInfiniteLives.At(kStoryLives) != 0, g_System.m_vnLives.At(kStoryLives));
}

int StartStageGame(const char* pszPath, int nFlag)
{
    cSaveData& save = g_SaveData;
    save.Reset();
    save.SetPlayerCount(1);
    if (!LoadStage(pszPath, nFlag ? TRUE : FALSE, &g_StageLoaded)) return 0;
    save.m_nWorld = 1;
    save.m_nStage = 1;
    StartLives(save, g_bStartStage || g_System.m_vbInfiniteLives.At(kFreeLives) != 0,
               g_System.m_vnLives.At(kFreeLives));
    cString path(pszPath);
    if (!MakeRelativePathStr(path)) return 0;
    save.SetStagePath(path.GetStr());
    return 1;
}

cString ChallengeStagePath(int nWorld)
{
    cString path;
    path.Format("%s%02d-1.%s", kChallengeStagePrefix, nWorld, kStageExt);
    return path;
}

int StartChallengeWorld(int nWorld)
{
    if (!LoadStage(ChallengeStagePath(nWorld).GetStr(), TRUE, &g_StageLoaded)) return 0;
    cSaveData& save = g_SaveData;
    save.SetStagePath(g_Stage.m_strLoadPath.GetStr());
    save.m_nWorld = nWorld;
    save.m_nStage = 1;
    StartLives(save, g_System.m_vbInfiniteLives.At(kChallengeLives) != 0, g_System.m_vnLives.At(kChallengeLives));
    save.m_bNumberedStages = 1;
    return 1;
}

int ChooseStageFile()
{
    return AskWindowThread(kMsgChooseStage, 0);
}

int ChooseStageRequest(WPARAM)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(g_hMainWnd, szPath, MAX_PATH, "data\\stg4\\", "ステージファイルの選択",
                        "StageFile ( *.stg4_*;*.rpl4_* )", "stg4_*;rpl4_*", FALSE, nullptr))
        return 0;
    // A file that cannot be played was reported by the loader; the player stays in the menu.
    return StartStageGame(szPath, 0);
}
