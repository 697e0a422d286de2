/*
 * Does the graphics layer's pixel arithmetic from its arguments alone: masks to shifts and maxima,
 * channels to packed device pixels, blit and fill clipping against both pictures, the mirrored
 * copy of 8-bit indices, and reading and matching the 256-entry palette. No function keeps state
 * or touches a device, so the callers fix the order.
 */
#include "pixelmath.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "numeric.h"

void MaskToShiftMax(DWORD dwMask, int nBitCount, int* pnShift, int* pnMax)
{
    // Counts the zero bits below the lowest set bit. Example: mask 0x07E0 with 16 bits gives shift
    // 5 and maximum 0x3F. Mask 0 stops at nBitCount and gives maximum 0, and the bound of 32 keeps
    // the shift defined.
    int nShift = 0;
    while (nShift < nBitCount && nShift < 32 && !(dwMask & (1u << nShift))) ++nShift;
    *pnShift = nShift;
    *pnMax = nShift < 32 ? static_cast<int>(dwMask >> nShift) : 0;
}

DWORD PackEntryPixel(const BYTE* pEntry, const DDPIXELFORMATINFO& f)
{
    // Each byte is masked to its channel's maximum before shifting, so a value too wide cannot
    // spill into the next channel.
    return (static_cast<DWORD>(pEntry[0] & f.nMaxR) << f.nShiftR) |
           (static_cast<DWORD>(pEntry[1] & f.nMaxG) << f.nShiftG) |
           (static_cast<DWORD>(pEntry[2] & f.nMaxB) << f.nShiftB);
}

DWORD PackScaledPixel(int nRed, int nGreen, int nBlue, const DDPIXELFORMATINFO& f)
{
    // Example: nRed 255 with nMaxR 31 gives 31, and nRed 128 gives 128 * 31 / 255 = 15.
    return (static_cast<DWORD>(nRed * f.nMaxR / 255) << f.nShiftR) |
           (static_cast<DWORD>(nGreen * f.nMaxG / 255) << f.nShiftG) |
           (static_cast<DWORD>(nBlue * f.nMaxB / 255) << f.nShiftB);
}

CLIPPEDBLT ClipSameSizeBlt(int x, int y, int w, int h, int sx, int sy, int nSrcW, int nSrcH, int nDstW,
                           int nDstH)
{
    CLIPPEDBLT out;
    RECT& src = out.rcSrc;
    // The source is first held to the source picture. A destination edge past 0 then moves its
    // left or top.
    src.left = std::max(sx, 0);
    src.top = std::max(sy, 0);
    src.right = std::min(sx + w, nSrcW);
    src.bottom = std::min(sy + h, nSrcH);
    // Example: x = -5 moves the source left edge 5 to the right and draws at column 0.
    if (x < 0) {
        src.left -= x;
        x = 0;
    }
    if (y < 0) {
        src.top -= y;
        y = 0;
    }
    // Example: nDstW 100, x 90 and a width of 20 cut the source to its left edge + 10.
    if (x + (src.right - src.left) > nDstW) src.right = src.left + nDstW - x;
    if (y + (src.bottom - src.top) > nDstH) src.bottom = src.top + nDstH - y;
    out.x = x;
    out.y = y;
    return out;
}

bool ClipScaledBlt(int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nSrcW, int nSrcH,
                   int nDstW, int nDstH, CLIPPEDSTRETCH* pOut)
{
    if (w <= 0 || h <= 0) return false;
    // Source pixels per destination pixel. Example: sw 200 over w 100 gives 2, so cutting 10
    // destination columns moves the source edge by 20.
    const double fx = static_cast<double>(sw) / w;
    const double fy = static_cast<double>(sh) / h;
    RECT& dst = pOut->rcDst;
    RECT& src = pOut->rcSrc;
    dst = RECT{x, y, x + w, y + h};
    src = RECT{std::max(sx, 0), std::max(sy, 0), std::min(sx + sw, nSrcW), std::min(sy + sh, nSrcH)};
    if (dst.left < 0) {
        src.left += DoubleToInt(-dst.left * fx);
        dst.left = 0;
    }
    if (dst.right > nDstW) {
        src.right -= DoubleToInt((dst.right - nDstW) * fx);
        dst.right = nDstW;
    }
    if (dst.top < 0) {
        src.top += DoubleToInt(-dst.top * fy);
        dst.top = 0;
    }
    if (dst.bottom > nDstH) {
        src.bottom -= DoubleToInt((dst.bottom - nDstH) * fy);
        dst.bottom = nDstH;
    }
    return true;
}

