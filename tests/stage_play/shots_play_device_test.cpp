// The sample project's stage, changed through the data model and saved as a new stage file,
// played in a window on Direct3D and on DirectDraw from scripted input: the player walks,
// jumps, swings a sword and shoots the enemy that holds a coin dead; the enemy's death flow
// summons a block; the player takes the flag that clears the stage. Positions, the hit frame,
// the score, the summoned cell and the result are checked against values worked out by hand.
// With SHOTS_PLAY_SCREENSHOT=FILE.bmp the back buffer of the frame showing the shot, the
// sword, the player's hit boxes and the held coin's mark is written beside FILE (the back
// end's name added), for a look at it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "blit.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "game_globals.h"
#include "lock.h"
#include "map_cell.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "palette.h"
#include "process_memory.h"
#include "sample_pictures.h"
#include "sample_records.h"
#include "shot_obj.h"
#include "shown_stage.h"
#include "stage_play.h"
#include "surface.h"

namespace {

// The sample's common palette rows (blocks, characters, items) and the cells the run changes.
enum { kPltQuestionBlock = 5 };
enum { kPltWalker = 2 };
enum { kPltCoin = 2, kPltFlag = 3 };
constexpr int kEnemyCol = 14, kFlagCol = 16, kFloorRow = 12;
constexpr char kRunStagePath[] = "data\\stg4\\Run.stg4_410";

constexpr int kKeyX = 12, kKeyC = 13;
constexpr int kTriggerDeath = 3;
constexpr int kCmdSword = 12, kCmdSummonBlock = 13;
constexpr int kDirForward = 0, kDirAbove = 6;
constexpr int kEnemyScore = 150;
// What 250 frames may add to the memory: a frame drawn on a new thread cost megabytes.
constexpr double kFrameMemoryGrowthMb = 32;

// The shot block of a command of the kind: one object toward the direction.
cEdCommand OneObject(int nKind, int nTime, const cEdShot& block)
{
    cEdCommand cmd = Shoot(block);
    cmd.m_nKind = static_cast<BYTE>(nKind);
    cmd.m_nTime = static_cast<short>(nTime);
    return cmd;
}

// The sword picture: 32 x 16 dots of one colour, for both facings.
void WriteSwordPicture(const char* pszPath)
{
    std::vector<Rgb> pixels(32 * 16, Rgb{0, 255, 255});
    WriteAllBytes(pszPath, MakeBmp24(32, 16, pixels));
}

// The sample's stage as the Editor keeps it, changed for the run and saved under a new name:
// one step a frame, no captions or status bar, the player's boxes shown; X fires a shot
// ahead (6 dots a frame), C swings the sword; the walkers, the flier and the heart are gone;
// a standing enemy with 1 HP on the floor at column 14 holds a coin and, when it dies,
// summons the question block above itself; the flag stands at column 16.
void SaveRunStage(int nSwordType)
{
    SetStageForm(eStageForm::Grids);
    cEdStage stage;
    ASSERT_EQ(stage.LoadFile(kSampleStagePath), 1);
    const cEdPalette& common = g_CommonPalette;
    auto cell = [&](int c, int r) { return static_cast<size_t>(stage.CellIndex(c, r)); };

    stage.m_nHitLevel = 1;
    stage.m_bShowReady = stage.m_bShowStageNo = stage.m_bStatusWindow = 0;
    stage.m_nPlayerBlockShow = 2;  // outline
    stage.m_nPlayerCharaShow = 1;  // filled
    stage.m_nPlayerShotShow = 1;
    stage.m_nPlayerItemShow = 2;
    stage.m_nPlayerBlockColor = 1;
    stage.m_nPlayerCharaColor = 2;
    stage.m_nPlayerShotColor = 0;
    stage.m_nPlayerItemColor = 3;

    for (auto rc : {std::make_pair(10, 10), std::make_pair(26, 10), std::make_pair(33, 7)})
        stage.m_vChara[cell(rc.first, rc.second)] = cEdChara();
    stage.m_vItem[cell(18, 10)] = cEdItem();
    stage.m_vItem[cell(37, 12)] = cEdItem();

    cEdChara& hero = stage.m_vChara[cell(2, kFloorRow)];
    ASSERT_EQ(hero.m_nControl, 0);
    cEdShot shot = ShotOf(kDirForward, 0, 60);
    shot.m_nGraphic = 2;
    hero.m_vFlow.push_back(KeyFlow(kKeyX, Shoot(shot), false));
    cEdShot sword = ShotOf(kDirForward, nSwordType, 0);
    sword.m_nPower = 0;
    hero.m_vFlow.push_back(KeyFlow(kKeyC, OneObject(kCmdSword, 2, sword), false));

    cEdChara enemy = common.m_vChara[kPltWalker];
    enemy.m_nHp = 1;
    enemy.m_nScore = kEnemyScore;
    enemy.m_bCarryItem = 1;
    enemy.m_vFlow.assign(1, MakeFlow(0, {Wait(10)}));
    cEdShot summon = ShotOf(kDirAbove, 0, 0);
    summon.m_nSummonSrc = 0;
    summon.m_nSummonIdx = kPltQuestionBlock;
    summon.m_nBlockMode = 0;
    enemy.m_vFlow.push_back(MakeFlow(kTriggerDeath, {OneObject(kCmdSummonBlock, 0, summon)}));
    stage.PutCharaAt(stage.CellIndex(kEnemyCol, kFloorRow), enemy);
    cEdItem coin = common.m_vItem[kPltCoin];
    coin.m_bShowOnTake = 1;
    stage.m_vItem[cell(kEnemyCol, kFloorRow)] = coin;
    stage.m_vItem[cell(kFlagCol, kFloorRow)] = common.m_vItem[kPltFlag];
    ASSERT_TRUE(stage.Save(kRunStagePath));
}

// What a frame of play leaves: player 1's position, the shot list, the characters, the score
// and the stage's messages.
struct RunFrame {
    double dX = 0.0, dY = 0.0;
    std::vector<double> shotX, shotY;
    size_t nCharas = 0;
    int nScore = 0;
    size_t nMessages = 0;
};

class ShotsPlay : public ShownStageTest {
protected:
    void SetUp() override
    {
        ShownStageTest::SetUp();
        if (HasFatalFailure()) return;
        WriteSwordPicture("bmp\\sword\\Run.bmp");
        cEdSwordType sword;
        sword.m_strBmpLeft = sword.m_strBmpRight = "bmp\\sword\\Run.bmp";
        cEdSwordPos pos;
        pos.m_nWidth = 32;
        pos.m_nHeight = 16;
        pos.m_nTime = 2;
        sword.m_vPositions.assign(1, pos);
        m_nSwordType = g_Database.m_vSwordType.GetSize();
        g_Database.m_vSwordType.push_back(sword);
    }
    void Screenshot()
    {
        const char* pszShot = getenv("SHOTS_PLAY_SCREENSHOT");
        if (!pszShot) return;
        if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
        cSurfaceLock lock;
        if (!lock.Lock(&BackBufferSD, 32)) return;
        std::string path = pszShot;
        path.insert(path.size() - 4, GetParam().pszName);
        WriteScreenshot(lock, path.c_str());
    }

