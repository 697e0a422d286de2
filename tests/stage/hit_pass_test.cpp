#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor_fixture.h"
#include "command_layout.h"
#include "force_stage.h"
#include "palette.h"
#include "shared_ops.h"
#include "shot_clash.h"
#include "shot_obj.h"
#include "stage_items.h"
#include "status_values.h"
#include "sub_step_on.h"

namespace {

class ShotClashTest : public ::testing::Test {
protected:
    ShotClashTest() : m_Stage(20, 15, 1) {}

    // A shot of force nForce whose hit box is the 16 x 16 square at (x, y).
    void AddShot(int nForce, double x, BOOL bVanishes, int nValue)
    {
        cShotObj shot;
        shot.m_nGroup = nForce;
        shot.m_nSerial = m_nSerial++;
        shot.m_dHitL = x;
        shot.m_dHitT = 400.0;
        shot.m_dHitR = x + 15;
        shot.m_dHitB = 415.0;
        shot.m_Shot.m_bVanishOnShot = static_cast<BYTE>(bVanishes);
        shot.m_Shot.m_nVanishValue = static_cast<BYTE>(nValue);
        AddShotToStage(m_Stage.m_Scene.m_ShotList, shot);
    }
    // The forces of the shots left, in list order; the force lists must agree.
    std::string Left()
    {
        cSceneStage& scene = m_Stage.m_Scene;
        std::string str;
        size_t nInGroups = 0;
        for (const cShotObj& shot : scene.m_ShotList) {
            str += std::to_string(shot.m_nGroup);
            const cList<cShotObj*>& group = scene.m_ShotGroups[shot.m_nGroup];
            EXPECT_NE(group.end(), std::find(group.begin(), group.end(), &shot));
        }
        for (const cList<cShotObj*>& group : scene.m_ShotGroups) nInGroups += group.size();
        EXPECT_EQ(scene.m_ShotList.size(), nInGroups);
        return str;
    }

    cActorStage m_Stage;
    int m_nSerial = 1;
};

}  // namespace

TEST(ShotClash, VanishValues)
{
    const struct {
        BOOL bFirst;
        int nFirst;
        BOOL bSecond;
        int nSecond;
        bool bFirstGoes, bSecondGoes;
    } cases[] = {
        {FALSE, 5, FALSE, 5, false, false}, {TRUE, 5, TRUE, 5, true, true},   {TRUE, 3, TRUE, 9, true, false},
        {TRUE, 9, TRUE, 3, false, true},    {TRUE, 0, FALSE, 9, true, false}, {FALSE, 9, TRUE, 0, false, true},
    };
    for (const auto& c : cases) {
        const SHOTCLASH clash = ClashShots(c.bFirst, c.nFirst, c.bSecond, c.nSecond);
        EXPECT_EQ(c.bFirstGoes, clash.bFirstVanishes) << c.nFirst << " " << c.nSecond;
        EXPECT_EQ(c.bSecondGoes, clash.bSecondVanishes) << c.nFirst << " " << c.nSecond;
    }
}

TEST_F(ShotClashTest, EqualValuesRemoveBothAndTheLowerForcePairsComeFirst)
{
    // Forces 0 and 1 remove each other before force 2 meets either of them.
    AddShot(2, 500.0, TRUE, 5);
    AddShot(1, 505.0, TRUE, 5);
    AddShot(0, 510.0, TRUE, 5);
    m_Stage.m_Scene.ShotsAgainstShots();
    EXPECT_EQ("2", Left());
}

TEST_F(ShotClashTest, AMarkedShotStillRemovesTheOthersItMeets)
{
    AddShot(0, 500.0, TRUE, 4);
    AddShot(1, 505.0, TRUE, 2);
    AddShot(1, 510.0, TRUE, 9);
    AddShot(3, 505.0, FALSE, 0);
    m_Stage.m_Scene.ShotsAgainstShots();
    // Force 0 (4) removes force 1's 2 and is marked by its 9, which survives and then
    // vanishes against force 3's shot, which does not vanish on shots.
    EXPECT_EQ("3", Left());
}

