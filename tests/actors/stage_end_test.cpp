// The stage clock, the clear's accounting with extra lives and ranking places, the choice of
// the next scene by game mode, and removing a character without a death.
#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.h"
#include "game_mode.h"
#include "main_window_recorder.h"
#include "ranking.h"
#include "scene_base.h"
#include "stage.h"
#include "stage_host.h"
#include "system.h"
#include "temp_folder.h"
#include "timers.h"
#include "worldmap.h"

namespace {

// Each case gets a fresh scene, calls TickTime nCalls times, and checks the time left and the last
// value returned. The cases show the rules. A second goes only on the 60th call. A result of 0 or
// less leaves 0 and returns 1: time 1 with step -1 gives 0 and 1. A total of 1000 or more is held
// at 999: 998 + 5 gives 999. With no time limit the time stays as it is.
TEST(StageClock, TickTime)
{
    // One row per rule: the flags and time the scene starts with, the step and number of calls,
    // then the expected time left and last return value.
    struct TIMECASE {
        const char* pszWhat;
        int bNoLimit, nTime, nDelta, nCalls;
        int nAfter, nResult;
    } cases[] = {
        {"59 calls change nothing", 0, 5, -1, 59, 5, 0},
        {"the 60th takes a second", 0, 5, -1, 60, 4, 0},
        {"the last second is time up", 0, 1, -1, 60, 0, 1},
        {"time up at 0 stays 0", 0, 0, -1, 60, 0, 1},
        {"1000 or more becomes 999", 0, 998, 5, 60, 999, 0},
        {"no time limit never ticks", 1, 999, -1, 60, 999, 0},
    };
    for (const TIMECASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        cSceneStage scene;
        scene.m_bNoTimeLimit = c.bNoLimit;
        scene.m_nTime = c.nTime;
        TickEvery(0, 60);
        int nResult = 0;
        for (int i = 0; i < c.nCalls; ++i) nResult = scene.TickTime(c.nDelta);
        EXPECT_EQ(scene.m_nTime, c.nAfter);
        EXPECT_EQ(nResult, c.nResult);
    }
}

// The host of a game in one mode, recording what the stage asked of the Game.
class ModeHost : public cStageHost {
public:
    // Each override answers from a public field. A test sets the mode, the single-stage and Editor
    // flags, the ranking switch and whether loads succeed before the stage asks.
    int GameMode() override { return m_nMode; }
    BOOL IsSingleStage() override { return m_bSingle; }
    BOOL IsByEditor() override { return m_bEditor; }
    void SetMenuChoice(int n) override { m_nMenuChoice = n; }
    int RecordKind() override { return RecordKindOf(m_nMode); }
    BOOL RankingOn() override { return m_bRanking; }
    // Every requested path is kept, so a test can count load attempts. The answer is m_bLoads,
    // which lets a test make a next stage fail to load.
    BOOL LoadStageFile(const char* psz) override
    {
        m_Loaded.push_back(psz);
        return m_bLoads;
    }
    // These only count calls; the tests read the counts to see whether a replay reset or a
    // challenge save happened.
    void ResetReplays() override { ++m_nReplayResets; }
    void SaveChallenge() override { ++m_nChallengeSaves; }

