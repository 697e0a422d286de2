// The states of the stage scene around the play step: its start, the intro captions, the
// pause menu, the result, the miss menu, the game over and the hand-over to the next scene.
// Each state's frame draws the stage once.
#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "game_mode.h"
#include "input.h"
#include "mainwnd.h"
#include "pic_source.h"
#include "ranking.h"
#include "scene_stage.h"
#include "sound.h"
#include "sound_request.h"
#include "stage.h"
#include "stage_host.h"
#include "system.h"
#include "transitions.h"

namespace {

// System pictures: the captions and the menu cursor.
constexpr int kSysPicCaptions = 51;
constexpr int kSysPicAccessory = 49;
// System texts: the pause menu (quit, resume, retry), the miss menu (retry, back to the
// map) and the hint of the ranking registration.
constexpr int kTextPauseFirst = 19;
constexpr int kTextMissFirst = 22;
constexpr int kTextRegisterHint = 27;
constexpr int kMenuY = 272;
constexpr int kCaptionFrames = 80;  // a caption shows while its counter is below this
constexpr int kResultReady = 200;   // the result's counter from which decide is taken

// The left edge of a menu of texts nFirst .. nFirst + nMeasured - 1, centred on the screen.
int MenuLeft(int nFirst, int nMeasured)
{
    int nLongest = 0;
    for (int i = 0; i < nMeasured; ++i) nLongest = std::max(nLongest, GetCharCount(SystemTerm(nFirst + i)));
    // The menu is centred on x 320 with 16-dot characters and one extra cell: with the longest
    // text at 9 characters, (1 + 9) * 16 / 2 = 80 gives x = 240.
    return 320 - (1 + nLongest) * 16 / 2;
}

// Menu input of one frame: the cursor row moves with up and down over nEntries rows (the
// cursor sound when it does); the button word afterwards.
int MenuFrame(int x, int nEntries)
{
    cInputState& input = g_pStageHost->Inputs().At(0);
    input.RefreshMenuInput();
    // The direction word is narrowed to short because the cursor and sound calls take its address.
    const short nKeys = static_cast<short>(input.m_nDir);
    g_pStageHost->Cursor().MoveGrid(&nKeys, x, kMenuY, 0, 16, 1, nEntries);
    PlayCursorSE(&nKeys, 2, kSeCursor);
    return input.m_nButtons;
}

void DrawMenuWithCursor(int x, int nFirst, int nEntries)
{
    // Three texts are always fetched; DrawMenu is told how many of them to show.
    const char* apszTexts[3] = {SystemTerm(nFirst), SystemTerm(nFirst + 1), SystemTerm(nFirst + 2)};
    g_pStageHost->DrawMenu(x, kMenuY, apszTexts, nEntries);
    const CURSORENTRY& cursor = g_pStageHost->Cursor().Top();
    // The cursor picture is the 16x16 cell at (64, 0) of the accessory picture, drawn where the
    // cursor grid put the cursor.
    DDBltRect(g_pStageHost->BackBuffer(), cursor.x, cursor.y, 16, 16, SysPicture(kSysPicAccessory), 64, 0, 1);
}

void DrawCaption(int x, int y, int w, int sx, int sy)
{
    DDBltRect(g_pStageHost->BackBuffer(), x, y, w, 32, SysPicture(kSysPicCaptions), sx, sy, 1);
}

// Retry is offered in free play, and in story and challenge when the mode's switch allows
// it for a world or stage already cleared.
bool RetryAllowed()
{
    // Any world index out of the list's range denies retry. Story reads m_nWorld as a 0-based
    // index, while challenge reads entry m_nWorld - 1, so world 0 never allows retry there.
    const cSaveData& save = g_SaveData;
    switch (g_pStageHost->RecordKind()) {
    case kRecordFree: return true;
    case kRecordStory:
        return g_System.m_bStoryRetry && save.m_nWorld >= 0 && save.m_nWorld < save.m_vWorldCleared.GetSize() &&
               save.m_vWorldCleared[save.m_nWorld];
    case kRecordChallenge:
        return g_System.m_bChallengeRetry && save.m_nWorld >= 1 && save.m_nWorld <= save.m_vWorldResults.GetSize() &&
               save.m_vWorldResults[save.m_nWorld - 1].m_bCleared;
    default: return false;
    }
}

}  // namespace

void cSceneStage::Init()
{
    cStageHost& host = *g_pStageHost;
    m_RankPos.resize(kRankCategoryCount, 0);
    m_RankValue.resize(kRankCategoryCount, 0);
    // Entering again from the stage scene keeps the run's scores and lives; only a fresh entry
    // resets the run and takes its first life.
    const BOOL bAgain = host.PrevScene() == kSceneStage;
    // On failure the close is posted and Init stops; Run still moves to fade-in, but m_bInitFailed
    // keeps every state from running.
    if (!host.LoadStagePictures(bAgain)) {
        m_bInitFailed = 1;
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        return;
    }
    if (!bAgain) {
        ResetRun(g_SaveData, host.IsSingleStage());
        TakeLife(g_SaveData, host.IsSingleStage());
    }
    SetStage(FALSE, TRUE);
    host.Cursor().Reset();
    m_nStep = 0;
}

