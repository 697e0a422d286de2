#include "main_window_recorder.h"

#include "mainwnd.h"
#include "sound_request.h"

namespace {
MainWindowRecorder* s_pActive = nullptr;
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

LRESULT CALLBACK MainWindowRecorder::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (s_pActive && uMsg == kMsgPlaySound) s_pActive->m_Sounds.push_back(wParam);
    if (uMsg == WM_CLOSE) {
        if (s_pActive) ++s_pActive->m_nCloses;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
