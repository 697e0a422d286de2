// The window base on a frame window: creation, layout numbers, mouse, toolbars, names.
#include <windows.h>
#include <commctrl.h>

#include "gui_fixture.h"

namespace {

// A frame that counts its OnCreate calls and can attach a toolbar window into m_hToolbar for the
// toolbar tests.
class cTestFrame : public cFrame {
public:
    int nCreated = 0;
    void OnCreate(WPARAM, LPARAM) override { ++nCreated; }
    void AttachToolbar()
    {
        m_hToolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 0, 0, 0, 0,
                                     m_hWnd, nullptr, GetModuleHandleA(nullptr), nullptr);
        // The common controls require the TBBUTTON size before any button is added.
        SendMessageA(m_hToolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    }
    HWND Toolbar() const { return m_hToolbar; }
};

const char* FrameClass()
{
    // The class is registered once per process with the frame procedure, and later calls reuse it.
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &cFrame::FrameProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TestFrame";
        RegisterClassA(&wc);
        s_bRegistered = true;
    }
    return "TestFrame";
}

using WndTest = GuiTest;

TEST_F(WndTest, FrameLayoutCountsToolbarStatusBarAndBorders)
{
    // Loads the common controls the toolbar window class needs.
    InitCommonControls();
    cTestFrame frame;
    frame.Init(0, nullptr, nullptr);
    // Going by the checks below: a 300 by 200 usable area, a usable minimum with width 100 and a
    // usable maximum with height 600. The client then grows by one status bar and one toolbar row.
    frame.SetMetrics(300, 200, 100, 80, 800, 600, WS_OVERLAPPEDWINDOW, FALSE, 1, 1, 0, 0);
    HWND hWnd = frame.CreateWnd(0, FrameClass(), "フレーム", 50, 60);
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(frame.nCreated, 1);
    RECT rc;
    GetClientRect(hWnd, &rc);
    EXPECT_EQ(rc.right, 300);
    EXPECT_EQ(rc.bottom, 200 + g_nStatusBarHeight + g_nToolbarRowHeight);
    EXPECT_EQ(frame.GetUsableWidth(), 300);
    EXPECT_EQ(frame.GetUsableHeight(), 200);
    EXPECT_EQ(frame.GetToolbarHeight(), g_nToolbarRowHeight);

    MINMAXINFO info = {};
    SendMessageA(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    RECT rcWindow;
    GetWindowRect(hWnd, &rcWindow);
    // Worked: the minimum track width is the usable 100 plus the window's border width, the window
    // width minus the 300 client width.
    EXPECT_EQ(info.ptMinTrackSize.x, 100 + (rcWindow.right - rcWindow.left - 300));
    EXPECT_EQ(info.ptMaxTrackSize.y, 600 + g_nStatusBarHeight + g_nToolbarRowHeight +
                                          (rcWindow.bottom - rcWindow.top - rc.bottom));
    SendMessageA(hWnd, WM_SIZE, 0, MAKELPARAM(300, 248));  // no toolbar, no status bar: harmless

    // Toolbar buttons on the standard images, each with its tooltip.
    frame.AttachToolbar();
    TOOLBUTTON buttons[] = {
        {{STD_FILENEW, 100, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "新規"},
        {{0, 0, 0, BTNS_SEP, {}, 0, 0}, nullptr},
        {{STD_FILEOPEN, 101, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0}, "開く"},
    };
    frame.AddToolButtons(buttons, 3);
    EXPECT_EQ(SendMessageA(frame.Toolbar(), TB_BUTTONCOUNT, 0, 0), 3);
    // The bitmap file does not exist, and the count staying 3 shows nothing is added.
    frame.AddToolButtonsFromFile(buttons, 3, (m_folder / "missing.bmp").c_str());
    EXPECT_EQ(SendMessageA(frame.Toolbar(), TB_BUTTONCOUNT, 0, 0), 3);
    DestroyWindow(hWnd);
    // Destroying the window clears the frame's window handle.
    EXPECT_EQ(frame.GetHwnd(), nullptr);
}

TEST_F(WndTest, MouseOutsideTheUsableAreaIsIgnoredUnlessAnywhere)
{
    cTestFrame frame;
    frame.Init(0, nullptr, nullptr);
    // A popup without borders, so client x 199 is the last usable column of the 200-pixel width.
    frame.SetMetrics(200, 100, 0, 0, 800, 600, WS_POPUP, FALSE, 0, 0, 0, 0);
    HWND hWnd = frame.CreateWnd(0, FrameClass(), "", 100, 100);
    ShowWindow(hWnd, SW_SHOW);
    POINT pt = {199, 10};
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    // Inside the area UpdateMouse returns 1 and stores the point. One pixel past it, FALSE returns
    // 0 and keeps 199, while TRUE accepts 200.
    ASSERT_EQ(frame.UpdateMouse(FALSE, kMouseAll), 1);
    EXPECT_EQ(frame.GetMouse().x, 199);
    SetCursorPos(pt.x + 1, pt.y);
    EXPECT_EQ(frame.UpdateMouse(FALSE, kMouseAll), 0);
    EXPECT_EQ(frame.GetMouse().x, 199);
    EXPECT_EQ(frame.UpdateMouse(TRUE, kMouseAll), 1);
    EXPECT_EQ(frame.GetMouse().x, 200);
    DestroyWindow(hWnd);
}

TEST(MessageNames, StandardNamesAndOtherCodes)
{
    EXPECT_STREQ(GetMessageName(WM_SIZE), "WM_SIZE");
    EXPECT_STREQ(GetMessageName(WM_NULL), "WM_NULL");
    EXPECT_STREQ(GetMessageName(WM_APP), "WM_APP");
    // The hook's message is named "2024", the prefix of the dialog log.
    EXPECT_STREQ(GetMessageName(kMsgHookKey), "2024");
}

}  // namespace
