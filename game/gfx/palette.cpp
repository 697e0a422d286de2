/*
 * Keeps the project and displayed palettes, turns palette numbers into device colours, loads
 * palettes from picture files and sets the colour key, each branching on Direct3D and the display
 * depth in g_DD. Palette loading and key loading both create a temporary surface from the file and
 * lock it inside an inner scope, so the lock ends first. They then release the surface, also when
 * loading fails.
 */
#include "palette.h"

#include <cstring>

#include "lock.h"
#include "pixelmath.h"
#include "report.h"
#include "surface.h"

BYTE g_ProjectPalette[256 * 4];
BYTE g_DisplayPalette[256 * 4];

DWORD PalNumToRGB(DWORD dwPalNum)
{
    if (dwPalNum > 255) {
        WriteDebugLogf("PalNumToRGB(DWORD dwPalNum) Err dwPalNum = %d", static_cast<int>(dwPalNum));
        return 0;
    }
    const BYTE* pEntry = g_ProjectPalette + 4 * dwPalNum;
    if (DDIsDirect3D()) {
        // Direct3D: number 0 is the transparent colour; others are opaque, so entry {0x10, 0x20,
        // 0x30} gives 0xFF102030.
        if (dwPalNum == 0) return g_DD.pD3D->dwTransparent;
        return 0xFF000000 | (pEntry[0] << 16) | (pEntry[1] << 8) | pEntry[2];
    }
    switch (g_DD.nBitsPerPixel) {
    case 8: return dwPalNum;
    case 16: return PalEntryToPixel(pEntry);
    // Other DirectDraw depths pack entry bytes 2, 1, 0 from high to low, the reverse of the
    // Direct3D order.
    default: return (pEntry[2] << 16) | (pEntry[1] << 8) | pEntry[0];
    }
}

DWORD PalEntryToPixel(const BYTE* pEntry)
{
    return PackEntryPixel(pEntry, g_DD.format);
}

BOOL DDReadPixelFormat(DDPIXELFORMATINFO* pFormat)
{
    if (!PrimarySD.lpDD || !PrimarySD.lpDD->lpSurface) return FALSE;
    DDPIXELFORMAT pf = {};
    pf.dwSize = sizeof(pf);
    if (FAILED(PrimarySD.lpDD->lpSurface->GetPixelFormat(&pf))) return FALSE;
    const int nBits = static_cast<int>(pf.dwRGBBitCount);
    // Each mask gives its channel's shift and maximum within the pixel's bit count.
    MaskToShiftMax(pf.dwRBitMask, nBits, &pFormat->nShiftR, &pFormat->nMaxR);
    MaskToShiftMax(pf.dwGBitMask, nBits, &pFormat->nShiftG, &pFormat->nMaxG);
    MaskToShiftMax(pf.dwBBitMask, nBits, &pFormat->nShiftB, &pFormat->nMaxB);
    return TRUE;
}

namespace {

// The colour table of a bitmap file into the palette, with the flag bytes; entries the
// table does not hold are zero. False when the file cannot be loaded.
bool ReadColorTable(const char* pszFile, BYTE* pPalette)
{
    HBITMAP hBitmap = LoadDibFile(pszFile);
    if (!hBitmap) return false;
    RGBQUAD colors[256] = {};
    HDC hdc = CreateCompatibleDC(nullptr);
    // The bitmap is selected into a memory DC for GetDIBColorTable and deselected again before the
    // DC and the bitmap are deleted.
    HGDIOBJ hOld = SelectObject(hdc, hBitmap);
    GetDIBColorTable(hdc, 0, 256, colors);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    DeleteObject(hBitmap);
    for (int i = 0; i < 256; ++i) {
        pPalette[4 * i + 0] = colors[i].rgbRed;
        pPalette[4 * i + 1] = colors[i].rgbGreen;
        pPalette[4 * i + 2] = colors[i].rgbBlue;
        pPalette[4 * i + 3] = PaletteEntryFlag(i);
    }
    return true;
}

// A temporary system-memory surface of the picture at the layer's depth, without key.
bool LoadTemporary(DDSURFACEDATA* lpSD, const char* pszFile)
{
    return DDCreateOffScreenFromFile(lpSD, pszFile, 0, g_DD.nBitsPerPixel, 1, 0, 0, 0, 0, 0) == kSurfaceOk;
}

}  // namespace

