// Pixel access to surfaces. In Direct3D a render-target texture is read back into its
// system copy and written back on unlock; "BackBuffer" is locked directly.
#pragma once

#include <windows.h>
#include <ddraw.h>

#include "surface.h"

// DirectDraw only; Direct3D writes a trace line and locks nothing.
BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, BYTE** ppBits, int nBpp);

class cSurfaceLock {
public:
    cSurfaceLock() = default;
    ~cSurfaceLock() { Unlock(); }
    cSurfaceLock(const cSurfaceLock&) = delete;
    cSurfaceLock& operator=(const cSurfaceLock&) = delete;

    BOOL Lock(DDSURFACEDATA* lpSD, int nBpp);
    void Unlock();

    DDSURFACEDATA* m_lpSD = nullptr;
    BYTE* m_pBits = nullptr;  // the first pixel
    int m_nPitch = 0;         // in pixels
    int m_nBpp = 0;
    int m_nBytesPerPixel = 0;
};
