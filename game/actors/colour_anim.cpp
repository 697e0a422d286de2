/*
 * Steps the shared colour animations once per call. Under Direct3D, each tint colour is a grey or
 * channel level that bounces between 16 and 240 in steps of 16, and the last one moves to the next
 * of four hues each time it turns at the bottom. Otherwise, on an 8-bit display with colour
 * animation on, eight groups of four palette entries rotate on every sixth call.
 * ApplyPaletteVariant shifts or copies the 16-colour ramps of a palette.
 */
#include "colour_anim.h"

#include <cstring>

#include "../gfx/palette.h"  // the display palette, not the palette set of the data model
#include "palettefx.h"
#include "surface.h"
#include "system.h"

BYTE g_BlendTable[65536];
ANIMCOLOUR g_AnimColours[kAnimColourCount];

namespace {

constexpr int kOpAdd = 7;        // D3DTOP_ADD
constexpr int kOpSubtract = 10;  // D3DTOP_SUBTRACT
constexpr int kRampFirst = 16, kRampLast = 207, kRampSize = 16, kRampCount = 12;
constexpr int kCycleFirst = 208, kCycleGroups = 8;

struct COLOURANIMSTATE {
    int anValue[kAnimColourCount];
    int anDown[kAnimColourCount];
    int nRainbow;  // 0 red, 1 green, 2 blue, 3 yellow
    int nCalls;    // of the 8-bit palette cycling
};
COLOURANIMSTATE s_Anim = {};

DWORD Argb(int r, int g, int b)
{
    return 0xFF000000u | static_cast<DWORD>(r) << 16 | static_cast<DWORD>(g) << 8 | static_cast<DWORD>(b);
}

void AnimateTints()
{
    const int* b = s_Anim.anValue;
    const DWORD rainbow[4] = {Argb(b[8], 0, 0), Argb(0, b[8], 0), Argb(0, 0, b[8]), Argb(b[8], b[8], 0)};
    const DWORD colours[kAnimColourCount] = {Argb(b[0], b[0], b[0]), Argb(b[1], b[1], b[1]), Argb(b[2], 0, 0),
                                            Argb(0, b[3], 0),        Argb(0, 0, b[4]),        Argb(b[5], b[5], 0),
                                            Argb(b[6], 0, b[6] / 4), Argb(b[7] / 4, 0, b[7]), rainbow[s_Anim.nRainbow]};
    for (int k = 0; k < kAnimColourCount; ++k) {
        // Colour 1 is subtracted, so it darkens; the others are added.
        g_AnimColours[k] = {colours[k], k == 1 ? kOpSubtract : kOpAdd};
        // From 0, the value runs 16, 32, ... 240, turns at 256, and runs down to 16, turning again
        // at 0.
        const int bTurned = StepPingPong(&s_Anim.anValue[k], &s_Anim.anDown[k], 16, 0, 255);
        if (k == 8 && bTurned) s_Anim.nRainbow = (s_Anim.nRainbow + 1) % 4;
    }
}

void CyclePalette()
{
    if (!g_System.m_bColorAnimation || g_DD.nBitsPerPixel != 8) return;
    // The first five calls return, and the sixth rotates and restarts the count.
    if (++s_Anim.nCalls <= 5) return;
    for (int g = 0; g < kCycleGroups; ++g)
        RotatePaletteEntries(g_DisplayPalette, kCycleFirst + 4 * g, kCycleFirst + 3 + 4 * g, 1, 1, g_DisplayPalette);
    // Only entries 208 to 239 are pushed to the hardware palette, which has 4 bytes per entry.
    if (g_DD.pPalette)
        g_DD.pPalette->SetEntries(0, kCycleFirst, 4 * kCycleGroups,
                                  reinterpret_cast<PALETTEENTRY*>(g_DisplayPalette + 4 * kCycleFirst));
    s_Anim.nCalls = 0;
}

}  // namespace

int ValidPaletteVariant(int nVariant)
{
    // A variant out of range falls back to 0.
    return nVariant >= 0 && nVariant < kPaletteVariantCount ? nVariant : 0;
}

void ApplyPaletteVariant(BYTE* pPalette, int nVariant)
{
    const int n = ValidPaletteVariant(nVariant);
    if (n < kRampCount) {
        // Entries 16 to 207 form 12 ramps of 16 entries, and variant n rotates them by n ramps.
        RotatePaletteEntries(pPalette, kRampFirst, kRampLast, kRampSize * n, 1, pPalette);
        return;
    }
    BYTE ramp[kRampSize * 4];
    // A higher variant copies one ramp over all 12: variant 12 copies ramp 1, entries 16 to 31,
    // into each of them.
    memcpy(ramp, pPalette + 4 * (kRampSize * (n - kRampCount + 1)), sizeof(ramp));
    for (int r = 1; r <= kRampCount; ++r) memcpy(pPalette + 4 * kRampSize * r, ramp, sizeof(ramp));
}

int StepPingPong(int* pValue, int* pDown, int nStep, int nMin, int nMax)
{
    if (*pDown == 0) {
        *pValue += nStep;
        // The step that would reach the maximum is undone and the direction turns, so the value
        // stays below the maximum.
        if (*pValue >= nMax) {
            *pValue -= nStep;
            *pDown = 1;
        }
        return 0;
    }
    *pValue -= nStep;
    // Answers 1 only when the value turns at the bottom.
    if (*pValue <= nMin) {
        *pValue += nStep;
        *pDown = 0;
        return 1;
    }
    return 0;
}

void AnimateColours()
{
    if (DDIsDirect3D()) AnimateTints();
    else CyclePalette();
}
