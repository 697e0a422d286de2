// Free play on Game.exe end to end, with real keys, on a scratch copy of the sample: a stage
// played to its clear, the try saved as a replay, the result registered under a typed name,
// the ranking shown and the replay played back to the same result.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "free_play_project.h"
#include "game_driver.h"

namespace {


// The pause menu of three entries ("しゅうりょう" the widest, and the cursor column) centred
// on x 320 at y 272.
const int kPauseMenuX = 264, kPauseMenuY = 272, kPauseMenuW = 112, kPauseMenuH = 48;

struct BackEnd {
    const char* pszName;
    int nDirect3D;
};

class FreePlay : public ::testing::TestWithParam<BackEnd> {
protected:
    void SetUp() override
    {
        m_project.WriteText("System.ini", TestProject::WindowedIni(GetParam().nDirect3D, 0));
        ASSERT_TRUE(PrepareFreePlayProject(m_project));
    }
    std::string Shot(const char* pszWhat) const { return std::string(pszWhat) + "_" + GetParam().pszName; }

    TestProject m_project{TestProject::FromSample{1}};
};

TEST_P(FreePlay, ClearSaveRegisterRankAndReplayToTheSameResult)
{
    const DWORD dwStart = GetTickCount();
    GameDriver game(m_project);
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(game.WaitTitle());
    // The name dialog opens at the window's corner + (240, 220).
    SetWindowPos(hWnd, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    HWND hStageDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleFree, "ステージファイルの選択");
    ASSERT_NE(hStageDlg, nullptr);
    game.AnswerFileDialog(hStageDlg, kClearStageName);
    ASSERT_TRUE(game.WaitClosed("stage dialog closed", hStageDlg));

    ASSERT_TRUE(PlayToTheClear(game));
    const std::vector<DWORD> panel = game.Capture().Rect(kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH);
    game.Screenshot(Shot("result"));

    // F1 saves the try under the proposed name.
    ASSERT_TRUE(game.PressUntil("replay save dialog", VK_F1, [&] { return game.FindDialog("保存先のファイル選択") != nullptr; }));
    HWND hSaveDlg = game.FindDialog("保存先のファイル選択");
    char szProposed[MAX_PATH] = "";
    GetDlgItemTextA(hSaveDlg, 0x47C, szProposed, MAX_PATH);
    EXPECT_STREQ(szProposed, kClearReplayName);
    game.AnswerFileDialog(hSaveDlg);
    ASSERT_TRUE(game.WaitFile("replay file", m_project.Path(std::string("user_data\\rpl4\\") + kClearReplayName)));

    // F3 asks for the name over the game: the player's name "aaa" selected, "ABC" typed.
    ASSERT_TRUE(game.PressUntil("name dialog", VK_F3, [&] { return game.FindNameDialog() != nullptr; }));
    HWND hNameDlg = game.FindNameDialog();
    RECT rc = {};
    GetWindowRect(hNameDlg, &rc);
    EXPECT_EQ(rc.left, 340);
    EXPECT_EQ(rc.top, 270);
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 420);
    EXPECT_EQ(cursor.y, 335);
    EXPECT_EQ(DialogItemText(hNameDlg, 1003), "aaa");
    EXPECT_TRUE(IsNameSelected(hNameDlg));
    game.Type(L"ABC");
    PumpFor(300);
    game.Screenshot(Shot("name_dialog"));
    game.Hold(VK_RETURN, hNameDlg);
    ASSERT_TRUE(game.WaitClosed("name dialog closed", hNameDlg));

    // The ranking list of the first item, then V to the next one, decide to leave it.
    ASSERT_TRUE(game.WaitFramedWindow("ranking", kRankListX, kRankListY, kRankListW, kRankListH));
    PumpFor(300);
    const std::vector<DWORD> firstList = game.Capture().Rect(kRankListX, kRankListY, kRankListW, kRankListH);
    game.Screenshot(Shot("ranking"));
    EXPECT_TRUE(game.PressUntil("next ranking item", 'V', [&] {
        const ScreenShot shot = game.Capture();
        return shot.HasFramedWindow(kRankListX, kRankListY, kRankListW, kRankListH) &&
               shot.Rect(kRankListX, kRankListY, kRankListW, kRankListH) != firstList;
    }));
    ASSERT_TRUE(game.PressUntil("ranking closed", 'Z', [&] { return !game.Capture().HasFramedWindow(kRankListX, kRankListY, kRankListW, kRankListH); }));
    // The file holds "ABC" first in every list.
    EXPECT_EQ(FirstRankNames(m_project), std::vector<std::string>(5, "ABC"));

    // Decide leaves the result: free play of one file starts the stage again.
    ASSERT_TRUE(game.PressUntil("stage again", 'Z', [&] { return !game.Capture().HasFramedWindow(kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH); }));
    ASSERT_TRUE(game.WaitSteady("stage shown"));
    game.Screenshot(Shot("stage"));
    // Space opens the pause menu once the stage plays; up to "しゅうりょう", decide: back at
    // the title.
    ASSERT_TRUE(game.PressUntil("pause menu", VK_SPACE, [&] {
        return game.Capture().HasFramedWindow(kPauseMenuX, kPauseMenuY, kPauseMenuW, kPauseMenuH);
    }));
    auto pauseCursor = [&] { return game.Capture().Rect(kPauseMenuX, kPauseMenuY, 16, kPauseMenuH); };
    const std::vector<DWORD> onContinue = pauseCursor();
    ASSERT_TRUE(game.PressUntil("pause cursor", VK_UP, [&] { return pauseCursor() != onContinue; }));
    ASSERT_TRUE(game.PressUntil("pause left", 'Z', [&] {
        return !game.Capture().HasFramedWindow(kPauseMenuX, kPauseMenuY, kPauseMenuW, kPauseMenuH);
    }));
    ASSERT_TRUE(game.WaitTitle());

    // "リプレイ" plays the saved file to the same result panel.
    HWND hReplayDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleReplay, "リプレイファイルの選択");
    ASSERT_NE(hReplayDlg, nullptr);
    game.AnswerFileDialog(hReplayDlg, kClearReplayName);
    ASSERT_TRUE(game.WaitFramedWindow("replay result", kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH));
    PumpFor(500);
    game.Screenshot(Shot("replay_result"));
    EXPECT_TRUE(game.Capture().Rect(kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH) == panel)
        << "the replay's result panel differs from the try's";

    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    printf("free play end to end (%s): %.1f s\n", GetParam().pszName, (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FreePlay, ::testing::Values(BackEnd{"Direct3D", 1}, BackEnd{"DirectDraw", 0}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
