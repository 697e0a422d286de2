/*
 * Tests frame pacing, FPS counting, elapsed time and TickEvery against a fake clock set through
 * SetTimeSource, so each test chooses the exact time. TearDown clears the source.
 */
#include <gtest/gtest.h>

#include "timers.h"

namespace {

DWORD s_nNow = 0;
DWORD FakeNow() { return s_nNow; }

// Every test starts with a fresh timing state on a clock it moves itself.
class Timers : public ::testing::Test {
protected:
    void SetUp() override { Start(0); }
    void TearDown() override { SetTimeSource(nullptr); }
    static void Start(DWORD nNow)
    {
        s_nNow = nNow;
        SetTimeSource(FakeNow);
    }
};

}  // namespace

TEST_F(Timers, FramePacingAt60FpsDueEvery16Ms)
{
    EXPECT_TRUE(CheckFrameTime(60)) << "the first call finds a frame due";
    s_nNow = 15;
    EXPECT_FALSE(CheckFrameTime(60));
    s_nNow = 16;
    // At 60 fps a frame is due every 1000 / 60 = 16 ms, so 15 ms is too early and 16 ms is on
    // time.
    EXPECT_TRUE(CheckFrameTime(60));
    s_nNow = 31;
    EXPECT_FALSE(CheckFrameTime(60));
    EXPECT_TRUE(CheckFrameTime(0)) << "0 frames per second never waits";
}

TEST_F(Timers, FramePacingSurvivesTheClockWrap)
{
    Start(0xFFFFFFF8u);
    EXPECT_TRUE(CheckFrameTime(60));
    s_nNow = 0xFFFFFFFFu;
    EXPECT_FALSE(CheckFrameTime(60));
    // Unsigned subtraction gives 8 − 0xFFFFFFF8 = 16, so the frame is due even though the clock
    // wrapped.
    s_nNow = 8;  // 16 ms after the first frame, across the wrap
    EXPECT_TRUE(CheckFrameTime(60));
}

TEST_F(Timers, FpsCounterGivesTheCallsOfEachCompletedSecond)
{
    int nResult = -1;
    for (s_nNow = 0; s_nNow < 1000; s_nNow += 10) {
        nResult = CountFps();
        ASSERT_EQ(nResult, 0) << "at " << s_nNow;
    }
    // Calls at 0, 10, …, 990 make 100 calls in the first second.
    EXPECT_EQ(CountFps(), 100) << "at 1000 ms: the period ends; this call is not counted";
    for (s_nNow = 1010; s_nNow < 2000; s_nNow += 20) EXPECT_EQ(CountFps(), 100);
    s_nNow = 2000;
    // The calls at 1010, 1030, …, 1990 are 50, so that is the count for the second period.
    EXPECT_EQ(CountFps(), 50);
}

TEST_F(Timers, ElapsedTimeSinceTheFrameStart)
{
    s_nNow = 500;
    EXPECT_EQ(SetStartTime(), 500);
    s_nNow = 517;
    EXPECT_EQ(GetElapsedTime(), 17);
}

TEST_F(Timers, TickEveryFiresOnEveryNthCall)
{
    // Mode 0 restarts the count, mode 2 only reports whether a cycle has just begun, and mode 1
    // advances the count and fires on every 60th call.
    TickEvery(0, 60);
    EXPECT_EQ(TickEvery(2, 60), 1) << "a cycle has just begun";
    for (int nCall = 1; nCall <= 120; ++nCall) {
        ASSERT_EQ(TickEvery(1, 60), nCall % 60 == 0 ? 1 : 0) << "call " << nCall;
    }
    TickEvery(1, 60);
    EXPECT_EQ(TickEvery(2, 60), 0);
    EXPECT_EQ(TickEvery(0, 60), 0);
    EXPECT_EQ(TickEvery(2, 60), 1);
}
