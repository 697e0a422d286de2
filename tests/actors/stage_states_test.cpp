// The stage scene's states around the play step, each entered directly: the start and the
// fades, the intro captions, the pause menu, the result, the miss menu and the game over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_globals.h"
#include "game_mode.h"
#include "main_window_recorder.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_host.h"
#include "system.h"

namespace {

struct MENUDRAW {
    int x, y, nCount;
};

// The Game around the scene, recording what the states asked of it.
class StatesHost : public cStageHost {
public:
    int GameMode() override { return m_nMode; }
    int RecordKind() override { return RecordKindOf(m_nMode); }
    BOOL IsSingleStage() override { return m_bSingle; }
    void SetMenuChoice(int n) override { m_nMenuChoice = n; }
    BOOL FadeInStep() override { return ++m_nFadeSteps >= 3; }
    BOOL FadeOutStep() override { return ++m_nFadeSteps >= 3; }
    void ClearScreen() override { ++m_nClears; }
    void DrawMenu(int x, int y, int, int nCount) override { m_Menus.push_back({x, y, nCount}); }
    void DrawText(int x, int y, const char* psz) override { m_Texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " + psz); }
    BOOL LoadStagePictures(BOOL bAgain) override
    {
        m_Loads.push_back(bAgain);
        return m_bPicturesLoad;
    }
    int PrevScene() override { return m_nPrevScene; }
    void HandOver(int n) override { m_HandOvers.push_back(n); }
    void RestartFreePlay() override { ++m_nRestarts; }
    int RankingMode() override { return m_nRankingMode; }

    int m_nMode = kGameFree;
    BOOL m_bSingle = FALSE;
    BOOL m_bPicturesLoad = TRUE;
    int m_nPrevScene = kSceneTitle;
    int m_nRankingMode = 0;
    int m_nMenuChoice = -1, m_nFadeSteps = 0, m_nClears = 0, m_nRestarts = 0;
    std::vector<MENUDRAW> m_Menus;
    std::vector<std::string> m_Texts;
    std::vector<BOOL> m_Loads;
    std::vector<int> m_HandOvers;
};

// Counts its frames' draws with their flags.
class DrawCountingScene : public cSceneStage {
public:
    void DrawStage(int bPlay, int bFreeze, int bStatus, int bBottomText) override
    {
        m_Draws.push_back(bPlay * 1000 + bFreeze * 100 + bStatus * 10 + bBottomText);
    }
    int SetStage(BOOL, BOOL) override { return ++m_nSetStages; }
    std::vector<int> m_Draws;
    int m_nSetStages = 0;
};

class StageStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pStageHost = &m_Host;
        g_SaveData = cSaveData();
        m_Scene.m_nState = kStateIntro;  // entered directly: no Init
    }
    void TearDown() override
    {
        g_pStageHost = m_pNoHost;
        g_System = m_SavedSystem;
        g_Stage.m_bShowStageNo = g_Stage.m_bShowReady = g_Stage.m_bShowClear = 0;
        g_Stage.m_bNoKeyWaitAfterClear = 0;
    }
    // One frame with these buttons and directions held (fresh presses pass once).
    void Frame(int nButtons = 0, int nDir = 0)
    {
        cInputState& input = m_Host.Inputs().At(0);
        input.m_nButtons = nButtons;
        input.m_nDir = nDir;
        m_Scene.Run();
        m_Window.Pump();
    }
    // Enters the pause menu from state nFrom, step nStep.
    void Pause(int nFrom, int nStep)
    {
        m_Scene.m_nSavedState = nFrom;
        m_Scene.m_nSavedStep = nStep;
        m_Scene.m_nState = kStatePause;
        m_Scene.m_nStep = 0;
    }

    cStageHost* m_pNoHost = g_pStageHost;
    const cEdSystem m_SavedSystem = g_System;
    MainWindowRecorder m_Window;
    StatesHost m_Host;
    DrawCountingScene m_Scene;
};

