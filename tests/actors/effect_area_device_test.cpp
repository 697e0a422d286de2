// The per-pixel effects lock, read back and write back only the area they work on: on each
// back end and depth, each software effect drawn over a patterned screen from a patterned
// work surface, with the rectangles the character handlers give at scale 1 and 2 (32 and
// 64 dots), inside the screen, across its edges and off it, must leave the whole screen
// exactly as the effect's kernel run over copies of both whole surfaces does.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "chara_screen.h"
#include "colour_anim.h"
#include "effects.h"
#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model

namespace {

const int kWork = 67;        // the work surface the handlers draw the enlarged picture into
const int kSecondWork = 65;  // a screen-sized work surface

// A whole surface copied out of its lock, pitch = width.
struct PIXELS {
    std::vector<BYTE> bytes;
    int nWidth = 0, nHeight = 0, nBytes = 0;

    FXPICTURE Picture() { return FXPICTURE{bytes.data(), nWidth, nWidth, nHeight}; }
};

// A pattern of the display's depth over the surface's size; with bKeyDots every seventh dot
// is the key.
PIXELS Pattern(const DDSURFACEDATA* lpSD, int nSeed, bool bKeyDots)
{
    PIXELS out;
    out.nWidth = lpSD->nWidth, out.nHeight = lpSD->nHeight, out.nBytes = g_DD.nBitsPerPixel / 8;
    out.bytes.resize(static_cast<size_t>(out.nWidth) * out.nHeight * out.nBytes);
    const DWORD dwKey = DDEffectFormat().dwKey;
    BYTE* p = out.bytes.data();
    for (int y = 0; y < out.nHeight; ++y)
        for (int x = 0; x < out.nWidth; ++x, p += out.nBytes) {
            const DWORD h = (static_cast<DWORD>(x) * 2654435761u) ^ (static_cast<DWORD>(y + nSeed) * 2246822519u);
            const DWORD v = bKeyDots && (x + 3 * y) % 7 == 0 ? dwKey : h ^ (h >> 13);
            memcpy(p, &v, static_cast<size_t>(out.nBytes));
        }
    return out;
}

void WriteWhole(DDSURFACEDATA* lpSD, const PIXELS& pixels)
{
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(lpSD, g_DD.nBitsPerPixel));
    const size_t nRow = static_cast<size_t>(pixels.nWidth) * pixels.nBytes;
    for (int y = 0; y < pixels.nHeight; ++y)
        memcpy(lock.m_pBits + static_cast<size_t>(y) * lock.m_nPitch * pixels.nBytes, &pixels.bytes[y * nRow], nRow);
}

PIXELS ReadWhole(DDSURFACEDATA* lpSD)
{
    PIXELS out;
    cSurfaceLock lock;
    EXPECT_TRUE(lock.Lock(lpSD, g_DD.nBitsPerPixel));
    if (!lock.m_pBits) return out;
    out.nWidth = lpSD->nWidth, out.nHeight = lpSD->nHeight, out.nBytes = lock.m_nBytesPerPixel;
    const size_t nRow = static_cast<size_t>(out.nWidth) * out.nBytes;
    out.bytes.resize(nRow * out.nHeight);
    for (int y = 0; y < out.nHeight; ++y)
        memcpy(&out.bytes[y * nRow], lock.m_pBits + static_cast<size_t>(y) * lock.m_nPitch * out.nBytes, nRow);
    return out;
}

// The first dot where the two screens differ, or "" when none does. With bNoAlpha the fourth
// byte of a 32-bit dot is not compared: the Direct3D back buffer has none (its copies through
// the device give 255 there).
std::string FirstDifference(const PIXELS& got, const PIXELS& want, bool bNoAlpha = false)
{
    if (got.bytes.size() != want.bytes.size()) return "sizes differ";
    for (size_t i = 0; i < got.bytes.size(); ++i) {
        if (got.bytes[i] == want.bytes[i] || (bNoAlpha && got.nBytes == 4 && i % 4 == 3)) continue;
        const size_t n = i / got.nBytes;
        return "first at (" + std::to_string(n % got.nWidth) + ", " + std::to_string(n / got.nWidth) + ")";
    }
    return "";
}

using DEVICECALL = std::function<void(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc)>;
using KERNELCALL = std::function<void(const FXPICTURE& dst, const FXPICTURE& src, const FXFORMAT& fmt)>;

struct AREACASE {
    std::string name;
    DEVICECALL device;
    KERNELCALL kernel;
};

class EffectAreaDevice : public ::testing::TestWithParam<DepthCase> {
protected:
    void SetUp() override
    {
        m_screen = std::make_unique<cCharaScreen>();
        ASSERT_TRUE(m_screen->Start(GetParam().nMode, GetParam().nBpp, GetParam().pszName));
    }
    void TearDown() override { m_screen.reset(); }