    int m_nMode = kGameFree;
    BOOL m_bSingle = FALSE, m_bEditor = FALSE, m_bRanking = FALSE, m_bLoads = TRUE;
    int m_nMenuChoice = -1, m_nReplayResets = 0, m_nChallengeSaves = 0;
    std::vector<std::string> m_Loaded;
};

class StageEnd : public ::testing::Test {
protected:
    StageEnd() : m_Stage(20, 15, 1) {}
    void SetUp() override
    {
        // The stage reaches its host through this global, so it must point at m_Host before any
        // EndStage or AfterResult call.
        g_pStageHost = &m_Host;
        g_Ranking.Clear();
        // HP 30 and SP 7 are what a clear copies into m_nResultHP and m_nResultSP and into the
        // last two ranking values.
        cPlayer& player = m_Stage.AddPlayer(MakeEntry(), 2, 5);
        player.m_nHP = 30;
        player.m_nSP = 7;
        g_SaveData.m_nLives = 3;
        // Extra lives start switched off, so only ExtraLives sees lives change.
        g_System.m_b1UpOnClear = 0;
    }
    void TearDown() override
    {
        g_pStageHost = m_pNoHost;
        g_System = m_SavedSystem;
        g_Stage.m_vnRanking = m_SavedStageRanking;
        g_Stage.m_bStatusToStock = 0;
    }
    // A sequence "w-1, w-2" in a folder: the stem of stage 1.
    void MakeSequence(bool bSecondFile)
    {
        // Only the files' existence matters, so they are created empty. With bSecondFile false
        // only stage 1 exists, and a next stage 2 counts as missing.
        const char* names[] = {"w-1.stg4_410", "w-2.stg4_410"};
        for (int i = 0; i < (bSecondFile ? 2 : 1); ++i) {
            FILE* fp = fopen((m_Folder / names[i]).c_str(), "wb");
            // An ASSERT in a void helper returns from the helper only; the test itself goes on.
            ASSERT_NE(fp, nullptr);
            fclose(fp);
        }
        // The mode test clears m_bNumberedStages for its one-stage rows and gets it back only
        // through this helper.
        g_SaveData.m_strStageStem.Set((m_Folder / "w.").c_str());
        g_SaveData.m_bNumberedStages = 1;
    }

    // Member initialisers run when the fixture is built, before SetUp, so these keep the host,
    // System and stage ranking that were in place for TearDown to restore.
    cStageHost* m_pNoHost = g_pStageHost;
    const cEdSystem m_SavedSystem = g_System;
    const cVector<int> m_SavedStageRanking = g_Stage.m_vnRanking;
    MainWindowRecorder m_Window;
    ModeHost m_Host;
    cActorStage m_Stage;
    TempFolder m_Folder;
};

TEST_F(StageEnd, AccountingOfTheClear)
{
    cSceneStage& scene = m_Stage.m_Scene;
    g_SaveData.m_nScore = 400;
    g_SaveData.m_nResultScore = 1000;
    g_SaveData.m_nTotalScore = 5;
    g_SaveData.m_nResultTimeLeft = 10;
    g_SaveData.m_nResultClearTime = 100;
    scene.m_nTime = 80;
    scene.m_nPlayTime = 2345;
    // The clear adds into the result totals: score 1000 + 400 = 1400, time left 10 + 80 = 90,
    // clear time 100 + 2345 = 2445. Rankings are off in the default host, so every place stays -1.
    scene.EndStage();
    EXPECT_EQ(g_SaveData.m_nResultScore, 1400);
    EXPECT_EQ(g_SaveData.m_nTotalScore, 5) << "the sum of best scores is another total";
    EXPECT_EQ(g_SaveData.m_nResultTimeLeft, 90);
    EXPECT_EQ(g_SaveData.m_nResultClearTime, 2445);
    EXPECT_EQ(g_SaveData.m_nResultHP, 30);
    EXPECT_EQ(g_SaveData.m_nResultSP, 7);
    EXPECT_EQ(scene.m_RankPos, cVector<int>(5, -1));
    EXPECT_EQ(scene.m_bRanked, 0);

    // Without a time limit the time left is not added.
    scene.m_bNoTimeLimit = 1;
    // Counted, this 999 would have raised the time left to 1089.
    scene.m_nTime = 999;
    scene.EndStage();
    EXPECT_EQ(g_SaveData.m_nResultTimeLeft, 90);
}

TEST_F(StageEnd, ExtraLives)
{
    // EndStage adds the score to the old result total and gives a life for each multiple of the
    // step crossed. For example, 900 + 1200 = 2100 passes 1000 and 2000 for two lives, and 999 + 1
    // lands on 1000 for one.
    struct LIFECASE {
        const char* pszWhat;
        int bOn, nStep, nOldTotal, nScore, nLives;
        int nLivesAfter, nMessages;
    } cases[] = {
        {"crossing two multiples at once", 1, 1000, 900, 1200, 3, 5, 2},
        {"staying below the next multiple", 1, 1000, 1100, 800, 3, 3, 0},
        {"exactly on a multiple", 1, 1000, 999, 1, 3, 4, 1},
        {"99 stays 99, the message still shows", 1, 1000, 0, 1000, 99, 99, 1},
        {"infinite lives never change", 1, 1000, 0, 5000, 999999, 999999, 0},
        {"switched off", 0, 1000, 0, 5000, 3, 3, 0},
        {"a step of 0 gives none", 1, 0, 0, 5000, 3, 3, 0},
    };
    for (const LIFECASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // The recorder keeps sounds across cases, so it is emptied first. The check expects one
        // message of value 15 per life earned, even when lives are held at 99.
        m_Window.m_Sounds.clear();
        g_System.m_b1UpOnClear = c.bOn;
        g_System.m_nScorePer1Up = c.nStep;
        g_SaveData.m_nResultScore = c.nOldTotal;
        g_SaveData.m_nScore = c.nScore;
        g_SaveData.m_nLives = c.nLives;
        m_Stage.m_Scene.EndStage();
        EXPECT_EQ(g_SaveData.m_nLives, c.nLivesAfter);
        EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>(c.nMessages, 15));
    }
}

