// The challenge list and the options on Game.exe end to end with real keys, on the scratch
// project: a challenge world cleared comes back marked with one more world opened and the
// progress saved; options changed are kept across a restart and rule the next registration.
#include <gtest/gtest.h>

#include <cstdlib>

#include "bounded_send.h"
#include "file_bytes.h"
#include "game_driver.h"
#include "option.h"
#include "save_data.h"
#include "story_project.h"

namespace {

// The option list: the cursor column, the values and the value cursor.
const ScreenRect kOptionCursor = {48, 96, 16, 96};
const ScreenRect kOptionValues = {208, 96, 400, 96};
const ScreenRect kOptionValueCursor = {192, 96, 16, 96};
enum { kRowVolume = 2, kRowRankingMode = 3, kRowName = 4, kRowBack = 5 };
const int kAutoFixedName = 3;  // "自動登録（登録名固定）"

// The same picture but for small colour steps: the panel drawn again over itself after each
// change differs from one drawn once by a step here and there in the text's edges.
bool LooksTheSame(const std::vector<DWORD>& a, const std::vector<DWORD>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 8) return false;
    return true;
}

ScreenRect OptionValue(int nRow)
{
    return {kOptionValues.x, kOptionValues.y + 16 * nRow, kOptionValues.w, 16};
}

// The option cursor one row down; decide opens the row's value, each step down changes it,
// decide keeps it.
bool EditOptionDown(GameDriver& game, int nRow, int nSteps)
{
    if (!PressUntilChanged(game, "option row", VK_DOWN, kOptionCursor)) return false;
    if (!PressUntilChanged(game, "option edit", 'Z', kOptionValueCursor)) return false;
    for (int i = 0; i < nSteps; ++i)
        if (!PressUntilChanged(game, "option value", VK_DOWN, OptionValue(nRow))) return false;
    return PressUntilChanged(game, "option kept", 'Z', kOptionValueCursor);
}

TEST(ChallengeRun, AClearedWorldIsMarkedOpensTheNextAndIsSaved)
{
    const DWORD dwStart = GetTickCount();
    TestProject project{TestProject::FromSample{1}};
    ASSERT_TRUE(PrepareStoryProject(project));
    GameDriver game(project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleChallenge));
    ASSERT_TRUE(WaitCursor(game, "challenge list shown", kChallengeCursor));
    const std::vector<DWORD> rowsBefore = Pixels(game, kChallengeRows);
    EXPECT_FALSE(FileExists(project.Path(kChallengeFile)));

    ASSERT_TRUE(game.PressUntil("challenge world 1", 'Z', [&] { return IsStageShown(game.Capture()); }));
    ASSERT_TRUE(PlayToTheClear(game));
    ASSERT_TRUE(game.PressUntil("result left", 'Z', [&] { return !IsShown(game, {kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH}); }));
    ASSERT_TRUE(game.WaitFile("challenge progress", project.Path(kChallengeFile)));
    ASSERT_TRUE(WaitCursor(game, "challenge list again", kChallengeCursor));
    game.Screenshot("challenge_list");
    // The mark, the best score and the second row: the rows drawn otherwise.
    EXPECT_TRUE(Pixels(game, kChallengeRows) != rowsBefore);
    cSaveData progress;
    ASSERT_TRUE(ReadProgress(project, kChallengeFile, &progress));
    ASSERT_GE(progress.m_vWorldResults.GetSize(), 2);
    EXPECT_EQ(progress.m_vWorldResults[0].m_bCleared, 1);
    EXPECT_EQ(progress.m_vWorldResults[1].m_bCleared, 0);
    EXPECT_EQ(progress.m_nWorldsOpened, 2);

    // Cancel goes to the title.
    ASSERT_TRUE(PressUntilChanged(game, "challenge left", 'X', {0, 0, 640, 480}));
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    EXPECT_TRUE(Quit(game));
    printf("challenge run: %.1f s\n", (GetTickCount() - dwStart) / 1000.0);
}

