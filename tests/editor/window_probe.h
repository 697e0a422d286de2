// The request that the window probe (WindowProbe.dll, loaded into the Editor by the test
// driver) answers inside the Editor's process, where menus and control texts can be read.
#pragma once

#include <windows.h>

// kProbePopupMenu: hWnd is an open pop-up menu's window (class "#32768"); the states and
// the screen rectangles of the ids are read from the menu it shows.
enum : int { kProbeMenuStates = 0, kProbeStatusText = 1, kProbePopupMenu = 2 };

struct PROBEREQUEST {
    int nKind;
    HWND hWnd;
    UINT nCount;
    UINT aIds[64];
    UINT aStates[64];  // GetMenuState of each id
    RECT aRects[64];   // the item of each id on the screen (pop-up menus)
    char szText[512];  // the simple text of a status bar
};

// Thread procedure run in the Editor's process with a request in its memory.
extern "C" __declspec(dllexport) DWORD WINAPI ProbeWindow(void* pRequest);
