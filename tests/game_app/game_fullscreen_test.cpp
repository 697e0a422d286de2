// Game.exe full screen at 640 x 480 on each back end and depth. The test runs on a display of
// that size (an Xvfb of 640 x 480 of its own, see CMakeLists.txt), since Xvfb has one mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "file_bytes.h"
#include "game_project.h"
#include "message_box_watcher.h"
#include "system.h"
#include "version.h"
#include "wait_until.h"
#include "window_search.h"

namespace {

bool IsWholeScreen(const ScreenShot& shot)
{
    return shot.nWidth == 640 && shot.nHeight == 480;
}

struct FullCase {
    const char* pszName;
    int nDirect3D;
    int nBpp;
};

std::string FullScreenIni(const FullCase& c)
{
    return "Direct3D=" + std::to_string(c.nDirect3D) + "\nWindowMode=0\nBpp=" + std::to_string(c.nBpp) +
           "\nVSync=0\nShowFps=1\nExit\n";
}

class GameFullScreen : public ::testing::TestWithParam<FullCase> {};

TEST_P(GameFullScreen, RunsAndClosesOnEscape)
{
    const FullCase& c = GetParam();
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    TestProject project(FullScreenIni(c));
    CreateDirectoryA(project.Path("bmp\\hbt").c_str(), nullptr);
    WriteAllBytes(project.Path("bmp\\hbt\\hbt00.dat"), Bytes(65536, 0));
    GameProcess game(project, "", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    // The scene writes its name at the top left.
    ScreenShot shot;
    const bool bDrawn = PumpUntil(
        [&] {
            BringToFront(hWnd);
            shot = CaptureClient(hWnd);
            if (!IsWholeScreen(shot)) return false;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 300; ++x)
                    if (shot.At(x, y) != shot.At(0, 0)) return true;
            return false;
        },
        60000);
    KeepScreenshot(shot, std::string("full_") + c.pszName);
    EXPECT_TRUE(bDrawn);
    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    EXPECT_TRUE(boxes.Seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, GameFullScreen,
                         ::testing::Values(FullCase{"Direct3D32", 1, 32}, FullCase{"DirectDraw8", 0, 8},
                                           FullCase{"DirectDraw16", 0, 16}, FullCase{"DirectDraw32", 0, 32}),
                         [](const ::testing::TestParamInfo<FullCase>& info) { return info.param.pszName; });

TEST(GameFullScreenBoxes, TheBlendTableBoxShowsOverTheDisplay)
{
    TestProject project(FullScreenIni({"", 0, 8}));
    GameProcess game(project, "", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes("エラー", IDOK));
    EXPECT_EQ(game.WaitExit(), 0);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "bmp\\hbt\\hbt00.dat の読み込みに失敗！");
}

// Without System.ini the six defaults hold: Direct3D full screen.
TEST(GameFullScreenBoxes, WithoutSystemIniTheDefaultsHold)
{
    TestProject project;
    project.Remove("System.ini");
    GameProcess game(project, "", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes("エラー", IDOK));
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    // The box answered and closed before the key, which it would take.
    EXPECT_TRUE(PumpUntil([&] { return !boxes.Seen().empty() && boxes.AnsweredClosed(); }, 45000)) << "no box";
    RECT rc;
    GetClientRect(hWnd, &rc);
    EXPECT_EQ(rc.right, 640);
    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "System.ini の読み込みに失敗しました！");
}

// The option list's cursor (left of the captions at (48, 96 + 16 row)) and the value cursor
// of the row being edited (at x 192).
int OptionCursorRow(const ScreenShot& screen) { return CursorRowAt(screen.pixels, 48, 16, 96, 16); }
int ValueCursorRow(const ScreenShot& screen) { return CursorRowAt(screen.pixels, 192, 16, 96, 16); }

