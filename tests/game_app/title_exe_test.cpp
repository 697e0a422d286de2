// The title menu of Game.exe on the sample, driven with real keys held as a player holds
// them: "しゅうりょう" closes the Game; "フリー" opens the real stage-file dialog in
// data\stg4\, and its cancel keeps the menu.
#include <gtest/gtest.h>

#include <memory>

#include "game_driver.h"
#include "system.h"
#include "temp_folder.h"
#include "version.h"

namespace {

// The sample with every title entry shown, the Game started on it and its title up.
class TitleOnTheGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScopedCurrentFolder current(m_project.m_folder.Path());
            g_nAppVersion = kBuildVersion;
            cEdSystem sys;
            ASSERT_TRUE(sys.Load("data\\System.dat"));
            for (cEdSysMenuItem& item : sys.m_vTitleMenu) item.m_bShow = 1;
            sys.m_bTitleImage = 0;
            ASSERT_TRUE(sys.Save("data\\System.dat"));
        }
        m_game = std::make_unique<GameDriver>(m_project);
        ASSERT_NE(m_game->WaitWindow(), nullptr);
        ASSERT_TRUE(m_game->WaitTitle()) << "no title screen";
        m_game->Screenshot("title_menu");
    }
    void TearDown() override
    {
        if (m_game) {
            EXPECT_TRUE(m_game->Boxes().empty()) << m_game->Boxes()[0].text;
        }
        m_game.reset();
    }

    TestProject m_project{TestProject::FromSample{1}};
    std::unique_ptr<GameDriver> m_game;
};

TEST_F(TitleOnTheGame, QuitClosesTheGame)
{
    // From the first row up to the last, "しゅうりょう": the menu wraps.
    GameDriver& game = *m_game;
    ASSERT_TRUE(game.WaitFor("title cursor shown", [&] { return TitleCursorRow(game.Capture().pixels) == kTitleNewGame; }));
    int nRow = kTitleNewGame;
    ASSERT_TRUE(game.PressUntil("cursor wrapped", VK_UP, [&] {
        nRow = TitleCursorRow(game.Capture().pixels);
        return nRow >= 0 && nRow != kTitleNewGame;
    }));
    ASSERT_EQ(nRow, kTitleQuit);
    EXPECT_EQ(QuitFromTitle(game, kTitleQuit), 0) << "the Game did not close";
}

TEST_F(TitleOnTheGame, FreePlayOpensTheStageDialogAndItsCancelKeepsTheMenu)
{
    GameDriver& game = *m_game;
    HWND hDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleFree, "ステージファイルの選択");
    ASSERT_NE(hDlg, nullptr) << "no stage-file dialog";
    game.Hold(VK_ESCAPE, hDlg);
    ASSERT_TRUE(game.WaitClosed("stage-file dialog cancelled", hDlg));
    // The menu is still there with the cursor on "フリー": "しゅうりょう" ends the Game.
    ASSERT_TRUE(IsWindow(game.Window())) << "the Game ended on the cancel";
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_EQ(QuitFromTitle(game, kTitleFree), 0) << "the Game did not close from its menu";
}

}  // namespace
