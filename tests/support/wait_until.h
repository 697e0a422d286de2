// A bounded wait for a condition that another thread or process makes true.
#pragma once

#include <windows.h>

#include <functional>

// Looks at the condition every dwPollMs until it holds (true) or dwMs have passed (false). The
// bound only ends a wait for what never comes: a loaded machine does not reach it.
bool WaitUntil(const std::function<bool()>& condition, DWORD dwMs, DWORD dwPollMs = 2);
