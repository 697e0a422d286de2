#include "wait_until.h"

bool WaitUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        if (condition()) return true;
        if (GetTickCount() - dwStart > dwMs) return false;
        Sleep(dwPollMs);
    }
}
