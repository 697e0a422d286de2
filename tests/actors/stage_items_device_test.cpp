// Message windows, effect animations and pictures drawn on the back buffer of each back
// end, pixels read back at chosen points. With PICTURES_SCREENSHOT=FILE the message is
// written to FILE (the back end's name added before ".bmp").
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "blit.h"
#include "database.h"
#include "display.h"
#include "display_fixture.h"
#include "font.h"
#include "mainwnd.h"
#include "msg_text.h"
#include "restore.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "stage_anims.h"

namespace {

const DWORD kGray = 0x808080, kBlue = 0x0000FF, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// The back buffer, locked for reading.
class ShownPixels {
public:
    ShownPixels() { m_bLocked = m_lock.Lock(&BackBufferSD, 32) != FALSE; }
    DWORD operator()(int x, int y) const { return PixelAt(m_lock.m_pBits, m_lock.m_nPitch, x, y); }
    // Dots of the rectangle with some red in them: letters on the blue window (Direct3D
    // draws them faint).
    int Inked(int x, int y, int w, int h) const
    {
        int n = 0;
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) n += ((*this)(i, j) >> 16) > 0x40;
        return n;
    }

    cSurfaceLock m_lock;
    bool m_bLocked;
};

// A stage scene scrolled to (100, 50), the message font with 16-dot cells on a blue window
// with a green frame, and the effect entry 1 drawn from sprite8.bmp (cells 32 x 32).
class StageItemsDeviceTest : public DisplayFixture {
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        ASSERT_TRUE(InitLayerWithTestPalette());
        g_pStageScene = &m_scene;
        m_scene.m_ScrollX.dPos = 100.0;
        m_scene.m_ScrollY.dPos = 50.0;
        ASSERT_TRUE(DDCreateOffScreen(&m_window, 64, 64, 0, 0, 0, 0));
        DDClearSurface(&m_window, kPalBlue);
        m_font.Create("ＭＳ ゴシック", 0, 15, 16, 16, kPalWhite, &m_window, 1, kPalGreen, nullptr);
        g_pMsgFont = &m_font;
        m_savedEffects = g_Database.m_vEffect;
        m_savedPictures = g_Database.m_vPicture;
        g_Database.m_vEffect.resize(2);
        g_Database.m_vEffect[1].m_nWidth = 32;
        g_Database.m_vEffect[1].m_nHeight = 32;
        cEdEffectFrame frame;
        frame.m_nFrame = 1;
        frame.m_nTime = 1;
        g_Database.m_vEffect[1].m_vFrames.assign(1, frame);
        BuildEffectFrames(g_Database, &g_EffectFrames);
        g_EffectSurface.reserve(2);
        g_EffectSurface.emplace_back();
        ASSERT_EQ(kSurfaceOk, DDCreateOffScreenFromFile(&g_EffectSurface[0], "sprite8.bmp", 1, 32, 0, 0, 0, 0, 0, 0));
        g_Database.m_vPicture.resize(3);
        g_Database.m_vPicture[1].m_strPath.Set("photo24.bmp");
        g_Database.m_vPicture[2].m_strPath.Set("nothere.bmp");
        DDClearSurface(&BackBufferSD, kPalGray);
    }
    void TearDown() override
    {
        while (!g_MsgSurface.empty()) DDEraseSurface(g_MsgSurface, g_MsgBmpData, &g_MsgSurface.front());
        while (!g_PictureSurface.empty()) ReleaseStagePicture(&g_PictureSurface.front());
        DDReleaseSurfaceVector(g_EffectSurface);
        SurfaceVector().swap(g_EffectSurface);
        g_Database.m_vEffect = m_savedEffects;
        g_Database.m_vPicture = m_savedPictures;
        BuildEffectFrames(g_Database, &g_EffectFrames);
        g_pMsgFont = nullptr;
        m_font.Release();
        DDReleaseSurface(&m_window);
        g_pStageScene = nullptr;
        DisplayFixture::TearDown();
    }
    void Screenshot(const cSurfaceLock& lock, const char* pszWhat)
    {
        if (const char* pszShot = getenv("PICTURES_SCREENSHOT")) {
            std::string path = pszShot;
            path.insert(path.size() - 4, std::string(pszWhat) + GetParam().pszName);
            WriteScreenshot(lock, path.c_str());
        }
    }
    // "AB" at screen cell (2, 2): a window of 34 x 18 at (64, 64).
    cMsgText Message(BOOL bNoPopIn)
    {
        cString text;
        text.Set("AB");
        return cMsgText(kMsgText, &text, 0, 0, 0, kPlaceScreenCell, 2, 2, 0, 0, 0, 0, 0, 0, 0, bNoPopIn, 0);
    }
    // The rendered window: the text's 32 x 16 at (65, 65) in its one-dot frame, letters on
    // blue; nothing of the item right of its 34 dots.
    void ExpectWindowWithText(const ShownPixels& at)
    {
        EXPECT_TRUE(Near(at(64, 64), kGreen)) << std::hex << at(64, 64);
        EXPECT_TRUE(Near(at(97, 81), kGreen)) << std::hex << at(97, 81);
        EXPECT_TRUE(Near(at(96, 80), kBlue)) << std::hex << at(96, 80);
        EXPECT_GT(at.Inked(65, 65, 32, 16), 20);
        EXPECT_EQ(kGray, at(98, 70));
    }

    cSceneStage m_scene;
    DDSURFACEDATA m_window;
    cFont m_font;
    cVector<cEdEffect> m_savedEffects;
    cVector<cEdPicture> m_savedPictures;
};

