#include "game_main.h"

#include "game_globals.h"
#include "game_wnd.h"
#include "init_game.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "report.h"
#include "scene.h"
#include "sysinfo.h"

namespace {

const char kWindowClass[] = "Tarnwick4";
const int kIconId = 101;

// The single-instance mutex, released on every way out.
class cInstanceMutex {
public:
    cInstanceMutex() : m_hMutex(CreateMutexA(nullptr, FALSE, "ゲーム")), m_bOther(GetLastError() == ERROR_ALREADY_EXISTS) {}
    ~cInstanceMutex()
    {
        if (m_hMutex) {
            ReleaseMutex(m_hMutex);
            CloseHandle(m_hMutex);
        }
    }
    bool IsOther() const { return m_bOther; }

private:
    HANDLE m_hMutex;
    bool m_bOther;
};

bool RegisterGameClass(HINSTANCE hInstance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GameWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(kIconId));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kWindowClass;
    return RegisterClassExA(&wc) != 0;
}

void CentreOnDesktop(HWND hWnd)
{
    RECT rcDesktop, rcWindow;
    GetWindowRect(GetDesktopWindow(), &rcDesktop);
    GetWindowRect(hWnd, &rcWindow);
    const int w = rcWindow.right - rcWindow.left, h = rcWindow.bottom - rcWindow.top;
    SetWindowPos(hWnd, nullptr, (rcDesktop.right - rcDesktop.left - w) / 2, (rcDesktop.bottom - rcDesktop.top - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The message loop. While the Game is active the wait for a message is bounded, and any
// message, a request of the game thread included, ends it at once.
int RunMessageLoop()
{
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        if (g_bAppActive) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        else WaitMessage();
    }
}

}  // namespace

int GameMain(HINSTANCE hInstance, const char* pszCmdLine, int nCmdShow)
{
    if (!BeginProgramReport("Report_Game.txt", "EC_Game.txt")) return 0;
    SetCloseStyle(eCloseStyle::Post);
    g_bTestPlay = nCmdShow == SW_SHOW;

    cInstanceMutex mutex;
    if (mutex.IsOther()) {
        MessageBoxA(nullptr, "既に起動しています", "二重起動", MB_OK);
        return 0;
    }
    if (!RegisterGameClass(hInstance)) return 0;

    g_GameWnd.SetMetrics(640, 480, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0,
                         0, 0, 0);
    RECT rc = {0, 0, 640, 480};
    AdjustWindowRect(&rc, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE);
    HWND hWnd = CreateWindowExA(0, kWindowClass, "", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100,
                                rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr, hInstance, nullptr);
    if (!hWnd) {
        ErrorMsg("ウインドウが生成出来ません！");
        return 0;
    }
    g_GameWnd.SetHwnd(hWnd);
    g_hMainWnd = hWnd;
    SetBoxWindow(hWnd);
    CentreOnDesktop(hWnd);

    WriteDebugLog("G");
    if (g_bTestPlay) g_GameWnd.NotifyEditorStart(1);
    WriteDebugLog("H");
    if (!InitGame(pszCmdLine, nCmdShow)) {
        UnInitGame();
        // The Editor waits for the end notice before it allows the next test play.
        if (g_hMainWnd) DestroyWindow(g_hMainWnd);
        return 0;
    }
    g_bInitDone = 1;
    WriteDebugLog("I");

    // A close while the start-up took messages (an Escape while the named stage loaded) has
    // stopped the workers and destroyed the window: the Game ends without a game thread.
    if (!IsWindow(hWnd)) {
        UnInitGame();
        return 0;
    }
    thGame.Create(GameLoop, nullptr);
    thGame.PostUntilReceived(WM_APP);
    WriteDebugLog("J");

    const int nExit = RunMessageLoop();
    UnInitGame();
    WriteDebugLog("UnInitGame後");
    return nExit;
}
