// Story mode on Game.exe end to end with real keys: the unchanged sample from the new game to
// its clear and back to the title, and on the scratch project the clear registered and ranked,
// saved to slot 1, continued after a restart, and saved again by the automatic save.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "game_driver.h"
#include "save_data.h"
#include "story_project.h"

namespace {

// Decide on "はじめから" (the title's first entry) until the world map shows.
bool StartNewGame(GameDriver& game)
{
    return LeaveTitleBy(game, kTitleNewGame) && WaitWorldMap(game);
}

// From the start cell east to world 1: the confirmation opens as the walker steps on it.
bool WalkToWorld1(GameDriver& game)
{
    for (int x = kStartX; x < kWorld1X - 1; ++x)
        if (!StepWalker(game, VK_RIGHT)) return false;
    return game.PressUntil("play confirmation", VK_RIGHT, [&] { return IsPlayConfirmShown(game.Capture()); });
}

// Decide until the result panel is gone.
bool LeaveResult(GameDriver& game)
{
    return game.PressUntil("result left", 'Z', [&] {
        return ShowsNoFramedWindow(game.Capture(), kResultPanelX, kResultPanelY, kResultPanelW, kResultPanelH);
    });
}

struct BackEnd {
    const char* pszName;
    int nDirect3D;
};

class SampleStoryRun : public ::testing::TestWithParam<BackEnd> {};

TEST_P(SampleStoryRun, TheSampleIsPlayedFromTheWorldMapToItsClearAndBackToTheTitle)
{
    const DWORD dwStart = GetTickCount();
    TestProject project{TestProject::FromSample{GetParam().nDirect3D}};
    project.WriteText("System.ini", TestProject::WindowedIni(GetParam().nDirect3D, 0));
    GameDriver game(project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(WalkToWorld1(game));
    ASSERT_TRUE(ChooseUpperRow(game, "play the sample", kPlayConfirm));
    // Holding right clears the sample (its floor route is free of enemies); the flag's world
    // clear leads the sample's world back to the title.
    ASSERT_TRUE(PlayToTheClear(game));
    ASSERT_TRUE(LeaveResult(game));
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    EXPECT_TRUE(Quit(game));
    printf("sample story run (%s): %.1f s\n", GetParam().pszName, (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, SampleStoryRun, ::testing::Values(BackEnd{"Direct3D", 1}, BackEnd{"DirectDraw", 0}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

TEST(StoryRun, AClearIsRankedSavedContinuedAfterARestartAndSavedAgainAutomatically)
{
    const DWORD dwStart = GetTickCount();
    TestProject project{TestProject::FromSample{1}};
    ASSERT_TRUE(PrepareStoryProject(project));
    const std::string slotPath = project.Path(kStorySlot1);
    std::vector<DWORD> onWorld1;
    {
        GameDriver game(project);
        ASSERT_TRUE(WaitTitleScreen(game));
        game.Screenshot("title");
        ASSERT_TRUE(StartNewGame(game));
        ASSERT_TRUE(WalkToWorld1(game));
        ASSERT_TRUE(ChooseUpperRow(game, "play world 1", kPlayConfirm));
        ASSERT_TRUE(game.WaitFor("stage shown", [&] { return IsStageShown(game.Capture()); }));
        game.Screenshot("stage");
        ASSERT_TRUE(PlayToTheClear(game));

        // F3: the name typed, the ranking shown, then back on the map with world 1 cleared.
        HWND hNameDlg = game.OpenDialogBy("name dialog", VK_F3, [&] { return game.FindNameDialog(); });
        ASSERT_NE(hNameDlg, nullptr);
        ASSERT_TRUE(game.TypeName("name typed", hNameDlg, L"ABC"));
        game.Hold(VK_RETURN, hNameDlg);
        ASSERT_TRUE(game.WaitClosed("name dialog closed", hNameDlg));
        ASSERT_TRUE(game.WaitFramedWindow("ranking", kRankListX, kRankListY, kRankListW, kRankListH));
        game.Screenshot("ranking");
        EXPECT_EQ(FirstRankNames(project, "user_data\\story\\Clear.rkg"), std::vector<std::string>(5, "ABC"));
        ASSERT_TRUE(game.PressUntil("ranking closed", 'Z', [&] { return ShowsNoFramedWindow(game.Capture(), kRankListX, kRankListY, kRankListW, kRankListH); }));
        ASSERT_TRUE(LeaveResult(game));
        ASSERT_TRUE(WaitWorldMap(game));
        EXPECT_FALSE(IsPlayConfirmShown(game.Capture())) << "a cleared world is passed";
        onWorld1 = game.Capture().Rect(kMapAboveWalker.x, kMapAboveWalker.y, kMapAboveWalker.w, kMapAboveWalker.h);
        // C shows the ranking panel with the name.
        ASSERT_TRUE(game.PressUntil("map ranking", 'C', [&] { return ShowsFramedWindow(game.Capture(), kMapRanking.x, kMapRanking.y, kMapRanking.w, kMapRanking.h); }));
        game.Screenshot("world_map");

        // X: the save menu; "セーブ" lists the slots, slot 1 saved after the confirmation.
        ASSERT_TRUE(OpenSaveMenu(game));
        game.Screenshot("save_menu");
        ASSERT_TRUE(game.PressUntil("slot list", 'Z', [&] { return !IsShown(game, kSaveMenu); }));
        ASSERT_TRUE(WaitCursor(game, "slot list shown", kSlotCursor));
        game.Screenshot("save_slots");
        ASSERT_TRUE(game.PressUntil("save confirmation", 'Z', [&] { return ShowsFramedWindow(game.Capture(), kSaveConfirm.x, kSaveConfirm.y, kSaveConfirm.w, kSaveConfirm.h); }));
        ASSERT_TRUE(ChooseUpperRow(game, "save", kSaveConfirm));
        ASSERT_TRUE(game.WaitFile("slot 1 written", slotPath));
        cSaveData saved;
        ASSERT_TRUE(ReadProgress(project, kStorySlot1, &saved));
        EXPECT_EQ(saved.m_nSaveSlot, 0);
        EXPECT_EQ(ReadAllBytes(slotPath).at(104), 0);
        ASSERT_GT(saved.m_vWorldCleared.GetSize(), 2);
        EXPECT_EQ(saved.m_vWorldCleared[1], 1);
        EXPECT_EQ(saved.m_vWorldCleared[2], 0);
        EXPECT_EQ(saved.m_nMapX, kWorld1X);

        // Back to the menu, "タイトルへ" asked first.
        ASSERT_TRUE(game.PressUntil("slot list left", 'X', [&] { return IsShown(game, kSaveMenu); }));
        ASSERT_TRUE(MoveSaveMenuCursor(game, kSaveMenuSave, kSaveMenuToTitle));
        ASSERT_TRUE(game.PressUntil("to title", 'Z', [&] { return ShowsFramedWindow(game.Capture(), kToTitleChoice.x, kToTitleChoice.y, kToTitleChoice.w, kToTitleChoice.h); }));
        ASSERT_TRUE(ChooseUpperRow(game, "to title", kToTitleChoice));
        ASSERT_TRUE(game.WaitTitle());
        EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
        EXPECT_TRUE(Quit(game));
    }
    printf("story run, first start: %.1f s\n", (GetTickCount() - dwStart) / 1000.0);

    // After a restart "つづきから" on slot 1: the walker on world 1, cleared.
    GameDriver game(project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleContinue));
    ASSERT_TRUE(WaitCursor(game, "title slot list", kSlotCursor));
    game.Screenshot("continue_slots");
    ASSERT_TRUE(PressUntilChanged(game, "continue", 'Z', {0, 0, 640, 480}));
    ASSERT_TRUE(WaitWorldMap(game));
    EXPECT_TRUE(game.WaitFor("walker on world 1", [&] { return Pixels(game, kMapAboveWalker) == onWorld1; }, 30000))
        << "the walker is not on world 1";

    // Automatic save on: the slot written at once.
    const Bytes before = ReadAllBytes(slotPath);
    ASSERT_TRUE(OpenSaveMenu(game));
    ASSERT_TRUE(MoveSaveMenuCursor(game, kSaveMenuSave, kSaveMenuAutoSave));
    ASSERT_TRUE(game.PressUntil("auto save", 'Z', [&] { return ShowsFramedWindow(game.Capture(), kAutoSaveChoice.x, kAutoSaveChoice.y, kAutoSaveChoice.w, kAutoSaveChoice.h); }));
    ASSERT_TRUE(ChooseUpperRow(game, "auto save on", kAutoSaveChoice));
    ASSERT_TRUE(game.WaitFor("slot saved again", [&] { return ReadAllBytes(slotPath) != before; }));
    ASSERT_TRUE(game.PressUntil("back to the map", 'X', [&] { return !IsShown(game, kSaveMenu); }));
    ASSERT_TRUE(WaitWorldMap(game));

    // World 2 below world 1, there since world 1 is cleared: its clear saves the slot.
    const Bytes beforeWorld2 = ReadAllBytes(slotPath);
    ASSERT_TRUE(game.PressUntil("world 2 confirmation", VK_DOWN, [&] { return IsPlayConfirmShown(game.Capture()); }));
    ASSERT_TRUE(ChooseUpperRow(game, "play world 2", kPlayConfirm));
    ASSERT_TRUE(PlayToTheClear(game));
    ASSERT_TRUE(LeaveResult(game));
    ASSERT_TRUE(WaitWorldMap(game));
    ASSERT_TRUE(game.WaitFor("slot saved after world 2", [&] { return ReadAllBytes(slotPath) != beforeWorld2; }));
    cSaveData saved;
    ASSERT_TRUE(ReadProgress(project, kStorySlot1, &saved));
    EXPECT_EQ(saved.m_nSaveSlot, 0);
    EXPECT_EQ(saved.m_bAutoSave, 1);
    EXPECT_EQ(saved.m_vWorldCleared[1], 1);
    EXPECT_EQ(saved.m_vWorldCleared[2], 1);
    EXPECT_EQ(saved.m_nMapY, kWorld2Y);
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    EXPECT_TRUE(Quit(game));
    printf("story run: %.1f s\n", (GetTickCount() - dwStart) / 1000.0);
}

}  // namespace
