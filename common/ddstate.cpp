/*
 * Holds the single graphics state record. Switches a full-screen display between GDI dialog mode
 * and full-screen drawing, through the Direct3D device or the DirectDraw object according to the
 * mode.
 */
#include "ddstate.h"

DDSTATE g_DD = {};

namespace {

void HideCursorCompletely()
{
    // ShowCursor keeps a counter, so it is called until the count drops below zero.
    while (ShowCursor(FALSE) >= 0) {
    }
}

}  // namespace

int DDSetDialogMode(BOOL bOn)
{
    if (!g_DD.bInitialised || g_DD.bWindowed) return 1;
    if (g_DD.nMode == kModeDirect3D) {
        if (!g_DD.pDevice) return 0;
        if (bOn) {
            if (FAILED(g_DD.pDevice->SetDialogBoxMode(TRUE))) return 0;
            ShowCursor(TRUE);
        } else {
            HideCursorCompletely();
            if (FAILED(g_DD.pDevice->SetDialogBoxMode(FALSE))) return 0;
        }
        return 1;
    }
    if (bOn) {
        if (!g_DD.pDirectDraw || FAILED(g_DD.pDirectDraw->FlipToGDISurface())) return 0;
        ShowCursor(TRUE);
    } else {
        HideCursorCompletely();
    }
    return 1;
}
