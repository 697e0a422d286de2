// The challenge world list on the front-end scene fixture (both back ends): its panel and
// cursor, the ranking view, a cleared world coming back from the stage and from the title,
// and a world whose stage file is missing.
#include "front_scene_fixture.h"

#include <string>
#include <vector>

#include "actor_globals.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "ranking.h"
#include "save_data.h"
#include "scene.h"
#include "scene_stage_list.h"
#include "scene_title.h"
#include "system.h"

namespace {

class StageListScene : public FrontScene {
protected:
    // A challenge progress of nWorlds worlds, nOpened of them opened, and the list as the
    // title starts it.
    void StartList(int nWorlds, int nOpened, int bAllWorlds)
    {
        g_System.m_nChallengeWorlds = nWorlds;
        g_System.m_bChallengeAllWorlds = bAllWorlds;
        g_System.m_vRanking.At(kRecordChallenge).m_bOn = 0;
        g_SaveData.Reset();
        g_SaveData.m_vWorldResults.assign(static_cast<size_t>(nWorlds), cWorldResult());
        g_SaveData.m_nWorldsOpened = nOpened;
        g_SceneManager.SetMenuChoice(kTitleChallenge);
        g_SceneManager.m_bRanking = 0;
        g_SceneManager.m_nScene = kSceneStageList;
    }
    cSceneStageList* List() { return dynamic_cast<cSceneStageList*>(g_SceneManager.GetScene(kSceneStageList)); }
    void ToList()
    {
        for (int i = 0; i < 200 && !(List() && List()->m_nState == kStageListList); ++i) Frame();
        ASSERT_TRUE(List() && List()->m_nState == kStageListList);
    }
};

TEST_P(StageListScene, EveryWorldIsListedTenAtATimeWithTheClearedMarkAndTheCursorScrolls)
{
    StartList(40, 3, 1);
    g_SaveData.m_vWorldResults[1].m_bCleared = 1;
    g_SaveData.m_vWorldResults[1].m_nBest = 1500;
    g_SaveData.m_nTotalScore = 1500;
    ToList();
    ASSERT_FALSE(Requests(kMsgPlayBgm).empty());
    EXPECT_EQ(Requests(kMsgPlayBgm).back().wParam, 2u);
    EXPECT_EQ(List()->Rows(), 40);
    EXPECT_EQ(List()->VisibleRows(), 10);
    EXPECT_STREQ(g_SaveData.m_strStageStem.GetStr(), "data\\stg4\\c01.");
    Frame();
    Screenshot("challenge", GetParam().pszName);

    // The mark of world 2 (".. ワールド" is four characters: x = 8 x 32) beside world 1's
    // empty place.
    const ScreenShot screen = ReadBackBuffer();
    EXPECT_NE(screen.Rect(256, 164 + 32, 32, 32), screen.Rect(256, 164, 32, 32));
    EXPECT_EQ(g_CursorStack.Top().x, 32);
    EXPECT_EQ(g_CursorStack.Top().y, 160);

    // The tenth row scrolls the list by one; the world under the cursor is selected.
    for (int i = 0; i < 10; ++i) Press(8);
    EXPECT_EQ(CursorRow(), 10);
    EXPECT_EQ(List()->TopRow(), 1);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 32 * 9);
    EXPECT_STREQ(g_SaveData.m_strStageStem.GetStr(), "data\\stg4\\c11.");
    // Paging: right jumps nine rows, on the last page to the last world.
    Press(2);
    EXPECT_EQ(CursorRow(), 19);
    for (int i = 0; i < 4; ++i) Press(2);
    EXPECT_EQ(CursorRow(), 39);
    EXPECT_EQ(List()->TopRow(), 30);
    EXPECT_EQ(List()->VisibleRows(), 10);
    EXPECT_STREQ(g_SaveData.m_strStageStem.GetStr(), "data\\stg4\\c40.");

    // Cancel: the title.
    Press(0, kButtonCancel);
    EXPECT_EQ(SoundCount(2), 1);
    EXPECT_EQ(List()->m_nState, kStageListExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneTitle);
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneStageList);
}

TEST_P(StageListScene, TheThirdButtonShowsTheRankingAndTheFourthStepsItsItem)
{
    StartList(3, 1, 0);
    cVector<BYTE>& items = g_System.m_vRanking.At(kRecordChallenge).m_vbColumns;
    items.assign({1, 0, 1, 0, 0});
    g_System.m_vRanking.At(kRecordChallenge).m_bOn = 1;
    g_SceneManager.m_bRanking = 1;
    ToList();
    const ScreenShot hidden = ReadBackBuffer();
    Press(0, kButtonThird);
    EXPECT_EQ(SoundCount(6), 1);
    EXPECT_EQ(g_SaveData.m_bRankingShown, 1);
    const ScreenShot shown = ReadBackBuffer();
    EXPECT_NE(shown.Rect(300, 120, 64, 64), hidden.Rect(300, 120, 64, 64)) << "the ranking list at (292, 108)";
    Press(0, kButtonFourth);
    EXPECT_EQ(SoundCount(6), 2);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 2);
    Press(0, kButtonFourth);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 0);

    // With the challenge ranking off, a ranking left shown by the progress is hidden, silently.
    g_System.m_vRanking.At(kRecordChallenge).m_bOn = 0;
    Press(0, kButtonThird);
    EXPECT_EQ(g_SaveData.m_bRankingShown, 0);
    Press(0, kButtonThird);
    EXPECT_EQ(g_SaveData.m_bRankingShown, 0);
    EXPECT_EQ(SoundCount(6), 3);
}

