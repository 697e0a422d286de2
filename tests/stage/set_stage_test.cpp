/*
 * Tests how cSceneStage::SetStage builds a try from the settings that the host reports as loaded.
 * It covers the grid size, the placed player, characters and items with their serials, time, stage
 * variables, seed, statuses taken from the stock, and failures. It also checks one Run step and
 * the cap reports. The fixture fills g_Stage with a player, two enemies, two items and a block,
 * and copies its settings into a LoadedStageHost that the scene reaches through g_pStageHost. The
 * destructor empties the global lists and points the globals elsewhere, so no later test sees this
 * stage.
 */
#include <gtest/gtest.h>

#include "actor_globals.h"
#include "game_mode.h"
#include "input_state.h"
#include "map_cell.h"
#include "message_box_watcher.h"
#include "report_fixture.h"
#include "shot_launch.h"
#include "shot_obj.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_host.h"
#include "stage_values.h"
#include "save_data.h"
#include "system.h"

namespace {

// The settings as loaded live here; the test's live stage with its placed lists is g_Stage.
class LoadedStageHost : public cStageHost {
public:
    cEdStage& LoadedStage() override { return m_Loaded; }
    // Each recorded try's seed is kept so tests can count the tries and compare seeds.
    void BeginRecordedTry(int nSeed) override { m_anSeeds.push_back(nSeed); }
    int GameMode() override { return m_nMode; }
    BOOL RereadReplay() override { return m_bReplayReadable; }
    // The keys held in every frame.
    void ReadInput(cVector<cInputState>& inputs) override
    {
        // Only input slot 0 is filled. The same keys come back every frame until the test changes
        // m_nDir or m_nButtons.
        inputs.At(0).m_nDir = m_nDir;
        inputs.At(0).m_nButtons = m_nButtons;
    }
    cEdStage m_Loaded;
    int m_nDir = 0, m_nButtons = 0;
    int m_nMode = kGameFree;
    BOOL m_bReplayReadable = TRUE;
    std::vector<int> m_anSeeds;
};

// Control 0 makes the entry the player and control 1 an enemy. A drop item of -1 means the entry
// carries nothing.
cEdChara Entry(int nControl, int nCol, int nRow)
{
    cEdChara e;
    e.m_nGraphic = 1;
    e.m_nControl = static_cast<BYTE>(nControl);
    e.m_nHp = 10;
    e.m_nDropItem = -1;
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    return e;
}

cEdItem ItemAt(int nCol, int nRow)
{
    cEdItem e;
    e.m_nGraphic = 2;
    e.m_nX = static_cast<short>(nCol);
    e.m_nY = static_cast<short>(nRow);
    return e;
}

class SetStageTest : public ReportFixture {
protected:
    SetStageTest()
    {
        SetStageForm(eStageForm::Lists);
        g_pStageHost = &m_Host;
        g_pStageScene = &m_Scene;
        g_System.m_bReplayKeys = 0;
        cEdStage& s = g_Stage;
        // Starts from a default stage so that settings left by an earlier test cannot leak in.
        s = cEdStage();
        s.m_vChara.push_back(Entry(0, 2, 3));
        cEdChara enemy = Entry(1, 5, 3);
        // This enemy drops item 0, which sits on its own cell (5, 3), so the item is carried
        // rather than placed.
        enemy.m_nDropItem = 0;
        s.m_vChara.push_back(enemy);
        s.m_vChara.push_back(Entry(1, 9, 3));
        s.m_vItem.push_back(ItemAt(5, 3));
        s.m_vItem.push_back(ItemAt(7, 3));
        cEdBlock block;
        block.m_nGraphic = 4;
        block.m_nBlockType = 1;
        block.m_nX = 3;
        block.m_nY = 6;
        s.m_vBlock.push_back(block);
        m_Host.m_Loaded.CopySettings(s, TRUE);
    }
    ~SetStageTest() override
    {
        g_CharaList.clear();
        g_ItemList.clear();
        g_Players.clear();
        g_MapCells.clear();
        g_pStageScene = nullptr;
        // A static default host, so g_pStageHost never points at the destroyed m_Host.
        static cStageHost s_NoHost;
        g_pStageHost = &s_NoHost;
    }

