// Shots and swords drawn on Direct3D and on DirectDraw (32 bits, full screen), read back from
// the back buffer: the shot sheet's cell of the graphic number and animation picture, the
// sheet of the facing, the stretch above scale 1 (from the system-memory copy in DirectDraw),
// the hold, a transparent shot, and a sword from its picture of the facing at its position's
// source.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "blit.h"
#include "chara_screen.h"
#include "database.h"
#include "display.h"
#include "../../game/gfx/palette.h"  // the graphics layer's, not the palette set of the data model
#include "shot_launch.h"
#include "shot_obj.h"

namespace {

enum { kCmdShot = 11, kCmdSword = 12 };
const int kX = 100, kY = 100;  // where the object is drawn on the screen

// The shot sheet facing left, 128 x 480: graphic g, picture v at (32 (g / 30) + 16 v, 16 (g
// mod 30)); the first column pair red | blue, the second green | yellow; the colour key in
// each cell's top-left 4 x 4 corner. The sheet facing right is white.
BYTE ShotIndex(int x, int y)
{
    if (x % 16 < 4 && y % 16 < 4) return kPalKey;
    static const BYTE kColours[4] = {kPalRed, kPalBlue, kPalGreen, kPalYellow};
    return kColours[((x / 32) * 2 + (x / 16) % 2) % 4];
}

class ShotDrawDevice : public ::testing::TestWithParam<BackEndCase> {
protected:
    void SetUp() override
    {
        m_screen = std::make_unique<cCharaScreen>();
        ASSERT_TRUE(m_screen->Start(GetParam().nMode, 32, GetParam().pszName));
        DDSURFACEDATA* sys = m_screen->m_sys;
        ASSERT_TRUE(LoadTestPicture(&sys[20], "shot20.bmp", 128, 480, ShotIndex, 0));
        ASSERT_TRUE(LoadTestPicture(&sys[21], "shot21.bmp", 128, 480,
                                    [](int x, int y) { return x % 16 < 4 && y % 16 < 4 ? kPalKey : kPalWhite; }, 0));
        // The system-memory copy of the sheet facing left is yellow.
        ASSERT_TRUE(LoadTestPicture(&sys[38], "shot38.bmp", 128, 480,
                                    [](int x, int y) { return x % 16 < 4 && y % 16 < 4 ? kPalKey : kPalYellow; }, 1));
        // Sword type 0: facing left red | green halves of 64 x 16, facing right blue; the
        // pictures used above scale 1 are yellow.
        auto halves = [](int x, int) { return static_cast<BYTE>(x < 32 ? kPalRed : kPalGreen); };
        auto plain = [](BYTE n) { return [n](int, int) { return n; }; };
        ASSERT_TRUE(LoadTestPicture(&m_swords[0], "sword0.bmp", 64, 16, halves, 0));
        ASSERT_TRUE(LoadTestPicture(&m_swords[1], "sword1.bmp", 64, 16, plain(kPalBlue), 0));
        ASSERT_TRUE(LoadTestPicture(&m_swords[2], "sword2.bmp", 64, 16, plain(kPalYellow), 0));
        ASSERT_TRUE(LoadTestPicture(&m_swords[3], "sword3.bmp", 64, 16, plain(kPalYellow), 0));
        g_PicSheets.pSword = m_swords;
        g_PicSheets.nSword = 4;
        cEdSwordType sword;
        cEdSwordPos pos;
        pos.m_nWidth = 32;
        pos.m_nHeight = 16;
        pos.m_nSrcX = 32;
        pos.m_nTime = 1;
        sword.m_vPositions.assign(1, pos);
        g_Database.m_vSwordType.assign(1, sword);
        m_pUser = &m_screen->AddChara();
    }
    void TearDown() override
    {
        for (DDSURFACEDATA& sd : m_swords) DDReleaseSurface(&sd);
        m_screen.reset();
    }
    // An object of the kind set up by the user with the block (a sword through its first
    // step), its picture's top-left at (kX, kY) on the screen, facing nDir.
    void Make(cShotObj& obj, int nKind, cEdShot block, int nDir)
    {
        SHOTLAUNCH launch;
        obj.Setup(1, m_pUser, nKind, &block, &launch);
        if (nKind == kCmdSword) obj.Update();
        obj.m_nDir = nDir;
        const cSceneStage& scene = m_screen->m_pStage->m_Scene;
        obj.m_dX = static_cast<int>(scene.m_ScrollX.dPos) + kX + obj.m_nPicOfsX;
        obj.m_dY = static_cast<int>(scene.m_ScrollY.dPos) + kY + obj.m_nPicOfsY;
    }
    // The back buffer after drawing the object nDraws times (with bHold).
    void DrawTimes(cShotObj& obj, int nDraws, BOOL bHold = FALSE)
    {
        for (int i = 0; i < nDraws; ++i) {
            DDClearSurface(&BackBufferSD, kPalGray);
            obj.Draw(&BackBufferSD, bHold);
        }
    }
    // Checks points relative to (kX, kY): each the palette colour, or -1 for the background.
    void Expect(std::initializer_list<std::tuple<int, int, int>> points, const std::string& what)
    {
        cSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&BackBufferSD, 32));
        for (const auto& [dx, dy, nPal] : points) {
            const DWORD want = PalNumToRGB(static_cast<DWORD>(nPal < 0 ? kPalGray : nPal)) & 0xFFFFFF;
            EXPECT_EQ(want, DeviceValueAt(lock, kX + dx, kY + dy)) << what << " at (" << dx << ", " << dy << ")";
        }
    }
    cEdShot Block(int nGraphic, int nScale = 1)
    {
        cEdShot block;
        block.m_nGraphic = static_cast<short>(nGraphic);
        block.m_nScale = static_cast<BYTE>(nScale);
        block.m_nMoveType = 0;
        return block;
    }

    std::unique_ptr<cCharaScreen> m_screen;
    DDSURFACEDATA m_swords[4];
    cComChara* m_pUser = nullptr;
};