RECT ClipFillRect(int x, int y, int w, int h, int nW, int nH)
{
    // The result may be empty or inverted; callers test it with IsEmptyRect.
    return RECT{std::max(x, 0), std::max(y, 0), std::min(x + w, nW), std::min(y + h, nH)};
}

void CopyMirroredIndices(const INDEXPICTURE& src, BYTE* pDst, int nDstPitch, int nDstW, int nDstH,
                         int nMirrorW, int nMirrorH)
{
    const int nWidth = std::min(src.nWidth, nDstW);
    const int nHeight = std::min(src.nHeight, nDstH);
    for (int r = 0; r < nHeight; ++r) {
        // Example with nMirrorH 4: rows 0 to 3 go to 3, 2, 1, 0 and row 4 goes to 7. With only 6
        // rows, row 4 already falls outside and the copy stops.
        const int nDstRow = MirroredIndex(r, nMirrorH);
        if (nDstRow >= nHeight) break;
        // A bottom-up picture keeps its last row first in memory.
        const int nSrcRow = src.bBottomUp ? src.nHeight - 1 - r : r;
        const BYTE* pIn = src.pBits + static_cast<ptrdiff_t>(nSrcRow) * src.nPitch;
        BYTE* pOut = pDst + static_cast<ptrdiff_t>(nDstRow) * nDstPitch;
        // With no horizontal mirror, the row is one plain copy of the overlap.
        if (!nMirrorW) {
            memcpy(pOut, pIn, static_cast<size_t>(nWidth));
            continue;
        }
        for (int i = 0; i < nWidth; ++i) {
            const int nCol = MirroredIndex(i, nMirrorW);
            if (nCol >= nWidth) break;
            pOut[nCol] = pIn[i];
        }
    }
}

bool ReadPaletteBlock(const BYTE* pBits, int nPitchPixels, int nWidth, int nHeight, int nBpp, bool bDirect3D,
                      const DDPIXELFORMATINFO& f, BYTE* pPalette)
{
    // The palette needs 16 columns and rows 8 to 23, so the picture must be at least 16 x 24.
    if (nWidth < 16 || nHeight < 24 || (nBpp != 16 && nBpp != 32)) return false;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            BYTE* pEntry = pPalette + 4 * (16 * y + x);
            const size_t nOffset = static_cast<size_t>(8 + y) * nPitchPixels + x;
            if (nBpp == 16) {
                // 16-bit entries keep each channel's raw value at the display's precision, without
                // scaling to 0..255.
                const DWORD p = reinterpret_cast<const WORD*>(pBits)[nOffset];
                pEntry[0] = static_cast<BYTE>((p >> f.nShiftR) & f.nMaxR);
                pEntry[1] = static_cast<BYTE>((p >> f.nShiftG) & f.nMaxG);
                pEntry[2] = static_cast<BYTE>((p >> f.nShiftB) & f.nMaxB);
            } else {
                const BYTE* p = pBits + nOffset * 4;
                // The pixel's bytes are blue, green, red.
                pEntry[0] = bDirect3D ? p[2] : p[0];
                pEntry[1] = p[1];
                pEntry[2] = bDirect3D ? p[0] : p[2];
            }
        }
    }
    return true;
}

BYTE PaletteEntryFlag(int i)
{
    return (i < 10 || i >= 246) ? PC_EXPLICIT : PC_RESERVED;
}

void BuildIndexCopy16(const WORD* pPixels, int nPitchPixels, int nWidth, int nHeight,
                      const DWORD* pdwEntryPixels, BYTE* pOut)
{
    // Clears the whole pitch x height, so padding and unmatched pixels read as entry 0.
    memset(pOut, 0, static_cast<size_t>(nPitchPixels) * nHeight);
    // 16-bit pixel value -> first entry with that value (-1: none).
    std::vector<short> firstEntry(65536, -1);
    // Walks from 255 down so that a lower entry overwrites a higher one with the same pixel.
    // Example: entries 3 and 7 both 0x001F leave 3.
    for (int i = 255; i >= 0; --i) {
        // An entry pixel above 0xFFFF cannot match a 16-bit pixel, so it is skipped.
        if (pdwEntryPixels[i] <= 0xFFFF) firstEntry[pdwEntryPixels[i]] = static_cast<short>(i);
    }
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            const size_t n = static_cast<size_t>(y) * nPitchPixels + x;
            const short nEntry = firstEntry[pPixels[n]];
            if (nEntry >= 0) pOut[n] = static_cast<BYTE>(nEntry);
        }
    }
}
