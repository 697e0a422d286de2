/*
 * One keyboard hook per thread serves every dialog. KeyboardHook tags the window with a property
 * that points at its cHook and installs the hook once. HookProc finds the active window's cHook,
 * and OnKey asks DecideHookPost what to post back. All dialogs of the thread share the Ctrl-held
 * flag.
 */
#include "hook.h"

#include <imm.h>

#include "msgbox.h"

namespace {

const char kHookProp[] = "cHook";
HHOOK s_hHook = nullptr;
int s_bCtrlHeld = 0;

// 1 when the window's input context holds a composition string; -1 when it has no context.
int HasComposition(HWND hWnd)
{
    HIMC hImc = ImmGetContext(hWnd);
    if (!hImc) return -1;
    const LONG nBytes = ImmGetCompositionStringA(hImc, GCS_COMPSTR, nullptr, 0);
    ImmReleaseContext(hWnd, hImc);
    return nBytes > 0 ? 1 : 0;
}

}  // namespace

int cHook::KeyboardHook(HWND hWnd, int nModeless)
{
    m_hWnd = hWnd;
    m_bModeless = nModeless;
    SetPropA(hWnd, kHookProp, this);
    if (!s_hHook) s_hHook = SetWindowsHookExA(WH_KEYBOARD, &cHook::HookProc, nullptr, GetCurrentThreadId());
    return s_hHook ? 1 : 0;
}

int cHook::IsNotifyKey(UINT vk)
{
    switch (vk) {
    case VK_SPACE: case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN: case VK_DELETE:
        return 1;
    }
    return vk >= VK_F1 && vk <= VK_F8 ? 1 : 0;
}

int cHook::IsCtrlHeld()
{
    return s_bCtrlHeld;
}

eHookPost DecideHookPost(UINT vk, bool bKeyUp, bool bShiftHeld, int nComposition, bool bModeless, int* pbCtrlHeld)
{
    if (bKeyUp) {
        if (vk == VK_CONTROL) *pbCtrlHeld = 0;
        // In a modeless dialog nothing is posted while Ctrl is held. A Ctrl key-up clears the flag
        // first, so it still arrives itself: Ctrl down, S down, Ctrl up posts only the Ctrl
        // key-up.
        return bModeless && *pbCtrlHeld ? eHookPost::None : eHookPost::KeyUp;
    }
    // Tab is left to the dialog; so is Shift+F10, which opens a pop-up menu at once: the menu's
    // loop would read a copy still queued as its closing key.
    if (vk == VK_TAB || (vk == VK_F10 && bShiftHeld)) return eHookPost::None;
    if (vk == VK_RETURN) {
        if (nComposition > 0) return eHookPost::None;  // Enter confirms the composition
    } else if (nComposition == 0 && cHook::IsNotifyKey(vk)) {
        return eHookPost::NotifyKey;
    } else if (vk == VK_CONTROL) {
        *pbCtrlHeld = 1;
    }
    return bModeless && *pbCtrlHeld ? eHookPost::None : eHookPost::KeyDown;
}

void cHook::OnKey(UINT vk, LPARAM lParam)
{
    // Bit 31 of lParam is the transition state, set on a key-up. The composition is not read for
    // key-ups or Tab, because their rule does not use it.
    const bool bKeyUp = (lParam & 0x80000000) != 0;
    int nComposition = 0;
    if (!bKeyUp && vk != VK_TAB) {
        nComposition = HasComposition(m_hWnd);
        if (nComposition < 0) DebugMsgf("Err ImmGetContext");
    }
    // Indexed by eHookPost: None, KeyDown, KeyUp, NotifyKey.
    static const UINT kMessages[] = {0, WM_KEYDOWN, WM_KEYUP, kMsgHookKey};
    const bool bShiftHeld = GetKeyState(VK_SHIFT) < 0;
    const eHookPost post = DecideHookPost(vk, bKeyUp, bShiftHeld, nComposition, m_bModeless != 0, &s_bCtrlHeld);
    if (post != eHookPost::None) PostMessageA(m_hWnd, kMessages[static_cast<int>(post)], vk, lParam);
}

LRESULT CALLBACK cHook::HookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    // HC_NOREMOVE calls are skipped so that a key peeked without removal is not copied twice; the
    // next hook is called in every case.
    if (nCode >= 0 && nCode != HC_NOREMOVE) {
        HWND hActive = GetActiveWindow();
        cHook* pHook = hActive ? static_cast<cHook*>(GetPropA(hActive, kHookProp)) : nullptr;
        if (pHook && pHook->m_hWnd == hActive) pHook->OnKey(static_cast<UINT>(wParam), lParam);
    }
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}

void UnInitHook()
{
    if (s_hHook) UnhookWindowsHookEx(s_hHook);
    // Cleared so that a later KeyboardHook installs a new hook.
    s_hHook = nullptr;
}
