/*
 * Tests cSceneManager through its factory hook. Each scene the factory builds records its
 * construction, destruction, Init and Run by scene id, so the tests can check which scenes exist,
 * the order in which they are deleted and when Init runs. cFrameStats is checked for how often its
 * average changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scene.h"
#include "scene_factory.h"

namespace {

// Counts constructions, destructions, Init and Run of scenes by id.
struct Counts {
    int nMade[kSceneCount] = {};
    int nDeleted[kSceneCount] = {};
    int nInit[kSceneCount] = {};
    int nRun[kSceneCount] = {};
    std::vector<int> deleteOrder;
};
// Set in SetUp and cleared in TearDown; a counting scene built or destroyed outside a test would
// dereference null.
Counts* s_pCounts = nullptr;

class cCountingScene : public cScene {
public:
    explicit cCountingScene(int nId) : m_nId(nId) { ++s_pCounts->nMade[nId]; }
    ~cCountingScene() override
    {
        ++s_pCounts->nDeleted[m_nId];
        s_pCounts->deleteOrder.push_back(m_nId);
    }
    void Init() override { ++s_pCounts->nInit[m_nId]; }
    void Run() override
    {
        // State -1 marks a scene not yet initialised, so Init runs on the first Run and never in
        // the constructor.
        if (m_nState == -1) {
            Init();
            m_nState = 0;
        }
        ++s_pCounts->nRun[m_nId];
    }

private:
    int m_nId;
};

cScene* MakeCounting(int nScene)
{
    if (nScene < 0 || nScene >= kSceneCount) return nullptr;
    // The stage slot must hold a stage scene: the window and the frame loop reach it.
    if (nScene == kSceneStage) {
        ++s_pCounts->nMade[nScene];
        return new cStageScreen;
    }
    return new cCountingScene(nScene);
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_pCounts = &m_counts;
        m_manager.m_pfnMakeScene = MakeCounting;
    }
    void TearDown() override
    {
        // Scenes are deleted while the counts still exist, because their destructors write to
        // them.
        m_manager.DeleteScenes();
        s_pCounts = nullptr;
    }
    int Existing() const
    {
        int n = 0;
        for (int id = 0; id < kSceneCount; ++id) n += m_manager.GetScene(id) != nullptr;
        return n;
    }

    Counts m_counts;
    cSceneManager m_manager;
};

TEST_F(SceneManagerTest, OnlyTheWantedSceneExists)
{
    m_manager.SwitchTo(kSceneWorldMap);
    EXPECT_EQ(m_counts.nMade[kSceneWorldMap], 1);
    EXPECT_EQ(Existing(), 1);
    // The same id again makes nothing.
    m_manager.SwitchTo(kSceneWorldMap);
    EXPECT_EQ(m_counts.nMade[kSceneWorldMap], 1);
    // World map to save menu and back: a new world map object.
    m_manager.SwitchTo(kSceneSave);
    EXPECT_EQ(m_counts.nDeleted[kSceneWorldMap], 1);
    EXPECT_EQ(Existing(), 1);
    m_manager.SwitchTo(kSceneWorldMap);
    EXPECT_EQ(m_counts.nMade[kSceneWorldMap], 2);
    EXPECT_EQ(m_counts.nDeleted[kSceneSave], 1);
    // An id out of range deletes every scene and makes none.
    m_manager.SwitchTo(6);
    EXPECT_EQ(Existing(), 0);
}

TEST_F(SceneManagerTest, ScenesAreDeletedInTheirOrderAndTheStagePointerFollows)
{
    // Fill every slot by hand, then keep only the options.
    for (int id = 0; id < kSceneCount; ++id) {
        m_manager.SwitchTo(id);
    }
    EXPECT_EQ(Existing(), 1);
    m_manager.m_pTitle = MakeCounting(kSceneTitle);
    m_manager.m_pWorldMap = MakeCounting(kSceneWorldMap);
    m_manager.m_pSave = MakeCounting(kSceneSave);
    m_manager.m_pStageList = MakeCounting(kSceneStageList);
    // Cleared so the order recorded covers only the switch to the stage.
    m_counts.deleteOrder.clear();
    m_manager.SwitchTo(kSceneStage);
    EXPECT_NE(g_pStageScene, nullptr);
    EXPECT_EQ(static_cast<cScene*>(g_pStageScene), m_manager.m_pStage);
    EXPECT_EQ(m_counts.deleteOrder, (std::vector<int>{kSceneTitle, kSceneSave, kSceneWorldMap, kSceneStageList,
                                                      kSceneOption}));
    m_manager.SwitchTo(kSceneTitle);
    EXPECT_EQ(g_pStageScene, nullptr);
}

TEST_F(SceneManagerTest, InitRunsOnTheFirstRunNotOnCreation)
{
    m_manager.SwitchTo(kSceneOption);
    EXPECT_EQ(m_counts.nInit[kSceneOption], 0);
    m_manager.GetScene(kSceneOption)->Run();
    m_manager.GetScene(kSceneOption)->Run();
    EXPECT_EQ(m_counts.nInit[kSceneOption], 1);
    EXPECT_EQ(m_counts.nRun[kSceneOption], 2);
}

TEST(FrameStats, TheAverageChangesOnceEvery16Frames)
{
    cFrameStats stats;
    // Fifteen samples fill no block of 16, so the average stays at its initial 0.
    for (int i = 0; i < 15; ++i) stats.AddWorkTime(10);
    EXPECT_EQ(stats.GetAverage(), 0);
    stats.AddWorkTime(26);  // 15 x 10 + 26 = 176, / 16 = 11
    EXPECT_EQ(stats.GetAverage(), 11);
    // Samples inside a block leave the last average in place until the block's 16th sample.
    for (int i = 0; i < 15; ++i) stats.AddWorkTime(1);
    EXPECT_EQ(stats.GetAverage(), 11);
    stats.AddWorkTime(0);  // 15 / 16 rounds down
    EXPECT_EQ(stats.GetAverage(), 0);
}

}  // namespace
