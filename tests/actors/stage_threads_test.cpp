// The blocking actions of the stage: the pause thread's protocol, the extra-life message, the
// ranking registration with its display thread, and the next file of a stage sequence. A
// game thread of the test runs the action while the test's thread plays the window thread.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "actor_globals.h"
#include "command.h"
#include "command_layout.h"
#include "database.h"
#include "executors.h"
#include "main_window_recorder.h"
#include "mainwnd.h"
#include "move_commands.h"
#include "ranking.h"
#include "scene_stage.h"
#include "stage_host.h"
#include "system.h"
#include "temp_folder.h"
#include "wait_until.h"

namespace {

// A host whose frames take the buttons of a script (one word per frame, 0 after its end) and
// count what the thread asked for.
class ScriptedHost : public cStageHost {
public:
    void ReadInput(cVector<cInputState>& inputs) override
    {
        inputs.At(0).m_nButtons = m_nFrames < static_cast<int>(m_Buttons.size()) ? m_Buttons[m_nFrames] : 0;
        ++m_nFrames;
        if (m_pfnOnFrame) m_pfnOnFrame(m_nFrames);
    }
    void Present() override { ++m_nPresents; }
    int ReplaySaveKeys() override { return m_nFrames == m_nSaveFrame ? 1 : 0; }
    int RecordKind() override { return 2; }
    BOOL RankingOn() override { return TRUE; }
    int RankingMode() override { return m_nRankingMode; }
    cString FixedRankName() override { return cString("FIX"); }
    void EnterRankName(cString& strName) override
    {
        m_strAsked = strName;
        strName.Set("ABC");
    }

    std::vector<int> m_Buttons;
    std::function<void(int)> m_pfnOnFrame;
    int m_nFrames = 0;
    int m_nPresents = 0;
    int m_nSaveFrame = -1;
    int m_nRankingMode = 1;
    cString m_strAsked;
};

// Counts the frames drawn; with m_bDropLast the first draw removes the last wait object,
// as the stage's drawing does with a finished one.
class CountingScene : public cSceneStage {
public:
    void DrawStage(int bPlay, int bFreeze, int, int bBottomText) override
    {
        EXPECT_EQ(bPlay, 0);
        EXPECT_EQ(bFreeze, 1);
        EXPECT_EQ(bBottomText, 1);
        ++m_nDraws;
        for (cWaitObj* pObj : m_WaitObjList) m_nWaitObjEnds += pObj->Draw(bFreeze);
        if (m_bDropLast && !m_WaitObjList.empty()) {
            delete m_WaitObjList.back();
            m_WaitObjList.pop_back();
            m_bDropLast = false;
        }
    }
    int m_nDraws = 0;
    int m_nWaitObjEnds = 0;  // draws of a wait object that reported its end
    bool m_bDropLast = false;
};

// Counts its frames and tells when it is deleted.
class CountingObj : public cWaitObj {
public:
    explicit CountingObj(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    ~CountingObj() override { *m_pbDeleted = true; }
    int Draw(BOOL) override { return 0; }

private:
    bool* m_pbDeleted;
};

class StageThreads : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pStageHost = &m_Host;
        g_Ranking.Clear();
    }
    void TearDown() override
    {
        g_pStageHost = m_pNoHost;
        g_System.m_vRanking = m_SavedRanking;
    }
    DWORD OnGameThread(std::function<void()> job)
    {
        return m_Window.OnGameThread(std::move(job));
    }

    cStageHost* m_pNoHost = g_pStageHost;
    const cVector<cEdSysRanking> m_SavedRanking = g_System.m_vRanking;
    MainWindowRecorder m_Window;
    ScriptedHost m_Host;
    CountingScene m_Scene;
};

TEST_F(StageThreads, AGameWaitOfOneSecondLasts61TicksWith60FramesDrawn)
{
    bool bDeleted = false;
    cWaitDesc wait;
    wait.Set(0, 0, 60, 0);
    OnGameThread([&] {
        m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE);
    });
    EXPECT_EQ(m_Host.m_nFrames, 61);
    EXPECT_EQ(m_Scene.m_nDraws, 60);
    EXPECT_EQ(m_Host.m_nPresents, 60);
    EXPECT_TRUE(bDeleted);
    EXPECT_TRUE(m_Scene.m_WaitObjList.empty());
    EXPECT_FALSE(thPause.RunPending());
    EXPECT_TRUE(m_Window.m_Sounds.empty());
}

