/*
 * Polls up to dwMs for a visible dialog-class window of this process and asks for it to come to
 * the front. It is returned once the foreground check passes.
 */
#include "dialog_in_front.h"

#include "wait_until.h"
#include "window_search.h"

HWND OwnDialogInFront(DWORD dwMs)
{
    HWND hDlg = nullptr;
    const bool bInFront = WaitUntil(
        [&] {
            hDlg = nullptr;
            // Only the first visible dialog is tried on each round.
            for (HWND hWnd : FindTopLevelWindows(GetCurrentProcessId(), "#32770")) {
                if (!IsWindowVisible(hWnd)) continue;
                hDlg = hWnd;
                SetForegroundWindow(hDlg);
                return GetForegroundWindow() == hDlg;
            }
            return false;
        },
        dwMs, 10);
    if (bInFront) return hDlg;
    if (hDlg) PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    return nullptr;
}
