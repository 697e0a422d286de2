// The world map on the front-end scene fixture (both back ends): the lives window, a world
// entered from the start cell and from the play confirmation, a stage that cannot be read, the
// ranking panel with a cleared world's name and best score, the automatic save back from a
// stage and the walker's return after a miss.
#include "front_scene_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actor_globals.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "game_start.h"
#include "ranking.h"
#include "save_data.h"
#include "scene.h"
#include "scene_title.h"
#include "scene_worldmap.h"
#include "stage.h"
#include "system.h"
#include "worldmap.h"

namespace {

// The world map on the sample: the start cell (9, 7), a road to the world at (13, 7), which
// cannot be passed before it is cleared and starts data\stg4\Sample.stg4_410.
class WorldMapScene : public FrontScene {
protected:
    void SetUp() override
    {
        FrontScene::SetUp();
        g_SceneManager.m_nScene = kSceneWorldMap;
        g_SceneManager.SetMenuChoice(kTitleNewGame);
        g_SceneManager.m_bRanking = 1;
        StartStoryGame();
    }
    cSceneWorldMap* Map() { return dynamic_cast<cSceneWorldMap*>(g_SceneManager.GetScene(kSceneWorldMap)); }
    // Frames until the walker can walk.
    void ToWalk()
    {
        for (int i = 0; i < 200 && !(Map() && Map()->m_nState == kMapWalk); ++i) Frame();
        ASSERT_TRUE(Map() && Map()->m_nState == kMapWalk);
    }
    POINT Walker() { return {g_CursorStack.Top().nIndex[0], g_CursorStack.Top().nIndex[1]}; }
    const cEdWorldEventPage& WorldPage() { return g_WorldMap.FindEvent(13, 7)->m_vPages[0]; }
    // The screen drawn twice, with a change made between: the box around every pixel that
    // differs in the rows from nTop to nBottom (the walker's frames alternate below them).
    RECT ChangedBox(const std::function<void()>& change, int nTop = 0, int nBottom = 480)
    {
        Map()->Draw(true);
        const ScreenShot before = ReadBackBuffer();
        change();
        Map()->Draw(true);
        const ScreenShot after = ReadBackBuffer();
        RECT box = {640, 480, 0, 0};
        if (before.pixels.empty() || after.pixels.empty()) return box;
        for (int y = nTop; y < nBottom; ++y)
            for (int x = 0; x < 640; ++x)
                if (before.At(x, y) != after.At(x, y)) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    void ExpectBox(const RECT& box, int x, int y, int w, int h)
    {
        EXPECT_EQ(box.left, x);
        EXPECT_EQ(box.top, y);
        EXPECT_EQ(box.right - box.left, w);
        EXPECT_EQ(box.bottom - box.top, h);
    }
    std::vector<std::string> TakeBoxes()
    {
        std::vector<std::string> texts;
        for (const SeenMessageBox& box : m_boxes->Seen()) texts.push_back(box.text);
        m_boxes = std::make_unique<MessageBoxWatcher>();
        return texts;
    }
};

TEST_P(WorldMapScene, TheLivesWindowIsAsWideAsTheLivesAndShowsInfinityAsOneCell)
{
    ToWalk();
    EXPECT_EQ(Requests(kMsgPlayBgm).at(0).wParam, 1u);
    // The lives window appears and goes with the System's switch: 12 lives, two digits, a
    // window of 48 x 20 at (573, 17) and its frame one dot around it.
    g_SaveData.m_nLives = 12;
    g_System.m_bStoryLivesOnMap = 0;
    ExpectBox(ChangedBox([] { g_System.m_bStoryLivesOnMap = 1; }, 0, 64), 572, 16, 50, 22);
    // Infinite lives: one cell (a window 32 wide at 589), and its sign differs from a digit's.
    g_System.m_bStoryLivesOnMap = 0;
    g_SaveData.m_nLives = 999999;
    ExpectBox(ChangedBox([] { g_System.m_bStoryLivesOnMap = 1; }, 0, 64), 588, 16, 34, 22);
    const RECT sign = ChangedBox([] { g_SaveData.m_nLives = 5; }, 0, 64);
    EXPECT_GE(sign.left, 589 + 16);
    EXPECT_LT(sign.left, sign.right);
}

TEST_P(WorldMapScene, AWorldOnTheStartCellIsEnteredRightAfterTheFadeIn)
{
    g_WorldMap.m_nStartX = 13;
    StartStoryGame();
    // While its page's condition fails the world is not there: the walker just walks.
    g_WorldMap.FindEvent(13, 7)->m_vPages[0].m_nRequiredWorld = 5;
    ToWalk();
    EXPECT_EQ(Map()->Page(), nullptr);
    Press(1);
    EXPECT_EQ(Walker().x, 12);
    Press(2);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    // A new game with the world there.
    g_WorldMap.FindEvent(13, 7)->m_vPages[0].m_nRequiredWorld = 0;
    g_SceneManager.m_nScene = kSceneTitle;
    Frame();
    g_SceneManager.m_nScene = kSceneWorldMap;
    StartStoryGame();
    m_requests.clear();
    const int nFrames = FramesToNextScene();
    EXPECT_GT(nFrames, 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneStage);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneWorldMap);
    EXPECT_EQ(Requests(kMsgPlaySound).size(), 0u) << "no confirmation";
    cSaveData& save = g_SaveData;
    EXPECT_EQ(save.m_pPage, &WorldPage());
    EXPECT_EQ(save.m_nWorld, 1);
    EXPECT_EQ(save.m_nStage, 1);
    EXPECT_STREQ(save.m_strStageStem.GetStr(), "data\\stg4\\Sample.");
    EXPECT_EQ(save.m_nStartLives, 999999);  // the sample's story lives are infinite
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "data\\stg4\\Sample.stg4_410");
    // A miss that goes back to the map leaves the walker where it stood, not in a corner.
    EXPECT_EQ(save.m_nPrevMapX, 13);
    EXPECT_EQ(save.m_nPrevMapY, 7);
}