TEST_F(StageStates, IntroCaptionsThenPlay)
{
    struct INTROCASE {
        const char* pszWhat;
        int bStageNo, bReady, bSingle, nMode;
        int nIntroFrames;  // frames of state 1; play runs on the next one
    } cases[] = {
        {"STAGE X and READY, 79 frames each", 1, 1, 0, kGameFree, 159},
        {"READY alone", 0, 1, 0, kGameNewStory, 80},
        {"no caption", 0, 0, 0, kGameFree, 1},
        {"no caption in test play", 1, 1, 1, kGameFree, 1},
        {"a replay shows only its own caption", 1, 1, 0, kGameReplay, 80},
    };
    for (const INTROCASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        DrawCountingScene scene;
        g_Stage.m_bShowStageNo = c.bStageNo;
        g_Stage.m_bShowReady = c.bReady;
        m_Host.m_bSingle = c.bSingle;
        m_Host.m_nMode = c.nMode;
        scene.m_nState = kStateIntro;
        int nFrames = 0;
        while (scene.m_nState == kStateIntro && nFrames < 500) {
            scene.Run();
            ++nFrames;
        }
        EXPECT_EQ(nFrames, c.nIntroFrames);
        EXPECT_EQ(static_cast<int>(scene.m_Draws.size()), nFrames) << "every frame is drawn";
        EXPECT_EQ(scene.m_nCount, 0);
        scene.Run();
        EXPECT_EQ(scene.m_Draws.back(), 1011) << "a play frame";
    }
}

TEST_F(StageStates, PauseMenuPlaceAndResume)
{
    // Free play offers retry: three entries at (264, 272), the cursor on "つづける".
    Pause(kStatePlay, 1);
    Frame();
    ASSERT_EQ(m_Host.m_Menus.size(), 1u);
    EXPECT_EQ(m_Host.m_Menus[0].x, 264);
    EXPECT_EQ(m_Host.m_Menus[0].y, 272);
    EXPECT_EQ(m_Host.m_Menus[0].nCount, 3);
    EXPECT_EQ(m_Host.Cursor().Top().x, 264);
    EXPECT_EQ(m_Host.Cursor().Top().y, 288);
    EXPECT_EQ(m_Scene.m_Draws, std::vector<int>{101});
    // Decide on "つづける" resumes the saved frame without a jump.
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStatePlay);
    EXPECT_EQ(m_Scene.m_nStep, 1);
    EXPECT_EQ(m_Scene.m_bButtonLatch, 1);
    EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>{1});

    // A story world not cleared yet: two entries, placed as for three.
    m_Host.m_nMode = kGameNewStory;
    g_System.m_bStoryRetry = 1;
    g_SaveData.m_nWorld = 2;
    m_Host.m_Menus.clear();
    Pause(kStateResult, 1);
    Frame();
    ASSERT_EQ(m_Host.m_Menus.size(), 1u);
    EXPECT_EQ(m_Host.m_Menus[0].x, 264);
    EXPECT_EQ(m_Host.m_Menus[0].nCount, 2);
    // Cancel in the two-entry menu restarts the saved state's frame.
    m_Window.m_Sounds.clear();
    Frame(2);
    EXPECT_EQ(m_Scene.m_nState, kStateResult);
    EXPECT_EQ(m_Scene.m_nStep, 0);
    EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>{2});
    // In the three-entry menu it keeps the saved step.
    m_Host.m_nMode = kGameFree;
    Pause(kStateResult, 1);
    Frame();
    Frame(2);
    EXPECT_EQ(m_Scene.m_nStep, 1);
}

