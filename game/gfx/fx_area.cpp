#include "fx_area.h"

#include <algorithm>
#include <cstdint>

namespace {

// Channel sums of a set of pixels: red, green, blue in 0..255 and the number of pixels.
struct SUMS {
    int r = 0, g = 0, b = 0, n = 0;
};

// Reading and writing the pixels of one depth in the effects' working range.
struct DEPTH16 {
    const cChannels16& ch;
    DWORD Get(const FXPICTURE& pic, int c, int r) const { return pic.Row16(r)[c]; }
    void Add(SUMS& s, DWORD p, int sign) const
    {
        s.r += sign * ch.Red(p);
        s.g += sign * ch.Green(p);
        s.b += sign * ch.Blue(p);
        s.n += sign;
    }
    // The averaged pixel as it is compared with the key.
    DWORD Value(int r, int g, int b, DWORD) const { return ch.Pack(r, g, b); }
    void Put(const FXPICTURE& pic, int c, int r, DWORD v) const { pic.Row16(r)[c] = static_cast<WORD>(v); }
};

struct DEPTH32 {
    DWORD Get(const FXPICTURE& pic, int c, int r) const { return pic.Row32(r)[c]; }
    void Add(SUMS& s, DWORD p, int sign) const
    {
        s.r += sign * static_cast<int>((p >> 16) & 0xFF);
        s.g += sign * static_cast<int>((p >> 8) & 0xFF);
        s.b += sign * static_cast<int>(p & 0xFF);
        s.n += sign;
    }
    // The averaging leaves byte 3 open; the value compared with the key takes it from the
    // first pixel averaged, so that an opaque average never reads as transparent.
    DWORD Value(int r, int g, int b, DWORD first) const
    {
        return (first & 0xFF000000u) | static_cast<DWORD>(r) << 16 | static_cast<DWORD>(g) << 8 | static_cast<DWORD>(b);
    }
    void Put(const FXPICTURE& pic, int c, int r, DWORD v) const
    {
        DWORD& d = pic.Row32(r)[c];
        d = (d & 0xFF000000u) | (v & 0xFFFFFFu);
    }
};

template <class Depth>
void MosaicBlocks(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nSize, const FXPICTURE& src,
                  int sx, int sy, bool bKeyed, DWORD dwKey, const Depth& px)
{
    // Only blocks with a cell inside the destination are visited.
    const int64_t nRowEnd = std::min<int64_t>(nHeight, int64_t(dst.nHeight) - y);
    const int64_t nColEnd = std::min<int64_t>(nWidth, int64_t(dst.nWidth) - x);
    const int64_t by0 = y < 0 ? (-int64_t(y)) / nSize * nSize : 0;
    const int64_t bx0 = x < 0 ? (-int64_t(x)) / nSize * nSize : 0;
    for (int64_t by = by0; by < nRowEnd; by += nSize) {
        const int nRows = static_cast<int>(std::min<int64_t>(nSize, nHeight - by));
        for (int64_t bx = bx0; bx < nColEnd; bx += nSize) {
            const int nCols = static_cast<int>(std::min<int64_t>(nSize, nWidth - bx));
            SUMS s;
            DWORD first = 0;
            for (int dy = 0; dy < nRows; ++dy) {
                const int64_t r = sy + by + dy;
                if (r < 0 || r >= src.nHeight) continue;
                for (int dx = 0; dx < nCols; ++dx) {
                    const int64_t c = sx + bx + dx;
                    if (c < 0 || c >= src.nWidth) continue;
                    const DWORD p = px.Get(src, static_cast<int>(c), static_cast<int>(r));
                    if (bKeyed && p == dwKey) continue;
                    if (!s.n) first = p;
                    px.Add(s, p, 1);
                }
            }
            if (!s.n) continue;
            const DWORD v = px.Value(s.r / s.n, s.g / s.n, s.b / s.n, first);
            if (bKeyed && v == dwKey) continue;
            const int64_t r0 = std::max<int64_t>(by, -int64_t(y)), r1 = std::min<int64_t>(by + nRows, nRowEnd);
            const int64_t c0 = std::max<int64_t>(bx, -int64_t(x)), c1 = std::min<int64_t>(bx + nCols, nColEnd);
            for (int64_t r = r0; r < r1; ++r) {
                for (int64_t c = c0; c < c1; ++c) px.Put(dst, static_cast<int>(x + c), static_cast<int>(y + r), v);
            }
        }
    }
}

void MosaicBlocks8(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nSize, const FXPICTURE& src,
                   int sx, int sy, bool bKeyed, DWORD dwKey)
{
    const int64_t nRowEnd = std::min<int64_t>(nHeight, int64_t(dst.nHeight) - y);
    const int64_t nColEnd = std::min<int64_t>(nWidth, int64_t(dst.nWidth) - x);
    const int64_t by0 = y < 0 ? (-int64_t(y)) / nSize * nSize : 0;
    const int64_t bx0 = x < 0 ? (-int64_t(x)) / nSize * nSize : 0;
    for (int64_t by = by0; by < nRowEnd; by += nSize) {
        const int64_t r0 = std::max<int64_t>(by, -int64_t(y)), r1 = std::min<int64_t>(by + nSize, nRowEnd);
        for (int64_t bx = bx0; bx < nColEnd; bx += nSize) {
            if (!src.Contains(static_cast<int>(sx + bx), static_cast<int>(sy + by))) continue;
            const BYTE v = src.Row8(static_cast<int>(sy + by))[sx + bx];
            if (bKeyed && v == dwKey) continue;
            const int64_t c0 = std::max<int64_t>(bx, -int64_t(x)), c1 = std::min<int64_t>(bx + nSize, nColEnd);
            for (int64_t r = r0; r < r1; ++r) {
                BYTE* d = dst.Row8(static_cast<int>(y + r)) + x;
                std::fill(d + c0, d + c1, v);
            }
        }
    }
}

// Exact n / d for 0 <= n < 256 d by one multiplication while d < 2^19: with m = ceil(2^46 / d)
// the error of n m / 2^46 stays below 1 / d.
class cDivider {
public:
    void Set(int d)
    {
        m_d = d;
        m_bExact = d < (1 << 19);
        if (m_bExact) m_m = ((uint64_t(1) << 46) + uint64_t(d) - 1) / uint64_t(d);
    }
    int Divide(int n) const { return m_bExact ? static_cast<int>((uint64_t(n) * m_m) >> 46) : n / m_d; }
    int Divisor() const { return m_d; }

private:
    int m_d = 0;
    bool m_bExact = false;
    uint64_t m_m = 0;
};

// The blur with separable running sums: per column the sums of the window's rows, slid
// down one row at a time, and across each row the sums of the window's columns, slid right
// one column at a time. Integer sums are exact, so the averages match a window summed cell
// by cell.
template <class Depth>
void BlurRunning(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int rx, int ry, const FXPICTURE& src,
                 int sx, int sy, bool bKeyed, DWORD dwKey, const Depth& px)
{
    // A window wider than the rectangle covers all of it.
    rx = std::min(rx, nWidth);
    ry = std::min(ry, nHeight);
    // Pixels written and cells that can be summed.
    const int ilo = std::max(0, -x), ihi = std::min(nWidth, dst.nWidth - x);
    const int jlo = std::max(0, -y), jhi = std::min(nHeight, dst.nHeight - y);
    if (ilo >= ihi || jlo >= jhi) return;
    const int ci0 = std::max({0, -sx, ilo - rx}), ci1 = std::min({nWidth, src.nWidth - sx, ihi - 1 + rx});
    const int cj0 = std::max(0, -sy), cj1 = std::min(nHeight, src.nHeight - sy);
    if (ci0 >= ci1) return;

    std::vector<SUMS> columns(static_cast<size_t>(ci1 - ci0));
    auto addRow = [&](int j, int sign) {
        if (j < cj0 || j >= cj1) return;
        for (int i = ci0; i < ci1; ++i) {
            const DWORD p = px.Get(src, sx + i, sy + j);
            if (bKeyed && p == dwKey) continue;
            px.Add(columns[i - ci0], p, sign);
        }
    };
    for (int j = jlo - ry; j < jlo + ry; ++j) addRow(j, 1);

    cDivider div;
    for (int j = jlo; j < jhi; ++j) {
        if (j > jlo) {
            addRow(j - 1 - ry, -1);
            addRow(j + ry - 1, 1);
        }
        SUMS s;
        auto addColumn = [&](int i, int sign) {
            if (i < ci0 || i >= ci1) return;
            const SUMS& col = columns[i - ci0];
            s.r += sign * col.r;
            s.g += sign * col.g;
            s.b += sign * col.b;
            s.n += sign * col.n;
        };
        for (int i = ilo - rx; i < ilo + rx; ++i) addColumn(i, 1);
        const bool bCentreRow = sy + j >= 0 && sy + j < src.nHeight;
        for (int i = ilo; i < ihi; ++i) {
            if (i > ilo) {
                addColumn(i - 1 - rx, -1);
                addColumn(i + rx - 1, 1);
            }
            if (!s.n) continue;
            if (bKeyed && bCentreRow && sx + i >= 0 && sx + i < src.nWidth && px.Get(src, sx + i, sy + j) == dwKey) continue;
            if (div.Divisor() != s.n) div.Set(s.n);
            px.Put(dst, x + i, y + j, px.Value(div.Divide(s.r), div.Divide(s.g), div.Divide(s.b), 0));
        }
    }
}

}  // namespace

