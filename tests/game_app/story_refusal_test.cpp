// What the player sees on Game.exe when a world, a save or a progress file fails: one box, and
// the Game goes on where it was (or at the title); it never closes or loops.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "game_driver.h"
#include "story_project.h"

namespace {

const char kMissingStage[] = "data\\stg4\\Missing.stg4_410";
const char kMissingStageBox[] = "ステージファイル data\\stg4\\Missing.stg4_410 が読み込めません！";

const ScreenRect kWholeScreen = {0, 0, 640, 480};
const ScreenRect kTitleTop = {0, 0, 640, 200};

class StoryRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_project.WriteText("System.ini", TestProject::WindowedIni(1, 0));
    }

    // One box with this text so far.
    void ExpectOneBox(GameDriver& game, const std::string& text)
    {
        ASSERT_TRUE(game.WaitBoxes("box", 1));
        const std::vector<SeenMessageBox> boxes = game.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "エラー");
        EXPECT_NE(boxes[0].text.find(text), std::string::npos) << boxes[0].text;
    }

    // The title entry chosen while the progress file is damaged: one box names it, and it is
    // kept aside as "<file>.damaged".
    void ChooseWithTheFileDamaged(GameDriver& game, int nEntry, const char* pszFile)
    {
        const Bytes damaged = ReadAllBytes(m_project.Path(pszFile));
        ASSERT_TRUE(WaitTitleScreen(game));
        ASSERT_TRUE(MoveTitleCursor(game, kTitleNewGame, nEntry));
        // A key held while a frame is late is not seen: pressed again until the box shows.
        game.PressUntil("decide", 'Z', [&] { return !game.Boxes().empty(); });
        ExpectOneBox(game, std::string(pszFile) + " が破損しています！");
        EXPECT_EQ(ReadAllBytes(m_project.Path(std::string(pszFile) + ".damaged")), damaged);
        EXPECT_FALSE(FileExists(m_project.Path(pszFile)));
    }

    TestProject m_project{TestProject::FromSample{1}};
};

TEST_F(StoryRefusal, AMissingStageFromTheConfirmationStepsTheWalkerBack)
{
    ASSERT_TRUE(PointWorld1At(m_project, kMissingStage, false));
    GameDriver game(m_project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleNewGame));
    ASSERT_TRUE(WaitWorldMap(game));
    for (int x = kStartX; x < kWorld1X - 1; ++x) ASSERT_TRUE(StepWalker(game, VK_RIGHT));
    const std::vector<DWORD> beside = Pixels(game, kMapAboveWalker);
    ASSERT_TRUE(game.PressUntil("play confirmation", VK_RIGHT, [&] { return IsPlayConfirmShown(game.Capture()); }));
    ExpectOneBox(game, kMissingStageBox);
    // "ステージに挑む" has nothing to play: the walker is back beside the world.
    ASSERT_TRUE(ChooseUpperRow(game, "play the missing stage", kPlayConfirm));
    ASSERT_TRUE(WaitWorldMap(game));
    EXPECT_TRUE(game.WaitFor("walker back", [&] { return Pixels(game, kMapAboveWalker) == beside; }, 30000))
        << "the walker did not step back";
    // It still walks, and no second box came.
    ASSERT_TRUE(StepWalker(game, VK_LEFT));
    EXPECT_EQ(game.Boxes().size(), 1u);
    EXPECT_TRUE(Quit(game));
}

TEST_F(StoryRefusal, AMissingStageUnderTheStartCellLeadsToTheTitle)
{
    ASSERT_TRUE(PointWorld1At(m_project, kMissingStage, true));
    GameDriver game(m_project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleNewGame));
    ExpectOneBox(game, kMissingStageBox);
    // The title again, its menu working: "しゅうりょう" ends the Game.
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_EQ(QuitFromTitle(game, kTitleNewGame), 0);
    EXPECT_EQ(game.Boxes().size(), 1u);
}

TEST_F(StoryRefusal, AChallengeWorldWithoutItsFileIsRefusedAndTheListStays)
{
    ASSERT_TRUE(PrepareStoryProject(m_project));
    m_project.Remove("data\\stg4\\c01-1.stg4_410");
    GameDriver game(m_project);
    ASSERT_TRUE(WaitTitleScreen(game));
    const std::vector<DWORD> titleTop = Pixels(game, kTitleTop);
    ASSERT_TRUE(LeaveTitleBy(game, kTitleChallenge));
    ASSERT_TRUE(WaitCursor(game, "challenge list shown", kChallengeCursor));
    game.PressUntil("decide", 'Z', [&] { return !game.Boxes().empty(); });
    ExpectOneBox(game, "c01-1.stg4");
    EXPECT_NE(game.Boxes()[0].text.find("が読み込めません！"), std::string::npos) << game.Boxes()[0].text;
    // No stage: the list stays, and cancel leads to the title.
    ASSERT_TRUE(WaitCursor(game, "challenge list kept", kChallengeCursor));
    EXPECT_FALSE(IsStageShown(game.Capture()));
    ASSERT_TRUE(game.PressUntil("challenge left after the box", 'X', [&] { return Pixels(game, kTitleTop) == titleTop; }));
    EXPECT_TRUE(Quit(game));
}

