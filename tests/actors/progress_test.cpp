// The progress operations: the stage stem, best scores, the stage-start snapshot by mode, the
// carried player state flag by flag, the next lap and the shown ranking item.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "player.h"
#include "save_data.h"
#include "stage.h"
#include "stage_host.h"
#include "system.h"
#include "worldmap.h"

namespace {

// A stage host whose answers are fields the test sets; the fixture installs it as g_pStageHost, so
// each case of the snapshot test picks the record kind and the single-stage answer that
// RestoreStageStart sees.
class ModeHost : public cStageHost {
public:
    int RecordKind() override { return m_nKind; }
    BOOL IsSingleStage() override { return m_bSingle; }
    int m_nKind = 0;
    BOOL m_bSingle = FALSE;
};

// Copies g_System, g_WorldMap and the host pointer before each test and puts them back afterwards,
// so a test may change these globals without affecting the next one.
class Progress : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_system = g_System;
        m_map = g_WorldMap;
        m_pHost = g_pStageHost;
        g_pStageHost = &m_Host;
    }
    void TearDown() override
    {
        g_pStageHost = m_pHost;
        g_System = m_system;
        g_WorldMap = m_map;
    }
    ModeHost m_Host;
    cEdSystem m_system;
    cEdWorldMap m_map;
    cStageHost* m_pHost = nullptr;
};

// SetStagePath keeps the path up to and including its last dot and drops a trailing "-1" from the
// name: "stg\\05-1.stg4_410" gives "stg\\05." and counts as numbered. "a-2" keeps its whole name
// and is not numbered. "a.b.stg4_410" loses only its last extension, and a path with no dot, or an
// empty one, stays as it is.
TEST(StagePath, StemAndNumberedStages)
{
    const struct {
        const char* pszPath;
        const char* pszStem;
        int bNumbered;
    } cases[] = {
        {"data\\stg4\\03-1.stg4_410", "data\\stg4\\03.", 1},
        {"stg\\05-1.stg4_410", "stg\\05.", 1},
        {"data\\stg4\\boss.stg4_410", "data\\stg4\\boss.", 0},
        {"stg\\a.b.stg4_410", "stg\\a.b.", 0},
        {"stg\\plain", "stg\\plain", 0},
        {"", "", 0},
        {"stg\\a-2.stg4_410", "stg\\a-2.", 0},
    };
    for (const auto& c : cases) {
        cSaveData save;
        // The flag starts as the opposite of the expected value, so each case proves that
        // SetStagePath writes it in both directions.
        save.m_bNumberedStages = 1 - c.bNumbered;
        save.SetStagePath(c.pszPath);
        EXPECT_EQ(save.m_strStageStem.Std(), c.pszStem) << c.pszPath;
        EXPECT_EQ(save.m_bNumberedStages, c.bNumbered) << c.pszPath;
    }
}

// A score counts only by how much it beats the stem's best. a=100 makes the total 100, and b=50
// makes it 150. Then a=80 is worse and changes nothing. a=130 adds 30, giving 180. "A." is a stem
// of its own, so 5 gives 185. A stem never recorded reads as 0.
TEST(BestScores, TotalsGrowByWhatABetterScoreAdds)
{
    cSaveData save;
    const struct {
        const char* pszStem;
        int nScore, nTotal, nBest;
    } steps[] = {
        {"a.", 100, 100, 100}, {"b.", 50, 150, 50}, {"a.", 80, 150, 100}, {"a.", 130, 180, 130}, {"A.", 5, 185, 5},
    };
    for (const auto& s : steps) {
        save.RecordBest(cString(s.pszStem), s.nScore);
        EXPECT_EQ(save.m_nTotalScore, s.nTotal) << s.pszStem << s.nScore;
        EXPECT_EQ(save.GetBest(cString(s.pszStem)), s.nBest) << s.pszStem << s.nScore;
    }
    EXPECT_EQ(save.GetBest(cString("none.")), 0);
}

