// Shots and swords: formations, the angle toward the target, trajectories, ranges and
// lives, the block test, sword positions, the target links and the shot list's cap.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "actor_fixture.h"
#include "database.h"
#include "flow_inst.h"
#include "game_random.h"
#include "map_cell.h"
#include "palette.h"
#include "report_fixture.h"
#include "shot_launch.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// One fired object as the tests see it: its position truncated to whole stage dots and its flight
// angle. Equality compares all three fields, so EXPECT_EQ can compare whole volleys held as
// vectors.
struct LAUNCHED {
    int x, y, angle;
    bool operator==(const LAUNCHED& o) const { return x == o.x && y == o.y && angle == o.angle; }
};

// Lets gtest print a mismatching object as (x, y, angle) in a failure message.
std::ostream& operator<<(std::ostream& os, const LAUNCHED& l)
{
    return os << "(" << l.x << ", " << l.y << ", " << l.angle << ")";
}

// The angle of a velocity: 0 left, 90 up, 180 right, 270 down.
int AngleOf(double vx, double vy)
{
    // Both components are negated so that a leftward velocity gives 0 and an upward one (negative
    // y, since screen y grows downward) gives 90. For example, (1, 0) gives atan2(0, -1) = 180.
    double a = std::atan2(-vy, -vx) * 180 / 3.141592653589793;
    // atan2 returns a value in (-180, 180]. A downward velocity (0, 1) gives -90 here, and adding
    // 360 turns it into 270.
    if (a < 0) a += 360;
    // The modulo folds an angle just under 360 that rounds up to 360 back to 0, so the result
    // stays in 0 to 359.
    return static_cast<int>(std::lround(a)) % 360;
}

// Builds a shot block from a formation, a count, a direction and three formation parameters. The
// fixed set of other fields is set to plain values (scale 1, speed 10, force 1, every option off),
// so each test changes only the fields it is about.
cEdShot ShotBlock(int nFormation, int nCount, int nDir, int p1 = 0, int p2 = 0, int p3 = 0)
{
    cEdShot s;
    // The casts narrow out-of-range inputs such as 255 or -2 into the field's type; the formation
    // table's cases use this to reach values no editor slider would give.
    s.m_nFormation = static_cast<BYTE>(nFormation);
    s.m_nCount = static_cast<BYTE>(nCount);
    s.m_nDir = static_cast<BYTE>(nDir);
    s.m_anFormParam[0] = static_cast<short>(p1);
    s.m_anFormParam[1] = static_cast<short>(p2);
    s.m_anFormParam[2] = static_cast<short>(p3);
    s.m_nAngle = 0;
    s.m_nSpread = 0;
    s.m_nCloneCount = 0;
    s.m_nScale = 1;
    // Other tests read speed in tenths of a dot per step: 20 is 2 dots and 40 is 4.
    s.m_nSpeed = 10;
    s.m_nMoveType = 0;
    s.m_bAimTarget = 0;
    s.m_bPosByAngle = 0;
    s.m_bRange = 0;
    s.m_bLifetime = 0;
    s.m_bAccel = 0;
    s.m_bSameForce = 0;
    s.m_nForce = 1;
    s.m_bMirrorTurn = 0;
    s.m_bMirrorX = s.m_bMirrorY = 0;
    s.m_nOffsetX = s.m_nOffsetY = 0;
    s.m_nOffsetXClone = s.m_nOffsetYClone = 0;
    s.m_bPassBlock = 0;
    return s;
}

