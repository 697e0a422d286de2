/*
 * Turns each drawing primitive into rectangle blits. The strip and digit geometry comes from the
 * strip functions and each piece goes to DDBltRect, while the card turn is one DDBlt of whichever
 * picture its step shows. Fades keep one angle per direction and back end in file-level state, one
 * step per call. Direct3D darkens the back buffer with a black quad; DirectDraw blends the palette
 * at 8 bits, or weighs the kept picture against the colour above 8 bits.
 */
#include "transitions.h"

#include <algorithm>
#include <vector>

#include "blit.h"
#include "effects.h"
#include "palettefx.h"
#include "strips.h"

namespace {

void DrawStrips(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc, const std::vector<STRIPBLT>& strips, int nFlag)
{
    for (const STRIPBLT& s : strips) DDBltRect(lpDst, s.x, s.y, s.w, s.h, lpSrc, s.sx, s.sy, nFlag);
}

// The fade angles (degrees) of each back end; each fade puts its own back when it ends.
struct FADEANGLES {
    // Each angle starts at the value its fade begins from: out runs from 90, in runs from 0.
    double dOut = 90;
    double dIn = 0;
};
// Separate angles per back end, so a fade begun in one mode never continues with the other mode's
// angle.
FADEANGLES g_FadeD3D, g_FadeDD;

// Direct3D: a black quad of the given alpha over the back buffer.
void DrawBlackQuad(int nAlpha)
{
    DDSURFACEDATA* lpTarget = &BackBufferSD;
    // While drawing is virtual, the quad goes onto the virtual back buffer.
    DDRedirectBackBuffer(&lpTarget);
    if (!DDHasTarget(lpTarget)) return;
    BLITVERTEX quad[4];
    // The -0.5 shift is the Direct3D 9 half-pixel offset, so the quad covers whole pixels. The
    // colour is black, with the alpha in the top byte.
    MakeQuad(quad, -0.5f, -0.5f, lpTarget->nWidth - 0.5f, lpTarget->nHeight - 0.5f, DWORD(nAlpha & 0xFF) << 24, 0, 0,
             1, 1);
    SetStageOps(D3DTOP_SELECTARG2, D3DTA_TEXTURE, D3DTOP_SELECTARG2, D3DTA_TEXTURE);
    DDDrawQuad(lpTarget, quad, nullptr);
}

// DirectDraw: the screen at a fade level. 8 bits: the palette; 16 and 32 bits: the copy of
// the picture taken at the fade's start, weighed against the colour.
void DrawFadeLevel(int nLevel, BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue,
                   const BYTE* pPalette)
{
    if (g_DD.nBitsPerPixel == 8) {
        // The range is clipped to the 256 palette entries; a range that is empty after clipping
        // changes nothing.
        nFirst = std::max(nFirst, 0);
        nLast = std::min(nLast, 255);
        if (nFirst > nLast) return;
        BlendPalette(pShown, nFirst, nLast, nLevel, nRed, nGreen, nBlue, pPalette);
        if (g_DD.pPalette)
            g_DD.pPalette->SetEntries(0, DWORD(nFirst), DWORD(nLast - nFirst + 1),
                                      reinterpret_cast<PALETTEENTRY*>(pShown + 4 * nFirst));
    } else if (g_DD.nBitsPerPixel == 16 || g_DD.nBitsPerPixel == 32) {
        DDFade_UnPal(&BackBufferSD, nLevel, BYTE(nRed), BYTE(nGreen), BYTE(nBlue), &FadeSD);
    }
}

void KeepPictureForFade()
{
    // Only above 8 bits, where each fade step works from a copy of the whole back buffer.
    if (g_DD.nBitsPerPixel > 8) DDBltRect(&FadeSD, 0, 0, BackBufferSD.nWidth, BackBufferSD.nHeight, &BackBufferSD, 0, 0, 0);
}

// One step of a fade on either back end: the angle put at the end when asked, the picture
// kept at the fade's first step, the screen drawn at the angle, the angle moved on.
BYTE FadeStep(bool bOut, BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
              const BYTE* pPalette, BYTE bReset)
{
    const bool bDirect3D = DDIsDirect3D();
    FADEANGLES& angles = bDirect3D ? g_FadeD3D : g_FadeDD;
    double& a = bOut ? angles.dOut : angles.dIn;
    // bReset puts the angle at the fade's end (out 0, in 90), so this call draws the finished
    // state.
    if (bReset) a = bOut ? 0 : 90;
    if (bDirect3D) {
        DrawBlackQuad(FadeQuadAlpha(a));
    } else {
        // The picture is kept only at the starting angle, the first step; later steps weigh that
        // copy, not the already faded back buffer.
        if (a == (bOut ? 90 : 0)) KeepPictureForFade();
        DrawFadeLevel(FadeLevel(a), pShown, nFirst, nLast, nRed, nGreen, nBlue, pPalette);
    }
    return bOut ? AdvanceFadeOut(&a, dStep) : AdvanceFadeIn(&a, dStep);
}

}  // namespace

