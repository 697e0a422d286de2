/*
 * Every box goes through MsgBox. When a box window is registered and the caller runs on another
 * thread, the request is sent to that window, and SendMessageA blocks until ShowHandedBox has
 * shown the box on the window's thread. Otherwise the box is shown on the calling thread. ShowBox
 * picks the full-screen path, DDMessageBox, which puts the display into dialog mode around the
 * box, or a plain MessageBoxA. The error, report and debug helpers format their text and end in
 * ErrorMsg, which is owned by the calling thread's active window.
 */
#include "msgbox.h"

#include <atomic>
#include <string>

#include "cstring.h"
#include "ddstate.h"
#include "mainwnd.h"
#include "report.h"

namespace {

const char kErrorCaption[] = "エラー";

// Set by the window thread, read by every thread that shows a box.
std::atomic<HWND> s_hBoxWindow{nullptr};

// The box description lives on the sender's stack. Passing its address is only valid because
// SendMessageA does not return until the window procedure has finished with it.
struct HANDEDBOX {
    HWND hOwner;
    const char* pszText;
    const char* pszCaption;
    UINT uType;
};

int ShowBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    // The full-screen path returns DDMessageBox's 1 or 0, not the button the user pressed.
    if (g_DD.bInitialised && !g_DD.bWindowed) return DDMessageBox(pszText, pszCaption, uType);
    return MessageBoxA(hOwner, pszText, pszCaption, uType);
}

}  // namespace

void SetBoxWindow(HWND hWnd)
{
    s_hBoxWindow = hWnd;
}

LRESULT ShowHandedBox(LPARAM lParam)
{
    const HANDEDBOX& box = *reinterpret_cast<const HANDEDBOX*>(lParam);
    return ShowBox(box.hOwner, box.pszText, box.pszCaption, box.uType);
}

int DDMessageBox(const char* pszText, const char* pszCaption, UINT uType)
{
    if (!DDSetDialogMode(TRUE)) return 0;
    MessageBoxA(g_DD.hWnd, pszText, pszCaption, uType);
    DDSetDialogMode(FALSE);
    return 1;
}

int MsgBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    const HWND hBoxWindow = s_hBoxWindow;
    // On the window's own thread a send would only call its procedure directly, so the box is
    // shown here instead.
    if (hBoxWindow && GetWindowThreadProcessId(hBoxWindow, nullptr) != GetCurrentThreadId()) {
        // An owner of another thread would tie the two threads' input together again.
        if (hOwner && GetWindowThreadProcessId(hOwner, nullptr) != GetWindowThreadProcessId(hBoxWindow, nullptr))
            hOwner = nullptr;
        HANDEDBOX box = {hOwner, pszText, pszCaption, uType};
        return static_cast<int>(SendMessageA(hBoxWindow, kMsgShowBox, 0, reinterpret_cast<LPARAM>(&box)));
    }
    return ShowBox(hOwner, pszText, pszCaption, uType);
}

int MsgBoxActive(const char* pszText, const char* pszCaption, UINT uType)
{
    return MsgBox(GetActiveWindow(), pszText, pszCaption, uType);
}

void ErrorMsg(const char* pszText)
{
    MsgBoxActive(pszText, kErrorCaption, MB_OK);
}

void ErrorMsgf(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    ErrorMsg(text.c_str());
}

void ErrorMsgfTo(HWND hOwner, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    MsgBox(hOwner, text.c_str(), kErrorCaption, MB_OK);
}

int WriteReportMsg(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    const int nResult = WriteReportDebug("%s", text.c_str());
    ErrorMsg(text.c_str());
    return nResult;
}

int DebugMsgf(const char* pszFormat, ...)
{
    if (!IsDebugLogOn()) return 0;
    va_list args;
    va_start(args, pszFormat);
    const std::string text = FormatStringV(pszFormat, args);
    va_end(args);
    ErrorMsg(text.c_str());
    return 1;
}

void OutOfMemory()
{
    ErrorMsg("メモリが不足しています！");
    PostMainWindowClose();
}

void OutOfResources()
{
    DebugMsgf("システムリソース不足です！");
    MessageBeep(MB_OK);
    PostMainWindowClose();
}

int ConfirmExit(HWND hWnd)
{
    // Only IDYES gives 1. No, and a failed box (0), both give 0.
    return MessageBoxA(hWnd, "終了しますか？\n", "終了確認", MB_YESNO) == IDYES ? 1 : 0;
}

void SetWaitCursor()
{
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
}

void SetArrowCursor()
{
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
}
