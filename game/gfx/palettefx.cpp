/*
 * Blends and rotates 256-entry palette tables, and turns fade angles into levels, alphas and the
 * next angle.
 */
#include "palettefx.h"

#include <algorithm>
#include <cstring>

#include "ddstate.h"
#include "fx_move.h"
#include "numeric.h"
#include "portable_math.h"

void BlendPalette(BYTE* pOut, int nFirst, int nLast, int nLevel, int nRed, int nGreen, int nBlue, const BYTE* pIn)
{
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, 255);
    const int colour[3] = {nRed & 0xFF, nGreen & 0xFF, nBlue & 0xFF};
    for (int i = nFirst; i <= nLast; ++i) {
        const BYTE* pEntry = pIn + 4 * i;
        BYTE* pTo = pOut + 4 * i;
        // Level 128 takes entry 200 towards colour 0 as (200 x 128 + 0) >> 8 = 100.
        for (int c = 0; c < 3; ++c) pTo[c] = static_cast<BYTE>((pEntry[c] * nLevel + colour[c] * (256 - nLevel)) >> 8);
        pTo[3] = 1;
    }
}

void RotatePaletteEntries(BYTE* pOut, int nFirst, int nLast, int nCount, int nDir, const BYTE* pIn)
{
    if (g_DD.nBitsPerPixel != 8 && g_DD.nBitsPerPixel != 16) return;
    BYTE in[256 * 4];
    // pIn is copied first so that pOut may be the same table.
    memcpy(in, pIn, sizeof(in));
    memcpy(pOut, in, sizeof(in));
    nFirst = std::max(nFirst, 0);
    nLast = std::min(nLast, 255);
    const int nLength = nLast - nFirst + 1;
    if (nLength <= 0 || (nDir != 0 && nDir != 1)) return;
    // Brings any count into 0 .. nLength - 1: -1 over ten entries gives 9.
    const int nShift = ((nCount % nLength) + nLength) % nLength;
    for (int k = 0; k < nLength; ++k) {
        const int nMoved = (k + nShift) % nLength;
        // nDir 0 sends entry k to k + nShift, so over 0 .. 3 by 1 entry 3 wraps to 0; nDir 1
        // instead fetches entry k from k + nShift.
        const int nTo = nFirst + (nDir == 0 ? nMoved : k);
        const int nFrom = nFirst + (nDir == 0 ? k : nMoved);
        memcpy(pOut + 4 * nTo, in + 4 * nFrom, 4);
    }
}

int FadeLevel(double dAngle)
{
    return DoubleToInt(256 * PortableSin(dAngle * kRadiansPerDegree));
}

int FadeQuadAlpha(double dAngle)
{
    return 255 - DoubleToInt(255 * PortableSin(dAngle * kRadiansPerDegree));
}

BYTE AdvanceFadeOut(double* pdAngle, double dStep)
{
    // From 10 with step 4, calls give 6, 2 and 0 and return 0; the next call returns 1 and
    // restarts at 90.
    if (*pdAngle > 0) {
        *pdAngle = dStep > 0 ? std::max(*pdAngle - dStep, 0.0) : 0.0;
        return 0;
    }
    *pdAngle = 90;
    return 1;
}

BYTE AdvanceFadeIn(double* pdAngle, double dStep)
{
    if (*pdAngle < 90) {
        *pdAngle = dStep > 0 ? std::min(*pdAngle + dStep, 90.0) : 90.0;
        return 0;
    }
    *pdAngle = 0;
    return 1;
}
