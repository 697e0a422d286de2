// The areas the device wrappers lock for the kernels: each kernel changes no pixel outside
// its destination area and reads none outside its source area, wherever the rectangle lies.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"

namespace {

using KERNEL = std::function<void(const FXPICTURE& dst, const FXPICTURE& src, const FXFORMAT& fmt)>;

struct AREAKERNEL {
    std::string name;
    KERNEL run;
    RECT rcDst;
    bool bReadsRect;  // reads only the source rectangle rcSrc (else any of the source)
    RECT rcSrc;
};

bool Inside(const RECT& rc, int x, int y)
{
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

template <class T>
cPicture<T> Pattern(int w, int h, unsigned nSeed, DWORD dwKey)
{
    cPicture<T> pic(w, h);
    std::mt19937 rng(nSeed);
    FillRandom(&pic, &rng, dwKey, 15);
    return pic;
}

// A blend table whose entries differ from both pixels blended.
const BYTE* BlendTable()
{
    static BYTE table[65536];
    for (size_t i = 0; i < sizeof(table); ++i) table[i] = static_cast<BYTE>(i * 7 + 3);
    return table;
}

template <class T>
void CheckAreas(const AREAKERNEL& k, const FXFORMAT& fmt)
{
    const cPicture<T> screen = Pattern<T>(160, 120, 1, fmt.dwKey);
    cPicture<T> src = Pattern<T>(100, 80, 2, fmt.dwKey);
    cPicture<T> out = screen;
    k.run(out.View(), src.View(), fmt);
    int nChanged = 0;
    for (int y = 0; y < screen.nHeight; ++y)
        for (int x = 0; x < screen.nWidth; ++x) {
            if (out.At(x, y) == screen.At(x, y)) continue;
            ++nChanged;
            EXPECT_TRUE(Inside(k.rcDst, x, y)) << k.name << ": changed at (" << x << ", " << y << ")";
        }
    if (!k.bReadsRect) return;
    // Another source outside the rectangle changes nothing.
    cPicture<T> other = Pattern<T>(100, 80, 3, fmt.dwKey);
    for (int y = 0; y < src.nHeight; ++y)
        for (int x = 0; x < src.nWidth; ++x)
            if (!Inside(k.rcSrc, x, y)) src.At(x, y) = other.At(x, y);
    cPicture<T> again = screen;
    k.run(again.View(), src.View(), fmt);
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
            const int g = static_cast<int>(1.41421356 * (W / 2 + 8));
            const AREAKERNEL kernels[] = {
                {"mosaic" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) { FxMosaic(d, x, y, W, W, 5, s, sx, sy, 1, f); },
                 rcDst, true, rcSrc},
                {"blur" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) { FxBlur(d, x, y, W, W, 3, 2, s, sx, sy, 1, f); },
                 rcDst, true, rcSrc},
                {"half blend" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     static const BYTE palette[1024] = {1, 2, 3};
                     FxHalfBlend(d, x, y, W, W, s, sx, sy, 1, palette, BlendTable(), 0, 2, f);
                 },
                 rcDst, true, rcSrc},
                {"half blit" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     FxHalfBlt(d, x, y, W, W, s, sx, sy, 1, BlendTable(), f);
                 },
                 rcDst, true, rcSrc},
                {"rotation" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     FxRotate(d, cx, cy, W, W, W / 2, W / 3, 37, s, sx, sy, 1, f);
                 },
                 FxRotateArea(cx, cy, W, W, W / 2, W / 3, 37), true, rcSrc},
                {"lens" + suffix,
                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                     FxLens(d, cx, cy, g, 40, s, sx + W / 2, sy + W / 2, 160, 120, f);
                 },
                 FxLensArea(cx, cy, g), false, {}},
            };
            for (const AREAKERNEL& k : kernels) {
                CheckAreas<BYTE>(k, Format8(1));
                CheckAreas<WORD>(k, Format565());
                CheckAreas<DWORD>(k, Format32());
            }
        }
}

}  // namespace