void cSceneStage::FadeIn()
{
    // Frozen and without the status window, so nothing on the stage advances while the fade runs.
    DrawStage(0, 1, 0, 1);
    if (g_pStageHost->FadeInStep()) m_nState = kStateIntro;
}

void cSceneStage::Exit()
{
    cStageHost& host = *g_pStageHost;
    DrawStage(0, 1, 0, 1);
    // Each frame draws and steps the fade-out; the hand-over waits until the step reports the fade
    // finished.
    if (!host.FadeOutStep()) return;
    host.ClearScreen();
    if (host.GameMode() == kGameFree && !g_SaveData.m_bNumberedStages) host.RestartFreePlay();
    host.HandOver(m_nNextScene);
    // Back to -1 so the next Run of this scene object calls Init again.
    m_nState = -1;
}

void cSceneStage::OnIntro(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    scene.DrawStage(0, 1, 0, 1);
    if (!host.IsSingleStage()) {
        if (host.GameMode() == kGameReplay) {
            // The counter is incremented before the test, so the replay caption shows on calls 1
            // to 79 and the 80th call falls through to play.
            if (++scene.m_nCount < kCaptionFrames) {
                DrawCaption(256, 224, 128, 0, 32);
                return;
            }
        } else {
            // When the stage number is off, the && skips the increment. Once the count has reached
            // 80, later frames push it past 80, which keeps this branch off while m_nCount2 times
            // the ready caption.
            if (g_Stage.m_bShowStageNo && ++scene.m_nCount < kCaptionFrames) {
                DrawCaption(256, 224, 128, 0, 0);
                // The stage number's digits come from row 128 of the captions picture and are
                // drawn to the right of the caption.
                DDDrawNumber(host.BackBuffer(), 384, 224, 32, 32, SysPicture(kSysPicCaptions), 0, 128, 1,
                             g_SaveData.m_nStage, 0, FALSE);
                return;
            }
            if (g_Stage.m_bShowReady && ++scene.m_nCount2 < kCaptionFrames) {
                DrawCaption(280, 224, 80, 160, 0);
                return;
            }
        }
    }
    // Cleared so the next state's counting starts from 0.
    scene.m_nCount = 0;
    scene.m_nState = kStatePlay;
}

void cSceneStage::OnPause(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    if (host.ReplaySaveKeys()) return;
    const int nEntries = RetryAllowed() ? 3 : 2;
    if (scene.m_nStep == 0) {
        // The cursor opens on row 1 (resume); row 0 quits, row 2 retries.
        host.Cursor().Top().nIndex[1] = 1;
        scene.m_nStep = 1;
    }
    // The two-entry menu stands where the three-entry one would.
    const int x = MenuLeft(kTextPauseFirst, 3);
    const int nButtons = MenuFrame(x, nEntries);
    if (nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        const int nRow = host.Cursor().Top().nIndex[1];
        if (nRow == 0) {
            scene.m_nState = kStateExit;
            // Single-stage play has no title to return to, so quitting closes the window.
            if (host.IsSingleStage()) {
                PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
            } else {
                host.SetMenuChoice(nRow);
                scene.m_nNextScene = kSceneTitle;
            }
        } else if (nRow == 2 && nEntries == 3) {
            // The latch stops the decide button still held from acting in the next state.
            scene.m_bButtonLatch = 1;
            // The save goes back to the stage's start before the stage is rebuilt as a restart and
            // the intro runs again.
            g_SaveData.RestoreStageStart(TRUE);
            scene.SetStage(TRUE, FALSE);
            scene.m_nStep = 0;
            scene.m_nState = kStateIntro;
        } else {
            scene.m_bButtonLatch = 1;
            scene.m_nState = scene.m_nSavedState;
            scene.m_nStep = scene.m_nSavedStep;
        }
        return;
    }
    if (nButtons & kButtonCancel) {
        RequestSE(kSeCancel);
        scene.m_bButtonLatch = 1;
        scene.m_nState = scene.m_nSavedState;
        // With the two-entry menu, cancel restarts the saved state from its step 0; with three
        // entries it resumes at the saved step.
        scene.m_nStep = nEntries == 2 ? 0 : scene.m_nSavedStep;
        return;
    }
    // Drawn only while the menu stays open; a frame that decides or cancels draws nothing here.
    scene.DrawStage(0, 1, 0, 1);
    DrawMenuWithCursor(x, kTextPauseFirst, nEntries);
}