TEST_P(StageItemsDeviceTest, PopInMessageGrowsItsWindowThenShowsTheText)
{
    cMsgText msg = Message(FALSE);
    ASSERT_NE(nullptr, msg.m_lpSurface);
    EXPECT_EQ(34, msg.m_nWidth);
    EXPECT_EQ(18, msg.m_nHeight);
    for (int nFrame = 1; nFrame <= 5; ++nFrame) {
        DDClearSurface(&BackBufferSD, kPalGray);
        EXPECT_EQ(0, msg.Draw(&BackBufferSD, FALSE));
    }
    {
        // Frame 5: the window at half size about the centre (81, 73): (72, 68, 17, 9) in its
        // frame.
        ShownPixels at;
        ASSERT_TRUE(at.m_bLocked);
        EXPECT_TRUE(Near(at(72, 68), kBlue)) << std::hex << at(72, 68);
        EXPECT_TRUE(Near(at(88, 76), kBlue)) << std::hex << at(88, 76);
        EXPECT_TRUE(Near(at(71, 72), kGreen)) << std::hex << at(71, 72);
        EXPECT_TRUE(Near(at(89, 72), kGreen)) << std::hex << at(89, 72);
        EXPECT_EQ(kGray, at(70, 72));
        EXPECT_EQ(kGray, at(90, 72));
        EXPECT_EQ(kGray, at(64, 64));
        EXPECT_EQ(0, at.Inked(72, 68, 17, 9));  // no text yet
    }
    for (int nFrame = 6; nFrame <= 10; ++nFrame) {
        DDClearSurface(&BackBufferSD, kPalGray);
        EXPECT_EQ(0, msg.Draw(&BackBufferSD, FALSE));
    }
    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    ExpectWindowWithText(at);
    Screenshot(at.m_lock, "Message");
    at.m_lock.Unlock();
    Linger();
    msg.ReleaseSurface();
    EXPECT_TRUE(g_MsgSurface.empty());
}

TEST_P(StageItemsDeviceTest, MessageIsRedrawnAfterTheDeviceIsRebuilt)
{
    cMsgText msg = Message(TRUE);
    if (GetParam().nMode == kModeDirect3D) {
        ASSERT_EQ(1, DDRestoreSurface());
        ASSERT_TRUE(msg.m_lpSurface->bContentsLost);
        DDClearSurface(&m_window, kPalBlue);  // the Game's window picture comes back from its file
    }
    EXPECT_EQ(0, msg.Draw(&BackBufferSD, FALSE));
    if (msg.m_lpSurface->lpDT) {
        EXPECT_FALSE(msg.m_lpSurface->bContentsLost);
    }
    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    ExpectWindowWithText(at);
    at.m_lock.Unlock();
    msg.ReleaseSurface();
}

TEST_P(StageItemsDeviceTest, ScaledEffectAnimationAndPictureFollowTheScroll)
{
    // 150 % of the 32-dot cell 1 (blue | yellow, keyed top-left corner) at screen (20, 30).
    cEffectAnim anim(1, 120.0, 80.0, EffectDisplaySize(32, 150), EffectDisplaySize(32, 150), FALSE);
    EXPECT_EQ(48, anim.m_nWidth);
    EXPECT_EQ(0, anim.Draw(&BackBufferSD, FALSE));

    DDSURFACEDATA* lpPicture = LoadStagePicture(1);
    ASSERT_NE(nullptr, lpPicture);
    cPictureInst picture;
    picture.Set(1, 300.9, 250.9, PercentOf(kPhotoW, 200), PercentOf(kPhotoH, 200), 0, 200, 0, 0, FALSE);
    picture.m_lpSurface = lpPicture;
    EXPECT_EQ(0, picture.Draw(&BackBufferSD, FALSE));  // 60 x 40 at (200, 200)

    ShownPixels at;
    ASSERT_TRUE(at.m_bLocked);
    EXPECT_EQ(kGray, at(21, 31));  // the colour key
    EXPECT_TRUE(Near(at(30, 54), kBlue)) << std::hex << at(30, 54);
    EXPECT_TRUE(Near(at(60, 54), 0xFFFF00)) << std::hex << at(60, 54);
    EXPECT_EQ(kGray, at(69, 54));
    EXPECT_EQ(kGray, at(40, 79));
    EXPECT_TRUE(Near(at(201, 201), kWhite)) << std::hex << at(201, 201);
    EXPECT_TRUE(Near(at(258, 238), 0x0080FF, 4)) << std::hex << at(258, 238);
    EXPECT_EQ(kGray, at(260, 220));
    EXPECT_EQ(kGray, at(230, 240));
    at.m_lock.Unlock();
}

TEST_P(StageItemsDeviceTest, MissingPictureFileClosesTheGameAndAddsNothing)
{
    HWND hMain = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    g_hMainWnd = hMain;
    EXPECT_EQ(nullptr, LoadStagePicture(2));
    EXPECT_TRUE(g_PictureSurface.empty());
    EXPECT_TRUE(g_PictureBmpData.empty());
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, hMain, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    g_hMainWnd = nullptr;
    DestroyWindow(hMain);
    const std::vector<SeenMessageBox> boxes = m_display->TakeBoxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ("nothere.bmp 読み込み失敗！", boxes[0].text);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, StageItemsDeviceTest,
                         ::testing::Values(BackEndCase{kModeDirect3D, "Direct3D"},
                                           BackEndCase{kModeDirectDraw, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
