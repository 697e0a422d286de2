// Pixel access to surfaces. A lock may cover only an area of the surface, and may be
// read-only (nothing is written back). In Direct3D a whole render-target texture is read back
// into its system copy and written back on unlock, the whole "BackBuffer" is locked directly,
// and an area of either is copied out and back on its own.
#pragma once

#include <windows.h>
#include <ddraw.h>

#include "area_copy.h"
#include "surface.h"

// DirectDraw only; Direct3D writes a trace line and locks nothing.
BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, BYTE** ppBits, int nBpp, const RECT* pArea = nullptr,
            DWORD dwFlags = 0);

class cSurfaceLock {
public:
    cSurfaceLock() = default;
    ~cSurfaceLock() { Unlock(); }
    cSurfaceLock(const cSurfaceLock&) = delete;
    cSurfaceLock& operator=(const cSurfaceLock&) = delete;

    // The whole surface, or only pArea (clipped to the surface; it must not be empty).
    BOOL Lock(DDSURFACEDATA* lpSD, int nBpp, const RECT* pArea = nullptr, bool bReadOnly = false);
    // Lock in two halves: in Direct3D the copy of an area is asked for by Begin and waited for
    // by Map, so that locks begun together wait once.
    BOOL Begin(DDSURFACEDATA* lpSD, int nBpp, const RECT* pArea = nullptr, bool bReadOnly = false);
    BOOL Map();
    void Unlock();

    DDSURFACEDATA* m_lpSD = nullptr;
    BYTE* m_pBits = nullptr;  // where pixel (0, 0) lies, also when only an area is locked
    int m_nPitch = 0;         // in pixels
    int m_nBpp = 0;
    int m_nBytesPerPixel = 0;

private:
    void ReleaseMapping();

    RECT m_rcArea = {};
    cAreaCopy m_areaCopy;
    bool m_bWhole = true;
    bool m_bReadOnly = false;
    bool m_bMapped = false;
};
