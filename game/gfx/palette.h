// Palettes and colour numbers: the project palette, the displayed palette, the rule that
// turns palette numbers into device colours, and the colour key.
#pragma once

#include <windows.h>

#include "ddstate.h"

// 256 entries of red, green, blue as the display keeps them, then the flag byte.
extern BYTE g_ProjectPalette[256 * 4];
// The palette on show: a copy of the project palette that fades and colour cycling change.
extern BYTE g_DisplayPalette[256 * 4];

// In 8-bit DirectDraw, the displayed palette onto the device (taking back a tint).
void DDShowDisplayPalette();
// Device colour of a palette number; 0 (and a trace line) above 255.
DWORD PalNumToRGB(DWORD dwPalNum);
// DirectDraw pixel value of a palette entry at the display's precision.
DWORD PalEntryToPixel(const BYTE* pEntry);
// DirectDraw above 8 bits: the primary surface's shifts and maxima.
BOOL DDReadPixelFormat(DDPIXELFORMATINFO* pFormat);
// Loads the project palette from a palette picture (colour table, then the 16 x 16 block
// from row 8 at 16 and 32 bits).
BOOL DDLoadPaletteFromFile(BYTE* pPalette, const char* pszFile);
// Only the low byte of nRed counts.
void DDSetColorKeyColor(int nRed, BYTE bGreen, BYTE bBlue);
// The colour key becomes the top-left pixel of the picture.
BOOL DDSetTransmit(const char* pszFile);