void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpDigits, int sx, int sy,
                  int nFlag, int nValue, int nMinDigits, BOOL bCentre)
{
    std::vector<DIGITPLACE> places;
    NumberDigits(&places, x, w, nValue, nMinDigits, bCentre);
    // Digit d comes from the cell at sx + w x d; for example, with w 16, digit 7 is read from sx +
    // 112.
    for (const DIGITPLACE& d : places) DDBltRect(lpDst, d.x, y, w, h, lpDigits, sx + w * d.nDigit, sy, nFlag);
}

void DDWaveBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFreq, double dAmp, int nStart,
               DDSURFACEDATA* lpSrc, int sx, int sy, int nFlag, BOOL bColumns)
{
    std::vector<STRIPBLT> strips;
    WaveStrips(&strips, x, y, w, h, nFreq, dAmp, nStart, sx, sy, bColumns);
    DrawStrips(lpDst, lpSrc, strips, nFlag);
}

void DDSplitBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, int nOff, DDSURFACEDATA* lpSrc, int sx,
                int sy, int nFlag, BOOL bColumns)
{
    std::vector<STRIPBLT> strips;
    SplitStrips(&strips, x, y, w, h, n, nOff, sx, sy, bColumns);
    DrawStrips(lpDst, lpSrc, strips, nFlag);
}

void DDTurnBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc1, int sx1, int sy1,
               DDSURFACEDATA* lpSrc2, int sx2, int sy2, int sw, int sh, int nFlag, int nPhase, int nMode)
{
    const TURNSTEP step = TurnStep(x, y, w, h, nPhase, nMode);
    if (!step.bDraw) return;
    // Both pictures use the same sw x sh source size; only the source origin changes.
    if (step.bSecond)
        DDBlt(lpDst, step.x, step.y, step.w, step.h, lpSrc2, sx2, sy2, sw, sh, nFlag);
    else
        DDBlt(lpDst, step.x, step.y, step.w, step.h, lpSrc1, sx1, sy1, sw, sh, nFlag);
}

void DDBurstBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int nDist,
                int nFlag)
{
    std::vector<STRIPBLT> strips;
    BurstStrips(&strips, x, y, w, h, sx, sy, nDist);
    DrawStrips(lpDst, lpSrc, strips, nFlag);
}

BYTE DDFadeOutScreen(BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
                     const BYTE* pPalette, BYTE bReset)
{
    return FadeStep(true, pShown, nFirst, nLast, nRed, nGreen, nBlue, dStep, pPalette, bReset);
}

BYTE DDFadeInScreen(BYTE* pShown, int nFirst, int nLast, int nRed, int nGreen, int nBlue, double dStep,
                    const BYTE* pPalette, BYTE bReset)
{
    return FadeStep(false, pShown, nFirst, nLast, nRed, nGreen, nBlue, dStep, pPalette, bReset);
}
