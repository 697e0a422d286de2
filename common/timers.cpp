/*
 * Keeps one shared timing state, read from a replaceable millisecond clock, for frame marks, frame
 * pacing, a once-a-second frame counter and an n-call tick counter. Every function reads Now, and
 * SetTimeSource resets the whole state together with the clock.
 */
#include "timers.h"

#include <mmsystem.h>

namespace {

struct TimingState {
    DWORD nFrameStart = 0;
    bool bFrameDueSet = false;
    DWORD nFrameDue = 0;
    bool bFpsStarted = false;
    DWORD nFpsPeriodStart = 0;
    int nFpsCount = 0;
    int nFpsLast = 0;
    UINT nTicks = 0;
};

TimingState s_state;
TIMESOURCE s_pfnNow = nullptr;

DWORD Now()
{
    return s_pfnNow ? s_pfnNow() : timeGetTime();
}

// Times are compared by their signed difference, so the clock's wrap after 49.7 days does
// not stop the pacing.
bool IsReached(DWORD nNow, DWORD nDue)
{
    // Example: nNow 0x00000005 just after the wrap and nDue 0xFFFFFFF0 differ by 0x15, positive as
    // LONG, so the frame counts as due.
    return static_cast<LONG>(nNow - nDue) >= 0;
}

}  // namespace

void SetTimeSource(TIMESOURCE pfnNow)
{
    s_pfnNow = pfnNow;
    s_state = TimingState();
}

int SetStartTime()
{
    s_state.nFrameStart = Now();
    return static_cast<int>(s_state.nFrameStart);
}

int GetElapsedTime()
{
    return static_cast<int>(Now() - s_state.nFrameStart);
}

BOOL CheckFrameTime(UINT nFps)
{
    if (nFps == 0) return TRUE;
    const DWORD nNow = Now();
    if (s_state.bFrameDueSet && !IsReached(nNow, s_state.nFrameDue)) return FALSE;
    s_state.bFrameDueSet = true;
    // Integer division: nFps 60 gives a 16 ms period; above 1000 it gives 0, so every call returns
    // TRUE.
    s_state.nFrameDue = nNow + 1000 / nFps;
    return TRUE;
}

int FrameTimeLeft()
{
    if (!s_state.bFrameDueSet) return 0;
    const LONG nLeft = static_cast<LONG>(s_state.nFrameDue - Now());
    return nLeft > 0 ? static_cast<int>(nLeft) : 0;
}

int CountFps()
{
    const DWORD nNow = Now();
    if (!s_state.bFpsStarted) {
        s_state.bFpsStarted = true;
        s_state.nFpsPeriodStart = nNow;
    }
    // The unsigned difference survives a clock wrap; the call that closes a second publishes the
    // count without counting itself.
    if (nNow - s_state.nFpsPeriodStart < 1000) {
        ++s_state.nFpsCount;
        return s_state.nFpsLast;
    }
    s_state.nFpsLast = s_state.nFpsCount;
    s_state.nFpsPeriodStart = nNow;
    s_state.nFpsCount = 0;
    return s_state.nFpsLast;
}

int TickEvery(int nMode, UINT nEvery)
{
    if (nMode == 0) {
        s_state.nTicks = 0;
        return 0;
    }
    if (nMode == 2) return s_state.nTicks == 0 ? 1 : 0;
    if (++s_state.nTicks >= nEvery) {
        s_state.nTicks = 0;
        return 1;
    }
    return 0;
}
