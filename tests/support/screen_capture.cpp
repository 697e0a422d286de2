/*
 * Takes one GDI copy of the screen under a window's client area and answers bounded reads of it.
 * CaptureClient copies the rectangle into a 32-bit DIB section, masks each pixel and records the
 * size. Covers then guards At and Rect, so a capture left empty by a zero-sized or missing client
 * area makes every read fall outside.
 */
#include "screen_capture.h"

#include <stdexcept>

bool ScreenShot::Covers(int x, int y, int w, int h) const
{
    // The size check makes a default capture cover nothing. For a 4×3 capture, Covers(2,1,2,2)
    // holds because 2+2<=4 and 1+2<=3, while Covers(3,0,2,1) fails.
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= nWidth && y + h <= nHeight &&
           pixels.size() == static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight);
}

DWORD ScreenShot::At(int x, int y) const
{
    return Covers(x, y) ? pixels[static_cast<size_t>(y) * nWidth + x] : kOutside;
}

std::vector<DWORD> ScreenShot::Rect(int x, int y, int w, int h) const
{
    std::vector<DWORD> out;
    if (!Covers(x, y, w, h)) return out;
    for (int row = y; row < y + h; ++row)
        out.insert(out.end(), pixels.begin() + row * nWidth + x, pixels.begin() + row * nWidth + x + w);
    return out;
}

ScreenShot CaptureClient(HWND hWnd)
{
    ScreenShot shot;
    RECT rc = {};
    if (!GetClientRect(hWnd, &rc)) return shot;
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    const int w = rc.right, h = rc.bottom;
    if (w <= 0 || h <= 0) return shot;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    // A negative height makes the DIB top-down, so row 0 of pixels is the top row of the client
    // area.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HDC hScreen = GetDC(nullptr);
    HDC hCopy = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = hCopy ? CreateDIBSection(hCopy, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0) : nullptr;
    if (!hBitmap) {
        if (hCopy) DeleteDC(hCopy);
        ReleaseDC(nullptr, hScreen);
        throw std::runtime_error("cannot make a copy of the screen");
    }
    HGDIOBJ hOld = SelectObject(hCopy, hBitmap);
    BitBlt(hCopy, 0, 0, w, h, hScreen, origin.x, origin.y, SRCCOPY);
    // Lets GDI finish the BitBlt before the DIB's bits are read directly through pBits.
    GdiFlush();
    shot.pixels.assign(static_cast<const DWORD*>(pBits), static_cast<const DWORD*>(pBits) + w * h);
    // Clearing the top byte means no captured pixel can equal kOutside.
    for (DWORD& pixel : shot.pixels) pixel &= 0xFFFFFF;
    shot.nWidth = w;
    shot.nHeight = h;
    SelectObject(hCopy, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hCopy);
    ReleaseDC(nullptr, hScreen);
    return shot;
}
