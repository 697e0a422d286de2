/*
 * Draws rectangular frames as four filled strips, and copies the window picture into place with a
 * frame just outside it.
 */
#include "frame.h"

#include "blit.h"

void DDFrameRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, DWORD dwPalNum)
{
    DDFillSurface(lpDst, x, y, w, n, dwPalNum);
    DDFillSurface(lpDst, x, y + h - n, w, n, dwPalNum);
    DDFillSurface(lpDst, x, y, n, h, dwPalNum);
    DDFillSurface(lpDst, x + w - n, y, n, h, dwPalNum);
}

void DDBltFrame(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpWindow, int n, DWORD dwPalNum)
{
    DDBltRect(lpDst, x, y, w, h, lpWindow, 0, 0, 0);
    // The frame grows by n on every side, so it lies around the copied picture rather than over
    // its edge.
    DDFrameRect(lpDst, x - n, y - n, w + 2 * n, h + 2 * n, n, dwPalNum);
}
