// What the player sees on Game.exe when free play or a replay cannot be played: the message,
// then the title menu, which still works. A damaged ranking file is set aside and the stage
// plays as if it had none.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "free_play_project.h"
#include "game_driver.h"

namespace {

struct Refusal {
    const char* pszName;
    int nEntry;
    const char* pszDialog;
    const char* pszFile;
    const char* pszMessage;  // a part of the box's text
};

class FreePlayRefusal : public ::testing::TestWithParam<Refusal> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareFreePlayProject(m_project));
        ASSERT_TRUE(WriteUnplayableFiles(m_project));
    }

    TestProject m_project{TestProject::FromSample{1}};
};

TEST_P(FreePlayRefusal, ShowsTheMessageAndKeepsTheTitleMenu)
{
    const Refusal& c = GetParam();
    GameDriver game(m_project);
    ASSERT_NE(game.WaitWindow(), nullptr);
    ASSERT_TRUE(game.WaitTitle());
    HWND hDlg = ChooseTitleDialog(game, kTitleNewGame, c.nEntry, c.pszDialog);
    ASSERT_NE(hDlg, nullptr);
    game.AnswerFileDialog(hDlg, c.pszFile);
    ASSERT_TRUE(game.WaitBoxes("message", 1));
    const std::vector<SeenMessageBox> boxes = game.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_NE(boxes[0].text.find(c.pszMessage), std::string::npos) << boxes[0].text;
    // Still on the title, the cursor on the entry chosen: the menu quits the Game.
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_EQ(QuitFromTitle(game, c.nEntry), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FreePlayRefusal,
    ::testing::Values(
        Refusal{"NoHero", kTitleFree, "ステージファイルの選択", "NoHero.stg4_410", "主人公が配置されていないのでプレイできません！"},
        Refusal{"CutStage", kTitleFree, "ステージファイルの選択", "Cut.stg4_410", "Cut.stg4_410 が破損しています！"},
        Refusal{"ReplayInTheStageDialog", kTitleFree, "ステージファイルの選択", "Try.rpl4_410", "Try.rpl4_410"},
        Refusal{"CutReplay", kTitleReplay, "リプレイファイルの選択", "Cut.rpl4_410", "Cut.rpl4_410 が破損しています！"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.pszName; });

TEST(FreePlayRanking, ADamagedRankingFileIsSetAsideAndTheStagePlays)
{
    TestProject project{TestProject::FromSample{1}};
    ASSERT_TRUE(PrepareFreePlayProject(project));
    // Version 410, no fields, no strings, then a negative list count.
    const Bytes damaged = ByteWriter().Int(410).Int(0).Int(0).Int(-3).Get();
    WriteAllBytes(project.Path("user_data\\free\\Clear.rkg"), damaged);

    GameDriver game(project);
    ASSERT_NE(game.WaitWindow(), nullptr);
    ASSERT_TRUE(game.WaitTitle());
    HWND hDlg = ChooseTitleDialog(game, kTitleNewGame, kTitleFree, "ステージファイルの選択");
    ASSERT_NE(hDlg, nullptr);
    game.AnswerFileDialog(hDlg, kClearStageName);
    ASSERT_TRUE(game.WaitBoxes("damaged ranking message", 1));
    EXPECT_EQ(game.Boxes()[0].text, "user_data\\free\\Clear.rkg が破損しています！");
    EXPECT_EQ(ReadAllBytes(project.Path("user_data\\free\\Clear.rkg.damaged")), damaged);
    EXPECT_FALSE(FileExists(project.Path("user_data\\free\\Clear.rkg")));
    // The stage plays to its clear with an empty ranking: every item ranks.
    ASSERT_TRUE(PlayToTheClear(game));
    EXPECT_EQ(game.Boxes().size(), 1u);
}

}  // namespace
