#include "fx_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "numeric.h"
#include "portable_math.h"

namespace {

// Source offsets of the lens for one distance from the centre along one axis and the
// other: row offsets for +i and -i, column offsets for +j and -j.
struct LENSOFFSETS {
    std::vector<int> rowPlus, rowMinus, colPlus, colMinus;
};

// The lens mapping of one quarter of the disc serves all four quarters: U depends on
// i^2 + j^2 alone, and (-x) / U is exactly -(x / U), so one square root and two divisions
// give the offsets of up to four pixels: those of the pixel a rows and b columns (a, b >= 0)
// from the centre.
struct LENSOFFSET {
    int rowPlus, rowMinus, colPlus, colMinus;
};

LENSOFFSET LensOffset(int64_t a, int64_t b, double LL, double D)
{
    const double U = std::sqrt(LL - static_cast<double>(a * a) - static_cast<double>(b * b));
    if (U == 0) return {int(a), -int(a), int(b), -int(b)};
    const double qa = static_cast<double>(a) * D / U, qb = static_cast<double>(b) * D / U;
    return {DoubleToInt(qa + 0.5), DoubleToInt(-qa + 0.5), DoubleToInt(qb + 0.5), DoubleToInt(-qb + 0.5)};
}

// The last column of the disc of radius^2 rr in the row a from its centre: the largest j
// with j^2 + a^2 <= rr.
int64_t DiscHalfWidth(int64_t a, int64_t rr)
{
    int64_t jr = DoubleToInt(std::sqrt(static_cast<double>(rr - a * a)));
    while (jr * jr + a * a > rr) --jr;
    while ((jr + 1) * (jr + 1) + a * a <= rr) ++jr;
    return jr;
}

template <class T>
void LensPixels(const FXPICTURE& dst, int cx, int cy, int nRadius, int nDistance, int64_t L, const FXPICTURE& src,
                int scx, int scy, int nViewW, int nViewH, DWORD dwKey)
{
    // The source is read inside the display and inside the source picture.
    const int64_t nReadW = std::min(nViewW, src.nWidth), nReadH = std::min(nViewH, src.nHeight);
    const double LL = static_cast<double>(L) * static_cast<double>(L);
    const double D = nDistance;
    const int64_t r = nRadius, rr = r * r;
    // Distances a whose row below (cy + a) or above (cy - a) the destination has.
    const int64_t H = dst.nHeight;
    int64_t aLo = INT64_MAX, aHi = -1;
    if (H - 1 - cy >= 0) aLo = std::max<int64_t>(0, -int64_t(cy)), aHi = H - 1 - cy;
    if (cy >= 0) aLo = std::min(aLo, std::max<int64_t>(0, cy - H + 1)), aHi = std::max<int64_t>(aHi, cy);
    LENSOFFSETS o;
    for (int64_t a = aLo; a <= std::min(aHi, r); ++a) {
        const bool bBelow = cy + a < dst.nHeight && cy + a >= 0;
        const bool bAbove = a > 0 && cy - a >= 0 && cy - a < dst.nHeight;
        if (!bBelow && !bAbove) continue;
        // The columns of the disc in these rows that the destination has.
        const int64_t jr = DiscHalfWidth(a, rr);
        const int64_t jA = std::max(-jr, -int64_t(cx)), jB = std::min(jr, int64_t(dst.nWidth) - 1 - cx);
        if (jA > jB) continue;
        const int64_t bLo = jA <= 0 && jB >= 0 ? 0 : std::min(std::abs(jA), std::abs(jB));
        const int64_t bHi = std::max(std::abs(jA), std::abs(jB));
        const size_t nCount = static_cast<size_t>(bHi - bLo + 1);
        o.rowPlus.resize(nCount), o.rowMinus.resize(nCount), o.colPlus.resize(nCount), o.colMinus.resize(nCount);
        for (int64_t b = bLo; b <= bHi; ++b) {
            const size_t k = static_cast<size_t>(b - bLo);
            const LENSOFFSET q = LensOffset(a, b, LL, D);
            o.rowPlus[k] = q.rowPlus, o.rowMinus[k] = q.rowMinus, o.colPlus[k] = q.colPlus, o.colMinus[k] = q.colMinus;
        }
        for (int side = 0; side < 2; ++side) {
            if (!(side ? bAbove : bBelow)) continue;
            const int64_t i = side ? -a : a;
            const std::vector<int>& rows = side ? o.rowMinus : o.rowPlus;
            T* d = FxPixelRow<T>(dst, cy + i) + cx;
            auto put = [&](int64_t j, size_t k, int co) {
                const int64_t sr = scy + rows[k], sc = scx + co;
                if (sr < 0 || sc < 0 || sr >= nReadH || sc >= nReadW) return;
                const T p = FxPixelRow<T>(src, sr)[sc];
                if (p != dwKey) d[j] = p;
            };
            for (int64_t j = jA; j <= std::min<int64_t>(jB, -1); ++j) put(j, size_t(-j - bLo), o.colMinus[size_t(-j - bLo)]);
            for (int64_t j = std::max<int64_t>(jA, 0); j <= jB; ++j) put(j, size_t(j - bLo), o.colPlus[size_t(j - bLo)]);
        }
    }
}

// sin and cos of an angle in degrees, times 1024, cut towards zero.
void FixedSinCos(int nAngle, int64_t* pS, int64_t* pC)
{
    const double theta = nAngle * kRadiansPerDegree;
    *pS = DoubleToInt(PortableSin(theta) * 1024);
    *pC = DoubleToInt(PortableCos(theta) * 1024);
}

// Arithmetic shift by 10, rounding towards minus infinity (signed shifts are arithmetic
// with this compiler).
inline int64_t Fixed(int64_t v)
{
    return v >> 10;
}

// Bounding box of the turned corner pixels in the rectangle's coordinates, two pixels wider
// on every side; the maxima are exclusive.
struct TURNEDBOX {
    int64_t xmin, xmax, ymin, ymax;
};

TURNEDBOX TurnedBox(int nWidth, int nHeight, int ox, int oy, int nAngle)
{
    int64_t S, C;
    FixedSinCos(nAngle, &S, &C);
    const int64_t cornersX[4] = {-ox, int64_t(nWidth) - ox - 1, -ox, int64_t(nWidth) - ox - 1};
    const int64_t cornersY[4] = {-oy, -oy, int64_t(nHeight) - oy - 1, int64_t(nHeight) - oy - 1};
    TURNEDBOX box = {INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN};
    for (int k = 0; k < 4; ++k) {
        const int64_t X = cornersX[k], Y = cornersY[k];
        const int64_t xt = Fixed(X * C - Y * S) + ox, yt = Fixed(X * S + Y * C) + oy;
        box.xmin = std::min(box.xmin, xt);
        box.xmax = std::max(box.xmax, xt);
        box.ymin = std::min(box.ymin, yt);
        box.ymax = std::max(box.ymax, yt);
    }
    box.xmin -= 2, box.ymin -= 2, box.xmax += 2, box.ymax += 2;
    return box;
}

template <class T>
void RotatePixels(const FXPICTURE& dst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
                  const FXPICTURE& src, int sx, int sy, bool bKeyed, DWORD dwKey)
{
    int64_t Si, Ci;
    FixedSinCos(-nAngle, &Si, &Ci);
    const TURNEDBOX box = TurnedBox(nWidth, nHeight, ox, oy, nAngle);
    const int64_t xmin = box.xmin, xmax = box.xmax, ymin = box.ymin, ymax = box.ymax;
    // Only rows and columns whose destination pixel exists: cy + y - oy in 0..height - 1.
    const int64_t y0 = std::max(ymin, int64_t(oy) - cy), y1 = std::min(ymax, int64_t(oy) - cy + dst.nHeight);
    const int64_t x0 = std::max(xmin, int64_t(ox) - cx), x1 = std::min(xmax, int64_t(ox) - cx + dst.nWidth);
    if (x0 >= x1) return;
    // Rectangle columns and rows that exist in the source: [c0, c1) and [r0, r1).
    const int64_t c0 = std::max<int64_t>(0, -int64_t(sx)), c1 = std::min<int64_t>(nWidth, int64_t(src.nWidth) - sx);
    const int64_t r0 = std::max<int64_t>(0, -int64_t(sy)), r1 = std::min<int64_t>(nHeight, int64_t(src.nHeight) - sy);
    if (c0 >= c1 || r0 >= r1) return;
    const uint64_t nCols = uint64_t(c1 - c0), nRows = uint64_t(r1 - r0);
    const T* pFirst = FxPixelRow<T>(src, sy + r0) + sx + c0;
    for (int64_t yy = y0; yy < y1; ++yy) {
        const int64_t v = yy - oy;
        T* d = FxPixelRow<T>(dst, cy + v) + cx;
        int64_t u = x0 - ox;
        // u C' - v S' and u S' + v C' step by C' and S' along the row.
        int64_t a = u * Ci - v * Si, b = u * Si + v * Ci;
        for (int64_t xx = x0; xx < x1; ++xx, ++u, a += Ci, b += Si) {
            const uint64_t col = uint64_t(Fixed(a) + ox - c0), row = uint64_t(Fixed(b) + oy - r0);
            if (col >= nCols || row >= nRows) continue;
            const T p = pFirst[int64_t(row) * src.nPitch + int64_t(col)];
            if (bKeyed && p == dwKey) continue;
            d[u] = p;
        }
    }
}

}  // namespace

