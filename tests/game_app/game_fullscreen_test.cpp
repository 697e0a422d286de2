// Game.exe full screen at 640 x 480 on each back end and depth. The test runs on a display of
// that size (an Xvfb of 640 x 480 of its own, see CMakeLists.txt), since Xvfb has one mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "file_bytes.h"
#include "game_project.h"
#include "message_box_watcher.h"
#include "system.h"
#include "version.h"
#include "window_search.h"

namespace {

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
    bool bDrawn = false;
    for (int i = 0; i < 20 && !bDrawn; ++i) {
        SetForegroundWindow(hWnd);
        PumpFor(500);
        int w = 0, h = 0;
        const std::vector<DWORD> shot = CaptureClient(hWnd, &w, &h);
        // The scene writes its name at the top left.
        for (int y = 0; y < 40 && w == 640 && h == 480 && !bDrawn; ++y)
            for (int x = 0; x < 300 && !bDrawn; ++x) bDrawn = shot[y * w + x] != shot[0];
        if (bDrawn || i == 19) KeepScreenshot(shot, w, h, std::string("full_") + c.pszName);
    }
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
    for (int i = 0; i < 100 && boxes.Seen().empty(); ++i) PumpFor(50);
    PumpFor(500);
    RECT rc;
    GetClientRect(hWnd, &rc);
    EXPECT_EQ(rc.right, 640);
    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "System.ini の読み込みに失敗しました！");
}

// The client area once it differs from `before` and two captures in a row agree (a fade is
// over); empty after the time-out.
std::vector<DWORD> WaitSteadyChange(HWND hWnd, const std::vector<DWORD>& before)
{
    std::vector<DWORD> last;
    for (int i = 0; i < 150; ++i) {
        int w = 0, h = 0;
        std::vector<DWORD> shot = CaptureClient(hWnd, &w, &h);
        const bool bChanged = !shot.empty() && shot != before &&
                              std::any_of(shot.begin(), shot.end(), [&](DWORD dw) { return dw != shot[0]; });
        if (bChanged && shot == last) return shot;
        last = bChanged ? std::move(shot) : std::vector<DWORD>();
        PumpFor(150);
    }
    return {};
}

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
    SetForegroundWindow(hWnd);
    std::vector<DWORD> screen = WaitSteadyChange(hWnd, {});
    ASSERT_FALSE(screen.empty()) << "no title";
    PumpFor(1500);  // the fade-in's time: at 8 bits it fades the palette, which a capture may not show
    // A key pressed until the screen shows it (a short press may fall between the frames of a
    // loaded machine; one held longer would repeat), then the screen once it is steady.
    auto press = [&](WORD vk) {
        for (int nTry = 0; nTry < 5; ++nTry) {
            HoldKey(hWnd, vk);
            bool bChanged = false;
            for (int i = 0; i < 60 && !bChanged; ++i) {
                int w = 0, h = 0;
                bChanged = CaptureClient(hWnd, &w, &h) != screen;
                if (!bChanged) PumpFor(50);
            }
            if (!bChanged) continue;
            std::vector<DWORD> next = WaitSteadyChange(hWnd, screen);
            if (next.empty()) return false;
            screen = std::move(next);
            return true;
        }
        return false;
    };
    for (int i = 0; i < 10 && TitleCursorRow(screen) != 5; ++i) press(VK_DOWN);  // "オプション"
    ASSERT_EQ(TitleCursorRow(screen), 5);
    ASSERT_TRUE(press('Z'));
    PumpFor(1500);
    screen = WaitSteadyChange(hWnd, {});
    KeepScreenshot(screen, 640, 480, "full_options_colour0");

    // "カラー" 0 → 1: the value cursor, drawn from the same cell, shows other colours at once.
    ASSERT_TRUE(press('Z'));
    const std::vector<DWORD> editing = screen;
    ASSERT_TRUE(press(VK_UP));
    KeepScreenshot(screen, 640, 480, "full_options_colour1");
    int nRecoloured = 0;
    for (int y = 96; y < 112; ++y)
        for (int x = 192; x < 208; ++x) nRecoloured += editing[static_cast<size_t>(y * 640 + x)] != screen[static_cast<size_t>(y * 640 + x)];
    EXPECT_GT(nRecoloured, 10);
    EXPECT_TRUE(boxes.Seen().empty());

    // 2 has no blend table: its box shows over the full-screen game (the key held until it
    // does), and the Game still closes cleanly.
    SetForegroundWindow(hWnd);
    PumpFor(100);
    SendKey(VK_UP, true);
    for (int i = 0; i < 200 && boxes.Seen().empty(); ++i) PumpFor(50);
    SendKey(VK_UP, false);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    EXPECT_EQ(boxes.Seen()[0].text, "bmp\\hbt\\hbt02.dat の読み込みに失敗！");
    for (int i = 0; i < 100 && !FindTopLevelWindows(game.Id(), "#32770").empty(); ++i) PumpFor(50);

    // After the box the Game goes on: decide keeps the value, cancel leaves the options and
    // writes Option.dat.
    const std::string optionPath = project.Path("user_data\\Option.dat");
    DeleteFileA(optionPath.c_str());
    SetForegroundWindow(hWnd);
    PumpFor(300);
    HoldKey(hWnd, 'Z');
    PumpFor(500);
    bool bSaved = false;
    for (int nTry = 0; nTry < 10 && !bSaved; ++nTry) {
        HoldKey(hWnd, 'X');
        for (int i = 0; i < 40 && !bSaved; ++i) {
            bSaved = GetFileAttributesA(optionPath.c_str()) != INVALID_FILE_ATTRIBUTES;
            if (!bSaved) PumpFor(50);
        }
    }
    EXPECT_TRUE(bSaved) << "no frames after the box";
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
