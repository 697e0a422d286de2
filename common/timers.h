// Program-wide time keeping on the millisecond clock: frame start and elapsed time, frame
// pacing, a frames-per-second counter and a counter that fires every n calls.
#pragma once

#include <windows.h>

// Remembers now as the frame start and returns it.
int SetStartTime();
// Milliseconds since the last SetStartTime.
int GetElapsedTime();
// Frame pacing: nFps 0 always gives 1; otherwise 0 while the next frame is not due, else
// the next frame is scheduled at now + 1000 / nFps ms and the result is 1. The first call
// finds a frame due at once.
BOOL CheckFrameTime(UINT nFps);
// Milliseconds until the next frame is due (0 when it is due).
int FrameTimeLeft();
// Frames counted in the last completed second (0 during the first second).
int CountFps();
// Mode 0 resets the counter (result 0); mode 2 tells whether a cycle has just begun,
// without counting; other modes count and give 1 on every nEvery-th call.
int TickEvery(int nMode, UINT nEvery);

// The clock the timers read (timeGetTime unless replaced). Installing a clock (null for
// timeGetTime) starts the timing state afresh, as at program start.
typedef DWORD (*TIMESOURCE)();
void SetTimeSource(TIMESOURCE pfnNow);
