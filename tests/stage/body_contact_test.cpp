#include <gtest/gtest.h>

#include <string>

#include "actor_fixture.h"
#include "map_cell.h"

namespace {

class BodyContactTest : public ::testing::Test {
protected:
    BodyContactTest() : m_Stage(40, 30, 1)
    {
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 2, 2);
        m_pPlayer->m_bAir = 0;
        m_pWalker = &m_Stage.AddChara(MakeEntry(), 8, 2, 10);
        m_pWalker->m_bAir = 0;
    }
    // A 32 x 32 block character at (x, y) moving by (vx, vy) per sub-step.
    cComChara& AddBlock(double x, double y, double vx = 0.0, double vy = 0.0)
    {
        cEdChara entry = MakeEntry();
        entry.m_bBlock = 1;
        cComChara& block = m_Stage.AddChara(entry, 1, 1, m_nNextSerial++);
        block.m_bActive = 1;
        PutChara(block, x, y, vx, vy);
        return block;
    }
    int Contact(cChara& chara) { return m_Stage.m_Scene.BodyContact(chara, g_CharaList); }
    std::string Flags(const cChara& c)
    {
        return std::string(c.m_bHitL ? "L" : "") + (c.m_bHitR ? "R" : "") + (c.m_bHitU ? "U" : "") + (c.m_bHitD ? "D" : "");
    }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pWalker = nullptr;
    int m_nNextSerial = 100;
};

}  // namespace

