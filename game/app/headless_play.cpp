/*
 * Plays the stage scene with a host that draws nothing and, for its pictures, reads only the sizes
 * of the background layers' pictures. StartHeadlessStage clears the scene manager and points it at
 * the stage scene. HeadlessFrame then steps it one frame at a time, noting the stage state before
 * the step and the stage digest after it. PlayReplayDigests opens a replay and runs these frames,
 * counting loops and keeping the digests of frames that stay in play.
 */
#include "headless_play.h"

#include "game_globals.h"
#include "pic_source.h"
#include "replay_requests.h"
#include "scene.h"
#include "stage.h"
#include "stage_digest.h"
#include "stage_pictures.h"
#include "surface.h"
#include "sys_pictures.h"

BOOL cHeadlessStageHost::LoadStagePictures(BOOL)
{
    // The background entries of g_SysBmpData are filled from g_StageLoaded first, so the file
    // names read below are this stage's.
    SetStageBackRows(g_SysBmpData, g_StageLoaded);
    for (int i = 0; i < kSysStageBackCount; ++i) {
        DDSURFACEDATA& sd = g_SysSurface[kSysStageBack + i];
        // Both sizes are cleared first, so an entry with no file name, or whose file does not
        // load, stays 0 by 0.
        sd.nWidth = sd.nHeight = 0;
        const char* pszFile = g_SysBmpData[kSysStageBack + i].szFileName;
        if (!pszFile[0]) continue;
        HBITMAP hBitmap = LoadDibFile(pszFile);
        if (!hBitmap) continue;
        BITMAP bm = {};
        // The bitmap is needed only for its dimensions and is deleted at once, so no picture stays
        // loaded.
        GetObject(hBitmap, sizeof(bm), &bm);
        DeleteObject(hBitmap);
        sd.nWidth = bm.bmWidth;
        sd.nHeight = bm.bmHeight;
    }
    // Missing pictures never fail the stage; they only leave a zero size.
    return TRUE;
}

void StartHeadlessStage(int nMenuChoice)
{
    // The picture sheets point at the system surfaces, as InitDisplay sets them for the windowed
    // Game.
    g_PicSheets.pSys = g_SysSurface;
    g_PicSheets.nSys = kSysPictureCount;
    // The old scenes are deleted so that the stage scene is built afresh, as if entered from the
    // title.
    g_SceneManager.DeleteScenes();
    g_SceneManager.SetMenuChoice(nMenuChoice);
    g_SceneManager.m_nPrevScene = kSceneTitle;
    g_SceneManager.m_nScene = kSceneStage;
}

BOOL HeadlessFrame(PLAYEDFRAME* pFrame)
{
    if (g_SceneManager.m_nScene != kSceneStage) return FALSE;
    // This is the state before the step. With no stage scene yet (the first step builds it), the
    // frame counts as fade-in.
    pFrame->nState = g_pStageScene ? g_pStageScene->m_nState : kStateFadeIn;
    g_SceneManager.Step();
    // The digest is taken after the step, and is 0 while there is no stage scene.
    pFrame->nDigest = g_pStageScene ? StageDigest(*g_pStageScene) : 0;
    return TRUE;
}

namespace {

// Frames allowed in each loop beyond the replay's own frames.
constexpr long long kLoopMargin = 600;

}  // namespace

int PlayReplayDigests(const char* pszPath, int nLoops, std::vector<uint64_t>* pDigests, cString* pstrError)
{
    pDigests->clear();
    if (!OpenReplayFile(pszPath, pstrError)) return 0;
    StartHeadlessStage(kGameReplay);
    // A loop ends when play gives way to the next start of the replay.
    int nLoop = 0;
    PLAYEDFRAME frame;
    // A replay that never starts again (its stage cleared, say) ends after its own frames
    // and a margin for the captions and the death effect, loop by loop.
    long long nFrames = 0;
    // For example, direction counts {100, 50} give 150 frames; with nLoops 2, the cap is 2 * (150
    // + 600) = 1500 frames.
    for (DWORD n : g_Replay.m_vDirCounts) nFrames += n;
    const long long nMaxFrames = nLoops * (nFrames + kLoopMargin);
    for (long long n = 0; n < nMaxFrames && nLoop < nLoops && HeadlessFrame(&frame); ++n) {
        // Frames that began outside play are not recorded.
        if (frame.nState != kStatePlay) continue;
        // A frame that began in play but left both play and pause ends a loop, and its digest is
        // not kept.
        if (g_pStageScene && g_pStageScene->m_nState != kStatePlay && g_pStageScene->m_nState != kStatePause) {
            ++nLoop;
            continue;
        }
        pDigests->push_back(frame.nDigest);
    }
    // Returns 1 even when the frame cap stops play before nLoops loops are counted.
    return 1;
}
