#include "screen_capture.h"

#include <stdexcept>

std::vector<DWORD> CaptureClient(HWND hWnd, int* pnWidth, int* pnHeight)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    const int w = rc.right, h = rc.bottom;
    *pnWidth = w > 0 ? w : 0;
    *pnHeight = h > 0 ? h : 0;
    if (w <= 0 || h <= 0) return {};
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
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
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD*>(pBits), static_cast<const DWORD*>(pBits) + w * h);
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    SelectObject(hCopy, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hCopy);
    ReleaseDC(nullptr, hScreen);
    return pixels;
}