// Each test gets a fresh stage, a computer character as the shot's user, a command and the command
// instance that points at it. Reset builds all of these again.
class ShotTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // One update step per frame by default. Tests that need two steps call Reset(2), which
        // replaces this stage.
        Reset(1);
    }
    void TearDown() override
    {
        // The stage goes first, before the report fixture ends. Sword types live in the global
        // database, so they are cleared here or they would carry over into the next test.
        m_pStage.reset();
        g_Database.m_vSwordType.clear();
        ReportFixture::TearDown();
    }

    // A stage of N update steps; the user is a 32 x 32 computer character whose picture is
    // at screen (160, 160): stage dots (480, 480), its centre (496, 496).
    void Reset(int nSubSteps)
    {
        // Emptying the pointer first destroys the previous stage before the new one is
        // constructed, so the two never exist at the same time.
        m_pStage.reset();
        m_pStage.reset(new cActorStage(40, 30, nSubSteps));
        // The hit sizes live in the global g_Stage and are set after the stage exists. Shot
        // against shot is 16 x 16 and shot against character is 12 x 12. The range test relies on
        // the width of 16.
        for (HITSIZE* p : {&g_Stage.m_PlayerShotShot, &g_Stage.m_EnemyShotShot}) *p = {16, 16};
        for (HITSIZE* p : {&g_Stage.m_PlayerShotChara, &g_Stage.m_EnemyShotChara}) *p = {12, 12};
        // Column 5 and row 5 at 32 dots a cell put the picture at screen (160, 160). With the
        // scroll position of 320 this is stage (480, 480).
        m_pUser = &m_pStage->AddChara(MakeEntry(), 5, 5, 10);
        // Facing 1 is right and facing 0 is left in every case below.
        m_pUser->m_nDir = 1;
        // m_rcScreen must be current, because the formations start from the user's rectangle.
        m_pUser->UpdateScreenRect();
        // m_State keeps a pointer to the member m_Cmd, so the command stays valid for the
        // fixture's whole life. SummonBlock later changes its kind through the same object.
        m_Cmd = MakeCommand(11);
        m_State.m_pCmd = &m_Cmd;
    }

    // Adds a second character and makes it the user's target. The returned reference lets tests
    // inspect the target's list of aiming shots.
    cComChara& AddTarget(int nCol, int nRow)
    {
        cComChara& target = m_pStage->AddChara(MakeEntry(), nCol, nRow, 20);
        target.UpdateScreenRect();
        m_pUser->m_pTarget = &target;
        return target;
    }

    // Fires one volley through FireShots and reads it back in list order.
    std::vector<LAUNCHED> Fire(cEdShot block)
    {
        // The shot list and every shot group are emptied first, so the result holds only this
        // volley even when a test fires several times.
        m_pStage->m_Scene.m_ShotList.clear();
        for (auto& group : m_pStage->m_Scene.m_ShotGroups) group.clear();
        FireShots(m_pStage->m_Scene.m_ShotList, m_pUser, &m_State, &block);
        std::vector<LAUNCHED> v;
        for (const cShotObj& s : m_pStage->m_Scene.m_ShotList) {
            // The cast truncates toward zero, so 488.9 reads as 488. The angle comes from the base
            // velocity, not from the per-step velocity.
            v.push_back({static_cast<int>(s.m_dX), static_cast<int>(s.m_dY), AngleOf(s.m_dBaseVX, s.m_dBaseVY)});
        }
        return v;
    }

    // A shot set up at stage (x, y) with the launch velocity (vx, vy) in dots per frame.
    std::unique_ptr<cShotObj> Launch(cEdShot block, double vx, double vy, int x = 600, int y = 600)
    {
        SHOTLAUNCH l;
        l.nX = x;
        l.nY = y;
        l.dVX = vx;
        l.dVY = vy;
        // The speed is the length of the launch velocity: (3, -4) gives 5.
        l.dSpeed = std::sqrt(vx * vx + vy * vy);
        l.nRange = block.m_nRange;
        l.nLife = block.m_nLifetime;
        // Setup is handed the address of the fixture's own copy, which outlives this call. The
        // next Launch overwrites that copy.
        m_Block = block;
        std::unique_ptr<cShotObj> p(new cShotObj);
        p->Setup(1, m_pUser, kCmdShot, &m_Block, &l);
        return p;
    }

    std::unique_ptr<cActorStage> m_pStage;
    cComChara* m_pUser = nullptr;
    cEdCommand m_Cmd;
    cCmdInst m_State;
    cEdShot m_Block;
};

TEST_F(ShotTest, UserGeometryOfTheFixture)
{
    // The right edge of 191 (160 + 32 - 1) shows the screen rectangle includes its last dot. The
    // scroll position of 320 links screen to stage dots for every expected value below.
    EXPECT_EQ(160, m_pUser->m_rcScreen.left);
    EXPECT_EQ(160, m_pUser->m_rcScreen.top);
    EXPECT_EQ(191, m_pUser->m_rcScreen.right);
    EXPECT_EQ(320.0, m_pStage->m_Scene.m_ScrollX.dPos);
}

TEST_F(ShotTest, FormationsPlaceAndAimTheirObjects)
{
    struct CASE {
        const char* pszName;
        cEdShot block;
        int nUserDir;
        std::vector<LAUNCHED> expected;
    };
    // Two objects with position by angle on, aimed at 160 degrees. Each one is placed around the
    // user at that angle instead of by direction 2.
    cEdShot byAngle = ShotBlock(0, 2, 2, 1);
    byAngle.m_nAngle = 160;
    byAngle.m_bPosByAngle = 1;
    const CASE cases[] = {
        // A row of three across the flight, the middle one centred on the user (cy = 496).
        {"straight A right", ShotBlock(0, 3, 3, 1), 1, {{512, 456, 180}, {512, 488, 180}, {512, 520, 180}}},
        {"straight A left", ShotBlock(0, 1, 2, 1), 1, {{465, 488, 0}}},
        {"straight A up", ShotBlock(0, 2, 6, 1), 1, {{472, 464, 90}, {504, 464, 90}}},
        // XR = YB = trunc(496 + K x 24 - 8) = 504; u = v = K x 16.
        {"straight A lower right", ShotBlock(0, 2, 11, 1), 1, {{492, 515, 225}, {514, 493, 225}}},
        // Around the user at 160 degrees: (510, 479), then the row across that angle.
        {"straight A by angle", byAngle, 1, {{515, 494, 160}, {505, 464, 160}}},
        // A column standing on the user's foot line (B = 511), growing upward.
        {"straight B right", ShotBlock(1, 2, 3, 1), 1, {{512, 496, 180}, {512, 464, 180}}},
        {"straight B up, facing left", ShotBlock(1, 1, 6, 1), 0, {{465, 496, 90}}},
        {"spread of two", ShotBlock(2, 2, 3, 30), 1, {{512, 488, 165}, {512, 488, 195}}},
        {"spread of three", ShotBlock(2, 3, 3, 20), 1, {{512, 488, 160}, {512, 488, 180}, {512, 488, 200}}},
        {"burst", ShotBlock(4, 4, 2), 1, {{488, 488, 0}, {488, 488, 90}, {488, 488, 180}, {488, 488, 270}}},
        {"front resolved by facing", ShotBlock(4, 1, 0), 0, {{488, 488, 0}}},
        {"back resolved by facing", ShotBlock(4, 1, 1), 0, {{488, 488, 180}}},
        {"unknown formation", ShotBlock(6, 3, 3, 1), 1, {}},
        {"formation 255", ShotBlock(255, 3, 3, 1), 1, {}},
        {"no objects", ShotBlock(4, 0, 3), 1, {}},
        {"negative count", ShotBlock(4, -2, 3), 1, {}},
    };
    // The fixture persists across cases, so each case sets the facing it needs before firing. The
    // case name is streamed so a failure names its row.
    for (const CASE& c : cases) {
        m_pUser->m_nDir = c.nUserDir;
        EXPECT_EQ(c.expected, Fire(c.block)) << c.pszName;
    }
}

