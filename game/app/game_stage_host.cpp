/*
 * Implements the stage scene's host by forwarding each request to a Game global. The scene manager
 * supplies frame timing, input, presentation and the scene and mode fields, and g_Option supplies
 * the ranking settings. g_Replay and g_PrevReplay record and play the replays, while g_StageLoaded
 * and the surface globals hold the stage file and its pictures. g_GameStageHost is the one
 * instance, and most methods turn C++ bools into BOOL.
 */
#include "game_stage_host.h"

#include "actor_globals.h"
#include "blit.h"
#include "game_globals.h"
#include "front_scene.h"
#include "game_start.h"
#include "game_wnd.h"
#include "init_game.h"
#include "mainwnd.h"
#include "pic_source.h"
#include "option.h"
#include "replay_requests.h"
#include "restore.h"
#include "scene.h"
#include "stage_load.h"
#include "stage_pictures.h"
#include "sys_text_window.h"

cGameStageHost g_GameStageHost;

cVector<cInputState>& cGameStageHost::Inputs()
{
    return g_InputState;
}

BOOL cGameStageHost::IsAppActive()
{
    return g_bAppActive ? TRUE : FALSE;
}

void cGameStageHost::WaitFrame()
{
    g_SceneManager.WaitFrame();
}

BOOL cGameStageHost::RestoreSurfaces()
{
    return g_SceneManager.RestoreLostSurfaces() ? TRUE : FALSE;
}

void cGameStageHost::ReadInput(cVector<cInputState>& inputs)
{
    g_SceneManager.ReadInput(&inputs);
}

DDSURFACEDATA* cGameStageHost::BackBuffer()
{
    return &BackBufferSD;
}

void cGameStageHost::Present()
{
    g_SceneManager.Present();
}

int cGameStageHost::ReplaySaveKeys()
{
    return RequestReplaySave();
}

int cGameStageHost::RecordKind()
{
    return g_SceneManager.m_nGameMode;
}

BOOL cGameStageHost::RankingOn()
{
    return g_SceneManager.m_bRanking ? TRUE : FALSE;
}

int cGameStageHost::RankingMode()
{
    return g_Option.m_nRankingMode;
}

cString cGameStageHost::FixedRankName()
{
    return g_Option.m_strName;
}

void cGameStageHost::EnterRankName(cString&)
{
    // The dialog edits the stage scene's name field, which the caller passed.
    AskNameEntry();
}

BOOL cGameStageHost::FadeInStep()
{
    return FadeScreenIn();
}

BOOL cGameStageHost::FadeOutStep()
{
    return FadeScreenOut();
}

void cGameStageHost::ClearScreen()
{
    DDClearSurface(&BackBufferSD, 16);
}

cCursorStack& cGameStageHost::Cursor()
{
    return g_CursorStack;
}

void cGameStageHost::DrawMenu(int x, int y, int nFirst, int nCount)
{
    DrawSysTextWindow(&BackBufferSD, x, y, nFirst, nCount, 1);
}

void cGameStageHost::DrawText(int x, int y, const char* pszText)
{
    g_Font[1].Draw(&BackBufferSD, x, y, pszText, FALSE);
}

int cGameStageHost::GameMode()
{
    // This returns the menu choice, not the game mode that RecordKind returns.
    return g_SceneManager.m_nMenuChoice;
}

BOOL cGameStageHost::IsSingleStage()
{
    return g_bStartStage ? TRUE : FALSE;
}

BOOL cGameStageHost::IsByEditor()
{
    return g_bTestPlay ? TRUE : FALSE;
}

void cGameStageHost::SetMenuChoice(int nChoice)
{
    g_SceneManager.m_nMenuChoice = nChoice;
}

BOOL cGameStageHost::LoadStageFile(const char* pszPath)
{
    // The stage is read into g_StageLoaded, the copy kept unchanged so that the stage can start
    // again.
    return LoadStage(pszPath, FALSE, &g_StageLoaded) ? TRUE : FALSE;
}

void cGameStageHost::ResetReplays()
{
    g_Replay.Reset();
    g_PrevReplay.Reset();
}

cEdStage& cGameStageHost::LoadedStage()
{
    return g_StageLoaded;
}

BOOL cGameStageHost::RereadReplay()
{
    const cString strPath(g_Stage.m_strLoadPath);
    // Any result other than kReplayLoaded gives FALSE and leaves the playback position untouched.
    if (g_Replay.LoadReplay(strPath.GetStr(), &g_Stage, &g_StageLoaded, &g_SaveData) != kReplayLoaded) return FALSE;
    g_Replay.ResetPlayback();
    return TRUE;
}

int cGameStageHost::ReplaySeed()
{
    return g_Replay.m_nSeed;
}

void cGameStageHost::BeginRecordedTry(int nSeed)
{
    RotateReplaySlots(nSeed);
}

int cGameStageHost::ReplayFrame(short* pWords)
{
    return g_Replay.PlayFrame(pWords);
}

void cGameStageHost::RecordFrame(const short* pWords)
{
    g_Replay.RecordFrame(pWords);
}

void cGameStageHost::SetFrameRate(int nFps)
{
    g_SceneManager.m_nFps = nFps;
}

void cGameStageHost::SaveChallenge()
{
    g_SaveData.Save(g_pszChallengePath);
}

BOOL cGameStageHost::LoadStagePictures(BOOL bAgain)
{
    SetStageBackRows(g_SysBmpData, g_StageLoaded);
    // With bAgain set, only the again list is loaded; a first load also builds the shot sheets and
    // loads the character, sword and effect pictures.
    const PICTURELIST& list = bAgain ? kStageAgainPictures : kStagePictures;
    if (!DDLoadSurfaces(g_SysSurface, list.pIds, list.nCount)) return FALSE;
    if (bAgain) return TRUE;
    BuildShotSheets(g_SysSurface);
    LoadCharaExcPictures(g_StageBmpSurface, g_StageBmpData);
    LoadSwordPictures(g_SwordSurface, g_SwordBmpData);
    LoadEffectPictures(g_EffectSurface, g_EffectBmpData);
    // g_PicSheets keeps the vectors' data pointers and sizes as they are now, so any later change
    // to those vectors leaves it stale.
    g_PicSheets.pDedicated = g_StageBmpSurface.data();
    g_PicSheets.nDedicated = g_StageBmpSurface.GetSize();
    g_PicSheets.pSword = g_SwordSurface.data();
    g_PicSheets.nSword = g_SwordSurface.GetSize();
    return TRUE;
}

int cGameStageHost::PrevScene()
{
    return g_SceneManager.m_nPrevScene;
}

void cGameStageHost::HandOver(int nNextScene)
{
    // Unlike cFrontScene::HandOver, the caller names the next scene directly, and the previous
    // scene becomes kSceneStage.
    g_SceneManager.m_nPrevScene = kSceneStage;
    g_SceneManager.m_nScene = nNextScene;
}

void cGameStageHost::RestartFreePlay()
{
    // A fresh free play of the same stage file.
    const cString path = g_Stage.m_strLoadPath;
    if (!StartStageGame(path.GetStr(), 0)) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}
