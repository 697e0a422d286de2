// The effects, the fades and the recovery on real surfaces of each back end.
#include <cstring>
#include <functional>

#include "blit.h"
#include "display.h"
#include "display_fixture.h"
#include "effects.h"
#include "font.h"
#include "lock.h"
#include "palette.h"
#include "restore.h"
#include "transitions.h"

namespace {

const DWORD kGray = 0x808080, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0;

DWORD ReadPixel(DDSURFACEDATA* lpSD, int x, int y)
{
    cSurfaceLock lock;
    if (!lock.Lock(lpSD, 32)) return 0xDEADBEEF;
    return PixelAt(lock.m_pBits, lock.m_nPitch, x, y);
}

class EffectsTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        ASSERT_TRUE(InitLayerWithTestPalette());
        // The source: 64 x 64, red on the left, blue on the right; the destination gray.
        ASSERT_TRUE(DDCreateOffScreen(&m_src, 64, 64, 1, 0, 0, 0));
        ASSERT_TRUE(DDCreateOffScreen(&m_dst, 64, 64, 1, 0, 0, 0));
        DDFillSurface(&m_src, 0, 0, 32, 64, kPalRed);
        DDFillSurface(&m_src, 32, 0, 32, 64, kPalBlue);
    }
    void TearDown() override
    {
        DDReleaseSurface(&m_src);
        DDReleaseSurface(&m_dst);
        DisplayFixture::TearDown();
    }
    bool IsDirect3D() const { return GetParam().nMode == kModeDirect3D; }

    DDSURFACEDATA m_src, m_dst;
};

}  // namespace

TEST_P(EffectsTest, EachEffectDrawsItsPixels)
{
    struct Case {
        const char* name;
        std::function<int(DDSURFACEDATA*, DDSURFACEDATA*)> draw;
        int x, y;
        DWORD expectedDD, expectedD3D;
    };
    const Case cases[] = {
        {"mosaic averages red and blue",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDMosaicBlt(d, 0, 0, 64, 64, 64, s, 0, 0, 0); }, 10, 10,
         0x7F007F, 0x7F007F},
        {"blur at the seam", [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDBlurBlt(d, 0, 0, 64, 64, 1, 1, s, 0, 0, 0); },
         32, 10, 0x7F007F, 0x7F007F},
        {"lens magnifies the centre",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDLensBlt(d, 32, 32, 20, 10, s, 32, 32, 0); }, 31, 32, kBlue,
         kBlue},
        {"lens leaves the outside",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDLensBlt(d, 32, 32, 20, 10, s, 32, 32, 0); }, 2, 2, kGray,
         kGray},
        {"rotation by 180 degrees",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDRotationBlt(d, 32, 32, 64, 64, 32, 32, 180, s, 0, 0, 0); },
         10, 32, kBlue, kBlue},
        {"half blend towards white",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) {
             return DDHalfBlend_SimpleColor(d, 0, 0, 64, 64, s, 0, 0, 0, g_DisplayPalette, nullptr, kPalWhite, 1);
         },
         10, 10, 0xFF7F7F, 0xFF7F7F},
        {"half-transparent over gray",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDHalfBlt(d, 0, 0, 64, 64, s, 0, 0, 0, nullptr); }, 10, 10,
         0xBF4040, 0xBF4040},
        {"fade of an unpalettised picture (DirectDraw only)",
         [](DDSURFACEDATA* d, DDSURFACEDATA* s) { return DDFade_UnPal(d, 128, 0, 0, 0, s); }, 10, 10, 0x7F0000,
         kGray},
        {"colour change (Direct3D only)",
         [](DDSURFACEDATA* d, DDSURFACEDATA*) { return DDChangeColor(d, 0, 0, 640, 480, 0, 0, 255, 0); }, 10, 10,
         kGray, kGreen},
    };
    for (const Case& c : cases) {
        DDFillSurface(&m_dst, 0, 0, 64, 64, kPalGray);
        EXPECT_EQ(c.draw(&m_dst, &m_src), 1) << c.name;
        EXPECT_TRUE(Near(ReadPixel(&m_dst, c.x, c.y), IsDirect3D() ? c.expectedD3D : c.expectedDD, 3))
            << c.name << ": " << std::hex << ReadPixel(&m_dst, c.x, c.y);
    }
    // An empty lens draws nothing and says so.
    EXPECT_EQ(DDLensBlt(&m_dst, 32, 32, 0, 10, &m_src, 32, 32, 0), 0);
    // A surface that cannot be locked: the effect fails and leaves the destination alone.
    DDSURFACEDATA missing;
    DDFillSurface(&m_dst, 0, 0, 64, 64, kPalGray);
    EXPECT_EQ(DDMosaicBlt(&m_dst, 0, 0, 64, 64, 4, &missing, 0, 0, 0), 0);
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 10, 10), kGray));
}

