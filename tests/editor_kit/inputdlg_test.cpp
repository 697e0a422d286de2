// The number and string inputs and the wait message window, driven from inside their
// message loops.
#include <functional>
#include <string>

#include "inputdlg.h"
#include "inputdlg_ids.h"
#include "kit_fixture.h"
#include "window_search.h"

namespace {

using InputDlgTest = KitTest;

// Holds the action for the next timer tick. It lives at file scope so that the timer callback can
// reach it.
std::function<void()> s_pending;

// Kills the timer first so the action runs only once. The action is moved out and s_pending is
// cleared before the call, so the action can itself call InsideNextLoop without the new action
// being lost.
void CALLBACK RunPending(HWND, UINT, UINT_PTR nId, DWORD)
{
    KillTimer(nullptr, nId);
    std::function<void()> action = std::move(s_pending);
    s_pending = nullptr;
    if (action) action();
}

// Runs the action from the message loop of the next modal dialog.
void InsideNextLoop(std::function<void()> action)
{
    s_pending = std::move(action);
    // This is a thread timer with no window. Whichever message loop dispatches next runs its
    // WM_TIMER, and while a modal dialog is up that loop is the dialog's own.
    SetTimer(nullptr, 0, 10, RunPending);
}

// "#32770" is the system dialog class. Any other active window gives null, so the tests' checks
// fail instead of acting on the wrong window.
HWND ActiveDialog()
{
    HWND hWnd = GetActiveWindow();
    // Class names longer than the buffer are cut short and can never equal "#32770".
    char szClass[16] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    return std::string(szClass) == "#32770" ? hWnd : nullptr;
}

std::string WindowText(HWND hWnd)
{
    char sz[256] = {};
    GetWindowTextA(hWnd, sz, sizeof(sz));
    return sz;
}

// Acts like a button click: a WM_COMMAND with BN_CLICKED and no control handle.
void Command(HWND hDlg, int nId)
{
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0);
}

TEST_F(InputDlgTest, NumberInputStoresTheConfirmedValueClamped)
{
    int nValue = 20;
    std::string title, shown;
    // dwStart starts at 1, so the check for 0 fails if EM_GETSEL never ran.
    DWORD dwStart = 1, dwEnd = 0;
    InsideNextLoop([&] {
        HWND hDlg = ActiveDialog();
        ASSERT_NE(hDlg, nullptr);
        title = WindowText(hDlg);
        HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
        shown = WindowText(hEdit);
        SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
        // Replaces the selected "20" with "5000". The dialog stores 999, the maximum, on OK.
        SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("5000"));
        Command(hDlg, IDC_INPUT_OK);
    });
    EXPECT_EQ(InputNumberAt(nullptr, &m_list, &nValue, 1, 999, "エントリー数", 30, 40), IDOK);
    EXPECT_EQ(title, "エントリー数");
    EXPECT_EQ(shown, "20");
    EXPECT_EQ(dwStart, 0u);  // the whole text is selected, so typing replaces it
    EXPECT_EQ(dwEnd, 2u);
    EXPECT_EQ(nValue, 999);

    // A lone minus confirmed stores the minimum, never 0.
    InsideNextLoop([&] {
        HWND hDlg = ActiveDialog();
        // The whole text is selected when the dialog opens, so the typed minus replaces it and
        // leaves a lone "-".
        SendMessageA(GetDlgItem(hDlg, IDC_INPUT_EDIT), WM_CHAR, '-', 1);
        Command(hDlg, IDC_INPUT_OK);
    });
    EXPECT_EQ(InputNumber(nullptr, &m_list, &nValue, 1, 999, "値", nullptr, 0), IDOK);
    EXPECT_EQ(nValue, 1);
}