TEST_F(ShotTest, FormationsAroundTheTarget)
{
    // Formations 5 and 3 are placed relative to the target, so without one they produce nothing.
    EXPECT_TRUE(Fire(ShotBlock(5, 4, 2, 2)).empty()) << "no target: no ring";
    EXPECT_TRUE(Fire(ShotBlock(3, 1, 7, 0, 3, 2)).empty()) << "no target: no lanes";
    // Target picture at screen (320, 64): centre (336, 80), stage (656, 400).
    AddTarget(10, 2);
    // The ring starts r = 32 dots right of the target's centre and closes in on it.
    // Each place is rounded by trunc(r x cos u + 0.5): the left and upper ones are 31 away.
    EXPECT_EQ((std::vector<LAUNCHED>{{680, 392, 0}, {648, 424, 90}, {617, 392, 180}, {648, 361, 270}}),
              Fire(ShotBlock(5, 4, 2, 2)));
    // Three lanes 32 apart entering at the top of the screen (y = 320), the middle one on the
    // target's centre; each further row one object lower.
    EXPECT_EQ((std::vector<LAUNCHED>{{616, 320, 270}, {648, 320, 270}, {680, 320, 270},
                                     {616, 336, 270}, {648, 336, 270}, {680, 336, 270}}),
              Fire(ShotBlock(3, 2, 7, 0, 3, 2)));
    // Direction 2 makes the single lane enter from the right. Its y of 392 is 8 above the target
    // centre's 400, like the ring's first place.
    EXPECT_EQ((std::vector<LAUNCHED>{{944, 392, 0}}), Fire(ShotBlock(3, 1, 2, 0, 1, 2))) << "one lane from the right";
    // A lane count of 0 in the fifth parameter gives an empty volley even with a target present.
    EXPECT_TRUE(Fire(ShotBlock(3, 1, 7, 0, 0, 2)).empty()) << "no lanes";
}

TEST_F(ShotTest, AimAngleTowardTheTarget)
{
    cEdShot block = ShotBlock(4, 1, 3);
    SHOTLAUNCH l;
    // Without a target the aim falls back to the user's facing: 180 when facing right, 0 when
    // facing left.
    EXPECT_EQ(180, AimAngle(0, 0, m_pUser, &block, &l)) << "no target, facing right";
    m_pUser->m_nDir = 0;
    EXPECT_EQ(0, AimAngle(0, 0, m_pUser, &block, &l)) << "no target, facing left";
    AddTarget(10, 2);
    const int tx = 320 + 336, ty = 320 + 80;  // the target's centre in stage dots
    struct CASE {
        int dx, dy, expected;
    } cases[] = {{10, 0, 180}, {0, -10, 90}, {-10, 0, 360}, {0, 10, 270}, {-3, -4, 53}};  // 360 is left too
    for (const CASE& c : cases) {
        EXPECT_EQ(c.expected, AimAngle(tx - c.dx, ty - c.dy, m_pUser, &block, &l)) << c.dx << ", " << c.dy;
    }
}

TEST_F(ShotTest, AngleOffsetTurnsRoundForAUserFacingRight)
{
    cEdShot block = ShotBlock(4, 1, 2);
    block.m_nAngle = 30;
    block.m_bMirrorTurn = 1;
    m_pUser->m_nDir = 1;
    // With mirror turn on, a user facing right gets 360 - 30 = 330. Facing left keeps the 30 as
    // given.
    EXPECT_EQ(330, Fire(block)[0].angle);
    m_pUser->m_nDir = 0;
    EXPECT_EQ(30, Fire(block)[0].angle);
}

