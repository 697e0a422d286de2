#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "command_layout.h"
#include "map_cell.h"
#include "palette.h"
#include "stage_items.h"
#include "stage_values.h"

namespace {

class BlockItemTest : public ::testing::Test {
protected:
    BlockItemTest() : m_Stage(20, 15, 2)
    {
        m_Stage.SetBlock(5, 5);
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 5, 4);
        m_pPlayer->m_pFootCell = m_pPlayer->m_pLastFootCell = &Cell();
        m_pPlayer->m_bAir = 0;
        g_ItemList.clear();
    }
    ~BlockItemTest() override { g_ItemList.clear(); }
    cMapCell& Cell() { return MapCellAt(15, 15); }
    int Count() { return m_Stage.m_Scene.m_StageVars[0]; }
    cSceneStage& Scene() { return m_Stage.m_Scene; }
    // One sub-step of the block action with the player's horizontal speed starting at vx.
    double ActionStep(double vx)
    {
        m_pPlayer->m_dVX = vx;
        Scene().BlockAction(*m_pPlayer);
        return m_pPlayer->m_dVX;
    }
    cItemObj& AddItem(int nTakeType, int nSerial)
    {
        g_ItemList.emplace_back();
        cItemObj& item = g_ItemList.back();
        item.m_Entry = CountingItem(nTakeType);
        item.m_nSerial = nSerial;
        item.m_bActive = 1;
        item.m_dX = 500.0;
        item.m_dY = 500.0;
        item.m_dX2 = item.m_dY2 = 531.0;
        return item;
    }
    void SetItemBox(double x)
    {
        m_pPlayer->m_ItemBox.dLeft = x;
        m_pPlayer->m_ItemBox.dRight = x + 31;
        m_pPlayer->m_ItemBox.dTop = 500.0;
        m_pPlayer->m_ItemBox.dBottom = 531.0;
    }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
};

}  // namespace

TEST_F(BlockItemTest, MoveBlocksPushThePlayerBySpeedTimesTenthsPerFrame)
{
    // "右移動" 20 at 2 sub-steps: 1 dot per sub-step, restarted every frame while it stands there.
    Cell().m_nAction = 5;
    Cell().m_nActionX = 20;
    for (int nFrame = 0; nFrame < 3; ++nFrame) {
        EXPECT_DOUBLE_EQ(1.0, ActionStep(0.0));
        m_pPlayer->m_dVY = 0.0;
        EXPECT_DOUBLE_EQ(1.0, ActionStep(0.0));
        EXPECT_DOUBLE_EQ(1.0, m_pPlayer->m_dVY);  // pressed onto the block at the frame's end
    }
    // "左移動" clears a push to the right; "移動速度変更" 50 % halves the speed.
    Cell().m_nAction = 4;
    m_pPlayer->m_dMoveX = 0.5;
    EXPECT_DOUBLE_EQ(-1.0, ActionStep(0.0));
    EXPECT_EQ(0.0, m_pPlayer->m_dMoveX);
    ActionStep(0.0);
    Cell().m_nAction = 3;
    Cell().m_nActionX = 50;
    EXPECT_DOUBLE_EQ(2.0, ActionStep(4.0));
    ActionStep(0.0);
    // Nothing while flying, nor on a block that ignores the player's force.
    Cell().m_nIgnoreForce = static_cast<signed char>(m_pPlayer->m_nCellKey);
    EXPECT_DOUBLE_EQ(4.0, ActionStep(4.0));
}

TEST_F(BlockItemTest, JumpAndNoJumpBlocks)
{
    g_StageValues.dGravity = 0.5;
    Cell().m_nAction = 2;  // "ジャンプ禁止"
    ActionStep(0.0);
    EXPECT_EQ(1, m_pPlayer->m_bNoJump);
    Cell().m_nAction = 1;  // "ジャンプ X=高さ(hbl)"
    Cell().m_nActionX = 4;
    m_pPlayer->m_bOnBlockChara = 1;
    ActionStep(0.0);
    EXPECT_EQ(0, m_pPlayer->m_bNoJump);
    // A jump of that height that the jump key neither extends nor cuts.
    EXPECT_EQ(1, m_pPlayer->m_bJump);
    EXPECT_EQ(1, m_pPlayer->m_bJumpCut);
    EXPECT_EQ(0, m_pPlayer->m_bOnBlockChara);
    EXPECT_DOUBLE_EQ(m_pPlayer->JumpSpeed(4), m_pPlayer->m_dVY);
    EXPECT_LT(m_pPlayer->m_dVY, 0.0);
    m_pPlayer->SetFlyMode(2);
    m_pPlayer->m_dVY = 0.0;
    ActionStep(0.0);
    EXPECT_EQ(0.0, m_pPlayer->m_dVY);
}

