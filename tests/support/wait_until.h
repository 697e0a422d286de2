// A bounded wait for a condition that another thread or process makes true.
#pragma once

#include <windows.h>

#include <functional>

// Looks at the condition every dwPollMs until it holds (true) or dwMs have passed (false). The
// bound only ends a wait for what never comes: a loaded machine does not reach it.
bool WaitUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs = 2);
// The same on a thread with windows: its messages are dispatched between the looks.
bool PumpUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs = 50);
// Dispatches this thread's messages for a while.
void PumpFor(DWORD dwMs);