TEST_P(EffectsTest, HalfTransparencyWhileDrawingIsVirtualWorksOnTheReadBackCopies)
{
    if (!IsDirect3D()) GTEST_SKIP() << "only the texture back end draws virtually";
    DDSelectRenderTarget(TRUE);
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalGray);
    EXPECT_EQ(DDHalfBlt(&BackBufferSD, 0, 0, 64, 64, &m_src, 0, 0, 1, nullptr), 1);
    cSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&VirBackBufferSD, 32));
    const DWORD pixel = reinterpret_cast<const DWORD*>(lock.m_pBits)[10 * lock.m_nPitch + 10];
    EXPECT_EQ(pixel, 0xFFBF4040u);  // half red over gray, written opaque
    lock.Unlock();
    DDSelectRenderTarget(FALSE);
}

TEST_P(EffectsTest, StripBlitsDrawThroughTheBlitter)
{
    DDFillSurface(&m_dst, 0, 0, 64, 64, kPalGray);
    // Two columns of 32: the red one moved down by 5, the blue one up by 5.
    DDSplitBlt(&m_dst, 0, 0, 64, 64, 32, 5, &m_src, 0, 0, 0, TRUE);
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 10, 2), kGray));
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 10, 6), kRed));
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 40, 61), kGray));
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 40, 57), kBlue));
    // The turned card half way to its edge: the middle half of the width.
    DDFillSurface(&m_dst, 0, 0, 64, 64, kPalGray);
    DDTurnBlt(&m_dst, 0, 0, 64, 64, &m_src, 0, 0, &m_src, 0, 0, 64, 64, 0, 16, 0);
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 8, 32), kGray));
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 20, 32), kRed));
    EXPECT_TRUE(Near(ReadPixel(&m_dst, 44, 32), kBlue));
}

TEST_P(EffectsTest, FadeOutDarkensTheScreenStepByStep)
{
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalRed);
    BYTE shown[1024];
    memcpy(shown, g_DisplayPalette, sizeof(shown));
    // Steps of 45 degrees: the whole picture, then sin 45, then black.
    EXPECT_EQ(DDFadeOutScreen(shown, 0, 255, 0, 0, 0, 45, g_ProjectPalette, 0), 0);
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 100, 100), kRed));
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalRed);
    EXPECT_EQ(DDFadeOutScreen(shown, 0, 255, 0, 0, 0, 45, g_ProjectPalette, 0), 0);
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 100, 100), 0xB40000, 3)) << std::hex << ReadPixel(&BackBufferSD, 100, 100);
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalRed);
    EXPECT_EQ(DDFadeOutScreen(shown, 0, 255, 0, 0, 0, 45, g_ProjectPalette, 0), 1);
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 100, 100), kBlack));
    // A reset fade is black at once and complete.
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalRed);
    EXPECT_EQ(DDFadeOutScreen(shown, 0, 255, 0, 0, 0, 10, g_ProjectPalette, 1), 1);
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 100, 100), kBlack));

    // The fade-in runs the other way: black, sin 45, the whole picture.
    const DWORD expected[3] = {kBlack, 0xB40000, kRed};
    for (int step = 0; step < 3; ++step) {
        DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalRed);
        EXPECT_EQ(DDFadeInScreen(shown, 0, 255, 0, 0, 0, 45, g_ProjectPalette, 0), step == 2 ? 1 : 0) << step;
        EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 100, 100), expected[step], 3)) << step;
    }
}

