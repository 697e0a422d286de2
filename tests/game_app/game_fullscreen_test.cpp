// Game.exe full screen at 640 x 480 on each back end and depth. The test runs on a display of
// that size (an Xvfb of 640 x 480 of its own, see CMakeLists.txt), since Xvfb has one mode.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "game_project.h"
#include "message_box_watcher.h"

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

}  // namespace