TEST_F(StoryRefusal, ADamagedChallengeFileIsSetAsideAndTheListStartsAfresh)
{
    ASSERT_TRUE(PrepareStoryProject(m_project));
    ASSERT_TRUE(WriteProgress(m_project, kChallengeFile, true));
    GameDriver game(m_project);
    ChooseWithTheFileDamaged(game, kTitleChallenge, kChallengeFile);
    // The list of a fresh progress: world 1 plays.
    ASSERT_TRUE(WaitCursor(game, "challenge list shown", kChallengeCursor));
    ASSERT_TRUE(game.PressUntil("challenge world 1 after the box", 'Z', [&] { return IsStageShown(game.Capture()); }));
    ASSERT_TRUE(PlayToTheClear(game));
    EXPECT_EQ(game.Boxes().size(), 1u);
    EXPECT_TRUE(Quit(game));
}

TEST_F(StoryRefusal, ADamagedSlotIsSetAsideAndCannotBeContinued)
{
    ASSERT_TRUE(WriteProgress(m_project, kStorySlot1, true));
    GameDriver game(m_project);
    ChooseWithTheFileDamaged(game, kTitleContinue, kStorySlot1);
    // Slot 1 is refused: the slot list stays (cancel then leads to the title menu, where on
    // the world map it would open the save menu).
    ASSERT_TRUE(WaitCursor(game, "slot list shown", kSlotCursor));
    // A frame of the slot list read the decide: a scene change would show from that frame.
    ASSERT_TRUE(game.Hold('Z')) << "no frame read the decide";
    ASSERT_TRUE(WaitCursor(game, "slot list kept", kSlotCursor));
    ASSERT_TRUE(PressUntilChanged(game, "slot list left", 'X', kWholeScreen));
    ASSERT_TRUE(game.WaitTitle());
    EXPECT_EQ(game.Boxes().size(), 1u);
    EXPECT_TRUE(Quit(game));
}

TEST_F(StoryRefusal, ASaveThatCannotReplaceTheSlotFileKeepsTheOldOne)
{
    ASSERT_TRUE(WriteProgress(m_project, kStorySlot1, false));
    const std::string slotPath = m_project.Path(kStorySlot1);
    const Bytes old = ReadAllBytes(slotPath);
    // The old file held open by another program, sharing nothing: the save's new file cannot
    // take its place. (A read-only folder or file does not stop a save here: the tests run
    // as the superuser, and the save renames its finished file over the old one.)
    HANDLE hHeld = CreateFileA(slotPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    GameDriver game(m_project);
    ASSERT_TRUE(WaitTitleScreen(game));
    ASSERT_TRUE(LeaveTitleBy(game, kTitleNewGame));
    ASSERT_TRUE(WaitWorldMap(game));
    ASSERT_TRUE(OpenSaveMenu(game));
    ASSERT_TRUE(game.PressUntil("slot list", 'Z', [&] { return !IsShown(game, kSaveMenu); }));
    ASSERT_TRUE(WaitCursor(game, "slot list shown", kSlotCursor));
    ASSERT_TRUE(game.PressUntil("save confirmation", 'Z', [&] { return IsShown(game, kSaveConfirm); }));
    ASSERT_TRUE(ChooseUpperRow(game, "save", kSaveConfirm));
    ExpectOneBox(game, "user_data\\story\\Story01.dat に保存できませんでした！");
    CloseHandle(hHeld);
    EXPECT_EQ(ReadAllBytes(slotPath), old);
    // The slot list still works: back to the menu and to the map.
    ASSERT_TRUE(game.PressUntil("slot list left", 'X', [&] { return IsShown(game, kSaveMenu); }));
    ASSERT_TRUE(game.PressUntil("back to the map", 'X', [&] { return !IsShown(game, kSaveMenu); }));
    ASSERT_TRUE(WaitWorldMap(game));
    EXPECT_TRUE(Quit(game));
}

}  // namespace
