#include "bounded_send.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <prsht.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "wnd.h"

namespace {

// Names of the control messages the tests send (the standard window messages are named by
// GetMessageName); those from WM_USER on mean something else in other classes.
struct ControlMessageName {
    UINT uMsg;
    const char* pszName;
};
const ControlMessageName kControlMessageNames[] = {
    {BM_GETCHECK, "BM_GETCHECK"},
    {BM_SETCHECK, "BM_SETCHECK"},
    {BM_CLICK, "BM_CLICK"},
    {EM_GETSEL, "EM_GETSEL"},
    {EM_SETSEL, "EM_SETSEL"},
    {SBM_GETPOS, "SBM_GETPOS"},
    {LB_GETCOUNT, "LB_GETCOUNT"},
    {LB_GETTEXT, "LB_GETTEXT"},
    {LB_GETSEL, "LB_GETSEL"},
    {LB_SETCURSEL, "LB_SETCURSEL"},
    {LB_GETCARETINDEX, "LB_GETCARETINDEX"},
    {LB_GETITEMRECT, "LB_GETITEMRECT"},
    {LB_GETITEMHEIGHT, "LB_GETITEMHEIGHT"},
    {CB_GETCURSEL, "CB_GETCURSEL"},
    {CB_SETCURSEL, "CB_SETCURSEL"},
    {TB_GETSTATE, "TB_GETSTATE (toolbar)"},
    {TCM_GETITEMCOUNT, "TCM_GETITEMCOUNT"},
    {PSM_SETCURSEL, "PSM_SETCURSEL (property sheet)"},
    {PSM_PRESSBUTTON, "PSM_PRESSBUTTON (property sheet)"},
    {PSM_GETTABCONTROL, "PSM_GETTABCONTROL (property sheet)"},
    {PSM_GETCURRENTPAGEHWND, "PSM_GETCURRENTPAGEHWND (property sheet)"},
};

std::string DescribeMessage(UINT uMsg, WPARAM wParam)
{
    const char* pszName = nullptr;
    for (const ControlMessageName& name : kControlMessageNames)
        if (name.uMsg == uMsg) pszName = name.pszName;
    char szText[128];
    if (!pszName && uMsg < WM_USER) {
        const char* pszStandard = GetMessageName(uMsg);  // the code in digits when unnamed
        if (!isdigit(static_cast<unsigned char>(pszStandard[0]))) pszName = pszStandard;
    }
    if (pszName)
        snprintf(szText, sizeof(szText), "%s (wParam 0x%llx)", pszName, static_cast<unsigned long long>(wParam));
    else
        snprintf(szText, sizeof(szText), "message 0x%04x (wParam 0x%llx)", uMsg, static_cast<unsigned long long>(wParam));
    return szText;
}

// The threads that left a send unanswered.
std::mutex g_silentMutex;
std::set<DWORD> g_silentThreads;

// Whether an earlier send to this thread went unanswered and it still does not answer; a
// thread that answers again (or a new one under a reused id) is taken off the list.
bool StillSilent(HWND hWnd, DWORD dwThreadId)
{
    {
        std::lock_guard<std::mutex> lock(g_silentMutex);
        if (!g_silentThreads.count(dwThreadId)) return false;
    }
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 200, &result)) return true;
    std::lock_guard<std::mutex> lock(g_silentMutex);
    g_silentThreads.erase(dwThreadId);
    return false;
}

void MarkSilent(DWORD dwThreadId)
{
    std::lock_guard<std::mutex> lock(g_silentMutex);
    g_silentThreads.insert(dwThreadId);
}

LRESULT Send(bool bWide, DWORD dwBoundMs, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const DWORD dwThreadId = GetWindowThreadProcessId(hWnd, nullptr);
    if (!dwThreadId) return 0;  // no such window: as SendMessage
    if (StillSilent(hWnd, dwThreadId)) return 0;
    DWORD_PTR result = 0;
    const LRESULT bAnswered = bWide ? SendMessageTimeoutW(hWnd, uMsg, wParam, lParam, SMTO_NORMAL, dwBoundMs, &result)
                                    : SendMessageTimeoutA(hWnd, uMsg, wParam, lParam, SMTO_NORMAL, dwBoundMs, &result);
    if (bAnswered) return static_cast<LRESULT>(result);
    // A window destroyed while the message waited is no hang.
    if (!IsWindow(hWnd)) return 0;
    MarkSilent(dwThreadId);
    ADD_FAILURE() << "No answer within " << dwBoundMs << " ms to " << DescribeMessage(uMsg, wParam)
                  << " sent to window " << DescribeWindow(hWnd);
    return 0;
}

// A window whose painting only draws: a shown plain button, static or scroll bar, or a menu,
// with a client area. The program's own windows may do more when asked to paint (a list set
// back to the selection its dialog holds, while a click on it is half done), and an
// owner-drawn control asks its dialog to draw.
bool PaintsOnlyItself(HWND hWnd)
{
    RECT rc = {};
    if (!IsWindowVisible(hWnd) || !GetClientRect(hWnd, &rc) || IsRectEmpty(&rc)) return false;
    char szClass[32] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    if (lstrcmpiA(szClass, "Button") == 0) return (style & BS_TYPEMASK) != BS_OWNERDRAW;
    if (lstrcmpiA(szClass, "Static") == 0) return (style & SS_TYPEMASK) != SS_OWNERDRAW;
    return lstrcmpiA(szClass, "ScrollBar") == 0 || lstrcmpA(szClass, "#32768") == 0;
}