// Score and clear time ranked in free mode, on in the System and in the stage.
void EnableScoreAndClearTime()
{
    // The System's columns and the stage's switches are both on only at columns 0 and 2, so only
    // score and clear time can get places.
    g_System.m_vRanking[kRecordFree].m_vbColumns = cVector<BYTE>{1, 1, 1, 0, 0};
    g_Stage.m_vnRanking = cVector<int>{1, 0, 1, 1, 0};
}

TEST_F(StageEnd, RankingPlaces)
{
    cSceneStage& scene = m_Stage.m_Scene;
    EnableScoreAndClearTime();
    // One score of 5000 is already listed, so 1000 takes place 1 behind it, while the empty
    // clear-time list gives place 0.
    g_Ranking.m_vLists[0].Insert(cString("x"), 5000);
    m_Host.m_bRanking = TRUE;
    g_SaveData.m_nScore = 1000;
    scene.m_nPlayTime = 777;
    scene.EndStage();
    EXPECT_EQ(scene.m_RankValue, (cVector<int>{1000, 0, 777, 30, 7}));
    EXPECT_EQ(scene.m_RankPos, (cVector<int>{1, -1, 0, -1, -1})) << "on in both the System and the stage";
    EXPECT_EQ(scene.m_bRanked, 1);
    EXPECT_EQ(scene.m_bRankDone, 0);

    // Started by the Editor: the values, no places.
    m_Host.m_bEditor = TRUE;
    m_Host.m_bSingle = TRUE;
    // The result total now holds 1000 + 1000, so the first value is 2000 even though no places are
    // given.
    scene.EndStage();
    EXPECT_EQ(scene.m_RankPos, cVector<int>(5, -1));
    EXPECT_EQ(scene.m_bRanked, 0);
    EXPECT_EQ(scene.m_RankValue[0], 2000);

    // Rankings off for the mode and not a single stage: nothing at all.
    m_Host.m_bEditor = FALSE;
    m_Host.m_bSingle = FALSE;
    m_Host.m_bRanking = FALSE;
    // Filling with 9 shows whether EndStage wrote any value at all.
    scene.m_RankValue.assign(5, 9);
    scene.EndStage();
    EXPECT_EQ(scene.m_RankValue, cVector<int>(5, 9));
    EXPECT_EQ(scene.m_bRanked, 0);
}

TEST_F(StageEnd, ASequenceRanksOnlyItsLastStage)
{
    cSceneStage& scene = m_Stage.m_Scene;
    EnableScoreAndClearTime();
    m_Host.m_bRanking = TRUE;
    MakeSequence(true);
    // Stage 2's file exists, so this clear is not the last and gets no places.
    scene.m_nNextStage = 2;
    g_SaveData.m_nScore = 300;
    scene.EndStage();
    EXPECT_EQ(scene.m_bRanked, 0) << "stage 2 exists";
    EXPECT_EQ(scene.m_RankPos, cVector<int>(5, -1));
    // The last stage ranks with the totals of the whole sequence.
    scene.m_nNextStage = 3;
    g_SaveData.m_nScore = 200;
    scene.EndStage();
    EXPECT_EQ(scene.m_bRanked, 1);
    EXPECT_EQ(scene.m_RankValue[0], 500);
}