void FxMosaic(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nSize, const FXPICTURE& src, int sx,
              int sy, int nFlag, const FXFORMAT& fmt)
{
    if (nSize <= 0 || nWidth <= 0 || nHeight <= 0) return;
    const bool bKeyed = nFlag == 1;
    if (fmt.nBpp == 8) {
        MosaicBlocks8(dst, x, y, nWidth, nHeight, nSize, src, sx, sy, bKeyed, fmt.dwKey);
    } else if (fmt.nBpp == 16) {
        const cChannels16 ch(fmt.pf);
        MosaicBlocks(dst, x, y, nWidth, nHeight, nSize, src, sx, sy, bKeyed, fmt.dwKey, DEPTH16{ch});
    } else if (fmt.nBpp == 32) {
        MosaicBlocks(dst, x, y, nWidth, nHeight, nSize, src, sx, sy, bKeyed, fmt.dwKey, DEPTH32{});
    }
}

void FxBlur(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nRangeX, int nRangeY,
            const FXPICTURE& src, int sx, int sy, int nFlag, const FXFORMAT& fmt)
{
    if (nRangeX <= 0 || nRangeY <= 0 || nWidth <= 0 || nHeight <= 0) return;
    const bool bKeyed = nFlag == 1;
    if (fmt.nBpp == 16) {
        const cChannels16 ch(fmt.pf);
        BlurRunning(dst, x, y, nWidth, nHeight, nRangeX, nRangeY, src, sx, sy, bKeyed, fmt.dwKey, DEPTH16{ch});
    } else if (fmt.nBpp == 32) {
        BlurRunning(dst, x, y, nWidth, nHeight, nRangeX, nRangeY, src, sx, sy, bKeyed, fmt.dwKey, DEPTH32{});
    }
}