TEST_F(BlockItemTest, ABlocksItemActsOncePerSecondOrPerNewLanding)
{
    g_CommonPalette.PaletteItems().push_back(CountingItem(0));
    Cell().m_nItemSrc = 1;
    Cell().m_nItemIdx = static_cast<short>(g_CommonPalette.PaletteItems().size() - 1);
    m_pPlayer->m_pPrevFootCell = &Cell();
    for (int i = 0; i < 2 * 60; ++i) EXPECT_EQ(0, Scene().BlockItem(*m_pPlayer));  // one second at N = 2
    EXPECT_EQ(1, Count());
    Scene().BlockItem(*m_pPlayer);
    EXPECT_EQ(2, Count());
    // Landing on it anew gives the item at the next sub-step; in the air the wait ends.
    m_pPlayer->m_pPrevFootCell = nullptr;
    Scene().BlockItem(*m_pPlayer);
    EXPECT_EQ(0, m_pPlayer->m_nBlockItemWait);
    Scene().BlockItem(*m_pPlayer);
    EXPECT_EQ(3, Count());
    m_pPlayer->m_pPrevFootCell = &Cell();
    m_pPlayer->m_bAir = 1;
    m_pPlayer->m_pFootCell = nullptr;
    Scene().BlockItem(*m_pPlayer);
    EXPECT_EQ(0, m_pPlayer->m_nBlockItemWait);
    // An item that clears the stage ends it at once.
    g_CommonPalette.PaletteItems().back().m_vCmd.assign(1, StageClearItemCommand());
    m_pPlayer->m_bAir = 0;
    m_pPlayer->m_pFootCell = &Cell();
    EXPECT_EQ(1, Scene().BlockItem(*m_pPlayer));
    g_CommonPalette.PaletteItems().pop_back();
}

TEST_F(BlockItemTest, AKeptItemActsOncePerTouchATakenOneOnce)
{
    cItemObj& kept = AddItem(1, 7);
    WatchTriggers(*m_pPlayer, {8});
    SetItemBox(510.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(0, Scene().ItemPass(*m_pPlayer));
    EXPECT_EQ(1, Count());
    EXPECT_EQ("8", FiredTriggers(*m_pPlayer));
    SetItemBox(600.0);  // steps off it
    Scene().ItemPass(*m_pPlayer);
    SetItemBox(490.0);  // and back on
    Scene().ItemPass(*m_pPlayer);
    EXPECT_EQ(2, Count());
    EXPECT_EQ(1u, g_ItemList.size());
    // Never taken (2), inactive, or not touched: nothing.
    kept.m_Entry.m_nTakeType = 2;
    AddItem(1, 8).m_bActive = 0;
    Scene().ItemPass(*m_pPlayer);
    EXPECT_EQ(2, Count());
    // Taken (0): acts and leaves the stage.
    AddItem(0, 9);
    Scene().ItemPass(*m_pPlayer);
    EXPECT_EQ(3, Count());
    EXPECT_EQ(2u, g_ItemList.size());
}

TEST_F(BlockItemTest, ItemEffectResults)
{
    cItemObj item;
    item.m_Entry = CountingItem(0);
    item.m_bActive = 1;
    EXPECT_EQ(0, Scene().ItemEffect(nullptr, *m_pPlayer));
    EXPECT_EQ(0, Scene().ItemEffect(&item, *m_pPlayer));
    EXPECT_EQ(1, Count());
    item.m_Entry.m_vCmd.push_back(StageClearItemCommand());
    item.m_Entry.m_vCmd.push_back(CountItemCommand());
    EXPECT_EQ(1, Scene().ItemEffect(&item, *m_pPlayer));  // stops at the clear
    EXPECT_EQ(2, Count());
    m_pPlayer->m_nHP = 0;
    EXPECT_EQ(2, Scene().ItemEffect(&item, *m_pPlayer));  // the player misses
    EXPECT_EQ(3, Count());
}
