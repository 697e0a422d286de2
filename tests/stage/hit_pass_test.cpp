#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "actor_fixture.h"
#include "shared_ops.h"
#include "shot_clash.h"
#include "shot_obj.h"

namespace {

class ShotClashTest : public ::testing::Test {
protected:
    ShotClashTest() : m_Stage(20, 15, 1) {}

    // A shot of force nForce whose hit box is the 16 x 16 square at (x, y).
    void AddShot(int nForce, double x, BOOL bVanishes, int nValue)
    {
        cShotObj shot;
        shot.m_nGroup = nForce;
        shot.m_nSerial = m_nSerial++;
        shot.m_dHitL = x;
        shot.m_dHitT = 400.0;
        shot.m_dHitR = x + 15;
        shot.m_dHitB = 415.0;
        shot.m_Shot.m_bVanishOnShot = static_cast<BYTE>(bVanishes);
        shot.m_Shot.m_nVanishValue = static_cast<BYTE>(nValue);
        AddShotToStage(m_Stage.m_Scene.m_ShotList, shot);
    }
    // The forces of the shots left, in list order; the force lists must agree.
    std::string Left()
    {
        cSceneStage& scene = m_Stage.m_Scene;
        std::string str;
        size_t nInGroups = 0;
        for (const cShotObj& shot : scene.m_ShotList) {
            str += std::to_string(shot.m_nGroup);
            const cList<cShotObj*>& group = scene.m_ShotGroups[shot.m_nGroup];
            EXPECT_NE(group.end(), std::find(group.begin(), group.end(), &shot));
        }
        for (const cList<cShotObj*>& group : scene.m_ShotGroups) nInGroups += group.size();
        EXPECT_EQ(scene.m_ShotList.size(), nInGroups);
        return str;
    }

    cActorStage m_Stage;
    int m_nSerial = 1;
};

}  // namespace

TEST(ShotClash, VanishValues)
{
    const struct {
        BOOL bFirst;
        int nFirst;
        BOOL bSecond;
        int nSecond;
        bool bFirstGoes, bSecondGoes;
    } cases[] = {
        {FALSE, 5, FALSE, 5, false, false}, {TRUE, 5, TRUE, 5, true, true},   {TRUE, 3, TRUE, 9, true, false},
        {TRUE, 9, TRUE, 3, false, true},    {TRUE, 0, FALSE, 9, true, false}, {FALSE, 9, TRUE, 0, false, true},
    };
    for (const auto& c : cases) {
        const SHOTCLASH clash = ClashShots(c.bFirst, c.nFirst, c.bSecond, c.nSecond);
        EXPECT_EQ(c.bFirstGoes, clash.bFirstVanishes) << c.nFirst << " " << c.nSecond;
        EXPECT_EQ(c.bSecondGoes, clash.bSecondVanishes) << c.nFirst << " " << c.nSecond;
    }
}

TEST_F(ShotClashTest, EqualValuesRemoveBothAndTheLowerForcePairsComeFirst)
{
    // Forces 0 and 1 remove each other before force 2 meets either of them.
    AddShot(2, 500.0, TRUE, 5);
    AddShot(1, 505.0, TRUE, 5);
    AddShot(0, 510.0, TRUE, 5);
    m_Stage.m_Scene.ShotsAgainstShots();
    EXPECT_EQ("2", Left());
}

TEST_F(ShotClashTest, AMarkedShotStillRemovesTheOthersItMeets)
{
    AddShot(0, 500.0, TRUE, 4);
    AddShot(1, 505.0, TRUE, 2);
    AddShot(1, 510.0, TRUE, 9);
    AddShot(3, 505.0, FALSE, 0);
    m_Stage.m_Scene.ShotsAgainstShots();
    // Force 0 (4) removes force 1's 2 and is marked by its 9, which survives and then
    // vanishes against force 3's shot, which does not vanish on shots.
    EXPECT_EQ("3", Left());
}

TEST_F(ShotClashTest, SameForceDistantAndNonVanishingShotsStay)
{
    AddShot(1, 500.0, TRUE, 5);
    AddShot(1, 500.0, TRUE, 5);
    AddShot(2, 600.0, TRUE, 5);
    AddShot(4, 700.0, FALSE, 5);
    AddShot(5, 705.0, FALSE, 5);
    m_Stage.m_Scene.ShotsAgainstShots();
    EXPECT_EQ("11245", Left());
}
