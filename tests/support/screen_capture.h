// The screen's pixels over a window, as the display shows them.
#pragma once

#include <windows.h>

#include <vector>

// One copy of the screen's rectangle over the window's client area: 0x00RRGGBB per pixel, rows
// from the top, its size in *pnWidth and *pnHeight (a pixel read each would ask the display
// each time). Throws when the copy cannot be made.
std::vector<DWORD> CaptureClient(HWND hWnd, int* pnWidth, int* pnHeight);