void DDShowDisplayPalette()
{
    if (!DDIsDirect3D() && g_DD.nBitsPerPixel == 8 && g_DD.pPalette)
        g_DD.pPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(g_DisplayPalette));
}

BOOL DDLoadPaletteFromFile(BYTE* pPalette, const char* pszFile)
{
    if (!ReadColorTable(pszFile, pPalette)) return FALSE;
    // In 8-bit DirectDraw the colour table is the whole palette and goes straight to the device.
    if (!DDIsDirect3D() && g_DD.nBitsPerPixel == 8) {
        if (g_DD.pPalette) g_DD.pPalette->SetEntries(0, 0, 256, reinterpret_cast<PALETTEENTRY*>(pPalette));
        return TRUE;
    }
    DDSURFACEDATA picture;
    // DDReleaseSurface runs on failure too, to free what a partial load created.
    if (!LoadTemporary(&picture, pszFile)) {
        DDReleaseSurface(&picture);
        return FALSE;
    }
    BOOL bRead = FALSE;
    {
        cSurfaceLock lock;
        if (lock.Lock(&picture, g_DD.nBitsPerPixel)) {
            // pPalette already holds the colour table when the pixel block is read; the result of
            // this read is the function's result.
            bRead = ReadPaletteBlock(lock.m_pBits, lock.m_nPitch, picture.nWidth, picture.nHeight,
                                     g_DD.nBitsPerPixel, DDIsDirect3D(), g_DD.format, pPalette);
        }
    }
    DDReleaseSurface(&picture);
    return bRead;
}

void DDSetColorKeyColor(int nRed, BYTE bGreen, BYTE bBlue)
{
    const BYTE bRed = static_cast<BYTE>(nRed);
    if (DDIsDirect3D()) {
        D3DSTATE* pD3D = g_DD.pD3D;
        pD3D->byKeyR = bRed;
        pD3D->byKeyG = bGreen;
        pD3D->byKeyB = bBlue;
        // Direct3D keeps the key as an opaque ARGB value in its own state and sets dwTransparent
        // and dwColorKey to 0.
        pD3D->dwTransparent = 0;
        pD3D->dwKeyColor = 0xFF000000 | (bRed << 16) | (bGreen << 8) | bBlue;
        g_DD.dwColorKey = 0;
        return;
    }
    switch (g_DD.nBitsPerPixel) {
    // 16 bits: the scaled packed colour, cut to its low 16 bits.
    case 16: g_DD.dwColorKey = PackScaledPixel(bRed, bGreen, bBlue, g_DD.format) & 0xFFFF; break;
    case 32:
        g_DD.dwColorKey = (bRed << 16) | (bGreen << 8) | bBlue;
        // abyDDKey holds the key in the memory order of a 32-bit pixel: blue, green, red.
        g_DD.abyDDKey[0] = bBlue;
        g_DD.abyDDKey[1] = bGreen;
        g_DD.abyDDKey[2] = bRed;
        break;
    // 8 bits: nothing changes here; DDSetTransmit sets that key from a pixel.
    default: break;
    }
}

BOOL DDSetTransmit(const char* pszFile)
{
    DDSURFACEDATA picture;
    if (!LoadTemporary(&picture, pszFile)) {
        WriteDebugLogf("%s 生成失敗！", pszFile);
        DDReleaseSurface(&picture);
        return FALSE;
    }
    BOOL bDone = FALSE;
    {
        cSurfaceLock lock;
        if (!lock.Lock(&picture, g_DD.nBitsPerPixel)) {
            WriteDebugLogf("Lock 失敗！");
        } else {
            // m_pBits points at pixel (0, 0), the picture's top-left, at the surface's depth.
            const BYTE* p = lock.m_pBits;
            if (DDIsDirect3D()) {
                // Bytes 2, 1, 0 are passed as red, green, blue.
                DDSetColorKeyColor(p[2], p[1], p[0]);
            } else if (g_DD.nBitsPerPixel == 8) {
                g_DD.dwColorKey = p[0];
            } else if (g_DD.nBitsPerPixel == 16) {
                g_DD.dwColorKey = *reinterpret_cast<const WORD*>(p);
            } else {
                g_DD.dwColorKey = *reinterpret_cast<const DWORD*>(p);
                memcpy(g_DD.abyDDKey, p, 3);
            }
            bDone = TRUE;
        }
    }
    DDReleaseSurface(&picture);
    return bDone;
}