TEST_F(StageThreads, AMessageEndsOnANewDecidePressAfterItsDelay)
{
    // Decide held from the start passes once (the thread's input starts released) but falls
    // in the delay; it is then released and pressed again on frame 14.
    m_Host.m_Buttons = {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    bool bDeleted = false;
    cWaitDesc wait;
    wait.Set(1, 1, 0, 0);
    EXPECT_EQ(wait.nDelay, 10);
    OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE); });
    EXPECT_EQ(m_Host.m_nFrames, 14);
    EXPECT_EQ(m_Scene.m_nDraws, 13);
    EXPECT_EQ(m_Scene.m_bButtonLatch, 1) << "the press does not also act in the next play frame";
    EXPECT_EQ(m_Window.m_Sounds, std::vector<WPARAM>{1});
    EXPECT_TRUE(bDeleted);
}

TEST_F(StageThreads, AFrameInWhichTheReplayKeysSavedDoesNothingElse)
{
    m_Host.m_nSaveFrame = 3;
    cWaitDesc wait;
    wait.Set(0, 0, 5, 0);
    bool bDeleted = false;
    OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE); });
    EXPECT_EQ(m_Host.m_nFrames, 7);
    EXPECT_EQ(m_Scene.m_nDraws, 5);
}

TEST_F(StageThreads, ABlockingActionLetsGoOnlyItsOwnObjectIfStillListed)
{
    bool bOtherDeleted = false, bDeleted = false;
    m_Scene.m_WaitObjList.push_back(new CountingObj(&bOtherDeleted));
    m_Scene.m_bDropLast = true;
    cWaitDesc wait;
    wait.Set(0, 0, 3, 0);
    OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE); });
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(bOtherDeleted);
    EXPECT_EQ(m_Scene.m_WaitObjList.size(), 1u);
}

// The commands that block, through their workers: each holds its own item for exactly its
// frames and leaves the stage's lists as they were.
class BlockingCommands : public StageThreads {
protected:
    void SetUp() override
    {
        StageThreads::SetUp();
        g_pStageScene = &m_Scene;
        m_savedEffects = g_Database.m_vEffect;
        g_Database.m_vEffect.resize(2);
        g_Database.m_vEffect[1].m_nWidth = 16;
        g_Database.m_vEffect[1].m_nHeight = 16;
        g_Database.m_vEffect[1].m_vFrames.resize(2);
        g_Database.m_vEffect[1].m_vFrames[0].m_nTime = 1;
        g_Database.m_vEffect[1].m_vFrames[1].m_nTime = 2;
        BuildEffectFrames(g_Database, &g_EffectFrames);
    }
    void TearDown() override
    {
        g_Database.m_vEffect = m_savedEffects;
        BuildEffectFrames(g_Database, &g_EffectFrames);
        g_pStageScene = nullptr;
        StageThreads::TearDown();
    }
    static cEdCommand Command(int nKind, std::vector<int> params)
    {
        cEdCommand cmd;
        cmd.m_nKind = static_cast<BYTE>(nKind);
        cmd.m_vParam.assign(static_cast<size_t>(GetCommandLayout(0, nKind).nCount), 0);
        for (size_t i = 0; i < params.size(); ++i) cmd.m_vParam[i] = params[i];
        return cmd;
    }

    cComChara m_Chara;
    cVector<cEdEffect> m_savedEffects;
};

TEST_F(BlockingCommands, GameWaitAndEffectHoldForTheirFrames)
{
    OnGameThread([&] { g_aCommandWorkers[18](m_Chara, Command(18, {5})); });
    EXPECT_EQ(m_Host.m_nFrames, 31);  // 30 frames drawn, the 31st ends it
    EXPECT_EQ(m_Scene.m_Wait.nKind, 0);
    EXPECT_TRUE(m_Scene.m_MsgList.empty());
    EXPECT_TRUE(m_Scene.m_WaitObjList.empty());

    g_aCommandWorkers[28](m_Chara, Command(28, {1, 0, 0, 0, 0, 0, 150, 0}));  // runs by itself
    ASSERT_EQ(m_Scene.m_EffectList.size(), 1u);
    EXPECT_EQ(m_Scene.m_EffectList.front().m_nWidth, 24);
    m_Host.m_nFrames = 0;
    OnGameThread([&] { g_aCommandWorkers[28](m_Chara, Command(28, {1, 0, 0, 0, 0, 0, 100, 1})); });
    EXPECT_EQ(m_Host.m_nFrames, 19);  // (1 + 2) x 6 frames
    EXPECT_EQ(m_Scene.m_Wait.nKind, 2);
    EXPECT_EQ(m_Scene.m_EffectList.size(), 1u);  // the other effect stays
    EXPECT_TRUE(m_Scene.m_WaitObjList.empty());
    g_aCommandWorkers[28](m_Chara, Command(28, {0}));
    EXPECT_TRUE(m_Scene.m_EffectList.empty());
}