TEST_P(EffectsTest, RecoveryRefusesTheOtherBackEndAndRebuildsTextures)
{
    if (!IsDirect3D()) {
        // DirectDraw: nothing was lost, so nothing is restored; the Direct3D recovery refuses.
        EXPECT_EQ(DDRestore(), TRUE);
        EXPECT_TRUE(Near(ReadPixel(&m_src, 10, 10), kRed));
        EXPECT_EQ(DDRestoreSurface(), 1);
        return;
    }
    EXPECT_EQ(DDRestore(), TRUE);
    const int ids[] = {kRowSprite, kRowMirrored};
    ASSERT_TRUE(DDLoadSurfaces(m_table, ids, 2));
    // A device that was not lost: the surfaces are let go and made again all the same.
    EXPECT_EQ(DDRestoreSurface(), 1);
    ASSERT_TRUE(DDHasTarget(&m_src));
    EXPECT_TRUE(m_src.bContentsLost);
    EXPECT_FALSE(m_table[kRowSprite].bContentsLost);
    // The pictures from files come back, mirrored ones mirrored, and drawing goes on.
    DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalGray);
    DDBltRect(&BackBufferSD, 0, 0, 64, 32, &m_table[kRowSprite], 0, 0, 1);
    DDBltRect(&BackBufferSD, 100, 0, 64, 32, &m_table[kRowMirrored], 0, 0, 1);
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 8, 16), kRed));
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 105, 16), kGreen));
    EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 1, 1), kGray));  // still keyed
}

TEST_P(EffectsTest, AKeyedQuadDrawsTheSameAfterEffectsTextAndARecovery)
{
    // Each step leaves the device with other targets, textures or states; the keyed picture
    // drawn next must come out the same: red and blue, its key corner transparent.
    cFont font;
    font.Create("ＭＳ ゴシック", 8, 16, 0, 20, kPalWhite, nullptr, 0, 0, nullptr);
    const int tint[2] = {static_cast<int>(0xFF808080), D3DTOP_MODULATE};
    // Palette 0 is transparent in Direct3D; DirectDraw skips the colour key.
    const DWORD dwClear = IsDirect3D() ? kPalBase : kPalKey;
    const auto paintSource = [&] {
        DDFillSurface(&m_src, 0, 0, 32, 64, kPalRed);
        DDFillSurface(&m_src, 32, 0, 32, 64, kPalBlue);
        DDFillSurface(&m_src, 0, 0, 4, 4, dwClear);
    };
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"a plain quad of the same picture", [&] { DDBltRect(&BackBufferSD, 300, 0, 64, 64, &m_src, 0, 0, 1); }},
        {"a tinted quad", [&] { DDBltRectTinted(&BackBufferSD, 300, 0, 64, 64, &m_src, 0, 0, 1, tint); }},
        {"a blend towards a colour into a work surface",
         [&] { DDHalfBlend_SimpleColor(&m_dst, 0, 0, 64, 64, &m_src, 0, 0, 0, g_DisplayPalette, nullptr, kPalWhite, 1); }},
        {"a half-transparent quad", [&] { DDHalfBlt(&BackBufferSD, 300, 0, 64, 64, &m_src, 0, 0, 0, nullptr); }},
        {"a colour change of a work surface", [&] { DDChangeColor(&m_dst, 0, 0, 64, 64, 0, 0, 255, 0); }},
        {"text", [&] { font.Draw(&BackBufferSD, 300, 0, "テキスト", TRUE); }},
        {"a recovery",
         [&] {
             EXPECT_EQ(DDRestoreSurface(), 1);
             paintSource();
         }},
    };
    paintSource();
    for (const Step& step : steps) {
        DDBltRect(&BackBufferSD, 100, 100, 64, 64, &m_src, 0, 0, 1);
        step.run();
        DDFillSurface(&BackBufferSD, 0, 0, 640, 480, kPalGray);
        DDBltRect(&BackBufferSD, 100, 100, 64, 64, &m_src, 0, 0, 1);
        EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 101, 101), kGray)) << step.name;
        EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 110, 110), kRed)) << step.name;
        EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 140, 150), kBlue)) << step.name;
        EXPECT_TRUE(Near(ReadPixel(&BackBufferSD, 170, 110), kGray)) << step.name;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, EffectsTest,
                         ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"},
                                           BackEndCase{kModeDirectDraw, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });
