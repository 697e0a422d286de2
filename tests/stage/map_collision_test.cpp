#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "map_cell.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// Stage cell (5, 5) is grid cell (15, 15): dots 480..511 on both axes.
constexpr int kBlockCol = 5, kBlockRow = 5;

cMapCell& BlockCell()
{
    return MapCellAt(kBlockCol + 10, kBlockRow + 10);
}

void SetBlockType(int nType, int nIgnoreForce = -1)
{
    BlockCell().m_nBlockType = static_cast<BYTE>(nType);
    BlockCell().m_nIgnoreForce = static_cast<signed char>(nIgnoreForce);
}

// One approach of a 32 x 32 character to the block at 480..511: where it stands after its
// move and its speed.
struct APPROACH {
    const char* pszFrom;
    double x, y, vx, vy;
    BOOL bVertical;
    // For a character the block stops: the contact flag set and its new x or y.
    int cFlag;
    double dStop;
};

const APPROACH kApproaches[] = {
    {"left", 450.0, 480.0, 2.0, 0.0, FALSE, 'R', 448.0},
    {"right", 510.0, 480.0, -2.0, 0.0, FALSE, 'L', 512.0},
    {"above", 480.0, 451.0, 0.0, 2.0, TRUE, 'D', 448.0},
    {"below", 480.0, 509.0, 0.0, -2.0, TRUE, 'U', 512.0},
};

int Flag(const cChara& chara, int cFlag)
{
    switch (cFlag) {
    case 'L': return chara.m_bHitL;
    case 'R': return chara.m_bHitR;
    case 'U': return chara.m_bHitU;
    default: return chara.m_bHitD;
    }
}

class MapCollisionTest : public ::testing::Test {
protected:
    MapCollisionTest() : m_Stage(20, 15, 1)
    {
        m_Stage.SetBlock(kBlockCol, kBlockRow);
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 2, 2);
        m_pChara = &m_Stage.AddChara(MakeEntry(), 8, 2, 10);
    }

    int Collide(cChara& chara, const APPROACH& a)
    {
        PutChara(chara, a.x, a.y, a.vx, a.vy);
        return a.bVertical ? Scene().CollideY(chara) : Scene().CollideX(chara);
    }
    cSceneStage& Scene() { return m_Stage.m_Scene; }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pChara = nullptr;
};

}  // namespace

TEST(MapCollisionFall, LevelTenStopsASixtyDotFallOnAThirtyTwoDotFloor)
{
    // Level 10 moves 6 dots per sub-step; level 11 moves the whole 60 dots in one.
    for (int nLevel : {10, 11}) {
        cActorStage stage(20, 15, 1);
        cEdStage ed;
        ed.SetHitLevel(nLevel);
        SetStageSteps(ed);
        stage.SetBlock(kBlockCol, kBlockRow);
        cComChara& chara = stage.AddChara(MakeEntry(), kBlockCol, 2, 10);
        PutChara(chara, chara.m_dX, 429.0);  // bottom 460, 20 dots above the floor
        for (int nFrame = 0; nFrame < 2; ++nFrame) {
            for (int i = 0; i < g_nSubSteps; ++i) {
                chara.m_dVY = 60.0 / g_nSubSteps;
                chara.m_dY += chara.m_dVY;
                chara.LimitY();
                stage.m_Scene.CollideY(chara);
            }
        }
        if (nLevel == 10) {
            EXPECT_DOUBLE_EQ(479.0, chara.m_dY2);
            EXPECT_EQ(&BlockCell(), chara.m_pFootCell);
            EXPECT_EQ(&BlockCell(), chara.m_pLastFootCell);
            EXPECT_EQ(0.0, chara.m_dVY);
        } else {
            EXPECT_GT(chara.m_dY, 511.0);  // fell through the floor
            EXPECT_EQ(nullptr, chara.m_pFootCell);
        }
    }
}

TEST_F(MapCollisionTest, DeadlyBlockKillsThePlayerFromEverySideAndStopsComputerCharacters)
{
    SetBlockType(2);
    for (const APPROACH& a : kApproaches) {
        EXPECT_EQ(2, Collide(*m_pPlayer, a)) << a.pszFrom;
        EXPECT_EQ(0, Collide(*m_pChara, a)) << a.pszFrom;
        EXPECT_EQ(1, Flag(*m_pChara, a.cFlag)) << a.pszFrom;
        EXPECT_DOUBLE_EQ(a.dStop, a.bVertical ? m_pChara->m_dY : m_pChara->m_dX) << a.pszFrom;
    }
    // The computer character stands on it.
    Collide(*m_pChara, kApproaches[2]);
    EXPECT_EQ(&BlockCell(), m_pChara->m_pFootCell);
}

TEST_F(MapCollisionTest, SolidBlockStopsEveryoneButTheIgnoredForceAndFlyersThatPass)
{
    m_pChara->m_nCellKey = 3;
    SetBlockType(1, 3);
    for (const APPROACH& a : kApproaches) {
        EXPECT_EQ(0, Collide(*m_pPlayer, a)) << a.pszFrom;
        EXPECT_EQ(1, Flag(*m_pPlayer, a.cFlag)) << a.pszFrom;
        EXPECT_DOUBLE_EQ(a.dStop, a.bVertical ? m_pPlayer->m_dY : m_pPlayer->m_dX) << a.pszFrom;
        // Force 3 passes through the block on every side.
        EXPECT_EQ(0, Collide(*m_pChara, a)) << a.pszFrom;
        EXPECT_EQ(0, Flag(*m_pChara, a.cFlag)) << a.pszFrom;
        EXPECT_DOUBLE_EQ(a.bVertical ? a.y : a.x, a.bVertical ? m_pChara->m_dY : m_pChara->m_dX) << a.pszFrom;
    }
    m_pChara->m_nCellKey = 0;
    m_pChara->SetFlyMode(1);  // passes through blocks
    for (const APPROACH& a : kApproaches) {
        EXPECT_EQ(0, Collide(*m_pChara, a)) << a.pszFrom;
        EXPECT_EQ(0, Flag(*m_pChara, a.cFlag)) << a.pszFrom;
        EXPECT_EQ(0, Scene().PushOutX(*m_pChara) + Scene().PushOutY(*m_pChara));
    }
    m_pChara->SetFlyMode(3);  // dies on blocks
    for (const APPROACH& a : kApproaches) EXPECT_EQ(2, Collide(*m_pChara, a)) << a.pszFrom;
}

TEST_F(MapCollisionTest, CollisionTriggersByWhichSideWasHit)
{
    WatchTriggers(*m_pChara, {9, 10, 11, 12, 13, 14, 15});
    const char* const apszFired[] = {"9 10 12", "9 10 11", "9 13 15", "9 13 14"};
    for (int i = 0; i < 4; ++i) {
        Collide(*m_pChara, kApproaches[i]);
        EXPECT_EQ(apszFired[i], FiredTriggers(*m_pChara)) << kApproaches[i].pszFrom;
    }
    EXPECT_EQ(0, m_pChara->m_nLastBlockSide);  // the block was last on its left
}

TEST_F(MapCollisionTest, PushOutsAndTheStandingCell)
{
    // Inside the block by 3 dots from above: the push-out lands it on the block.
    PutChara(*m_pChara, 480.5, 451.0);
    EXPECT_EQ(0, Scene().PushOutY(*m_pChara));
    EXPECT_DOUBLE_EQ(479.0, m_pChara->m_dY2);
    EXPECT_EQ(1, m_pChara->m_bHitD);
    EXPECT_EQ(&BlockCell(), m_pChara->m_pFootCell);
    // Half on the block, half over the empty cell to its right: the player stands on the block.
    PutChara(*m_pPlayer, 496.5, 451.0, 0.0, 1.0);
    EXPECT_EQ(0, Scene().CollideY(*m_pPlayer));
    EXPECT_EQ(&BlockCell(), m_pPlayer->m_pFootCell);
    // Inside from the right by 2 dots, moving nowhere: the horizontal push-out takes the right
    // side first and finds nothing, then pushes the left edge out.
    PutChara(*m_pChara, 510.0, 480.0);
    EXPECT_EQ(0, Scene().PushOutX(*m_pChara));
    EXPECT_DOUBLE_EQ(512.0, m_pChara->m_dX);
    EXPECT_EQ(1, m_pChara->m_bHitL);
}

TEST_F(MapCollisionTest, AWalkerBecomesAirborneAfterEightFramesWithoutGround)
{
    for (int nSubSteps : {1, 4}) {
        SetSubSteps(nSubSteps);
        g_StageValues.nFallOffLimit = 8 * nSubSteps;
        for (cChara* pChara : {static_cast<cChara*>(m_pPlayer), static_cast<cChara*>(m_pChara)}) {
            PutChara(*pChara, 700.0, 400.0, 0.0, 0.1);
            pChara->m_bAir = pChara->m_nAirTime = 0;
            for (int i = 1; i < 8 * nSubSteps; ++i) Scene().CollideY(*pChara);
            EXPECT_EQ(0, pChara->m_bAir) << nSubSteps;
            Scene().CollideY(*pChara);
            EXPECT_EQ(1, pChara->m_bAir) << nSubSteps;
        }
    }
    // A player riding a block character stays grounded.
    PutChara(*m_pPlayer, 700.0, 400.0, 0.0, 0.1);
    m_pPlayer->m_bAir = m_pPlayer->m_nAirTime = 0;
    m_pPlayer->m_bOnBlockChara = 1;
    for (int i = 0; i < 40; ++i) Scene().CollideY(*m_pPlayer);
    EXPECT_EQ(0, m_pPlayer->m_bAir);
}

TEST_F(MapCollisionTest, BlockedByACornerCellOrABlockCharacter)
{
    PutChara(*m_pChara, 470.0, 470.0);  // bottom-right corner in the block
    EXPECT_EQ(1, Scene().IsBlocked(*m_pChara));
    PutChara(*m_pChara, 447.0, 470.0);
    EXPECT_EQ(0, Scene().IsBlocked(*m_pChara));
    BlockCell().m_nIgnoreForce = static_cast<signed char>(m_pChara->m_nCellKey);  // the block ignores its force
    PutChara(*m_pChara, 470.0, 470.0);
    EXPECT_EQ(0, Scene().IsBlocked(*m_pChara));

    cEdChara blockEntry = MakeEntry();
    blockEntry.m_bBlock = 1;
    cComChara& block = m_Stage.AddChara(blockEntry, 12, 2, 11);
    PutChara(block, 600.0, 400.0);
    PutChara(*m_pChara, 620.0, 420.0);
    EXPECT_EQ(0, Scene().IsBlocked(*m_pChara));  // the block character is not active
    block.m_bActive = 1;
    EXPECT_EQ(1, Scene().IsBlocked(*m_pChara));
    m_pChara->SetFlyMode(1);
    EXPECT_EQ(0, Scene().IsBlocked(*m_pChara));  // a flyer passing through blocks never is
    m_pChara->SetFlyMode(2);
    EXPECT_EQ(1, Scene().IsBlocked(*m_pChara));
    PutChara(*m_pChara, 632.0, 420.0);
    EXPECT_EQ(0, Scene().IsBlocked(*m_pChara));
}