// DirectDraw at 8 bits, full screen, on the sample: the options' colour variant changes the
// colours at once, and a variant whose blend table is missing shows its box over the game.
TEST(GameFullScreenOptions, TheColourVariantChangesTheColoursAtOnceAndItsErrorBoxShowsOverTheGame)
{
    TestProject project(TestProject::FromSample{0});
    project.WriteText("System.ini", "Direct3D=0\nWindowMode=0\nBpp=8\nVSync=0\nShowFps=0\nExit\n");
    project.Remove("bmp\\hbt\\hbt02.dat");
    {
        ScopedCurrentFolder current(project.m_folder.Path());
        g_nAppVersion = kBuildVersion;
        cEdSystem sys;
        ASSERT_TRUE(sys.Load("data\\System.dat"));
        for (cEdSysMenuItem& item : sys.m_vTitleMenu) item.m_bShow = 1;
        for (cEdSysMenuItem& item : sys.m_vOptionMenu) item.m_bShow = 1;
        sys.m_bTitleImage = 0;
        sys.m_bColorAnimation = 0;  // a screen that stops changing once a fade is over
        ASSERT_TRUE(sys.Save("data\\System.dat"));
    }
    GameProcess game(project, "", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes("エラー", IDOK));
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    ScreenShot screen;
    auto capture = [&] {
        screen = CaptureClient(hWnd);
        return screen;
    };
    // A key pressed until the screen shows what it does, again every three seconds: a scene
    // takes no keys while it fades in (at 8 bits through the palette, which a capture may not
    // show). Never while a box is up, which the key would reach. A capture that is not the
    // whole screen shows nothing yet.
    auto pressUntil = [&](WORD vk, const std::function<bool(const ScreenShot&)>& shown) {
        DWORD dwPressed = 0;
        bool bPressed = false;
        return PumpUntil(
            [&] {
                if (IsWholeScreen(capture()) && shown(screen)) return true;
                if (!DialogInFront(game.Id(), hWnd) && (!bPressed || GetTickCount() - dwPressed >= 3000)) {
                    HoldKey(hWnd, vk);
                    dwPressed = GetTickCount();
                    bPressed = true;
                }
                return false;
            },
            60000);
    };
    ASSERT_TRUE(PumpUntil([&] { return TitleCursorRow(capture().pixels) == 0; }, 60000)) << "no title";
    // Down to "オプション", each move seen (a loaded machine may take one press twice).
    for (int i = 0; i < 20 && TitleCursorRow(screen.pixels) != 5; ++i) {
        const int nRow = TitleCursorRow(screen.pixels);
        ASSERT_TRUE(pressUntil(nRow < 5 ? VK_DOWN : VK_UP, [&](const ScreenShot& s) {
            const int nNow = TitleCursorRow(s.pixels);
            return nNow >= 0 && nNow != nRow;
        }));
    }
    ASSERT_EQ(TitleCursorRow(screen.pixels), 5);
    ASSERT_TRUE(pressUntil('Z', [](const ScreenShot& s) { return OptionCursorRow(s) == 0; })) << "no options";
    KeepScreenshot(screen, "full_options_colour0");

    // "カラー" 0 → 1: the value cursor, drawn from the same cell, shows other colours at once.
    ASSERT_TRUE(pressUntil('Z', [](const ScreenShot& s) { return ValueCursorRow(s) == 0; })) << "no value cursor";
    const ScreenShot editing = screen;
    auto valueText = [](const ScreenShot& s) { return s.Rect(208, 96, 32, 16); };
    ASSERT_TRUE(pressUntil(VK_UP, [&](const ScreenShot& s) { return valueText(s) != valueText(editing); }));
    auto recoloured = [&](const ScreenShot& s) {
        int n = 0;
        for (int y = 96; y < 112; ++y)
            for (int x = 192; x < 208; ++x) n += editing.At(x, y) != s.At(x, y);
        return n;
    };
    PumpUntil([&] { return IsWholeScreen(capture()) && recoloured(screen) > 10; }, 30000);
    KeepScreenshot(screen, "full_options_colour1");
    EXPECT_GT(recoloured(screen), 10);
    EXPECT_TRUE(boxes.Seen().empty());

    // 2 has no blend table: its box shows over the full-screen game, and the Game still
    // closes cleanly.
    ASSERT_TRUE(pressUntil(VK_UP, [&](const ScreenShot&) { return !boxes.Seen().empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return boxes.AnsweredClosed(); }, 45000)) << "the box did not close";
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "bmp\\hbt\\hbt02.dat の読み込みに失敗！");

    // After the box the Game goes on: decide keeps the value (its cursor goes), cancel
    // leaves the options and writes Option.dat.
    const std::string optionPath = project.Path("user_data\\Option.dat");
    DeleteFileA(optionPath.c_str());
    auto valueCursorShown = [](const ScreenShot& s) {
        for (DWORD p : s.Rect(192, 96, 16, 16))
            if ((p >> 16 & 0xFF) > 150 || (p >> 8 & 0xFF) > 150) return true;
        return false;
    };
    ASSERT_TRUE(pressUntil('Z', [&](const ScreenShot& s) { return !valueCursorShown(s); })) << "the value was not kept";
    EXPECT_TRUE(pressUntil('X', [&](const ScreenShot&) { return FileExists(optionPath); })) << "no Option.dat";
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
