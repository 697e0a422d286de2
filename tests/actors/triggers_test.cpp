/*
 * Exercises condition evaluation, trigger numbers with latched conditions, held-key starts and
 * start-key capture. One computer character with max HP 30 but 15 HP stands near player 1; flows
 * are installed through m_Entry.m_vFlow and BuildFlows, then run frame by frame.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "conditions.h"
#include "status_values.h"
#include "trace.h"

namespace {

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() : m_Stage(20, 15, 1)
    {
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 2, 5);
        cEdChara entry = MakeEntry(30);
        m_pChara = &m_Stage.AddChara(entry, 5, 5, 10);
        m_pChara->m_nHP = 15;
        m_pPlayer->UpdateScreenRect();
    }

    static cEdCond Cond(int nKind, int nCompare, int nValue)
    {
        cEdCond cond;
        cond.m_nKind = static_cast<BYTE>(nKind);
        cond.m_nCompare = static_cast<BYTE>(nCompare);
        cond.m_nValue = nValue;
        return cond;
    }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pChara = nullptr;
};

TEST_F(TriggerTest, EveryConditionKind)
{
    // Values seeded so each case below holds: common variable 2 = 9, stage variable 3 = 4, the
    // character's variable 1 = -5.
    m_Stage.m_Scene.m_StageVars[3] = 4;
    g_SaveData.m_vCommonVars[2] = 9;
    m_pChara->m_vVars[1] = -5;
    cEdCond common = Cond(1, 2, 9);
    common.m_nVar = 2;
    cEdCond stage = Cond(2, 0, 4);
    stage.m_nVar = 3;
    cEdCond charaVar = Cond(3, 5, 0);
    charaVar.m_nVar = 1;
    cEdCond hpPercent = Cond(4, 3, 50);  // HP <= 50 % of 30: 15 <= 15
    hpPercent.m_nLeftState = kStatusHP;
    hpPercent.m_bPercent = 1;
    cEdCond targetHp = Cond(4, 0, 100);
    targetHp.m_nLeftWhose = kWhoseTarget;
    targetHp.m_nLeftState = kStatusHP;
    cEdCond fly = Cond(5, 0, 0);
    fly.m_nLeftState = 3;
    cEdCond facingLeft = Cond(6, 0, 0);
    cEdCond onScreen = Cond(6, 1, 0);  // negated: not on screen (no screen state yet)
    onScreen.m_nLeftState = 3;
    cEdCond nearby = Cond(7, 0, 10);  // within 10 half blocks of player 1, side by side
    cEdCond circle = Cond(7, 1, 1);
    circle.m_nShape = 6;  // outside a circle of 16 dots
    cEdCond none = Cond(0, 0, 0);
    const struct {
        const cEdCond* pCond;
        BOOL bHolds;
    } cases[] = {
        {&common, TRUE}, {&stage, TRUE},    {&charaVar, TRUE}, {&hpPercent, TRUE}, {&targetHp, TRUE},
        {&fly, TRUE},    {&facingLeft, TRUE}, {&onScreen, TRUE}, {&nearby, TRUE},    {&circle, TRUE},
        {&none, FALSE},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        EXPECT_EQ(cases[i].bHolds, EvalCondition(*cases[i].pCond, *m_pChara)) << i;
    }

    // Once the target is cleared, a condition on the target's HP fails instead of holding.
    m_pChara->SetTarget(nullptr);
    EXPECT_FALSE(EvalCondition(targetHp, *m_pChara));
    nearby.m_nValue = 2;  // player 1 stands 3 cells away
    EXPECT_FALSE(EvalCondition(nearby, *m_pChara));

    // An empty list holds for 0 but not for 1; with a failing and a passing condition, only 1
    // gives true.
    cVector<cEdCond> list;
    EXPECT_TRUE(EvalConditions(list, 0, *m_pChara));
    EXPECT_FALSE(EvalConditions(list, 1, *m_pChara));
    list.push_back(none);
    list.push_back(common);
    EXPECT_FALSE(EvalConditions(list, 0, *m_pChara));
    EXPECT_TRUE(EvalConditions(list, 1, *m_pChara));
    EXPECT_FALSE(EvalConditions(list, 2, *m_pChara));
}

TEST_F(TriggerTest, ConditionLatchAndTheTriggerNumber)
{
    // The flow has trigger number 7 and adds 1 to stage variable 0 when it runs, but only while
    // that variable is 0.
    cEdFlow flow = MakeFlow(7, {MakeStageVarCommand(0, 1, 1)});
    cEdCond cond = Cond(2, 0, 0);  // stage variable 0 is 0
    flow.m_vCond.push_back(cond);
    flow.m_bLatch = 1;
    m_pChara->m_Entry.m_vFlow.assign(1, flow);
    m_pChara->BuildFlows(m_pChara->m_Entry.m_vFlow, 0, FALSE, 0);
    // Trigger 0 does not match the flow's number, so nothing runs and the variable stays 0.
    m_pChara->FireTrigger(0);
    m_Stage.RunFrame();
    EXPECT_EQ(0, m_Stage.m_Scene.m_StageVars[0]);
    // After the first run the variable is 1 and the condition fails, yet the latch lets the later
    // two runs through.
    for (int i = 0; i < 3; ++i) {
        m_pChara->ResetGroupStarts();
        m_pChara->FireTrigger(7);
        m_Stage.RunStep();
    }
    EXPECT_EQ(3, m_Stage.m_Scene.m_StageVars[0]);  // latched after the first time
}

// A held key starts a flow once; again only after the keys stopped matching, unless the
// flow allows repeating while held.
TEST_F(TriggerTest, HeldKeysStartAFlowOnceUnlessRepeatIsAllowed)
{
    for (int bRepeat = 0; bRepeat <= 1; ++bRepeat) {
        // Two flows on the Z key: flow 0 adds to stage variable 0 without repeat, flow 1 adds to
        // variable 1 with it.
        cEdFlow flow = MakeFlow(0, {MakeStageVarCommand(bRepeat, 1, 1)});
        flow.m_vKeyCond.push_back(MakeKeyCond(11));  // Z
        flow.m_bHoldRepeat = static_cast<BYTE>(bRepeat);
        m_pChara->m_Entry.m_vFlow.push_back(flow);
    }
    m_pChara->BuildFlows(m_pChara->m_Entry.m_vFlow, 0, FALSE, 0);
    // Z is held in five of six frames: the non-repeating flow starts on frames 1 and 5, giving 2,
    // and the repeating one on all five.
    const int held[] = {1, 1, 1, 0, 1, 1};
    for (int nZ : held) {
        m_Stage.RecordInput(0, nZ);
        m_Stage.RunFrame();
    }
    EXPECT_EQ(2, m_Stage.m_Scene.m_StageVars[0]);
    EXPECT_EQ(5, m_Stage.m_Scene.m_StageVars[1]);
}

TEST_F(TriggerTest, TheStartKeyIsPlayerOnesFirstHeldDirection)
{
    cEdFlow flow = MakeFlow(0, {MakeCommand(1, 1)});
    m_pChara->m_Entry.m_vFlow.assign(1, flow);
    m_pChara->BuildFlows(m_pChara->m_Entry.m_vFlow, 0, FALSE, 0);
    m_Stage.RecordInput(8 | 2, 0);  // →↓
    m_Stage.RunFrame();
    // Of the held bits 8 and 2 the start key keeps 8 alone, not their combination 10.
    EXPECT_EQ(8, m_pChara->m_vFlows[0].m_nStartKey);
}

}  // namespace
