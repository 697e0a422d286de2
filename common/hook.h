// The thread keyboard hook that lets the active dialog see every key typed into its items:
// key-downs and key-ups are copied to the dialog, navigation keys arrive as a private
// message, Tab and Shift+F10 are left alone, and Enter that confirms an IME composition is not
// copied.
#pragma once

#include <windows.h>

// Posted to the dialog for a notify key (wParam, lParam of the key); the dialog sends
// itself WM_KEYDOWN with them.
constexpr UINT kMsgHookKey = 2024;

// What the hook posts to the active dialog for one key.
enum class eHookPost { None, KeyDown, KeyUp, NotifyKey };

// The hook's rule for one key: bShiftHeld while Shift is down; nComposition is 1 while the
// input context holds a composition string, 0 when it holds none, -1 when the window has no
// input context; *pbCtrlHeld is the Ctrl-held word, updated by Ctrl key-downs and key-ups.
eHookPost DecideHookPost(UINT vk, bool bKeyUp, bool bShiftHeld, int nComposition, bool bModeless, int* pbCtrlHeld);

class cHook {
public:
    cHook() = default;
    virtual ~cHook() = default;

    // Binds the hook to hWnd (window property "cHook") and installs the thread's hook when
    // there is none yet; 1 when a hook is installed, 0 when installing failed.
    int KeyboardHook(HWND hWnd, int nModeless);
    static int IsNotifyKey(UINT vk);
    // 1 from a Ctrl key-down until the Ctrl key-up.
    static int IsCtrlHeld();

private:
    HWND m_hWnd = nullptr;
    int m_bModeless = 0;

    static LRESULT CALLBACK HookProc(int nCode, WPARAM wParam, LPARAM lParam);
    void OnKey(UINT vk, LPARAM lParam);
};

// Removes the keyboard hook (at program exit).
void UnInitHook();
