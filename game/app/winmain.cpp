// The Game's entry: start-up report, main window, message loop.
#include <windows.h>

#include "mainwnd.h"
#include "recordfile.h"
#include "sysinfo.h"
#include "version.h"

namespace {

const char kWindowClass[] = "Tarnwick4";
const DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        g_hMainWnd = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

HWND CreateGameWindow(HINSTANCE hInstance)
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GameWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(101));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassA(&wc)) return nullptr;

    RECT rc = {0, 0, 640, 480};
    AdjustWindowRect(&rc, kWindowStyle, FALSE);
    return CreateWindowExA(0, kWindowClass, "", kWindowStyle, 100, 100, rc.right - rc.left, rc.bottom - rc.top,
                           nullptr, nullptr, hInstance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    if (!BeginProgramReport("Report_Game.txt", "EC_Game.txt")) return 0;
    g_nAppVersion = kBuildVersion;
    g_bStripCR = 1;
    SetCloseStyle(eCloseStyle::Post);

    g_hMainWnd = CreateGameWindow(hInstance);
    if (!g_hMainWnd) return 0;
    ShowWindow(g_hMainWnd, nCmdShow);
    UpdateWindow(g_hMainWnd);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
