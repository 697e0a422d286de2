// The Editor's entry: start-up report, frame window, message loop.
#include <windows.h>

#include "mainwnd.h"
#include "recordfile.h"
#include "sysinfo.h"
#include "version.h"

namespace {

const char kWindowClass[] = "Tarnwick4";
const char kWindowTitle[] = "Tarnwick4";

LRESULT CALLBACK EditorFrameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_DESTROY:
        g_hMainWnd = nullptr;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The frame is a tiny window far outside the screen: it owns the taskbar button, is found
// by the Game and receives messages.
HWND CreateEditorFrame(HINSTANCE hInstance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = EditorFrameWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(103));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kWindowClass;
    if (!RegisterClassExA(&wc)) return nullptr;

    RECT rc = {0, 0, 1, 1};
    AdjustWindowRect(&rc, WS_OVERLAPPED, FALSE);
    return CreateWindowExA(0, kWindowClass, kWindowTitle, WS_OVERLAPPED, 9999, 9999, rc.right - rc.left,
                           rc.bottom - rc.top, nullptr, nullptr, hInstance, nullptr);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    if (!BeginProgramReport("Report_Editor.txt", "EC_Editor.txt")) return 0;
    g_nAppVersion = kBuildVersion;
    g_bStripCR = 0;
    SetCloseStyle(eCloseStyle::Destroy);

    g_hMainWnd = CreateEditorFrame(hInstance);
    if (!g_hMainWnd) return 0;
    ShowWindow(g_hMainWnd, nCmdShow);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