TEST_F(BlockingCommands, MessagesUntilTheKeyOpenWithSoundAndDelayUnlessContinued)
{
    cEdCommand message = Command(19, {0, 0, 0, 0, 0, 0, 0, 0, 1});
    message.m_strText.Set("ABC");
    m_Host.m_Buttons = std::vector<int>(10, 0);
    m_Host.m_Buttons.push_back(1);
    OnGameThread([&] { ShowMessage(m_Chara, message, FALSE); });
    EXPECT_EQ(m_Host.m_nFrames, 11);
    EXPECT_EQ(m_Window.m_Sounds, (std::vector<WPARAM>{11, 1}));
    EXPECT_TRUE(m_Scene.m_MsgList.empty());
    EXPECT_TRUE(m_Scene.m_WaitObjList.empty());

    m_Window.m_Sounds.clear();
    m_Host.m_nFrames = 0;
    m_Host.m_Buttons = {0, 1};
    OnGameThread([&] { ShowMessage(m_Chara, message, TRUE); });
    EXPECT_EQ(m_Host.m_nFrames, 2);
    EXPECT_EQ(m_Window.m_Sounds, (std::vector<WPARAM>{1}));

    message.m_vParam[kMsgPause] = 0;  // without the pause it stays and runs by itself
    g_aCommandWorkers[19](m_Chara, message);
    ASSERT_EQ(m_Scene.m_MsgList.size(), 1u);
    EXPECT_EQ(m_Scene.m_MsgList.front().m_strText, "ABC");
    m_Scene.m_MsgList.front().ReleaseSurface();
}

TEST_F(StageThreads, TwoExtraLivesShowTheMessageTwiceOneAfterTheOther)
{
    OnGameThread([&] {
        m_Scene.ShowExtraLife();
        m_Scene.ShowExtraLife();
    });
    EXPECT_EQ(m_Host.m_nFrames, 62);
    EXPECT_EQ(m_Scene.m_nDraws, 60);
    EXPECT_EQ(m_Scene.m_nWaitObjEnds, 0) << "the mark's 30 frames run with the frozen stage's";
    EXPECT_EQ(m_Scene.m_Wait.nKind, 4);
    EXPECT_TRUE(m_Scene.m_WaitObjList.empty());
}

TEST_F(StageThreads, AThreadThatEndsAtOnceStopsTheWakeUp)
{
    // With the window closing the run returns without reading its queue: the wake-up goes
    // with the run instead of being posted on, and the object is removed all the same.
    m_Scene.m_bClosing = 1;
    bool bDeleted = false;
    OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), cWaitDesc(), TRUE); });
    EXPECT_EQ(m_Host.m_nFrames, 0);
    EXPECT_TRUE(bDeleted);
    EXPECT_FALSE(thPause.RunPending());
}

TEST_F(StageThreads, ClosingDuringAMessageEndsThePauseThread)
{
    cWaitDesc wait;
    wait.Set(1, 1, 0, 0);
    bool bDeleted = false;
    // A WM_QUIT on frame 5 ends the message at once; without it the message would go on
    // drawing frames (after 100 the window's flag ends it too, so that nothing hangs).
    m_Host.m_pfnOnFrame = [&](int nFrame) {
        if (nFrame == 5) thPause.PostThreadMsg(WM_QUIT);
        if (nFrame == 100) m_Scene.m_bClosing = 1;
    };
    OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE); });
    EXPECT_EQ(m_Host.m_nFrames, 5);
    EXPECT_FALSE(thPause.RunPending());

    // The window closes on frame 5, as its WM_CLOSE does: the flag, then WM_QUIT to the thread,
    // which ends the message at once, not after the thread's own 2000 ms after the flag.
    m_Scene.m_bClosing = 0;
    m_Host.m_nFrames = 0;
    DWORD dwClosed = 0, dwEnded = 0;
    m_Host.m_pfnOnFrame = [&](int nFrame) {
        if (nFrame != 5) return;
        m_Scene.m_bClosing = 1;
        dwClosed = GetTickCount();
        thPause.PostThreadMsg(WM_QUIT);
    };
    OnGameThread([&] {
        m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE);
        dwEnded = GetTickCount();
    });
    EXPECT_EQ(m_Host.m_nFrames, 5);
    EXPECT_LT(dwEnded - dwClosed, 2000u) << "the WM_QUIT was not taken";
    EXPECT_FALSE(thPause.RunPending());

    // The WM_QUIT is lost: the thread quits by itself 2000 ms after it saw the flag.
    m_Scene.m_bClosing = 0;
    m_Host.m_nFrames = 0;
    m_Host.m_pfnOnFrame = [&](int nFrame) {
        if (nFrame == 5) m_Scene.m_bClosing = 1;
    };
    const DWORD dwTook = OnGameThread([&] { m_Scene.RunBlocking(new CountingObj(&bDeleted), wait, FALSE); });
    EXPECT_GE(dwTook, 1900u);
    EXPECT_EQ(m_Host.m_nFrames, 5);
}