TEST_F(ShotClashTest, SameForceDistantAndNonVanishingShotsStay)
{
    AddShot(1, 500.0, TRUE, 5);
    AddShot(1, 500.0, TRUE, 5);
    AddShot(2, 600.0, TRUE, 5);
    AddShot(4, 700.0, FALSE, 5);
    AddShot(5, 705.0, FALSE, 5);
    m_Stage.m_Scene.ShotsAgainstShots();
    EXPECT_EQ("11245", Left());
}

namespace {

class HitPassTest : public ForceStage {};

}  // namespace

TEST_F(HitPassTest, AShotHitsOtherForcesOnly)
{
    cComChara& same = AddChara(2, 500.0, 400.0);
    cComChara& other = AddChara(3, 500.0, 400.0);
    WatchTriggers(same, {7});
    WatchTriggers(other, {1, 7});
    AddShot(2, 505.0, 405.0, 4);
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ("", FiredTriggers(same));
    EXPECT_EQ(10, same.m_nHP);
    EXPECT_EQ("1 7", FiredTriggers(other));
    EXPECT_EQ(6, other.m_nHP);
    EXPECT_EQ("7", Sounds());
    // Not piercing: it goes after the hit.
    EXPECT_TRUE(Scene().m_ShotList.empty());
    EXPECT_TRUE(Scene().m_ShotGroups[2].empty());
}

TEST_F(HitPassTest, PiercingShotsAndSwordsHitEachCharacterOnce)
{
    cComChara& first = AddChara(1, 500.0, 400.0);
    cComChara& second = AddChara(1, 540.0, 400.0);
    for (BOOL bSword : {FALSE, TRUE}) {
        SCOPED_TRACE(bSword ? "sword" : "piercing shot");
        first.m_nHP = second.m_nHP = 10;
        cShotObj& shot = AddShot(0, 505.0, 405.0, 3, bSword);
        shot.m_Shot.m_bPassChara = bSword ? 0 : 1;
        for (int i = 0; i < 3; ++i) Scene().HitPass();
        EXPECT_EQ(7, first.m_nHP);
        // It moves on to the second character and hits it once too.
        shot.m_dHitL += 40.0;
        shot.m_dHitR += 40.0;
        for (int i = 0; i < 3; ++i) Scene().HitPass();
        EXPECT_EQ(7, second.m_nHP);
        EXPECT_EQ(1u, Scene().m_ShotList.size());
        EXPECT_EQ(2u, shot.m_HitCharas.size());
        Scene().RemoveShot(&shot);
    }
}

