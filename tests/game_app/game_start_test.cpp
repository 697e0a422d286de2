// Starting a game: the story's lives and start cell, and free play refused for a stage file
// that cannot be read, the progress record then fresh and the player told.
#include <gtest/gtest.h>

#include <windows.h>

#include "actor_globals.h"
#include "game_start.h"
#include "init_game.h"
#include "message_box_watcher.h"
#include "report_fixture.h"
#include "system.h"
#include "worldmap.h"

namespace {

class GameStart : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_system = g_System;
        m_map = g_WorldMap;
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
    for (int bInfinite : {0, 1}) {
        g_System.m_vbInfiniteLives[0] = bInfinite;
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
    EXPECT_EQ(StartStageGame("data\\stg4\\none.stg4_410", 0), 0);
    EXPECT_EQ(watcher.Seen().size(), 1u) << "the loader tells the player";
    EXPECT_EQ(TakePostedCloses(), 0) << "the caller decides whether the Game closes";
}

}  // namespace
