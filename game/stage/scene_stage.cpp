/*
 * Runs the stage scene frame by frame. The first Run calls Init, turning a thrown text into a
 * logged close, and later Runs pass the scene to the state handler at m_nState in a table the
 * constructor fills. Helpers reset a run's scores, take lives, catch the pause key and ask the
 * window thread for music. The scene owns its wait objects and clears g_pStageScene on destruction
 * when that pointer names it.
 */
#include "scene_stage.h"

#include "actor_globals.h"
#include "game_mode.h"
#include "mainwnd.h"
#include "report.h"
#include "save_data.h"
#include "ranking.h"
#include "shot_obj.h"
#include "sound_request.h"
#include "stage_host.h"

cSceneStage* g_pStageScene = nullptr;

namespace {

void StateFadeIn(cSceneStage& scene)
{
    scene.FadeIn();
}

void StateExit(cSceneStage& scene)
{
    scene.Exit();
}

}  // namespace

void cWaitDesc::Set(int nNewKind, int bNewWaitKey, int nNewFrames, int bNoDelay)
{
    nKind = nNewKind;
    bWaitKey = bNewWaitKey;
    nFrames = nNewFrames;
    nSpare = 0;
    // Only kind 1 waiting for a key gets the 10-frame delay: Set(1, 1, 0, 0) gives nDelay 10,
    // while Set(1, 1, 0, 1) or Set(2, 1, 0, 0) gives 0.
    nDelay = nNewKind == 1 && bNewWaitKey && !bNoDelay ? 10 : 0;
}

// The table's order must match eStageState, index 0 fade-in through 7 exit, because Run indexes it
// by m_nState.
cSceneStage::cSceneStage()
    : m_pfnState{StateFadeIn, OnIntro, OnPlay, OnPause, OnResult, OnMissMenu, OnGameOver, StateExit},
      m_CharaGroups(kForceCount),
      m_ShotGroups(kForceCount),
      m_StageVars(kStageVarCount)
{
    m_ScrollX.nAxis = 0;
    m_ScrollX.nScreen = 640;
    m_ScrollY.nAxis = 1;
    m_ScrollY.nScreen = 480;
    m_nState = -1;
    g_SaveData.m_nBgm = 0;
}

cSceneStage::~cSceneStage()
{
    for (cWaitObj* pObj : m_WaitObjList) delete pObj;
    if (g_pStageScene == this) g_pStageScene = nullptr;
}

void cSceneStage::Run()
{
    if (m_nState == -1) {
        try {
            Init();
        } catch (const char* pszText) {
            m_bInitFailed = 1;
            LogAndClose(g_hMainWnd, "%s", pszText);
        }
        // The state leaves -1 even after a failed Init, so Init runs once per entry; the failure
        // flag then stops every later frame.
        m_nState = kStateFadeIn;
    }
    // A stage that was never set up is not drawn while the window closes.
    if (m_bInitFailed) return;
    if (m_bClosing) {
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return;
    }
    // Out-of-range states run nothing instead of reading past the table.
    if (m_nState >= 0 && m_nState < kStageStateCount) m_pfnState[m_nState](*this);
}

void cSceneStage::ResetRun(cSaveData& save, BOOL bSingleStage)
{
    save.m_nLives = save.m_nStartLives;
    save.m_nScore = 0;
    save.m_nResultScore = 0;
    save.m_nResultTimeLeft = 0;
    save.m_nResultClearTime = 0;
    save.m_nResultHP = 0;
    save.m_nResultSP = 0;
    m_ScrollX.dPos = 0.0;
    m_ScrollY.dPos = 0.0;
    m_nStep = 0;
    m_nCount = 0;
    m_nCount2 = 0;
    m_bButtonLatch = 0;
    m_nTime = 0;
    m_bRankDone = 0;
    if (g_pStageHost->GameMode() != kGameReplay) g_pStageHost->ResetReplays();
    if (bSingleStage) save.m_nStage = 1;
    if (g_pStageHost->RankingOn()) g_Ranking.LoadFor(g_pStageHost->RecordKind(), save.m_strStageStem.GetStr());
}

int cSceneStage::TakeLife(cSaveData& save, BOOL bSingleStage)
{
    // Infinite lives are never decremented; with 0 lives left nothing changes and 0 tells the
    // caller no try may start.
    if (bSingleStage || save.m_nLives == kInfiniteLives) return 1;
    if (save.m_nLives >= 1) {
        --save.m_nLives;
        return 1;
    }
    return 0;
}

int cSceneStage::CheckPauseKey()
{
    if (!(GetAsyncKeyState(VK_SPACE) & 0x8000)) return 0;
    RequestSE(kSeMenuCall);
    // Kept so the pause menu can put the scene back where it was.
    m_nSavedState = m_nState;
    m_nSavedStep = m_nStep;
    return 1;
}

void cSceneStage::RequestBgm(cSaveData& save, int nBgm, BOOL bLoop)
{
    save.m_bBgmLoop = bLoop;
    // SendMessageA returns only after the window procedure has handled the request.
    SendMessageA(g_hMainWnd, kMsgPlayBgm, kBgmOfStage, static_cast<LPARAM>(nBgm));
}
