#include "fx_area.h"

#include <algorithm>
#include <cstdint>

namespace {

// Reading and writing the pixels of one depth in the effects' working range.
struct DEPTH16 {
    using Pixel = WORD;
    const cChannels16& ch;
    int R(DWORD p) const { return ch.Red(p); }
    int G(DWORD p) const { return ch.Green(p); }
    int B(DWORD p) const { return ch.Blue(p); }
    // The averaged pixel as it is compared with the key.
    DWORD Value(int r, int g, int b, DWORD) const { return ch.Pack(r, g, b); }
    // The averaged pixel written over an old one.
    Pixel Merge(Pixel, DWORD v) const { return static_cast<Pixel>(v); }
};

struct DEPTH32 {
    using Pixel = DWORD;
    int R(DWORD p) const { return static_cast<int>((p >> 16) & 0xFF); }
    int G(DWORD p) const { return static_cast<int>((p >> 8) & 0xFF); }
    int B(DWORD p) const { return static_cast<int>(p & 0xFF); }
    // The averaging leaves byte 3 open; the value compared with the key takes it from the
    // first pixel averaged, so that an opaque average never reads as transparent.
    DWORD Value(int r, int g, int b, DWORD first) const
    {
        return (first & 0xFF000000u) | static_cast<DWORD>(r) << 16 | static_cast<DWORD>(g) << 8 | static_cast<DWORD>(b);
    }
    Pixel Merge(Pixel old, DWORD v) const { return (old & 0xFF000000u) | (v & 0xFFFFFFu); }
};

template <class Depth>
void MosaicBlocks(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nSize, const FXPICTURE& src,
                  int sx, int sy, bool bKeyed, DWORD dwKey, const Depth& px)
{
    using Pixel = typename Depth::Pixel;
    // Only blocks with a cell inside the destination are visited.
    const int64_t nRowEnd = std::min<int64_t>(nHeight, int64_t(dst.nHeight) - y);
    const int64_t nColEnd = std::min<int64_t>(nWidth, int64_t(dst.nWidth) - x);
    const int64_t by0 = y < 0 ? (-int64_t(y)) / nSize * nSize : 0;
    const int64_t bx0 = x < 0 ? (-int64_t(x)) / nSize * nSize : 0;
    for (int64_t by = by0; by < nRowEnd; by += nSize) {
        const int64_t nBlockBottom = std::min<int64_t>(by + nSize, nHeight);
        // The block's rows that the source has, and those the destination has.
        const int64_t sr0 = std::max<int64_t>(by, -int64_t(sy)), sr1 = std::min<int64_t>(nBlockBottom, int64_t(src.nHeight) - sy);
        const int64_t dr0 = std::max<int64_t>(by, -int64_t(y)), dr1 = std::min<int64_t>(nBlockBottom, nRowEnd);
        for (int64_t bx = bx0; bx < nColEnd; bx += nSize) {
            const int64_t nBlockRight = std::min<int64_t>(bx + nSize, nWidth);
            const int64_t sc0 = std::max<int64_t>(bx, -int64_t(sx)), sc1 = std::min<int64_t>(nBlockRight, int64_t(src.nWidth) - sx);
            int r = 0, g = 0, b = 0, n = 0;
            DWORD first = 0;
            for (int64_t row = sr0; row < sr1; ++row) {
                const Pixel* s = FxPixelRow<Pixel>(src, sy + row) + sx;
                for (int64_t c = sc0; c < sc1; ++c) {
                    const DWORD p = s[c];
                    if (bKeyed && p == dwKey) continue;
                    if (!n) first = p;
                    r += px.R(p), g += px.G(p), b += px.B(p), ++n;
                }
            }
            if (!n) continue;
            const DWORD v = px.Value(r / n, g / n, b / n, first);
            if (bKeyed && v == dwKey) continue;
            const int64_t dc0 = std::max<int64_t>(bx, -int64_t(x)), dc1 = std::min<int64_t>(nBlockRight, nColEnd);
            for (int64_t row = dr0; row < dr1; ++row) {
                Pixel* d = FxPixelRow<Pixel>(dst, y + row) + x;
                for (int64_t c = dc0; c < dc1; ++c) d[c] = px.Merge(d[c], v);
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

// Exact n / d for 0 <= n < 256 d by one multiplication, for every d up to a limit: with
// m = ceil(2^46 / d) and d < 2^19 the error of n m / 2^46 stays below 1 / d. Larger counts
// divide.
class cDivisions {
public:
    explicit cDivisions(int64_t nMaxDivisor)
    {
        const int64_t nLast = std::min<int64_t>(nMaxDivisor, kTableLimit);
        m_factor.resize(static_cast<size_t>(nLast) + 1);
        for (int64_t d = 1; d <= nLast; ++d) m_factor[d] = ((uint64_t(1) << 46) + uint64_t(d) - 1) / uint64_t(d);
    }
    int Divide(int n, int d) const
    {
        return size_t(d) < m_factor.size() ? static_cast<int>((uint64_t(n) * m_factor[d]) >> 46) : n / d;
    }

private:
    static constexpr int64_t kTableLimit = 1 << 16;
    std::vector<uint64_t> m_factor;
};

// Column sums of the blur window: red, green, blue in 0..255 and the number of pixels, one
// array each.
struct COLUMNSUMS {
    int* r;
    int* g;
    int* b;
    int* n;
};

// Adds (kSign 1) or takes away (-1) one row of pixels to or from the column sums; pixels
// equal to the key count for nothing when keyed.
template <int kSign, class Depth>
void AddRow(const typename Depth::Pixel* s, int nCols, bool bKeyed, DWORD dwKey, const Depth& px, const COLUMNSUMS& sums)
{
    for (int k = 0; k < nCols; ++k) {
        const DWORD p = s[k];
        const int m = bKeyed && p == dwKey ? 0 : -1;
        sums.r[k] += kSign * (px.R(p) & m);
        sums.g[k] += kSign * (px.G(p) & m);
        sums.b[k] += kSign * (px.B(p) & m);
        sums.n[k] += kSign * (m & 1);
    }
}

// The blur with separable running sums: per column the sums of the window's rows, slid
// down one row at a time, and across each row the window's columns taken from prefix sums
// of those. Integer sums are exact, so the averages match a window summed cell by cell.
template <class Depth>
void BlurRunning(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int rx, int ry, const FXPICTURE& src,
                 int sx, int sy, bool bKeyed, DWORD dwKey, const Depth& px)
{
    using Pixel = typename Depth::Pixel;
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
    const int nCols = ci1 - ci0;

    std::vector<int> store(static_cast<size_t>(nCols) * 4 + static_cast<size_t>(nCols + 1) * 4);
    const COLUMNSUMS columns = {store.data(), store.data() + nCols, store.data() + 2 * nCols, store.data() + 3 * nCols};
    int* const prefix = store.data() + 4 * nCols;
    const COLUMNSUMS before = {prefix, prefix + (nCols + 1), prefix + 2 * (nCols + 1), prefix + 3 * (nCols + 1)};
    auto row = [&](int j) { return FxPixelRow<Pixel>(src, sy + j) + sx + ci0; };
    for (int j = std::max(jlo - ry, cj0); j < std::min(jlo + ry, cj1); ++j) AddRow<1>(row(j), nCols, bKeyed, dwKey, px, columns);

    // No window holds more than (2 rx) x (2 ry) cells.
    const cDivisions div(int64_t(2 * rx) * (2 * ry));
    for (int j = jlo; j < jhi; ++j) {
        if (j > jlo) {
            if (j - 1 - ry >= cj0 && j - 1 - ry < cj1) AddRow<-1>(row(j - 1 - ry), nCols, bKeyed, dwKey, px, columns);
            if (j + ry - 1 >= cj0 && j + ry - 1 < cj1) AddRow<1>(row(j + ry - 1), nCols, bKeyed, dwKey, px, columns);
        }
        for (int k = 0; k < nCols; ++k) {
            before.r[k + 1] = before.r[k] + columns.r[k];
            before.g[k + 1] = before.g[k] + columns.g[k];
            before.b[k + 1] = before.b[k] + columns.b[k];
            before.n[k + 1] = before.n[k] + columns.n[k];
        }
        // The centre pixels, for the key test.
        const Pixel* centre = sy + j >= 0 && sy + j < src.nHeight ? FxPixelRow<Pixel>(src, sy + j) + sx : nullptr;
        const int nCentre0 = -sx, nCentre1 = src.nWidth - sx;
        Pixel* d = FxPixelRow<Pixel>(dst, y + j) + x;
        for (int i = ilo; i < ihi; ++i) {
            // The window's columns i - rx .. i + rx - 1 among those summed.
            const int lo = std::min(std::max(i - rx - ci0, 0), nCols), hi = std::min(std::max(i + rx - ci0, 0), nCols);
            const int n = before.n[hi] - before.n[lo];
            if (!n) continue;
            if (bKeyed && centre && i >= nCentre0 && i < nCentre1 && centre[i] == dwKey) continue;
            const DWORD v = px.Value(div.Divide(before.r[hi] - before.r[lo], n), div.Divide(before.g[hi] - before.g[lo], n),
                                     div.Divide(before.b[hi] - before.b[lo], n), 0);
            d[i] = px.Merge(d[i], v);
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
