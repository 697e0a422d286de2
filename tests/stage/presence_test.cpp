/*
 * Checks when stage objects exist and take part in a frame. It covers condition lists judged for a
 * character, the once-true latch on characters, items and map cells, the vanish test against
 * scroll and grid, and the activity pass that sets the active and on-screen flags. A fixture
 * builds a 20 x 15 stage with one player and one computer character. Presence is steered through
 * the stage variables that the conditions read. The tests also write the global lists g_Players
 * and g_ItemList directly.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "area_out.h"
#include "conditions.h"
#include "item_obj.h"
#include "map_cell.h"

namespace {

// "ステージ変数条件": stage variable nVar = nValue.
cEdCond StageVarIs(int nVar, int nValue)
{
    cEdCond cond;
    cond.m_nKind = 2;
    cond.m_nVar = static_cast<BYTE>(nVar);
    cond.m_nCompare = 0;
    cond.m_nValue = nValue;
    return cond;
}

class PresenceTest : public ::testing::Test {
protected:
    PresenceTest() : m_Stage(20, 15, 1)
    {
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 2, 2);
        m_pChara = &m_Stage.AddChara(MakeEntry(), 8, 2, 10);
    }
    // Returns a reference into the scene's stage variables, so a test can set one and then query
    // presence straight away.
    int& Var(int n) { return m_Stage.m_Scene.m_StageVars[n]; }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
    cComChara* m_pChara = nullptr;
};

}  // namespace

TEST_F(PresenceTest, JudgementsOfAConditionList)
{
    // With variable 0 at 1, StageVarIs(0, 1) holds and StageVarIs(0, 2) fails, so exactly one of
    // the two conditions is true.
    Var(0) = 1;
    const cVector<cEdCond> none;
    const cVector<cEdCond> oneOfTwo = {StageVarIs(0, 1), StageVarIs(0, 2)};
    // The table expects judgement 0 to accept the empty list and judgement 1 to reject it. For the
    // list with one true condition of two, only judgement 1 accepts.
    const struct {
        const cVector<cEdCond>* pConds;
        int nJudge;
        BOOL bHolds;
    } cases[] = {
        {&none, 0, TRUE}, {&none, 1, FALSE}, {&oneOfTwo, 0, FALSE}, {&oneOfTwo, 1, TRUE}, {&oneOfTwo, 2, FALSE},
    };
    for (const auto& c : cases) EXPECT_EQ(c.bHolds, EvalConditions(*c.pConds, c.nJudge, *m_pChara)) << c.nJudge;
}

TEST_F(PresenceTest, OnceTrueLatchOfCharactersItemsAndCells)
{
    // A character by its own conditions, an item and a cell by theirs for player 1; with
    // the latch switch on they stay once they appeared, without it they come and go.
    cItemObj item;
    // A solid block, so GetHitAttr(0) shows whether the cell is treated as a wall in each phase.
    cMapCell& cell = MapCellAt(12, 12);
    cell.m_nGraphic = 1;
    cell.m_nBlockType = 1;
    cell.m_nIgnoreForce = -1;
    // Each pass clears every m_bCondHeld first, so a latch from the previous pass cannot keep an
    // object present.
    for (BYTE bLatch : {1, 0}) {
        m_pChara->m_Entry.m_vCond = {StageVarIs(0, 1)};
        m_pChara->m_Entry.m_bCondLatch = bLatch;
        m_pChara->m_bCondHeld = 0;
        item.m_Entry.m_vCond = {StageVarIs(0, 1)};
        item.m_Entry.m_bCondLatch = bLatch;
        item.m_bCondHeld = 0;
        cell.m_vCond = {StageVarIs(0, 1)};
        cell.m_bCondLatch = bLatch;
        cell.m_bCondHeld = 0;
        // The variable goes 0, 1, 0: absent, present, then present again only when the latch holds
        // it.
        const int anVar[] = {0, 1, 0};
        const BOOL abPresent[] = {FALSE, TRUE, bLatch};
        for (int i = 0; i < 3; ++i) {
            Var(0) = anVar[i];
            EXPECT_EQ(abPresent[i], IsCharaPresent(*m_pChara)) << int(bLatch) << i;
            EXPECT_EQ(abPresent[i], IsItemPresent(item)) << int(bLatch) << i;
            EXPECT_EQ(abPresent[i], m_Stage.m_Scene.IsCellPresent(cell)) << int(bLatch) << i;
            EXPECT_EQ(abPresent[i] ? 1 : 0, cell.GetHitAttr(0)) << int(bLatch) << i;  // an absent block is no wall
        }
    }
    // Without conditions everything is present; without player 1 nothing with conditions is.
    m_pChara->m_Entry.m_vCond.clear();
    EXPECT_TRUE(IsCharaPresent(*m_pChara));
    // Without player 1 the item's conditions fail. Its held flag is cleared so that no earlier
    // latch keeps it present.
    g_Players.clear();
    item.m_bCondHeld = 0;
    EXPECT_FALSE(IsItemPresent(item));
}

TEST_F(PresenceTest, VanishEdgesAndTheGridLimits)
{
    // Scroll at (320, 320); the grid is 1280 x 1120 dots; a 32 x 32 object.
    struct VANISHCASE {
        const char* pszEdge;
        AREAOUTSETTINGS s;
        double x, y;
        int bOut;
    };
    AREAOUTSETTINGS right, top, bottom, none;
    right.bRight = 1;
    right.nRight = 1;  // out from x = 320 + 32 + 640
    top.bTop = 1;      // out when the bottom edge <= 320
    bottom.bBottom = 1;
    bottom.nBottom = 2;  // out from y = 64 + 320 + 480
    // Worked limits for a 32-dot object: with nRight 1 it is out from x 992 (991 stays). With no
    // switches it is out at x 0 and from 1248 = 1280 - 32, and at y 0 and from 1088 = 1120 - 32,
    // while 0.5 and 1247 stay in.
    const VANISHCASE cases[] = {
        {"right", right, 992.0, 400.0, 1},   {"right", right, 991.0, 400.0, 0},  {"top", top, 500.0, 289.0, 1},
        {"top", top, 500.0, 290.0, 0},       {"bottom", bottom, 500.0, 864.0, 1}, {"bottom", bottom, 500.0, 863.0, 0},
        {"none", none, 0.0, 400.0, 1},       {"none", none, 0.5, 400.0, 0},      {"none", none, 1247.0, 400.0, 0},
        {"none", none, 1248.0, 400.0, 1},    {"none", none, 500.0, 0.0, 1},      {"none", none, 500.0, 1088.0, 1},
        {"none", none, 500.0, 1087.0, 0},    {"top", none, 500.0, 289.0, 0},
    };
    cItemObj obj;
    obj.Init(7, 0, 0, 0, 0, nullptr, 0, 0, 0, 32, 32, 32, 32, 0, 1, 0);
    for (const VANISHCASE& c : cases) {
        obj.m_dX = c.x;
        obj.m_dY = c.y;
        obj.ClampX(3);
        obj.ClampY(3);
        // Off screen, so only the area rules decide.
        obj.m_nScreenState = 0;
        EXPECT_EQ(c.bOut, obj.IsOutOfArea(c.s)) << c.pszEdge << " " << c.x << "," << c.y;
        obj.m_nScreenState = 1;  // on screen: never out
        EXPECT_EQ(0, obj.IsOutOfArea(c.s)) << c.pszEdge;
    }
}

TEST_F(PresenceTest, ActivityPassSetsActiveAndOnScreenFlags)
{
    // The screen shows dots 320..959 x 320..799.
    m_pChara->m_Entry.m_vCond = {StageVarIs(0, 1)};
    // At x 1000 it lies past the screen's last dot 959, so it is active but not on screen.
    cComChara& distant = m_Stage.AddChara(MakeEntry(), 8, 2, 11);
    PutChara(distant, 1000.0, 400.0);
    // Dots 500..515 each way lie inside the screen.
    g_ItemList.emplace_back();
    cItemObj& item = g_ItemList.back();
    item.m_dX = item.m_dY = 500.0;
    item.m_dX2 = item.m_dY2 = 515.0;
    m_Stage.m_Scene.ActivityPass();
    // A sum of 2 means both flags are 1, and 0 means both are 0.
    EXPECT_EQ(2, m_pPlayer->m_bActive + m_pPlayer->m_nScreenState);
    EXPECT_EQ(0, m_pChara->m_bActive + m_pChara->m_nScreenState);  // its condition fails
    EXPECT_EQ(1, distant.m_bActive);
    EXPECT_EQ(0, distant.m_nScreenState);
    EXPECT_EQ(2, item.m_bActive + item.m_nScreenState);
    Var(0) = 1;
    // The character's condition now holds while the item's new condition fails, so the two swap.
    item.m_Entry.m_vCond = {StageVarIs(0, 2)};
    m_Stage.m_Scene.ActivityPass();
    EXPECT_EQ(2, m_pChara->m_bActive + m_pChara->m_nScreenState);
    EXPECT_EQ(0, item.m_bActive + item.m_nScreenState);
    // The item list is global and would otherwise outlive the test.
    g_ItemList.clear();
}
