#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "database.h"
#include "trace.h"

namespace {

// The trace of the first steps of one character whose flows are given, N = 1.
struct SEQCASE {
    const char* pszName;
    std::vector<cEdFlow> flows;
    int nSteps;
    const char* pszTrace;
};

std::string RunFlows(const std::vector<cEdFlow>& flows, int nSteps, int nSubSteps = 1)
{
    cActorStage stage(20, 15, nSubSteps);
    stage.AddPlayer(MakeEntry(), 2, 5);
    cEdChara entry = MakeEntry();
    for (const cEdFlow& flow : flows) entry.m_vFlow.push_back(flow);
    stage.AddChara(entry, 5, 5, 10);
    cCallTrace trace(stage);
    while (stage.m_nStep < nSteps) stage.RunFrame();
    return trace.m_strTrace;
}

TEST(FlowSequencingTest, TraceTable)
{
    const cEdCommand wait0 = MakeCommand(1, 0);
    const cEdCommand wait1 = MakeCommand(1, 1);  // 6 steps at N = 1
    const cEdCommand par1 = MakeCommand(1, 1, true);
    const cEdCommand par0 = MakeCommand(1, 0, true);
    const SEQCASE cases[] = {
        // Trigger 19 flows never start by themselves; trigger-0 flows start once a frame.
        {"never fired", {MakeFlow(19, {wait0})}, 3, ""},
        {"three sequential 0-time commands, one a step",
         {MakeFlow(0, {wait0, wait0, wait0})}, 4, "1:0.0#0 2:0.1#0 3:0.2#0 4:0.0#0"},
        {"parallel 1 s beside a sequential 0-time one ends in step 1",
         {MakeFlow(0, {par1, wait0})}, 2, "1:0.0#0 1:0.1#0 2:0.0#0 2:0.1#0"},
        {"sequential 0 then parallel: the parallel one runs its time",
         {MakeFlow(0, {wait0, par1})}, 9, "1:0.0#0 2:0.1#0 3:0.1#1 4:0.1#2 5:0.1#3 6:0.1#4 7:0.1#5 8:0.0#0 9:0.1#0"},
        {"a parallel command lets the next one start in the same step",
         {MakeFlow(0, {par0, wait1, wait0})}, 8,
         "1:0.0#0 1:0.1#0 2:0.1#1 3:0.1#2 4:0.1#3 5:0.1#4 6:0.1#5 7:0.2#0 8:0.0#0 8:0.1#0"},
        {"two flows run in list order",
         {MakeFlow(0, {wait1}), MakeFlow(0, {wait0})}, 2, "1:0.0#0 1:1.0#0 2:0.0#1 2:1.0#0"},
    };
    for (const SEQCASE& c : cases) EXPECT_EQ(c.pszTrace, RunFlows(c.flows, c.nSteps)) << c.pszName;
}

TEST(FlowSequencingTest, CloneTimesAndSubSteps)
{
    cActorStage stage(20, 15, 3);
    stage.AddPlayer(MakeEntry(), 2, 5);
    cEdChara entry = MakeEntry();
    cEdCommand cmd = MakeCommand(1, 5);
    cmd.m_nTimeClone = 3;
    entry.m_vFlow.push_back(MakeFlow(19, {cmd}));
    cComChara& chara = stage.AddChara(entry, 5, 5, 10);
    chara.m_nClone = 2;
    chara.BuildFlows(chara.m_Entry.m_vFlow, 0, FALSE, 0);
    EXPECT_EQ((3 * 2 + 5) * 3 * 6, chara.m_vFlows[0].m_vCmds[0].m_nTotal);
}

// Flow groups: a trigger-0 flow of a busy group waits; it starts in the first step after
// the other stopped, or in the next frame when the other had started in the same frame.
TEST(FlowSequencingTest, GroupsKeepAlwaysFlowsFromPilingUp)
{
    const cEdCommand wait0 = MakeCommand(1, 0);
    // N = 2. Flow 0 (group 3) runs once, while stage variable 0 is 0, from step 1 to step 3;
    // flow 1 of the same group starts in step 4, the first step after flow 0 stopped, and
    // then, having started in a frame, not again until the next frame.
    cEdFlow once = MakeFlow(0, {MakeStageVarCommand(0, 1), wait0, wait0}, 3);
    cEdCond cond;
    cond.m_nKind = 2;
    once.m_vCond.push_back(cond);
    EXPECT_EQ("2:0.1#0 3:0.2#0 4:1.0#0 5:1.0#0 7:1.0#0", RunFlows({once, MakeFlow(0, {wait0}, 3)}, 7, 2));
    // A flow that started and ended in this frame still keeps its group for the frame.
    EXPECT_EQ("1:0.0#0 3:0.0#0 5:0.0#0", RunFlows({MakeFlow(0, {wait0}, 3), MakeFlow(0, {wait0}, 3)}, 6, 2));
    // A group number past the table counts as none.
    EXPECT_EQ("1:0.0#0 1:1.0#0 3:0.0#0 3:1.0#0",
              RunFlows({MakeFlow(0, {wait0}, 40), MakeFlow(0, {wait0}, 40)}, 4, 2));
}

TEST(FlowSequencingTest, StageStartFlowRunsItsParallelWorkOnceAndStops)
{
    cActorStage stage(20, 15, 1);
    stage.AddPlayer(MakeEntry(), 2, 5);
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(18, {MakeCommand(1, 10), MakeStageVarCommand(0, 5, 1, true),
                                          MakeStageVarCommand(1, 7, 0, false),
                                          MakeCommand(2, 0, true), MakeStageVarCommand(0, 5, 1, true)}));
    cComChara& chara = stage.AddChara(entry, 5, 5, 10);
    chara.FireTrigger(18);
    EXPECT_EQ(10, stage.m_Scene.m_StageVars[0]);
    EXPECT_EQ(0, stage.m_Scene.m_StageVars[1]);  // sequential: never runs
    EXPECT_EQ(0, chara.m_vFlows[0].m_bRunning);
    cCallTrace trace(stage);
    stage.RunFrame();
    stage.RunFrame();
    EXPECT_EQ("", trace.m_strTrace);
}

