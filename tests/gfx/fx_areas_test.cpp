// The areas the device wrappers lock for the kernels: each kernel changes no pixel outside
// its destination area and reads none outside its source area, wherever the rectangle lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"

namespace {

using KERNEL = std::function<void(const FXPICTURE& dst, const FXPICTURE& src, const FXFORMAT& fmt)>;

// A kernel call bound to its arguments, with the destination rectangle it may change and the
// source rectangle it may read.
struct AREAKERNEL {
    std::string name;
    KERNEL run;
    RECT rcDst;
    RECT rcSrc;  // the source it reads
};

bool Inside(const RECT& rc, int x, int y)
{
    // Half-open: right and bottom are outside.
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

template <class T>
cPicture<T> Pattern(int w, int h, unsigned nSeed, DWORD dwKey)
{
    cPicture<T> pic(w, h);
    // A fixed seed makes each pattern the same on every run, so the two runs in CheckAreas can be
    // compared.
    std::mt19937 rng(nSeed);
    FillRandom(&pic, &rng, dwKey, 15);
    return pic;
}

// A blend table whose entries differ from both pixels blended.
const BYTE* BlendTable()
{
    static BYTE table[65536];
    // Entry i is i * 7 + 3, truncated to a byte.
    for (size_t i = 0; i < sizeof(table); ++i) table[i] = static_cast<BYTE>(i * 7 + 3);
    return table;
}

template <class T>
void CheckAreas(const AREAKERNEL& k, const FXFORMAT& fmt)
{
    const cPicture<T> screen = Pattern<T>(160, 120, 1, fmt.dwKey);
    cPicture<T> src = Pattern<T>(100, 80, 2, fmt.dwKey);
    cPicture<T> out = screen;
    // The first run checks writes: each pixel that differs from the untouched screen must lie in
    // rcDst.
    k.run(out.View(), src.View(), fmt);
    int nChanged = 0;
    for (int y = 0; y < screen.nHeight; ++y)
        for (int x = 0; x < screen.nWidth; ++x) {
            if (out.At(x, y) == screen.At(x, y)) continue;
            ++nChanged;
            EXPECT_TRUE(Inside(k.rcDst, x, y)) << k.name << ": changed at (" << x << ", " << y << ")";
        }
    // Another source outside the rectangle changes nothing.
    cPicture<T> other = Pattern<T>(100, 80, 3, fmt.dwKey);
    for (int y = 0; y < src.nHeight; ++y)
        for (int x = 0; x < src.nWidth; ++x)
            if (!Inside(k.rcSrc, x, y)) src.At(x, y) = other.At(x, y);
    cPicture<T> again = screen;
    k.run(again.View(), src.View(), fmt);
    // The second run must match the first pixel for pixel; any difference means the kernel read a
    // replaced pixel outside rcSrc. nChanged is printed only to help read a failure.
    EXPECT_TRUE(again == out) << k.name << ": read outside the source rectangle (" << nChanged << " changed)";
}

TEST(EffectAreas, KernelsStayInsideTheirAreas)
{
    const struct {
        const char* where;
        int x, y, sx, sy;
    } places[] = {{"inside", 40, 30, 10, 12},     {"across the top left", -9, -7, 0, 0},
                  {"across the bottom right", 140, 105, 80, 60}, {"source across its left edge", 50, 40, -10, 20},
                  {"off the screen", -80, 20, 5, 5}};
    for (int W : {32, 64})
        for (const auto& at : places) {
            const int x = at.x, y = at.y, sx = at.sx, sy = at.sy, cx = x + W / 2, cy = y + W / 2;
            const std::string suffix = " " + std::to_string(W) + ", " + at.where;
            const RECT rcDst = FxRectArea(x, y, W, W), rcSrc = FxRectArea(sx, sy, W, W);
            // The lens radius is sqrt 2 times (W/2 + 8): 33 for W 32 and 56 for W 64, so the disc
            // reaches past the corners of the W square.
            const int g = static_cast<int>(1.41421356 * (W / 2 + 8));
            std::vector<AREAKERNEL> kernels = {
                {"mosaic" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) { FxMosaic(d, x, y, W, W, 5, s, sx, sy, 1, f); },
                 rcDst, rcSrc},
                {"blur" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) { FxBlur(d, x, y, W, W, 3, 2, s, sx, sy, 1, f); },
                 rcDst, rcSrc},
                {"half blend" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     // Only the first three palette bytes are non-zero; the rest are zero.
                     static const BYTE palette[1024] = {1, 2, 3};
                     FxHalfBlend(d, x, y, W, W, s, sx, sy, 1, palette, BlendTable(), 0, 2, f);
                 },
                 rcDst, rcSrc},
                {"half blit" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     FxHalfBlt(d, x, y, W, W, s, sx, sy, 1, BlendTable(), f);
                 },
                 rcDst, rcSrc},
                {"rotation" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     FxRotate(d, cx, cy, W, W, W / 2, W / 3, 37, s, sx, sy, 1, f);
                 },
                 FxRotateArea(cx, cy, W, W, W / 2, W / 3, 37), rcSrc},
            };
            // Short distances magnify the rim the most (up to radius x distance away).
            for (int D : {1, 3, 40}) {
                const int scx = sx + W / 2, scy = sy + W / 2;
                kernels.push_back({"lens at " + std::to_string(D) + suffix,
                                   [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                       // The source centre moves with sx and sy, so the source
                                       // placements also move what the lens reads.
                                       FxLens(d, cx, cy, g, D, s, scx, scy, 160, 120, f);
                                   },
                                   FxLensArea(cx, cy, g), FxLensSourceArea(g, D, scx, scy)});
            }
            for (const AREAKERNEL& k : kernels) {
                // Each kernel is run in all three pixel formats with their own keys.
                CheckAreas<BYTE>(k, Format8(1));
                CheckAreas<WORD>(k, Format565());
                CheckAreas<DWORD>(k, Format32());
            }
        }
}

