// The stage scene's requests to the main window, from real keyboard input: a stand-in main
// window records the sound and music messages it receives.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "actor_globals.h"
#include "key_input.h"
#include "mainwnd.h"
#include "save_data.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "wait_until.h"

namespace {

struct REQUEST {
    UINT uMsg;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<REQUEST> s_requests;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kMsgPlaySound || uMsg == kMsgPlayBgm) {
        s_requests.push_back({uMsg, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// A key sent through the input queue; true once the keyboard's state shows it.
bool KeyEventSeen(WORD vk, DWORD dwFlags)
{
    SendKeyEvent(vk, dwFlags);
    const bool bDown = !(dwFlags & KEYEVENTF_KEYUP);
    return PumpUntil([&] { return ((GetAsyncKeyState(vk) & 0x8000) != 0) == bDown; }, 30000);
}

class StageRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "StageRequestsMain";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               wc.hInstance, nullptr);
        // Never shown: a window that takes the display's focus has the system let go the keys
        // that the display's own keyboard does not hold, such as the ones sent here.
        ASSERT_NE(m_hWnd, nullptr);
        m_hSaved = g_hMainWnd;
        g_hMainWnd = m_hWnd;
        s_requests.clear();
    }
    void TearDown() override
    {
        g_hMainWnd = m_hSaved;
        DestroyWindow(m_hWnd);
    }
    HWND m_hWnd = nullptr;
    HWND m_hSaved = nullptr;
};

TEST_F(StageRequests, SpaceAsksForThePauseWithSoundFour)
{
    cSceneStage scene;
    scene.m_nState = kStatePlay;
    scene.m_nStep = 1;
    EXPECT_EQ(scene.CheckPauseKey(), 0);
    EXPECT_TRUE(s_requests.empty());

    EXPECT_TRUE(KeyEventSeen(VK_SPACE, 0));
    const int nResult = scene.CheckPauseKey();
    EXPECT_TRUE(KeyEventSeen(VK_SPACE, KEYEVENTF_KEYUP));
    EXPECT_EQ(nResult, 1);
    ASSERT_EQ(s_requests.size(), 1u);
    EXPECT_EQ(s_requests[0].uMsg, kMsgPlaySound);
    EXPECT_EQ(s_requests[0].wParam, 4u);
    EXPECT_EQ(scene.m_nSavedState, kStatePlay);
    EXPECT_EQ(scene.m_nSavedStep, 1);
    // Released, the key asks for nothing.
    EXPECT_EQ(scene.CheckPauseKey(), 0);
    EXPECT_EQ(s_requests.size(), 1u);
}

TEST_F(StageRequests, TheStageMusicIsRequestFourWithItsNumber)
{
    cSaveData save;
    cSceneStage::RequestBgm(save, 3, TRUE);
    EXPECT_EQ(save.m_bBgmLoop, 1);
    cSceneStage::RequestBgm(save, 0, FALSE);
    EXPECT_EQ(save.m_bBgmLoop, 0);
    ASSERT_EQ(s_requests.size(), 2u);
    EXPECT_EQ(s_requests[0].uMsg, kMsgPlayBgm);
    EXPECT_EQ(s_requests[0].wParam, 4u);
    EXPECT_EQ(s_requests[0].lParam, 3);
    EXPECT_EQ(s_requests[1].lParam, 0);
}

}  // namespace
