/*
 * Turns strip effects into lists of STRIPBLT copies, each a destination rectangle with its source
 * origin. It also gives the step of a turn effect and where each digit of a number goes. Every
 * builder clears its output first, so each call's list stands alone.
 */
#include "strips.h"

#include "fx_move.h"
#include "numeric.h"
#include "portable_math.h"

void WaveStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int nFreq, double dAmp, int nStart, int sx,
                int sy, BOOL bColumns)
{
    pOut->clear();
    const int n = bColumns ? w : h;
    if (n <= 0) return;
    // Spreads 360 degrees over the strips. Example: n 90 gives 4 degrees, so strip i uses angle
    // (nStart + 4(i + 1)) * nFreq.
    const double dStep = 360.0 / n;
    double dSum = 0;
    for (int i = 0; i < n; ++i) {
        dSum += dStep;
        const int nOffset = DoubleToInt(dAmp * PortableSin((nStart + dSum) * nFreq * kRadiansPerDegree));
        if (bColumns) {
            pOut->push_back(STRIPBLT{x + i, y + nOffset, 1, h, sx + i, sy});
        } else {
            pOut->push_back(STRIPBLT{x + nOffset, y + i, w, 1, sx, sy + i});
        }
    }
}

void SplitStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int n, int nOff, int sx, int sy,
                 BOOL bColumns)
{
    pOut->clear();
    // With n not above 0, the whole area is one unmoved strip.
    if (n <= 0) {
        pOut->push_back(STRIPBLT{x, y, w, h, sx, sy});
        return;
    }
    // The remainder is dropped. Example: w 100 and n 30 give 3 strips, and the last 10 columns are
    // not drawn.
    const int nStrips = (bColumns ? w : h) / n;
    for (int k = 0; k < nStrips; ++k) {
        // Even strips move by +nOff and odd strips by -nOff.
        const int nMove = k % 2 ? -nOff : nOff;
        if (bColumns) {
            pOut->push_back(STRIPBLT{x + k * n, y + nMove, n, h, sx + k * n, sy});
        } else {
            pOut->push_back(STRIPBLT{x + nMove, y + k * n, w, n, sx, sy + k * n});
        }
    }
}

void BurstStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int sx, int sy, int nDist)
{
    pOut->clear();
    // Fewer than 2 rows give an empty list.
    if (h < 2) return;
    // Each triangle's move: (t(nDist cos a), -t(nDist sin a)).
    static const int kAngles[8] = {150, 120, 60, 30, 210, 240, 300, 330};
    int mx[8], my[8];
    for (int k = 0; k < 8; ++k) {
        mx[k] = DoubleToInt(nDist * PortableCos(kAngles[k] * kRadiansPerDegree));
        // Negated because screen y grows downward.
        my[k] = -DoubleToInt(nDist * PortableSin(kAngles[k] * kRadiansPerDegree));
    }
    // Half the width; an odd width leaves its last column out.
    const int l = w / 2;
    auto row = [&](int k, int nRow, int c0, int c1) {
        if (c1 <= c0) return;
        pOut->push_back(STRIPBLT{x + c0 + mx[k], y + nRow + my[k], c1 - c0, 1, sx + c0, sy + nRow});
    };
    for (int i = 0; i < h / 2; ++i) {
        // The diagonal split point narrows by one column per row.
        const int ad = l - i;
        row(0, i, 0, i);
        row(1, i, i, l);
        row(2, i, l, l + ad);
        row(3, i, 2 * l - i, 2 * l);
        row(4, l + i, 0, ad);
        row(5, l + i, ad, l);
        row(6, l + i, l, l + i);
        row(7, l + i, l + i, 2 * l);
    }
}

TURNSTEP TurnStep(int x, int y, int w, int h, int nPhase, int nMode)
{
    TURNSTEP step{false, false, x, y, w, h};
    // Any mode other than 0 or 1 returns the area unchanged with bDraw false.
    if (nMode != 0 && nMode != 1) return step;
    const int nSize = nMode == 0 ? w : h;
    const int u = nSize / 2;
    if (u <= 0) return step;
    // v bounces between 0 and u - 1. Example with u 4: phases 0 to 7 give 0, 1, 2, 3, 3, 2, 1, 0.
    const int v = (nPhase / u) % 2 ? u - nPhase % u - 1 : nPhase % u;
    step.bDraw = true;
    // Flips every nSize phases, offset by u so it changes where v is largest. Example: with nSize
    // 8, phases 4 to 11 are the second side.
    step.bSecond = ((nPhase + u) / nSize) % 2 != 0;
    if (nMode == 0) {
        step.x = x + v;
        step.w = w - 2 * v;
    } else {
        step.y = y + v;
        step.h = h - 2 * v;
    }
    return step;
}

void NumberDigits(std::vector<DIGITPLACE>* pOut, int x, int w, int nValue, int nMinDigits, BOOL bCentre)
{
    pOut->clear();
    // Negative values are drawn as 0.
    if (nValue < 0) nValue = 0;
    int nDigits = 1;
    for (int v = nValue; v >= 10; v /= 10) ++nDigits;
    if (nDigits < nMinDigits) {
        // Example: value 42 with nMinDigits 4 and w 10 shifts by 20, or by 10 when centred.
        const int nShift = (nMinDigits - nDigits) * w;
        x += bCentre ? nShift / 2 : nShift;
    }
    int nPower = 1;
    for (int k = 1; k < nDigits; ++k) nPower *= 10;
    // Places the most significant digit first, one width apart.
    for (; nPower > 0; nPower /= 10, x += w) pOut->push_back(DIGITPLACE{x, nValue / nPower % 10});
}