    int m_nSwordType = 0;
};

TEST_P(ShotsPlay, WalkJumpShootTheEnemyDeadAndTakeTheFlag)
{
    SaveRunStage(m_nSwordType);
    if (HasFatalFailure()) return;
    m_play = std::make_unique<cStagePlay>();  // the Game's form of stages: lists
    cEdStage stage;
    ASSERT_EQ(stage.LoadFile(kRunStagePath), 1);
    cStagePlay& play = *m_play;
    cScriptedHost& host = play.m_Host;
    host.m_bShown = true;
    // Play frames (from 1): → 1-20, Z 21-60, X 67, C 69-70, → from 71 on.
    host.m_Script = {{20, kDirRight, 0}, {40, 0, kButtonDecide}, {6, 0, 0},         {1, 0, kButtonCancel},
                     {1, 0, 0},          {2, 0, kButtonThird},   {1000, kDirRight, 0}};
    // The player's boxes and the enemy's coin mark as drawn, before the mark shows (frame 30)
    // and while it shows (frame 72: the mark shows on the 64th to 95th frames of every 96).
    std::vector<DWORD> heroBoxes, markBefore, markShown;
    play.OnDrawn([&] {
        if (host.m_nRead == 30) markBefore = ShownPixels(456, 368, 16, 16);
        if (host.m_nRead != 72) return;
        heroBoxes = ShownPixels(124, 392, 16, 24);
        markShown = ShownPixels(456, 368, 16, 16);
        Screenshot();
    });
    play.Start(stage, FALSE, 3);

    std::vector<RunFrame> f(1);  // f[n]: play frame n
    SIZE_T nPrivateAtStart = 0;
    while (f.size() <= 400 && !(g_pStageScene && play.Scene().m_nState == kStateResult)) {
        const int nRead = host.m_nRead;
        play.Frame();
        // From the tenth frame on, every drawing thread has drawn.
        if (f.size() == 10) ASSERT_TRUE(ReadPrivateBytes(GetCurrentProcess(), &nPrivateAtStart));
        if (host.m_nRead == nRead) continue;  // not a frame of play
        RunFrame r;
        r.dX = play.Player().m_dX;
        r.dY = play.Player().m_dY;
        for (const cShotObj& shot : play.Scene().m_ShotList) {
            r.shotX.push_back(shot.m_dX);
            r.shotY.push_back(shot.m_dY);
        }
        r.nCharas = g_CharaList.size();
        r.nScore = g_SaveData.m_nScore;
        r.nMessages = play.Scene().m_MsgList.size();
        f.push_back(r);
    }
    ASSERT_EQ(play.Scene().m_nState, kStateResult) << "the stage was not cleared";
    // What each frame draws is given back or reused: 250 frames keep the memory flat.
    SIZE_T nPrivateAtEnd = 0;
    ASSERT_TRUE(ReadPrivateBytes(GetCurrentProcess(), &nPrivateAtEnd));
    EXPECT_LT(Megabytes(nPrivateAtEnd) - Megabytes(nPrivateAtStart), kFrameMemoryGrowthMb)
        << Megabytes(nPrivateAtStart) << " MB after 10 frames, " << Megabytes(nPrivateAtEnd) << " MB at the clear";
    ASSERT_GT(f.size(), 115u) << "cleared before the enemy was hit";

    // Walking: set up at (2 + 10) x 32 + 8 + 0.5 (the 16-dot body centred in the cell); each
    // press of → starts a move of 1/10 s (6 frames) at 2 dots a frame, on frames 1, 7, 13
    // and 19; the last ends with frame 24.
    EXPECT_DOUBLE_EQ(f[1].dX, 394.5);
    EXPECT_DOUBLE_EQ(f[20].dX, 432.5);
    EXPECT_DOUBLE_EQ(f[24].dX, 440.5);
    EXPECT_DOUBLE_EQ(f[70].dX, 440.5);
    EXPECT_DOUBLE_EQ(f[100].dX, 500.5);
    // The jump of 6 half blocks starts faster than the stage's speed limit of 6 dots a step
    // (one step a frame), so it rises 6.0, 5.6, ... 0.4 dots (gravity 0.4): 48 dots up on
    // frame 35, still on 36, and back down on 51.
    const double y0 = f[20].dY;
    EXPECT_NEAR(f[21].dY, y0 - 6.0, 1e-9);
    EXPECT_NEAR(f[35].dY, y0 - 48.0, 1e-9);
    EXPECT_NEAR(f[36].dY, y0 - 48.0, 1e-9);
    EXPECT_NEAR(f[50].dY, y0 - 6.0, 1e-9);
    EXPECT_NEAR(f[51].dY, y0, 1e-9);

    // The sword of one position shown 2/10 s: 12 frames from its press, gone in the 13th step.
    EXPECT_EQ(f[68].shotX.size(), 1u);
    EXPECT_EQ(f[69].shotX.size(), 2u);
    EXPECT_EQ(f[80].shotX.size(), 2u);
    EXPECT_EQ(f[81].shotX.size(), 1u);
    // The shot starts right of the player's picture (left (int)(440.5 - 320 - 8) = 112 on a
    // screen at 320, so x = 320 + 143 + 1), centred on its picture (top 384: y = 320 + 384 +
    // 16 - 8), and flies 6 dots a frame from its first frame.
    ASSERT_EQ(f[67].shotX.size(), 1u);
    EXPECT_DOUBLE_EQ(f[67].shotX[0], 464.0 + 6.0);
    EXPECT_DOUBLE_EQ(f[67].shotY[0], 712.0);
    EXPECT_DOUBLE_EQ(f[114].shotX[0], 470.0 + 6.0 * 47);
    // The enemy's 30-dot box against shots starts at (int)776.5 + 16 - 15 - 8 = 769; the
    // shot's 16-dot box reaches it at 470 + 6 x 48 + 15: frame 115. It dies at once (1 HP, no
    // death effect): its score counts, its coin is taken (its mark floats over the player).
    EXPECT_EQ(f[114].nCharas, 1u);
    EXPECT_EQ(f[114].nScore, 0);
    EXPECT_EQ(f[115].nCharas, 0u);
    EXPECT_TRUE(f[115].shotX.empty());
    EXPECT_EQ(f[115].nScore, kEnemyScore);
    EXPECT_EQ(f[114].nMessages, 0u);
    EXPECT_EQ(f[115].nMessages, 1u);
    // Its death flow summoned the question block one cell above its picture: column
    // (320 + 448 + 16 - 16) / 32 - 10, row (320 + 384 - 32) / 32 - 10.
    EXPECT_EQ(MapCellAt(kEnemyCol + 10, kFloorRow - 1 + 10).m_nGraphic, kQuestionBlock);
    EXPECT_EQ(MapCellAt(kEnemyCol + 10, kFloorRow - 2 + 10).m_nGraphic, 0);

    // The flag's 28-dot box starts at (16 + 10) x 32 + 2 + 0.5; the player's 16-dot item box
    // reaches it from x = 820.5, on frame 70 + (820.5 - 440.5) / 2 = 260, which clears.
    EXPECT_EQ(f.size() - 1, 260u);
    EXPECT_DOUBLE_EQ(f.back().dX, 820.5);
    EXPECT_EQ(g_SaveData.m_nResultScore, kEnemyScore);
    EXPECT_EQ(g_SaveData.m_nResultClearTime, 260 * 100 / 60);
    EXPECT_EQ(g_SaveData.m_nResultHP, 10);

    // Drawn: the filled body-contact box (blue, 216 and its blink colours) under the filled
    // shot box (red, 208), and the coin's mark over the enemy only while it blinks on.
    ASSERT_EQ(heroBoxes.size(), 16u * 24);
    auto isBoxColour = [](DWORD v, int nColour) {
        for (int k = 0; k < 4; ++k)
            if (v == (PalNumToRGB(static_cast<DWORD>(nColour + k)) & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(isBoxColour(heroBoxes[20 * 16 + 8], 216)) << std::hex << heroBoxes[20 * 16 + 8];
    EXPECT_TRUE(isBoxColour(heroBoxes[6 * 16 + 8], 208)) << std::hex << heroBoxes[6 * 16 + 8];
    ASSERT_EQ(markShown.size(), 16u * 16);
    EXPECT_NE(markShown, markBefore);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, ShotsPlay, ::testing::ValuesIn(kShownBackEnds),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });

}  // namespace
