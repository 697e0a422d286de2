// Drawing primitives built on the blits (numbers from a digit strip, wave, split, card turn
// and burst) and the screen fades every scene runs when it ends and starts.
#pragma once

#include <windows.h>

#include "surface.h"

// Each digit of nValue as the cell w x h at sx + w x digit, sy of the digit strip, from x,
// moved right to fill nMinDigits (half of that when bCentre).
void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpDigits, int sx, int sy,
                  int nFlag, int nValue, int nMinDigits, BOOL bCentre);
// Columns (bColumns) or rows of 1 pixel offset by dAmp x sine: nFreq waves across the
// picture, starting at the phase nStart degrees.
void DDWaveBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFreq, double dAmp, int nStart,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag, BOOL bColumns);
// Strips n wide (or high) shifted by nOff one way and the other in turn; n <= 0 copies.
void DDSplitBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, int nOff, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nFlag, BOOL bColumns);
// A spinning card showing lpSrc1 and lpSrc2 by turns as nPhase counts up; nMode 0 turns
// about the vertical centre line, 1 about the horizontal one.
void DDTurnBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc1, int sx1, int sy1,
               DDSURFACEDATA* lpSrc2, int sx2, int sy2, int sw, int sh, int nFlag, int nPhase, int nMode);
// The picture cut into eight triangles moved nDist outwards.
void DDBurstBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nDist,
                int nFlag);

// One step of the screen fade-out; 1 when the screen has become the colour (Direct3D:
// black). At 8 bits the palette entries nFirst .. nLast of pShown are blended from
// pPalette and shown; above 8 bits the picture is weighed against the colour. bReset jumps
// to the end.
BYTE DDFadeOutScreen(BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
                     const BYTE* pPalette, BYTE bReset);
// One step of the screen fade-in from the colour; 1 when the picture is whole again.
BYTE DDFadeInScreen(BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
                    const BYTE* pPalette, BYTE bReset);