TEST_F(HitPassTest, WhatAShotPassesOver)
{
    cComChara& enemy = AddChara(1, 500.0, 400.0);
    WatchTriggers(enemy, {7});
    const struct {
        const char* pszWhat;
        int nInvincible, bOnScreen, bSafety, nPower, nImmune;
        const char* pszTriggers;
        int nHP;
    } cases[] = {
        {"a hit", 0, 1, 0, 2, 0, "7", 8},
        {"shots pass through it", 2, 1, 0, 2, 0, "", 10},
        {"invincible, shots hit", 1, 1, 0, 2, 0, "7", 10},
        {"off screen", 0, 0, 0, 2, 0, "7", 8},
        {"off screen, safe there", 0, 0, 1, 2, 0, "", 10},
        {"immune now", 0, 1, 0, 2, 5, "7", 10},
        {"no power, impact or item", 0, 1, 0, 0, 0, "7", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        enemy.m_nHP = 10;
        enemy.m_Entry.m_nInvincible = static_cast<BYTE>(c.nInvincible);
        enemy.m_nScreenState = c.bOnScreen;
        enemy.m_nImmune = c.nImmune;
        g_Stage.m_bNoDamageOffScreen = c.bSafety;
        AddShot(0, 505.0, 405.0, c.nPower);
        Scene().HitPass();
        EXPECT_EQ(c.pszTriggers, FiredTriggers(enemy));
        EXPECT_EQ(c.nHP, enemy.m_nHP);
        Scene().m_ShotList.clear();
        Scene().m_ShotGroups[0].clear();
    }
}

TEST_F(HitPassTest, ShotsHitCharactersOnlyInTheFlaggedSubSteps)
{
    cComChara& enemy = AddChara(1, 500.0, 400.0, 1000);
    enemy.m_Entry.m_nBodyPower = 1;
    WatchTriggers(enemy, {4, 7});
    cShotObj& shot = AddShot(0, 505.0, 405.0, 1);
    shot.m_Shot.m_bPassChara = 1;
    // Touching the player too: the characters meet in every sub-step.
    Place(*m_pPlayer, 510.0, 400.0);
    WatchTriggers(*m_pPlayer, {4});
    Scene().m_SubStepOn = BuildSubStepOn(10, 3);
    std::string strShotSteps;
    for (int i = 1; i <= 10; ++i) {
        Scene().m_nSubStep = i;
        shot.m_HitCharas.clear();
        EXPECT_EQ(0, Scene().HitPass());
        const std::string str = FiredTriggers(enemy);
        if (str.find('7') != std::string::npos) strShotSteps += std::to_string(i) + " ";
        EXPECT_EQ("4", FiredTriggers(*m_pPlayer));
    }
    EXPECT_EQ("1 4 7 10 ", strShotSteps);
}

TEST_F(HitPassTest, KillsByShotsAndContact)
{
    cComChara& enemy = AddChara(1, 500.0, 400.0, 3);
    AddShot(0, 505.0, 405.0, 3);
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ(1, enemy.m_bDead);
    EXPECT_EQ("9", Sounds());
    // A dead character takes no part any more.
    AddShot(0, 505.0, 405.0, 3);
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ(1u, Scene().m_ShotList.size());
    Scene().m_ShotList.clear();
    Scene().m_ShotGroups[0].clear();

    // An enemy's body kills player 1: the pass ends with the miss for the caller.
    cComChara& toucher = AddChara(1, 400.0, 400.0, 10);
    toucher.m_Entry.m_nBodyPower = 30;
    EXPECT_EQ(2, Scene().HitPass());
    EXPECT_EQ(0, m_pPlayer->m_nHP);
    EXPECT_EQ("7", Sounds());
    EXPECT_EQ(0, m_pPlayer->m_bDead);
}

TEST_F(HitPassTest, WithoutContactDamageATouchFiresTheTriggerOfTheOneWithAFlowOnIt)
{
    Place(*m_pPlayer, 100.0, 100.0);
    // In one pair the character of the lower force has the flow, in the other the higher.
    cComChara& lowWatching = AddChara(1, 300.0, 300.0);
    AddChara(2, 310.0, 300.0);
    AddChara(3, 500.0, 300.0);
    cComChara& highWatching = AddChara(4, 510.0, 300.0);
    WatchTriggers(lowWatching, {4});
    WatchTriggers(highWatching, {4});
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ("4", FiredTriggers(lowWatching));
    EXPECT_EQ("4", FiredTriggers(highWatching));
    EXPECT_EQ("", Sounds());
}

TEST_F(HitPassTest, ADeathThatGivesACharacterAContactAttackIsSeenInTheSamePass)
{
    // Force 1 kills force 2 by contact; the victim's death flow gives its target, of force
    // 3, a contact attack. Forces 3 and 4 touched nothing that mattered when the pass began.
    cComChara& killer = AddChara(1, 300.0, 300.0);
    killer.m_Entry.m_nBodyPower = 10;
    cComChara& victim = AddChara(2, 310.0, 300.0, 1);
    cComChara& armed = AddChara(3, 500.0, 300.0);
    cComChara& touched = AddChara(4, 510.0, 300.0);
    cEdCommand arm = MakeCommand(22);
    arm.m_vParam[kStatLeftWhose] = kWhoseTarget;
    arm.m_vParam[kStatLeftState] = kStatusBodyPower;
    arm.m_vParam[kStatConstant] = 4;
    victim.m_Entry.m_vFlow.push_back(MakeFlow(3, {arm}));
    victim.BuildFlows(victim.m_Entry.m_vFlow, 0, FALSE, 0);
    victim.SetTarget(&armed);
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ(1, victim.m_bDead);
    EXPECT_EQ(4, armed.m_Entry.m_nBodyPower);
    EXPECT_EQ(6, touched.m_nHP);
    EXPECT_EQ("7 9 7", Sounds());
}

TEST_F(HitPassTest, ContactDamageBothWaysAndTheImmunityAfterIt)
{
    g_Stage.m_nPlayerInvincible = 2;
    g_Stage.m_nEnemySameCharaInvincible = 5;
    cComChara& enemy = AddChara(1, 410.0, 400.0, 20);
    enemy.m_Entry.m_nBodyPower = 4;
    m_pPlayer->m_Entry.m_nBodyPower = 6;
    cComChara& block = AddChara(2, 400.0, 400.0, 20);
    block.m_Entry.m_bBlock = 1;
    block.m_Entry.m_nBodyPower = 50;
    WatchTriggers(*m_pPlayer, {4});
    WatchTriggers(enemy, {4});
    WatchTriggers(block, {4});
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ(26, m_pPlayer->m_nHP);
    EXPECT_EQ(14, enemy.m_nHP);
    EXPECT_EQ("4", FiredTriggers(*m_pPlayer));
    EXPECT_EQ("4", FiredTriggers(enemy));
    EXPECT_EQ("", FiredTriggers(block));  // block characters take no part
    EXPECT_EQ("7", Sounds());
    // The player is immune to everyone for 2 steps, the enemy to the player for 5: they
    // still touch, and each is hurt again when its immunity is over.
    std::string strPlayer, strEnemy;
    for (int nStep = 1; nStep <= 5; ++nStep) {
        m_pPlayer->TickImmunity();
        enemy.TickImmunity();
        Scene().HitPass();
        strPlayer += std::to_string(m_pPlayer->m_nHP) + " ";
        strEnemy += std::to_string(enemy.m_nHP) + " ";
    }
    EXPECT_EQ("26 22 22 18 18 ", strPlayer);
    EXPECT_EQ("14 14 14 14 8 ", strEnemy);
}

TEST_F(HitPassTest, AShotsItemGoesToPlayer1OnEachHit)
{
    cVector<cEdItem>& items = g_CommonPalette.PaletteItems();
    items.push_back(CountingItem(0));
    AddChara(1, 500.0, 400.0);
    AddChara(1, 510.0, 400.0);
    auto addItemShot = [&]() -> cShotObj& {
        cShotObj& shot = AddShot(0, 505.0, 405.0, 0);
        shot.m_Shot.m_bPassChara = 1;
        shot.m_Shot.m_nItemSrc = 1;
        shot.m_Shot.m_nItemIdx = static_cast<short>(items.size() - 1);
        return shot;
    };
    // No power and no impact, but an item: both characters it pierces give it.
    cShotObj& shot = addItemShot();
    EXPECT_EQ(0, Scene().HitPass());
    EXPECT_EQ(2, Scene().m_StageVars[0]);
    Scene().RemoveShot(&shot);
    // An item that clears the stage ends the pass at the first hit.
    items.back().m_vCmd.assign(1, StageClearItemCommand());
    cShotObj& clearing = addItemShot();
    EXPECT_EQ(1, Scene().HitPass());
    EXPECT_EQ(1u, clearing.m_HitCharas.size());
    items.pop_back();
}
