// Direct3D: an area of a render target or of the back buffer copied into system memory for
// the software effects, and back. A lock of the back buffer or a read-back of a render target
// copies the whole surface under Wine however small the area; these copies go through
// surfaces of about the area's size instead, kept from one call to the next.
#pragma once

#include <windows.h>
#include <d3d9.h>

class cAreaCopy {
public:
    cAreaCopy() = default;
    ~cAreaCopy() { Finish(); }
    cAreaCopy(const cAreaCopy&) = delete;
    cAreaCopy& operator=(const cAreaCopy&) = delete;

    // Asks the device to copy rc (inside the surface) of pSurface into system memory. False
    // when a device call fails.
    bool Start(IDirect3DSurface9* pSurface, const RECT& rc, bool bReadOnly);
    // Waits for the copy and locks it; pLocked addresses the copy of the area's first pixel.
    bool Map(D3DLOCKED_RECT* pLocked);
    bool IsActive() const { return m_nScratch >= 0; }
    // Unlocks the copy and, unless it was read-only, puts the area back into the surface.
    void Finish();

private:
    int m_nScratch = -1;
    IDirect3DSurface9* m_pSurface = nullptr;
    RECT m_rc = {};
    bool m_bReadOnly = true;
    bool m_bMapped = false;
};

// Releases the kept surfaces: before the device is reset or released.
void DDReleaseAreaCopies();
