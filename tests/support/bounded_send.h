// Messages sent to the windows of another process (the real Editor or Game), each with a bound
// on the wait for its answer. A program that stops answering then fails the test with the
// window and the message named, instead of holding the test program until the test runner's
// own limit. Reading a top-level window's caption (GetWindowText) sends nothing across
// processes and needs none of this; control texts, check states, scroll positions and every
// other control message do.
#pragma once

#include <windows.h>

#include <string>

// The wait for one answer. On a loaded machine the Editor takes up to about 20 s to answer
// (opening a large window, or hiding windows: with Wine leaving the windows to a window manager
// and none there, it waits 2 s for each, answering nothing meanwhile); the bound only ends a
// wait that would never end.
constexpr DWORD kAnswerBoundMs = 45000;

// SendMessage with the bound. Without an answer the test fails and 0 is returned; later sends
// to the same thread return 0 at once while it still does not answer (each is checked with a
// short WM_NULL round trip), so a test that goes on after the failure ends quickly.
LRESULT SendBounded(HWND hWnd, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// The same, with the message's text parameters in UTF-16.
LRESULT SendBoundedW(HWND hWnd, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// With a bound of its own.
LRESULT SendBoundedWithin(DWORD dwBoundMs, HWND hWnd, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// To a dialog item.
LRESULT SendItemBounded(HWND hDlg, int nId, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// Waits until the window's thread has handled every message sent or posted to it and all
// input queued for it before the call. A thread paints a window only once it has taken every
// posted message and all input, so a pixel of a shown plain control of that thread (a button,
// static or scroll bar, whose painting does nothing else) or of a menu is invalidated, and the
// wait ends when the thread has painted it; a thread without one is only waited for its sent
// messages. Work that a thread does only when a later message wakes it is not waited for.
// With the bound and failure of SendBounded; false when it failed.
bool WaitQueueHandled(HWND hWnd);

// Class, caption, control id and owner of a window, read without a message to its thread.
std::string DescribeWindow(HWND hWnd);

// A window's text asked with WM_GETTEXT (an edit's contents, a static's text), at most 1023
// bytes.
std::string TextBounded(HWND hWnd);
std::string ItemTextBounded(HWND hDlg, int nId);
// A dialog item's text as a number (as GetDlgItemInt reads it unsigned); 0 when it is none.
UINT ItemUintBounded(HWND hDlg, int nId);
// Sets a dialog item's text with WM_SETTEXT; false when the item refused it or is missing.
bool SetItemTextBounded(HWND hDlg, int nId, const char* pszText);
// BM_GETCHECK of a dialog item.
LRESULT ItemCheckBounded(HWND hDlg, int nId);
// The position of a scroll bar control (SBM_GETPOS).
int ScrollPosBounded(HWND hScrollBar);
