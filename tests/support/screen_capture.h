// The screen's pixels over a window, as the display shows them.
#pragma once

#include <windows.h>

#include <vector>

// One capture of a screen: 0x00RRGGBB per pixel, rows from the top. A capture of a window that
// is gone is empty, and reads outside a capture are bounded: they give kOutside, which no
// captured pixel holds and whose colour channels read as black, so a wait for something drawn
// takes an empty capture for "not this screen yet".
struct ScreenShot {
    static constexpr DWORD kOutside = 0xFF000000;

    int nWidth = 0;
    int nHeight = 0;
    std::vector<DWORD> pixels;

    // Whether the capture holds the whole rectangle.
    bool Covers(int x, int y, int w = 1, int h = 1) const;
    // The pixel, or kOutside.
    DWORD At(int x, int y) const;
    // The pixels of a rectangle, row by row (empty when it does not lie inside).
    std::vector<DWORD> Rect(int x, int y, int w, int h) const;
};

// One copy of the screen's rectangle over the window's client area (a pixel read each would
// ask the display each time); empty when the window has no client area. Throws when the copy
// cannot be made.
ScreenShot CaptureClient(HWND hWnd);