BOOL CALLBACK FindPaintsOnlyItself(HWND hWnd, LPARAM lParam)
{
    if (!PaintsOnlyItself(hWnd)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

BOOL CALLBACK FindInTopLevel(HWND hTop, LPARAM lParam)
{
    HWND* phFound = reinterpret_cast<HWND*>(lParam);
    if (PaintsOnlyItself(hTop)) *phFound = hTop;
    else if (IsWindowVisible(hTop)) EnumChildWindows(hTop, FindPaintsOnlyItself, lParam);
    return *phFound == nullptr;
}

// Such a window of the thread: in the window's own top-level window first.
HWND PaintableWindowOfThread(HWND hWnd, DWORD dwThreadId)
{
    HWND hFound = nullptr;
    if (HWND hRoot = GetAncestor(hWnd, GA_ROOT)) FindInTopLevel(hRoot, reinterpret_cast<LPARAM>(&hFound));
    if (!hFound) EnumThreadWindows(dwThreadId, FindInTopLevel, reinterpret_cast<LPARAM>(&hFound));
    return hFound;
}

}  // namespace

bool WaitQueueHandled(HWND hWnd)
{
    const DWORD dwThreadId = GetWindowThreadProcessId(hWnd, nullptr);
    if (!dwThreadId) return true;  // no such window: nothing to wait for
    if (StillSilent(hWnd, dwThreadId)) return false;
    const DWORD dwStart = GetTickCount();
    // A window hidden or destroyed meanwhile is never painted: another one is taken.
    HWND hPaint = nullptr;
    for (;;) {
        if (!hPaint || !IsWindow(hPaint) || !IsWindowVisible(hPaint)) {
            hPaint = PaintableWindowOfThread(hWnd, dwThreadId);
            if (!hPaint) {
                Send(false, kAnswerBoundMs, hWnd, WM_NULL, 0, 0);
                return true;
            }
            const RECT rcPixel = {0, 0, 1, 1};
            InvalidateRect(hPaint, &rcPixel, FALSE);
        }
        if (!GetUpdateRect(hPaint, nullptr, FALSE)) return true;
        if (GetTickCount() - dwStart > kAnswerBoundMs) break;
        Sleep(1);
    }
    MarkSilent(dwThreadId);
    ADD_FAILURE() << "Window " << DescribeWindow(hPaint) << " not painted within " << kAnswerBoundMs
                  << " ms: its thread has not handled what was posted or put in before";
    return false;
}

std::string DescribeWindow(HWND hWnd)
{
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    WCHAR szWide[128] = L"";
    InternalGetWindowText(hWnd, szWide, 128);
    char szCaption[256] = "";
    WideCharToMultiByte(932, 0, szWide, -1, szCaption, sizeof(szCaption), nullptr, nullptr);
    DWORD dwProcessId = 0;
    const DWORD dwThreadId = GetWindowThreadProcessId(hWnd, &dwProcessId);
    char szText[512];
    snprintf(szText, sizeof(szText), "%p (class \"%s\", caption \"%s\", id %d, process %lu, thread %lu)",
             static_cast<void*>(hWnd), szClass, szCaption, GetDlgCtrlID(hWnd), dwProcessId, dwThreadId);
    return szText;
}

LRESULT SendBounded(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return Send(false, kAnswerBoundMs, hWnd, uMsg, wParam, lParam);
}

LRESULT SendBoundedW(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return Send(true, kAnswerBoundMs, hWnd, uMsg, wParam, lParam);
}

LRESULT SendBoundedWithin(DWORD dwBoundMs, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return Send(false, dwBoundMs, hWnd, uMsg, wParam, lParam);
}

LRESULT SendItemBounded(HWND hDlg, int nId, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return SendBounded(GetDlgItem(hDlg, nId), uMsg, wParam, lParam);
}

std::string TextBounded(HWND hWnd)
{
    char szText[1024] = "";
    SendBounded(hWnd, WM_GETTEXT, sizeof(szText), reinterpret_cast<LPARAM>(szText));
    szText[sizeof(szText) - 1] = 0;
    return szText;
}

std::string ItemTextBounded(HWND hDlg, int nId)
{
    return TextBounded(GetDlgItem(hDlg, nId));
}

UINT ItemUintBounded(HWND hDlg, int nId)
{
    const std::string text = ItemTextBounded(hDlg, nId);
    return static_cast<UINT>(strtoul(text.c_str(), nullptr, 10));
}

bool SetItemTextBounded(HWND hDlg, int nId, const char* pszText)
{
    return SendItemBounded(hDlg, nId, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText)) != 0;
}

LRESULT ItemCheckBounded(HWND hDlg, int nId)
{
    return SendItemBounded(hDlg, nId, BM_GETCHECK);
}

int ScrollPosBounded(HWND hScrollBar)
{
    return static_cast<int>(SendBounded(hScrollBar, SBM_GETPOS));
}
