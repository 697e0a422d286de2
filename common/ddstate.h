// The graphics layer state: one process-wide record of the Game's display. It lives in the
// shared library so that message boxes and file dialogs of both programs can consult it; in
// the Editor, which has no display, it stays all zero.
#pragma once

#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>

struct DDSURFACEDATA;
struct PICTUREENTRY;

// The Direct3D part of the layer state.
struct D3DSTATE {
    int nBackBufferFormat;       // D3DFMT_X8R8G8B8
    int nTextureFormat;          // D3DFMT_A8R8G8B8
    D3DPRESENT_PARAMETERS pp;    // kept for Reset
    BOOL bVirtual;               // drawing aimed at "BackBuffer" goes to "VirBackBuffer"
    DDSURFACEDATA* pDefaultTarget;
    BOOL bCopying;               // only while the virtual back buffer is copied to the real one
    BYTE byKeyB, byKeyG, byKeyR;
    DWORD dwTransparent;         // ARGB with alpha 0
    DWORD dwKeyColor;            // 0xFF000000 with the key's red, green, blue
    BOOL bInScene;
    DWORD dwDiffuse;             // vertex colour of the next blits
    int nColorOp;
    int nAlphaOp;
    int nNextSurfaceId;
    int nNextFontId;
};

// Pixel format of the display: shifts and maxima of red, green, blue, alpha.
struct DDPIXELFORMATINFO {
    int nShiftR, nShiftG, nShiftB, nShiftA;
    int nMaxR, nMaxG, nMaxB, nMaxA;
};

struct DDSTATE {
    int nMode;                   // 0 DirectDraw 7, 1 Direct3D 9
    int bInitialised;
    HWND hWnd;
    int nWidth, nHeight;
    int nBitsPerPixel;
    int nBytesPerPixel;
    int bWindowed;
    int nBackBuffers;
    DWORD dwColorKey;            // the transparent colour in the device's pixel format
    D3DSTATE* pD3D;              // Direct3D mode only
    BYTE abyDDKey[3];            // DirectDraw mode only: blue, green, red of the colour key
    int nRefreshRate;
    BOOL bUseRefreshRate;
    DDSURFACEDATA* pSurfaceTable;
    PICTUREENTRY* pPictureTable;
    int nSurfaceCount;
    IDirect3D9* pDirect3D;
    IDirect3DDevice9* pDevice;
    IDirectDraw7* pDirectDraw;
    IDirectDrawPalette* pPalette;
    IDirectDrawClipper* pClipper;
    BYTE byRanBefore;            // a later DDInit releases the layer first
    RECT rcClient;               // windowed DirectDraw: the client area on the screen
    int nDesktopBitsPerPixel;    // windowed DirectDraw
    DDPIXELFORMATINFO format;
};

enum { kModeDirectDraw = 0, kModeDirect3D = 1 };

extern DDSTATE g_DD;

// Full screen: makes GDI windows visible over the display (on) or hides the cursor and
// returns to full-screen drawing (off). Windowed: nothing, 1. 0 when a device call fails.
int DDSetDialogMode(BOOL bOn);
