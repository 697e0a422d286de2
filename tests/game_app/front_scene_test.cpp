// The title scene on the front-end scene fixture (both back ends): its menus, slot list and
// choices. Also the ranking panels drawn on the device.
#include "front_scene_fixture.h"

#include <string>
#include <vector>

#include "actor_globals.h"
#include "blit.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "mainwnd.h"
#include "../../game/gfx/palette.h"  // the display palette, not the palette set of the data model
#include "ranking.h"
#include "save_data.h"
#include "scene.h"
#include "scene_title.h"
#include "stage.h"
#include "system.h"

namespace {

TEST_P(FrontScene, TheTitleStartsWithItsMusicAndShowsOnlyTheShownEntries)
{
    g_System.m_bTitleImage = 0;
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    ASSERT_FALSE(Requests(kMsgPlayBgm).empty());
    EXPECT_EQ(Requests(kMsgPlayBgm)[0].wParam, 0u);
    EXPECT_EQ(Title()->Entries(), (std::vector<int>{0, 1, 4, 5, 6}));
    EXPECT_EQ(Title()->MenuX(), 192);

    // Row 2 is the replay entry: its dialog is asked for, and its cancel keeps the menu.
    Press(8);
    Press(8);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(g_CursorStack.Top().x, 192);
    EXPECT_EQ(g_CursorStack.Top().y, 240 + 64);
    Screenshot("title", GetParam().pszName);
    Press(0, kButtonDecide);
    EXPECT_EQ(Requests(kMsgChooseReplay).size(), 1u);
    EXPECT_EQ(SoundCount(1), 1);
    EXPECT_EQ(g_SceneManager.m_nMenuChoice, kTitleReplay);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordReplay);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);

    // Up from the first row wraps to the last.
    Press(4);
    Press(4);
    Press(4);
    EXPECT_EQ(CursorRow(), 4);
}

TEST_P(FrontScene, AMissingTitlePictureClosesTheGameAndTheSceneGoesOn)
{
    DeleteFileA("bmp\\Title.bmp");
    TakeCloses();
    ToMenu();
    EXPECT_GE(TakeCloses(), 1);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "bmp\\Title.bmp の読み込みに失敗！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
}

TEST_P(FrontScene, EveryEntryHiddenShowsEntryZeroAlone)
{
    for (cEdSysMenuItem& item : g_System.m_vTitleMenu) item.m_bShow = 0;
    ToMenu();
    EXPECT_EQ(Title()->Entries(), std::vector<int>{0});
}

TEST_P(FrontScene, TheNextSceneIsRequestedInTheFrameTheFadeOutCompletes)
{
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    for (int i = 0; i < 3; ++i) Press(8);
    Frame(0, kButtonDecide);  // the options
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneOption);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneTitle);
    // The fade-out takes several frames; the frame it completes clears the screen to colour
    // 16 and hands over.
    const int nFrames = FramesToNextScene();
    EXPECT_GT(nFrames, 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneOption);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneTitle);
    EXPECT_EQ(ReadBackBuffer().At(320, 240), PalNumToRGB(16) & 0xFFFFFF);
}

TEST_P(FrontScene, BackAtTheTitleTheCursorIsOnTheEntryChosenLastAndAHeldDecideDoesNotActAgain)
{
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    for (int i = 0; i < 3; ++i) Press(8);
    // Decide stays held through the fade-out, the options and the new title's fade-in.
    for (int i = 0; i < 200 && g_SceneManager.m_nScene == kSceneTitle; ++i) Frame(0, kButtonDecide);
    ASSERT_EQ(g_SceneManager.m_nScene, kSceneOption);
    for (int i = 0; i < 5; ++i) Frame(0, kButtonDecide);
    g_SceneManager.m_nScene = kSceneTitle;
    for (int i = 0; i < 200 && !(Title() && Title()->m_nState == kTitleMenu); ++i) Frame(0, kButtonDecide);
    const int nDecides = SoundCount(1);
    for (int i = 0; i < 30; ++i) Frame(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), nDecides);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    // The options row (3 of the five shown).
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_EQ(g_CursorStack.Top().y, 240 + 96);
    // A new press acts.
    Frame();
    Frame(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), nDecides + 1);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
}

TEST_P(FrontScene, ThePictureMenuShowsTheBandsOfTheShownEntriesCentred)
{
    // GameMode.bmp 200 wide: one 32-dot band per entry, each its own colour.
    const std::vector<Rgb> bands = {{200, 40, 40},  {40, 200, 40},  {40, 40, 200}, {200, 200, 40},
                                    {40, 200, 200}, {200, 40, 200}, {120, 120, 60}};
    std::vector<Rgb> pixels;
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < 200; ++x) pixels.push_back(bands[static_cast<size_t>(y / 32)]);
    WriteAllBytes("bmp\\GameMode.bmp", MakeBmp24(200, 224, pixels));
    g_System.m_bTitleImage = 1;
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    EXPECT_EQ(Title()->MenuX(), 188);
    Screenshot("picture", GetParam().pszName);
    Frame(8);
    EXPECT_EQ(g_CursorStack.Top().x, 188);
    const ScreenShot screen = ReadBackBuffer();
    // Rows 0, 1, 2 show bands 0, 1 and 4; the band starts 32 dots right of the menu's edge.
    const int anEntries[] = {0, 1, 4, 5, 6};
    for (int row = 0; row < 5; ++row) {
        const DWORD dw = screen.At(188 + 32 + 100, 240 + 32 * row + 16);
        EXPECT_TRUE(Near(dw, Rgb32(bands[static_cast<size_t>(anEntries[row])]))) << row << " " << std::hex << dw;
    }
    EXPECT_TRUE(Near(screen.At(188 + 32 + 2, 256), Rgb32(bands[0])));
    EXPECT_TRUE(Near(screen.At(188 + 32 + 197, 256), Rgb32(bands[0])));
}

