/*
 * Holds the four shared surface records and the Direct3D restore list, plus the small checks every
 * drawing call makes first: whether a record's current-mode part holds a device object, and which
 * record a surface stands for. The bInScene flag guards scene begin and end, so a repeated begin
 * or end does nothing.
 */
#include "surface.h"

DDSURFACEDATA BackBufferSD;
DDSURFACEDATA VirBackBufferSD;
DDSURFACEDATA PrimarySD;
DDSURFACEDATA FadeSD;
std::list<DDSURFACEDATA*> g_RestoreList;

// Only the current mode's part is made. A part that already exists keeps its contents, so calling
// this again changes nothing.
void DDSURFACEDATA::AllocParts()
{
    if (g_DD.nMode == kModeDirect3D) {
        if (!lpDT) lpDT = new D3DTEXDATA();
    } else if (!lpDD) {
        lpDD = new DDRAWDATA();
    }
}

bool DDHasTarget(const DDSURFACEDATA* lpSD)
{
    if (!lpSD) return false;
    if (DDIsDirect3D()) return lpSD->lpDT && lpSD->lpDT->lpSurface;
    return lpSD->lpDD && lpSD->lpDD->lpSurface;
}

bool DDHasSource(const DDSURFACEDATA* lpSD)
{
    if (!lpSD) return false;
    if (DDIsDirect3D()) return lpSD->lpDT && lpSD->lpDT->lpTexture;
    // DirectDraw draws from and into the same surface object, so its source test matches its
    // target test.
    return lpSD->lpDD && lpSD->lpDD->lpSurface;
}

void DDResolveAlias(DDSURFACEDATA** ppSD)
{
    if (DDIsDirect3D() && *ppSD && (*ppSD)->lpAlias) *ppSD = (*ppSD)->lpAlias;
}

int DDRedirectBackBuffer(DDSURFACEDATA** ppSD)
{
    if (!DDIsDirect3D() || !g_DD.pD3D->bVirtual || *ppSD != &BackBufferSD) return 0;
    *ppSD = &VirBackBufferSD;
    return 1;
}

void DDBeginScene()
{
    if (!DDIsDirect3D() || g_DD.pD3D->bInScene || !g_DD.pDevice) return;
    g_DD.pDevice->BeginScene();
    g_DD.pD3D->bInScene = TRUE;
}

void DDEndScene()
{
    if (!DDIsDirect3D() || !g_DD.pD3D->bInScene || !g_DD.pDevice) return;
    g_DD.pDevice->EndScene();
    g_DD.pD3D->bInScene = FALSE;
}