TEST_F(StageEnd, AfterTheResultByGameMode)
{
    // Each row gives the mode, whether a sequence is made, whether stage 2's file exists, the next
    // number, whether loading succeeds and whether it is a single stage. Then come the expected
    // scene, the stage number after, and the counts of loads and replay resets.
    struct MODECASE {
        const char* pszWhat;
        int nMode, bSequence, bSecondFile, nNext, bLoads, bSingle;
        int nScene, nStageAfter, nLoads, nReplayResets;
    } cases[] = {
        {"free, one stage: again", kGameFree, 0, 0, 0, 1, 0, kSceneStage, 1, 0, 0},
        {"free, test play: again", kGameFree, 1, 1, 2, 1, 1, kSceneStage, 1, 0, 0},
        {"free, next stage loads", kGameFree, 1, 1, 2, 1, 0, kSceneStage, 2, 1, 1},
        {"free, next file missing: title", kGameFree, 1, 0, 2, 1, 0, kSceneTitle, 1, 0, 0},
        {"free, next file unreadable: title", kGameFree, 1, 1, 2, 0, 0, kSceneTitle, 1, 1, 0},
        {"free, no next number: title", kGameFree, 1, 1, 0, 1, 0, kSceneTitle, 1, 0, 0},
        {"challenge, next stage", kGameChallenge, 1, 1, 2, 1, 0, kSceneStage, 2, 1, 1},
        {"challenge, last stage: the list", kGameChallenge, 1, 0, 2, 1, 0, kSceneStageList, 1, 0, 0},
        {"story, next stage", kGameNewStory, 1, 1, 2, 1, 0, kSceneStage, 2, 1, 1},
        {"story, last stage: the map", kGameContinueStory, 1, 0, 2, 1, 0, kSceneWorldMap, 1, 0, 0},
        {"replay: again", kGameReplay, 1, 1, 2, 1, 0, kSceneStage, 1, 0, 0},
        {"a mode above 4: the list", 6, 0, 0, 0, 1, 0, kSceneStageList, 1, 0, 0},
    };
    for (const MODECASE& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        TempFolder folder;
        // A fresh host per case empties the load list and the counters.
        m_Host = ModeHost();
        m_Host.m_nMode = c.nMode;
        m_Host.m_bLoads = c.bLoads;
        m_Host.m_bSingle = c.bSingle;
        g_SaveData.m_nStage = 1;
        g_SaveData.m_bNumberedStages = 0;
        if (c.bSequence) MakeSequence(c.bSecondFile);
        // m_Folder outlives the cases, so a w-2 left by an earlier row is removed when this row
        // needs it missing.
        if (c.bSequence && !c.bSecondFile) DeleteFileA((m_Folder / "w-2.stg4_410").c_str());
        m_Stage.m_Scene.m_nNextStage = c.nNext;
        // A next stage is loaded only when its file exists, a number is given, and it is neither a
        // single stage nor a replay. A successful load moves m_nStage on and resets replays once.
        // A missing file or number ends at the title with no load, and a failed load ends at the
        // title with the stage unchanged. The end of a sequence goes to the list in challenge and
        // the map in story.
        EXPECT_EQ(m_Stage.m_Scene.AfterResult(), c.nScene);
        EXPECT_EQ(g_SaveData.m_nStage, c.nStageAfter);
        EXPECT_EQ(static_cast<int>(m_Host.m_Loaded.size()), c.nLoads);
        EXPECT_EQ(m_Host.m_nReplayResets, c.nReplayResets);
    }
}