// Only items whose column is on can be shown; steps move among them and wrap around. With items 0
// and 3 on, a step of +1 from 3 gives 0 and a step of -1 from 0 gives 3. A step of 2 from 3 lands
// on 3 again. A step of 0 from an item that is off, or out of range (7, -3), moves to an item that
// is on. With none on, the item stays 2.
TEST_F(Progress, TheShownRankingItemStepsAmongTheItemsOn)
{
    // Three rankings make index 2, which StepRankingItem reads, valid.
    g_System.m_vRanking.resize(3);
    const struct {
        BYTE on[5];
        int nFrom, nStep, nTo;
    } cases[] = {
        {{1, 0, 0, 1, 0}, 3, 1, 0},  {{1, 0, 0, 1, 0}, 0, 1, 3},  {{1, 0, 0, 1, 0}, 0, -1, 3},
        {{1, 0, 0, 1, 0}, 1, 0, 3},  {{1, 0, 0, 1, 0}, 3, 2, 3},  {{0, 0, 1, 0, 0}, 7, 0, 2},
        {{0, 0, 0, 0, 1}, -3, 0, 4}, {{0, 0, 0, 0, 0}, 2, 1, 2},  {{1, 1, 1, 1, 1}, 4, 1, 0},
    };
    for (const auto& c : cases) {
        g_System.m_vRanking[2].m_vbColumns = cVector<BYTE>(c.on, c.on + 5);
        cSaveData save;
        save.m_nRankingItem = c.nFrom;
        save.StepRankingItem(2, c.nStep);
        EXPECT_EQ(save.m_nRankingItem, c.nTo) << "from " << c.nFrom << " step " << c.nStep;
    }
}

// The four restore flags make kinds 0 and 3 restore the variables, while kinds 1 and 2 do not. A
// single stage restores them regardless of kind. bAll restores lives too. The score always comes
// back and is returned.
TEST_F(Progress, TheStageStartSnapshotIsRestoredByMode)
{
    g_System.m_bStoryRestoreVars = 1;
    g_System.m_bChallengeRestoreVars = 0;
    g_System.m_bFreeRestoreVars = 0;
    g_System.m_bTestRestoreVars = 1;
    const struct {
        int nKind;
        BOOL bSingle, bAll;
        bool bVarsBack, bLivesBack;
    } cases[] = {
        {0, FALSE, FALSE, true, false}, {1, FALSE, FALSE, false, false}, {2, FALSE, FALSE, false, false},
        {2, TRUE, FALSE, true, false},  {3, FALSE, FALSE, true, false},  {2, FALSE, TRUE, true, true},
    };
    // Each case starts from a fresh save, takes the snapshot, then changes a variable, the lives
    // and the score, so that only what is restored returns to its earlier value.
    for (const auto& c : cases) {
        m_Host.m_nKind = c.nKind;
        m_Host.m_bSingle = c.bSingle;
        cSaveData save;
        save.m_vCommonVars[7] = 1;
        save.m_nLives = 3;
        save.m_nResultScore = 100;
        save.SaveStageStart();
        save.m_vCommonVars[7] = 2;
        save.m_nLives = 2;
        save.m_nResultScore = 450;
        EXPECT_EQ(save.RestoreStageStart(c.bAll), 100);
        EXPECT_EQ(save.m_nResultScore, 100);
        EXPECT_EQ(save.m_vCommonVars[7], c.bVarsBack ? 1 : 2) << c.nKind << c.bSingle << c.bAll;
        EXPECT_EQ(save.m_nLives, c.bLivesBack ? 3 : 2) << c.nKind << c.bSingle << c.bAll;
    }
}