TEST_F(ShotTest, SpreadZeroDrawsNoRandomNumberAndClonesAddTheirValues)
{
    // Seed 7, record the first draw, then reseed. If the next draw after firing still equals
    // nFirst, firing consumed no random numbers.
    GameSrand(7);
    const int nFirst = GameRand();
    GameSrand(7);
    cEdShot block = ShotBlock(4, 1, 2);
    block.m_nCloneCount = 2;
    block.m_nAngleClone = 10;
    block.m_nOffsetXClone = 4;
    // Two clones each add 10 degrees and 4 dots of x to the one before them: 488, 492, 496 at 0,
    // 10, 20.
    EXPECT_EQ((std::vector<LAUNCHED>{{488, 488, 0}, {492, 488, 10}, {496, 488, 20}}), Fire(block));
    EXPECT_EQ(nFirst, GameRand());
    // With a spread: one draw before the first volley and one after each.
    GameSrand(7);
    // With a spread, three volleys (the original and two clones) take four draws in all, so the
    // next draw must be the fifth of seed 7.
    for (int i = 0; i < 4; ++i) GameRand();
    const int nFifth = GameRand();
    GameSrand(7);
    block.m_nSpread = 5;
    Fire(block);
    EXPECT_EQ(nFifth, GameRand());
}

TEST_F(ShotTest, InputDirectionFollowsTheFlowsStartKey)
{
    struct CASE {
        int nStartKey, nUserDir, expected;
    } cases[] = {{0, 1, kDirRight}, {0, 0, kDirLeft}, {1, 1, kDirLeft}, {3, 0, kDirUp},
                 {8, 0, kDirDownRight}, {9, 0, kDirLeft}, {9, 1, kDirRight}};
    // Start key 0 and 9 follow the facing. Key 1 reverses it, and keys 3 and 8 give a fixed
    // direction whatever the facing.
    for (const CASE& c : cases) EXPECT_EQ(c.expected, ResolveDirection(12, c.nUserDir, c.nStartKey)) << c.nStartKey;
    EXPECT_EQ(kDirRight, ResolveDirection(40, 1, 0)) << "a direction outside the table launches forward";
}

TEST_F(ShotTest, AimingTurnsOnceAtItsStep)
{
    // The player stands at column 5, row 0, directly above the user. A turn toward the player
    // therefore gives a negative vertical velocity.
    m_pStage->AddPlayer(MakeEntry(), 5, 0);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 1;
    block.m_anMoveParam[0] = 4;
    block.m_nSpeed = 20;  // 2 dots per step: turns after trunc(64 / 2) = 32 steps
    auto shot = Launch(block, 2, 0);
    int nTurn = 0;
    // The loop stops at the first update whose vertical velocity is no longer 0. Turning after 32
    // whole steps means the change shows on the 33rd call.
    for (int i = 1; i <= 40 && !nTurn; ++i) {
        shot->Update();
        if (shot->m_dBaseVY != 0) nTurn = i;
    }
    EXPECT_EQ(33, nTurn);
    EXPECT_LT(shot->m_dBaseVY, 0);
    const double vx = shot->m_dBaseVX, vy = shot->m_dBaseVY;
    // The player is moved far away. The ten further updates that follow must leave the velocity
    // alone, showing the aim happens only once.
    PutChara(g_Players.front(), 900, 900);
    for (int i = 0; i < 10; ++i) shot->Update();
    EXPECT_EQ(vx, shot->m_dBaseVX);
    EXPECT_EQ(vy, shot->m_dBaseVY);
}

TEST_F(ShotTest, AimingWithoutADistanceTurnsOnTheFirstStep)
{
    m_pStage->AddPlayer(MakeEntry(), 5, 0);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 1;
    block.m_nSpeed = 20;
    auto shot = Launch(block, 2, 0);
    shot->Update();
    EXPECT_LT(shot->m_dBaseVY, 0);
    // With no turning distance the shot aims on its first update and is marked as done with its
    // trajectory.
    EXPECT_EQ(1, shot->m_bTrajDone);
}

// Which update calls (1-based) set the shot's own velocity toward player 1.
std::vector<int> HomingCalls(cShotObj& shot, int nCalls)
{
    std::vector<int> calls;
    for (int i = 1; i <= nCalls; ++i) {
        shot.m_dBaseVX = shot.m_dBaseVY = 100.0;
        shot.Update();
        if (shot.m_dBaseVX != 100.0) calls.push_back(i);
    }
    return calls;
}

TEST_F(ShotTest, HomingRunsBetweenItsStartAndEndSteps)
{
    m_pStage->AddPlayer(MakeEntry(), 5, 0);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 4;
    block.m_anMoveParam[0] = 2;
    block.m_anMoveParam[1] = 6;
    block.m_nSpeed = 40;  // 4 dots per step: steps 8 to 23
    auto shot = Launch(block, 4, 0);
    std::vector<int> expected;
    // Steps 8 to 23 counted from 0 are calls 9 to 24, because HomingCalls numbers its calls from
    // 1.
    for (int i = 9; i <= 24; ++i) expected.push_back(i);
    EXPECT_EQ(expected, HomingCalls(*shot, 40));
    // With the end distance set to 0, the shot never homes at all.
    block.m_anMoveParam[1] = 0;
    shot = Launch(block, 4, 0);
    EXPECT_TRUE(HomingCalls(*shot, 40).empty()) << "no end distance: never homes";
}