TEST_F(InputDlgTest, CancelAndTheCloseBoxLeaveTheValue)
{
    // Covers the cancel button, IDCANCEL and WM_CLOSE. Each must return 0 and leave the value
    // unchanged.
    for (int nClose : {IDC_INPUT_CANCEL, IDCANCEL, 0}) {
        int nValue = 42;
        InsideNextLoop([&] {
            HWND hDlg = ActiveDialog();
            SendMessageA(GetDlgItem(hDlg, IDC_INPUT_EDIT), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("7"));
            if (nClose) Command(hDlg, nClose);
            else SendMessageA(hDlg, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(InputNumber(nullptr, &m_list, &nValue, 0, 99, "値", nullptr, 0), 0) << nClose;
        EXPECT_EQ(nValue, 42) << nClose;
    }
}

// The first dialog's loop opens the second input, and the second input's loop confirms it. Opening
// the second input must close the first, which returns 0 with its value untouched.
TEST_F(InputDlgTest, SecondNumberInputClosesTheFirst)
{
    int nFirst = 1, nSecond = 2;
    HWND hFirst = nullptr;
    // Both values start out as failures, so the checks fail if the inner action never runs.
    bool bFirstShownDuringSecond = true;
    int nSecondResult = -1;
    InsideNextLoop([&] {
        hFirst = ActiveDialog();
        InsideNextLoop([&] {
            bFirstShownDuringSecond = IsWindowVisible(hFirst) != FALSE;
            HWND hDlg = ActiveDialog();
            SendMessageA(GetDlgItem(hDlg, IDC_INPUT_EDIT), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("9"));
            Command(hDlg, IDC_INPUT_OK);
        });
        nSecondResult = InputNumber(nullptr, &m_list, &nSecond, 0, 99, "二つ目", nullptr, 0);
    });
    EXPECT_EQ(InputNumber(nullptr, &m_list, &nFirst, 0, 99, "一つ目", nullptr, 0), 0);
    EXPECT_FALSE(bFirstShownDuringSecond);
    EXPECT_EQ(nSecondResult, IDOK);
    EXPECT_EQ(nSecond, 9);
    EXPECT_EQ(nFirst, 1);
    EXPECT_FALSE(IsWindow(hFirst));
}

// OK stores the replaced text. Cancel keeps the stored text even after an edit.
TEST_F(InputDlgTest, StringInputStoresTheTextOnOkOnly)
{
    cString text("ステージ1");
    std::string shown;
    InsideNextLoop([&] {
        HWND hDlg = ActiveDialog();
        HWND hEdit = GetDlgItem(hDlg, IDC_INPUT_EDIT);
        shown = WindowText(hEdit);
        SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("森のステージ"));
        Command(hDlg, IDC_INPUT_OK);
    });
    EXPECT_EQ(InputStringAt(nullptr, &m_list, &text, 12, TRUE, "名前", 10, 10), IDOK);
    EXPECT_EQ(shown, "ステージ1");
    EXPECT_EQ(text.Std(), "森のステージ");
    InsideNextLoop([&] {
        HWND hDlg = ActiveDialog();
        SendMessageA(GetDlgItem(hDlg, IDC_INPUT_EDIT), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
        Command(hDlg, IDC_INPUT_CANCEL);
    });
    EXPECT_EQ(InputString(nullptr, &m_list, &text, 12, TRUE, "名前", nullptr, 0), 0);
    EXPECT_EQ(text.Std(), "森のステージ");
}

TEST_F(InputDlgTest, WaitMessageDisablesTheOtherWindowsUntilItCloses)
{
    // A second modeless window whose enabled state shows the effect of the wait message.
    cTestDlg other(&m_list, IDD_KIT_TEST);
    other.Create(0, FALSE);
    ShowWaitMessageAt(nullptr, &m_list, "作成中です", "ステージの作成", 40, 50, TRUE);
    std::vector<HWND> waits;
    // Filtering by title leaves out the test's own dialogs. Exactly one wait window must exist.
    for (HWND h : FindTopLevelWindows(GetCurrentProcessId(), "#32770"))
        if (WindowText(h) == "ステージの作成") waits.push_back(h);
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_EQ(WindowText(GetDlgItem(waits[0], IDC_WAIT_TEXT)), "作成中です");
    RECT rc = {};
    GetWindowRect(waits[0], &rc);
    EXPECT_EQ(rc.left, 40);
    EXPECT_EQ(rc.top, 50);
    EXPECT_FALSE(IsWindowEnabled(other.GetHwnd()));

    // A second message replaces the first.
    ShowWaitMessage(nullptr, &m_list, "適用中です", "設定", nullptr, 0, FALSE);
    EXPECT_FALSE(IsWindow(waits[0]));
    EXPECT_FALSE(IsWindowEnabled(other.GetHwnd()));
    // Closing the wait message enables the other windows again and restores the arrow cursor.
    CloseWaitMessage();
    EXPECT_TRUE(IsWindowEnabled(other.GetHwnd()));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

}  // namespace
