// Digest cases of the graphics layer's arithmetic: the per-pixel kernels on a fixed picture
// at every depth, and the strip, wave and fade geometry.
#include <cstdint>
#include <vector>

#include "digest.h"
#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"
#include "palettefx.h"
#include "strips.h"

namespace {

// Every picture and destination in this file has this size.
constexpr int kWidth = 48, kHeight = 40;

// The fixed picture: xorshift pixels, about one in eight of them the key.
template <class T>
cPicture<T> FixedPicture(const FXFORMAT& f)
{
    cPicture<T> pic(kWidth, kHeight);
    // A 32-bit xorshift from a fixed seed. The pixel is the key when the low three bits are zero,
    // otherwise bits from 8 upward cut to the pixel type.
    uint32_t s = 2463534242u;
    for (T& p : pic.pixels) {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        p = (s & 7) == 0 ? T(f.dwKey) : T(s >> 8);
    }
    return pic;
}

template <class T>
void AddPicture(cDigest* pDigest, const cPicture<T>& pic)
{
    for (T p : pic.pixels) pDigest->Add(p);
}

// Each kernel into a fresh grey destination, the destination digested after each.
template <class T>
void RunKernels(cDigest* pDigest, const FXFORMAT& f)
{
    cPicture<T> src = FixedPicture<T>(f);
    auto run = [&](auto kernel) {
        // The grey fill is cut to the pixel type, so each depth starts from its own truncation of
        // 0x5A5A5A5A.
        cPicture<T> dst(kWidth, kHeight, T(0x5A5A5A5A));
        kernel(dst.View(), src.View());
        AddPicture(pDigest, dst);
    };
    run([&](const FXPICTURE& d, const FXPICTURE& s) { FxLens(d, 24, 20, 15, 9, s, 22, 18, kWidth, kHeight, f); });
    run([&](const FXPICTURE& d, const FXPICTURE& s) { FxLens(d, 5, 30, 30, 40, s, 30, 5, kWidth, kHeight, f); });
    // The angles include negative values and values past a full turn, and odd angles pass 1 as the
    // flag argument.
    for (int nAngle : {0, 17, 30, 45, 90, 135, 200, 333, -60, 733}) {
        run([&](const FXPICTURE& d, const FXPICTURE& s) {
            FxRotate(d, 24, 20, 30, 26, 15, 13, nAngle, s, 6, 7, nAngle % 2 ? 1 : 0, f);
        });
    }
    for (int nSize : {3, 5}) {
        run([&](const FXPICTURE& d, const FXPICTURE& s) { FxMosaic(d, 2, 3, 40, 30, nSize, s, 4, 1, 1, f); });
    }
    run([&](const FXPICTURE& d, const FXPICTURE& s) { FxBlur(d, 1, 2, 44, 35, 2, 1, s, 0, 3, 1, f); });
    // The levels run from 0 to 256, taking in both ends of the range.
    for (int nLevel : {0, 77, 128, 256}) {
        run([&](const FXPICTURE& d, const FXPICTURE& s) { FxFade(d, nLevel, 200, 30, 90, s, f); });
    }
    run([&](const FXPICTURE& d, const FXPICTURE& s) { FxHalfBlt(d, 3, 3, 40, 30, s, 0, 0, 1, nullptr, f); });
}

void AddStrips(cDigest* pDigest, const std::vector<STRIPBLT>& strips)
{
    for (const STRIPBLT& s : strips) {
        // Six ints are digested per strip.
        for (int v : {s.x, s.y, s.w, s.h, s.sx, s.sy}) pDigest->Add(v);
    }
}

}  // namespace

DIGEST_CASE(PixelKernels, 0xc35e597eee5b2219ull)
{
    // The same kernels run at 8-bit, 565 and 32-bit depth, so results are compared at each depth.
    RunKernels<BYTE>(pDigest, Format8(3));
    RunKernels<WORD>(pDigest, Format565());
    RunKernels<DWORD>(pDigest, Format32());
}

// Waves, bursts and fade levels: sines of degrees cut to pixels and levels.
DIGEST_CASE(StripsAndFades, 0xef1d39d4ff8ff334ull)
{
    std::vector<STRIPBLT> strips;
    for (int nFreq : {1, 2, 7}) {
        for (double dAmp : {4.0, 10.0, 33.3}) {
            // Each frequency and amplitude pair is run with the final flag TRUE and then FALSE,
            // and the strips are digested after each call.
            WaveStrips(&strips, 10, 20, 37, 23, nFreq, dAmp, 15 * nFreq, 0, 0, TRUE);
            AddStrips(pDigest, strips);
            WaveStrips(&strips, 10, 20, 37, 23, nFreq, dAmp, -40, 0, 0, FALSE);
            AddStrips(pDigest, strips);
        }
    }
    for (int nDist : {0, 1, 10, 99}) {
        BurstStrips(&strips, 5, 6, 16, 16, 0, 0, nDist);
        AddStrips(pDigest, strips);
    }
    for (double dStep : {10.0, 7.3, 45.0}) {
        // Fading out starts at 90 and steps until AdvanceFadeOut reports done; fading in below
        // starts at 0.
        double dAngle = 90;
        for (BYTE bDone = 0; !bDone;) {
            pDigest->Add(FadeLevel(dAngle)), pDigest->Add(FadeQuadAlpha(dAngle));
            bDone = AdvanceFadeOut(&dAngle, dStep);
        }
        dAngle = 0;
        for (BYTE bDone = 0; !bDone;) {
            pDigest->Add(FadeLevel(dAngle)), pDigest->Add(dAngle);
            bDone = AdvanceFadeIn(&dAngle, dStep);
        }
    }
}