// Each row turns on exactly one stock flag, stores a played character and applies the stock to a
// new one. The row's check passes only for the item that flag carries.
TEST_F(Progress, EachCarryOverFlagMovesItsItemOnly)
{
    // Each row: change the player, then check what a fresh player got from the stock.
    using Set = std::function<void(cChara&)>;
    using Got = std::function<bool(const cChara&)>;
    const struct {
        int nFlag;
        Set set;
        Got got;
    } rows[] = {
        {kStockGraphic, [](cChara& c) { c.m_Entry.m_nGraphic = 0; c.m_Entry.m_nGraphicSet = 2; },
         [](const cChara& c) { return c.m_Entry.m_nGraphic == 1 && c.m_Entry.m_nGraphicSet == 2; }},
        {kStockAnimeSet, [](cChara& c) { c.m_Entry.m_nAnimeSet = 9; }, [](const cChara& c) { return c.m_Entry.m_nAnimeSet == 9; }},
        {kStockZ, [](cChara& c) { c.m_Entry.m_nZ = 4; }, [](const cChara& c) { return c.m_Entry.m_nZ == 4; }},
        {kStockTransparent, [](cChara& c) { c.m_Entry.m_bTransparent = 1; }, [](const cChara& c) { return c.m_Entry.m_bTransparent == 1; }},
        {kStockEffect, [](cChara&) {}, [](const cChara& c) { return c.m_Entry.m_nStartEffect == 6; }},
        {kStockFixFacing, [](cChara& c) { c.m_Entry.m_bFixFacing = 2; }, [](const cChara& c) { return c.m_Entry.m_bFixFacing == 2; }},
        {kStockFly, [](cChara& c) { c.m_Entry.m_nFly = 3; }, [](const cChara& c) { return c.m_Entry.m_nFly == 3; }},
        {kStockInvincible, [](cChara& c) { c.m_Entry.m_nInvincible = 2; }, [](const cChara& c) { return c.m_Entry.m_nInvincible == 2; }},
        {kStockScale, [](cChara& c) { c.m_Entry.m_nScale = 5; }, [](const cChara& c) { return c.m_Entry.m_nScale == 5; }},
        {kStockScrollSync, [](cChara& c) { c.m_Entry.m_bScrollSync = 1; }, [](const cChara& c) { return c.m_Entry.m_bScrollSync == 1; }},
        {kStockSight, [](cChara& c) { c.m_Entry.m_nSightShape = 2; c.m_Entry.m_nSightRange = 8; },
         [](const cChara& c) { return c.m_Entry.m_nSightShape == 2 && c.m_Entry.m_nSightRange == 8; }},
        {kStockHP, [](cChara&) {}, [](const cChara& c) { return c.m_nHP == 11; }},
        {kStockSP, [](cChara&) {}, [](const cChara& c) { return c.m_nSP == 12; }},
        {kStockMaxHP, [](cChara& c) { c.m_Entry.m_nHp = 300; }, [](const cChara& c) { return c.m_Entry.m_nHp == 300; }},
        {kStockMaxSP, [](cChara& c) { c.m_Entry.m_nSp = 200; }, [](const cChara& c) { return c.m_Entry.m_nSp == 200; }},
        {kStockBodyRange, [](cChara& c) { c.m_Entry.m_nBodyHitRange = 3; }, [](const cChara& c) { return c.m_Entry.m_nBodyHitRange == 3; }},
        {kStockBodyPower, [](cChara& c) { c.m_Entry.m_nBodyPower = 70; }, [](const cChara& c) { return c.m_Entry.m_nBodyPower == 70; }},
        {kStockBodyImpact, [](cChara& c) { c.m_Entry.m_nBodyImpact = -4; }, [](const cChara& c) { return c.m_Entry.m_nBodyImpact == -4; }},
        {kStockDefense, [](cChara& c) { c.m_Entry.m_nDefense = 33; }, [](const cChara& c) { return c.m_Entry.m_nDefense == 33; }},
        {kStockImpactResist, [](cChara& c) { c.m_Entry.m_nImpactResist = 9; }, [](const cChara& c) { return c.m_Entry.m_nImpactResist == 9; }},
        {kStockStopEase, [](cChara& c) { c.m_Entry.m_nStopEase = 15; }, [](const cChara& c) { return c.m_Entry.m_nStopEase == 15; }},
        {kStockFlows, [](cChara& c) { c.m_Entry.m_vFlow.resize(2); }, [](const cChara& c) { return c.m_Entry.m_vFlow.GetSize() == 2; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nFlag);
        g_System.m_vbStock.assign(kStockItemCount, 0);
        g_System.m_vbStock[row.nFlag] = 1;
        cSaveData save;
        cPlayer played, next;
        // Both players start with graphic 5, so the graphic row's check fails unless the stock
        // actually moves a graphic.
        played.m_Entry.m_nGraphic = 5;
        next.m_Entry.m_nGraphic = 5;
        row.set(played);
        // 11, 12 and 6 are the HP, SP and start effect that the kStockHP, kStockSP and
        // kStockEffect rows look for. The next test reads the last two arguments as lives and BGM.
        save.StoreStock(0, played, 11, 12, 6, 321, 4, 8);
        EXPECT_EQ(save.m_bStockStored, 1);
        save.ApplyStock(0, next);
        EXPECT_TRUE(row.got(next));
        // With the flag off nothing reaches the character.
        g_System.m_vbStock[row.nFlag] = 0;
        cPlayer other;
        other.m_Entry.m_nGraphic = 5;
        save.ApplyStock(0, other);
        EXPECT_FALSE(row.got(other));
    }
}

// Before any StoreStock, GetStockHpSp leaves its outputs at -1 and ApplyStock leaves HP at 0.
// Afterwards, with the HP, lives and BGM flags on, HP 40, lives 6 and BGM 3 are carried, while SP
// stays -1 because its flag is off.
TEST_F(Progress, CarriedStockValuesAndNothingBeforeAStore)
{
    g_System.m_vbStock.assign(kStockItemCount, 0);
    g_System.m_vbStock[kStockHP] = g_System.m_vbStock[kStockLives] = g_System.m_vbStock[kStockBgm] = 1;
    cSaveData save;
    cPlayer player;
    int nHP = -1, nSP = -1;
    save.GetStockHpSp(0, &nHP, &nSP);
    save.ApplyStock(0, player);
    EXPECT_EQ(nHP, -1);
    EXPECT_EQ(player.m_nHP, 0) << "nothing before a state was stored";

    save.StoreStock(0, player, 40, 50, 0, 100, 6, 3);
    save.m_nLives = 1;
    // The fixture does not save g_Stage, so the test keeps and restores the BGM itself.
    const int nStageBgm = g_Stage.m_nBgm;
    g_Stage.m_nBgm = 0;
    save.GetStockHpSp(0, &nHP, &nSP);
    EXPECT_EQ(nHP, 40);
    EXPECT_EQ(nSP, -1) << "SP is not carried";
    save.ApplyStock(0, player);
    EXPECT_EQ(player.m_nHP, 40);
    EXPECT_EQ(save.m_nLives, 6);
    EXPECT_EQ(g_Stage.m_nBgm, 3) << "the stage's BGM number";
    g_Stage.m_nBgm = nStageBgm;
}

// NextRound adds one lap, zeroes every world-cleared flag and moves the map position to the world
// map's start point (3, 4).
TEST_F(Progress, TheNextLapStartsEveryWorldAgain)
{
    g_WorldMap.m_nStartX = 3;
    g_WorldMap.m_nStartY = 4;
    cSaveData save;
    save.m_nLap = 1;
    save.m_vWorldCleared[0] = save.m_vWorldCleared[5] = 1;
    save.m_nMapX = save.m_nMapY = 9;
    save.NextRound();
    EXPECT_EQ(save.m_nLap, 2);
    EXPECT_EQ(save.m_vWorldCleared.CountOf(0), kWorldFlagCount);
    EXPECT_EQ(save.m_nMapX, 3);
    EXPECT_EQ(save.m_nMapY, 4);
}

}  // namespace
