// The kernels against straightforward pixel-by-pixel versions of the same rules, on random
// pictures with random rectangles, offsets, keys and strengths: the fast kernels must not
// change a single pixel.
#include <gtest/gtest.h>

#include <cmath>

#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"

namespace {

// Channels of a pixel in 0..255 and back, computed directly.
struct RGB {
    int r, g, b;
};
RGB Channels(DWORD p, const FXFORMAT& f)
{
    if (f.nBpp == 32) return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    return {int((p >> f.pf.nShiftR) & f.pf.nMaxR) * 255 / f.pf.nMaxR,
            int((p >> f.pf.nShiftG) & f.pf.nMaxG) * 255 / f.pf.nMaxG,
            int((p >> f.pf.nShiftB) & f.pf.nMaxB) * 255 / f.pf.nMaxB};
}
DWORD Compose(RGB c, DWORD old, const FXFORMAT& f)
{
    if (f.nBpp == 32) return (old & 0xFF000000u) | DWORD(c.r) << 16 | DWORD(c.g) << 8 | DWORD(c.b);
    return DWORD(c.r * f.pf.nMaxR / 255) << f.pf.nShiftR | DWORD(c.g * f.pf.nMaxG / 255) << f.pf.nShiftG |
           DWORD(c.b * f.pf.nMaxB / 255) << f.pf.nShiftB;
}

template <class T>
void BlurReference(cPicture<T>& dst, int x, int y, int w, int h, int rx, int ry, cPicture<T>& src, int sx, int sy,
                   int nFlag, const FXFORMAT& f)
{
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.View().Contains(x + i, y + j)) continue;
            if (nFlag == 1 && src.View().Contains(sx + i, sy + j) && src.At(sx + i, sy + j) == f.dwKey) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -ry; dy < ry; ++dy) {
                for (int dx = -rx; dx < rx; ++dx) {
                    if (j + dy < 0 || j + dy >= h || i + dx < 0 || i + dx >= w) continue;
                    if (!src.View().Contains(sx + i + dx, sy + j + dy)) continue;
                    const T p = src.At(sx + i + dx, sy + j + dy);
                    if (nFlag == 1 && p == f.dwKey) continue;
                    const RGB c = Channels(p, f);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            }
            if (n) dst.At(x + i, y + j) = T(Compose({r / n, g / n, b / n}, dst.At(x + i, y + j), f));
        }
    }
}

template <class T>
void MosaicReference(cPicture<T>& dst, int x, int y, int w, int h, int nSize, cPicture<T>& src, int sx, int sy,
                     int nFlag, const FXFORMAT& f)
{
    for (int by = 0; by < h; by += nSize) {
        for (int bx = 0; bx < w; bx += nSize) {
            int r = 0, g = 0, b = 0, n = 0;
            DWORD first = 0;
            for (int dy = 0; dy < nSize && by + dy < h; ++dy) {
                for (int dx = 0; dx < nSize && bx + dx < w; ++dx) {
                    if (!src.View().Contains(sx + bx + dx, sy + by + dy)) continue;
                    const T p = src.At(sx + bx + dx, sy + by + dy);
                    if (nFlag == 1 && p == f.dwKey) continue;
                    if (!n) first = p;
                    const RGB c = Channels(p, f);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            }
            if (!n) continue;
            const DWORD v = Compose({r / n, g / n, b / n}, first, f);
            if (nFlag == 1 && v == f.dwKey) continue;
            for (int dy = 0; dy < nSize && by + dy < h; ++dy) {
                for (int dx = 0; dx < nSize && bx + dx < w; ++dx) {
                    if (!dst.View().Contains(x + bx + dx, y + by + dy)) continue;
                    T& d = dst.At(x + bx + dx, y + by + dy);
                    d = T(f.nBpp == 32 ? (d & 0xFF000000u) | (v & 0xFFFFFF) : v);
                }
            }
        }
    }
}

template <class T>
void HalfBlendReference(cPicture<T>& dst, int x, int y, int w, int h, cPicture<T>& src, int sx, int sy, int nFlag,
                        const BYTE* pEntry, int nCount, const FXFORMAT& f)
{
    RGB colour = f.nBpp == 32 ? RGB{pEntry[2], pEntry[1], pEntry[0]}
                              : RGB{pEntry[0] * 255 / f.pf.nMaxR, pEntry[1] * 255 / f.pf.nMaxG,
                                    pEntry[2] * 255 / f.pf.nMaxB};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.View().Contains(x + i, y + j) || !src.View().Contains(sx + i, sy + j)) continue;
            const T s = src.At(sx + i, sy + j);
            if (nFlag == 1 && s == f.dwKey) continue;
            RGB c = Channels(s, f);
            for (int n = 0; n < nCount; ++n) {
                c.r = (c.r + colour.r) >> 1, c.g = (c.g + colour.g) >> 1, c.b = (c.b + colour.b) >> 1;
            }
            dst.At(x + i, y + j) = T(Compose(c, dst.At(x + i, y + j), f));
        }
    }
}

