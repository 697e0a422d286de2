// Display set-up and presentation: the Game's window on Direct3D 9 (mode 1) or DirectDraw 7
// (mode 0), full screen or windowed, with its back buffers.
#pragma once

#include <windows.h>

#include "surface.h"

// DirectDraw set-up failures: the code of the first step that failed.
enum {
    kInitOk = 0,
    kInitCreateEx = 1,
    kInitCoopLevel = 2,
    kInitDisplayMode = 3,
    kInitCreateSurface = 4,
    kInitAttached = 5,
    kInitCreatePalette = 6,
    kInitSetPalette = 7,
    kInitClipper = 10,
    kInitSetHWnd = 11,
    kInitSetClipper = 12,
};

BOOL DDInit(int nMode, HWND hWnd, int nWidth, int nHeight, int nBpp, int bWindowed, int nBackBuffers,
            int nRefresh, BOOL bUseRefresh, DDSURFACEDATA* lpSurfaces, PICTUREENTRY* lpPictures, int nCount);
int DDInitD3D(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers);
int DDInitFullScreen(HWND hWnd, int nWidth, int nHeight, int nBpp, int nBackBuffers);
int DDInitWindow(HWND hWnd);
// FALSE (and the code's name in the debug trace) for a known failure code; TRUE otherwise.
BOOL DDReportInitError(int nCode);
// The name of a failure code, or null for a code that is not one.
const char* DDInitErrorName(int nCode);
void DDSetDefaultStates();
// Releases everything; callable when nothing was created.
void DDRelease();
// Direct3D: drawing aimed at "BackBuffer" goes to "VirBackBuffer" while bVirtual is set.
void DDSelectRenderTarget(BOOL bVirtual);
void DDCopyVirtualToBack();
// 0 when the Direct3D device is lost; 1 otherwise (always 1 in DirectDraw mode).
int DDPresent();
