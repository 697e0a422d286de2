// Free play on Game.exe end to end full screen, Direct3D and DirectDraw at 8 bits, with real
// keys: the file dialogs and the name dialog show over the game, and after each the Game
// draws and reads keys again. The test runs on a display of 640 x 480 of its own (Xvfb has one mode).
#include <gtest/gtest.h>

#include <string>

#include "free_play_project.h"
#include "free_play_run.h"
#include "system.h"
#include "version.h"

namespace {

struct FullScreenMode {
    const char* pszName;
    int nDirect3D;
    int nBpp;
};

class FreePlayFullScreen : public ::testing::TestWithParam<FullScreenMode> {};

TEST_P(FreePlayFullScreen, ClearSaveRegisterRankAndReplayToTheSameResult)
{
    const FullScreenMode& m = GetParam();
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    const DWORD dwStart = GetTickCount();
    TestProject project{TestProject::FromSample{1}};
    project.WriteText("System.ini", "Direct3D=" + std::to_string(m.nDirect3D) + "\nWindowMode=0\nBpp=" +
                                        std::to_string(m.nBpp) + "\nVSync=0\nShowFps=0\nExit\n");
    ASSERT_TRUE(PrepareFreePlayProject(project));
    {
        // Colour cycling changes the screen all the time (at 8 bits through the palette): off,
        // so that pictures of one screen taken apart (the try's result panel and its replay's)
        // compare.
        ScopedCurrentFolder current(project.m_folder.Path());
        g_nAppVersion = kBuildVersion;
        cEdSystem sys;
        ASSERT_TRUE(sys.Load("data\\System.dat"));
        sys.m_bColorAnimation = 0;
        ASSERT_TRUE(sys.Save("data\\System.dat"));
    }
    GameDriver game(project);
    ASSERT_NE(game.WaitWindow(), nullptr);
    ASSERT_TRUE(game.WaitTitle());

    PlayFreeEndToEnd(game, project, std::string("fullscreen_") + m.pszName);
    PostMessageA(game.Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(game.WaitExit(), 0);
    printf("free play end to end (full screen, %s): %.1f s\n", m.pszName, (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Modes, FreePlayFullScreen,
                         ::testing::Values(FullScreenMode{"Direct3D32", 1, 32}, FullScreenMode{"DirectDraw8", 0, 8}),
                         [](const ::testing::TestParamInfo<FullScreenMode>& info) { return info.param.pszName; });

}  // namespace