TEST_F(StageStates, PauseMenuRetryAndQuit)
{
    // Down to "リトライ": the try starts again from the stage start.
    g_SaveData.m_nLives = 4;
    g_SaveData.SaveStageStart();
    g_SaveData.m_nLives = 1;
    Pause(kStatePlay, 1);
    Frame();
    Frame(0, 8);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateIntro);
    EXPECT_EQ(m_Scene.m_nStep, 0);
    EXPECT_EQ(m_Scene.m_nSetStages, 1);
    EXPECT_EQ(g_SaveData.m_nLives, 4);

    // Up twice to "しゅうりょう": to the title; the menu choice becomes the cursor row (0), not
    // the game mode (free play).
    Pause(kStatePlay, 1);
    Frame();
    Frame(0, 4);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateExit);
    EXPECT_EQ(m_Scene.m_nNextScene, kSceneTitle);
    EXPECT_EQ(m_Host.m_nMenuChoice, 0);
    EXPECT_EQ(m_Window.m_nCloses, 0);

    // Quitting in test play closes the Game.
    m_Host.m_bSingle = TRUE;
    m_Host.m_nMenuChoice = -1;
    Pause(kStatePlay, 1);
    Frame();
    Frame(0, 4);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateExit);
    EXPECT_EQ(m_Window.m_nCloses, 1);
    EXPECT_EQ(m_Host.m_nMenuChoice, -1);
}

TEST_F(StageStates, ResultTakesDecideFromItsReadyFrame)
{
    struct RESULTCASE {
        const char* pszWhat;
        int bClear, nPress, bLeaves;
    } cases[] = {
        {"without CLEAR, frame 1", 0, 1, 0},
        {"without CLEAR, frame 2", 0, 2, 1},
        {"with CLEAR, frame 50", 1, 50, 0},
        {"with CLEAR, frame 51", 1, 51, 1},
    };
    for (const RESULTCASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_Window.m_Sounds.clear();
        g_Stage.m_bShowClear = c.bClear;
        m_Scene.m_nState = kStateResult;
        m_Scene.m_nStep = 0;
        for (int i = 1; i < c.nPress; ++i) Frame();
        EXPECT_EQ(m_Scene.m_nState, kStateResult);
        Frame(1);
        EXPECT_EQ(m_Scene.m_nState, c.bLeaves ? kStateExit : kStateResult);
        if (c.bLeaves) {
            EXPECT_EQ(m_Scene.m_nNextScene, kSceneStage) << "free play of one stage starts it again";
            EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>{1});
        }
    }
}

TEST_F(StageStates, ResultWithoutAKeyWaitAndTheRegistrationHint)
{
    g_Stage.m_bNoKeyWaitAfterClear = 1;
    m_Scene.m_nState = kStateResult;
    m_Scene.m_nStep = 0;
    Frame();
    EXPECT_EQ(m_Scene.m_nState, kStateResult);
    Frame();
    EXPECT_EQ(m_Scene.m_nState, kStateExit);

    // A ranked result not registered yet, registration by F3: the hint under the stage.
    g_Stage.m_bNoKeyWaitAfterClear = 0;
    m_Scene.m_bRanked = 1;
    m_Scene.m_nState = kStateResult;
    m_Scene.m_nStep = 0;
    m_Scene.m_Draws.clear();
    Frame();
    EXPECT_EQ(m_Scene.m_Draws, std::vector<int>{100});
    EXPECT_EQ(m_Host.m_Texts, std::vector<std::string>{"216,456 F3キーでランキングへ登録"});
    // Registered automatically on decide: no hint.
    m_Host.m_nRankingMode = 2;
    m_Host.m_Texts.clear();
    Frame();
    EXPECT_TRUE(m_Host.m_Texts.empty());
}

TEST_F(StageStates, MissMenu)
{
    m_Scene.m_nState = kStateMissMenu;
    m_Scene.m_nStep = 0;
    Frame();
    ASSERT_EQ(m_Host.m_Menus.size(), 1u);
    EXPECT_EQ(m_Host.m_Menus[0].x, 264);
    EXPECT_EQ(m_Host.m_Menus[0].nCount, 2);
    EXPECT_EQ(m_Host.Cursor().Top().y, 272);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateIntro);
    EXPECT_EQ(m_Scene.m_nSetStages, 1);

    // "マップへ戻る": the menu choice becomes the cursor row (1), not the game mode.
    m_Host.m_nMode = kGameNewStory;
    m_Scene.m_nState = kStateMissMenu;
    m_Scene.m_nStep = 0;
    Frame();
    Frame(0, 8);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateExit);
    EXPECT_EQ(m_Scene.m_nNextScene, kSceneWorldMap);
    EXPECT_EQ(g_SaveData.m_bBackToMap, 1);
    EXPECT_EQ(m_Host.m_nMenuChoice, 1);
}