TEST_F(BodyContactTest, AStandingRiderTouchesOnlyThroughTheFiveDotTest)
{
    cComChara& block = AddBlock(600.0, 532.0);
    WatchTriggers(*m_pWalker, {5, 6});
    PutChara(*m_pWalker, 600.0, 500.0);  // bottom 531: the boxes do not overlap
    m_pWalker->m_bOnBlockChara = 1;
    m_pWalker->m_nRideSerial = block.m_nSerial;
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_EQ(1, m_pWalker->m_bOnBlockChara);
    EXPECT_EQ("5 6", FiredTriggers(*m_pWalker));
    EXPECT_DOUBLE_EQ(532.0, m_pWalker->m_RideBox[1]);
    // 6 dots above the block the rider leaves it and turns at the next wall-bump test.
    PutChara(*m_pWalker, 600.0, 494.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_EQ(0, m_pWalker->m_bOnBlockChara);
    EXPECT_EQ(1, m_pWalker->m_bLeftBlockChara);
}

TEST_F(BodyContactTest, ARiderFollowsItsCarrierWithTheRidingTriggers)
{
    cComChara& carrier = AddBlock(600.0, 532.0);
    WatchTriggers(carrier, {16, 17});
    for (cChara* pRider : {static_cast<cChara*>(m_pPlayer), static_cast<cChara*>(m_pWalker)}) {
        WatchTriggers(*pRider, {5, 6});
        // Landing: 2 dots into the carrier from above; a landing player may jump again.
        PutChara(*pRider, 600.0, 502.0, 0.0, 2.0);
        m_pPlayer->m_bNoJump = 1;
        EXPECT_EQ(0, Contact(*pRider));
        EXPECT_EQ(pRider == m_pPlayer ? 0 : 1, m_pPlayer->m_bNoJump);
        EXPECT_DOUBLE_EQ(500.0, pRider->m_dY);
        EXPECT_EQ(1, pRider->m_bOnBlockChara);
        EXPECT_EQ(carrier.m_nSerial, pRider->m_nRideSerial);
        EXPECT_EQ(0.0, pRider->m_dVY);
        EXPECT_EQ("5 6", FiredTriggers(*pRider));
        EXPECT_EQ(pRider == m_pPlayer ? "16 17" : "17", FiredTriggers(carrier));
        // The carrier moves 3 right and 2 up; the rider takes its move as its speed.
        PutChara(carrier, 603.0, 530.0, 3.0, -2.0);
        pRider->m_dVX = 1.0;
        EXPECT_EQ(0, m_Stage.m_Scene.FollowCarrier(*pRider, g_CharaList));
        EXPECT_DOUBLE_EQ(4.0, pRider->m_dVX);
        EXPECT_DOUBLE_EQ(-2.0, pRider->m_dVY);
        EXPECT_EQ(pRider == m_pPlayer ? "16 17" : "17", FiredTriggers(carrier));
        // After its move it still rides; the carrier box follows the carrier.
        PutChara(*pRider, 604.0, 498.0, 4.0, -2.0);
        EXPECT_EQ(0, Contact(*pRider));
        EXPECT_EQ(1, pRider->m_bOnBlockChara);
        EXPECT_DOUBLE_EQ(603.0, pRider->m_RideBox[0]);
        EXPECT_EQ("5 6", FiredTriggers(*pRider));
        PutChara(carrier, 600.0, 532.0);
        PutChara(*pRider, 700.0, 300.0);
        pRider->m_bOnBlockChara = 0;
        FiredTriggers(*pRider);
    }
    // A flyer follows nothing.
    m_pWalker->SetFlyMode(2);
    m_pWalker->m_dVX = 0.0;
    m_pWalker->m_nRideSerial = carrier.m_nSerial;
    m_Stage.m_Scene.FollowCarrier(*m_pWalker, g_CharaList);
    EXPECT_EQ(0.0, m_pWalker->m_dVX);
}

TEST_F(BodyContactTest, PressedFromBothSidesKeepsItsPlaceUnlessItStandsOnABlock)
{
    // Two blocks overlap the walker's sides by 2 dots below its top edge.
    AddBlock(470.0, 510.0);
    AddBlock(530.0, 510.0);
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_DOUBLE_EQ(500.0, m_pWalker->m_dX);
    EXPECT_EQ(0, m_pWalker->m_bHitL + m_pWalker->m_bHitR);
    // Sunk one dot into a block under it, it lands there: both side pushes stay, and it dies.
    AddBlock(500.0, 533.0);
    PutChara(*m_pWalker, 500.0, 502.0);
    EXPECT_EQ(2, Contact(*m_pWalker));
    EXPECT_EQ("LR", Flags(*m_pWalker));
}

TEST_F(BodyContactTest, SqueezedBetweenBlocksMovingTogetherButNotBetweenRestingOnes)
{
    // The lower block rises by 1 into the walker's feet, the upper one sinks by 1 onto its head.
    AddBlock(500.0, 531.0, 0.0, -1.0);
    AddBlock(500.0, 469.0, 0.0, 1.0);
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(2, Contact(*m_pWalker));
    EXPECT_EQ("UD", Flags(*m_pWalker));
    // Resting blocks touching both edges: it lands on the lower one and lives.
    for (cComChara& c : g_CharaList) {
        if (c.m_Entry.m_bBlock) PutChara(c, c.m_dX, c.m_dY);
    }
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_EQ("", Flags(*m_pWalker));
    EXPECT_DOUBLE_EQ(499.0, m_pWalker->m_dY);
}

TEST_F(BodyContactTest, SidePushesLeaveAirForWalkersAndNoneForFlyers)
{
    cComChara& block = AddBlock(470.0, 500.0, 1.0, 0.0);
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_DOUBLE_EQ(502.5, m_pWalker->m_dX);  // block right 501 + 1.5
    EXPECT_EQ("L", Flags(*m_pWalker));
    EXPECT_EQ(1, m_pWalker->m_bLeftBlockChara);

    m_pWalker->SetFlyMode(2);  // flies, collides with blocks
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_DOUBLE_EQ(502.0, m_pWalker->m_dX);  // flush: block right + 1
    // From the right the walker ends 1.5 dots short of the block, the flyer 1 dot (flush).
    PutChara(block, 530.0, 500.0, -1.0, 0.0);
    m_pWalker->SetFlyMode(0);
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_DOUBLE_EQ(530.0 - 1.5, m_pWalker->m_dX2);
    m_pWalker->SetFlyMode(2);
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_DOUBLE_EQ(529.0, m_pWalker->m_dX2);
}

TEST_F(BodyContactTest, FlyersByBlockMode)
{
    AddBlock(470.0, 500.0);
    m_pWalker->SetFlyMode(3);  // dies on blocks
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(2, Contact(*m_pWalker));
    m_pWalker->SetFlyMode(1);  // passes through: never touched, never embedded
    PutChara(*m_pWalker, 480.0, 500.0);
    EXPECT_EQ(0, Contact(*m_pWalker));
    EXPECT_EQ(0, m_Stage.m_Scene.IsEmbedded(*m_pWalker, {480.0, 500.0, 511.0, 531.0}));
    EXPECT_DOUBLE_EQ(480.0, m_pWalker->m_dX);
    EXPECT_EQ("", Flags(*m_pWalker));
}

TEST_F(BodyContactTest, EmbeddedWhenEveryCornerLiesInABlockCharacter)
{
    AddBlock(480.0, 480.0);
    AddBlock(512.0, 480.0);
    const CONTACTBOX start = {490.0, 490.0, 505.0, 505.0};
    m_pWalker->m_nW = m_pWalker->m_nH = 16;
    PutChara(*m_pWalker, 490.0, 490.0);
    EXPECT_EQ(1, m_Stage.m_Scene.IsEmbedded(*m_pWalker, start));
    // A corner outside both now and at the start box.
    PutChara(*m_pWalker, 500.0, 500.0);
    EXPECT_EQ(0, m_Stage.m_Scene.IsEmbedded(*m_pWalker, {500.0, 500.0, 515.0, 515.0}));
    // Outside now, but inside at the start: still embedded.
    EXPECT_EQ(1, m_Stage.m_Scene.IsEmbedded(*m_pWalker, start));
}

TEST_F(BodyContactTest, MapCellsPushBackInTenthsOfADotAtMostFifteenTimes)
{
    // Grid column 16 is solid in the walker's rows; the block pushes the walker right into it.
    for (int nRow = 0; nRow < 30; ++nRow) m_Stage.SetBlock(6, nRow);
    for (const double dDepth : {0.4, 2.0}) {
        // Pushed to block right + 1.5, the walker's right edge lies dDepth into column 16.
        cComChara& block = AddBlock(448.5 + dDepth, 500.0, 1.0, 0.0);
        PutChara(*m_pWalker, 470.0, 500.0);
        EXPECT_EQ(0, Contact(*m_pWalker));
        if (dDepth < 1.0) {
            EXPECT_LT(m_pWalker->m_dX2, 512.0);
            EXPECT_GT(m_pWalker->m_dX2, 511.8);
        } else {
            EXPECT_NEAR(512.0 + dDepth - 1.5, m_pWalker->m_dX2, 1e-9);  // 15 steps back, still inside
        }
        block.m_bActive = 0;
    }
}