TEST_P(FrontScene, TheSlotListPagesAndRefusesEmptyAndVanishedSlots)
{
    g_SaveData.Reset();
    g_SaveData.m_nScore = 1234;
    ASSERT_EQ(1, g_SaveData.SaveSlot(2));
    ASSERT_EQ(1, g_SaveData.SaveSlot(3));
    g_SaveData.m_nScore = 0;
    ToMenu();
    Press(8);
    Press(0, kButtonDecide);  // つづきから
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    Frame();
    EXPECT_EQ(g_SaveSlotInfo[2].m_bValid, 1);
    EXPECT_EQ(g_SaveSlotInfo[0].m_bValid, 0);
    Screenshot("slots", GetParam().pszName);

    // Left on the first page: slot 1.
    Press(8);
    Press(8);
    Press(1);
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_EQ(g_CursorStack.Top().y, 160);
    EXPECT_EQ(g_CursorStack.Top().x, 152);
    // An empty slot: the refusal sound, the list stays.
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(3), 1);
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    // Right pages by nine rows; on the last page it goes to slot 99.
    Press(2);
    EXPECT_EQ(CursorRow(), 9);
    for (int i = 0; i < 12; ++i) Press(2);
    EXPECT_EQ(CursorRow(), 98);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 16 * 9);

    // Slot 4 vanished since the listing: refused with a box naming it, the progress kept.
    DeleteFileA(MakeStoryPath(3).GetStr());
    for (int i = 0; i < 20; ++i) Press(1);
    Press(8);
    Press(8);
    Press(8);
    ASSERT_EQ(CursorRow(), 3);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(3), 2);
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    EXPECT_EQ(g_SaveSlotInfo[3].m_bValid, 0);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "user_data\\story\\Story04.dat の読み込みに失敗しました！");
    m_boxes = std::make_unique<MessageBoxWatcher>();

    // Slot 3 reads: the world map follows with its progress.
    Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SaveData.m_nScore, 1234);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneWorldMap);
}

TEST_P(FrontScene, CancelInTheSlotListReturnsToTheMenuOnContinue)
{
    ToMenu();
    Press(8);
    Press(0, kButtonDecide);
    Frame();
    Press(8);
    Press(0, kButtonCancel);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    EXPECT_EQ(g_CursorStack.GetDepth(), 1);
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(SoundCount(2), 1);
}

TEST_P(FrontScene, QuitClosesTheGameAndTheDialogsKeepTheMenuWhenCancelled)
{
    ToMenu();
    TakeCloses();
    for (int i = 0; i < 6; ++i) Press(8);  // しゅうりょう
    Press(0, kButtonDecide);
    EXPECT_EQ(TakeCloses(), 1);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);

    // フリー: the stage-file request; cancelled keeps the menu, chosen plays the stage.
    for (int i = 0; i < 3; ++i) Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(Requests(kMsgChooseStage).size(), 1u);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    s_nStageAnswer = 1;
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStage);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordFree);
    EXPECT_EQ(g_SceneManager.m_bRanking, g_System.m_vRanking[kRecordFree].m_bOn);
}

TEST_P(FrontScene, ChallengeWithoutAReadableChallengeFileStartsAFreshProgress)
{
    g_System.m_nChallengeWorlds = 3;
    // A damaged file is set aside with a box, then counts as missing.
    WriteAllBytes(g_pszChallengePath, Bytes{0x9a, 1, 0, 0, 7});
    g_SaveData.m_nScore = 55;
    ToMenu();
    Press(8);
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStageList);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordChallenge);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    ASSERT_EQ(g_SaveData.m_vWorldResults.GetSize(), 3);
    for (const cWorldResult& r : g_SaveData.m_vWorldResults) {
        EXPECT_EQ(r.m_bCleared, 0);
        EXPECT_EQ(r.m_nBest, 0);
    }
    EXPECT_TRUE(FileExists(std::string(g_pszChallengePath) + ".damaged"));
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "user_data\\challenge\\Challenge.dat が破損しています！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
}

TEST_P(FrontScene, TheResultPanelMarksTheRowOfTheRankedItem)
{
    ToMenu();
    // Items 0 and 2 shown (the stage's flags and the free mode's), only item 2 ranked.
    g_SceneManager.SetMenuChoice(kTitleFree);
    cVector<BYTE>& modeItems = g_System.m_vRanking[kRecordFree].m_vbColumns;
    modeItems.assign({1, 0, 1, 0, 0});
    g_Stage.m_vnRanking.assign({1, 0, 1, 0, 0});
    auto draw = [](const cVector<int>& positions) {
        DDClearSurface(&BackBufferSD, 0);
        DrawStageResult(&BackBufferSD, 336, 224, positions);
        return ReadBackBuffer();
    };
    cVector<int> none, second;
    none.assign({-1, -1, -1, -1, -1});
    second.assign({-1, -1, 0, -1, -1});
    const ScreenShot plain = draw(none), marked = draw(second);
    int nDiffer = 0, nOutside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (plain.At(x, y) == marked.At(x, y)) continue;
            ++nDiffer;
            if (x < 336 || x >= 336 + 16 || y < 224 + 16 || y >= 224 + 32) ++nOutside;
        }
    EXPECT_GT(nDiffer, 0);
    EXPECT_EQ(nOutside, 0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FrontScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
