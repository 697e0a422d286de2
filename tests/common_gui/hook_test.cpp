// The keyboard hook under real key input: what the active dialog receives.
#include <initializer_list>

#include "gui_fixture.h"

namespace {

// Sends the keys to the focused edit of dlg and returns what the dialog received.
CallLog Type(cTestDlg& dlg, std::initializer_list<Key> keys)
{
    // Cleared first, so only this sequence's messages are returned.
    dlg.log.clear();
    SendKeys(keys);
    PumpMessages();
    return dlg.log;
}

void Activate(cTestDlg& dlg, int nFocus = IDC_TEXT)
{
    // Foreground, active window and focus are all set, and the pump then handles the activation
    // messages before any key is sent.
    SetForegroundWindow(dlg.GetHwnd());
    SetActiveWindow(dlg.GetHwnd());
    SetFocus(GetDlgItem(dlg.GetHwnd(), nFocus));
    PumpMessages();
}

using HookTest = GuiTest;

TEST_F(HookTest, ModelessDialogSeesCopiesOfItsKeys)
{
    cTestDlg dlg(&m_list);
    dlg.Create(0, TRUE);
    // F10's key-up opens the window menu of the dialog in front, whose loop would wait for the
    // next key: this dialog has none.
    SetWindowLongA(dlg.GetHwnd(), GWL_STYLE, GetWindowLongA(dlg.GetHwnd(), GWL_STYLE) & ~WS_SYSMENU);
    Activate(dlg);
    // Key input goes to the active window, so without this every case below would read an empty
    // log.
    ASSERT_EQ(GetActiveWindow(), dlg.GetHwnd());
    // Each row gives the keys in order and the dialog's log. Down shows both as its copy and as
    // the hook's message. Tab and Ctrl+C in a modeless dialog leave only key-ups, matching the
    // "Tab down" and "Ctrl down, modeless" rows of RuleForEachKey.
    const struct {
        const char* pszName;
        std::initializer_list<Key> keys;
        CallLog expected;
    } cases[] = {
        {"a letter is copied", {{'A', false}, {'A', true}}, {"WM_KEYDOWN 65", "WM_KEYUP 65"}},
        {"Down arrives as the hook's message", {{VK_DOWN, false}, {VK_DOWN, true}},
         {"WM_KEYDOWN 40", "2024 40", "WM_KEYUP 40"}},
        {"Enter without composition is copied", {{VK_RETURN, false}, {VK_RETURN, true}},
         {"WM_KEYDOWN 13", "WM_KEYUP 13"}},
        {"Tab: only the key-up", {{VK_TAB, false}, {VK_TAB, true}}, {"WM_KEYUP 9"}},
        {"F10 is copied", {{VK_F10, false}, {VK_F10, true}}, {"WM_KEYDOWN 121", "WM_KEYUP 121"}},
        {"Ctrl+C: only the Ctrl key-up", {{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}},
         {"WM_KEYUP 17"}},
    };
    for (const auto& c : cases) {
        // Activated again, so every case starts with the edit focused.
        Activate(dlg);
        EXPECT_EQ(Type(dlg, c.keys), c.expected) << c.pszName;
    }
    // After Ctrl+C's Ctrl key-up the hook's held-Ctrl state is back to 0, as in the "Ctrl up
    // clears first" row.
    EXPECT_EQ(cHook::IsCtrlHeld(), 0);
    // Shift+F10 asks the focused item for its pop-up menu at once (the list has none, so the
    // test goes on): the menu's loop would read a copy of the F10 key-down as its closing key.
    Activate(dlg, IDC_LIST);
    // The Shift key-down is copied, F10's key-down is not (the "Shift+F10 down" row gives None),
    // and both key-ups are copied.
    EXPECT_EQ(Type(dlg, {{VK_SHIFT, false}, {VK_F10, false}, {VK_F10, true}, {VK_SHIFT, true}}),
              (CallLog{"WM_KEYDOWN 16", "WM_KEYUP 121", "WM_KEYUP 16"}));
}

TEST(Hook, RuleForEachKey)
{
    using P = eHookPost;
    // One row: the inputs to DecideHookPost and the held-Ctrl flag before and after. nComposition
    // is 1 while composing, 0 without composition and -1 with no input context.
    const struct {
        const char* pszName;
        UINT vk;
        bool bKeyUp;
        bool bShift;
        int nComposition;
        bool bModeless;
        int bCtrlBefore;
        P expected;
        int bCtrlAfter;
    } cases[] = {
        {"Enter confirming a composition", VK_RETURN, false, false, 1, false, 0, P::None, 0},
        {"Enter without composition", VK_RETURN, false, false, 0, false, 0, P::KeyDown, 0},
        {"a notify key during composition is copied", VK_DOWN, false, false, 1, false, 0, P::KeyDown, 0},
        {"a notify key without composition", VK_DOWN, false, false, 0, true, 0, P::NotifyKey, 0},
        {"no input context: no notify branch", VK_DOWN, false, false, -1, false, 0, P::KeyDown, 0},
        {"Tab down", VK_TAB, false, false, 0, false, 0, P::None, 0},
        {"Tab up", VK_TAB, true, false, 0, false, 0, P::KeyUp, 0},
        {"F10 down", VK_F10, false, false, 0, true, 0, P::KeyDown, 0},
        {"Shift+F10 down (it opens a menu that would read the copy)", VK_F10, false, true, 0, true, 0, P::None, 0},
        {"Ctrl down, modal", VK_CONTROL, false, false, 0, false, 0, P::KeyDown, 1},
        {"Ctrl down, modeless", VK_CONTROL, false, false, 0, true, 0, P::None, 1},
        {"C with Ctrl held, modeless", 'C', false, false, 0, true, 1, P::None, 1},
        {"C up with Ctrl held, modeless", 'C', true, false, 0, true, 1, P::None, 1},
        {"Ctrl up clears first, modeless", VK_CONTROL, true, false, 0, true, 1, P::KeyUp, 0},
        {"C with Ctrl held, modal", 'C', false, false, 0, false, 1, P::KeyDown, 1},
    };
    for (const auto& c : cases) {
        // The flag is in-out through the pointer. For example, "Ctrl down, modeless" turns 0 into
        // 1 and posts nothing, and "Ctrl up" turns 1 back into 0 and posts the key-up.
        int bCtrl = c.bCtrlBefore;
        EXPECT_EQ(DecideHookPost(c.vk, c.bKeyUp, c.bShift, c.nComposition, c.bModeless, &bCtrl), c.expected) << c.pszName;
        EXPECT_EQ(bCtrl, c.bCtrlAfter) << c.pszName;
    }
}

TEST_F(HookTest, ModalDialogSeesCtrlCombinations)
{
    cTestDlg dlg(&m_list);
    CallLog seen;
    // Runs inside DoModal's loop after initialisation. Its 1 is what DoModal must return.
    dlg.script = [&](cTestDlg& d) {
        Activate(d);
        seen = Type(d, {{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
        return 1;
    };
    EXPECT_EQ(dlg.DoModal(0), 1);
    // Unlike the modeless dialog, the modal one receives every key of Ctrl+C, as the "modal" rows
    // of RuleForEachKey give KeyDown.
    EXPECT_EQ(seen, (CallLog{"WM_KEYDOWN 17", "WM_KEYDOWN 67", "WM_KEYUP 67", "WM_KEYUP 17"}));
}

TEST(Hook, NotifyKeys)
{
    // Both ends of the notify range are checked: F1 and F8 are in it, and F9 is not.
    for (UINT vk : {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, VK_F1, VK_F8})
        EXPECT_EQ(cHook::IsNotifyKey(vk), 1) << vk;
    for (UINT vk : {VK_F9, VK_RETURN, VK_TAB, static_cast<int>('A'), VK_PRIOR}) EXPECT_EQ(cHook::IsNotifyKey(vk), 0) << vk;
}

}  // namespace