TEST_F(ShotTest, TypesFiveAndSevenRunTheSameNearestSearch)
{
    // Both entries hold the same function, so types 5 and 7 cannot drift apart.
    EXPECT_EQ(TrajectoryTable[5], TrajectoryTable[7]);
}

TEST_F(ShotTest, AcceleratingHomingKeepsItsFirstVelocityAndSteersByAcceleration)
{
    m_pStage->AddPlayer(MakeEntry(), 5, 0);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 4;
    block.m_anMoveParam[0] = 2;
    block.m_anMoveParam[1] = 6;
    block.m_nSpeed = 40;
    block.m_bAccel = 1;
    block.m_nAccel = 600;  // 60 dots per frame per frame: 1 per step along the motion
    auto shot = Launch(block, 4, 0);
    // Eight updates cover steps 0 to 7, before homing begins at step 8.
    for (int i = 0; i < 8; ++i) shot->Update();
    shot->Update();  // the first homing step: the aimed velocity plus one acceleration
    EXPECT_LT(shot->m_dBaseVY, 0);
    // The base velocity is zeroed before the next update. After it, base equals the acceleration
    // vector, which shows that homing adds the acceleration to the velocity instead of replacing
    // the velocity.
    shot->m_dBaseVX = shot->m_dBaseVY = 0.0;
    shot->Update();
    EXPECT_NE(0.0, shot->m_dMoveY);
    EXPECT_EQ(shot->m_dMoveX, shot->m_dBaseVX);
    EXPECT_EQ(shot->m_dMoveY, shot->m_dBaseVY);
}

TEST_F(ShotTest, WaveStartsAtItsAngleByTheFacing)
{
    struct CASE {
        double vx, vy;
        int nUserDir;
        double dPhase;  // D x a0 / 10, plus the step the first call advances
    } cases[] = {{1, 0, 0, 1.0}, {-1, 0, 1, 19.0}, {0, -1, 0, 19.0}, {0, -1, 1, 1.0}};
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 8;
    block.m_anMoveParam[0] = 1;
    block.m_anMoveParam[1] = 10;
    for (const CASE& c : cases) {
        m_pUser->m_nDir = c.nUserDir;
        auto shot = Launch(block, c.vx, c.vy);
        shot->Update();
        EXPECT_EQ(c.dPhase, shot->m_dWavePhase) << c.vx << ", " << c.vy;
        // Every case checks that the first update rewrites the stored first parameter from 1 to
        // 16.
        EXPECT_EQ(16, shot->m_Shot.m_anMoveParam[0]);
    }
}

TEST_F(ShotTest, UnknownMovementAndWaveSpeedZeroFlyStraight)
{
    // Type 8 with a wave speed of 0, and the types 10 and 255, are each expected to leave both the
    // base and the per-step velocity as launched after five updates.
    for (int nType : {8, 10, 255}) {
        cEdShot block = ShotBlock(4, 1, 3);
        block.m_nMoveType = static_cast<BYTE>(nType);
        block.m_anMoveParam[0] = 1;
        block.m_anMoveParam[1] = 0;
        auto shot = Launch(block, 3, -1);
        for (int i = 0; i < 5; ++i) shot->Update();
        EXPECT_EQ(3.0, shot->m_dBaseVX) << nType;
        EXPECT_EQ(-1.0, shot->m_dBaseVY) << nType;
        EXPECT_EQ(3.0, shot->m_dVX) << nType;
    }
}

TEST_F(ShotTest, FallingTakesItsVerticalSpeedAndLeavesFlying)
{
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_nMoveType = 9;
    auto shot = Launch(block, 2, -3);
    // With no fall distance the shot leaves flying on the first update and keeps its launch
    // vertical speed of -3.
    shot->Update();
    EXPECT_EQ(0, shot->m_bFly);
    EXPECT_EQ(-3.0, shot->m_dVY);
    block.m_anMoveParam[0] = 1;
    block.m_nSpeed = 80;  // 8 dots per step: falls at step 2
    shot = Launch(block, 2, -3);
    // The shot still flies after two updates and drops on the third, once the two steps of 8 dots
    // have covered the distance.
    shot->Update();
    shot->Update();
    EXPECT_EQ(1, shot->m_bFly);
    shot->Update();
    EXPECT_EQ(0, shot->m_bFly);
}

