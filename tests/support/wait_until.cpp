/*
 * Implements bounded waits. WaitUntil and PumpUntil share one polling loop that differs only in
 * its pause: a plain sleep, or PumpFor, which keeps dispatching this thread's messages until its
 * time is up.
 */
#include "wait_until.h"

namespace {

// Looks at the condition until it holds or dwMs have passed, pausing between the looks.
bool WaitLooking(const std::function<bool()>& condition, DWORD dwMs, const std::function<void()>& pause)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
        if (GetTickCount() - dwStart > dwMs) return false;
        pause();
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs)
{
    return WaitLooking(condition, dwMs, [dwPollMs] { Sleep(dwPollMs); });
}

bool PumpUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs)
{
    return WaitLooking(condition, dwMs, [dwPollMs] { PumpFor(dwPollMs); });
}

void PumpFor(DWORD dwMs)
{
    const DWORD dwEnd = GetTickCount() + dwMs;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        // Casting the unsigned difference to signed turns a passed end time into a negative value,
        // even across a tick wrap.
        const LONG nLeft = static_cast<LONG>(dwEnd - GetTickCount());
        if (nLeft <= 0) return;
        // Sleeps at most 10 ms and wakes early when any message arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(nLeft < 10 ? nLeft : 10), QS_ALLINPUT);
    }
}
