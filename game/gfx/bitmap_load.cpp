// Bitmap files into existing surfaces: DirectDraw copies indices itself at 8 bits and lets
// GDI convert at other depths; Direct3D mirrors cells with blits.
#include <cstdio>
#include <cstring>

#include "blit.h"
#include "lock.h"
#include "msgbox.h"
#include "palette.h"
#include "pixelmath.h"
#include "report.h"
#include "surface.h"

namespace {

// 8 bits: the bitmap's indices into the surface; false when the bitmap has none.
bool CopyIndices(DDSURFACEDATA* lpSD, const DIBSECTION& dib, int nMirrorW, int nMirrorH)
{
    // Only an 8-bit DIB with its bits in memory has indices to copy.
    if (dib.dsBm.bmBitsPixel != 8 || !dib.dsBm.bmBits) return false;
    DDSURFACEDESC2 desc;
    BYTE* pBits = nullptr;
    if (!DDLock(lpSD, &desc, &pBits, 8) || !pBits) return false;
    // The last field marks a bottom-up bitmap: a positive biHeight means the first stored row is
    // the picture's bottom.
    const INDEXPICTURE picture = {static_cast<const BYTE*>(dib.dsBm.bmBits), dib.dsBm.bmWidthBytes,
                                  dib.dsBm.bmWidth, dib.dsBm.bmHeight, dib.dsBmih.biHeight > 0};
    // Source and surface sizes both go in, so a bitmap of another size fills only the overlap.
    CopyMirroredIndices(picture, pBits, static_cast<int>(desc.lPitch), static_cast<int>(desc.dwWidth),
                        static_cast<int>(desc.dwHeight), nMirrorW, nMirrorH);
    lpSD->lpDD->lpSurface->Unlock(nullptr);
    return true;
}

// Other depths: GDI converts, mirroring whole cells with negative extents.
bool CopyThroughGdi(DDSURFACEDATA* lpSD, HBITMAP hBitmap, int nW, int nH, int nMirrorW, int nMirrorH)
{
    HDC hdc = nullptr;
    // GetDC locks the surface for GDI until ReleaseDC below.
    if (FAILED(lpSD->lpDD->lpSurface->GetDC(&hdc))) return false;
    HDC hMem = CreateCompatibleDC(hdc);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    if (nMirrorW && nMirrorH) {
        // Each whole cell is copied from its far corner with negative extents, so it is mirrored
        // in place: nMirrorW 32 draws cell 0 from x 31 with width -32. Partial cells at the right
        // or bottom edge are not copied.
        for (int y = 0; y + nMirrorH <= nH; y += nMirrorH)
            for (int x = 0; x + nMirrorW <= nW; x += nMirrorW)
                StretchBlt(hdc, x + nMirrorW - 1, y + nMirrorH - 1, -nMirrorW, -nMirrorH, hMem, x, y, nMirrorW,
                           nMirrorH, SRCCOPY);
    } else if (nMirrorW) {
        for (int x = 0; x + nMirrorW <= nW; x += nMirrorW)
            StretchBlt(hdc, x + nMirrorW - 1, 0, -nMirrorW, nH, hMem, x, 0, nMirrorW, nH, SRCCOPY);
    } else if (nMirrorH) {
        for (int y = 0; y + nMirrorH <= nH; y += nMirrorH)
            StretchBlt(hdc, 0, y + nMirrorH - 1, nW, -nMirrorH, hMem, 0, y, nW, nMirrorH, SRCCOPY);
    } else {
        // Without mirroring the bitmap is copied as it is.
        BitBlt(hdc, 0, 0, nW, nH, hMem, 0, 0, SRCCOPY);
    }
    // The old bitmap goes back into the memory DC before the DC is deleted, so the caller can
    // still delete hBitmap.
    SelectObject(hMem, hOld);
    DeleteDC(hMem);
    lpSD->lpDD->lpSurface->ReleaseDC(hdc);
    return true;
}

// 16 bits: one palette index per pixel, from the entries' device pixels.
bool MakeIndexCopy(DDSURFACEDATA* lpSD, int nBpp)
{
    cSurfaceLock lock;
    // A failed lock is reported as out of memory, and the load fails.
    if (!lock.Lock(lpSD, nBpp)) {
        OutOfMemory();
        return false;
    }
    // Only 16-bit surfaces get an index copy; other depths succeed with nothing built.
    if (nBpp != 16) return true;
    DWORD entryPixels[256];
    // Each palette entry takes 4 bytes, so entry i starts at byte 4 * i.
    for (int i = 0; i < 256; ++i) entryPixels[i] = PalEntryToPixel(g_ProjectPalette + 4 * i);
    // An earlier index copy is freed before the new one is made, which has pitch times height
    // bytes.
    delete[] lpSD->lpDD->pIndexCopy;
    lpSD->lpDD->pIndexCopy = new BYTE[static_cast<size_t>(lock.m_nPitch) * lpSD->nHeight];
    BuildIndexCopy16(reinterpret_cast<const WORD*>(lock.m_pBits), lock.m_nPitch, lpSD->nWidth, lpSD->nHeight,
                     entryPixels, lpSD->lpDD->pIndexCopy);
    return true;
}

}  // namespace

