/*
 * Holds the main window handle and the program-wide close style, and turns a close request into
 * DestroyWindow or a posted WM_CLOSE.
 */
#include "mainwnd.h"

#include <atomic>

HWND g_hMainWnd = nullptr;

namespace {
std::atomic<eCloseStyle> s_closeStyle{eCloseStyle::Post};
}

void SetCloseStyle(eCloseStyle style)
{
    s_closeStyle = style;
}

void PostMainWindowClose()
{
    if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

void RequestMainWindowClose()
{
    // The handle is read once, so the thread check and the destroy use the same window.
    HWND hWnd = g_hMainWnd;
    if (!hWnd) return;
    if (s_closeStyle == eCloseStyle::Destroy &&
        GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId()) {
        DestroyWindow(hWnd);
        return;
    }
    PostMainWindowClose();
}