void cSceneStage::OnResult(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    const bool bNoWait = g_Stage.m_bNoKeyWaitAfterClear != 0;
    const int nMode = host.RankingMode();
    // Ranking modes 2 and 3 register on decide; the other modes register on F3 while the result
    // waits for a key.
    const bool bAutomatic = nMode == 2 || nMode == 3;
    if (!bNoWait) {
        if (scene.CheckPauseKey()) {
            scene.m_nStep = 0;
            scene.m_nState = kStatePause;
            return;
        }
        host.ReplaySaveKeys();
        if (!bAutomatic && (GetAsyncKeyState(VK_F3) & 0x8000)) scene.RegisterRanking();
    }
    if (scene.m_nStep == 0) {
        scene.m_nCount = 0;
        scene.m_nStep = 1;
    }
    cInputState& input = host.Inputs().At(0);
    input.RefreshMenuInput();
    bool bLeave = false;
    if (bNoWait) {
        // Without the key wait the result leaves by itself once the counter reaches 200.
        bLeave = scene.m_nCount >= kResultReady;
    } else if ((input.m_nButtons & kButtonDecide) && scene.m_nCount >= kResultReady) {
        // The leave test reads the counter from before this frame's increment.
        if (scene.m_bRanked && bAutomatic) scene.RegisterRanking();
        else RequestSE(kSeDecide);
        bLeave = true;
    }
    if (bLeave) {
        // The next scene is chosen now, but this frame still draws the result before the exit
        // state runs.
        scene.m_nNextScene = scene.AfterResult();
        scene.m_nCount = 0;
        scene.m_nStep = 0;
        scene.m_nState = kStateExit;
    }
    // The hint replaces the bottom text only while a manual-mode rank is waiting to be registered
    // and the result waits for a key.
    if (bNoWait || scene.m_bRankDone || !scene.m_bRanked || bAutomatic) {
        scene.DrawStage(0, 1, 0, 1);
    } else {
        scene.DrawStage(0, 1, 0, 0);
        const char* pszHint = SystemTerm(kTextRegisterHint);
        // Centred for 16-dot characters: a 10-character hint starts at 320 - 80 = 240.
        host.DrawText(320 - 8 * GetCharCount(pszHint), 456, pszHint);
    }
    if (g_Stage.m_bShowClear) {
        // At 4 a frame, the split drawing runs while the counter is 4 to 96 (24 frames), and
        // decide is taken after 50 frames. Without the clear caption, the counter is set to 200 on
        // the first frame, so decide works from the second.
        scene.m_nCount += 4;
        DDSURFACEDATA* lpCaptions = SysPicture(kSysPicCaptions);
        if (scene.m_nCount < 100)
            DDSplitBlt(host.BackBuffer(), 256, 192, 128, 32, 4, 100 - scene.m_nCount, lpCaptions, 0, 64, 1, FALSE);
        else
            DrawCaption(256, 192, 128, 0, 64);
    } else {
        scene.m_nCount = kResultReady;
    }
    // The ranking places appear only once the result is ready and ranking is on.
    if (scene.m_nCount >= kResultReady && host.RankingOn() && !bNoWait)
        DrawStageResult(host.BackBuffer(), 336, 224, scene.m_RankPos);
}

void cSceneStage::OnMissMenu(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    if (host.ReplaySaveKeys()) return;
    if (scene.m_nStep == 0) {
        // The miss menu opens on row 0 (retry); row 1 goes back to the world map.
        host.Cursor().Top().nIndex[1] = 0;
        scene.m_nStep = 1;
    }
    const int x = MenuLeft(kTextMissFirst, 2);
    if (MenuFrame(x, 2) & kButtonDecide) {
        RequestSE(kSeDecide);
        const int nRow = host.Cursor().Top().nIndex[1];
        if (nRow == 0) {
            // The retry rebuilds the stage as a restart without restoring the save's stage start,
            // as the pause menu's retry does.
            scene.SetStage(TRUE, FALSE);
            scene.m_nState = kStateIntro;
        } else {
            g_SaveData.m_bBackToMap = 1;
            scene.m_nNextScene = kSceneWorldMap;
            host.SetMenuChoice(nRow);
            scene.m_nStep = 0;
            scene.m_nState = kStateExit;
        }
        return;
    }
    scene.DrawStage(0, 1, 0, 1);
    DrawMenuWithCursor(x, kTextMissFirst, 2);
}

void cSceneStage::OnGameOver(cSceneStage& scene)
{
    cStageHost& host = *g_pStageHost;
    // The game over screen can still open the pause menu before it reads decide.
    if (scene.CheckPauseKey()) {
        scene.m_nStep = 0;
        scene.m_nState = kStatePause;
        return;
    }
    if (host.ReplaySaveKeys()) return;
    cInputState& input = host.Inputs().At(0);
    input.RefreshMenuInput();
    if (input.m_nButtons & kButtonDecide) {
        RequestSE(kSeDecide);
        scene.m_nState = kStateExit;
        scene.m_nNextScene = kSceneTitle;
        return;
    }
    scene.DrawStage(0, 1, 0, 1);
    if (g_Stage.m_bShowGameOver) DrawCaption(248, 224, 144, 0, 96);
}
