// Blend and colour kernels: a picture pulled towards a palette colour, a picture mixed half
// and half over the destination, and a whole screen faded towards a colour.
#pragma once

#include "pixelfx.h"

// Draws the source rectangle (sx, sy, nWidth, nHeight) at (x, y), every pixel moved nCount
// times half way towards palette entry dwPalNum & 0xFF (8 bits: through the blend table).
// pPalette is laid out as the display keeps it (16 bits: red, green, blue at the display's
// precision; 32 bits: blue, green, red). nFlag 1: source pixels equal to the key are skipped.
void FxHalfBlend(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx, int sy,
                 int nFlag, const BYTE* pPalette, const BYTE* pBlendTable, DWORD dwPalNum, int nCount,
                 const FXFORMAT& fmt);

// Draws the source rectangle at (x, y) mixed half and half with the destination. 8 bits:
// the blend table, index 0 is transparent in the source and shows the source in the
// destination; 16 and 32 bits: a destination pixel equal to the key shows the source.
void FxHalfBlt(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx, int sy,
               int nFlag, const BYTE* pBlendTable, const FXFORMAT& fmt);

// The same for 32-bit read-back copies of the texture back end: the key is 0, the mix is
// written opaque (byte 3 = 0xFF) and a transparent destination pixel gets no special case.
void FxHalfBltOpaque32(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, const FXPICTURE& src, int sx,
                       int sy, int nFlag);

// Writes the destination as the source at the same place weighted nLevel / 256 plus the
// colour (bRed, bGreen, bBlue) weighted (256 - nLevel) / 256, over the part both cover.
void FxFade(const FXPICTURE& dst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, const FXPICTURE& src,
            const FXFORMAT& fmt);