    LoadedStageHost m_Host;
    cSceneStage m_Scene;
};

}  // namespace

TEST_F(SetStageTest, TheGridPitchFollowsTheWidth)
{
    // Width 20 gives pitch 64 and width 45 gives 128. The grid holds 15 + 20 rows of nPitch cells,
    // and stage cell (3, 6) lands at (13, 16): ten cells of border on each side.
    const struct { int nWidth, nPitch; } kCases[] = {{20, 64}, {45, 128}};
    for (const auto& c : kCases) {
        m_Host.m_Loaded.m_nWidth = c.nWidth;
        ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
        EXPECT_EQ(m_Scene.m_ScrollX.nPitch, c.nPitch) << c.nWidth;
        EXPECT_EQ(g_MapCells.size(), static_cast<size_t>((15 + 20) * c.nPitch));
        EXPECT_EQ(MapCellAt(3 + 10, 6 + 10).m_nGraphic, 4);
    }
}

TEST_F(SetStageTest, PlacesThePlayerTheCharactersAndTheItems)
{
    ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
    ASSERT_EQ(g_Players.size(), 1u);
    const cPlayer& player = g_Players.front();
    EXPECT_EQ(player.m_nSerial, 0);
    // Cell column 2 plus the border of 10 is column 12, which is 384 dots at 32 dots a cell; the
    // picture offset and half a dot are added to that.
    EXPECT_DOUBLE_EQ(player.m_dX, (2 + 10) * 32 + player.m_nBasePicOfsX + 0.5);
    // The enemy on item 0's cell carries it; item 0 is not placed on its own.
    ASSERT_EQ(g_CharaList.size(), 2u);
    EXPECT_NE(g_CharaList.front().GetDropItem(), nullptr);
    EXPECT_EQ(g_CharaList.back().GetDropItem(), nullptr);
    EXPECT_EQ(g_CharaList.front().m_nSerial, 1);
    EXPECT_EQ(g_CharaList.back().m_nSerial, 2);
    ASSERT_EQ(g_ItemList.size(), 1u);
    EXPECT_EQ(g_ItemList.front().m_nSerial, 1);  // serial 0 went to the carried item
    // The player and both enemies share one group because all of them are of the default force.
    const cList<cChara*>& group = m_Scene.m_CharaGroups.At(player.m_nCellKey);  // all of the default force
    EXPECT_EQ(group.size(), 3u);
    EXPECT_EQ(group.front(), &g_Players.front());
    // The stage sets no time limit, so time shows 999 with the no-limit flag set.
    EXPECT_EQ(m_Scene.m_nTime, 999);
    EXPECT_EQ(m_Scene.m_bNoTimeLimit, 1);
    EXPECT_EQ(m_Scene.m_StageVars.size(), 255u);
}

TEST_F(SetStageTest, ARetryUndoesCommandsButKeepsTheSummonedCells)
{
    // The first try, followed after the changes by a restart.
    ASSERT_EQ(m_Scene.SetStage(FALSE, TRUE), 1);
    // Settings changed during play are taken back from the loaded copy on restart, while summoned
    // cells, stage variables, pictures and the shot serial follow the checks below.
    g_Stage.m_nAutoSpeedX = 77;
    g_Stage.m_vBack.push_back(cEdStageBack());
    m_Scene.m_SummonedCells.push_back(42);
    m_Scene.m_StageVars[3] = 9;
    m_Scene.m_PictureList.emplace_back();
    m_Scene.m_nShotSerial = 12;
    ASSERT_EQ(m_Scene.SetStage(TRUE, FALSE), 1);
    // The copy as loaded holds settings only: the placed lists stay, and the try's shots
    // are numbered from 0 again like its characters and items.
    EXPECT_EQ(g_Players.size(), 1u);
    EXPECT_EQ(g_CharaList.size(), 2u);
    EXPECT_EQ(m_Scene.m_nShotSerial, 0);
    EXPECT_EQ(g_Stage.m_nAutoSpeedX, m_Host.m_Loaded.m_nAutoSpeedX);
    EXPECT_EQ(g_Stage.m_vBack.size(), m_Host.m_Loaded.m_vBack.size());
    ASSERT_EQ(m_Scene.m_SummonedCells.size(), 1u);
    EXPECT_EQ(m_Scene.m_StageVars[3], 0);
    EXPECT_TRUE(m_Scene.m_PictureList.empty());
}

