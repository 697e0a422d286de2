/*
 * Tests contact and shot damage, the hit effect, immunity after a hit, and map cells answering a
 * hit attribute under conditions. The defender has 100 HP and two flows that add 1 to stage
 * variable 1 or 2 when triggers 1 or 2 fire, so each RunFrame after a hit shows which triggers
 * fired. The invincibility times in g_Stage are saved in SetUp and restored in TearDown, as the
 * fixture sets its own.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "map_cell.h"
#include "database.h"
#include "report_fixture.h"
#include "shot_obj.h"
#include "stage.h"

namespace {

// Damage and immunity on the fixture stage (N = 2): the defender counts its damage and
// impact triggers into stage variables 1 and 2.
class HitTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pStage.reset(new cActorStage(20, 15, 2));
        m_pStage->m_Scene.m_StageVars.assign(kStageVarCount, 0);
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 2, 5);
        cEdChara entry = MakeEntry(100);
        // Trigger 1 (damage) counts in stage variable 1, trigger 2 (impact) in variable 2.
        entry.m_vFlow.push_back(MakeFlow(1, {MakeStageVarCommand(1, 1, 1, true)}));
        entry.m_vFlow.push_back(MakeFlow(2, {MakeStageVarCommand(2, 1, 1, true)}));
        m_pDefender = &m_pStage->AddChara(entry, 8, 5, 10);
        m_pAttacker = &m_pStage->AddChara(MakeEntry(), 9, 5, 11);
        m_saved = g_Stage;
        // General and same-attacker immunity times for enemies and the player; at N = 2 these are
        // doubled in steps.
        g_Stage.m_nEnemyInvincible = 3;
        g_Stage.m_nEnemySameCharaInvincible = 10;
        g_Stage.m_nPlayerInvincible = 0;
        g_Stage.m_nPlayerSameCharaInvincible = 4;
    }
    void TearDown() override
    {
        g_Stage = m_saved;
        m_pStage.reset();
        ReportFixture::TearDown();
    }
    int Var(int i) const { return m_pStage->m_Scene.m_StageVars[static_cast<size_t>(i)]; }

    std::unique_ptr<cActorStage> m_pStage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pDefender = nullptr;
    cComChara* m_pAttacker = nullptr;
    cEdStage m_saved;
};

TEST_F(HitTest, ContactDamageTable)
{
    const struct {
        // Attacker power and impact, defender defence and invincibility, then the HP and trigger
        // counts expected after one frame.
        int power, impact, defense, invincible;
        int wantHP, wantDamaged, wantImpact;
    } cases[] = {
        {30, 0, 10, 0, 80, 1, 0},
        {30, 0, 50, 0, 100, 1, 0},  // defence above the power: no damage, the trigger still fires
        {0, 5, 0, 0, 100, 0, 1},    // no power: only the impact trigger
        {-20, 0, 50, 0, 100, 1, 0}, // a negative power heals (up to the maximum)
        {30, 4, 0, 1, 100, 1, 1},   // invincible: no HP lost, triggers and knock-back remain
    };
    for (const auto& c : cases) {
        cComChara& d = *m_pDefender;
        d.m_nHP = 100;
        d.m_dKnockX = 0.0;
        d.m_Entry.m_nDefense = c.defense;
        d.m_Entry.m_nInvincible = static_cast<BYTE>(c.invincible);
        m_pAttacker->m_Entry.m_nBodyPower = c.power;
        m_pAttacker->m_Entry.m_nBodyImpact = static_cast<signed char>(c.impact);
        // The attacker moves, giving knock-back a direction.
        m_pAttacker->m_dVX = 3.0;
        m_pStage->m_Scene.m_StageVars[1] = m_pStage->m_Scene.m_StageVars[2] = 0;
        // 0 means the defender survived; the frame after it lets the triggered flows run.
        EXPECT_EQ(0, d.TakeContactDamage(*m_pAttacker));
        m_pStage->RunFrame();
        EXPECT_EQ(c.wantHP, d.m_nHP) << c.power << " " << c.defense;
        EXPECT_EQ(c.wantDamaged, Var(1)) << c.power;
        EXPECT_EQ(c.wantImpact, Var(2)) << c.power;
        if (c.impact) {
            EXPECT_NE(0.0, d.m_dKnockX) << c.power;
        }
    }
    m_pAttacker->m_Entry.m_nBodyPower = 500;
    m_pDefender->m_Entry.m_nInvincible = 0;
    m_pDefender->m_nHP = 100;
    // Power 500 brings HP to 0, and the answer becomes 1.
    EXPECT_EQ(1, m_pDefender->TakeContactDamage(*m_pAttacker));
    EXPECT_EQ(0, m_pDefender->m_nHP);
}

TEST_F(HitTest, ShotDamageAndTheHitEffect)
{
    const cVector<cEdEffect> savedEffects = g_Database.m_vEffect;
    // Four entries make effect index 3 valid; the table is restored at the end.
    g_Database.m_vEffect.resize(4);
    cShotObj shot;
    shot.m_Shot.m_nPower = 25;
    shot.m_Shot.m_nEffect = 3;
    shot.m_nImpact = 2;
    shot.m_dVX = -4.0;
    m_pDefender->m_Entry.m_nDefense = 5;
    // 25 power against 5 defence leaves 80 HP and fires both triggers, since the shot has impact
    // 2.
    EXPECT_EQ(0, m_pDefender->TakeShotDamage(shot));
    m_pStage->RunFrame();
    EXPECT_EQ(80, m_pDefender->m_nHP);
    EXPECT_EQ(1, Var(1));
    EXPECT_EQ(1, Var(2));
    ASSERT_EQ(1u, m_pStage->m_Scene.m_EffectList.size());  // the hit effect
    EXPECT_EQ(3, m_pStage->m_Scene.m_EffectList.front().m_nEffect);
    g_Database.m_vEffect = savedEffects;
}

TEST_F(HitTest, ImmunityByTimeAndByAttacker)
{
    cComChara& d = *m_pDefender;
    d.RememberHit(11);  // general 3 x 2 steps, attacker 11 for 10 x 2 steps
    EXPECT_EQ(6, d.m_nImmune);
    EXPECT_TRUE(d.IsImmune());
    EXPECT_EQ(1, d.IsHitBlocked(12));
    // After 6 ticks the general time is over, so only attacker 11 stays blocked until its 20 steps
    // end and its memory is cleared.
    for (int i = 0; i < 6; ++i) d.TickImmunity();
    EXPECT_FALSE(d.IsImmune());
    EXPECT_EQ(0, d.IsHitBlocked(12));  // B after the general time
    EXPECT_EQ(1, d.IsHitBlocked(11));  // A still not
    for (int i = 0; i < 14; ++i) d.TickImmunity();
    EXPECT_EQ(0, d.IsHitBlocked(11));
    EXPECT_TRUE(d.m_HitMemory.empty());

    // The player's side: general time 0, so only the attacker memory counts.
    m_pPlayer->RememberHit(11);
    // Player general time 0 gives no general immunity, yet the same-attacker time of 4 still
    // blocks attacker 11.
    EXPECT_EQ(0, m_pPlayer->m_nImmune);
    EXPECT_EQ(0, m_pPlayer->IsHitBlocked(12));
    EXPECT_EQ(1, m_pPlayer->IsHitBlocked(11));
}

TEST_F(HitTest, CellsAnswerTheirAttributeWhileTheirConditionsHold)
{
    cMapCell& cell = MapCellAt(15, 15);
    cell.m_nGraphic = 1;
    cell.m_nBlockType = 3;
    cell.m_nIgnoreForce = 5;
    // Asked with 5, equal to the ignore force, the cell answers 0; with 2 it answers its block
    // type 3.
    EXPECT_EQ(0, cell.GetHitAttr(5));
    EXPECT_EQ(3, cell.GetHitAttr(2));

    cEdCond cond;
    cond.m_nKind = 1;  // common variable 0 = 1
    cond.m_nVar = 0;
    cond.m_nValue = 1;
    cond.m_nCompare = 0;
    cell.m_vCond.push_back(cond);
    cell.m_nCondJudge = 0;
    // While the condition "common variable 0 = 1" fails the cell answers 0; once it holds the
    // latch keeps the answer after the variable drops back, until the latch is cleared.
    cell.m_bCondLatch = 1;
    EXPECT_EQ(0, cell.GetHitAttr(2));
    g_SaveData.m_vCommonVars[0] = 1;
    EXPECT_EQ(3, cell.GetHitAttr(2));
    g_SaveData.m_vCommonVars[0] = 0;
    EXPECT_EQ(3, cell.GetHitAttr(2));  // latched
    cell.m_bCondLatch = 0;
    EXPECT_EQ(0, cell.GetHitAttr(2));
}

}  // namespace
