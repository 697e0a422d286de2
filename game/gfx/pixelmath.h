// The graphics layer's own pixel arithmetic over plain memory and sizes: colour conversion,
// blit and fill clipping, the palette block of a palette picture, the mirrored index copy
// and the palette-index copy. The device code calls these; they need no device.
#pragma once

#include <windows.h>

#include "ddstate.h"

// Shift (zero bits below the lowest set bit, counted up to nBitCount) and maximum of a mask.
void MaskToShiftMax(DWORD dwMask, int nBitCount, int* pnShift, int* pnMax);
// The device pixel of a palette entry whose bytes 0-2 are red, green, blue at the display's
// precision.
DWORD PackEntryPixel(const BYTE* pEntry, const DDPIXELFORMATINFO& format);
// The device pixel of an 8-bit-per-channel colour scaled to the display's precision.
DWORD PackScaledPixel(int nRed, int nGreen, int nBlue, const DDPIXELFORMATINFO& format);

// A blit after clipping: destination top-left and the source rectangle (empty: nothing).
struct CLIPPEDBLT {
    int x, y;
    RECT rcSrc;
};
// Same-size copy of w x h from (sx, sy) to (x, y); each of the four sides clipped on its own.
CLIPPEDBLT ClipSameSizeBlt(int x, int y, int w, int h, int sx, int sy, int nSrcW, int nSrcH, int nDstW,
                           int nDstH);
// A scaled copy: destination and source rectangles clipped, the source moved by the scale.
struct CLIPPEDSTRETCH {
    RECT rcDst;
    RECT rcSrc;
};
// False when w or h is not above 0 (nothing to draw).
bool ClipScaledBlt(int x, int y, int w, int h, int sx, int sy, int sw, int sh, int nSrcW, int nSrcH,
                   int nDstW, int nDstH, CLIPPEDSTRETCH* pOut);
// x, y, x + w, y + h clipped to 0, 0, nW, nH side by side.
RECT ClipFillRect(int x, int y, int w, int h, int nW, int nH);
inline bool IsEmptyRect(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }

// Where column (or row) i of a picture goes when cells of nCell are mirrored (nCell 0: i).
inline int MirroredIndex(int i, int nCell)
{
    return nCell ? nCell * (i / nCell + 1) - i % nCell - 1 : i;
}

// One 8-bit picture in memory: rows of nPitch bytes, the first row on top unless bottom-up.
struct INDEXPICTURE {
    const BYTE* pBits;
    int nPitch;
    int nWidth, nHeight;
    bool bBottomUp;
};
// Copies the picture's indices into the overlap with a destination of nDstW x nDstH (rows
// of nDstPitch bytes), mirroring within cells; a row stops at its first column that falls
// outside, the copy at its first row that falls outside.
void CopyMirroredIndices(const INDEXPICTURE& src, BYTE* pDst, int nDstPitch, int nDstW, int nDstH,
                         int nMirrorW, int nMirrorH);

// Reads the 256 colours of a palette picture: entry 16 y + x from the pixel at column x,
// row 8 + y, stored as this display keeps them (Direct3D red, green, blue; 16 bits each
// component at its precision; 32 bits the pixel's bytes blue, green, red). Bytes 3 are kept.
// False when the picture is smaller than 16 x 24 or its depth is not 16 or 32 bits.
bool ReadPaletteBlock(const BYTE* pBits, int nPitchPixels, int nWidth, int nHeight, int nBpp, bool bDirect3D,
                      const DDPIXELFORMATINFO& format, BYTE* pPalette);

// The flag byte of palette entry i: PC_EXPLICIT for 0-9 and 246-255, PC_RESERVED otherwise.
BYTE PaletteEntryFlag(int i);

// For every 16-bit pixel, the first palette entry whose device pixel equals it; 0 where no
// entry matches. pOut holds nPitchPixels x nHeight bytes.
void BuildIndexCopy16(const WORD* pPixels, int nPitchPixels, int nWidth, int nHeight,
                      const DWORD* pdwEntryPixels, BYTE* pOut);
