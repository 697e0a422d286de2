// A hidden main window for stage tests: it records the sound requests it gets and counts the
// close requests (without closing), and is g_hMainWnd while it exists.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "test_window.h"
#include "thread.h"

class MainWindowRecorder {
public:
    MainWindowRecorder();
    ~MainWindowRecorder();
    MainWindowRecorder(const MainWindowRecorder&) = delete;
    MainWindowRecorder& operator=(const MainWindowRecorder&) = delete;

    // Handles what was posted to the window.
    void Pump();
    // Runs job on the recorder's game thread (one for its life, as the Game has) while this
    // thread serves the windows, as the Game's window thread does; the time it took in
    // milliseconds. A job that does not end within a minute fails the test.
    DWORD OnGameThread(std::function<void()> job);

    std::vector<WPARAM> m_Sounds;
    int m_nCloses = 0;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    TestWindow m_Window;
    cThread m_GameThread;
};