template <class T>
void HalfBltReference(cPicture<T>& dst, int x, int y, int w, int h, cPicture<T>& src, int sx, int sy, int nFlag,
                      const FXFORMAT& f)
{
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.View().Contains(x + i, y + j) || !src.View().Contains(sx + i, sy + j)) continue;
            const T s = src.At(sx + i, sy + j);
            T& d = dst.At(x + i, y + j);
            if (nFlag == 1 && s == f.dwKey) continue;
            if (d == f.dwKey) {
                d = T(f.nBpp == 32 ? (d & 0xFF000000u) | (s & 0xFFFFFF) : s);
                continue;
            }
            const RGB a = Channels(s, f), b = Channels(d, f);
            d = T(Compose({(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1}, d, f));
        }
    }
}

template <class T>
void FadeReference(cPicture<T>& dst, int nLevel, RGB colour, cPicture<T>& src, const FXFORMAT& f)
{
    for (int r = 0; r < dst.nHeight; ++r) {
        for (int c = 0; c < dst.nWidth; ++c) {
            const RGB s = Channels(src.At(c, r), f);
            const RGB out = {(s.r * nLevel + colour.r * (256 - nLevel)) >> 8,
                             (s.g * nLevel + colour.g * (256 - nLevel)) >> 8,
                             (s.b * nLevel + colour.b * (256 - nLevel)) >> 8};
            dst.At(c, r) = T(Compose(out, dst.At(c, r), f));
        }
    }
}

template <class T>
void RotateReference(cPicture<T>& dst, int cx, int cy, int w, int h, int ox, int oy, int nAngle, cPicture<T>& src,
                     int sx, int sy, int nFlag, const FXFORMAT& f)
{
    const double t = nAngle * kRadiansPerDegree, ti = -nAngle * kRadiansPerDegree;
    const int S = int(std::sin(t) * 1024), C = int(std::cos(t) * 1024);
    const int Si = int(std::sin(ti) * 1024), Ci = int(std::cos(ti) * 1024);
    const int X[4] = {-ox, w - ox - 1, -ox, w - ox - 1}, Y[4] = {-oy, -oy, h - oy - 1, h - oy - 1};
    int xmin = INT_MAX, xmax = INT_MIN, ymin = INT_MAX, ymax = INT_MIN;
    for (int k = 0; k < 4; ++k) {
        const int xt = ((X[k] * C - Y[k] * S) >> 10) + ox, yt = ((X[k] * S + Y[k] * C) >> 10) + oy;
        xmin = std::min(xmin, xt), xmax = std::max(xmax, xt), ymin = std::min(ymin, yt), ymax = std::max(ymax, yt);
    }
    for (int yy = ymin - 2; yy < ymax + 2; ++yy) {
        const int v = yy - oy;
        for (int xx = xmin - 2; xx < xmax + 2; ++xx) {
            const int u = xx - ox;
            if (!dst.View().Contains(cx + u, cy + v)) continue;
            const int srcX = ((u * Ci - v * Si) >> 10) + ox, srcY = ((u * Si + v * Ci) >> 10) + oy;
            if (srcX < 0 || srcX >= w || srcY < 0 || srcY >= h) continue;
            if (!src.View().Contains(sx + srcX, sy + srcY)) continue;
            const T p = src.At(sx + srcX, sy + srcY);
            if (nFlag == 1 && p == f.dwKey) continue;
            dst.At(cx + u, cy + v) = p;
        }
    }
}

template <class T>
void LensReference(cPicture<T>& dst, int cx, int cy, int nRadius, int nDistance, cPicture<T>& src, int scx, int scy,
                   const FXFORMAT& f)
{
    const int L = int(std::sqrt(double(nRadius * nRadius + nDistance * nDistance)));
    if (L <= nDistance) return;
    for (int i = -nRadius; i <= nRadius; ++i) {
        for (int j = -nRadius; j <= nRadius; ++j) {
            if (!dst.View().Contains(cx + j, cy + i) || i * i + j * j > nRadius * nRadius) continue;
            const double U = std::sqrt(double(L * L - i * i - j * j));
            const int ro = U != 0 ? int(i * nDistance / U + 0.5) : i;
            const int co = U != 0 ? int(j * nDistance / U + 0.5) : j;
            if (!src.View().Contains(scx + co, scy + ro)) continue;
            const T p = src.At(scx + co, scy + ro);
            if (p != f.dwKey) dst.At(cx + j, cy + i) = p;
        }
    }
}

// Random pictures and arguments for one round at one depth.
template <class T>
struct cRound {
    std::mt19937& rng;
    const FXFORMAT& f;
    cPicture<T> src, dst, expected;