TEST_P(StageListScene, AClearedWorldComesBackMarkedWithItsBestAndOneMoreWorldOpened)
{
    // Eleven of twelve worlds opened, world 1 cleared; world 11 is played from the list
    // scrolled by one (its row the last shown).
    CopyFileA("data\\stg4\\c01-1.stg4_410", "data\\stg4\\c11-1.stg4_410", FALSE);
    StartList(12, 11, 0);
    g_System.m_vbInfiniteLives.At(kRecordChallenge) = 0;
    g_System.m_vnLives.At(kRecordChallenge) = 4;
    g_SaveData.m_vWorldResults[0].m_bCleared = 1;
    g_SaveData.m_vWorldResults[0].m_nBest = 700;
    g_SaveData.m_nTotalScore = 700;
    ToList();
    EXPECT_EQ(List()->Rows(), 11);
    for (int i = 0; i < 10; ++i) Press(8);
    ASSERT_EQ(CursorRow(), 10);
    ASSERT_EQ(List()->TopRow(), 1);
    const int yRow = 164 + 32 * 9;
    const ScreenShot before = ReadBackBuffer();
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), 1);
    EXPECT_EQ(List()->m_nState, kStageListExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStage);
    EXPECT_STREQ(g_SaveData.m_strStageStem.GetStr(), "data\\stg4\\c11.");
    EXPECT_EQ(g_SaveData.m_nWorld, 11);
    EXPECT_EQ(g_SaveData.m_nStartLives, 4);
    EXPECT_EQ(g_SaveData.m_nLives, 3);

    // The stage starts, and its result is left with 2300 points.
    ASSERT_GT(FramesToNextScene(), 0);
    ASSERT_EQ(g_SceneManager.m_nScene, kSceneStage);
    for (int i = 0; i < 300 && !(g_pStageScene && g_pStageScene->m_nState == kStatePlay); ++i) Frame();
    ASSERT_TRUE(g_pStageScene && g_pStageScene->m_nState == kStatePlay);
    g_pStageScene->m_nNextStage = 0;
    g_pStageScene->m_nStep = 0;
    g_pStageScene->m_nState = kStateResult;
    g_SaveData.m_nResultScore = 2300;
    for (int i = 0; i < 200 && g_SceneManager.m_nScene == kSceneStage; ++i) Frame(0, i % 2 ? kButtonDecide : 0);
    ASSERT_EQ(g_SceneManager.m_nScene, kSceneStageList);

    // The same row and first row, the mark and one more world.
    ToList();
    Frame();
    EXPECT_EQ(List()->Rows(), 12);
    EXPECT_EQ(CursorRow(), 10);
    EXPECT_EQ(List()->TopRow(), 1);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 32 * 9);
    EXPECT_EQ(g_SaveData.m_vWorldResults[10].m_bCleared, 1);
    EXPECT_EQ(g_SaveData.m_vWorldResults[10].m_nBest, 2300);
    EXPECT_EQ(g_SaveData.m_nTotalScore, 3000);
    const ScreenShot screen = ReadBackBuffer();
    // (The last row runs past the screen's bottom: the mark's upper half is compared.)
    EXPECT_EQ(screen.Rect(256, yRow - 32, 16, 16), before.Rect(256, yRow - 32, 16, 16)) << "world 10 as it was";
    EXPECT_NE(screen.Rect(256, yRow, 16, 16), before.Rect(256, yRow, 16, 16)) << "world 11 marked";

    cSaveData written;
    ASSERT_EQ(cSaveData::ReadFile(g_pszChallengePath, &written), kSaveLoaded);
    EXPECT_EQ(written.m_nWorldsOpened, 12);
    EXPECT_EQ(written.m_vWorldResults.At(10).m_bCleared, 1);
    EXPECT_EQ(written.m_vWorldResults.At(10).m_nBest, 2300);
    EXPECT_EQ(written.m_nTotalScore, 3000);

    // Cancel, and チャレンジ on the title (its cursor there) reads the file back.
    g_SaveData.Reset();
    Press(0, kButtonCancel);
    ASSERT_GT(FramesToNextScene(), 0);
    ToMenu();
    Press(0, kButtonDecide);
    ASSERT_GT(FramesToNextScene(), 0);
    ToList();
    EXPECT_EQ(List()->Rows(), 12);
    EXPECT_EQ(g_SaveData.m_vWorldResults.At(10).m_nBest, 2300);
    EXPECT_EQ(CursorRow(), 10);
}

TEST_P(StageListScene, AWorldWithoutItsStageFileIsRefusedAndTheListStays)
{
    // A row kept from a longer list (the progress started afresh since) comes back inside
    // this one: its last row.
    g_SceneManager.m_nListCursor = 35;
    g_SceneManager.m_nListTop = 30;
    StartList(3, 2, 0);
    ToList();
    EXPECT_EQ(List()->TopRow(), 0);
    EXPECT_EQ(List()->VisibleRows(), 2);
    Frame();
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 32);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(3), 1);
    EXPECT_EQ(SoundCount(1), 0);
    EXPECT_EQ(List()->m_nState, kStageListList);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "ステージファイル data\\stg4\\c02-1.stg4 が読み込めません！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
    Frame();
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneStageList);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, StageListScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