TEST_F(SetStageTest, TheSeedIsRenewedOnlyWhileRecording)
{
    // Without replay keys a restart keeps the seed and reports no recorded try.
    m_Scene.m_nSeed = 1234;
    m_Scene.SetStage(FALSE, TRUE);
    m_Scene.SetStage(TRUE, FALSE);
    EXPECT_EQ(m_Scene.m_nSeed, 1234);
    EXPECT_TRUE(m_Host.m_anSeeds.empty());

    // While recording, each try draws a seed and hands that same value to BeginRecordedTry.
    g_System.m_bReplayKeys = 1;
    m_Scene.SetStage(TRUE, FALSE);
    ASSERT_EQ(m_Host.m_anSeeds.size(), 1u);
    EXPECT_EQ(m_Host.m_anSeeds[0], m_Scene.m_nSeed);
    g_System.m_bReplayKeys = 0;
}

TEST_F(SetStageTest, TheFirstTryWithoutASeedTakesOne)
{
    // A first try with seed 0 takes a nonzero one, and a restart keeps it.
    m_Scene.SetStage(FALSE, TRUE);
    const int nSeed = m_Scene.m_nSeed;
    EXPECT_NE(nSeed, 0);
    m_Scene.SetStage(TRUE, FALSE);
    EXPECT_EQ(m_Scene.m_nSeed, nSeed);
}

TEST_F(SetStageTest, AStageThatInheritsStatusesTakesThemFromTheStock)
{
    const cSaveData savedProgress = g_SaveData;
    const auto savedFlags = g_System.m_vbStock;
    // Only the max HP, HP, time and BGM statuses are marked as inherited.
    g_System.m_vbStock.assign(kStockItemCount, 0);
    for (int n : {kStockMaxHP, kStockHP, kStockTime, kStockBgm}) g_System.m_vbStock[n] = 1;
    cEdStage& loaded = m_Host.m_Loaded;
    loaded.m_bTimeLimit = 1;
    loaded.m_nTimeLimit = 200;
    loaded.m_nBgm = 2;
    cPlayer played;
    played.m_Entry.m_nHp = 300;
    g_SaveData = cSaveData();
    g_SaveData.m_vStock.resize(1);
    // Stores HP 44, time 77 and BGM 5 beside the played entry with its max HP of 300.
    g_SaveData.StoreStock(0, played, 44, 0, 0, 77, 3, 5);

    // Without the stage's switch the entry's own values hold.
    ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
    EXPECT_EQ(g_Players[0].m_Entry.m_nHp, 10);
    EXPECT_EQ(m_Scene.m_nTime, 200);

    // Once the switch is on, entry HP 300 replaces 10, current HP 44 is set, time 77 replaces the
    // stage's 200 and BGM 5 replaces 2.
    loaded.m_bStatusFromStock = 1;
    ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
    EXPECT_EQ(g_Players[0].m_Entry.m_nHp, 300);
    EXPECT_EQ(g_Players[0].m_nHP, 44);
    EXPECT_EQ(m_Scene.m_nTime, 77) << "the stock's time is the stage's";
    EXPECT_EQ(g_Stage.m_nBgm, 5);
    // The next try takes the same statuses again: nothing adds up from try to try.
    ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
    EXPECT_EQ(g_Players[0].m_Entry.m_nHp, 300);
    EXPECT_EQ(g_Players[0].m_nHP, 44);

    // The stock flags and save data are global and are put back for later tests.
    g_System.m_vbStock = savedFlags;
    g_SaveData = savedProgress;
}

