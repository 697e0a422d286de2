// The bounded sends of the real-program tests: a window whose thread stops answering fails the
// test once, naming the window and the message, and later sends return at once until the
// thread answers again.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <thread>

#include "bounded_send.h"
#include "test_window.h"

namespace {

const UINT kMsgHold = WM_APP;
HANDLE g_hHeld = nullptr;
HANDLE g_hRelease = nullptr;

// kMsgHold keeps the window's thread inside the window procedure until released.
LRESULT CALLBACK HoldingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kMsgHold) {
        SetEvent(g_hHeld);
        WaitForSingleObject(g_hRelease, INFINITE);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// A window captioned "Probe" on a thread of its own, with its own message loop.
class WindowOnThread {
public:
    WindowOnThread()
    {
        g_hHeld = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        g_hRelease = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        HANDLE hReady = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        m_thread = std::thread([this, hReady] {
            TestWindow window("BoundedSendHolder", HoldingProc);
            SetWindowTextA(window.Get(), "Probe");
            m_hWnd = window.Get();
            SetEvent(hReady);
            MSG msg;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
        });
        WaitForSingleObject(hReady, INFINITE);
        CloseHandle(hReady);
    }
    ~WindowOnThread()
    {
        SetEvent(g_hRelease);
        PostThreadMessageA(GetWindowThreadProcessId(m_hWnd, nullptr), WM_QUIT, 0, 0);
        m_thread.join();
        CloseHandle(g_hHeld);
        CloseHandle(g_hRelease);
    }
    HWND Get() const { return m_hWnd; }
    // Blocks the window's thread; true once it is blocked.
    bool Hold() const
    {
        PostMessageA(m_hWnd, kMsgHold, 0, 0);
        return WaitForSingleObject(g_hHeld, 10000) == WAIT_OBJECT_0;
    }
    void Release() const { SetEvent(g_hRelease); }

private:
    HWND m_hWnd = nullptr;
    std::thread m_thread;
};

TEST(BoundedSend, ASilentWindowFailsOnceAndIsSkippedUntilItAnswersAgain)
{
    WindowOnThread window;
    EXPECT_EQ(SendBoundedWithin(10000, window.Get(), WM_GETTEXTLENGTH), 5);

    ASSERT_TRUE(window.Hold());
    EXPECT_NONFATAL_FAILURE(SendBoundedWithin(300, window.Get(), BM_GETCHECK),
                            "No answer within 300 ms to BM_GETCHECK (wParam 0x0) sent to window");

    // Still silent: no second wait for the bound, and no second failure.
    const DWORD dwStart = GetTickCount();
    EXPECT_EQ(SendBoundedWithin(60000, window.Get(), WM_GETTEXTLENGTH), 0);
    EXPECT_LT(GetTickCount() - dwStart, 30000u);

    window.Release();
    EXPECT_EQ(SendBoundedWithin(10000, window.Get(), WM_GETTEXTLENGTH), 5);
}

TEST(BoundedSend, TheWindowIsDescribedWithoutAMessage)
{
    WindowOnThread window;
    ASSERT_TRUE(window.Hold());
    const std::string text = DescribeWindow(window.Get());
    EXPECT_NE(text.find("class \"BoundedSendHolder\", caption \"Probe\""), std::string::npos) << text;
    char szProcess[32];
    wsprintfA(szProcess, "process %lu", GetCurrentProcessId());
    EXPECT_NE(text.find(szProcess), std::string::npos) << text;
}

}  // namespace
