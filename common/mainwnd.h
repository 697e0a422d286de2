// The running program's main window and the close request made after a fatal data error.
#pragma once

#include <windows.h>

extern HWND g_hMainWnd;

// How this program's own code asks the main window to close: the Editor destroys it at
// once, the Game posts WM_CLOSE so that its ordinary close path runs.
enum class eCloseStyle { Post, Destroy };
void SetCloseStyle(eCloseStyle style);

// Asks g_hMainWnd to close in the program's style. A thread that does not own the window
// always posts WM_CLOSE: DestroyWindow only works on the owning thread.
void RequestMainWindowClose();
// Library code always posts WM_CLOSE.
void PostMainWindowClose();