// The next stage of a sequence exists but cannot be played (damaged, or without a player):
// the loader showed its box, the Game closes, and nothing is credited for a stage never
// played.
TEST_F(StageEnd, ANextStageThatFailsToLoadClosesTheGameAndRecordsNothing)
{
    for (int nMode : {kGameChallenge, kGameNewStory, kGameContinueStory, kGameFree}) {
        SCOPED_TRACE(nMode);
        m_Host = ModeHost();
        m_Host.m_nMode = nMode;
        m_Host.m_bLoads = FALSE;
        m_Window.m_nCloses = 0;
        MakeSequence(true);
        g_SaveData.m_nStage = 1;
        g_SaveData.m_nWorld = 1;
        g_SaveData.m_nWorldsOpened = 1;
        // The checks read world 1's results at index 0 and its cleared flag at index 1, so both
        // vectors get two entries.
        g_SaveData.m_vWorldResults.assign(2, cWorldResult());
        g_SaveData.m_vWorldCleared.assign(2, 0);
        g_SaveData.m_vBest.clear();
        g_SaveData.m_nResultScore = 500;
        m_Stage.m_Scene.m_nNextStage = 2;
        EXPECT_EQ(m_Stage.m_Scene.AfterResult(), kSceneTitle);
        // m_nCloses is read after Pump; one close per mode shows the failed load closed the Game
        // once.
        m_Window.Pump();
        EXPECT_EQ(m_Window.m_nCloses, 1);
        // One load was tried and failed. The checks after it show no clear was credited: stage
        // number, world results, opened worlds, challenge save, cleared flag and best list all
        // keep their set values.
        EXPECT_EQ(m_Host.m_Loaded.size(), 1u);
        EXPECT_EQ(m_Host.m_nReplayResets, 0);
        EXPECT_EQ(g_SaveData.m_nStage, 1);
        EXPECT_EQ(g_SaveData.m_vWorldResults[0].m_bCleared, 0);
        EXPECT_EQ(g_SaveData.m_vWorldResults[0].m_nBest, 0);
        EXPECT_EQ(g_SaveData.m_nWorldsOpened, 1);
        EXPECT_EQ(m_Host.m_nChallengeSaves, 0);
        EXPECT_EQ(g_SaveData.m_vWorldCleared[1], 0);
        EXPECT_EQ(g_SaveData.m_vBest.GetSize(), 0);
    }
}

TEST_F(StageEnd, AClearedChallengeStage)
{
    g_System.m_nChallengeWorlds = 3;
    g_SaveData.m_vWorldResults.assign(3, cWorldResult());
    // World 2's results are at index 1. The old best of 400 is beaten by 700, so the best becomes
    // 700 and only 700 - 400 = 300 is added to the total of 1000.
    g_SaveData.m_vWorldResults[1].m_nBest = 400;
    g_SaveData.m_nWorld = 2;
    g_SaveData.m_nWorldsOpened = 2;
    g_SaveData.m_nTotalScore = 1000;
    g_SaveData.m_nResultScore = 700;
    m_Host.m_nMode = kGameChallenge;
    EXPECT_EQ(m_Stage.m_Scene.AfterResult(), kSceneStageList);
    EXPECT_EQ(g_SaveData.m_vWorldResults[1].m_bCleared, 1);
    EXPECT_EQ(g_SaveData.m_vWorldResults[1].m_nBest, 700);
    EXPECT_EQ(g_SaveData.m_nTotalScore, 1300) << "the improvement is added";
    EXPECT_EQ(g_SaveData.m_nWorldsOpened, 3);
    EXPECT_EQ(m_Host.m_nChallengeSaves, 1);
    // A lower result and the last world change neither the best nor the count.
    g_SaveData.m_nWorld = 3;
    g_SaveData.m_nWorldsOpened = 3;
    // World 3's best is still 0, so 100 is an improvement and the total becomes 1300 + 100 = 1400.
    // As the last of 3 worlds, it leaves the opened count at 3.
    g_SaveData.m_nResultScore = 100;
    EXPECT_EQ(m_Stage.m_Scene.AfterResult(), kSceneStageList);
    EXPECT_EQ(g_SaveData.m_nWorldsOpened, 3);
    EXPECT_EQ(g_SaveData.m_nTotalScore, 1400);
}