TEST_F(ShotTest, RangeCountsStepsAndStopsOrRemovesTheShot)
{
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_bRange = 1;
    block.m_nRange = 2;  // 32 dots less the width 16, at 8 dots per step: 2 steps
    auto shot = Launch(block, 8, 0);
    EXPECT_EQ(2, shot->m_nRangeLeft);
    // Update returns 0 while the shot lives and 1 on the step where the range runs out and the
    // shot is to be removed.
    EXPECT_EQ(0, shot->Update());
    EXPECT_EQ(1, shot->Update());
    // With vanishing at the end turned off, running out of range stops the shot instead. Both
    // velocities become 0 and the move type is cleared, so an aiming trajectory cannot restart it.
    block.m_bNoVanishAtEnd = 1;
    block.m_nMoveType = 1;
    shot = Launch(block, 8, 0);
    shot->Update();
    EXPECT_EQ(0, shot->Update());
    EXPECT_EQ(0.0, shot->m_dBaseVX);
    EXPECT_EQ(0.0, shot->m_dVX);
    EXPECT_EQ(0, shot->m_Shot.m_nMoveType);
    // Once the stopped shot is synchronised with the auto scroll, its per-step x velocity takes
    // the scroll speed.
    m_pStage->m_Scene.m_ScrollX.dSpeed = 0.5;
    shot->m_bAutoScrollSync = 1;
    shot->Update();
    EXPECT_EQ(0.5, shot->m_dVX) << "a stopped synchronised shot drifts with the screen";
}

TEST_F(ShotTest, RangeWithinOneFrameIsCoveredExactlyInThatFrame)
{
    Reset(2);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_bRange = 1;
    block.m_nRange = 2;
    // 16 dots to cover at 16 dots per step: one step, less than a frame of two.
    auto shot = Launch(block, 24, 24);
    EXPECT_EQ(2, shot->m_nRangeLeft);
    EXPECT_EQ(4.0, shot->m_dBaseVX);
    EXPECT_EQ(4.0, shot->m_dBaseVY);
    // A speed without a launch velocity ("入力方向" held in any direction): no direction,
    // no motion, no NaN.
    SHOTLAUNCH l;
    l.nX = l.nY = 600;
    l.dSpeed = 40;
    l.nRange = 2;
    cShotObj still;
    // This launch gives a speed without a velocity. The expectation is a zero base velocity with
    // the range count kept.
    still.Setup(1, m_pUser, kCmdShot, &block, &l);
    EXPECT_EQ(2, still.m_nRangeLeft);
    EXPECT_EQ(0.0, still.m_dBaseVX);
    EXPECT_EQ(0.0, still.m_dBaseVY);
}

TEST_F(ShotTest, LifeOfOneTenthLastsSixStepsPerUpdateStep)
{
    Reset(2);
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_bLifetime = 1;
    block.m_nLifetime = 1;
    auto shot = Launch(block, 1, 0);
    int nSteps = 0;
    while (shot->Update() == 0 && nSteps < 100) ++nSteps;
    // With two update steps per frame, six steps per step give twelve updates.
    EXPECT_EQ(12, nSteps);
}

TEST_F(ShotTest, AccelerationSplitsAlongTheLaunchAndEachStepAddsItTwice)
{
    cEdShot block = ShotBlock(4, 1, 3);
    block.m_bAccel = 1;
    block.m_nAccel = 600;  // 60 x 0.1 / D / D / 60 = 1 per step
    auto shot = Launch(block, 3, -4);
    // The acceleration of 1 per step is split along the launch direction (3, -4) / 5, which gives
    // 0.6 and -0.8.
    EXPECT_DOUBLE_EQ(0.6, shot->m_dMoveX);
    EXPECT_DOUBLE_EQ(-0.8, shot->m_dMoveY);
    shot->Update();
    shot->StepX();
    // After one update and one x step the shot has moved by its velocity of 3 plus the
    // acceleration 0.6 twice.
    EXPECT_DOUBLE_EQ(600 + 3 + 0.6 + 0.6, shot->m_dX);
    auto vertical = Launch(block, 0, 2);
    // A purely vertical launch puts the whole acceleration on y.
    EXPECT_EQ(0.0, vertical->m_dMoveX);
    EXPECT_EQ(1.0, vertical->m_dMoveY);
}

TEST_F(ShotTest, WideShotTestsCellsEveryThirtyTwoDotsAndItsEdge)
{
    g_Stage.m_EnemyShotShot = {48, 16};
    cEdShot block = ShotBlock(4, 1, 3);
    // x = 32 c + 17: offsets 0, 32 and 47 fall into the columns c, c + 1 and c + 2.
    const int c = 20, r = 20;
    struct CASE {
        int nBlockCol;
        int bPass;
        int expected;
    } cases[] = {{c, 0, 1}, {c + 2, 0, 1}, {c + 3, 0, 0}, {c + 2, 1, 0}};
    for (const CASE& k : cases) {
        // Every cell is cleared before each case, so only the one block placed for that case
        // exists.
        g_MapCells.assign(g_MapCells.size(), cMapCell());
        // The block is placed 10 cells back, the same 320 dots as the scroll, so it lands in stage
        // column k.
        m_pStage->SetBlock(k.nBlockCol - 10, r - 10);
        block.m_bPassBlock = static_cast<BYTE>(k.bPass);
        // The launch position is overwritten right away. m_dX is set to 32 c + 17 and clamped, so
        // the test checks the block test alone.
        auto shot = Launch(block, 1, 0, c * 32 + 17 - 8 + 24, r * 32 + 4);
        shot->m_dX = c * 32 + 17;
        shot->ClampXInMap();
        // A block in column c or c + 2 is hit, one in c + 3 lies beyond the 48-dot width, and
        // pass-block on makes even c + 2 miss.
        EXPECT_EQ(k.expected, shot->HitsBlock()) << k.nBlockCol;
    }
}