TEST_P(WorldMapScene, AWorldThatCannotBePassedAsksAtOnceAndTheWalkerStepsBack)
{
    ToWalk();
    for (int i = 0; i < 3; ++i) Press(2);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    Frame(2);  // onto the world
    EXPECT_EQ(Map()->m_nState, kMapConfirm);
    Frame();
    EXPECT_EQ(SoundCount(1), 1) << "the confirmation opens with the decide sound";
    EXPECT_EQ(CursorRow(), 1) << "on やっぱりやめる";
    const int x = 304 - 16 * 8 / 2;  // "ステージに挑む" and a cursor column: 8 cells
    EXPECT_EQ(g_CursorStack.Top().x, x);
    EXPECT_EQ(g_CursorStack.Top().y, 260 + 16);
    Press(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(g_CursorStack.GetDepth(), 1);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Walker().y, 7);
    EXPECT_EQ(Map()->ViewOrigin().x, 12 - 9);

    // Again, and "ステージに挑む": the stage follows, facing right.
    Frame(2);
    Frame();
    Press(4);
    EXPECT_EQ(CursorRow(), 0);
    Frame(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStage);
    EXPECT_EQ(g_SaveData.m_nWalkerDir, kFacingRight);
    EXPECT_EQ(g_SaveData.m_nMapX, 13);
    EXPECT_EQ(g_SaveData.m_pPage, &WorldPage());
}

TEST_P(WorldMapScene, AMissingStageIsToldOnceAndNeverEntered)
{
    DeleteFileA("data\\stg4\\Sample.stg4_410");
    const std::string text = "ステージファイル data\\stg4\\Sample.stg4_410 が読み込めません！";
    // From the confirmation: told once, "ステージに挑む" only closes, the walker steps back.
    ToWalk();
    for (int i = 0; i < 4; ++i) Press(2);
    ASSERT_EQ(Map()->m_nState, kMapConfirm);
    Press(4);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{text});
    Press(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_TRUE(TakeBoxes().empty());

    // From the fade-in: told once, and the title follows; the Game stays open.
    g_WorldMap.m_nStartX = 13;
    StartStoryGame();
    g_SceneManager.m_nScene = kSceneTitle;
    Frame();
    g_SceneManager.m_nScene = kSceneWorldMap;
    TakeCloses();
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneTitle);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{text});
    EXPECT_EQ(TakeCloses(), 0);
}

