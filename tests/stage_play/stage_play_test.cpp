// The play step through the Game's scene manager on test stages: what a death, the time and
// the replay-save keys do to a frame, and the speed-change blocks under an inertial walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "file_bytes.h"
#include "report.h"
#include "shot_obj.h"
#include "stage_play.h"

namespace {

constexpr int kSoundPlayerDeath = 8;
constexpr int kSoundEnemyDeath = 9;
constexpr int kBlockActionSpeed = 3;  // "移動速度変更 X=％"

// Player 1 over a pit at the left end, so that it falls out of the stage soon after the
// start; a floor from column nFloorFrom on.
cEdStage PitStage(int nCols, int nFloorFrom)
{
    cEdStage stage = EmptyStage(nCols, 15);
    AddFloor(stage, 12, nFloorFrom, nCols - 1);
    stage.m_vChara.push_back(WalkingPlayer(2, 13, 3));
    return stage;
}

TEST(StagePlay, TimeUpWhileThePlayerDiesIsNoSecondMiss)
{
    cEdStage stage = PitStage(20, 5);
    stage.m_bTimeLimit = 1;
    stage.m_nTimeLimit = 1;
    cStagePlay play;
    play.Start(stage, FALSE, 3);
    ASSERT_EQ(g_SaveData.m_nLives, 2);
    bool bDied = false, bTimeUpWhileDead = false;
    const int nFrames = play.PlayUntil(
        [&] {
            bDied = bDied || play.Player().m_bDead;
            if (play.Scene().m_nTime == 0 && play.Player().m_bDead) bTimeUpWhileDead = true;
            return bDied && play.Scene().m_nState == kStateIntro;
        },
        300);
    ASSERT_GT(nFrames, 0) << "the try never ended";
    ASSERT_TRUE(bTimeUpWhileDead) << "the time ran out before the player fell out";
    EXPECT_EQ(play.SoundCount(kSoundPlayerDeath), 1);
    EXPECT_EQ(g_SaveData.m_nLives, 1);
    // The next try starts with its time again.
    EXPECT_EQ(play.Scene().m_nTime, 1);
    EXPECT_FALSE(play.Player().m_bDead);
}

TEST(StagePlay, AFrameInWhichTheReplayKeysSavedIsNotPlayedOrDrawn)
{
    cStagePlay play;
    play.m_Host.m_Script = {{1000, kDirRight, 0}};
    play.m_Host.m_SaveFrames = {5};
    play.Start(ReplayTestStage());
    ASSERT_GT(play.PlayUntil([&] { return play.m_Host.m_nPlayFrames == 5; }, 100), 0);
    const int nDraws = cStagePlay::Draws();
    const int nPlayed = play.Scene().m_nFrames;
    const PLAYEDFRAME before = play.m_Frames.back();

    const PLAYEDFRAME saved = play.Frame();
    EXPECT_EQ(saved.nState, kStatePlay);
    EXPECT_EQ(cStagePlay::Draws(), nDraws);
    EXPECT_EQ(play.Scene().m_nFrames, nPlayed);
    EXPECT_EQ(saved.nDigest, before.nDigest);
    EXPECT_EQ(play.m_Host.m_nRead, 5);  // no input was read either

    const PLAYEDFRAME next = play.Frame();
    EXPECT_EQ(cStagePlay::Draws(), nDraws + 1);
    EXPECT_EQ(play.Scene().m_nFrames, nPlayed + 1);
    EXPECT_NE(next.nDigest, before.nDigest);
}

TEST(StagePlay, AComputerCharacterKilledLeavesTheStageThroughTheFramesDrawingWithoutADisplay)
{
    cEdStage stage = EmptyStage(20, 15);
    AddFloor(stage, 12, 0, 19);
    stage.m_vChara.push_back(WalkingPlayer(2, 11, 3));
    cEdChara shooter = ComputerChara(14, 10, 1, 5, {Shoot(ShotOf(kMoveLeft, 0, 40)), Wait(1)});
    shooter.m_nFly = 1;
    cEdChara target = ComputerChara(11, 10, 2, 1, {Wait(10)});
    target.m_nFly = 1;
    stage.m_vChara.push_back(shooter);
    stage.m_vChara.push_back(target);
    cStagePlay play;
    play.Start(stage);
    const int nTargetSerial = play.Chara(1).m_nSerial;
    // Its death effect (none) is over in the drawing of the frame it died in, which unlinks it.
    ASSERT_GT(play.PlayUntil([&] { return g_CharaList.size() == 1; }, 100), 0);
    EXPECT_EQ(play.SoundCount(kSoundEnemyDeath), 1);
    EXPECT_NE(play.Chara(0).m_nSerial, nTargetSerial);
    EXPECT_EQ(play.Scene().m_CharaGroups[2].size(), 0u);
}

// What one frame of the death shows of the objects.
struct DEATHFRAME {
    std::vector<double> charaX, charaY;
    std::vector<int> charaHp;
    std::vector<double> itemX, itemY;
    std::vector<double> shotX;
    double dScrollX;
    int nDraws;
};

TEST(StagePlay, WhileThePlayerDiesOnlyShotsAndTheAxesMoveAndFramesAreDrawn)
{
    // Auto-scroll to the right; an enemy shooting left at a character of another force that
    // stands in the way, and a walker pacing on the floor; an item that nobody reaches.
    cEdStage stage = PitStage(40, 5);
    stage.m_nScrollX = 1;
    stage.m_nAutoSpeedX = 10;
    stage.m_nEnemySameCharaInvincible = 0;
    cEdChara shooter = ComputerChara(14, 10, 1, 5, {Shoot(ShotOf(kMoveLeft, 0, 40)), Wait(1)});
    shooter.m_nFly = 1;
    cEdChara target = ComputerChara(11, 10, 2, 100, {Wait(10)});
    target.m_nFly = 1;
    stage.m_vChara.push_back(shooter);
    stage.m_vChara.push_back(target);
    stage.m_vChara.push_back(ComputerChara(20, 11, 1, 5, {Move(kMoveLeft, 10, 3), Move(kMoveRight, 10, 3)}));
    stage.m_vItem.push_back(ClearingItem(25, 11));
    cStagePlay play;
    play.Start(stage);

    ASSERT_GT(play.PlayUntil([&] { return play.Player().m_bDead != 0; }, 200), 0);
    const cComChara& targetChara = play.Chara(1);
    const int nHpAtDeath = targetChara.m_nHP;
    EXPECT_LT(nHpAtDeath, 100) << "shots hit the target while the player lived";
    const double dTargetX = targetChara.m_dX;

    std::vector<DEATHFRAME> frames;
    while (frames.size() < 200 && play.Scene().m_nState == kStatePlay && play.Player().m_bDead) {
        DEATHFRAME f;
        for (const cComChara& c : g_CharaList) {
            f.charaX.push_back(c.m_dX);
            f.charaY.push_back(c.m_dY);
            f.charaHp.push_back(c.m_nHP);
        }
        for (const cItemObj& item : g_ItemList) {
            f.itemX.push_back(item.m_dX);
            f.itemY.push_back(item.m_dY);
        }
        for (const cShotObj& shot : play.Scene().m_ShotList) f.shotX.push_back(shot.m_dX);
        f.dScrollX = play.Scene().m_ScrollX.dPos;
        f.nDraws = cStagePlay::Draws();
        frames.push_back(f);
        play.Frame();
    }
    ASSERT_GT(frames.size(), 30u);
    EXPECT_EQ(play.Scene().m_nState, kStateIntro) << "the death ended in the next try";

    bool bShotPassedTheTarget = false;
    for (size_t i = 1; i < frames.size(); ++i) {
        const DEATHFRAME& a = frames[i - 1];
        const DEATHFRAME& b = frames[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(a.charaX, b.charaX);
        EXPECT_EQ(a.charaY, b.charaY);
        EXPECT_EQ(a.charaHp, b.charaHp);
        EXPECT_EQ(a.itemX, b.itemX);
        EXPECT_EQ(a.itemY, b.itemY);
        EXPECT_GT(b.dScrollX, a.dScrollX);
        EXPECT_EQ(b.nDraws, a.nDraws + 1);
        // The shots of the last frames fly on over the target.
        if (!a.shotX.empty() && !b.shotX.empty()) {
            EXPECT_LT(b.shotX.front(), a.shotX.front());
            if (a.shotX.front() >= dTargetX && b.shotX.front() < dTargetX) bShotPassedTheTarget = true;
        }
    }
    EXPECT_TRUE(bShotPassedTheTarget);
    EXPECT_EQ(frames.back().charaHp[1], nHpAtDeath);
}

// Player 1 standing at column 5 on a floor, and two block characters closing in on it from
// both sides.
cEdStage SqueezeStage()
{
    cEdStage stage = EmptyStage(20, 15);
    AddFloor(stage, 12, 0, 19);
    stage.m_vChara.push_back(WalkingPlayer(5, 11, 3));
    for (const auto& side : {std::make_pair(2, kMoveRight), std::make_pair(8, kMoveLeft)}) {
        cEdChara wall = ComputerChara(side.first, 11, 1, 5, {Move(side.second, 10, 30)});
        wall.m_bBlock = 1;
        wall.m_nFly = 1;
        stage.m_vChara.push_back(wall);
    }
    return stage;
}

// The death causes the debug trace shows while the stage plays until player 1 starts dying
// (at most 150 frames), with its no-death switch as given.
std::vector<std::string> DeathCauses(const cEdStage& stage, int bNoDeath)
{
    const char kTrace[] = "death_trace.txt";
    DeleteFileA(kTrace);
    cStagePlay play;
    play.Start(stage);
    play.Frame();  // the set-up
    play.Player().m_bNoDeath = bNoDeath;
    InitDebugLog(TRUE, kTrace);
    play.PlayUntil([&] { return play.Player().m_bDead != 0; }, 150);
    InitDebugLog(FALSE, nullptr);
    std::vector<std::string> causes;
    for (const std::string& line : ReadLines(kTrace))
        if (line.compare(0, 5, "Dead ") == 0) causes.push_back(line);
    DeleteFileA(kTrace);
    return causes;
}

TEST(StagePlay, TheNoDeathSwitchSparesThePlayerSqueezesAndPushesOnly)
{
    // Squeezed, player 1 dies of the block characters' contact; with the switch on it lives
    // on between them, but a fall out of the stage still kills it.
    EXPECT_EQ(DeathCauses(SqueezeStage(), 0), std::vector<std::string>{"Dead 6"});
    EXPECT_TRUE(DeathCauses(SqueezeStage(), 1).empty());
    EXPECT_EQ(DeathCauses(PitStage(20, 5), 1), std::vector<std::string>{"Dead 2"});
}

TEST(StagePlay, DecideOnContinueInThePauseMenuDoesNotMakeThePlayerJump)
{
    // Standing for 20 frames; in the pause menu decide is pressed on its second frame and
    // held through 30 play frames, let go for one frame and pressed again. The menu's frames
    // read the input words set here; the play frames read the script.
    cStagePlay play;
    play.m_Host.m_Script = {{20, 0, 0}, {30, 0, kButtonDecide}, {1, 0, 0}, {10, 0, kButtonDecide}};
    cEdStage stage = EmptyStage(20, 15);
    AddFloor(stage, 12, 0, 19);
    stage.m_vChara.push_back(WalkingPlayer(2, 11, 3));
    play.Start(stage);
    ASSERT_GT(play.PlayUntil([&] { return play.m_Host.m_nRead == 20; }, 100), 0);
    const double dStandY = play.Player().m_dY;
    cSceneStage& scene = play.Scene();
    ASSERT_EQ(scene.m_nState, kStatePlay);
    scene.m_nSavedState = scene.m_nState;
    scene.m_nSavedStep = scene.m_nStep;
    scene.m_nState = kStatePause;
    scene.m_nStep = 0;

    auto menuFrame = [&](int nButtons) {
        cInputState& input = g_pStageHost->Inputs().At(0);
        input.m_nDir = 0;
        input.m_nButtons = nButtons;
        scene.Run();
    };
    menuFrame(0);  // the cursor starts on "つづける"
    menuFrame(kButtonDecide);
    EXPECT_EQ(scene.m_nState, kStatePlay);
    for (int i = 0; i < 30; ++i) {
        play.Frame();
        ASSERT_GT(play.Player().m_dY, dStandY - 4) << "held decide jumped on play frame " << i;
    }
    play.Frame();
    bool bJumped = false;
    for (int i = 0; i < 10; ++i) bJumped = bJumped || (play.Frame().nState == kStatePlay && play.Player().m_dY < dStandY - 16);
    EXPECT_TRUE(bJumped) << "a new press jumps";
}

// How far player 1, walking with inertia, gets in 120 frames (→ held for the first 30, then
// coasting) over a floor of blocks with the speed change of nPercent (0: plain blocks).
double InertialWalk(int nPercent)
{
    cEdStage stage = EmptyStage(80, 15);
    stage.SetHitLevel(4);
    AddFloor(stage, 12, 0, 79);
    if (nPercent)
        for (cEdBlock& block : stage.m_vBlock) {
            block.m_nAction = kBlockActionSpeed;
            block.m_nActionX = nPercent;
        }
    cEdChara player = WalkingPlayer(2, 11, 3);
    player.m_nStopEase = 5;
    cEdMove& walk = *player.m_vFlow[0].m_vCmd[0].m_pMove;
    walk.m_nSpeed = 200;  // the push per second
    walk.m_bInertia = 1;
    walk.m_nInertiaMax = 40;
    stage.m_vChara.push_back(player);
    cStagePlay play;
    play.m_Host.m_Script = {{30, kDirRight, 0}};
    play.Start(stage);
    play.Frame();  // the set-up
    const double dStartX = play.Player().m_dX;
    EXPECT_GT(play.PlayUntil([&] { return play.m_Host.m_nRead == 120; }, 200), 0);
    return play.Player().m_dX - dStartX;
}

TEST(StagePlay, SpeedChangeBlocksSpeedUpAndBrakeAPlayerMovingWithInertia)
{
    const double dPlain = InertialWalk(0);
    EXPECT_GT(dPlain, 64) << "the walk moves the player";
    EXPECT_GT(InertialWalk(200), dPlain);
    EXPECT_LT(InertialWalk(50), dPlain);
}

}  // namespace
