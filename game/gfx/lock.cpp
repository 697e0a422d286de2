/*
 * Gives pixel access to DirectDraw and Direct3D surfaces through cSurfaceLock, with DDLock as the
 * DirectDraw lock underneath. Begin clips the area and, in Direct3D, starts the copy of an area of
 * the back buffer or a render target. Map then maps that copy, locks in place, or reads a whole
 * render target into its system surface, and moves m_pBits back to pixel (0, 0). Unlock finishes
 * the copy or releases the mapping, and the destructor calls it.
 */
#include "lock.h"

#include <algorithm>
#include <cstddef>

#include "pixelmath.h"
#include "msgbox.h"
#include "report.h"

BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, BYTE** ppBits, int nBpp, const RECT* pArea, DWORD dwFlags)
{
    if (DDIsDirect3D()) {
        WriteDebugLogf("D3DではDDLockは未対応");
        return FALSE;
    }
    if (!DDHasTarget(lpSD)) return FALSE;
    *pDesc = DDSURFACEDESC2();
    pDesc->dwSize = sizeof(DDSURFACEDESC2);
    RECT rc = pArea ? *pArea : RECT{};
    // A given area is passed as the copy rc, and DDLOCK_WAIT is always added to the caller's
    // flags.
    if (FAILED(lpSD->lpDD->lpSurface->Lock(pArea ? &rc : nullptr, pDesc, DDLOCK_WAIT | dwFlags, nullptr))) return FALSE;
    // At other depths the surface is still locked and TRUE returned, but *ppBits is left as it
    // was.
    if (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32) *ppBits = static_cast<BYTE*>(pDesc->lpSurface);
    return TRUE;
}

namespace {

// "BackBuffer" and surfaces that are not render targets are locked in place.
bool LocksInPlace(const DDSURFACEDATA* lpSD)
{
    return lpSD == &BackBufferSD || !lpSD->lpDT->bRenderTarget;
}

// An area of "BackBuffer" or of a render target is copied out on the device.
bool CopiesArea(const DDSURFACEDATA* lpSD)
{
    return lpSD == &BackBufferSD || lpSD->lpDT->bRenderTarget;
}

RECT ClippedArea(const RECT& rc, const DDSURFACEDATA* lpSD)
{
    return RECT{std::max<LONG>(rc.left, 0), std::max<LONG>(rc.top, 0), std::min<LONG>(rc.right, lpSD->nWidth),
                std::min<LONG>(rc.bottom, lpSD->nHeight)};
}

}  // namespace

BOOL cSurfaceLock::Lock(DDSURFACEDATA* lpSD, int nBpp, const RECT* pArea, bool bReadOnly)
{
    return Begin(lpSD, nBpp, pArea, bReadOnly) && Map();
}

