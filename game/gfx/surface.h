// Surface records: every picture the Game draws from or into, the picture-table rows they
// are created from, and the list of Direct3D surfaces kept for device-loss recovery.
#pragma once

#include <windows.h>
#include <d3d9.h>
#include <ddraw.h>

#include <list>

#include "containers.h"
#include "ddstate.h"

// The Direct3D part of a surface.
struct D3DTEXDATA {
    int nId;  // serial number; the key of the restore list
    IDirect3DSurface9* lpSurface;
    IDirect3DSurface9* lpSystemSurface;
    IDirect3DTexture9* lpTexture;
    D3DSURFACE_DESC desc;
    BOOL bColorKeyed;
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
    int nMemory = 0;                    // the memory asked for (0 video, 1 system), only kept:
                                        // neither back end places a surface by it
    int nMirrorW = 0;                   // cells mirrored left to right when loaded
    int nMirrorH = 0;                   // cells mirrored top to bottom when loaded
    DDSURFACEDATA* lpAlias = nullptr;   // the twin a copy (alias row) shows: Direct3D draws
                                        // from it, DirectDraw holds its surface too
    BOOL bContentsLost = FALSE;         // made anew or restored after a display loss without its
                                        // contents: its owner draws them again

    // Creates the current mode's part when absent, with every field zero.
    void AllocParts();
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

// The Direct3D branch of an operation is taken while the Direct3D record exists.
inline bool DDIsDirect3D()
{
    return g_DD.nMode == kModeDirect3D && g_DD.pD3D != nullptr;
}

// A surface whose device object is missing (creation failed or not made yet) is empty:
// nothing is drawn from or into it. In Direct3D a source needs its texture, a destination
// its surface.
bool DDHasTarget(const DDSURFACEDATA* lpSD);
bool DDHasSource(const DDSURFACEDATA* lpSD);

// Releases a device object and forgets it.
template <class T>
void DDReleaseObject(T*& p)
{
    if (p) p->Release();
    p = nullptr;
}

// Direct3D: a surface with an alias stands for its alias.
void DDResolveAlias(DDSURFACEDATA** ppSD);
// While drawing is virtual, "BackBuffer" stands for "VirBackBuffer"; 1 when replaced.
int DDRedirectBackBuffer(DDSURFACEDATA** ppSD);
void DDBeginScene();
void DDEndScene();

// Surface containers kept side by side with their picture rows.
using SurfaceVector = cVector<DDSURFACEDATA>;
using PictureVector = cVector<PICTUREENTRY>;
using SurfaceList = cList<DDSURFACEDATA>;
using PictureList = cList<PICTUREENTRY>;

// Results of DDCreateOffScreenFromFile.
enum { kSurfaceOk = 0, kSurfaceCreateErr = 4, kSurfaceLoadErr = 8, kSurfaceColorKeyErr = 9 };

BOOL DDCreateOffScreen(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemory, int bAlias,
                       int bRestore);
int DDCreateOffScreenFromFile(DDSURFACEDATA* lpSD, const char* pszFile, int bColorKey, int nBpp, int nMemory,
                              int bAlias, int bIndexCopy, int nMirrorW, int nMirrorH, int bRestore);
// FALSE (and a trace line) for the error codes above; TRUE otherwise.
BOOL DDCheckError(int nCode);
// (Re)creates the listed rows of the surface table from the layer's picture table.
BOOL DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* pIds, int nCount);
BOOL DDAppendOffScreen(SurfaceVector& surfaces, PictureVector& pictures, int nWidth, int nHeight, int bColorKey,
                       int nMemory);
BOOL DDAppendOffScreenList(SurfaceList& surfaces, PictureList& pictures, int nWidth, int nHeight, int bColorKey,
                           int nMemory);
// 1 when lpSD was in the list and was removed with its picture row.
int DDEraseSurface(SurfaceList& surfaces, PictureList& pictures, DDSURFACEDATA* lpSD);
// Returns the record to empty (names and size stay); null is allowed.
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceVector(SurfaceVector& surfaces);
void DDReleaseSurfaceList(SurfaceList& surfaces);
// A bitmap file as a DIB section; null when it cannot be loaded (names of 260 bytes or more
// cannot be loaded either).
HBITMAP LoadDibFile(const char* pszFile);
BOOL DDLoadBitmapToSurface(DDSURFACEDATA* lpSD, const char* pszFile, int nBpp, int bIndexCopy, int nMirrorW,
                           int nMirrorH);
// Direct3D: the cells of lpSrc, mirrored left to right, into lpDst.
BOOL DDMirrorCells(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int nMirrorW, int nMirrorH);