TEST(OptionRun, OptionsAreKeptAcrossARestartAndRuleTheNextRegistration)
{
    const DWORD dwStart = GetTickCount();
    TestProject project{TestProject::FromSample{1}};
    ASSERT_TRUE(PrepareStoryProject(project));
    std::vector<DWORD> values;
    {
        GameDriver game(project);
        ASSERT_TRUE(WaitTitleScreen(game));
        ASSERT_TRUE(LeaveTitleBy(game, kTitleOptions));
        ASSERT_TRUE(WaitCursor(game, "options shown", kOptionCursor));
        // Down to "SE": volume 7 down to 3; "ランキング登録" 0 down to 3 (it wraps).
        ASSERT_TRUE(PressUntilChanged(game, "option row", VK_DOWN, kOptionCursor));
        ASSERT_TRUE(EditOptionDown(game, kRowVolume, 4));
        ASSERT_TRUE(EditOptionDown(game, kRowRankingMode, 1));
        // "ランキング登録名": the name dialog on the options' name.
        ASSERT_TRUE(PressUntilChanged(game, "option row", VK_DOWN, kOptionCursor));
        const std::vector<DWORD> nameBefore = Pixels(game, OptionValue(kRowName));
        HWND hNameDlg = game.OpenDialogBy("name dialog", 'Z', [&] { return game.FindNameDialog(); });
        ASSERT_NE(hNameDlg, nullptr);
        EXPECT_EQ(ItemTextBounded(hNameDlg, 1003), "aaa");
        ASSERT_TRUE(game.TypeName("name typed", hNameDlg, L"XYZ"));
        game.Hold(VK_RETURN, hNameDlg);
        ASSERT_TRUE(game.WaitClosed("name dialog closed", hNameDlg));
        // The panel drawn again with the new name, where the dialog was.
        ASSERT_TRUE(game.WaitFor("name shown", [&] { return ShowsChange(Pixels(game, OptionValue(kRowName)), nameBefore); }));
        ASSERT_TRUE(WaitCursor(game, "options with the name", kOptionCursor));
        game.Screenshot("options");
        values = game.Capture().Rect(kOptionValues.x, kOptionValues.y, kOptionValues.w, kOptionValues.h);
        // "もどる": the title, and Option.dat holds the values.
        ASSERT_TRUE(PressUntilChanged(game, "option row", VK_DOWN, kOptionCursor));
        ASSERT_TRUE(PressUntilChanged(game, "options left", 'Z', {0, 0, 640, 480}));
        ASSERT_TRUE(game.WaitTitle());
        ASSERT_TRUE(game.WaitFile("options saved", project.Path("user_data\\Option.dat")));
        cOption saved;
        ASSERT_TRUE(saved.Load(project.Path("user_data\\Option.dat").c_str()));
        EXPECT_EQ(saved.m_nVolume, 3);
        EXPECT_EQ(saved.m_nRankingMode, kAutoFixedName);
        EXPECT_STREQ(saved.m_strName.GetStr(), "XYZ");
        EXPECT_EQ(saved.m_bMusic, 1);
        EXPECT_TRUE(Quit(game));
    }

    // After a restart the options show the same values.
    GameDriver game(project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleOptions));
    ASSERT_TRUE(WaitCursor(game, "options shown", kOptionCursor));
    game.Screenshot("options_restarted");
    EXPECT_TRUE(game.WaitFor("options values", [&] { return LooksTheSame(Pixels(game, kOptionValues), values); }, 30000))
        << "the options show other values";
    ASSERT_TRUE(PressUntilChanged(game, "options left", 'X', {0, 0, 640, 480}));
    ASSERT_TRUE(game.WaitTitle());

    // Free play: decide on the result registers "XYZ" with no dialog.
    HWND hStageDlg = ChooseTitleDialog(game, kTitleOptions, kTitleFree, "ステージファイルの選択");
    ASSERT_NE(hStageDlg, nullptr);
    game.AnswerFileDialog(hStageDlg, kClearStageName);
    ASSERT_TRUE(game.WaitClosed("stage dialog closed", hStageDlg));
    ASSERT_TRUE(PlayToTheClear(game));
    ASSERT_TRUE(game.PressUntil("registered", 'Z', [&] { return FirstRankNames(project) == std::vector<std::string>(5, "XYZ"); }));
    EXPECT_EQ(game.FindNameDialog(), nullptr);
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    EXPECT_TRUE(Quit(game));
    printf("option run: %.1f s\n", (GetTickCount() - dwStart) / 1000.0);
}

}  // namespace