BOOL cSurfaceLock::Begin(DDSURFACEDATA* lpSD, int nBpp, const RECT* pArea, bool bReadOnly)
{
    // A lock this object already holds is released first, so one object can be reused.
    Unlock();
    m_lpSD = lpSD;
    m_pBits = nullptr;
    m_nBpp = nBpp;
    m_nBytesPerPixel = nBpp / 8;
    if (!DDHasTarget(lpSD) || m_nBytesPerPixel <= 0) {
        m_lpSD = nullptr;
        return FALSE;
    }
    m_bWhole = !pArea;
    m_bReadOnly = bReadOnly;
    m_bMapped = false;
    // Clipping: {-5, -5, 10, 10} on a 640 x 480 surface gives {0, 0, 10, 10}; an area wholly
    // outside ends empty and Begin fails.
    m_rcArea = pArea ? ClippedArea(*pArea, lpSD) : RECT{0, 0, lpSD->nWidth, lpSD->nHeight};
    if (IsEmptyRect(m_rcArea)) {
        m_lpSD = nullptr;
        return FALSE;
    }
    if (DDIsDirect3D() && !m_bWhole && CopiesArea(lpSD) &&
        !m_areaCopy.Start(lpSD->lpDT->lpSurface, m_rcArea, bReadOnly)) {
        m_lpSD = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL cSurfaceLock::Map()
{
    if (!m_lpSD) return FALSE;
    const RECT* pLockRect = m_bWhole ? nullptr : &m_rcArea;
    int nPitchBytes = 0;
    bool bMapped = false;
    if (DDIsDirect3D()) {
        D3DTEXDATA* pDT = m_lpSD->lpDT;
        D3DLOCKED_RECT locked = {};
        const DWORD dwLockFlags = m_bReadOnly ? D3DLOCK_READONLY : 0;
        // Whole locks never start an area copy, so the system-surface branch below reads back only
        // a whole render target and locks it with no area.
        if (m_areaCopy.IsActive()) {
            bMapped = m_areaCopy.Map(&locked);
        } else if (LocksInPlace(m_lpSD)) {
            bMapped = SUCCEEDED(pDT->lpSurface->LockRect(&locked, pLockRect, dwLockFlags));
        } else if (!pDT->lpSystemSurface ||
                   FAILED(g_DD.pDevice->GetRenderTargetData(pDT->lpSurface, pDT->lpSystemSurface))) {
            DebugMsgf("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
        } else {
            bMapped = SUCCEEDED(pDT->lpSystemSurface->LockRect(&locked, nullptr, dwLockFlags));
            if (!bMapped) DebugMsgf("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
        }
        m_pBits = static_cast<BYTE*>(locked.pBits);
        nPitchBytes = locked.Pitch;
    } else {
        DDSURFACEDESC2 desc;
        bMapped = DDLock(m_lpSD, &desc, &m_pBits, m_nBpp, pLockRect, m_bReadOnly ? DDLOCK_READONLY : 0);
        nPitchBytes = static_cast<int>(desc.lPitch);
    }
    // Unlock also finishes a started area copy and clears m_lpSD, so a failed Map leaves nothing
    // to unlock.
    if (!bMapped) {
        Unlock();
        return FALSE;
    }
    m_bMapped = true;
    // For example, a pitch of 2560 bytes at 4 bytes per pixel gives 640; an area at left 10, top 4
    // then moves m_pBits back by 4 x 2560 + 10 x 4 = 10280 bytes, and a whole lock moves it by 0.
    m_nPitch = nPitchBytes / m_nBytesPerPixel;
    // An area's lock points at its first pixel; the layout is the whole surface's.
    if (m_pBits)
        m_pBits -= static_cast<ptrdiff_t>(m_rcArea.top) * nPitchBytes +
                   static_cast<ptrdiff_t>(m_rcArea.left) * m_nBytesPerPixel;
    return TRUE;
}

void cSurfaceLock::Unlock()
{
    if (!m_lpSD) return;
    // An active area copy is finished instead of releasing a mapping, even when Map never ran.
    if (m_areaCopy.IsActive())
        m_areaCopy.Finish();
    else if (m_bMapped)
        ReleaseMapping();
    m_lpSD = nullptr;
    m_pBits = nullptr;
    m_bMapped = false;
}

void cSurfaceLock::ReleaseMapping()
{
    if (DDIsDirect3D()) {
        D3DTEXDATA* pDT = m_lpSD->lpDT;
        if (LocksInPlace(m_lpSD)) {
            pDT->lpSurface->UnlockRect();
        } else {
            pDT->lpSystemSurface->UnlockRect();
            // A writable lock's system copy is sent back to the render-target texture; read-only
            // locks skip this.
            if (!m_bReadOnly && FAILED(g_DD.pDevice->UpdateSurface(pDT->lpSystemSurface, nullptr, pDT->lpSurface, nullptr)))
                DebugMsgf("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                          "m_lpSD->lpDT->lpSurface, NULL)");
        }
    } else if (m_lpSD->lpDD && m_lpSD->lpDD->lpSurface) {
        RECT rc = m_rcArea;
        // DirectDraw is unlocked with the area it was locked with, or none for the whole surface.
        m_lpSD->lpDD->lpSurface->Unlock(m_bWhole ? nullptr : &rc);
    }
}
