// Finding the top-level windows of a process by window class.
#pragma once

#include <windows.h>

#include <vector>

std::vector<HWND> FindTopLevelWindows(DWORD dwProcessId, const char* pszClass);
