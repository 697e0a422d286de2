/*
 * Tests key-condition matching against the input history the stage records. Each test holds
 * directions and action buttons for some frames through Hold, then asks MatchKeyConds, through
 * Match, whether a sequence of conditions fits the newest frames within a tolerance of frames. The
 * fixture makes its one player the scene's current character, so facing-dependent conditions read
 * that player's m_nDir. Frames accumulate through a test, so each check sees everything recorded
 * before it.
 */
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "key_conds.h"

namespace {

// Direction bits for RecordInput; the next enum holds indexes into a condition's m_vKey, which
// differ for down (8 here, 4 there).
enum { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };
enum { kKeyRight = 2, kKeyLeft = 1, kKeyDown = 4, kKeyZ = 11 };

class KeyCondTest : public ::testing::Test {
protected:
    KeyCondTest() : m_Stage(20, 15, 1)
    {
        m_pPlayer = &m_Stage.AddPlayer(MakeEntry(), 2, 5);
        m_Stage.m_Scene.m_pCurChara = m_pPlayer;
    }

    void Hold(int nDir, int nFrames, int nActions = 0)
    {
        for (int i = 0; i < nFrames; ++i) m_Stage.RecordInput(nDir, nActions);
    }

    BOOL Match(std::initializer_list<cEdKeyCond*> conds, int nTolerance)
    {
        cVector<cEdKeyCond*> v(conds);
        return MatchKeyConds(v, nTolerance);
    }

    cActorStage m_Stage;
    cPlayer* m_pPlayer = nullptr;
};

TEST_F(KeyCondTest, SingleKeysAndPressedTimes)
{
    cEdKeyCond right = MakeKeyCond(kKeyRight);
    Hold(kRight, 3);
    EXPECT_TRUE(Match({&right}, 3));
    // One neutral frame ends the hold, and even a tolerance of 3 does not rescue a lone condition,
    // so it must be met by the newest frames.
    Hold(0, 1);
    EXPECT_FALSE(Match({&right}, 3));

    cEdKeyCond z = MakeKeyCond(kKeyZ);
    z.m_bPressEndless = 0;
    z.m_nPressMin = 1;
    // Bounded press time of 1 to 5 frames: five held frames match, and a sixth exceeds the
    // maximum.
    z.m_nPressMax = 5;
    Hold(0, 5, 1);
    EXPECT_TRUE(Match({&z}, 3));
    Hold(0, 1, 1);
    EXPECT_FALSE(Match({&z}, 3));

    cEdKeyCond released = MakeKeyCond(kKeyRight, 2);
    EXPECT_TRUE(Match({&released}, 3));
}

TEST_F(KeyCondTest, DownThenRightAcrossNeutralFramesNeedsTheTolerance)
{
    cEdKeyCond down = MakeKeyCond(kKeyDown);
    cEdKeyCond right = MakeKeyCond(kKeyRight);
    Hold(kDown, 5);
    // Three neutral frames separate down from right: tolerances 0 and 2 are too small, 3 covers
    // the gap.
    Hold(0, 3);
    Hold(kRight, 2);
    EXPECT_TRUE(Match({&down, &right}, 3));
    EXPECT_FALSE(Match({&down, &right}, 0));
    EXPECT_FALSE(Match({&down, &right}, 2));

    Hold(kDown, 4);
    Hold(kRight, 1);
    EXPECT_TRUE(Match({&down, &right}, 0));
    EXPECT_FALSE(Match({&right, &down}, 3));  // the order matters
}

TEST_F(KeyCondTest, MirrorJudgeTypesAndTheSimpleTests)
{
    cEdKeyCond forward = MakeKeyCond(kKeyRight);
    // m_bFrontBack ties the right key to the player's facing, so held left matches it only while
    // the player faces left.
    forward.m_bFrontBack = 1;
    Hold(kLeft, 2);
    m_pPlayer->m_nDir = 0;  // facing left: "→" stands for "←"
    EXPECT_TRUE(Match({&forward}, 3));
    m_pPlayer->m_nDir = 1;
    EXPECT_FALSE(Match({&forward}, 3));

    cEdKeyCond either = MakeKeyCond(kKeyRight);
    either.m_vKey[kKeyLeft] = 1;
    // With left held and the condition listing right and left, judge 1 accepts, judge 0 rejects,
    // and judge 2 accepts this one hit but rejects the two hits once key 9 is added.
    either.m_nJudge = 1;
    EXPECT_TRUE(Match({&either}, 0));
    either.m_nJudge = 0;
    EXPECT_FALSE(Match({&either}, 0));
    either.m_nJudge = 2;
    EXPECT_TRUE(Match({&either}, 0));
    either.m_vKey[9] = 1;  // any direction: two hits
    EXPECT_FALSE(Match({&either}, 0));

    // Left is still held in the latest frame; after one neutral frame FirstHeldDirection reports
    // no direction, 0.
    EXPECT_TRUE(MatchKeysNow(m_Stage.m_Input, MakeKeyCond(kKeyLeft)));
    EXPECT_FALSE(MatchKeysNow(m_Stage.m_Input, MakeKeyCond(kKeyRight)));
    EXPECT_EQ(kKeyLeft, FirstHeldDirection(m_Stage.m_Input));
    Hold(0, 1);
    EXPECT_EQ(0, FirstHeldDirection(m_Stage.m_Input));
}

}  // namespace
