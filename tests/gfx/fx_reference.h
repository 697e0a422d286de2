// Straightforward pixel-by-pixel versions of the effect kernels' rules, for comparing the
// kernels with (tests) and for measuring what the kernels save (benchmark).
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

#include "fx_move.h"
#include "fx_pictures.h"
#include "portable_math.h"

namespace fxref {

// Channels of a pixel in 0..255 and back, computed directly.
struct RGB {
    int r, g, b;
};
// At 32 bits bytes 2, 1, 0 are red, green, blue; otherwise each field is shifted, masked with its
// maximum (so maxima must be all-ones masks) and scaled with truncation, e.g. a 5-bit 16 becomes
// 16 * 255 / 31 = 131.
inline RGB Channels(DWORD p, const FXFORMAT& f)
{
    if (f.nBpp == 32) return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    return {int((p >> f.pf.nShiftR) & f.pf.nMaxR) * 255 / f.pf.nMaxR,
            int((p >> f.pf.nShiftG) & f.pf.nMaxG) * 255 / f.pf.nMaxG,
            int((p >> f.pf.nShiftB) & f.pf.nMaxB) * 255 / f.pf.nMaxB};
}
// At 32 bits byte 3 of old survives; otherwise old is unused and channels scale back with
// truncation, so 131 returns as 15, not 16.
inline DWORD Compose(RGB c, DWORD old, const FXFORMAT& f)
{
    if (f.nBpp == 32) return (old & 0xFF000000u) | DWORD(c.r) << 16 | DWORD(c.g) << 8 | DWORD(c.b);
    return DWORD(c.r * f.pf.nMaxR / 255) << f.pf.nShiftR | DWORD(c.g * f.pf.nMaxG / 255) << f.pf.nShiftG |
           DWORD(c.b * f.pf.nMaxB / 255) << f.pf.nShiftB;
}

// Each cell in the rectangle becomes the truncated mean of source rows -ry .. ry - 1 and columns
// -rx .. rx - 1 about its own offset, so range 2 averages a 4 x 4 window. Neighbours outside the
// rectangle or the source, or keys under nFlag 1, are left out; a cell with none keeps its value.
template <class T>
void BlurReference(cPicture<T>& dst, int x, int y, int w, int h, int rx, int ry, cPicture<T>& src, int sx, int sy,
                   int nFlag, const FXFORMAT& f)
{
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.View().Contains(x + i, y + j)) continue;
            // A cell whose own source position is outside the picture is not skipped here.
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

// Tiles the rectangle into nSize squares from its top-left, cutting the last blocks at w and h,
// and paints each with the truncated mean of its counted source pixels.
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
                    // The first counted pixel lends its byte 3 to v, so at 32 bits the key test
                    // below includes that byte; the write keeps each destination's own byte 3.
                    if (!n) first = p;
                    const RGB c = Channels(p, f);
                    r += c.r, g += c.g, b += c.b, ++n;
                }
            }
            // A block with nothing counted leaves the destination untouched.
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
    // Entries are blue, green, red at 32 bits but red, green, blue at display precision otherwise.
    RGB colour = f.nBpp == 32 ? RGB{pEntry[2], pEntry[1], pEntry[0]}
                              : RGB{pEntry[0] * 255 / f.pf.nMaxR, pEntry[1] * 255 / f.pf.nMaxG,
                                    pEntry[2] * 255 / f.pf.nMaxB};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            if (!dst.View().Contains(x + i, y + j) || !src.View().Contains(sx + i, sy + j)) continue;
            const T s = src.At(sx + i, sy + j);
            if (nFlag == 1 && s == f.dwKey) continue;
            RGB c = Channels(s, f);
            // Each pass halves the distance with truncation: 100 towards 20 goes 60, then 40.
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
            // A destination key takes the source whatever nFlag is.
            if (d == f.dwKey) {
                d = T(f.nBpp == 32 ? (d & 0xFF000000u) | (s & 0xFFFFFF) : s);
                continue;
            }
            const RGB a = Channels(s, f), b = Channels(d, f);
            d = T(Compose({(a.r + b.r) >> 1, (a.g + b.g) >> 1, (a.b + b.b) >> 1}, d, f));
        }
    }
}

// Reads the source at the destination's own coordinates, so it must be at least as large. Level
// 256 gives the source, 0 the colour.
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

// Rotates the w x h rectangle about (ox, oy) and puts that point at (cx, cy). Sine and cosine
// carry 10 fraction bits; the corners rotated forward give a box, widened by 2 per side, whose
// offsets (u, v) map back through the opposite angle.
template <class T>
void RotateReference(cPicture<T>& dst, int cx, int cy, int w, int h, int ox, int oy, int nAngle, cPicture<T>& src,
                     int sx, int sy, int nFlag, const FXFORMAT& f)
{
    const double t = nAngle * kRadiansPerDegree, ti = -nAngle * kRadiansPerDegree;
    const int S = int(PortableSin(t) * 1024), C = int(PortableCos(t) * 1024);
    const int Si = int(PortableSin(ti) * 1024), Ci = int(PortableCos(ti) * 1024);
    const int X[4] = {-ox, w - ox - 1, -ox, w - ox - 1}, Y[4] = {-oy, -oy, h - oy - 1, h - oy - 1};
    int xmin = INT_MAX, xmax = INT_MIN, ymin = INT_MAX, ymax = INT_MIN;
    for (int k = 0; k < 4; ++k) {
        // With arithmetic right shifts negative products round toward minus infinity: -512 >> 10
        // is -1.
        const int xt = ((X[k] * C - Y[k] * S) >> 10) + ox, yt = ((X[k] * S + Y[k] * C) >> 10) + oy;
        xmin = std::min(xmin, xt), xmax = std::max(xmax, xt), ymin = std::min(ymin, yt), ymax = std::max(ymax, yt);
    }
    for (int yy = ymin - 2; yy < ymax + 2; ++yy) {
        const int v = yy - oy;
        for (int xx = xmin - 2; xx < xmax + 2; ++xx) {
            const int u = xx - ox;
            if (!dst.View().Contains(cx + u, cy + v)) continue;
            const int srcX = ((u * Ci - v * Si) >> 10) + ox, srcY = ((u * Si + v * Ci) >> 10) + oy;
            // Positions mapping outside the rectangle or source, or onto a key under nFlag 1,
            // leave the destination alone.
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
    // L is the truncated hypotenuse; L <= nDistance means no lens, as for radius 0 or (1, 100),
    // where L is 100.
    const int L = int(std::sqrt(double(nRadius * nRadius + nDistance * nDistance)));
    if (L <= nDistance) return;
    for (int i = -nRadius; i <= nRadius; ++i) {
        for (int j = -nRadius; j <= nRadius; ++j) {
            if (!dst.View().Contains(cx + j, cy + i) || i * i + j * j > nRadius * nRadius) continue;
            const double U = std::sqrt(double(L * L - i * i - j * j));
            // Offsets add 0.5 and truncate toward zero: with radius 3, distance 4, L 5, column -3
            // gives -2.5, kept as -2, while 3 gives 3.5, kept as 3.
            const int ro = U != 0 ? int(i * nDistance / U + 0.5) : i;
            const int co = U != 0 ? int(j * nDistance / U + 0.5) : j;
            if (!src.View().Contains(scx + co, scy + ro)) continue;
            const T p = src.At(scx + co, scy + ro);
            // The key is always skipped; there is no flag.
            if (p != f.dwKey) dst.At(cx + j, cy + i) = p;
        }
    }
}

}  // namespace fxref