    cRound(std::mt19937& r, const FXFORMAT& fmt, int nKeyPercent)
        : rng(r), f(fmt), src(Pick(8, 40), Pick(8, 40)), dst(Pick(8, 40), Pick(8, 40)), expected(1, 1)
    {
        FillRandom(&src, &rng, f.dwKey, nKeyPercent);
        FillRandom(&dst, &rng, f.dwKey, nKeyPercent);
        expected = dst;
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

const int kRounds = 150;

template <class T>
void CompareAtDepth(const FXFORMAT& f)
{
    std::mt19937 rng(1234 + f.nBpp);
    std::vector<BYTE> palette(1024);
    for (int round = 0; round < kRounds; ++round) {
        cRound<T> t(rng, f, round % 3 == 0 ? 0 : 20);
        const int x = t.Pick(-10, 20), y = t.Pick(-10, 20), sx = t.Pick(-5, 10), sy = t.Pick(-5, 10);
        const int w = t.Pick(1, 45), h = t.Pick(1, 45), nFlag = t.Pick(0, 1);
        SCOPED_TRACE(testing::Message() << "round " << round << " at " << x << "," << y << " " << w << "x" << h
                                        << " from " << sx << "," << sy << " flag " << nFlag);
        switch (round % 6) {
        case 0: {
            const int rx = t.Pick(1, 12), ry = t.Pick(1, 12);
            FxBlur(t.dst.View(), x, y, w, h, rx, ry, t.src.View(), sx, sy, nFlag, f);
            BlurReference(t.expected, x, y, w, h, rx, ry, t.src, sx, sy, nFlag, f);
            break;
        }
        case 1: {
            const int nSize = t.Pick(1, 9);
            FxMosaic(t.dst.View(), x, y, w, h, nSize, t.src.View(), sx, sy, nFlag, f);
            MosaicReference(t.expected, x, y, w, h, nSize, t.src, sx, sy, nFlag, f);
            break;
        }
        case 2: {
            const int nCount = t.Pick(1, 10), nIndex = t.Pick(0, 255);
            for (int c = 0; c < 3; ++c) {
                const int nMax = f.nBpp == 32 ? 255 : (c == 1 ? f.pf.nMaxG : c == 0 ? f.pf.nMaxR : f.pf.nMaxB);
                palette[4 * nIndex + c] = BYTE(t.Pick(0, nMax));
            }
            FxHalfBlend(t.dst.View(), x, y, w, h, t.src.View(), sx, sy, nFlag, palette.data(), nullptr, nIndex,
                        nCount, f);
            HalfBlendReference(t.expected, x, y, w, h, t.src, sx, sy, nFlag, &palette[4 * nIndex], nCount, f);
            break;
        }
        case 3:
            FxHalfBlt(t.dst.View(), x, y, w, h, t.src.View(), sx, sy, nFlag, nullptr, f);
            HalfBltReference(t.expected, x, y, w, h, t.src, sx, sy, nFlag, f);
            break;
        case 4: {
            const int nLevel = t.Pick(0, 256);
            const RGB colour = {t.Pick(0, 255), t.Pick(0, 255), t.Pick(0, 255)};
            t.src = cPicture<T>(t.dst.nWidth, t.dst.nHeight);
            FillRandom(&t.src, &rng, f.dwKey, 10);
            FxFade(t.dst.View(), nLevel, BYTE(colour.r), BYTE(colour.g), BYTE(colour.b), t.src.View(), f);
            FadeReference(t.expected, nLevel, colour, t.src, f);
            break;
        }
        case 5: {
            const int nAngle = t.Pick(-400, 400), cx = t.Pick(-5, 45), cy = t.Pick(-5, 45);
            FxRotate(t.dst.View(), cx, cy, w, h, w / 2, h / 2, nAngle, t.src.View(), sx, sy, nFlag, f);
            RotateReference(t.expected, cx, cy, w, h, w / 2, h / 2, nAngle, t.src, sx, sy, nFlag, f);
            const int nRadius = t.Pick(0, 30), nDistance = t.Pick(0, 40);
            FxLens(t.dst.View(), cx, cy, nRadius, nDistance, t.src.View(), x, y, 1000, 1000, f);
            LensReference(t.expected, cx, cy, nRadius, nDistance, t.src, x, y, f);
            break;
        }
        }
        ASSERT_TRUE(t.dst == t.expected);
    }
}

}  // namespace

TEST(KernelsAgainstReference, SixteenBits)
{
    CompareAtDepth<WORD>(Format565());
}

TEST(KernelsAgainstReference, ThirtyTwoBits)
{
    CompareAtDepth<DWORD>(Format32());
}

TEST(KernelsAgainstReference, SixteenBitsInFiveFiveFive)
{
    FXFORMAT f = Format565();
    f.pf.nShiftR = 10, f.pf.nMaxG = 31, f.dwKey = 0x7C1F;
    CompareAtDepth<WORD>(f);
}
