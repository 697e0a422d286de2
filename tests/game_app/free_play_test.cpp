// Free play on Game.exe end to end, with real keys, on a scratch copy of the sample: a stage
// played to its clear, the try saved as a replay, the result registered under a typed name,
// the ranking shown and the replay played back to the same result.
#include <gtest/gtest.h>

#include "free_play_project.h"
#include "free_play_run.h"

namespace {

struct BackEnd {
    const char* pszName;
    int nDirect3D;
};

class FreePlay : public ::testing::TestWithParam<BackEnd> {
protected:
    void SetUp() override
    {
        m_project.WriteText("System.ini", TestProject::WindowedIni(GetParam().nDirect3D, 0));
        ASSERT_TRUE(PrepareFreePlayProject(m_project));
    }

    TestProject m_project{TestProject::FromSample{1}};
};

TEST_P(FreePlay, ClearSaveRegisterRankAndReplayToTheSameResult)
{
    const DWORD dwStart = GetTickCount();
    GameDriver game(m_project);
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(game.WaitTitle());
    // The name dialog opens at the window's corner + (240, 220).
    SetWindowPos(hWnd, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    PlayFreeEndToEnd(game, m_project, GetParam().pszName);
    printf("free play end to end (%s): %.1f s\n", GetParam().pszName, (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FreePlay, ::testing::Values(BackEnd{"Direct3D", 1}, BackEnd{"DirectDraw", 0}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
