// The vanishing step: characters and items far enough outside the screen leave the stage,
// and nothing keeps pointing at a character that left.
#include <gtest/gtest.h>

#include "force_stage.h"
#include "item_obj.h"
#include "numeric.h"
#include "stage_vocab.h"

namespace {

class VanishPassTest : public ForceStage {
protected:
    VanishPassTest()
    {
        // Every kind vanishes 2 cells beyond the left edge of the screen.
        for (int nKind : {kVanishEnemy, kVanishEnemyBlock, kVanishItem}) g_Stage.m_aVanish[nKind].Set(1, 0, 0, 0, 2, 0, 0, 0);
        m_dEdge = DoubleToInt(Scene().m_ScrollX.dPos - 64.0);
    }
    // A character off screen whose right edge is at m_dEdge + nPastEdge.
    cComChara& AddOffScreen(int nPastEdge)
    {
        cComChara& chara = AddChara(1, m_dEdge - 31 + nPastEdge, 400.0);
        chara.m_nScreenState = 0;
        return chara;
    }
    void AddItem(int nPastEdge)
    {
        g_ItemList.emplace_back();
        cItemObj& item = g_ItemList.back();
        item.m_nSerial = m_nSerial++;
        item.m_dX = m_dEdge - 31 + nPastEdge;
        item.m_dX2 = m_dEdge + nPastEdge;
        item.m_dY = 400.0;
        item.m_dY2 = 431.0;
    }

    double m_dEdge = 0.0;
};

TEST_F(VanishPassTest, OnlyTheKindsSwitchedOnGo)
{
    cComChara& out = AddOffScreen(0);
    cComChara& in = AddOffScreen(1);
    cComChara& dying = AddOffScreen(0);
    dying.m_bDead = 1;
    cComChara& inactive = AddOffScreen(0);
    inactive.m_bActive = 0;
    cComChara& block = AddOffScreen(0);
    block.m_Entry.m_bBlock = 1;
    cShotObj& shot = AddShot(0, 800.0, 400.0, 1);
    shot.SetTarget(&out);
    shot.m_HitCharas.push_back(&out);
    AddItem(0);
    AddItem(1);

    Scene().VanishPass();
    EXPECT_EQ(5u, g_CharaList.size());
    EXPECT_EQ(2u, g_ItemList.size());

    Scene().m_bVanishChara = 1;
    Scene().VanishPass();
    ASSERT_EQ(4u, g_CharaList.size());
    EXPECT_EQ(&in, &g_CharaList.front());
    EXPECT_EQ(4u, Scene().m_CharaGroups[1].size());
    EXPECT_EQ(nullptr, shot.m_pTarget);
    EXPECT_TRUE(shot.m_HitCharas.empty());

    Scene().m_bVanishBlockChara = 1;
    Scene().m_bVanishItem = 1;
    Scene().VanishPass();
    EXPECT_EQ(3u, g_CharaList.size());
    EXPECT_EQ(&inactive, &g_CharaList.back());
    ASSERT_EQ(1u, g_ItemList.size());
    EXPECT_EQ(m_dEdge + 1, g_ItemList.front().m_dX2);
}

// A shot off screen goes by its owner's range ("敵のショット" for a computer character's, the
// player's own switched off here), and only in the first sub-step of a frame.
TEST_F(VanishPassTest, ShotsLeaveByTheirOwnersRangeInTheFirstSubStepOnly)
{
    g_Stage.m_aVanish[kVanishEnemyShot].Set(1, 0, 0, 0, 2, 0, 0, 0);
    g_Stage.m_aVanish[kVanishPlayerShot].Set(0, 0, 0, 0, 0, 0, 0, 0);
    for (int bCom : {1, 0}) {
        cShotObj& shot = AddShot(0, 0.0, 400.0, 1);
        shot.m_bCom = bCom;
        shot.m_bFly = 1;
        shot.m_nScreenState = 0;
        shot.m_Shot.m_bPassBlock = 1;
        shot.m_dX = m_dEdge - 15;
        shot.m_dX2 = m_dEdge;
        shot.m_dY = 400.0;
        shot.m_dY2 = 415.0;
    }
    Scene().StepShots(2);
    EXPECT_EQ(2u, Scene().m_ShotList.size());
    Scene().StepShots(1);
    ASSERT_EQ(1u, Scene().m_ShotList.size());
    EXPECT_EQ(0, Scene().m_ShotList.front().m_bCom);
}

}  // namespace