TEST_P(ShotDrawDevice, ShotCellsFacingsScaleHoldAndSwords)
{
    {
        cShotObj shot;
        Make(shot, kCmdShot, Block(1), 0);
        // Graphic 1: the cell at (0, 16). Each draw advances the animation a tick before
        // reading it: picture 0 on draws 1-7, picture 1 on 8-15 (8 ticks), 0 again from 16.
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalRed}, {1, 1, -1}, {16, 8, -1}, {8, 16, -1}, {-1, 8, -1}}, "first picture");
        DrawTimes(shot, 6);
        Expect({{8, 8, kPalRed}}, "7th draw");
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalBlue}}, "8th draw");
        DrawTimes(shot, 10, TRUE);
        Expect({{8, 8, kPalBlue}}, "held");
        DrawTimes(shot, 7);
        Expect({{8, 8, kPalBlue}}, "15th draw");
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalRed}}, "looped");
    }
    {
        cShotObj shot;
        Make(shot, kCmdShot, Block(31), 0);
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalGreen}, {2, 2, -1}}, "graphic 31: the second column pair");
        shot.m_nDir = 1;
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalWhite}, {2, 2, -1}}, "facing right: the mirrored sheet");
    }
    const bool bDirectDraw = GetParam().nMode == kModeDirectDraw;
    {
        // DirectDraw stretches from the system-memory copy; Direct3D draws the sheet itself.
        const int nScaled = bDirectDraw ? kPalYellow : kPalRed;
        cShotObj shot;
        Make(shot, kCmdShot, Block(1, 2), 0);
        DrawTimes(shot, 1);
        Expect({{28, 28, nScaled}, {16, 8, nScaled}, {6, 6, -1}, {32, 16, -1}, {16, 32, -1}}, "scale 2");
    }
    {
        cEdShot block = Block(1);
        block.m_bTransparent = 1;
        cShotObj shot;
        Make(shot, kCmdShot, block, 0);
        DrawTimes(shot, 1);
        Expect({{8, 8, -1}}, "transparent");
    }
    {
        cShotObj sword;
        Make(sword, kCmdSword, Block(0), 0);
        DrawTimes(sword, 1);
        Expect({{0, 0, kPalGreen}, {31, 15, kPalGreen}, {32, 8, -1}, {8, 16, -1}}, "sword facing left");
        sword.m_nDir = 1;
        DrawTimes(sword, 1);
        Expect({{0, 0, kPalBlue}, {31, 15, kPalBlue}}, "sword facing right");
        cShotObj big;
        Make(big, kCmdSword, Block(0, 2), 0);
        DrawTimes(big, 1);
        Expect({{0, 0, kPalYellow}, {63, 31, kPalYellow}, {64, 8, -1}}, "sword at scale 2");
    }
    if (bDirectDraw) {
        // Without the sheet DirectDraw draws from its twin at scale 1 too.
        DDReleaseSurface(&m_screen->m_sys[20]);
        cShotObj shot;
        Make(shot, kCmdShot, Block(1), 0);
        DrawTimes(shot, 1);
        Expect({{8, 8, kPalYellow}, {1, 1, -1}}, "the sheet missing");
    }
}

const BackEndCase kBackEnds[] = {{kModeDirect3D, "Direct3D"}, {kModeDirectDraw, "DirectDraw"}};

INSTANTIATE_TEST_SUITE_P(BackEnds, ShotDrawDevice, ::testing::ValuesIn(kBackEnds),
                         [](const ::testing::TestParamInfo<BackEndCase>& info) { return info.param.pszName; });

}  // namespace