    // Draws the case over the patterned destination and compares all of it with the
    // kernel's result over copies of both whole surfaces.
    void Compare(const AREACASE& t, DDSURFACEDATA* lpDst, const PIXELS& before, const PIXELS& src)
    {
        WriteWhole(lpDst, before);
        PIXELS want = before, source = src;
        t.kernel(want.Picture(), source.Picture(), DDEffectFormat());
        t.device(lpDst, &m_screen->m_sys[kWork]);
        const bool bNoAlpha = DDIsDirect3D() && lpDst == &BackBufferSD;
        EXPECT_EQ(FirstDifference(ReadWhole(lpDst), want, bNoAlpha), "") << t.name << " on " << lpDst->szSurfaceType;
    }

    std::unique_ptr<cCharaScreen> m_screen;
};

TEST_P(EffectAreaDevice, EffectsChangeTheScreenAsOverWholeSurfaces)
{
    // Rotation and the two blends are quads in Direct3D.
    const bool bSoftwareOnly = GetParam().nMode == kModeDirectDraw;
    DDSURFACEDATA* lpWork = &m_screen->m_sys[kWork];
    const PIXELS src = Pattern(lpWork, 2, true);
    WriteWhole(lpWork, src);
    // In Direct3D both the back buffer and another work surface have their areas copied out
    // and back.
    std::vector<DDSURFACEDATA*> targets = {&BackBufferSD};
    if (GetParam().nMode == kModeDirect3D) targets.push_back(&m_screen->m_sys[kSecondWork]);
    for (DDSURFACEDATA* lpDst : targets) {
        const int nW = lpDst->nWidth, nH = lpDst->nHeight;
        const struct {
            const char* where;
            int x, y;
        } places[] = {{"inside", 100, 90}, {"across the top left", -12, -9}, {"across the bottom right", nW - 20, nH - 13},
                      {"off the screen", -200, 40}};
        std::vector<AREACASE> cases;
        for (int S = 1; S <= 2; ++S) {
            const int W = 32 * S;
            for (const auto& at : places) {
                const int x = at.x, y = at.y, cx = x + W / 2, cy = y + W / 2;
                const std::string suffix = std::string(" S") + std::to_string(S) + ", " + at.where;
                // The lens as the handler aims it: a disc of sqrt 2 (W / 2 + 8 S) about a point
                // off the centre, reading the work surface anywhere.
                const int g = static_cast<int>(1.41421356 * (8 * S + W / 2)), nDistance = 50 * S;
                cases.push_back({"lens" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) {
                                     DDLensBlt(d, cx + 4 * S, cy + 4 * S, g, nDistance, s, 8 * S + W / 2, W / 2, 1);
                                 },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxLens(d, cx + 4 * S, cy + 4 * S, g, nDistance, s, 8 * S + W / 2, W / 2, g_DD.nWidth,
                                            g_DD.nHeight, f);
                                 }});
                // The source rectangle across the work surface's right edge (the same clipping
                // serves every effect that reads a rectangle).
                const int ex = 640 - W / 2, ey = 100;
                cases.push_back({"mosaic from the source's edge" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) { DDMosaicBlt(d, x, y, W, W, 4, s, ex, ey, 1); },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxMosaic(d, x, y, W, W, 4, s, ex, ey, 1, f);
                                 }});
                const int sx = 20, sy = 10;
                cases.push_back({"mosaic" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) { DDMosaicBlt(d, x, y, W, W, 4, s, sx, sy, 1); },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxMosaic(d, x, y, W, W, 4, s, sx, sy, 1, f);
                                 }});
                cases.push_back({"blur" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) { DDBlurBlt(d, x, y, W, W, 2, 3, s, sx, sy, 1); },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     if (f.nBpp != 8) FxBlur(d, x, y, W, W, 2, 3, s, sx, sy, 1, f);
                                 }});
                if (!bSoftwareOnly) continue;
                cases.push_back({"rotation" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) {
                                     DDRotationBlt(d, cx, cy, W, W, W / 2, W / 2, 30, s, sx, sy, 1);
                                 },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxRotate(d, cx, cy, W, W, W / 2, W / 2, 30, s, sx, sy, 1, f);
                                 }});
                cases.push_back({"colour change" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) {
                                     DDHalfBlend_SimpleColor(d, x, y, W, W, s, sx, sy, 1, g_DisplayPalette, g_BlendTable,
                                                             kPalWhite, 2);
                                 },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxHalfBlend(d, x, y, W, W, s, sx, sy, 1, g_DisplayPalette, g_BlendTable, kPalWhite, 2,
                                                 f);
                                 }});
                cases.push_back({"half transparent" + suffix,
                                 [=](DDSURFACEDATA* d, DDSURFACEDATA* s) { DDHalfBlt(d, x, y, W, W, s, sx, sy, 1, g_BlendTable); },
                                 [=](const FXPICTURE& d, const FXPICTURE& s, const FXFORMAT& f) {
                                     FxHalfBlt(d, x, y, W, W, s, sx, sy, 1, g_BlendTable, f);
                                 }});
            }
        }
        const PIXELS before = Pattern(lpDst, 1, false);
        for (const AREACASE& t : cases) Compare(t, lpDst, before, src);
    }
    // Read, never written back.
    EXPECT_EQ(FirstDifference(ReadWhole(lpWork), src), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, EffectAreaDevice, ::testing::ValuesIn(kCharaDepths), DepthCaseName);

}  // namespace
