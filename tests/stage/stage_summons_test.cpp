/*
 * Tests for how a stage scene places and summons characters, items and blocks, and for the entry
 * checks that characters and items make as they start. Each test starts from a freshly reset
 * global stage and a 20 by 15 actor stage with the player at cell (1, 1). Summoned objects go into
 * the global character and item lists. Grid cell (c, r) sits at pixel ((c + 10) * 32, (r + 10) *
 * 32), so every coordinate below carries that offset of 10.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "map_cell.h"
#include "report_fixture.h"
#include "shot.h"
#include "stage.h"
#include "stage_values.h"

namespace {

class StageSummonsTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, so report lines written during this SetUp are captured
        // too.
        ReportFixture::SetUp();
        // Global stage settings are reset so that one test's changes don't leak into the next.
        g_Stage = cEdStage();
        m_pStage = new cActorStage(20, 15, 2);
        m_pPlayer = &m_pStage->AddPlayer(MakeEntry(), 1, 1);
    }
    void TearDown() override
    {
        // The actor stage is owned here and freed before the base teardown runs.
        delete m_pStage;
        // Summoned items are cleared explicitly so the item cap test and the item counts start
        // from empty.
        g_ItemList.clear();
        ReportFixture::TearDown();
    }
    cSceneStage& Scene() { return m_pStage->m_Scene; }
    // Adds the same offset of 10 that the pixel coordinates in these tests use.
    cMapCell& Cell(int nCol, int nRow) { return MapCellAt(nCol + 10, nRow + 10); }

    cActorStage* m_pStage = nullptr;
    cPlayer* m_pPlayer = nullptr;
};

// Graphic 3 makes a placed block visible in the cell, where 0 means empty in these tests.
cEdBlock SolidBlock()
{
    cEdBlock block;
    block.m_nGraphic = 3;
    block.m_nBlockType = 1;
    block.m_nIgnoreForce = -1;
    return block;
}

}  // namespace

// Instance k sits at offset -400 + k * 400 from column 1 (pixel 352). Instance 0 lands at x = -48,
// which is left of the grid, and is dropped. The other two instances each take one serial, so the
// count goes from 5 to 7.
TEST_F(StageSummonsTest, InstancesOutsideTheGridAreDroppedWithoutASerial)
{
    cEdChara entry = MakeEntry();
    entry.m_nCloneCount = 2;
    entry.m_nOffsetX = -400;  // instance 0 left of the grid, 1 and 2 inside
    entry.m_nOffsetXClone = 400;
    int nSerial = 5;
    Scene().PlaceChara(g_CharaList, 1, 3, &nSerial, entry, nullptr);
    ASSERT_EQ(g_CharaList.size(), 2u);
    EXPECT_EQ(nSerial, 7);
    EXPECT_EQ(g_CharaList.front().m_nSerial, 5);
    EXPECT_EQ(g_CharaList.back().m_nSerial, 6);
    const int nOfs = g_CharaList.front().m_nBasePicOfsX;
    EXPECT_DOUBLE_EQ(g_CharaList.front().m_dX, 11 * 32 + nOfs + 0.5);
    EXPECT_DOUBLE_EQ(g_CharaList.back().m_dX, 11 * 32 + nOfs + 400 + 0.5);
    // The kept clone keeps its own index 2 even though instance 0 was dropped.
    EXPECT_EQ(g_CharaList.back().m_nClone, 2);
}

TEST_F(StageSummonsTest, TheCarriedItemGoesWithEveryInstance)
{
    cEdChara entry = MakeEntry();
    entry.m_nCloneCount = 1;
    entry.m_nOffsetXClone = 32;
    cEdItem itemEntry;
    itemEntry.m_nGraphic = 4;
    cItemObj item;
    item.SetEntry(0, itemEntry, TRUE);
    int nSerial = 0;
    Scene().PlaceChara(g_CharaList, 4, 3, &nSerial, entry, &item);
    ASSERT_EQ(g_CharaList.size(), 2u);
    for (cComChara& chara : g_CharaList) {
        ASSERT_NE(chara.GetDropItem(), nullptr);
        EXPECT_EQ(chara.GetDropItem()->m_Entry.m_nGraphic, 4);
    }
    // Placing with no item leaves the new character without a drop item.
    Scene().PlaceChara(g_CharaList, 8, 3, &nSerial, MakeEntry(), nullptr);
    EXPECT_EQ(g_CharaList.back().GetDropItem(), nullptr);
}

TEST_F(StageSummonsTest, InitTakesScaleRangeAndBlockBoxesFromTheEntry)
{
    cEdChara entry = MakeEntry();
    entry.m_nScale = 0;
    entry.m_bBlock = 1;
    entry.m_nBodyHitRange = 3;
    cComChara chara;
    chara.Init(1, &entry, nullptr, 0, 0, 0);
    // Init writes the mended scale back into the caller's entry, not only into its own copy.
    EXPECT_EQ(entry.m_nScale, 1);  // mended in the entry itself
    EXPECT_EQ(chara.m_BodyBox.nW, 0);
    EXPECT_EQ(chara.m_ShotBox.nW, 32);
    EXPECT_EQ(chara.m_ShotBox.nH, 32);

    // Range 1 frees Y, 2 frees X, and 3 frees both.
    const struct { int nRange, bFreeX, bFreeY; } kRanges[] = {{0, 0, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}};
    for (const auto& c : kRanges) {
        cEdChara e = MakeEntry();
        e.m_nActRange = static_cast<BYTE>(c.nRange);
        cComChara ch;
        ch.Init(1, &e, nullptr, 0, 0, 0);
        EXPECT_EQ(ch.m_bFreeX, c.bFreeX) << c.nRange;
        EXPECT_EQ(ch.m_bFreeY, c.bFreeY) << c.nRange;
    }
}

TEST_F(StageSummonsTest, ASummonedCharacterAppearsWhereTheFormationPutsIt)
{
    cEdShot shot;
    shot.m_bLifetime = 1;
    shot.m_nLifetime = 5;
    shot.m_bNoScore = 1;
    cEdChara entry = MakeEntry();
    entry.m_nScore = 100;
    int nSerial = 3;
    // The arguments after the position, 2 and 1, come back as the cell key and the direction.
    Scene().SummonChara(g_CharaList, 500, 420, 2, 1, shot, entry, &nSerial);
    ASSERT_EQ(g_CharaList.size(), 1u);
    cComChara& chara = g_CharaList.back();
    EXPECT_DOUBLE_EQ(chara.m_dX - chara.m_nPicOfsX, 500);
    EXPECT_DOUBLE_EQ(chara.m_dY - chara.m_nPicOfsY, 420);
    EXPECT_EQ(chara.m_nCellKey, 2);
    EXPECT_EQ(chara.m_nDir, 1);
    // The shot's no-score flag zeroes the summoned character's score in its own entry.
    EXPECT_EQ(chara.m_Entry.m_nScore, 0);
    // The shot's lifetime of 5 gives 5 * 2 * 6 = 60.
    EXPECT_EQ(chara.m_nReserve, 5 * 2 * 6);
    EXPECT_EQ(nSerial, 4);
    ASSERT_EQ(Scene().m_CharaGroups[2].size(), 1u);
    // The summoned character is also filed under its cell key's group.
    EXPECT_EQ(Scene().m_CharaGroups[2].front(), &chara);

    // Inside a block it is removed again and takes no serial.
    m_pStage->SetBlock(10, 5);
    // Pixel (640, 480) is cell (10, 5), which SetBlock has just made solid.
    Scene().SummonChara(g_CharaList, (10 + 10) * 32, (5 + 10) * 32, 2, 0, shot, entry, &nSerial);
    EXPECT_EQ(g_CharaList.size(), 1u);
    EXPECT_EQ(nSerial, 4);
}

TEST_F(StageSummonsTest, ASummonedItemAppearsWhereTheFormationPutsIt)
{
    cEdShot shot;
    cEdItem entry;
    entry.m_nGraphic = 2;
    entry.m_nOffsetX = 3;
    int nSerial = 0;
    Scene().SummonItem(g_ItemList, 480, 400, shot, entry, &nSerial);
    ASSERT_EQ(g_ItemList.size(), 1u);
    // The entry's X offset is added, so 480 + 3 = 483.
    EXPECT_DOUBLE_EQ(g_ItemList.back().m_dX - g_ItemList.back().m_nPicOfsX, 483);
    EXPECT_DOUBLE_EQ(g_ItemList.back().m_dY - g_ItemList.back().m_nPicOfsY, 400);
    EXPECT_EQ(nSerial, 1);
    Scene().SummonItem(g_ItemList, -100, 400, shot, entry, &nSerial);  // left of the grid
    EXPECT_EQ(g_ItemList.size(), 1u);
}

TEST_F(StageSummonsTest, ItemsPastTheCapAreRefusedWithOneReportLine)
{
    cEdShot shot;
    cEdItem entry;
    entry.m_nGraphic = 2;
    int nSerial = 0;
    // The three calls past the cap are refused, but only the first refusal writes a report line.
    for (size_t i = 0; i < kSummonedItemCap + 3; ++i) Scene().SummonItem(g_ItemList, 480, 400, shot, entry, &nSerial);
    EXPECT_EQ(g_ItemList.size(), kSummonedItemCap);
    const std::vector<std::string> lines = ReportLines();
    int nCapLines = 0;
    for (const std::string& line : lines) nCapLines += line.find("召喚アイテムが上限") != std::string::npos;
    EXPECT_EQ(nCapLines, 1);
}

TEST_F(StageSummonsTest, ItemPlacementKeepsTheBottomForItsScale)
{
    cEdItem entry;
    entry.m_nGraphic = 2;
    entry.m_nScale = 2;
    cItemObj item;
    item.SetEntry(0, entry, TRUE);
    // With scale 2, the item is lifted so that its bottom stays on the cell and is centred across
    // it.
    item.PlaceAtCell(3, 4);
    // Moved up by the base hit box and picture offset, left by half the width.
    EXPECT_DOUBLE_EQ(item.m_dY, (4 + 10) * 32 + item.m_nBasePicOfsY - (item.m_nBaseH + item.m_nBasePicOfsY));
    EXPECT_DOUBLE_EQ(item.m_dX, (3 + 10) * 32 + item.m_nBasePicOfsX + 0.5 - (item.m_nBaseW >> 1));
    EXPECT_EQ(item.m_bActive, 1);
    cEdItem zero;
    zero.m_nScale = 0;
    item.SetEntry(0, zero, FALSE);
    // Scale 0 is 1 in the entry given and in the item's own copy; the item keeps its size.
    EXPECT_EQ(zero.m_nScale, 1);
    EXPECT_EQ(item.m_Entry.m_nScale, 1);
    EXPECT_EQ(item.m_nW, item.m_nBaseW);
    EXPECT_EQ(item.m_nH, item.m_nBaseH);
}

TEST_F(StageSummonsTest, BlockSummonTypes)
{
    const cEdBlock block = SolidBlock();
    cEdShot shot;
    const double x = (6 + 10) * 32, y = (7 + 10) * 32;
    shot.m_nBlockMode = 0;
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(6, 7).m_nGraphic, 3);
    shot.m_nBlockMode = 1;
    // Moving the position by 10 dots keeps the block's centre, at (x + 26, y + 6), inside cell (6,
    // 7).
    Scene().SummonBlock(x + 10, y - 10, shot, block);  // the cell under the centre
    EXPECT_EQ(Cell(6, 7).m_nGraphic, 0);

    // Toggling: each cell once until the list of toggled cells is emptied.
    shot.m_nBlockMode = 2;
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(6, 7).m_nGraphic, 3);
    // The cell toggled by the previous call is now in the summoned-cell list, so this call leaves
    // it as it is.
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(6, 7).m_nGraphic, 3);
    Scene().m_SummonedCells.clear();
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(6, 7).m_nGraphic, 0);

    // Protected cells and cells outside the grid stay.
    Cell(2, 2).m_bNoSummon = 1;
    shot.m_nBlockMode = 0;
    Scene().SummonBlock((2 + 10) * 32, (2 + 10) * 32, shot, block);
    EXPECT_EQ(Cell(2, 2).m_nGraphic, 0);
    // There is no expectation here; the call only has to return for a position far outside the
    // grid.
    Scene().SummonBlock(-1000, 1e12, shot, block);
}

TEST_F(StageSummonsTest, AFailSwitchPutsTheOldCellBackOverThePlayer)
{
    const cEdBlock block = SolidBlock();
    cEdShot shot;
    // The player's position without its picture offset is cell (1, 1).
    const double x = m_pPlayer->m_dX - m_pPlayer->m_nPicOfsX, y = m_pPlayer->m_dY - m_pPlayer->m_nPicOfsY;
    Cell(1, 1).m_nRuntime = 7;
    shot.m_bFailOnPlayer = 1;
    // Because the block would cover the player and the shot asks to fail on the player, the cell
    // keeps both its graphic and its runtime value, and the player's in-block state becomes 2.
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(1, 1).m_nGraphic, 0);
    EXPECT_EQ(Cell(1, 1).m_nRuntime, 7);
    EXPECT_EQ(m_pPlayer->m_nInBlock, 2);

    shot.m_nBlockMode = 2;  // a toggle that failed is not remembered
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_TRUE(Scene().m_SummonedCells.empty());

    shot.m_bFailOnPlayer = 0;
    shot.m_nBlockMode = 0;
    // Without the fail switch, the block replaces the cell over the player and resets its runtime
    // value to 0.
    Scene().SummonBlock(x, y, shot, block);
    EXPECT_EQ(Cell(1, 1).m_nGraphic, 3);
    EXPECT_EQ(Cell(1, 1).m_nRuntime, 0);
}