TEST_P(WorldMapScene, AClearedWorldShowsItsPictureNameBestAndRanking)
{
    g_SaveData.m_nMapX = 13;
    g_SaveData.m_vWorldCleared[1] = 1;
    g_SaveData.RecordBest(cString("data\\stg4\\Sample."), 4321);
    // The stage's ranking with one name in it.
    g_Ranking.Clear();
    g_Ranking.m_vLists[0].Insert(cString("ABC"), 4321);
    ASSERT_TRUE(g_Ranking.SaveFor(kRecordStory, "data\\stg4\\Sample."));
    g_Ranking.Clear();
    g_SaveData.m_bRankingShown = 1;
    // A second world, not cleared, in view.
    cEdWorldEvent second = *g_WorldMap.FindEvent(13, 7);
    second.m_vPages[0].m_nWorldNo = 2;
    g_WorldMap.PutEvent(second, 11, 5);
    ToWalk();
    EXPECT_EQ(Map()->Best(), 4321);
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].strName, cString("ABC"));
    Frame();
    Screenshot("worldmap", GetParam().pszName);

    // A world name is plain text: "%" stays as it is. Four characters: a window 64 wide
    // centred on 304, above the best score.
    cString& name = const_cast<cEdWorldEventPage&>(WorldPage()).m_strWorldName;
    name.Set("%d%%");
    Map()->Draw(true);
    const std::vector<DWORD> drawn = ReadBackBuffer().pixels;
    name.Set("");
    Map()->Draw(true);
    g_Font[1].DrawWindow(&BackBufferSD, 272, 184, 64, 16);
    g_Font[1].Draw(&BackBufferSD, 272, 184, "%d%%", TRUE);
    EXPECT_TRUE(ReadBackBuffer().pixels == drawn);

    // C hides and shows the panel at (367, 64), 272 x 352, with the page-switch sound.
    const RECT panel = ChangedBox([this] {
        Press(0, kButtonThird);
        EXPECT_EQ(g_SaveData.m_bRankingShown, 0);
    }, 0, 224);
    ExpectBox(panel, 367, 64, 272, 160);
    EXPECT_EQ(SoundCount(6), 1);
    Press(0, kButtonThird);
    EXPECT_EQ(g_SaveData.m_bRankingShown, 1);
    // V steps the item only when two or more are on.
    g_System.m_vRanking[kRecordStory].m_vbColumns.assign({1, 0, 0, 0, 0});
    Press(0, kButtonFourth);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 0);
    g_System.m_vRanking[kRecordStory].m_vbColumns.assign({1, 0, 1, 0, 0});
    Press(0, kButtonFourth);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 2);
    EXPECT_EQ(SoundCount(6), 3);

    // The cleared world can be passed: walking off and on asks nothing.
    Press(1);
    Press(2);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(Walker().x, 13);
}

TEST_P(WorldMapScene, BackFromAStageTheMapSavesOnceAndAMissLetsTheWalkerOff)
{
    // Back from a miss on the uncleared world: the walker is put back where it came from,
    // and the slot of an auto-saving game is written.
    g_SaveData.m_nMapX = 13;
    g_SaveData.m_nPrevMapX = 12;
    g_SaveData.m_nPrevMapY = 7;
    g_SaveData.m_bBackToMap = 1;
    g_SaveData.m_nSaveSlot = 4;
    g_SaveData.m_bAutoSave = 1;
    g_SceneManager.m_nPrevScene = kSceneStage;
    DeleteFileA(MakeStoryPath(4).GetStr());
    ToWalk();
    EXPECT_TRUE(FileExists(MakeStoryPath(4).GetStr()));
    EXPECT_EQ(g_SaveData.m_bBackToMap, 0);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Map()->m_nState, kMapWalk);

    // Cancel: the save menu, the walker's cell kept; nothing saved on the way.
    DeleteFileA(MakeStoryPath(4).GetStr());
    Press(4);
    Frame(0, kButtonCancel);
    EXPECT_EQ(SoundCount(4), 1);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneSave);
    EXPECT_EQ(g_SaveData.m_nMapY, 6);
    FramesToNextScene();
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneWorldMap);
    Frame();
    // Back from the save menu: no save.
    g_SceneManager.m_nPrevScene = kSceneSave;
    g_SceneManager.m_nScene = kSceneWorldMap;
    ToWalk();
    EXPECT_FALSE(FileExists(MakeStoryPath(4).GetStr()));
    EXPECT_EQ(Walker().y, 6);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, WorldMapScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
