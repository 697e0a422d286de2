// The request that the window probe (WindowProbe.dll, loaded into the Editor by the test
// driver) answers inside the Editor's process, where menus and control texts can be read.
#pragma once

#include <windows.h>

enum : int { kProbeMenuStates = 0, kProbeStatusText = 1, kProbeTabRect = 2 };

struct PROBEREQUEST {
    int nKind;
    HWND hWnd;
    UINT nCount;
    UINT aIds[64];
    UINT aStates[64];  // GetMenuState of each id
    char szText[512];  // the simple text of a status bar
    RECT rc;           // tab nCount of a tab control, in its client coordinates
};

// Thread procedure run in the Editor's process with a request in its memory.
extern "C" __declspec(dllexport) DWORD WINAPI ProbeWindow(void* pRequest);
