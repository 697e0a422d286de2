// Palette variants and the per-frame colour animation: the 8-bit blend table of the
// player's palette variant, the variants' recolouring of the twelve 16-colour ramps, the
// nine pulsing tint colours of invincible characters and, in 8-bit DirectDraw, the turning
// of the eight groups of four palette entries 208 .. 239.
#pragma once

#include <windows.h>

constexpr int kPaletteVariantCount = 24;
constexpr int kAnimColourCount = 9;

// The half-and-half mix of palette colours a (drawn) and b (mixed in) is entry 256 a + b.
extern BYTE g_BlendTable[65536];

struct ANIMCOLOUR {
    DWORD dwColour;  // ARGB
    int nColourOp;   // the Direct3D colour operation used with it
};
// Entry k is the tint of invincibility kind k + 1.
extern ANIMCOLOUR g_AnimColours[kAnimColourCount];

// A variant outside 0 .. 23 counts as 0.
int ValidPaletteVariant(int nVariant);
// Recolours entries 16 .. 207 of a palette (4 bytes an entry): variant n below 12 shows ramp
// ((r - 1 + n) mod 12) + 1 in ramp r; n from 12 makes every ramp a copy of ramp n - 11.
void ApplyPaletteVariant(BYTE* pPalette, int nVariant);

// Up (*pDown 0) by nStep, turning down instead of reaching nMax; down by nStep, turning up
// instead of reaching nMin, and then 1.
int StepPingPong(int* pValue, int* pDown, int nStep, int nMin, int nMax);

// One step of the colour animation; the scene manager calls it once per frame.
void AnimateColours();