TEST_F(SetStageTest, ThePlayStepClearsTheKeysThePlayerIgnores)
{
    m_Host.m_nDir = 2;
    m_Host.m_nButtons = 1;
    const struct {
        int bIgnoreDir, bIgnoreButtons;
        int nDir, nButtons;
    } cases[] = {{0, 0, 2, 1}, {1, 0, 0, 1}, {0, 1, 2, 0}, {1, 1, 0, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
        // Cleared before every Run so that the previous case's buttons do not hold back this
        // one's.
        m_Scene.m_bButtonLatch = 0;
        g_Players[0].m_bIgnoreDirInput = c.bIgnoreDir;
        g_Players[0].m_bIgnoreButtonInput = c.bIgnoreButtons;
        m_Scene.m_nState = kStatePlay;
        m_Scene.Run();
        // Each ignore flag zeroes its part of slot 0: for example, ignoring direction turns 2 into
        // 0 and leaves button 1.
        const cInputState& input = m_Host.Inputs().At(0);
        EXPECT_EQ(input.m_nDir, c.nDir) << c.bIgnoreDir << c.bIgnoreButtons;
        EXPECT_EQ(input.m_nButtons, c.nButtons) << c.bIgnoreDir << c.bIgnoreButtons;
        EXPECT_EQ(m_Scene.m_nState, kStatePlay);
    }
}

TEST_F(SetStageTest, EachStageReportsAFullListOnceAgain)
{
    cEdShot shot;
    cEdItem item;
    item.m_nGraphic = 2;
    cEdChara chara = Entry(1, 0, 0);
    auto capLines = [this](const char* pszList) {
        int n = 0;
        for (const std::string& line : ReportLines()) n += line.find(pszList) != std::string::npos;
        return n;
    };
    for (int nStage = 1; nStage <= 2; ++nStage) {
        ASSERT_EQ(m_Scene.SetStage(TRUE, TRUE), 1);
        int nSerial = 100;
        // Two past each cap. The characters already placed count towards the character cap, so
        // that loop starts at their number.
        for (size_t i = 0; i < kSummonedItemCap + 2; ++i)
            m_Scene.SummonItem(g_ItemList, 480, 400, shot, item, &nSerial);
        for (size_t i = g_CharaList.size(); i < kSummonedCharaCap + 2; ++i)
            m_Scene.SummonChara(g_CharaList, 480, 400, 0, 0, shot, chara, &nSerial);
        m_Scene.m_ShotList.resize(kShotCap);
        // Asked twice per stage, yet the report counts below equal the stage number: each cap is
        // reported once per stage, and again after a new SetStage.
        EXPECT_EQ(ShotRoomLeft(m_Scene.m_ShotList), 0);
        EXPECT_EQ(ShotRoomLeft(m_Scene.m_ShotList), 0);
        EXPECT_EQ(capLines("召喚アイテムが上限"), nStage);
        EXPECT_EQ(capLines("召喚キャラが上限"), nStage);
        EXPECT_EQ(capLines("ショットが上限"), nStage);
    }
}

TEST_F(SetStageTest, FailuresGiveTheirMessageAndCloseTheGame)
{
    const struct {
        const char* pszWhat;
        int nMode;
        BOOL bRestart;
        int nSize;  // cells each way, 0: the stage's own
        int nResult;
        const char* pszMessage;
    } cases[] = {
        {"a replay that cannot be read again at its restart", kGameReplay, TRUE, 0, 1,
         "リプレイファイルを読み直せませんでした！"},
        {"no memory for the map", kGameFree, FALSE, 60000, 0, "メモリ不足により、ステージの初期設定に失敗しました！"},
    };
    // Each failure shows exactly one box captioned "エラー" with its own text and posts one close.
    // The unreadable replay still returns 1, while the failed map allocation returns 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        m_Host.m_nMode = c.nMode;
        m_Host.m_bReplayReadable = FALSE;
        // 60000 cells each way gives a grid too large to allocate.
        if (c.nSize) g_Stage.m_nWidth = g_Stage.m_nHeight = c.nSize;
        std::vector<SeenMessageBox> seen;
        {
            // The watcher is scoped so that it stops before the checks on what it saw.
            MessageBoxWatcher boxes;
            EXPECT_EQ(m_Scene.SetStage(c.bRestart, TRUE), c.nResult);
            seen = boxes.Seen();
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, "エラー");
        EXPECT_EQ(seen[0].text, c.pszMessage);
        EXPECT_EQ(TakePostedCloses(), 1);
    }
}
