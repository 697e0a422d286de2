// The keyboard hook under real key input: what the active dialog receives.
#include <initializer_list>

#include "gui_fixture.h"

namespace {

// Sends the keys to the focused edit of dlg and returns what the dialog received.
CallLog Type(cTestDlg& dlg, std::initializer_list<Key> keys)
{
    dlg.log.clear();
    SendKeys(keys);
    PumpMessages();
    return dlg.log;
}

void Activate(cTestDlg& dlg)
{
    SetForegroundWindow(dlg.GetHwnd());
    SetActiveWindow(dlg.GetHwnd());
    SetFocus(GetDlgItem(dlg.GetHwnd(), IDC_TEXT));
    PumpMessages();
}

using HookTest = GuiTest;

TEST_F(HookTest, ModelessDialogSeesCopiesOfItsKeys)
{
    cTestDlg dlg(&m_list);
    dlg.Create(0, TRUE);
    Activate(dlg);
    ASSERT_EQ(GetActiveWindow(), dlg.GetHwnd());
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
        {"Ctrl+C: only the Ctrl key-up", {{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}},
         {"WM_KEYUP 17"}},
    };
    for (const auto& c : cases) {
        Activate(dlg);
        EXPECT_EQ(Type(dlg, c.keys), c.expected) << c.pszName;
    }
    EXPECT_EQ(cHook::IsCtrlHeld(), 0);
}

TEST(Hook, RuleForEachKey)
{
    using P = eHookPost;
    const struct {
        const char* pszName;
        UINT vk;
        bool bKeyUp;
        int nComposition;
        bool bModeless;
        int bCtrlBefore;
        P expected;
        int bCtrlAfter;
    } cases[] = {
        {"Enter confirming a composition", VK_RETURN, false, 1, false, 0, P::None, 0},
        {"Enter without composition", VK_RETURN, false, 0, false, 0, P::KeyDown, 0},
        {"a notify key during composition is copied", VK_DOWN, false, 1, false, 0, P::KeyDown, 0},
        {"a notify key without composition", VK_DOWN, false, 0, true, 0, P::NotifyKey, 0},
        {"no input context: no notify branch", VK_DOWN, false, -1, false, 0, P::KeyDown, 0},
        {"Tab down", VK_TAB, false, 0, false, 0, P::None, 0},
        {"Tab up", VK_TAB, true, 0, false, 0, P::KeyUp, 0},
        {"F10 down (Shift+F10 opens a menu that would read the copy)", VK_F10, false, 0, true, 0, P::None, 0},
        {"Ctrl down, modal", VK_CONTROL, false, 0, false, 0, P::KeyDown, 1},
        {"Ctrl down, modeless", VK_CONTROL, false, 0, true, 0, P::None, 1},
        {"C with Ctrl held, modeless", 'C', false, 0, true, 1, P::None, 1},
        {"C up with Ctrl held, modeless", 'C', true, 0, true, 1, P::None, 1},
        {"Ctrl up clears first, modeless", VK_CONTROL, true, 0, true, 1, P::KeyUp, 0},
        {"C with Ctrl held, modal", 'C', false, 0, false, 1, P::KeyDown, 1},
    };
    for (const auto& c : cases) {
        int bCtrl = c.bCtrlBefore;
        EXPECT_EQ(DecideHookPost(c.vk, c.bKeyUp, c.nComposition, c.bModeless, &bCtrl), c.expected) << c.pszName;
        EXPECT_EQ(bCtrl, c.bCtrlAfter) << c.pszName;
    }
}

TEST_F(HookTest, ModalDialogSeesCtrlCombinations)
{
    cTestDlg dlg(&m_list);
    CallLog seen;
    dlg.script = [&](cTestDlg& d) {
        Activate(d);
        seen = Type(d, {{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
        return 1;
    };
    EXPECT_EQ(dlg.DoModal(0), 1);
    EXPECT_EQ(seen, (CallLog{"WM_KEYDOWN 17", "WM_KEYDOWN 67", "WM_KEYUP 67", "WM_KEYUP 17"}));
}

TEST(Hook, NotifyKeys)
{
    for (UINT vk : {VK_SPACE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, VK_F1, VK_F8})
        EXPECT_EQ(cHook::IsNotifyKey(vk), 1) << vk;
    for (UINT vk : {VK_F9, VK_RETURN, VK_TAB, static_cast<int>('A'), VK_PRIOR}) EXPECT_EQ(cHook::IsNotifyKey(vk), 0) << vk;
}

}  // namespace