TEST_F(ShotTest, ScaleZeroOrNegativeIsOneInTheCommandsBlockToo)
{
    for (int nScale : {0, 0x80, 0xFF}) {
        cEdShot block = ShotBlock(4, 1, 3);
        block.m_nScale = static_cast<BYTE>(nScale);
        SHOTLAUNCH l;
        l.nX = l.nY = 600;
        cShotObj shot;
        shot.Setup(1, m_pUser, kCmdShot, &block, &l);
        // Setup writes the corrected scale of 1 back into the caller's block, not only into the
        // shot. The width stays the unscaled 16.
        EXPECT_EQ(1, block.m_nScale) << nScale;
        EXPECT_EQ(16, shot.m_nW) << nScale;
    }
}

// A sword type with n identical positions, each 24 x 8, lasting nTime.
cEdSwordType SwordWith(int nPositions, int nTime)
{
    cEdSwordType type;
    type.m_vPositions.clear();
    for (int i = 0; i < nPositions; ++i) {
        cEdSwordPos p;
        p.m_nWidth = 24;
        p.m_nHeight = 8;
        p.m_nTime = nTime;
        p.m_nDir = 0;
        p.m_nOffsetX = p.m_nOffsetY = 0;
        p.m_bFlipX = p.m_bFlipY = 0;
        type.m_vPositions.push_back(p);
    }
    return type;
}

TEST_F(ShotTest, SwordLastsItsPositionsAndFollowsTheUser)
{
    Reset(2);
    g_Database.m_vSwordType.assign(1, SwordWith(3, 1));
    cEdShot block = ShotBlock(4, 1, 3);
    SHOTLAUNCH l;
    cShotObj sword;
    sword.Setup(1, m_pUser, kCmdSword, &block, &l);
    EXPECT_EQ(24, sword.m_nW);
    // Counting starts at 1, so the final update, the one that returns 1, is included.
    int nSteps = 1;
    while (sword.Update() == 0 && nSteps < 200) ++nSteps;
    // Three positions of time 1, each lasting 2 x 6 + 1 updates at two steps per frame, make 39.
    EXPECT_EQ(3 * (2 * 6 + 1), nSteps);
    // The user's right edge is 191 + 320 = 511, so the sword starts at 512. Its y is the centre
    // 496 minus half the height of 8.
    EXPECT_EQ(512.0, sword.m_dX) << "in front of a user facing right";
    EXPECT_EQ(492.0, sword.m_dY);
}

TEST_F(ShotTest, SwordWhoseUserIsGoneEndsInTheNextStep)
{
    g_Database.m_vSwordType.assign(1, SwordWith(1, 10));
    cEdShot block = ShotBlock(4, 1, 3);
    SHOTLAUNCH l;
    cShotObj sword;
    sword.Setup(1, m_pUser, kCmdSword, &block, &l);
    EXPECT_EQ(0, sword.Update());
    // Emptying the global character list removes the user, and the sword must end on its very next
    // update.
    g_CharaList.clear();
    EXPECT_EQ(1, sword.Update());
}

TEST_F(ShotTest, OnlyTargetAimingShotsStayLinkedToTheTarget)
{
    cComChara& target = AddTarget(10, 2);
    cEdShot block = ShotBlock(4, 2, 3);
    block.m_nMoveType = 6;
    Fire(block);
    // Move type 6 registers each of the two shots with the target, and each shot points back at
    // it.
    ASSERT_EQ(2u, target.m_vAimingShots.size());
    for (cShotObj& s : m_pStage->m_Scene.m_ShotList) EXPECT_EQ(&target, s.m_pTarget);
    // Popping the shot from the list must also take it out of the target's list.
    m_pStage->m_Scene.m_ShotList.pop_front();
    EXPECT_EQ(1u, target.m_vAimingShots.size()) << "a removed shot leaves the list";
    block.m_nMoveType = 0;
    // Fire empties the shot list first, which removes the remaining linked shot. Type 0 shots then
    // register nothing.
    Fire(block);
    EXPECT_TRUE(target.m_vAimingShots.empty());
    for (cShotObj& s : m_pStage->m_Scene.m_ShotList) EXPECT_EQ(nullptr, s.m_pTarget);
}

TEST_F(ShotTest, ShotListStopsAtItsCapWithOneReportLine)
{
    SHOTLIST& shots = m_pStage->m_Scene.m_ShotList;
    cEdShot block = ShotBlock(4, 4, 3);
    // Filling to two below the cap leaves room for only part of the first volley of four.
    for (size_t i = 0; i < kShotCap - 2; ++i) shots.emplace_back();
    FireShots(shots, m_pUser, &m_State, &block);
    FireShots(shots, m_pUser, &m_State, &block);
    // The second volley adds nothing, and the report gets the cap message only once across both
    // calls.
    EXPECT_EQ(kShotCap, shots.size());
    int nLines = 0;
    for (const std::string& line : ReportLines()) {
        if (line.find("ショットが上限") != std::string::npos) ++nLines;
    }
    EXPECT_EQ(1, nLines);
}

}  // namespace

