#include "free_play_run.h"

#include <gtest/gtest.h>

#include "bounded_send.h"
#include "free_play_project.h"

namespace {

// The pause menu of three entries ("しゅうりょう" the widest, and the cursor column) centred
// on x 320 at y 272.
const int kPauseMenuX = 264, kPauseMenuY = 272, kPauseMenuW = 112, kPauseMenuH = 48;
// The name dialog and the cursor on it, from the game window's corner.
const POINT kNameDialogAt = {240, 220}, kNameCursorAt = {320, 285};

}  // namespace

void PlayFreeEndToEnd(GameDriver& game, const TestProject& project, const std::string& suffix)
{
    auto Shot = [&](const char* pszWhat) { return std::string(pszWhat) + "_" + suffix; };
    HWND hStageDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleFree, "ステージファイルの選択");
    ASSERT_NE(hStageDlg, nullptr);
    game.AnswerFileDialog(hStageDlg, kClearStageName);
    ASSERT_TRUE(game.WaitClosed("stage dialog closed", hStageDlg));

    ASSERT_TRUE(PlayToTheClear(game));
    const std::vector<DWORD> panel = game.Capture().Rect(kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH);
    game.Screenshot(Shot("result"));

    // F1 saves the try under the proposed name.
    HWND hSaveDlg = game.OpenDialogBy("replay save dialog", VK_F1, [&] { return game.FindDialog("保存先のファイル選択"); });
    ASSERT_NE(hSaveDlg, nullptr);
    EXPECT_EQ(ItemTextBounded(hSaveDlg, 0x47C), kClearReplayName);
    game.AnswerFileDialog(hSaveDlg);
    ASSERT_TRUE(game.WaitFile("replay file", project.Path(std::string("user_data\\rpl4\\") + kClearReplayName)));

    // F3 asks for the name over the game: the player's name "aaa" selected, "ABC" typed.
    HWND hNameDlg = game.OpenDialogBy("name dialog", VK_F3, [&] { return game.FindNameDialog(); });
    ASSERT_NE(hNameDlg, nullptr);
    RECT corner = {};
    GetWindowRect(game.Window(), &corner);
    RECT rc = {};
    GetWindowRect(hNameDlg, &rc);
    EXPECT_EQ(rc.left, corner.left + kNameDialogAt.x);
    EXPECT_EQ(rc.top, corner.top + kNameDialogAt.y);
    POINT cursor = {};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, corner.left + kNameCursorAt.x);
    EXPECT_EQ(cursor.y, corner.top + kNameCursorAt.y);
    EXPECT_EQ(ItemTextBounded(hNameDlg, 1003), "aaa");
    EXPECT_TRUE(IsNameSelected(hNameDlg));
    ASSERT_TRUE(game.TypeName("name typed", hNameDlg, L"ABC"));
    game.Screenshot(Shot("name_dialog"));
    game.Hold(VK_RETURN, hNameDlg);
    ASSERT_TRUE(game.WaitClosed("name dialog closed", hNameDlg));

    // The ranking list of the first item, then V to the next one, decide to leave it. The
    // ranking's frames start once the dialog is closed, each drawn whole: the first list
    // shown is the one the next item is told from.
    ASSERT_TRUE(game.WaitFramedWindow("ranking", kRankListX, kRankListY, kRankListW, kRankListH));
    const std::vector<DWORD> firstList = game.Capture().Rect(kRankListX, kRankListY, kRankListW, kRankListH);
    game.Screenshot(Shot("ranking"));
    EXPECT_TRUE(game.PressUntil("next ranking item", 'V', [&] {
        const ScreenShot shot = game.Capture();
        return ShowsFramedWindow(shot, kRankListX, kRankListY, kRankListW, kRankListH) &&
               shot.Rect(kRankListX, kRankListY, kRankListW, kRankListH) != firstList;
    }));
    ASSERT_TRUE(game.PressUntil("ranking closed", 'Z', [&] { return ShowsNoFramedWindow(game.Capture(), kRankListX, kRankListY, kRankListW, kRankListH); }));
    // The file holds "ABC" first in every list.
    EXPECT_EQ(FirstRankNames(project), std::vector<std::string>(5, "ABC"));

    // Decide leaves the result: free play of one file starts the stage again.
    ASSERT_TRUE(game.PressUntil("stage again", 'Z', [&] { return ShowsNoFramedWindow(game.Capture(), kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH); }));
    ASSERT_TRUE(game.WaitFor("stage shown", [&] { return IsStageShown(game.Capture()); }));
    game.Screenshot(Shot("stage"));
    // Space opens the pause menu once the stage plays; up to "しゅうりょう", decide: back at
    // the title.
    ASSERT_TRUE(game.PressUntil("pause menu", VK_SPACE, [&] {
        return ShowsFramedWindow(game.Capture(), kPauseMenuX, kPauseMenuY, kPauseMenuW, kPauseMenuH);
    }));
    auto pauseCursor = [&] { return game.Capture().Rect(kPauseMenuX, kPauseMenuY, 16, kPauseMenuH); };
    const std::vector<DWORD> onContinue = pauseCursor();
    ASSERT_TRUE(game.PressUntil("pause cursor", VK_UP, [&] { return ShowsChange(pauseCursor(), onContinue); }));
    ASSERT_TRUE(game.PressUntil("pause left", 'Z', [&] {
        return ShowsNoFramedWindow(game.Capture(), kPauseMenuX, kPauseMenuY, kPauseMenuW, kPauseMenuH);
    }));
    // The title, its cursor on the first entry (at 8 bits the screen's colours follow a fade
    // late, so a picture of the title taken earlier is no measure).
    ASSERT_TRUE(game.WaitFor("title again", [&] { return TitleCursorRow(game.Capture().pixels) == kTitleNewGame; }));

    // "リプレイ" plays the saved file to the same result panel.
    HWND hReplayDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleReplay, "リプレイファイルの選択");
    ASSERT_NE(hReplayDlg, nullptr);
    game.AnswerFileDialog(hReplayDlg, kClearReplayName);
    EXPECT_TRUE(game.WaitFor("replay result as the try's", [&] {
        return game.Capture().Rect(kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH) == panel;
    })) << "the replay's result panel differs from the try's";
    game.Screenshot(Shot("replay_result"));

    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
}
