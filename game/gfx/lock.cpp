#include "lock.h"

#include "msgbox.h"
#include "report.h"

BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, BYTE** ppBits, int nBpp)
{
    if (DDIsDirect3D()) {
        WriteDebugLogf("D3DではDDLockは未対応");
        return FALSE;
    }
    if (!DDHasTarget(lpSD)) return FALSE;
    *pDesc = DDSURFACEDESC2();
    pDesc->dwSize = sizeof(DDSURFACEDESC2);
    if (FAILED(lpSD->lpDD->lpSurface->Lock(nullptr, pDesc, DDLOCK_WAIT, nullptr))) return FALSE;
    if (nBpp == 8 || nBpp == 16 || nBpp == 24 || nBpp == 32) *ppBits = static_cast<BYTE*>(pDesc->lpSurface);
    return TRUE;
}

namespace {

// "BackBuffer" and surfaces that are not render targets are locked in place.
bool LocksInPlace(const DDSURFACEDATA* lpSD)
{
    return lpSD == &BackBufferSD || !lpSD->lpDT->bRenderTarget;
}

}  // namespace

BOOL cSurfaceLock::Lock(DDSURFACEDATA* lpSD, int nBpp)
{
    Unlock();
    m_lpSD = lpSD;
    m_pBits = nullptr;
    m_nBpp = nBpp;
    m_nBytesPerPixel = nBpp / 8;
    if (!DDHasTarget(lpSD) || m_nBytesPerPixel <= 0) {
        m_lpSD = nullptr;
        return FALSE;
    }
    int nPitchBytes = 0;
    if (DDIsDirect3D()) {
        D3DTEXDATA* pDT = lpSD->lpDT;
        D3DLOCKED_RECT locked = {};
        if (LocksInPlace(lpSD)) {
            if (FAILED(pDT->lpSurface->LockRect(&locked, nullptr, 0))) {
                m_lpSD = nullptr;
                return FALSE;
            }
        } else {
            if (!pDT->lpSystemSurface ||
                FAILED(g_DD.pDevice->GetRenderTargetData(pDT->lpSurface, pDT->lpSystemSurface))) {
                DebugMsgf("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
                m_lpSD = nullptr;
                return FALSE;
            }
            if (FAILED(pDT->lpSystemSurface->LockRect(&locked, nullptr, 0))) {
                DebugMsgf("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
                m_lpSD = nullptr;
                return FALSE;
            }
        }
        m_pBits = static_cast<BYTE*>(locked.pBits);
        nPitchBytes = locked.Pitch;
    } else {
        DDSURFACEDESC2 desc;
        if (!DDLock(lpSD, &desc, &m_pBits, nBpp)) {
            m_lpSD = nullptr;
            return FALSE;
        }
        nPitchBytes = static_cast<int>(desc.lPitch);
    }
    m_nPitch = nPitchBytes / m_nBytesPerPixel;
    return TRUE;
}

void cSurfaceLock::Unlock()
{
    if (!m_lpSD) return;
    if (DDIsDirect3D()) {
        D3DTEXDATA* pDT = m_lpSD->lpDT;
        if (LocksInPlace(m_lpSD)) {
            pDT->lpSurface->UnlockRect();
        } else {
            pDT->lpSystemSurface->UnlockRect();
            if (FAILED(g_DD.pDevice->UpdateSurface(pDT->lpSystemSurface, nullptr, pDT->lpSurface, nullptr)))
                DebugMsgf("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                          "m_lpSD->lpDT->lpSurface, NULL)");
        }
    } else if (m_lpSD->lpDD && m_lpSD->lpDD->lpSurface) {
        m_lpSD->lpDD->lpSurface->Unlock(nullptr);
    }
    m_lpSD = nullptr;
    m_pBits = nullptr;
}