int FxLensLength(int nRadius, int nDistance)
{
    if (nRadius < 0 || nDistance < 0) return 0;
    const double L = std::sqrt(static_cast<double>(nRadius) * nRadius + static_cast<double>(nDistance) * nDistance);
    const int64_t nL = static_cast<int64_t>(L);
    if (nL <= nDistance || nL > INT32_MAX) return 0;
    return static_cast<int>(nL);
}

RECT FxLensArea(int cx, int cy, int nRadius)
{
    const int64_t r = nRadius;
    return FxArea(cx - r, cy - r, cx + r + 1, cy + r + 1);
}

RECT FxLensSourceArea(int nRadius, int nDistance, int scx, int scy)
{
    const int64_t L = FxLensLength(nRadius, nDistance);
    if (!L) return RECT{};
    const double LL = static_cast<double>(L) * static_cast<double>(L);
    const int64_t r = nRadius, rr = r * r;
    // Along a row of the disc the offsets grow with the distance from the centre while U is
    // not 0; U is 0 at most at the row's last column, so the extremes lie in its last two.
    int64_t nTop = 0, nBottom = 0, nLeft = 0, nRight = 0;
    for (int64_t a = 0; a <= r; ++a) {
        const int64_t jr = DiscHalfWidth(a, rr);
        for (int64_t b = std::max<int64_t>(jr - 1, 0); b <= jr; ++b) {
            const LENSOFFSET q = LensOffset(a, b, LL, nDistance);
            nTop = std::min<int64_t>(nTop, q.rowMinus), nBottom = std::max<int64_t>(nBottom, q.rowPlus);
            nLeft = std::min<int64_t>(nLeft, q.colMinus), nRight = std::max<int64_t>(nRight, q.colPlus);
        }
    }
    return FxArea(scx + nLeft, scy + nTop, scx + nRight + 1, scy + nBottom + 1);
}

