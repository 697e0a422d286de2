/*
 * Runs the game thread's frame loop. GameLoop empties its message queue and idles while the app is
 * inactive; otherwise it calls Step. Step paces the frame, restores lost DirectDraw surfaces,
 * reads input, animates colours, runs the current scene, draws the optional FPS line and presents
 * the back buffer. After each switch, the scene manager keeps only the target scene alive: the
 * others are deleted in a fixed order, the target is made through a replaceable factory, and
 * g_pStageScene follows the stage slot. When Step fails, the loop closes the main window and ends.
 */
#include "scene.h"

#include "blit.h"
#include "colour_anim.h"
#include "display.h"
#include "font.h"
#include "game_globals.h"
#include "init_game.h"
#include "game_wnd.h"
#include "msgbox.h"
#include "report.h"
#include "restore.h"
#include "scene_factory.h"
#include "stage.h"
#include "system_ini.h"
#include "timers.h"

cSceneManager g_SceneManager;
BYTE g_bFramePacing = 0;
cFrameStats g_FrameStats;

void cFrameStats::AddWorkTime(int nMilliseconds)
{
    // On every 16th sample the block is averaged with a shift. For example, 16 frames of 10 ms sum
    // to 160, and 160 >> 4 is 10.
    m_anWork[m_nIndex] = nMilliseconds;
    if (++m_nIndex < 16) return;
    m_nIndex = 0;
    int nSum = 0;
    for (int n : m_anWork) nSum += n;
    m_nAverage = nSum >> 4;
}

cScene** cSceneManager::Slot(int nScene)
{
    switch (nScene) {
    case kSceneTitle: return &m_pTitle;
    case kSceneWorldMap: return &m_pWorldMap;
    case kSceneSave: return &m_pSave;
    case kSceneStageList: return &m_pStageList;
    case kSceneStage: return &m_pStage;
    case kSceneOption: return &m_pOption;
    default: return nullptr;
    }
}

cScene* cSceneManager::GetScene(int nScene) const
{
    // The const_cast only reuses Slot's lookup; nothing is written through the pointer here.
    cScene** pp = const_cast<cSceneManager*>(this)->Slot(nScene);
    return pp ? *pp : nullptr;
}

void cSceneManager::SetMenuChoice(int nChoice)
{
    m_nMenuChoice = nChoice;
    // A negative record kind leaves m_nGameMode as it was.
    const int nKind = RecordKindOf(nChoice);
    if (nKind >= 0) m_nGameMode = nKind;
}

void cSceneManager::SwitchTo(int nScene)
{
    // The target scene is skipped, so a scene that already exists survives a switch to itself.
    static const int kDeleteOrder[kSceneCount] = {kSceneTitle, kSceneSave,  kSceneWorldMap,
                                                  kSceneStageList, kSceneStage, kSceneOption};
    for (int nId : kDeleteOrder) {
        cScene** pp = Slot(nId);
        if (nId == nScene || !*pp) continue;
        delete *pp;
        *pp = nullptr;
        // g_pStageScene is cleared together with the stage scene, so it does not point at a
        // deleted object.
        if (nId == kSceneStage) g_pStageScene = nullptr;
    }
    cScene** pp = Slot(nScene);
    // An unknown id, or a target that already exists, returns without making anything. With no
    // factory set, MakeGameScene is used.
    if (!pp || *pp) return;
    *pp = (m_pfnMakeScene ? m_pfnMakeScene : MakeGameScene)(nScene);
    // dynamic_cast gives null when the factory's stage scene is not a cSceneStage.
    if (nScene == kSceneStage) g_pStageScene = dynamic_cast<cSceneStage*>(*pp);
    // A null result stays in the slot, and OutOfMemory is called.
    if (!*pp) OutOfMemory();
}

void cSceneManager::DeleteScenes()
{
    // Ids 0 .. kSceneCount-1 all have slots, so pp is never null here.
    for (int nId = 0; nId < kSceneCount; ++nId) {
        cScene** pp = Slot(nId);
        delete *pp;
        *pp = nullptr;
    }
    g_pStageScene = nullptr;
}

void cSceneManager::RunScene()
{
    try {
        // A const char* thrown while scenes are made is logged and the window is closed; the frame
        // still runs whatever scene exists.
        SwitchTo(m_nScene);
    } catch (const char* pszText) {
        LogAndClose(g_hMainWnd, "%s", pszText);
    }
    if (cScene* pScene = GetScene(m_nScene)) pScene->Run();
}

void cSceneManager::WaitFrame()
{
    if (!g_bFramePacing) return;
    // Frames start no earlier than every 1000 / m_nFps ms; the wait gives the processor away
    // while more than a millisecond is left.
    while (!CheckFrameTime(static_cast<UINT>(m_nFps))) Sleep(FrameTimeLeft() > 1 ? 1 : 0);
}

