/*
 * Tests character behaviour on a small stage: HP and SP changes, impact and knock-back, snapping
 * the box to cell edges, target choice, copying and destroying characters, and lookups by serial
 * and shot hit boxes. The fixture builds one stage holding one player, and each test adds
 * characters through AddChara and reads their fields straight after the calls. g_Players and
 * g_CharaList are global, so what a test leaves in them, such as targeting links, is seen by later
 * steps of the same test.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "shared_ops.h"
#include "shot_obj.h"
#include "stage_values.h"

namespace {

class CharaTest : public ::testing::Test {
protected:
    CharaTest() : m_Stage(20, 15, 2, 0.25)
    {
        // The player is added first so that every character added later has someone to target; the
        // targeting checks below rely on this.
        m_Stage.AddPlayer(MakeEntry(), 2, 5);
    }
    cActorStage m_Stage;
};

TEST_F(CharaTest, ChangeHpHonoursInvincibilityForceAndTheMaximum)
{
    cEdChara entry = MakeEntry(100);
    entry.m_nInvincible = 1;
    cComChara& c = m_Stage.AddChara(entry, 5, 5, 10);
    // Without force, invincibility blocks the change: HP stays at 100 and the gauge counter does
    // not start.
    EXPECT_EQ(0, c.ChangeHP(-5, FALSE, TRUE));
    EXPECT_EQ(100, c.m_nHP);
    EXPECT_EQ(0, c.m_HPGauge.nCounter);
    // Forcing goes through invincibility.
    EXPECT_EQ(0, c.ChangeHP(-5, TRUE, TRUE));
    EXPECT_EQ(95, c.m_nHP);
    c.m_nHP = 90;
    // Healing 30 from 90 stops at the maximum of 100.
    EXPECT_EQ(0, c.ChangeHP(30, FALSE, TRUE));
    EXPECT_EQ(100, c.m_nHP);
    EXPECT_EQ(120, c.m_HPGauge.nCounter);
    EXPECT_EQ(50, c.m_HPGauge.nBar);
    EXPECT_DOUBLE_EQ(5.0, c.m_HPGauge.dMarker);  // a change of 10 of 100
    // The return turns to 1 once HP reaches 0.
    EXPECT_EQ(1, c.ChangeHP(-500, TRUE, TRUE));
    EXPECT_EQ(0, c.m_nHP);
    c.m_Entry.m_nSp = 0;
    EXPECT_EQ(1, c.ChangeSP(5, TRUE));
}

TEST_F(CharaTest, ImpactStrengthAfterResistance)
{
    cEdChara entry = MakeEntry();
    entry.m_nImpactResist = 2;
    cComChara& c = m_Stage.AddChara(entry, 5, 5, 10);
    c.ApplyImpact(25, 1.0, 0.0);  // 25 - 2 capped at 20
    const double v20 = c.m_dKnockX;
    // 22 - 2 = 20 lands exactly on the cap, so it gives the same knock speed as the capped 25.
    c.ApplyImpact(22, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(v20, c.m_dKnockX);

    c.m_Entry.m_nImpactResist = 5;
    c.m_bKnock = 0;
    c.m_dMoveX = 1.0;
    // With a resistance above the strength there is no knock speed and the move speed is kept, yet
    // m_bKnock is still set.
    c.ApplyImpact(-3, 1.0, 1.0);
    EXPECT_EQ(0.0, c.m_dKnockX);
    EXPECT_EQ(0.0, c.m_dKnockY);
    EXPECT_EQ(1.0, c.m_dMoveX);
    EXPECT_EQ(1, c.m_bKnock);

    c.m_bKnock = 0;
    // A strength of zero does not set m_bKnock.
    c.ApplyImpact(0, 1.0, 0.0);
    EXPECT_EQ(0, c.m_bKnock);

    // Speeds that oppose the knock-back are dropped; a speed with it stays.
    c.m_Entry.m_nImpactResist = 0;
    c.m_dMoveX = 2.0;
    c.m_dMoveY = 1.0;
    c.m_dVY = -3.0;
    // Knock direction (-1, -1): m_dMoveX 2 and m_dMoveY 1 point against it and are cleared, while
    // m_dVY -3 points with it and stays.
    c.ApplyImpact(4, -1.0, -1.0);
    EXPECT_EQ(0.0, c.m_dMoveX);
    EXPECT_EQ(0.0, c.m_dMoveY);
    EXPECT_EQ(-3.0, c.m_dVY);
}

// The knock-back formula as written: a slide of 16 dots per unit of strength.
TEST_F(CharaTest, KnockBackSlidesSixteenDotsPerUnit)
{
    cComChara& c = m_Stage.AddChara(MakeEntry(), 5, 5, 10);
    const struct {
        int nStrength;
        double dDots;
    } cases[] = {{1, 16.07}, {5, 80.0}, {20, 320.0}};
    for (const auto& k : cases) {
        c.ApplyImpact(static_cast<signed char>(k.nStrength), 1.0, 0.0);
        double dSlide = 0.0;
        // The cap of 1000 steps keeps the loop finite if the decay never reaches zero.
        for (int i = 0; i < 1000 && c.m_dKnockX != 0.0; ++i) {
            dSlide += c.m_dKnockX;
            c.DecayKnockX();
        }
        EXPECT_NEAR(k.dDots, dSlide, 0.6) << k.nStrength;
        EXPECT_EQ(0.0, c.m_dKnockX);
    }
}

TEST_F(CharaTest, LandingAndCeilingPutTheBoxOnTheCellBoundary)
{
    cComChara& c = m_Stage.AddChara(MakeEntry(), 5, 5, 10);
    c.m_dY = 95.4 - 31 + 320;  // bottom at 415.4: 415 & 31 = 31
    c.LimitY();
    c.m_dVY = 3.0;
    c.LandOnBlock();
    EXPECT_DOUBLE_EQ(95.4 - 31 + 320 - 32, c.m_dY);
    EXPECT_EQ(0.0, c.m_dVY);
    EXPECT_EQ(1, c.m_bHitD);
    EXPECT_EQ(0, c.m_bAir);

    c.m_dY = 420.5;
    c.LimitY();
    c.HitCeiling();
    EXPECT_DOUBLE_EQ(448.5, c.m_dY);  // 420 & 31 = 4: down by 28
    EXPECT_EQ(1, c.m_bHitU);
    EXPECT_EQ(1, c.m_bStopJump);
}

TEST_F(CharaTest, ResetTargetsPlayerOneOnceAndAStageWithoutPlayersGivesNoTarget)
{
    cComChara& c = m_Stage.AddChara(MakeEntry(), 5, 5, 10);
    cPlayer& p1 = g_Players.front();
    EXPECT_EQ(&p1, c.m_pTarget);
    // A second Reset must not list the character twice in the player's m_vTargetedBy.
    c.Reset(&c.m_Entry, 0, 0, 0);
    EXPECT_EQ(1, std::count(p1.m_vTargetedBy.begin(), p1.m_vTargetedBy.end(), &c));

    g_CharaList.clear();
    g_Players.clear();
    // With both global lists empty, Reset has nobody to pick as a target.
    cComChara alone;
    const cEdChara entry = MakeEntry();
    alone.Reset(&entry, 0, 0, 0);
    EXPECT_EQ(nullptr, alone.m_pTarget);
}

// A copy points only into its own entry and lists; destroying a character leaves no
// pointer to it behind.
TEST_F(CharaTest, CopiesAndDestroyedCharactersLeaveNoStalePointers)
{
    cEdChara entry = MakeEntry();
    entry.m_vFlow.push_back(MakeFlow(0, {MakeStageVarCommand(0, 1, 1)}));
    cComChara& source = m_Stage.AddChara(entry, 5, 5, 10);
    cComChara& watcher = m_Stage.AddChara(entry, 7, 5, 11);
    watcher.SetTarget(&source);
    cShotObj shot;
    shot.SetTarget(&source);

    g_CharaList.push_back(source);
    cComChara& copy = g_CharaList.back();
    // The copy's flows and commands point into its own m_Entry, not into the source's.
    EXPECT_EQ(&copy.m_Entry.m_vFlow[0], copy.m_vFlows[0].m_pFlow);
    EXPECT_EQ(&copy.m_Entry.m_vFlow[0].m_vCmd[0], copy.m_vFlows[0].m_vCmds[0].m_pCmd);
    EXPECT_TRUE(copy.m_vTargetedBy.empty());
    EXPECT_TRUE(copy.m_vAimingShots.empty());
    EXPECT_EQ(&g_Players.front(), copy.m_pTarget);

    g_CharaList.erase(g_CharaList.begin());  // the source
    // Destroying the source clears the pointers that the watcher and the shot held to it.
    EXPECT_EQ(nullptr, watcher.m_pTarget);
    EXPECT_EQ(nullptr, shot.m_pTarget);
    const cVector<cChara*>& targeted = g_Players.front().m_vTargetedBy;
    EXPECT_EQ(2, static_cast<int>(targeted.size()));  // the watcher and the copy

    m_Stage.RunFrame();
    m_Stage.RunFrame();
    EXPECT_EQ(2 * 2, m_Stage.m_Scene.m_StageVars[0]);  // two characters, once a frame for two frames
}

}  // namespace

namespace {

TEST_F(CharaTest, SharedOperationsOnShotsAndSerials)
{
    // Serial 1 is the player's too, and the lookup returns the player.
    cComChara& c = m_Stage.AddChara(MakeEntry(), 5, 5, 1);  // the player's serial too
    EXPECT_EQ(static_cast<cGameObj*>(&g_Players.front()), FindCharaById(1));
    c.m_nSerial = 12;
    EXPECT_EQ(static_cast<cGameObj*>(&c), FindCharaById(12));
    EXPECT_EQ(nullptr, FindCharaById(99));

    cShotObj shot;
    shot.m_nGroup = 3;
    shot.m_nHitOfsX = 4;
    shot.m_nHitW = 8;
    shot.m_nHitOfsY = -2;
    shot.m_nHitH = 6;
    shot.m_nW = shot.m_nH = 16;
    shot.m_dX = 500.7;
    shot.m_dY = 400.2;
    shot.ClampX(3);
    shot.ClampY(3);
    // Hit edges are whole dots: 500.7 + 4 gives a left edge of 504, and the right edge is 504 + 8
    // - 1 = 511; the top is 400.2 - 2, giving 398, and the bottom is 398 + 6 - 1 = 403.
    EXPECT_EQ(504.0, shot.m_dHitL);
    EXPECT_EQ(511.0, shot.m_dHitR);
    EXPECT_EQ(398.0, shot.m_dHitT);
    EXPECT_EQ(403.0, shot.m_dHitB);
    shot.SetTarget(&c);
    // The stage keeps its own copy of the shot and files that copy under group 3.
    AddShotToStage(m_Stage.m_Scene.m_ShotList, shot);
    ASSERT_EQ(1u, m_Stage.m_Scene.m_ShotGroups[3].size());
    EXPECT_EQ(&m_Stage.m_Scene.m_ShotList.back(), m_Stage.m_Scene.m_ShotGroups[3].front());
    EXPECT_EQ(2, static_cast<int>(c.m_vAimingShots.size()));  // the shot and its stored copy
    m_Stage.m_Scene.m_ShotGroups[3].clear();
    m_Stage.m_Scene.m_ShotList.clear();
    // Clearing the list destroys the stored copy, which drops it from c's aiming list, so only the
    // local shot is left.
    EXPECT_EQ(1, static_cast<int>(c.m_vAimingShots.size()));
}

}  // namespace
