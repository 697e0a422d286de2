// Frames around rectangles, and the window picture with its frame behind text windows.
#pragma once

#include "surface.h"

// A frame n pixels wide inside x, y, w, h in palette colour dwPalNum.
void DDFrameRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, DWORD dwPalNum);
// The window picture's area 0, 0, w, h copied to x, y, with a frame n pixels wide around it.
void DDBltFrame(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpWindow, int n, DWORD dwPalNum);