int cSceneManager::Step()
{
    WaitFrame();
    SetStartTime();
    // Under DirectDraw, a failed restore ends the frame before input or drawing. Step then returns
    // 0, and GameLoop closes the window.
    if (!DDIsDirect3D() && !RestoreLostSurfaces()) return 0;
    ReadInput(&g_InputState);
    AnimateColours();
    RunScene();

    g_FrameStats.m_nFps = CountFps();
    // The work time is read after the scene has run and before the FPS text is drawn and the frame
    // is presented.
    const int nWork = GetElapsedTime();
    if (g_pStageScene) g_pStageScene->m_nFps = g_FrameStats.m_nFps;
    // Work times are gathered only while the FPS line is shown, so turning it on starts from the
    // last stored block's average.
    if (g_SystemIni.nShowFps) {
        g_FrameStats.AddWorkTime(nWork);
        g_Font[1].Printf(&BackBufferSD, 495, 463, "FPS%2d(%2d)", g_FrameStats.m_nFps, g_FrameStats.GetAverage());
    }
    Present();
    return 1;
}

namespace {

// A stage running faster than 60 frames per second is not held to the vertical blank.
bool StageAbove60()
{
    // This holds only while a stage scene exists.
    return g_pStageScene && g_StageLoaded.m_nFrameRate > 60;
}

}  // namespace

void cSceneManager::Present()
{
    if (DDIsDirect3D()) {
        // A failed Direct3D present asks the main window, synchronously, to restore the device.
        if (!DDPresent()) SendMessageA(g_hMainWnd, kMsgRestoreDevice, 0, 0);
        return;
    }
    // Without a primary or back surface, nothing is presented.
    if (!g_DD.pDirectDraw || !PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface || !BackBufferSD.lpDD) return;
    if (g_DD.bWindowed) {
        // In a window, the code waits for the vertical blank unless a stage runs above 60 fps,
        // then copies the back buffer into the client rectangle.
        if (!StageAbove60()) g_DD.pDirectDraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        PrimarySD.lpDD->lpSurface->Blt(&g_DD.rcClient, BackBufferSD.lpDD->lpSurface, nullptr, DDBLT_WAIT, nullptr);
    } else if (g_bPresentByCopy || StageAbove60()) {
        DDBltRect(&PrimarySD, 0, 0, 640, 480, &BackBufferSD, 0, 0, 0);
    } else {
        PrimarySD.lpDD->lpSurface->Flip(nullptr, DDFLIP_WAIT);
    }
}

namespace {

template <class C>
bool RestoreAll(C& surfaces)
{
    for (DDSURFACEDATA& sd : surfaces)
        if (!RestoreLostSurface(sd)) return false;
    return true;
}

}  // namespace

int cSceneManager::RestoreLostSurfaces()
{
    if (DDIsDirect3D()) return 1;
    // Only a lost primary surface starts the restore pass.
    if (!PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface || PrimarySD.lpDD->lpSurface->IsLost() != DDERR_SURFACELOST)
        return 1;
    DDRestore();
    // The first surface group that fails stops the pass, and Step returns 0.
    if (!RestoreAll(g_StageBmpSurface) || !RestoreAll(g_EffectSurface) || !RestoreAll(g_SwordSurface) ||
        !RestoreAll(g_PictureSurface) || !RestoreAll(g_SceneSurface) || !RestoreAll(g_MsgSurface))
        return 0;
    for (int i = 0; i < kGameFontCount; ++i) {
        DDSURFACEDATA& sd = g_FontSurface[i];
        if (!sd.lpDD || !sd.lpDD->lpSurface || sd.lpDD->lpSurface->IsLost() != DDERR_SURFACELOST) continue;
        // A restored font surface gets its digit pictures redrawn, because a restore does not
        // bring back its contents. A font that fails to restore is skipped and does not fail the
        // pass.
        if (SUCCEEDED(sd.lpDD->lpSurface->Restore())) DrawDigitPicture(&sd, &g_Font[i]);
    }
    return 1;
}

void cSceneManager::ReadInput(cVector<cInputState>* pInputs)
{
    cInputState& input = pInputs->At(0);
    // Only player 0's input is read.
    if (g_KeyConfig.bUseConfig) input.ReadConfigured(1, 60);
    else input.ReadFixed(0, 3, 60);
}

unsigned __stdcall GameLoop(void*)
{
    for (;;) {
        MSG msg;
        // Messages other than WM_QUIT are removed and ignored, and the queue is emptied before any
        // frame runs.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                WriteDebugLog("GameLoop WM_QUIT!");
                return 1;
            }
            continue;
        }
        if (!g_bAppActive) {
            // No frames while the Game is not the active application; the queue is still
            // watched for the request to quit.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        // A failed step closes the main window and ends the thread.
        if (!g_SceneManager.Step()) {
            PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            return 1;
        }
    }
}
