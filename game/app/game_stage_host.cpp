#include "game_stage_host.h"

#include "game_globals.h"
#include "game_wnd.h"
#include "mainwnd.h"
#include "option.h"
#include "replay_requests.h"
#include "restore.h"
#include "scene.h"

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
    g_bNameEntryDone = 0;
    SendMessageA(g_hMainWnd, kMsgNameEntry, 0, 0);
    while (!*static_cast<volatile int*>(&g_bNameEntryDone) && IsWindow(g_hMainWnd)) Sleep(1);
}
