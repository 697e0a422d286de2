// Surface records: every picture the Game draws from or into, the picture-table rows they
// are created from, and the list of Direct3D surfaces kept for device-loss recovery.
#pragma once

#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>

#include <list>

#include "ddstate.h"

// The Direct3D part of a surface.
struct D3DTEXDATA {
    int nId;  // serial number; the key of the restore list
    IDirect3DSurface9* lpSurface;
    IDirect3DSurface9* lpSystemSurface;
    IDirect3DVertexBuffer9* lpVertexBuffer;
    IDirect3DTexture9* lpTexture;
    D3DSURFACE_DESC desc;
    BOOL bColorKeyed;
    BOOL bRecreatedEmpty;  // made anew by the recovery, without its contents
    BOOL bRenderTarget;
};

// The DirectDraw part of a surface.
struct DDRAWDATA {
    IDirectDrawSurface7* lpSurface;
    BYTE* pIndexCopy;  // 16-bit displays, when asked for: one palette index per pixel
};

struct DDSURFACEDATA {
    D3DTEXDATA* lpDT = nullptr;
    DDRAWDATA* lpDD = nullptr;
    char szSurfaceType[MAX_PATH] = "";  // "OffScreen", "OffScreenFromFile", "BackBuffer", "VirBackBuffer"
    int nWidth = 0;
    int nHeight = 0;
    char szFileName[MAX_PATH] = "";     // "E" for a surface created empty
    int nMemory = 0;                    // 0 video memory, 1 system memory
    int nMirrorW = 0;                   // cells mirrored left to right when loaded
    int nMirrorH = 0;                   // cells mirrored top to bottom when loaded
    DDSURFACEDATA* lpAlias = nullptr;   // Direct3D: drawing uses that surface instead
};

// One row of a picture table.
struct PICTUREENTRY {
    char szFileName[MAX_PATH];  // "E": an empty surface of the given size; empty: filled later
    int bColorKey;
    int nMemory;
    int bAlias;
    int bIndexCopy;
    int bOptional;
    int nMirrorW;
    int nMirrorH;
    int nWidth;
    int nHeight;
};

extern DDSURFACEDATA BackBufferSD;     // the back buffer of either mode
extern DDSURFACEDATA VirBackBufferSD;  // Direct3D: render-target texture of the screen size
extern DDSURFACEDATA PrimarySD;        // DirectDraw: the primary surface
extern DDSURFACEDATA FadeSD;           // DirectDraw: system-memory copy used by the fades

// Every Direct3D surface that owns a texture, in creation order.
extern std::list<DDSURFACEDATA*> g_RestoreList;

// Direct3D: a surface with an alias stands for its alias.
void DDResolveAlias(DDSURFACEDATA** ppSD);
// While drawing is virtual, "BackBuffer" stands for "VirBackBuffer"; 1 when replaced.
int DDRedirectBackBuffer(DDSURFACEDATA** ppSD);
void DDBeginScene();
void DDEndScene();