namespace {

// Summons from the common palette through the formations.
class SummonTest : public ShotTest {
protected:
    // The common palette is global, so it is saved here and restored in TearDown. Entry 0 is an
    // enemy with force 3, entry 1 is a player entry (control 0), and there is one block with
    // graphic 3.
    void SetUp() override
    {
        ShotTest::SetUp();
        m_SavedPalette = g_CommonPalette;
        cEdChara player = MakeEntry();
        player.m_nControl = 0;
        cEdChara enemy = MakeEntry();
        enemy.m_nForce = 3;
        g_CommonPalette.m_vChara.assign({enemy, player});
        cEdBlock block;
        block.m_nGraphic = 3;
        block.m_nBlockType = 1;
        block.m_nIgnoreForce = -1;
        g_CommonPalette.m_vBlock.assign({block});
    }
    void TearDown() override
    {
        g_CommonPalette = m_SavedPalette;
        // Summon tests can add items to the global item list, so it is emptied before the next
        // test.
        g_ItemList.clear();
        ShotTest::TearDown();
    }

    // Sets the kind on the shared command and returns a burst of one, summoning entry nIndex from
    // source 0. The force of 5 is the block's own, used by faction choice 2.
    cEdShot SummonBlock(int nKind, int nIndex)
    {
        m_Cmd.m_nKind = static_cast<BYTE>(nKind);
        cEdShot block = ShotBlock(4, 1, 2);
        block.m_nSummonSrc = 0;
        block.m_nSummonIdx = static_cast<short>(nIndex);
        block.m_nSummonForce = 0;
        block.m_bFaceOpposite = 0;
        block.m_nForce = 5;
        block.m_bLifetime = 0;
        return block;
    }

    cEdPalette m_SavedPalette;
};

TEST_F(SummonTest, CharacterSummonsNeedAComputerEntryInTheList)
{
    const size_t nBefore = g_CharaList.size();
    // Index 1 is the player entry, 2 lies past the list and -1 lies before it, so none of these
    // may add a character.
    for (int nIndex : {1, 2, -1}) {
        cEdShot block = SummonBlock(kCmdCharaSummon, nIndex);
        SummonCharas(m_pUser, &m_State, &block);
        EXPECT_EQ(nBefore, g_CharaList.size()) << nIndex;
    }
    cEdShot block = SummonBlock(kCmdCharaSummon, 0);
    SummonCharas(m_pUser, &m_State, &block);
    ASSERT_EQ(nBefore + 1, g_CharaList.size());
    cComChara& summoned = g_CharaList.back();
    summoned.UpdateScreenRect();
    // A 32-dot burst from the user's centre (496, 496) starts at (480, 480): over the user.
    EXPECT_EQ(480 - 320, summoned.m_rcScreen.left) << "where the burst puts it";
    EXPECT_EQ(480 - 320, summoned.m_rcScreen.top);
    EXPECT_EQ(1, summoned.m_nDir) << "the user's facing";
}

TEST_F(SummonTest, FactionChoice)
{
    m_pUser->m_Entry.m_nForce = 1;
    struct CASE {
        int nChoice, expected;
    } cases[] = {{0, 3}, {1, 1}, {2, 5}, {7, 3}};
    for (const CASE& c : cases) {
        cEdShot block = SummonBlock(kCmdCharaSummon, 0);
        block.m_nSummonForce = static_cast<BYTE>(c.nChoice);
        SummonCharas(m_pUser, &m_State, &block);
        EXPECT_EQ(c.expected, g_CharaList.back().m_Entry.m_nForce) << c.nChoice;
    }
}

TEST_F(SummonTest, ToggleSummonTogglesASharedCellOncePerAction)
{
    // Two blocks of a row whose spacing is half a block fall into the same cell (16, 15).
    cEdShot block = SummonBlock(kCmdBlockSummon, 0);
    block.m_nFormation = 0;
    block.m_nCount = 2;
    block.m_nDir = 3;
    // A spacing parameter of -1 puts the two blocks half a block apart.
    block.m_anFormParam[0] = -1;
    block.m_nBlockMode = 2;
    SummonBlocks(m_pUser, &m_State, &block);
    EXPECT_EQ(3, MapCellAt(16, 15).m_nGraphic);
    // Toggle mode 2 sets the cell on the first summon and clears it on the second, because the
    // shared cell is toggled only once per summon even though two blocks fall into it.
    SummonBlocks(m_pUser, &m_State, &block);
    EXPECT_EQ(0, MapCellAt(16, 15).m_nGraphic);
    block.m_nSummonIdx = 1;
    SummonBlocks(m_pUser, &m_State, &block);
    EXPECT_EQ(0, MapCellAt(16, 15).m_nGraphic) << "an index past the list creates nothing";
}

}  // namespace
