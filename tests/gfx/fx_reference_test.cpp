// The kernels against straightforward pixel-by-pixel versions of the same rules, on random
// pictures with random rectangles, offsets, keys and strengths: the fast kernels must not
// change a single pixel.
#include <gtest/gtest.h>

#include "fx_area.h"
#include "fx_blend.h"
#include "fx_move.h"
#include "fx_pictures.h"
#include "fx_reference.h"

namespace {

using namespace fxref;

// Random pictures and arguments for one round at one depth.
template <class T>
struct cRound {
    // rng is declared before the pictures so that their initialisers' calls to Pick can draw from
    // it; being a reference, each draw advances the caller's generator.
    std::mt19937& rng;
    const FXFORMAT& f;
    cPicture<T> src, dst, expected;

    cRound(std::mt19937& r, const FXFORMAT& fmt, int nKeyPercent)
        : rng(r), f(fmt), src(Pick(8, 40), Pick(8, 40)), dst(Pick(8, 40), Pick(8, 40)), expected(1, 1)
    {
        FillRandom(&src, &rng, f.dwKey, nKeyPercent);
        FillRandom(&dst, &rng, f.dwKey, nKeyPercent);
        // expected starts as an exact copy of dst, padding included, so kernel and reference begin
        // from the same pixels.
        expected = dst;
    }
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
};

const int kRounds = 150;

template <class T>
void CompareAtDepth(const FXFORMAT& f)
{
    // Seeded from the depth, so each depth has its own repeatable sequence.
    std::mt19937 rng(1234 + f.nBpp);
    std::vector<BYTE> palette(1024);
    for (int round = 0; round < kRounds; ++round) {
        // Every third round has no key pixels; the others have about one in five.
        cRound<T> t(rng, f, round % 3 == 0 ? 0 : 20);
        // Offsets go below zero and sizes past the pictures so that clipping on every side is
        // exercised.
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
                // Channel 0 is red and 2 blue, matching how HalfBlendReference reads a 16-bit
                // entry; at 32 bits any byte value is allowed.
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
            // Both fades walk the whole destination, so the source is remade at its size.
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
            // A 1000 x 1000 view keeps the view from limiting the kernel, as the reference takes
            // none; the lens draws over the rotation's output, in the same order on both pictures.
            FxLens(t.dst.View(), cx, cy, nRadius, nDistance, t.src.View(), x, y, 1000, 1000, f);
            LensReference(t.expected, cx, cy, nRadius, nDistance, t.src, x, y, f);
            break;
        }
        }
        // Comparing whole pixel vectors also checks the three padding columns past each row's
        // width.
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
    // 5-5-5: red moves to shift 10, green narrows to 5 bits, and the key is full red and full blue
    // in that layout.
    f.pf.nShiftR = 10, f.pf.nMaxG = 31, f.dwKey = 0x7C1F;
    CompareAtDepth<WORD>(f);
}
