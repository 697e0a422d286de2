/*
 * Drives the test dialog and input. cTestDlg lets the dialog base handle each message first, then
 * records key messages and the hook's message in log. OnInitDialog posts a private message, so
 * script runs inside the dialog's own message loop, and its return value ends the dialog. SendKeys
 * and PumpMessages feed real key input through the queue.
 */
#include "gui_fixture.h"

#include "key_input.h"

// Counts destroyed test dialogs, raised by the destructor.
int cTestDlg::s_nDeleted = 0;

namespace {
const UINT kMsgRunScript = WM_APP + 1;
}

LRESULT cTestDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base runs first, so the log only records messages the base has already handled.
    const LRESULT result = cDlg::WndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_KEYDOWN: log.push_back("WM_KEYDOWN " + std::to_string(wParam)); break;
    case WM_KEYUP: log.push_back("WM_KEYUP " + std::to_string(wParam)); break;
    // Logged under "2024", the name GetMessageName gives this message.
    case kMsgHookKey: log.push_back("2024 " + std::to_string(wParam)); break;
    case kMsgRunScript:
        // The script's value becomes the dialog's result, for DoModal to return.
        End(script(*this));
        return TRUE;
    }
    return result;
}

void cTestDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInitDialog(wParam, lParam);
    if (onInit) onInit(*this);
    if (script) PostMessageA(m_hWnd, kMsgRunScript, 0, 0);
}

void cTestDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A command CanCommand refuses reaches neither the base handler nor onCommand.
    if (!CanCommand(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    if (onCommand) onCommand(*this, wParam);
}

void SendKeys(std::initializer_list<Key> keys)
{
    for (const Key& key : keys) SendKeyEvent(key.vk, key.bUp ? KEYEVENTF_KEYUP : 0);
}

void PumpMessages(cModelessList* pList)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message the modeless list takes is not translated or dispatched a second time.
        if (pList && pList->TranslateMsg(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void GuiTest::SetUp()
{
    ReportFixture::SetUp();
    SetScrollBarIds(IDC_HSCROLL, IDC_VSCROLL);
}