TEST(EffectAreas, TheLensSourceAreaIsTheBoxOfWhatAWholeDiscReads)
{
    // Each source pixel holds its own position, so the drawn disc tells which pixels were
    // read; a disc wholly on the destination reads its whole source area.
    const int nSide = 512, nCentre = nSide / 2;
    cPicture<DWORD> src(nSide, nSide);
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x) src.At(x, y) = DWORD(y) << 16 | DWORD(x) | 0x80000000u;
    for (int r = 1; r <= 20; ++r)
        for (int D = 0; D <= 12; ++D) {
            // Pairs for which FxLensLength returns zero are skipped.
            if (!FxLensLength(r, D)) continue;
            // A 2r+1 square centred at (r, r) holds the whole disc, so every pixel the lens reads
            // shows up in it.
            cPicture<DWORD> dst(2 * r + 1, 2 * r + 1);
            FxLens(dst.View(), r, r, r, D, src.View(), nCentre, nCentre, nSide, nSide, Format32());
            // The box starts inverted, so the first drawn pixel sets all four edges.
            RECT read = {nSide, nSide, 0, 0};
            for (int y = 0; y < dst.nHeight; ++y)
                for (int x = 0; x < dst.nWidth; ++x) {
                    const DWORD v = dst.At(x, y);
                    if (!v) continue;
                    // The mask 0x7FFF drops the high marker bit from the y half.
                    const LONG sx = LONG(v & 0xFFFF), sy = LONG((v >> 16) & 0x7FFF);
                    read = RECT{std::min(read.left, sx), std::min(read.top, sy), std::max(read.right, sx + 1),
                                std::max(read.bottom, sy + 1)};
                }
            // The area must equal the box of what was read exactly, not merely cover it.
            const RECT area = FxLensSourceArea(r, D, nCentre, nCentre);
            EXPECT_TRUE(EqualRect(&area, &read)) << "radius " << r << ", distance " << D << ": area (" << area.left
                                                 << ", " << area.top << ")-(" << area.right << ", " << area.bottom
                                                 << "), read (" << read.left << ", " << read.top << ")-("
                                                 << read.right << ", " << read.bottom << ")";
        }
}

TEST(EffectAreas, TheLensReadsAboutItsOwnDiscAtLongDistances)
{
    // A disc of radius 20 at a distance of 50 reads a square of about its own size; a disc of
    // radius 0 draws nothing and reads nothing.
    const RECT rc = FxLensSourceArea(20, 50, 100, 80);
    // The bounds allow 25 pixels on each side of the centre, one more than the radius on the far
    // side for the half-open right and bottom edges.
    EXPECT_GE(rc.left, 100 - 25);
    EXPECT_LE(rc.right, 100 + 26);
    EXPECT_GE(rc.top, 80 - 25);
    EXPECT_LE(rc.bottom, 80 + 26);
    const RECT none = FxLensSourceArea(0, 5, 100, 80);
    // An empty area has left >= right or top >= bottom.
    EXPECT_TRUE(none.left >= none.right || none.top >= none.bottom);
}

}  // namespace