TEST(FlowSequencingTest, RemovingFlowsByIdRelinksTheRest)
{
    cActorStage stage(20, 15, 1);
    stage.AddPlayer(MakeEntry(), 2, 5);
    cEdChara entry = MakeEntry();
    for (int id : {1, 2, 1, 3}) {
        cEdFlow flow = MakeFlow(19, {MakeStageVarCommand(id, id)});
        flow.m_nId = static_cast<BYTE>(id);
        entry.m_vFlow.push_back(flow);
    }
    cComChara& chara = stage.AddChara(entry, 5, 5, 10);
    EXPECT_EQ(0, chara.RemoveFlowsById(1));
    ASSERT_EQ(2, chara.m_vFlows.GetSize());
    EXPECT_EQ(2, chara.m_vFlows[0].m_pFlow->m_nId);
    EXPECT_EQ(&chara.m_Entry.m_vFlow[1].m_vCmd[0], chara.m_vFlows[1].m_vCmds[0].m_pCmd);
    EXPECT_EQ(-1, chara.RemoveFlowsById(9));

    cVector<cEdFlow> more(1, MakeFlow(19, {MakeCommand(1)}));
    chara.BuildFlows(more, 0, TRUE, 1);
    ASSERT_EQ(3, chara.m_vFlows.GetSize());
    EXPECT_EQ(&chara.m_Entry.m_vFlow[2], chara.m_vFlows[2].m_pFlow);
    EXPECT_EQ(1u, chara.m_vFlows[1].m_nIndex);
    EXPECT_EQ(0, chara.RemoveFlowsById(0));
    EXPECT_TRUE(chara.m_vFlows.empty());
    EXPECT_TRUE(chara.m_Entry.m_vFlow.empty());
}

// A trigger starts the flows the character has at that moment, through every change of its
// flows: inserted, removed by id, all removed, and in a copy of the character; a trigger
// past 31 and one no flow has start nothing else.
TEST(FlowSequencingTest, TriggersFollowTheFlowsThroughEveryChange)
{
    cActorStage stage(20, 15, 1);
    stage.AddPlayer(MakeEntry(), 2, 5);
    cComChara& chara = stage.AddChara(MakeEntry(), 5, 5, 10);
    WatchTriggers(chara, {5});
    const auto fired = [](cChara& c) {
        for (int nTrigger : {5, 9, 12, 31, 40}) c.FireTrigger(static_cast<char>(nTrigger));
        return FiredTriggers(c);
    };
    EXPECT_EQ("5", fired(chara));

    cVector<cEdFlow> more;
    for (int nTrigger : {9, 40}) {
        more.push_back(MakeFlow(nTrigger, {MakeCommand(1, 10)}));
        more.back().m_nId = 7;
    }
    chara.BuildFlows(more, 0, TRUE, 0);
    EXPECT_EQ("9 40 5", fired(chara));
    g_CharaList.push_back(chara);
    EXPECT_EQ("9 40 5", fired(g_CharaList.back()));
    EXPECT_EQ(0, chara.RemoveFlowsById(7));
    EXPECT_EQ("5", fired(chara));
    EXPECT_EQ("9 40 5", fired(g_CharaList.back()));
    EXPECT_EQ(0, chara.RemoveFlowsById(0));
    EXPECT_EQ("", fired(chara));
}

}  // namespace

