#include <gtest/gtest.h>

#include <vector>

#include "actor_fixture.h"
#include "executors.h"
#include "mainwnd.h"
#include "not_built.h"
#include "report_fixture.h"
#include "sound_request.h"
#include "stage_values.h"

namespace {

std::vector<WPARAM> s_Sounds;
WNDPROC s_pfnBase = nullptr;

LRESULT CALLBACK SoundWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kMsgPlaySound) s_Sounds.push_back(wParam);
    return CallWindowProcA(s_pfnBase, hWnd, uMsg, wParam, lParam);
}

// The executors on a stage whose main window records the sound requests it gets.
class ExecutorTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        s_Sounds.clear();
        s_pfnBase = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SoundWndProc)));
        m_pStage.reset(new cActorStage(20, 15, 1));
        m_pStage->AddPlayer(MakeEntry(), 2, 5);
        ResetNotBuiltCounts();
    }
    void TearDown() override
    {
        m_pStage.reset();
        ReportFixture::TearDown();
    }

    cComChara& CharaWith(std::initializer_list<cEdCommand> cmds)
    {
        cEdChara entry = MakeEntry();
        entry.m_vFlow.push_back(MakeFlow(0, cmds));
        return m_pStage->AddChara(entry, 5, 5, 10);
    }

    std::unique_ptr<cActorStage> m_pStage;
};

TEST_F(ExecutorTest, NotBuiltKindsLastTheirTimeCountCallsAndReportOnce)
{
    // 6 calls of kind 24, one of kind 25, 6 calls of a kind from no table, then the status
    // operation: the flow ends in step 14.
    cComChara& chara = CharaWith({MakeCommand(24, 1), MakeCommand(25), MakeCommand(40, 1), MakeStageVarCommand(0, 1, 1)});
    for (int i = 0; i < 14; ++i) m_pStage->RunFrame();
    EXPECT_EQ(6, NotBuiltCount("アイテムの取得"));
    EXPECT_EQ(1, NotBuiltCount("グラフィックの変更"));
    EXPECT_EQ(1, m_pStage->m_Scene.m_StageVars[0]);
    int nLines = 0;
    for (const std::string& line : ReportLines()) {
        if (line.find("アイテムの取得") != std::string::npos) ++nLines;
    }
    EXPECT_EQ(1, nLines);
    EXPECT_EQ(0, chara.m_vFlows[0].m_bRunning);
}

TEST_F(ExecutorTest, RepeatingKindsActOncePerPeriodWithTheirSoundFirst)
{
    g_StageValues.nRepeatPeriod = 4;
    cEdCommand shot = MakeCommand(11, 2);  // 12 calls: acting on calls 0, 4 and 8
    shot.m_nSound = 3;
    shot.m_bMuteOffScreen = 0;
    cEdCommand sword = MakeCommand(12, 2, true);
    sword.m_nSound = 5;
    sword.m_bMuteOffScreen = 0;
    CharaWith({sword, shot});
    for (int i = 0; i < 12; ++i) m_pStage->RunFrame();
    EXPECT_EQ(3, NotBuiltCount("ショット"));
    EXPECT_EQ(1, NotBuiltCount("ソード"));
    EXPECT_EQ((std::vector<WPARAM>{5 + 16, 3 + 16, 3 + 16, 3 + 16}), s_Sounds);
}

TEST_F(ExecutorTest, NoSoundForSoundZeroOrAnOffScreenUserWithTheMuteFlag)
{
    cEdCommand silent = MakeCommand(13);
    silent.m_nSound = 0;
    cEdCommand muted = MakeCommand(14);
    muted.m_nSound = 7;
    muted.m_bMuteOffScreen = 1;
    cComChara& chara = CharaWith({silent, muted});
    m_pStage->RunFrame();
    m_pStage->RunFrame();
    EXPECT_TRUE(s_Sounds.empty());
    EXPECT_EQ(1, NotBuiltCount("ブロック召喚"));
    EXPECT_EQ(1, NotBuiltCount("キャラ召喚"));
    chara.m_nScreenState = 1;
    m_pStage->RunFrame();
    m_pStage->RunFrame();
    EXPECT_EQ((std::vector<WPARAM>{7 + 16}), s_Sounds);
}

TEST_F(ExecutorTest, ItemCommandsShareTheWorkers)
{
    cComChara& chara = CharaWith({});
    cEdCommand status = MakeStageVarCommand(2, 9);
    status.m_bItemCmd = 1;
    status.m_nKind = 7;
    EXPECT_EQ(0, RunItemCommand(chara, status));
    EXPECT_EQ(9, m_pStage->m_Scene.m_StageVars[2]);
    cEdCommand clear = MakeCommand(2);
    clear.m_bItemCmd = 1;
    EXPECT_EQ(1, RunItemCommand(chara, clear));
    EXPECT_EQ(1, m_pStage->m_Scene.m_nNextStage);  // the next stage; the item answers the clear
    EXPECT_EQ(0, m_pStage->m_Scene.m_nEndRequest);
    cEdCommand change = MakeCommand(1);
    change.m_bItemCmd = 1;
    EXPECT_EQ(0, RunItemCommand(chara, change));
    EXPECT_EQ(1, NotBuiltCount("フローの変更"));
    cEdCommand unknown = MakeCommand(30);
    unknown.m_bItemCmd = 1;
    EXPECT_EQ(0, RunItemCommand(chara, unknown));
}

}  // namespace
