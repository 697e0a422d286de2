/*
 * Brings the display back after a loss on either back end. For Direct3D, DDRestoreSurface releases
 * every device-memory object and resets the device when it asks for it. It then fetches the back
 * buffer again and remakes each surface of g_RestoreList through RemakeSurfaces and
 * cDeviceRemaker, telling the fonts before and after. For DirectDraw, DDRestore restores the
 * primary surface, the back buffer and the surface table. Surfaces whose picture is gone get
 * bContentsLost, which TakeLostContents reports once to their owner.
 */
#include "restore.h"

#include <cstring>

#include "area_copy.h"
#include "blit.h"
#include "display.h"
#include "font.h"
#include "palette.h"
#include "report.h"

namespace {

bool IsMadeEmpty(const char* pszFile)
{
    // An empty file name or "E" marks a surface made empty rather than loaded.
    return !*pszFile || strcmp(pszFile, "E") == 0;
}

// The device calls: the surface's own size, key, memory kind, file and mirrored cells.
class cDeviceRemaker : public cSurfaceRemaker {
public:
    void MakeEmpty(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) override
    {
        DDCreateOffScreen(lpSD, lpSD->nWidth, lpSD->nHeight, bColorKey, nMemory, bAlias, 1);
    }
    void MakeFromFile(DDSURFACEDATA* lpSD, int bColorKey, int nMemory, int bAlias) override
    {
        // Reloads at the display's current depth, with the surface's own mirrored cell sizes.
        DDCreateOffScreenFromFile(lpSD, lpSD->szFileName, bColorKey, g_DD.nBitsPerPixel, nMemory, bAlias, 0,
                                  lpSD->nMirrorW, lpSD->nMirrorH, 1);
    }
};

bool IsLost(IDirectDrawSurface7* pSurface)
{
    // A null surface counts as not lost.
    return pSurface && pSurface->IsLost() == DDERR_SURFACELOST;
}

IDirectDrawSurface7* DirectDrawSurfaceOf(const DDSURFACEDATA& sd)
{
    return sd.lpDD ? sd.lpDD->lpSurface : nullptr;
}

}  // namespace

void RemakeSurfaces(const std::list<DDSURFACEDATA*>& surfaces, cSurfaceRemaker& maker)
{
    int i = 0;
    for (DDSURFACEDATA* lpSD : surfaces) {
        WriteDebugLogf("i = %d lpSD->szSurfaceType = %s lpSD->szFileName = %s Size = (%d,%d)", i++,
                       lpSD->szSurfaceType, lpSD->szFileName, lpSD->nWidth, lpSD->nHeight);
        const int bColorKey = lpSD->lpDT && lpSD->lpDT->bColorKeyed ? 1 : 0;
        const int bAlias = lpSD->lpAlias ? 1 : 0;
        if (IsMadeEmpty(lpSD->szFileName)) {
            maker.MakeEmpty(lpSD, bColorKey, lpSD->nMemory, bAlias);
            // Only empty surfaces are flagged; file surfaces have their picture loaded again.
            lpSD->bContentsLost = TRUE;
        } else {
            maker.MakeFromFile(lpSD, bColorKey, lpSD->nMemory, bAlias);
        }
    }
}

bool RestoreLostSurface(DDSURFACEDATA& sd)
{
    IDirectDrawSurface7* pSurface = DirectDrawSurfaceOf(sd);
    // A surface that is not lost, or that has no DirectDraw surface, needs nothing.
    if (!IsLost(pSurface)) return true;
    if (FAILED(pSurface->Restore())) return false;
    // Restore returns the memory but not the pixels, so the owner must redraw.
    sd.bContentsLost = TRUE;
    return true;
}

bool TakeLostContents(DDSURFACEDATA& sd)
{
    // The restore result is not used; the flag is read either way.
    RestoreLostSurface(sd);
    const bool bLost = sd.bContentsLost != FALSE;
    // Clearing the flag makes the answer true only once per loss.
    sd.bContentsLost = FALSE;
    return bLost;
}

int DDRestoreSurface()
{
    if (!DDIsDirect3D()) {
        WriteDebugLogf("DDではDDRestoreSurfaceは未対応");
        return 1;
    }
    // Everything in the device's own memory goes before the reset; system copies survive
    // it. The device first lets go of the texture and the target it last drew with and into.
    g_DD.pDevice->SetTexture(0, nullptr);
    if (BackBufferSD.lpDT && BackBufferSD.lpDT->lpSurface) g_DD.pDevice->SetRenderTarget(0, BackBufferSD.lpDT->lpSurface);
    DDForgetDeviceState();
    DDReleaseAreaCopies();
    for (DDSURFACEDATA* lpSD : g_RestoreList) {
        // Each restore-list surface drops both its texture and its surface.
        DDReleaseObject(lpSD->lpDT->lpTexture);
        DDReleaseObject(lpSD->lpDT->lpSurface);
    }
    for (cFont* pFont : g_FontList) {
        if (pFont->m_pD3DFont) pFont->m_pD3DFont->OnLostDevice();
        if (pFont->m_pSprite) pFont->m_pSprite->OnLostDevice();
    }
    // Reset needs every device-memory reference gone, the back buffer's included.
    if (BackBufferSD.lpDT) DDReleaseObject(BackBufferSD.lpDT->lpSurface);

    const HRESULT hr = g_DD.pDevice->TestCooperativeLevel();
    // D3DERR_DEVICENOTRESET means the device can be reset now; any other failure means it is still
    // lost.
    if (hr == D3DERR_DEVICENOTRESET) {
        WriteDebugLogf("a");
        if (FAILED(g_DD.pDevice->Reset(&g_DD.pD3D->pp))) return 0;
    } else if (hr != D3D_OK) {
        return 0;  // still lost; the next failed present asks again
    }
    // A device that was not lost needs no reset, but its surfaces were let go above.
    DDSetDefaultStates();
    // The back buffer reference released above is fetched again from the reset device.
    if (BackBufferSD.lpDT) g_DD.pDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &BackBufferSD.lpDT->lpSurface);
    cDeviceRemaker maker;
    RemakeSurfaces(g_RestoreList, maker);
    for (cFont* pFont : g_FontList) pFont->OnResetDevice();
    // In full screen the window is shown again.
    if (!g_DD.bWindowed) ShowWindow(g_DD.hWnd, SW_SHOWNORMAL);
    return 1;
}

BOOL DDRestore()
{
    if (DDIsDirect3D()) {
        WriteDebugLogf("D3DではDDRestoreは未対応");
        return TRUE;
    }
    IDirectDrawSurface7* pPrimary = DirectDrawSurfaceOf(PrimarySD);
    if (!IsLost(pPrimary)) return TRUE;
    pPrimary->Restore();
    if (IDirectDrawSurface7* pBack = DirectDrawSurfaceOf(BackBufferSD); IsLost(pBack)) pBack->Restore();
    // Walks the surface table only when it exists, restoring each lost surface.
    for (int i = 0; g_DD.pSurfaceTable && i < g_DD.nSurfaceCount; ++i) RestoreLostSurface(g_DD.pSurfaceTable[i]);
    // Shows the palette again after the restore.
    DDShowDisplayPalette();
    return TRUE;
}
