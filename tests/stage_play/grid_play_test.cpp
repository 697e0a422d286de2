// A crowded stage played twice from the same input, once with the contact and hit tests
// finding their candidates in grids of buckets and once looping over every object: the
// digests of every frame agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "actor_fixture.h"
#include "command_layout.h"
#include "shot_obj.h"
#include "stage_play.h"

namespace {

constexpr int kSoundDamage = 7;
constexpr int kSoundEnemyDeath = 9;
constexpr int kFlyPassingBlocks = 1;
constexpr int kFlyHittingBlocks = 2;
constexpr int kCmdKindSetTarget = 21;
constexpr int kCmdKindStatus2 = 23;
constexpr int kTargetWithId = 3;
constexpr int kWhoTarget = 1;
constexpr int kStateGiant = 5;

cEdChara Lift(int nCol, int nRow, int nAway, int nBack, int nSpeed)
{
    cEdChara lift = ComputerChara(nCol, nRow, 5, 50, {Move(nAway, nSpeed, 8), Move(nBack, nSpeed, 8)});
    lift.m_bBlock = 1;
    lift.m_nFly = kFlyPassingBlocks;
    return lift;
}

// Walkers of four forces that hurt each other by contact, on the floor, on a shelf and riding
// lifts that go up and down; two lifts closing in on each other; flyers of four forces whose
// shots meet head on, some piercing, some vanishing on shots.
cEdStage CrowdStage()
{
    cEdStage stage = EmptyStage(40, 16);
    AddFloor(stage, 13, 0, 39);
    AddFloor(stage, 6, 8, 30);
    stage.m_vChara.push_back(WalkingPlayer(2, 12, 40));
    for (int i = 0; i < 24; ++i) {
        const int nForce = 1 + i % 4;
        const bool bOnShelf = i % 3 == 0;
        cEdChara walker = ComputerChara(3 + (i * 3) % 36, bOnShelf ? 5 : 12, nForce, 3,
                                        {Move(kMoveLeft, 8 + i % 5, 6 + i % 4), Move(kMoveRight, 8 + i % 7, 7)});
        walker.m_nBodyPower = 1;
        stage.m_vChara.push_back(walker);
    }
    for (int c = 6; c <= 36; c += 6) {
        stage.m_vChara.push_back(Lift(c, 10, kMoveUp, kMoveDown, 10 + c % 4));
        cEdChara rider = ComputerChara(c, 8, 1 + c % 4, 3, {Move(kMoveLeft, 3, 9), Move(kMoveRight, 3, 9)});
        rider.m_nBodyPower = 1;
        stage.m_vChara.push_back(rider);
    }
    stage.m_vChara.push_back(Lift(14, 12, kMoveRight, kMoveLeft, 12));
    stage.m_vChara.push_back(Lift(18, 12, kMoveLeft, kMoveRight, 12));
    for (int i = 0; i < 8; ++i) {
        const bool bLeft = i % 2 == 0;
        cEdShot shot = ShotOf(bLeft ? kMoveRight : kMoveLeft, 0, 20 + i);
        shot.m_bVanishOnShot = static_cast<BYTE>(i % 3 != 0);
        shot.m_nVanishValue = static_cast<BYTE>(i % 3);
        shot.m_bPassChara = static_cast<BYTE>(i % 4 == 1);
        cEdChara flyer = ComputerChara(bLeft ? 1 : 38, 3 + (i / 2) * 2, 1 + i % 4, 4, {Shoot(shot), Wait(4 + i % 3)});
        flyer.m_nFly = kFlyHittingBlocks;
        stage.m_vChara.push_back(flyer);
    }
    return stage;
}

struct CROWDRUN {
    std::vector<uint64_t> digests;
    int nDamageSounds = 0;
    int nDeathSounds = 0;
    bool bRidden = false;
    bool bShotsOfTwoForces = false;
};

CROWDRUN PlayCrowd(BOOL bGrids)
{
    CROWDRUN run;
    cStagePlay play;
    play.m_Host.m_Script = {{90, kDirRight, 0}, {8, kDirRight, kButtonDecide}, {60, kDirLeft, 0},
                            {6, 0, kButtonDecide}, {200, kDirRight, 0}, {100, kDirLeft, 0}};
    cStagePlay::UseGrids(bGrids);
    play.Start(CrowdStage());
    for (int i = 0; i < 500; ++i) {
        run.digests.push_back(play.Frame().nDigest);
        for (const cComChara& chara : g_CharaList) run.bRidden = run.bRidden || chara.m_bOnBlockChara;
        int nForces = 0;
        for (const cList<cShotObj*>& group : play.Scene().m_ShotGroups) nForces += !group.empty();
        run.bShotsOfTwoForces = run.bShotsOfTwoForces || nForces >= 2;
    }
    run.nDamageSounds = play.SoundCount(kSoundDamage);
    run.nDeathSounds = play.SoundCount(kSoundEnemyDeath);
    return run;
}

TEST(GridPlay, EveryFrameOfACrowdedStageIsTheSameWithAndWithoutTheGrids)
{
    const CROWDRUN plain = PlayCrowd(FALSE);
    const CROWDRUN grids = PlayCrowd(TRUE);
    // The run went through riding, hits, kills and shots of several forces in flight.
    EXPECT_TRUE(plain.bRidden);
    EXPECT_TRUE(plain.bShotsOfTwoForces);
    EXPECT_GT(plain.nDamageSounds, 0);
    EXPECT_GT(plain.nDeathSounds, 0);
    ASSERT_EQ(grids.digests.size(), plain.digests.size());
    for (size_t i = 0; i < plain.digests.size(); ++i) ASSERT_EQ(grids.digests[i], plain.digests[i]) << "frame " << i;
    EXPECT_EQ(grids.nDamageSounds, plain.nDamageSounds);
    EXPECT_EQ(grids.nDeathSounds, plain.nDeathSounds);
}

// "状態変化" of the target: its giant scale.
cEdCommand GrowTarget(int nScale)
{
    cEdCommand cmd = MakeCommand(kCmdKindStatus2);
    cmd.m_vParam[kStat2Whose] = kWhoTarget;
    cmd.m_vParam[kStat2State] = kStateGiant;
    cmd.m_vParam[kStat2Value] = nScale;
    return cmd;
}

// A still block character, a walker that grows and shrinks it again and again, and walkers
// pressing against it from both sides that are stepped after the grower: each growth
// reaches into them. One sub-step a frame, so a contact one sub-step late shows in the
// frame's digest.
cEdStage GrowingBlockStage()
{
    cEdStage stage = EmptyStage(20, 12);
    stage.m_nHitLevel = 1;
    AddFloor(stage, 10, 0, 19);
    stage.m_vChara.push_back(WalkingPlayer(2, 9, 40));
    cEdChara block = ComputerChara(10, 9, 5, 50, {Wait(10)});
    block.m_bBlock = 1;
    block.m_nFly = kFlyPassingBlocks;
    block.m_nCharaId = 7;
    stage.m_vChara.push_back(block);
    cEdCommand target = MakeCommand(kCmdKindSetTarget);
    target.m_vParam[kTargetWho] = kTargetWithId;
    target.m_vParam[kTargetAllForces] = 1;
    target.m_vParam[kTargetById] = 1;
    target.m_vParam[kTargetCharaId] = 7;
    stage.m_vChara.push_back(ComputerChara(16, 9, 1, 50, {target, Wait(3), GrowTarget(2), Wait(3), GrowTarget(1)}));
    stage.m_vChara.push_back(ComputerChara(8, 9, 2, 50, {Move(kMoveRight, 5, 10)}));
    stage.m_vChara.push_back(ComputerChara(12, 9, 3, 50, {Move(kMoveLeft, 5, 10)}));
    return stage;
}

std::vector<uint64_t> PlayGrowingBlock(BOOL bGrids, int* pnGrowths)
{
    cStagePlay play;
    cStagePlay::UseGrids(bGrids);
    play.Start(GrowingBlockStage());
    std::vector<uint64_t> digests;
    int nScale = 1;
    *pnGrowths = 0;
    for (int i = 0; i < 200; ++i) {
        digests.push_back(play.Frame().nDigest);
        const int nNow = play.Chara(0).m_Entry.m_nScale;
        if (nNow > nScale) ++*pnGrowths;
        nScale = nNow;
    }
    return digests;
}

TEST(GridPlay, ABlockCharacterGrownByAnotherCharacterIsMetInTheSameSubStep)
{
    int nGrowthsPlain = 0, nGrowthsGrids = 0;
    const std::vector<uint64_t> plain = PlayGrowingBlock(FALSE, &nGrowthsPlain);
    const std::vector<uint64_t> grids = PlayGrowingBlock(TRUE, &nGrowthsGrids);
    EXPECT_GE(nGrowthsPlain, 3);
    EXPECT_EQ(nGrowthsGrids, nGrowthsPlain);
    ASSERT_EQ(grids.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(grids[i], plain[i]) << "frame " << i;
}

}  // namespace