HBITMAP LoadDibFile(const char* pszFile)
{
    // Paths of MAX_PATH bytes or longer are refused before LoadImageA sees them.
    if (strlen(pszFile) >= MAX_PATH) return nullptr;
    return static_cast<HBITMAP>(
        LoadImageA(nullptr, pszFile, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADFROMFILE));
}

BOOL DDLoadBitmapToSurface(DDSURFACEDATA* lpSD, const char* pszFile, int nBpp, int bIndexCopy, int nMirrorW,
                           int nMirrorH)
{
    // Direct3D and an empty file name both load nothing and report success.
    if (DDIsDirect3D() || !*pszFile) return TRUE;
    if (!DDHasTarget(lpSD)) return FALSE;
    HBITMAP hBitmap = LoadDibFile(pszFile);
    if (!hBitmap) return FALSE;
    DIBSECTION dib = {};
    // The DIB section's header gives the size and depth; CopyIndices reads its bits directly.
    GetObject(hBitmap, sizeof(dib), &dib);
    const int nW = dib.dsBm.bmWidth, nH = dib.dsBm.bmHeight;
    const bool bCopied = nBpp == 8 ? CopyIndices(lpSD, dib, nMirrorW, nMirrorH)
                                   : CopyThroughGdi(lpSD, hBitmap, nW, nH, nMirrorW, nMirrorH);
    // The bitmap is freed before the result is checked, so it never outlives this call.
    DeleteObject(hBitmap);
    if (!bCopied) return FALSE;
    // The surface keeps its own size: a bitmap of another size fills the overlap.
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    // The name is copied only when it is not already the surface's own buffer, which the copy
    // would overlap.
    if (pszFile != lpSD->szFileName) snprintf(lpSD->szFileName, MAX_PATH, "%s", pszFile);
    // An 8-bit surface already holds indices, so it never needs an index copy.
    if (!bIndexCopy || nBpp == 8) return TRUE;
    return MakeIndexCopy(lpSD, nBpp);
}

BOOL DDMirrorCells(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, int nMirrorW, int nMirrorH)
{
    // Only width-only mirroring under Direct3D draws here; every other case reports success
    // without drawing.
    if (!nMirrorW || nMirrorH || !DDIsDirect3D()) return TRUE;
    if (!DDHasTarget(lpDst)) return FALSE;
    DDSetTarget(lpDst);
    // The target is cleared first, so columns past the last whole cell stay empty.
    g_DD.pDevice->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 0, 0);
    // A source 100 wide with cells of 32 gives 3 cells; its last 4 columns are not copied.
    const int nCells = lpSrc->nWidth / nMirrorW;
    // Cell k is read from its right edge, (k + 1) * nMirrorW, with a negative width, so its
    // texture coordinates run right to left.
    for (int k = 0; k < nCells; ++k)
        DDBlt(lpDst, k * nMirrorW, 0, nMirrorW, lpSrc->nHeight, lpSrc, (k + 1) * nMirrorW, 0, -nMirrorW,
              lpSrc->nHeight, 1);
    return TRUE;
}
