/*
 * Answers a PROBEREQUEST inside the Editor's process by its kind: menu states by command id, a
 * simple status bar's text or one tab's rectangle; unknown kinds and failed tab reads return 0.
 */
#include "window_probe.h"

#include <commctrl.h>

extern "C" __declspec(dllexport) DWORD WINAPI ProbeWindow(void* pRequest)
{
    PROBEREQUEST* p = static_cast<PROBEREQUEST*>(pRequest);
    switch (p->nKind) {
    case kProbeMenuStates: {
        HMENU hMenu = GetMenu(p->hWnd);
        // At most 64 ids are read, the size of both arrays.
        for (UINT i = 0; i < p->nCount && i < 64; ++i) p->aStates[i] = GetMenuState(hMenu, p->aIds[i], MF_BYCOMMAND);
        return 1;
    }
    case kProbeStatusText:
        // A simple bar's text is read as part 0.
        p->szText[0] = 0;
        if (LOWORD(SendMessageA(p->hWnd, SB_GETTEXTLENGTHA, 0, 0)) < sizeof(p->szText))
            SendMessageA(p->hWnd, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(p->szText));
        return 1;
    case kProbeTabRect:
        return SendMessageA(p->hWnd, TCM_GETITEMRECT, p->nCount, reinterpret_cast<LPARAM>(&p->rc)) ? 1 : 0;
    }
    return 0;
}
