/*
 * Implements the recorder. The constructor stores the instance in a file-level pointer and
 * publishes its window as g_hMainWnd. The static WndProc can then append each kMsgPlaySound wParam
 * to m_Sounds and count WM_CLOSE without acting on it, and the destructor clears both.
 * OnGameThread runs a job on m_GameThread while this thread keeps dispatching window messages, so
 * messages sent from the job are recorded as they arrive.
 */
#include "main_window_recorder.h"

#include <gtest/gtest.h>

#include "mainwnd.h"
#include "sound_request.h"

namespace {

MainWindowRecorder* s_pActive = nullptr;

// Ends only a test whose job hangs: no job of a passing test comes near it.
constexpr DWORD kHungJobMs = 60000;

// p is the std::function in OnGameThread's frame, which outlives the thread because OnGameThread
// waits for it before returning.
unsigned __stdcall RunJob(void* p)
{
    (*static_cast<std::function<void()>*>(p))();
    return 0;
}

}  // namespace

MainWindowRecorder::MainWindowRecorder() : m_Window("MainWindowRecorder", WndProc)
{
    s_pActive = this;
    g_hMainWnd = m_Window.Get();
}

MainWindowRecorder::~MainWindowRecorder()
{
    g_hMainWnd = nullptr;
    s_pActive = nullptr;
}

void MainWindowRecorder::Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

DWORD MainWindowRecorder::OnGameThread(std::function<void()> job)
{
    const DWORD dwStart = GetTickCount();
    if (!m_GameThread.Create(RunJob, &job)) {
        ADD_FAILURE() << "the game thread did not start";
        return 0;
    }
    HANDLE h = m_GameThread.RunEndHandle();
    for (;;) {
        // The unsigned difference is cast to signed, so it survives a GetTickCount wrap and goes
        // negative once the minute has passed.
        const LONG nLeft = static_cast<LONG>(dwStart + kHungJobMs - GetTickCount());
        if (nLeft <= 0) {
            ADD_FAILURE() << "the game thread's job did not end within " << kHungJobMs << " ms";
            m_GameThread.Exit();
            break;
        }
        // Only "input available" leads to a pump; the end handle being signalled, a timeout or a
        // failure leaves the loop.
        if (MsgWaitForMultipleObjects(1, &h, FALSE, static_cast<DWORD>(nLeft), QS_ALLINPUT) != WAIT_OBJECT_0 + 1) break;
        Pump();
    }
    m_GameThread.Wait();
    return GetTickCount() - dwStart;
}

LRESULT CALLBACK MainWindowRecorder::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (s_pActive && uMsg == kMsgPlaySound) s_pActive->m_Sounds.push_back(wParam);
    if (uMsg == WM_CLOSE) {
        if (s_pActive) ++s_pActive->m_nCloses;
        // Returning 0 instead of calling DefWindowProc keeps the window from being destroyed.
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
