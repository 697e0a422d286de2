#include "fx_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

template <class T>
T* PixelRow(const FXPICTURE& pic, int64_t r)
{
    return reinterpret_cast<T*>(pic.pBits) + r * pic.nPitch;
}

template <class T>
void LensPixels(const FXPICTURE& dst, int cx, int cy, int nRadius, int nDistance, int64_t L, const FXPICTURE& src,
                int scx, int scy, int nViewW, int nViewH, DWORD dwKey)
{
    // The source is read inside the display and inside the source picture.
    const int64_t nReadW = std::min(nViewW, src.nWidth), nReadH = std::min(nViewH, src.nHeight);
    const double LL = static_cast<double>(L) * static_cast<double>(L);
    const int64_t r = nRadius, rr = r * r;
    const int64_t i0 = std::max(-r, -int64_t(cy)), i1 = std::min(r, int64_t(dst.nHeight) - 1 - cy);
    for (int64_t i = i0; i <= i1; ++i) {
        // The columns of the disc in this row: j^2 <= r^2 - i^2.
        int64_t jr = static_cast<int64_t>(std::sqrt(static_cast<double>(rr - i * i)));
        while (jr * jr + i * i > rr) --jr;
        while ((jr + 1) * (jr + 1) + i * i <= rr) ++jr;
        const int64_t j0 = std::max(-jr, -int64_t(cx)), j1 = std::min(jr, int64_t(dst.nWidth) - 1 - cx);
        T* d = PixelRow<T>(dst, cy + i) + cx;
        for (int64_t j = j0; j <= j1; ++j) {
            const double U = std::sqrt(LL - static_cast<double>(i * i) - static_cast<double>(j * j));
            int64_t ro = i, co = j;
            if (U != 0) {
                ro = static_cast<int64_t>(static_cast<double>(i * nDistance) / U + 0.5);
                co = static_cast<int64_t>(static_cast<double>(j * nDistance) / U + 0.5);
            }
            const int64_t sr = scy + ro, sc = scx + co;
            if (sr < 0 || sc < 0 || sr >= nReadH || sc >= nReadW) continue;
            const T p = PixelRow<T>(src, sr)[sc];
            if (p != dwKey) d[j] = p;
        }
    }
}

// sin and cos of an angle in degrees, times 1024, cut towards zero.
void FixedSinCos(int nAngle, int64_t* pS, int64_t* pC)
{
    const double theta = nAngle * kRadiansPerDegree;
    *pS = static_cast<int64_t>(std::sin(theta) * 1024);
    *pC = static_cast<int64_t>(std::cos(theta) * 1024);
}

// Arithmetic shift by 10, rounding towards minus infinity.
inline int64_t Fixed(int64_t v)
{
    return v >= 0 ? v >> 10 : -((-v + 1023) >> 10);
}

template <class T>
void RotatePixels(const FXPICTURE& dst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
                  const FXPICTURE& src, int sx, int sy, bool bKeyed, DWORD dwKey)
{
    int64_t S, C, Si, Ci;
    FixedSinCos(nAngle, &S, &C);
    FixedSinCos(-nAngle, &Si, &Ci);
    // Bounding box of the turned corner pixels, two pixels wider on every side.
    const int64_t cornersX[4] = {-ox, int64_t(nWidth) - ox - 1, -ox, int64_t(nWidth) - ox - 1};
    const int64_t cornersY[4] = {-oy, -oy, int64_t(nHeight) - oy - 1, int64_t(nHeight) - oy - 1};
    int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    for (int k = 0; k < 4; ++k) {
        const int64_t X = cornersX[k], Y = cornersY[k];
        const int64_t xt = Fixed(X * C - Y * S) + ox, yt = Fixed(X * S + Y * C) + oy;
        xmin = std::min(xmin, xt);
        xmax = std::max(xmax, xt);
        ymin = std::min(ymin, yt);
        ymax = std::max(ymax, yt);
    }
    xmin -= 2, ymin -= 2, xmax += 2, ymax += 2;
    // Only rows and columns whose destination pixel exists: cy + y - oy in 0..height - 1.
    const int64_t y0 = std::max(ymin, int64_t(oy) - cy), y1 = std::min(ymax, int64_t(oy) - cy + dst.nHeight);
    const int64_t x0 = std::max(xmin, int64_t(ox) - cx), x1 = std::min(xmax, int64_t(ox) - cx + dst.nWidth);
    if (x0 >= x1) return;
    const int64_t nSrcW = std::min<int64_t>(nWidth, int64_t(src.nWidth) - sx);
    const int64_t nSrcH = std::min<int64_t>(nHeight, int64_t(src.nHeight) - sy);
    for (int64_t yy = y0; yy < y1; ++yy) {
        const int64_t v = yy - oy;
        T* d = PixelRow<T>(dst, cy + v) + cx;
        int64_t u = x0 - ox;
        // u C' - v S' and u S' + v C' step by C' and S' along the row.
        int64_t a = u * Ci - v * Si, b = u * Si + v * Ci;
        for (int64_t xx = x0; xx < x1; ++xx, ++u, a += Ci, b += Si) {
            const int64_t srcX = Fixed(a) + ox, srcY = Fixed(b) + oy;
            if (srcX < 0 || srcY < 0 || srcX >= nSrcW || srcY >= nSrcH) continue;
            if (sx + srcX < 0 || sy + srcY < 0) continue;
            const T p = PixelRow<T>(src, sy + srcY)[sx + srcX];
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