TEST_F(StageEnd, AClearedStoryWorldByItsPage)
{
    cEdWorldEventPage page;
    g_SaveData.m_pPage = &page;
    g_SaveData.m_nResultScore = 900;
    g_SaveData.m_strStageStem.Set("data\\stg4\\04.");
    g_WorldMap.m_nStartX = 3;
    g_WorldMap.m_nStartY = 2;
    m_Host.m_nMode = kGameContinueStory;
    // Action 1 starts the next lap: every world uncleared again, the walker on the start
    // cell.
    struct PAGECASE {
        // Per value of the page's m_nGameClear: the expected scene, the host's menu choice, world
        // 4's cleared flag, the lap and the walker's X after the clear.
        int nGameClear, nScene, nMenuChoice, bCleared, nLap, nMapX;
    } cases[] = {{0, kSceneWorldMap, -1, 1, 0, 7},
                 {1, kSceneWorldMap, -1, 0, 1, 3},
                 {2, kSceneTitle, kGameContinueStory, 1, 0, 7}};
    // Each pass resets world, lap, map X and menu choice, so the rows do not depend on each other.
    // Value 0 keeps the map position, and value 2 goes to the title with the menu choice set to
    // continuing the story.
    for (const PAGECASE& c : cases) {
        page.m_nGameClear = c.nGameClear;
        g_SaveData.m_nWorld = 4;
        g_SaveData.m_nLap = 0;
        g_SaveData.m_nMapX = 7;
        m_Host.m_nMenuChoice = -1;
        EXPECT_EQ(m_Stage.m_Scene.AfterResult(), c.nScene) << c.nGameClear;
        EXPECT_EQ(m_Host.m_nMenuChoice, c.nMenuChoice);
        EXPECT_EQ(g_SaveData.m_vWorldCleared[4], c.bCleared) << c.nGameClear;
        EXPECT_EQ(g_SaveData.m_nLap, c.nLap);
        EXPECT_EQ(g_SaveData.m_nMapX, c.nMapX);
    }
    // Three clears of world 4 with 900 leave one best entry and a total of 900, so a repeated
    // equal result is not added again.
    ASSERT_EQ(g_SaveData.m_vBest.GetSize(), 1);
    EXPECT_EQ(g_SaveData.m_vBest[0].m_nBest, 900);
    EXPECT_EQ(g_SaveData.m_nTotalScore, 900);
    // The page is a local, so the global pointer is cleared before the page goes out of scope.
    g_SaveData.m_pPage = nullptr;
    g_WorldMap.m_nStartX = 9;
    g_WorldMap.m_nStartY = 7;
}

TEST_F(StageEnd, AReplayStartsAgainFromItsSnapshot)
{
    g_SaveData.m_nLives = 2;
    g_SaveData.m_nResultScore = 50;
    // The snapshot holds 2 lives and a total of 50. A replay's AfterResult brings these back and
    // sets the common variable changed afterwards to 0.
    g_SaveData.SaveStageStart();
    g_SaveData.m_nLives = 1;
    g_SaveData.m_nResultScore = 80;
    g_SaveData.m_vCommonVars[3] = 9;
    m_Host.m_nMode = kGameReplay;
    EXPECT_EQ(m_Stage.m_Scene.AfterResult(), kSceneStage);
    EXPECT_EQ(g_SaveData.m_nLives, 2);
    EXPECT_EQ(g_SaveData.m_nResultScore, 50);
    EXPECT_EQ(g_SaveData.m_vCommonVars[3], 0);
}

TEST_F(StageEnd, UnlinkingACharacter)
{
    cSceneStage& scene = m_Stage.m_Scene;
    cComChara& a = m_Stage.AddChara(MakeEntry(), 5, 5, 2);
    cComChara& b = m_Stage.AddChara(MakeEntry(), 6, 5, 3);
    // b targets a, and both sit in group 0, so unlinking a must clear every reference to it.
    b.SetTarget(&a);
    scene.m_CharaGroups[0].push_back(&a);
    scene.m_CharaGroups[0].push_back(&b);
    // Afterwards a is gone from g_CharaList and from the group, and b's target is null rather than
    // pointing at the removed character.
    scene.UnlinkChara(&a);
    EXPECT_EQ(g_CharaList.size(), 1u);
    EXPECT_EQ(&g_CharaList.front(), &b);
    EXPECT_EQ(b.m_pTarget, nullptr);
    EXPECT_EQ(scene.m_CharaGroups[0].size(), 1u);
    EXPECT_EQ(scene.m_CharaGroups[0].front(), &b);
}

}  // namespace
