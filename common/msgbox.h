// Message boxes of both programs: errors with the caption "エラー", questions, and the two
// fatal reports. Over a full-screen Game display the box goes through the display's dialog
// mode so that it is visible.
#pragma once

#include <windows.h>

int MsgBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);
int MsgBoxActive(const char* pszText, const char* pszCaption, UINT uType);
void ErrorMsg(const char* pszText);
void ErrorMsgf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
void ErrorMsgfTo(HWND hOwner, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
// Game: a report line (and trace line), then the same text in an error box.
int WriteReportMsg(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// Only while the debug trace is on: as ErrorMsgf. Otherwise nothing and 0.
int DebugMsgf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
void OutOfMemory();
void OutOfResources();
// 1 when the user answers Yes to "終了しますか？".
int ConfirmExit(HWND hWnd);
void SetWaitCursor();
void SetArrowCursor();

// The Game's window shows the boxes of its other threads: a box of another thread taking
// the activation makes the Game's window lose it, and a full-screen display then gives up
// its mode and the Game draws no more frames. The window answers kMsgShowBox with
// ShowHandedBox. Null (the Editor, tests without that window): each thread shows its own.
constexpr UINT kMsgShowBox = 1125;
void SetBoxWindow(HWND hWnd);
LRESULT ShowHandedBox(LPARAM lParam);

// Full screen: shows the box over the display; 1 once it was closed, 0 when the display
// could not switch (the box's answer is not returned: the Game's boxes have only OK).
int DDMessageBox(const char* pszText, const char* pszCaption, UINT uType);
