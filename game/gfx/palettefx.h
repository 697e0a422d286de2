// Palette blending and rotation, and the angle arithmetic of the screen fades.
#pragma once

#include <windows.h>

// Entries nFirst .. nLast of pIn into pOut, each colour byte (in x nLevel + colour x
// (256 - nLevel)) >> 8 and the flag byte 1: nLevel 256 keeps the palette, 0 gives the colour.
// Only the low 8 bits of the colour arguments count; the range is cut to 0 .. 255.
void BlendPalette(BYTE* pOut, int nFirst, int nLast, int nLevel, int nRed, int nGreen, int nBlue, const BYTE* pIn);

// At 8 and 16 bits per pixel: all 256 entries of pIn into pOut, then entries nFirst .. nLast
// turned by nCount places, nDir 0 towards higher indices, 1 towards lower ones (other values
// only copy). Other depths: nothing. pOut may be pIn.
void RotatePaletteEntries(BYTE* pOut, int nFirst, int nLast, int nCount, int nDir, const BYTE* pIn);

// The picture's weight at a fade angle (degrees): t(256 sin a), 0 black .. 256 the picture.
int FadeLevel(double dAngle);
// The alpha of the black quad over the picture at a fade angle: 255 - t(255 sin a).
int FadeQuadAlpha(double dAngle);
// After a fade-out step drawn at *pdAngle: 0 and the angle moved dStep towards 0, or 1 and
// the angle back at 90 when that step was the black one. A step that is not above 0 goes to
// the end at once, so that every fade ends.
BYTE AdvanceFadeOut(double* pdAngle, double dStep);
// The mirror image for the fade-in: the angle moves towards 90 and starts again at 0.
BYTE AdvanceFadeIn(double* pdAngle, double dStep);
