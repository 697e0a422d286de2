// Starting a game: the story's lives and start cell, free play refused for a stage file that
// cannot be read, the progress record then fresh and the player told, and the challenge: its
// worlds' stage files, the rows its list offers and a world started from the newest build.
#include <gtest/gtest.h>

#include <windows.h>

#include "actor_globals.h"
#include "game_start.h"
#include "init_game.h"
#include "message_box_watcher.h"
#include "report_fixture.h"
#include "save_data.h"
#include "scene_stage_list.h"
#include "stage.h"
#include "system.h"
#include "worldmap.h"

namespace {

// Fixture that copies the System and WorldMap globals, gives them known lives and a known start
// cell, and afterwards restores both and resets the save record so later tests see the state they
// had.
class GameStart : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_system = g_System;
        m_map = g_WorldMap;
        // Lives per kind of game: a story reads index 0 (5) and a challenge index 1 (7), as the
        // tests below expect.
        g_System.m_vnLives.assign({5, 7, 9, 99});
        g_System.m_vbInfiniteLives.assign({0, 0, 0, 0});
        g_WorldMap.m_nWidth = 20;
        g_WorldMap.m_nHeight = 10;
        g_WorldMap.m_nStartX = 3;
        g_WorldMap.m_nStartY = 4;
    }
    void TearDown() override
    {
        g_System = m_system;
        g_WorldMap = m_map;
        g_SaveData.Reset();
        ReportFixture::TearDown();
    }
    cEdSystem m_system;
    cEdWorldMap m_map;
};

TEST_F(GameStart, AStoryStartsOnTheStartCellWithItsLives)
{
    // Both finite and infinite lives: infinite gives 999999 for the start and current lives,
    // otherwise the start is 5 and the current count is one less, 4.
    for (int bInfinite : {0, 1}) {
        g_System.m_vbInfiniteLives[0] = bInfinite;
        // Lap and score are set nonzero so the test shows that starting a story clears them.
        g_SaveData.m_nLap = 2;
        g_SaveData.m_nScore = 500;
        StartStoryGame();
        EXPECT_EQ(g_SaveData.m_nStartLives, bInfinite ? 999999 : 5);
        EXPECT_EQ(g_SaveData.m_nLives, bInfinite ? 999999 : 4);
        EXPECT_EQ(g_SaveData.m_nLap, 0);
        EXPECT_EQ(g_SaveData.m_nScore, 0);
        EXPECT_EQ(g_SaveData.m_nMapX, 3);
        EXPECT_EQ(g_SaveData.m_nMapY, 4);
        EXPECT_EQ(g_SaveData.m_vStock.GetSize(), 1);
    }
}

TEST_F(GameStart, AStageFileThatCannotBeReadIsRefused)
{
    MessageBoxWatcher watcher;
    // The missing file must bring exactly one message box, and no close may be posted by the start
    // itself.
    EXPECT_EQ(StartStageGame("data\\stg4\\none.stg4_410", 0), 0);
    EXPECT_EQ(watcher.Seen().size(), 1u) << "the loader tells the player";
    EXPECT_EQ(TakePostedCloses(), 0) << "the caller decides whether the Game closes";
}

TEST_F(GameStart, AChallengeWorldPlaysTheFirstFileOfItsNumberedSequence)
{
    const struct {
        int nWorld;
        const char* pszPath;
    } kCases[] = {{1, "data\\stg4\\c01-1.stg4"}, {12, "data\\stg4\\c12-1.stg4"}, {99, "data\\stg4\\c99-1.stg4"}};
    // World numbers are written with two digits, 1 giving c01 and 99 c99, followed by -1 for the
    // first stage.
    for (const auto& c : kCases) EXPECT_STREQ(ChallengeStagePath(c.nWorld).GetStr(), c.pszPath);
}

TEST_F(GameStart, TheChallengeListOffersTheWorldsOpenedOrEveryWorld)
{
    const struct {
        int bAllWorlds;
        int nOpened;
        int nTop;
        int nRows;
        int nVisible;
    } kCases[] = {
        {0, 3, 0, 3, 3},    // three of forty opened
        {1, 3, 0, 40, 10},  // every world selectable: ten of them shown
        {1, 3, 35, 40, 5},  // scrolled to the end
        {0, 40, 30, 40, 10},
    };
    // With 40 worlds the row count is the opened count unless every world is selectable; at most
    // ten rows show, fewer when the top row leaves less than ten below it (top 35 of 40 shows 5).
    g_System.m_nChallengeWorlds = 40;
    for (const auto& c : kCases) {
        g_System.m_bChallengeAllWorlds = c.bAllWorlds;
        g_SaveData.m_nWorldsOpened = c.nOpened;
        EXPECT_EQ(ChallengeRowCount(), c.nRows) << c.bAllWorlds << " " << c.nOpened;
        EXPECT_EQ(VisibleChallengeRows(ChallengeRowCount(), c.nTop), c.nVisible) << c.nTop;
    }
}

TEST_F(GameStart, AChallengeWorldStartsFromTheNewestBuildWithTheChallengeLives)
{
    // Runs in the fixture's temporary folder so the relative data paths resolve inside it.
    ScopedCurrentFolder current(m_folder.Path());
    ASSERT_TRUE(CreateDirectoryA("data", nullptr) && CreateDirectoryA("data\\stg4", nullptr));
    cEdStage stage;
    // Two builds of the same stage; the start must pick the one with the larger suffix, 410.
    ASSERT_TRUE(stage.Save("data\\stg4\\c03-1.stg4_400"));
    ASSERT_TRUE(stage.Save("data\\stg4\\c03-1.stg4_410"));
    for (int bInfinite : {0, 1}) {
        g_System.m_vbInfiniteLives[1] = bInfinite;
        // The record is reset each round, and the total score set afterwards must survive the
        // start.
        g_SaveData.Reset();
        g_SaveData.m_nTotalScore = 1200;
        ASSERT_EQ(StartChallengeWorld(3), 1);
        EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "data\\stg4\\c03-1.stg4_410");
        EXPECT_STREQ(g_SaveData.m_strStageStem.GetStr(), "data\\stg4\\c03.");
        EXPECT_EQ(g_SaveData.m_bNumberedStages, 1);
        EXPECT_EQ(g_SaveData.m_nWorld, 3);
        EXPECT_EQ(g_SaveData.m_nStage, 1);
        EXPECT_EQ(g_SaveData.m_nStartLives, bInfinite ? 999999 : 7);
        EXPECT_EQ(g_SaveData.m_nLives, bInfinite ? 999999 : 6);
        EXPECT_EQ(g_SaveData.m_nTotalScore, 1200) << "the challenge progress is kept";
    }

    // A world without a file: refused without a word from the loader, the record unchanged.
    MessageBoxWatcher watcher;
    // World 4 has no file in the folder: the start returns 0, m_nWorld keeps 3 from the last
    // round, and unlike free play no box is shown.
    EXPECT_EQ(StartChallengeWorld(4), 0);
    EXPECT_EQ(g_SaveData.m_nWorld, 3);
    EXPECT_TRUE(watcher.Seen().empty());
}

}  // namespace