TEST_F(StageStates, GameOverReturnsToTheTitle)
{
    m_Scene.m_nState = kStateGameOver;
    Frame();
    EXPECT_EQ(m_Scene.m_nState, kStateGameOver);
    EXPECT_EQ(m_Scene.m_Draws.size(), 1u);
    Frame(1);
    EXPECT_EQ(m_Scene.m_nState, kStateExit);
    EXPECT_EQ(m_Scene.m_nNextScene, kSceneTitle);
    EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>{1});
}

TEST_F(StageStates, FadesAndHandOver)
{
    m_Scene.m_nState = kStateFadeIn;
    Frame();
    Frame();
    EXPECT_EQ(m_Scene.m_nState, kStateFadeIn);
    Frame();
    EXPECT_EQ(m_Scene.m_nState, kStateIntro);
    EXPECT_EQ(m_Scene.m_Draws.size(), 3u);

    // Free play of one stage file starts it again from the file.
    m_Host.m_nFadeSteps = 0;
    m_Scene.m_nState = kStateExit;
    m_Scene.m_nNextScene = kSceneStage;
    Frame();
    Frame();
    EXPECT_TRUE(m_Host.m_HandOvers.empty());
    Frame();
    EXPECT_EQ(m_Host.m_HandOvers, std::vector<int>{kSceneStage});
    EXPECT_EQ(m_Host.m_nClears, 1);
    EXPECT_EQ(m_Host.m_nRestarts, 1);
    EXPECT_EQ(m_Scene.m_nState, -1);
}

TEST_F(StageStates, InitFromAnotherSceneOrFromItself)
{
    g_SaveData.m_nStartLives = 3;
    g_SaveData.m_nLives = 9;
    g_SaveData.m_nResultScore = 70;
    DrawCountingScene scene;
    scene.Run();
    EXPECT_EQ(m_Host.m_Loads, std::vector<BOOL>{FALSE});
    EXPECT_EQ(g_SaveData.m_nLives, 2) << "a new run takes one life";
    EXPECT_EQ(g_SaveData.m_nResultScore, 0);
    EXPECT_EQ(scene.m_RankPos.GetSize(), 5);
    EXPECT_EQ(scene.m_nSetStages, 1);
    EXPECT_EQ(scene.m_Draws.size(), 1u) << "state 0 ran";

    // The stage after itself keeps score and lives and reloads only the backgrounds.
    m_Host.m_nPrevScene = kSceneStage;
    g_SaveData.m_nResultScore = 70;
    DrawCountingScene again;
    again.Run();
    EXPECT_EQ(m_Host.m_Loads, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(g_SaveData.m_nLives, 2);
    EXPECT_EQ(g_SaveData.m_nResultScore, 70);
}

TEST_F(StageStates, AFailedInitRunsNoState)
{
    m_Host.m_bPicturesLoad = FALSE;
    DrawCountingScene scene;
    for (int i = 0; i < 3; ++i) {
        scene.Run();
        m_Window.Pump();
    }
    EXPECT_TRUE(scene.m_Draws.empty());
    EXPECT_EQ(m_Window.m_nCloses, 1);
    EXPECT_EQ(scene.m_nSetStages, 0);

    // A text thrown from Init the same.
    class ThrowingScene : public DrawCountingScene {
        void Init() override { throw "broken"; }
    } throwing;
    throwing.Run();
    throwing.Run();
    EXPECT_TRUE(throwing.m_Draws.empty());
}

TEST_F(StageStates, AfterTheWindowClosedOnlyTheCloseRequestRuns)
{
    m_Scene.m_nState = kStateResult;
    m_Scene.m_bClosing = 1;
    Frame();
    Frame();
    EXPECT_TRUE(m_Scene.m_Draws.empty());
    EXPECT_EQ(m_Window.m_nCloses, 2);
}

}  // namespace