TEST_F(StageThreads, NoFramesWhileTheGameIsNotActive)
{
    class InactiveHost : public ScriptedHost {
    public:
        BOOL IsAppActive() override
        {
            ++m_nAsked;
            return FALSE;
        }
        std::atomic<int> m_nAsked{0};
    } host;
    g_pStageHost = &host;
    m_Scene.m_Wait.Set(0, 0, 5, 0);
    OnGameThread([&] {
        ASSERT_EQ(thPause.Create(PauseThreadBody, &m_Scene), 1);
        thPause.PostUntilReceived(WM_APP);
        // Asked twice: the thread went once round its loop, where a frame would have come.
        WaitUntil([&] { return host.m_nAsked >= 2; }, 10000);
        thPause.PostThreadMsg(WM_QUIT);
        thPause.Wait();
    });
    EXPECT_GE(host.m_nAsked, 2);
    EXPECT_EQ(host.m_nFrames, 0);
    EXPECT_EQ(m_Scene.m_nDraws, 0);
}

// A result ranked in lists 0 and 2.
void SetRankedResult(cSceneStage& scene)
{
    scene.m_bRanked = 1;
    scene.m_bRankDone = 0;
    scene.m_RankPos = cVector<int>(5, -1);
    scene.m_RankPos[0] = 0;
    scene.m_RankPos[2] = 0;
    scene.m_RankValue = cVector<int>(5, 0);
    scene.m_RankValue[0] = 1200;
    scene.m_RankValue[2] = 4567;
}

TEST_F(StageThreads, RegistrationWithTheFixedNameThenTheRankingDisplay)
{
    g_System.m_vRanking[2].m_vbColumns = cVector<BYTE>{1, 0, 1, 0, 0};
    g_SaveData.m_nRankingItem = 1;
    SetRankedResult(m_Scene);
    // The display: V switches to the next item on frame 2, decide ends it on frame 4.
    m_Host.m_Buttons = {0, 8, 0, 1};
    OnGameThread([&] { m_Scene.RegisterRanking(); });
    EXPECT_EQ(m_Scene.m_RankName.Std(), "FIX");
    EXPECT_EQ(m_Scene.m_bRankDone, 1);
    const cRankEntry& score = g_Ranking.m_vLists[0].m_vEntries[0];
    EXPECT_EQ(score.bRegistered, 1);
    EXPECT_EQ(score.strName.Std(), "FIX");
    EXPECT_EQ(score.nValue, 1200);
    EXPECT_EQ(g_Ranking.m_vLists[2].m_vEntries[0].nValue, 4567);
    EXPECT_EQ(g_Ranking.m_vLists[1].m_vEntries[0].bRegistered, 0);
    // Sound 16, the page switch, the closing decide.
    EXPECT_EQ(m_Window.m_Sounds, (std::vector<WPARAM>{16, 6, 1}));
    EXPECT_EQ(g_SaveData.m_nRankingItem, 0) << "item 1 is off: the display starts at 2, V goes on to 0";
    EXPECT_EQ(m_Scene.m_nDraws, 3);
    EXPECT_FALSE(thRanking.RunPending());

    // Registered once only.
    m_Window.m_Sounds.clear();
    m_Scene.RegisterRanking();
    EXPECT_TRUE(m_Window.m_Sounds.empty());
}