namespace {

// Anime entry with patterns of the given tenths; the pattern at nEnd is end-marked.
cEdAnime MakeAnime(std::initializer_list<int> times, int nEnd = -1)
{
    cEdAnime anime;
    anime.m_vFrames.clear();
    int i = 0;
    for (int t : times) {
        cEdAnimeFrame frame;
        frame.m_nFrame = 10 + i;
        frame.m_nTime = t;
        frame.m_bExecCommand = i == nEnd ? 1 : 0;
        anime.m_vFrames.push_back(frame);
        ++i;
    }
    return anime;
}

TEST(AnimeScheduleTest, FramesScheduleAndRunningAnimations)
{
    cActorStage stage(20, 15, 2);
    stage.AddPlayer(MakeEntry(), 2, 5);
    g_Database.m_vAnime.clear();
    g_Database.m_vAnime.push_back(MakeAnime({1}));
    g_Database.m_vAnime.push_back(MakeAnime({1, 2, 9}, 2));  // S = 3 tenths: 18 frames
    BuildAnimeFrames(g_Database, &g_AnimeFrames);
    ASSERT_EQ(2, g_AnimeFrames.GetSize());
    const cVector<ANIMEFRAME>& frames = g_AnimeFrames[1][0];
    ASSERT_EQ(3, frames.GetSize());
    EXPECT_EQ(11, frames[1].nValue);
    EXPECT_EQ(12, frames[1].nFrames);
    EXPECT_EQ(kAnimeEnd, frames[2].nValue);

    // N = 2: the animation of 36 steps ends where its command starts (step 48), or starts
    // with the flow, its first part dropped, when the commands before it are shorter.
    cEdCommand late = MakeCommand(1, 0);
    late.m_nAnime = 1;
    cEdCommand early = MakeCommand(1, 3);
    early.m_nAnime = 1;
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(0, {MakeCommand(1, 4), late}));
    entry.m_vFlow.push_back(MakeFlow(0, {MakeCommand(1, 1), early}));
    cComChara& chara = stage.AddChara(entry, 5, 5, 10);
    const ANIMESCHED& a = chara.m_vFlows[0].m_vAnimeSchedule.at(0);
    EXPECT_EQ(48 - 36, a.nStart);
    EXPECT_EQ(0, a.nSkip);
    EXPECT_EQ(18, a.nLength);
    const ANIMESCHED& b = chara.m_vFlows[1].m_vAnimeSchedule.at(0);
    EXPECT_EQ(0, b.nStart);
    EXPECT_EQ((36 - 12) / 2, b.nSkip);
    EXPECT_EQ(18 - 12, b.nLength);
    EXPECT_EQ(18, b.nCmdTime);

    stage.RunFrame();  // flow 1's entry starts at its frame 0
    ASSERT_EQ(1u, chara.m_RunAnimes.size());
    const RUNANIME& run = chara.m_RunAnimes.back();
    EXPECT_EQ(1, run.bTimed);
    EXPECT_EQ(static_cast<int>(chara.m_vFlows[1].m_nSerial), run.nKey);
    for (int i = 0; i < 6; ++i) stage.RunFrame();  // frame 12 of flow 0's clock: its entry
    EXPECT_EQ(2u, chara.m_RunAnimes.size());

    chara.StopAnimes(static_cast<int>(chara.m_vFlows[0].m_nSerial));
    EXPECT_EQ(1, chara.m_RunAnimes.back().bStopped);
    chara.ResumeAnimes(static_cast<int>(chara.m_vFlows[0].m_nSerial));
    EXPECT_EQ(0, chara.m_RunAnimes.back().bStopped);
    chara.RemoveAnimes(static_cast<int>(chara.m_vFlows[1].m_nSerial));
    EXPECT_EQ(1u, chara.m_RunAnimes.size());
    g_Database.m_vAnime.clear();
    g_AnimeFrames.clear();
}

}  // namespace