RECT FxRotateArea(int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle)
{
    const TURNEDBOX box = TurnedBox(nWidth, nHeight, ox, oy, nAngle);
    const int64_t dx = int64_t(cx) - ox, dy = int64_t(cy) - oy;
    return FxArea(dx + box.xmin, dy + box.ymin, dx + box.xmax, dy + box.ymax);
}

void FxLens(const FXPICTURE& dst, int cx, int cy, int nRadius, int nDistance, const FXPICTURE& src, int scx, int scy,
            int nViewW, int nViewH, const FXFORMAT& fmt)
{
    const int L = FxLensLength(nRadius, nDistance);
    if (!L) return;
    if (fmt.nBpp == 8) {
        LensPixels<BYTE>(dst, cx, cy, nRadius, nDistance, L, src, scx, scy, nViewW, nViewH, fmt.dwKey);
    } else if (fmt.nBpp == 16) {
        LensPixels<WORD>(dst, cx, cy, nRadius, nDistance, L, src, scx, scy, nViewW, nViewH, fmt.dwKey);
    } else if (fmt.nBpp == 32) {
        LensPixels<DWORD>(dst, cx, cy, nRadius, nDistance, L, src, scx, scy, nViewW, nViewH, fmt.dwKey);
    }
}

void FxRotate(const FXPICTURE& dst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
              const FXPICTURE& src, int sx, int sy, int nFlag, const FXFORMAT& fmt)
{
    const bool bKeyed = nFlag == 1;
    if (fmt.nBpp == 8) {
        RotatePixels<BYTE>(dst, cx, cy, nWidth, nHeight, ox, oy, nAngle, src, sx, sy, bKeyed, fmt.dwKey);
    } else if (fmt.nBpp == 16) {
        RotatePixels<WORD>(dst, cx, cy, nWidth, nHeight, ox, oy, nAngle, src, sx, sy, bKeyed, fmt.dwKey);
    } else if (fmt.nBpp == 32) {
        RotatePixels<DWORD>(dst, cx, cy, nWidth, nHeight, ox, oy, nAngle, src, sx, sy, bKeyed, fmt.dwKey);
    }
}