TEST_F(StageThreads, RegistrationWithAnEnteredNameKeepsItForNextTime)
{
    g_System.m_vRanking[2].m_vbColumns = cVector<BYTE>{1, 0, 0, 0, 0};
    g_SaveData.m_strPlayerName.Set("aaa");
    SetRankedResult(m_Scene);
    m_Host.m_nRankingMode = 2;
    m_Host.m_Buttons = {1};
    OnGameThread([&] { m_Scene.RegisterRanking(); });
    EXPECT_EQ(m_Host.m_strAsked.Std(), "aaa");
    EXPECT_EQ(m_Scene.m_RankName.Std(), "ABC");
    EXPECT_EQ(g_SaveData.m_strPlayerName.Std(), "ABC");
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].strName.Std(), "ABC");
}

TEST_F(StageThreads, NothingIsRegisteredUnlessRanked)
{
    SetRankedResult(m_Scene);
    m_Scene.m_bRanked = 0;
    m_Scene.RegisterRanking();
    EXPECT_EQ(m_Scene.m_bRankDone, 0);
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].bRegistered, 0);
}

TEST(StageSequence, TheNextStageIsTheNewestBuildOfItsNumber)
{
    TempFolder folder;
    for (const char* name : {"w-1.stg4_410", "w-2.stg4_400", "w-2.stg4_410", "w-3.txt"}) {
        FILE* fp = fopen((folder / name).c_str(), "wb");
        ASSERT_NE(fp, nullptr);
        fclose(fp);
    }
    cSaveData saved = g_SaveData;
    g_SaveData.m_strStageStem.Set((folder / "w.").c_str());
    g_SaveData.m_bNumberedStages = 1;
    cSceneStage scene;
    cString path("old");
    EXPECT_EQ(scene.BuildNextStagePath(path, 2), 1);
    EXPECT_EQ(path.Std(), folder / "w-2.stg4_410");
    EXPECT_EQ(scene.HasNoNextStage(2), 0);
    EXPECT_EQ(scene.BuildNextStagePath(path, 3), 0);
    EXPECT_EQ(path.Std(), "");
    EXPECT_EQ(scene.HasNoNextStage(3), 1);
    path.Set("old");
    EXPECT_EQ(scene.BuildNextStagePath(path, 0), 0) << "no next stage chosen";
    EXPECT_EQ(path.Std(), "");
    g_SaveData.m_bNumberedStages = 0;
    EXPECT_EQ(scene.HasNoNextStage(2), 1) << "not a sequence";
    g_SaveData = saved;
}

TEST(Ranking, PlacesOfAList)
{
    cRankList list;
    list.m_nOrder = 1;
    EXPECT_EQ(list.FindPos(5), 0) << "an empty place always takes a result";
    for (int v = 100; v > 80; --v) list.Insert(cString("x"), v);
    EXPECT_EQ(list.m_vEntries.GetSize(), 20);
    EXPECT_EQ(list.m_vEntries[0].nValue, 100);
    EXPECT_EQ(list.FindPos(81), -1);
    EXPECT_EQ(list.FindPos(82), 19);
    EXPECT_EQ(list.FindPos(100), 1) << "a tie ranks below";
    list.Insert(cString("y"), 82);
    EXPECT_EQ(list.m_vEntries[19].strName.Std(), "y");
    EXPECT_EQ(list.m_vEntries.GetSize(), 20);
    list.Insert(cString("z"), 10);
    EXPECT_EQ(list.m_vEntries[19].strName.Std(), "y");

    cRankList times;  // smaller first
    times.Insert(cString("a"), 500);
    times.Insert(cString("b"), 300);
    EXPECT_EQ(times.m_vEntries[0].nValue, 300);
    EXPECT_EQ(times.FindPos(400), 1);
}

TEST(Ranking, StepOfTheShownItem)
{
    const cVector<cEdSysRanking> saved = g_System.m_vRanking;
    cSaveData save;
    g_System.m_vRanking[0].m_vbColumns = cVector<BYTE>{1, 0, 0, 1, 0};
    save.m_nRankingItem = 3;
    save.StepRankingItem(0, 1);
    EXPECT_EQ(save.m_nRankingItem, 0);
    save.StepRankingItem(0, -1);
    EXPECT_EQ(save.m_nRankingItem, 3);
    save.m_nRankingItem = 1;
    save.StepRankingItem(0, 0);
    EXPECT_EQ(save.m_nRankingItem, 3);
    g_System.m_vRanking[0].m_vbColumns = cVector<BYTE>(5, 0);
    save.StepRankingItem(0, 1);
    EXPECT_EQ(save.m_nRankingItem, 3) << "nothing on: unchanged";
    g_System.m_vRanking = saved;
}

}  // namespace
