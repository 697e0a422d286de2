/*
 * Drives the Game's stage through its scene manager for tests. A cStagePlay swaps in its own
 * scripted host and a scene factory that wraps the stage scene to count draws. Its destructor puts
 * back the saved host, system settings and hooks. Each Frame runs one step of headless play, on
 * the game thread when shown, then pumps the window recorder and keeps the frame's record. The
 * draw count, the grid switch and the drawn hook are file-level statics, so every cStagePlay
 * shares them.
 */
#include "stage_play.h"

#include <iterator>
#include <new>
#include <utility>

#include "game_globals.h"
#include "init_game.h"
#include "replay_input.h"
#include "scene.h"
#include "scene_factory.h"

namespace {

// Zeroed by the constructor and bumped only by cCountedStageScreen::DrawStage, so it counts draws
// since the last cStagePlay was made.
int s_nDraws = 0;
// Read when a stage scene is made, so UseGrids affects only scenes made afterwards; each new
// cStagePlay sets it back to TRUE.
int s_bGrids = TRUE;
std::function<void()> s_OnDrawn;

// The Game's stage scene, counting its drawn frames.
class cCountedStageScreen : public cStageScreen {
public:
    // Counts before drawing and calls the hook after the Game's drawing, so a hook sees the new
    // count and the drawn frame.
    void DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText) override
    {
        ++s_nDraws;
        cStageScreen::DrawStage(bPlay, bFreeze, bStatus, bBottomText);
        if (s_OnDrawn) s_OnDrawn();
    }
};

// Every scene but the stage comes from MakeGameScene; the stage gets the counting subclass with
// the grid switch applied, and a failed allocation returns null untouched.
cScene* MakeCountedScene(int nScene)
{
    if (nScene != kSceneStage) return MakeGameScene(nScene);
    cCountedStageScreen* pScene = new (std::nothrow) cCountedStageScreen;
    if (pScene) pScene->m_Grids.m_bEnabled = s_bGrids;
    return pScene;
}

}  // namespace

void StartFreeProgress(int nLives)
{
    g_SaveData.Reset();
    g_SaveData.SetPlayerCount(1);
    g_SaveData.m_nWorld = g_SaveData.m_nStage = 1;
    g_SaveData.m_nStartLives = nLives;
    // m_nLives starts one below the start count: Start with 3 leaves 2, and one miss brings it to
    // 1.
    g_SaveData.m_nLives = nLives - 1;
}

// Each run is recorded nFrames times with its direction and buttons narrowed to short, so a run
// {40, right, 0} adds 40 frames. The stage and progress globals are set first because SaveReplay
// reads them.
int SaveScriptedReplay(const char* pszPath, const cEdStage& stage, int nSeed, const std::vector<INPUTRUN>& script)
{
    g_Stage = stage;
    g_StageLoaded.CopySettings(stage, TRUE);
    StartFreeProgress(3);
    cReplayInput replay;
    replay.m_nSeed = nSeed;
    for (const INPUTRUN& run : script) {
        const short words[2] = {static_cast<short>(run.nDir), static_cast<short>(run.nButtons)};
        for (int i = 0; i < run.nFrames; ++i) replay.RecordFrame(words);
    }
    return replay.SaveReplay(pszPath, &g_Stage, &g_StageLoaded, &g_SaveData);
}

// Finds the script frame by subtracting each run's length until one covers it: with runs of 20 and
// 30, read 25 lands 5 frames into the second. Past the end the input stays neutral, and only the
// first input slot is written.
void cScriptedHost::ReadInput(cVector<cInputState>& inputs)
{
    int nFrame = m_nRead++;
    cInputState& input = inputs.At(0);
    input.m_nDir = input.m_nButtons = 0;
    for (const INPUTRUN& run : m_Script) {
        if (nFrame < run.nFrames) {
            input.m_nDir = run.nDir;
            input.m_nButtons = run.nButtons;
            return;
        }
        nFrame -= run.nFrames;
    }
}

// Advances the play-frame count on every call, saving or not, and answers 1 when that count is
// listed; duplicates in the list change nothing.
int cScriptedHost::ReplaySaveKeys()
{
    const int nFrame = m_nPlayFrames++;
    for (int n : m_SaveFrames) {
        if (n == nFrame) return 1;
    }
    return 0;
}

BOOL cScriptedHost::LoadStagePictures(BOOL bAgain)
{
    return m_bShown ? cGameStageHost::LoadStagePictures(bAgain) : cHeadlessStageHost::LoadStagePictures(bAgain);
}

// The current host is saved in the initializer, and m_SavedSystem is copied from g_System, before
// both are replaced or changed in the body.
cStagePlay::cStagePlay() : m_pSavedHost(g_pStageHost)
{
    SetStageForm(eStageForm::Lists);
    g_pStageHost = &m_Host;
    g_SceneManager.m_pfnMakeScene = MakeCountedScene;
    g_System.m_bReplayKeys = 0;
    s_nDraws = 0;
    s_bGrids = TRUE;
}

cStagePlay::~cStagePlay()
{
    // Scenes are deleted while the factory is still set, then the globals are put back so the next
    // test starts from the saved host and system.
    g_SceneManager.DeleteScenes();
    g_SceneManager.m_pfnMakeScene = nullptr;
    s_OnDrawn = nullptr;
    g_bStartStage = 0;
    g_System = m_SavedSystem;
    g_pStageHost = m_pSavedHost;
}

void cStagePlay::Start(const cEdStage& stage, BOOL bSingle, int nLives)
{
    g_Stage = stage;
    g_StageLoaded.CopySettings(stage, TRUE);
    g_bStartStage = bSingle;
    StartFreeProgress(nLives);
    StartAs(kGameFree);
}

void cStagePlay::StartAs(int nMenuChoice)
{
    // Clears the kept frames, so m_Frames holds only the frames of this start.
    m_Frames.clear();
    StartHeadlessStage(nMenuChoice);
}

const PLAYEDFRAME& cStagePlay::Frame()
{
    PLAYEDFRAME frame = {};
    // Shown, the frame runs on the play's game thread, as in the Game: the pause thread's
    // drawing may need the window thread.
    if (m_Host.m_bShown)
        m_Window.OnGameThread([&] { HeadlessFrame(&frame); });
    else
        HeadlessFrame(&frame);
    // Pumped on the test's thread after every frame, shown or not, so queued window messages are
    // handled before the next frame.
    m_Window.Pump();
    m_Frames.push_back(frame);
    return m_Frames.back();
}

int cStagePlay::PlayUntil(const std::function<bool()>& done, int nMax)
{
    // Returns the 1-based count of frames run when done() first holds, e.g. 3 if it holds after
    // the third; done() is never checked before the first frame.
    for (int i = 1; i <= nMax; ++i) {
        Frame();
        if (done()) return i;
    }
    return -1;
}

cComChara& cStagePlay::Chara(int i)
{
    // Walks the list from its start, so i must be below the list's size.
    return *std::next(g_CharaList.begin(), i);
}

void cStagePlay::UseGrids(BOOL bOn)
{
    s_bGrids = bOn;
}

int cStagePlay::Draws()
{
    return s_nDraws;
}

void cStagePlay::OnDrawn(std::function<void()> fn)
{
    s_OnDrawn = std::move(fn);
}

int cStagePlay::SoundCount(int nSound)
{
    int n = 0;
    for (WPARAM w : m_Window.m_Sounds) n += static_cast<int>(w) == nSound;
    return n;
}
