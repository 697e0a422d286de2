// Dialogs on real templates: modal and modeless runs, the modeless list, command and key
// routing to the bound controls, the dialog's own scroll bars and placement.
#include <memory>

#include "ctrleditstr.h"
#include "gui_fixture.h"

namespace {

using DlgTest = GuiTest;

// Opens dlg hidden with both own scroll bars and, when given, a probe control on the check box.
void OpenWithScrollBars(cTestDlg& dlg, cProbeCtrl* pProbe)
{
    dlg.SetMetrics(200, 150, 0, 0, 2000, 2000, WS_CAPTION, FALSE, 0, 0, 0, 3);
    // The probe is attached and added from the init callback, which runs on the new dialog.
    dlg.onInit = [pProbe](cTestDlg& d) {
        if (!pProbe) return;
        pProbe->Attach(&d, IDC_CHECK);
        d.AddCtrl(pProbe);
    };
    dlg.Create(0, FALSE);
}

TEST_F(DlgTest, ModalRunReturnsTheEndResultAndLeavesNoWindow)
{
    cTestDlg dlg(&m_list);
    HWND hSeen = nullptr;
    // The script runs while the modal run is open, and its return value becomes DoModal's result.
    dlg.script = [&](cTestDlg& d) {
        hSeen = d.GetHwnd();
        EXPECT_TRUE(IsWindow(hSeen));
        EXPECT_FALSE(m_list.Contains(&d));  // modal dialogs are not registered
        return 7;
    };
    EXPECT_EQ(dlg.DoModal(0), 7);
    EXPECT_NE(hSeen, nullptr);
    // After the run the window is destroyed and the dialog's handle is cleared.
    EXPECT_FALSE(IsWindow(hSeen));
    EXPECT_EQ(dlg.GetHwnd(), nullptr);
}

TEST_F(DlgTest, ModelessWindowsRegisterOnceAndLeaveNoEntryWhenDeleted)
{
    auto pDlg = std::make_unique<cTestDlg>(&m_list);
    pDlg->Create(0, TRUE);
    HWND hFirst = pDlg->GetHwnd();
    ASSERT_NE(hFirst, nullptr);
    EXPECT_TRUE(pDlg->IsModeless());
    EXPECT_TRUE(m_list.Contains(pDlg.get()));

    EXPECT_EQ(pDlg->DoModal(0), 0);  // a modal run on an open window starts nothing
    EXPECT_TRUE(IsWindow(hFirst));

    pDlg->Create(0, TRUE);  // closes the open window and makes a new one, still listed once
    EXPECT_FALSE(IsWindow(hFirst));
    ASSERT_TRUE(IsWindow(pDlg->GetHwnd()));
    pDlg->End(0);
    EXPECT_EQ(pDlg->GetHwnd(), nullptr);
    // End does not unlist the dialog. The first Remove succeeds and the second fails, so it was
    // listed exactly once.
    EXPECT_TRUE(m_list.Remove(pDlg.get()));
    EXPECT_FALSE(m_list.Remove(pDlg.get()));

    // Closed with End and then deleted, or deleted while open: no entry stays behind.
    pDlg->Create(0, TRUE);
    pDlg->End(0);
    pDlg.reset();
    auto pOpen = std::make_unique<cTestDlg>(&m_list);
    pOpen->Create(0, FALSE);
    HWND hOpen = pOpen->GetHwnd();
    // Deleting an open dialog destroys its window.
    pOpen.reset();
    EXPECT_FALSE(IsWindow(hOpen));
    cTestDlg probe(&m_list);
    // The new dialog keeps the list non-empty, and TranslateMsg must walk it without reaching any
    // deleted dialog.
    EXPECT_EQ(m_list.TranslateMsg(nullptr), 0);  // walks no deleted dialog
}

TEST_F(DlgTest, DestroyUnregistersAndRestoresHiddenWindows)
{
    cTestDlg other(&m_list);
    other.Create(0, TRUE);
    cTestDlg hiding(&m_list);
    // These flags hide and disable the other listed dialog. Destroy unlists the dialog and undoes
    // both.
    hiding.Create(kRunHideOthers | kRunDisableOthers, TRUE);
    EXPECT_FALSE(IsWindowVisible(other.GetHwnd()));
    EXPECT_TRUE(GetWindowLongA(other.GetHwnd(), GWL_STYLE) & WS_DISABLED);
    hiding.Destroy();
    EXPECT_FALSE(m_list.Contains(&hiding));
    EXPECT_TRUE(IsWindowVisible(other.GetHwnd()));
    EXPECT_FALSE(GetWindowLongA(other.GetHwnd(), GWL_STYLE) & WS_DISABLED);
}

// The id and notification code sent in WM_COMMAND, and the probe calls expected, in order.
struct RouteCase {
    WORD nId;
    WORD nCode;
    CallLog expected;
};

TEST_F(DlgTest, CommandsReachTheFirstControlWhoseKindAndCodeMatch)
{
    CallLog calls;
    cProbeCtrl check(kCtrlCheck, "check", &calls), edit(kCtrlEditStr, "edit", &calls);
    cProbeCtrl list(kCtrlList, "list", &calls), combo(kCtrlCombo, "combo", &calls), button(kCtrlButton, "button", &calls);
    cTestDlg dlg(&m_list);
    dlg.onInit = [&](cTestDlg& d) {
        check.Attach(&d, IDC_TEXT);  // shares the edit's id and comes first
        edit.Attach(&d, IDC_TEXT);
        list.Attach(&d, IDC_LIST);
        // The combo probe sits on the check box's id, so only the code decides whether it is
        // reached.
        combo.Attach(&d, IDC_CHECK);
        button.Attach(&d, IDOK);
        for (cCtrl* p : {static_cast<cCtrl*>(&check), static_cast<cCtrl*>(&edit), static_cast<cCtrl*>(&list),
                         static_cast<cCtrl*>(&combo), static_cast<cCtrl*>(&button)})
            d.AddCtrl(p);
    };
    dlg.Create(0, FALSE);
    // Every command ends with "list BeginRedraw", whichever control took it. Although the check
    // probe comes first on IDC_TEXT, edit codes go to the edit. The button probe logs nothing for
    // a click.
    const RouteCase cases[] = {
        {IDC_TEXT, EN_UPDATE, {"edit OnChange", "list BeginRedraw"}},
        {IDC_TEXT, EN_KILLFOCUS, {"edit OnKillFocus", "list BeginRedraw"}},
        {IDC_TEXT, BN_CLICKED, {"list BeginRedraw"}},  // no control takes a click on an edit's id
        {IDC_LIST, LBN_SELCHANGE, {"list OnChange", "list BeginRedraw"}},
        {IDC_LIST, LBN_KILLFOCUS, {"list OnKillFocus", "list BeginRedraw"}},
        {IDC_CHECK, CBN_SELCHANGE, {"combo OnChange", "list BeginRedraw"}},
        {IDOK, BN_CLICKED, {"list BeginRedraw"}},
    };
    for (const RouteCase& c : cases) {
        calls.clear();
        SendMessageA(dlg.GetHwnd(), WM_COMMAND, MAKEWPARAM(c.nId, c.nCode), 0);
        EXPECT_EQ(calls, c.expected) << c.nId << " " << c.nCode;
    }
    // GetChangedCtrlId returns the id only for codes counted as changes. BN_SETFOCUS and a list's
    // LBN_SELCHANGE give 0.
    const struct {
        WORD nId, nCode, nChanged;
    } changes[] = {
        {IDC_TEXT, EN_UPDATE, IDC_TEXT},     {IDC_TEXT, EN_KILLFOCUS, IDC_TEXT},  // the check box takes any code
        {IDOK, BN_CLICKED, IDOK},            {IDOK, BN_SETFOCUS, 0},
        {IDC_CHECK, CBN_SELCHANGE, IDC_CHECK}, {IDC_LIST, LBN_SELCHANGE, 0},
    };
    for (const auto& c : changes) EXPECT_EQ(dlg.GetChangedCtrlId(MAKEWPARAM(c.nId, c.nCode)), c.nChanged) << c.nId;
    calls.clear();
    dlg.RedrawList();
    // RedrawList closes the redraw that command routing opened on the list.
    EXPECT_EQ(calls, CallLog{"list EndRedraw"});
    dlg.End(0);
    // End empties the dialog's control list.
    EXPECT_TRUE(dlg.GetCtrls().empty());
}

TEST_F(DlgTest, CommandSentFromInsideACommandIsDropped)
{
    cTestDlg dlg(&m_list);
    int nCommands = 0;
    LRESULT nInner = -1;
    dlg.onCommand = [&](cTestDlg& d, WPARAM wParam) {
        ++nCommands;
        // A WM_COMMAND sent while one is being handled returns 0 and never reaches onCommand.
        if (LOWORD(wParam) == IDC_CHECK) nInner = SendMessageA(d.GetHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TEXT, 0), 0);
    };
    dlg.Create(0, FALSE);
    SendMessageA(dlg.GetHwnd(), WM_COMMAND, MAKEWPARAM(IDC_CHECK, 0), 0);
    EXPECT_EQ(nCommands, 1);
    EXPECT_EQ(nInner, 0);
    // Once the outer command is done, commands are handled again.
    SendMessageA(dlg.GetHwnd(), WM_COMMAND, MAKEWPARAM(IDC_TEXT, 0), 0);
    EXPECT_EQ(nCommands, 2);
}

TEST_F(DlgTest, KeysScrollAndReachControlsOnlyInModalDialogs)
{
    CallLog calls;
    cProbeCtrl probe(kCtrlStatic, "probe", &calls);
    cTestDlg dlg(&m_list);
    OpenWithScrollBars(dlg, &probe);
    // VK_DOWN posts SB_LINEDOWN to the dialog rather than sending it, with the vertical bar's
    // handle as lParam. PeekMessage therefore removes it from the queue.
    SendMessageA(dlg.GetHwnd(), WM_KEYDOWN, VK_DOWN, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, dlg.GetHwnd(), WM_VSCROLL, WM_VSCROLL, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), SB_LINEDOWN);
    EXPECT_EQ(reinterpret_cast<HWND>(msg.lParam), dlg.GetVScroll().GetHwnd());
    EXPECT_TRUE(calls.empty());  // modeless: no control sees the key

    // With modeless off, keys also reach the controls: VK_HOME posts SB_PAGEUP on the horizontal
    // bar, and the probe sees key 36.
    dlg.SetModeless(0);
    SendMessageA(dlg.GetHwnd(), WM_KEYDOWN, VK_HOME, 0);
    ASSERT_TRUE(PeekMessageA(&msg, dlg.GetHwnd(), WM_HSCROLL, WM_HSCROLL, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), SB_PAGEUP);
    EXPECT_EQ(calls, CallLog{"probe OnKey 36"});
    dlg.SetModeless(1);

    // The hook's message comes back as WM_KEYDOWN.
    dlg.log.clear();
    SendMessageA(dlg.GetHwnd(), kMsgHookKey, VK_F2, 0);
    EXPECT_EQ(dlg.log, (CallLog{"WM_KEYDOWN 113", "2024 113"}));
    // Dispatches whatever is still queued before the dialog is destroyed.
    PumpMessages();
}

TEST_F(DlgTest, OwnScrollBarsFollowScrollRequests)
{
    CallLog calls;
    cProbeCtrl probe(kCtrlStatic, "probe", &calls);
    cTestDlg dlg(&m_list);
    OpenWithScrollBars(dlg, &probe);
    cCtrlScroll& bar = dlg.GetVScroll();
    ASSERT_NE(bar.GetHwnd(), nullptr);
    RECT rcBar, rcClient;
    GetWindowRect(bar.GetHwnd(), &rcBar);
    MapWindowPoints(nullptr, dlg.GetHwnd(), reinterpret_cast<POINT*>(&rcBar), 2);
    GetClientRect(dlg.GetHwnd(), &rcClient);
    // The bar runs from the top of the client area down to the usable height, leaving room for the
    // horizontal bar below it.
    EXPECT_EQ(rcBar.right, rcClient.right);  // along the right edge, above the horizontal bar
    EXPECT_EQ(rcBar.top, 0);
    EXPECT_EQ(rcBar.bottom, dlg.GetUsableHeight());

    // With range 0–100 and page 10, the highest position is 100 − 10 + 1 = 91, as SB_BOTTOM shows.
    bar.SetRange(0, 100);
    bar.SetPage(10);
    const struct {
        WORD nCode;
        int nExpected;
    } steps[] = {{SB_LINEDOWN, 1}, {SB_PAGEDOWN, 11}, {SB_LINEUP, 10}, {SB_BOTTOM, 91}, {SB_TOP, 0}, {SB_PAGEUP, 0}};
    for (const auto& s : steps) {
        dlg.log.clear();
        calls.clear();
        const int nBefore = bar.GetPos();
        SendMessageA(dlg.GetHwnd(), WM_VSCROLL, s.nCode, reinterpret_cast<LPARAM>(bar.GetHwnd()));
        EXPECT_EQ(bar.GetPos(), s.nExpected) << s.nCode;
        // The dialog logs one Draw only when the position moved, yet the probe's OnScroll is
        // called on every request.
        EXPECT_EQ(dlg.log.size(), nBefore != s.nExpected ? 1u : 0u) << s.nCode;  // Draw when it moved
        EXPECT_EQ(calls, CallLog{"probe OnScroll"});
    }
    bar.SetPos(91);
    // ScrollBy clamps at 91 and returns the new position, so −5 then gives 86.
    EXPECT_EQ(bar.ScrollBy(1), 91);
    EXPECT_EQ(bar.ScrollBy(-5), 86);
    EXPECT_EQ(SendMessageA(bar.GetHwnd(), WM_RBUTTONUP, 0, 0), 0);
}

TEST_F(DlgTest, AutoScrollStepsEveryEighthCallNearTheEdgeAndEveryCallFarBeyond)
{
    cTestDlg dlg(&m_list);
    OpenWithScrollBars(dlg, nullptr);
    dlg.GetHScroll().SetRange(0, 100);
    dlg.GetHScroll().SetPos(50);
    int nH = -1, nV = -1;
    dlg.SetMouse(-10, 20);
    std::vector<int> positions;
    // The mouse is 10 pixels left of the client area, so the bar steps only on the 8th and 16th
    // calls: 50 to 49, then 49 to 48.
    for (int i = 0; i < 16; ++i) {
        dlg.AutoScroll(&nH, &nV);
        positions.push_back(dlg.GetHScroll().GetPos());
    }
    EXPECT_EQ(positions, (std::vector<int>{50, 50, 50, 50, 50, 50, 50, 49, 49, 49, 49, 49, 49, 49, 49, 48}));
    EXPECT_EQ(nH, 48);
    // The vertical output stays −1 because the mouse's y is inside the client area.
    EXPECT_EQ(nV, -1);
    dlg.SetMouse(-40, 20);
    dlg.AutoScroll(&nH, &nV);
    dlg.AutoScroll(&nH, &nV);
    // At 40 pixels out every call steps: 48 to 47 to 46. On the right side the step goes forward
    // instead.
    EXPECT_EQ(nH, 46);
    dlg.SetMouse(dlg.GetUsableWidth() + 40, 20);
    dlg.AutoScroll(&nH, &nV);
    EXPECT_EQ(nH, 47);
}

TEST_F(DlgTest, PlacementIsClampedIntoTheWorkArea)
{
    RECT rcWork;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    cTestDlg probe(&m_list);
    // A first dialog measures the window's size and default position.
    probe.Create(0, FALSE);
    RECT rc;
    GetWindowRect(probe.GetHwnd(), &rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const POINT ptDefault = {rc.left, rc.top};
    probe.Destroy();
    const struct {
        const char* pszName;
        int x, y;
        int nExpectedX, nExpectedY;
    } cases[] = {
        {"inside", 40, 50, 40, 50},
        {"negative", -30, -5, 0, 0},
        {"past the right and bottom", rcWork.right - 10, rcWork.bottom - 10, rcWork.right - w, rcWork.bottom - h},
        {"exactly at the right edge", rcWork.right - w, 20, rcWork.right - w, 20},
        {"unset x: not moved", kNoSavedPos, 50, ptDefault.x, ptDefault.y},
    };
    for (const auto& c : cases) {
        cTestDlg dlg(&m_list);
        dlg.SetSavedPos(c.x, c.y);
        dlg.Create(0, FALSE);
        GetWindowRect(dlg.GetHwnd(), &rc);
        EXPECT_EQ(rc.left, c.nExpectedX) << c.pszName;
        EXPECT_EQ(rc.top, c.nExpectedY) << c.pszName;
    }

    // Opened from a control with the centre flag: centred over the control.
    cTestDlg owner(&m_list);
    owner.SetSavedPos(100, 100);
    owner.Create(0, FALSE);
    cCtrl list;
    list.Attach(&owner, IDC_LIST);
    // Opened from the list control with the centre flag set.
    cTestDlg centred(&m_list, &list, TRUE);
    centred.Create(0, FALSE);
    RECT rcList, rcListClient, rcDlgClient;
    GetWindowRect(list.GetHwnd(), &rcList);
    GetClientRect(list.GetHwnd(), &rcListClient);
    GetClientRect(centred.GetHwnd(), &rcDlgClient);
    GetWindowRect(centred.GetHwnd(), &rc);
    // The dialog's left edge is the list's window left, plus half its client width, minus half the
    // dialog's client width, clamped at 0. The top is worked out the same way.
    EXPECT_EQ(rc.left, std::max(0L, rcList.left + rcListClient.right / 2 - rcDlgClient.right / 2));
    EXPECT_EQ(rc.top, std::max(0L, rcList.top + rcListClient.bottom / 2 - rcDlgClient.bottom / 2));
}

// Injects a real right-button event through the input queue, then pumps so it is delivered.
void SendRightButton(bool bUp)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = bUp ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &input, sizeof(input));
    PumpMessages();
}

TEST_F(DlgTest, RightClickThatOpenedTheDialogDoesNotCount)
{
    cTestDlg dlg(&m_list);
    // The button is pressed before the dialog exists, so the release that follows belongs to the
    // click that opened it.
    SendRightButton(false);  // held while the dialog opens
    dlg.Create(0, TRUE);
    dlg.SetMouseInput(1);
    SetForegroundWindow(dlg.GetHwnd());
    SetActiveWindow(dlg.GetHwnd());
    // Dialog units are converted to client pixels, then to screen pixels, to put the cursor on an
    // empty spot of the dialog.
    RECT rc = {150, 90, 0, 0};  // an empty spot of the template, in dialog units
    MapDialogRect(dlg.GetHwnd(), &rc);
    POINT pt = {rc.left, rc.top};
    ClientToScreen(dlg.GetHwnd(), &pt);
    SetCursorPos(pt.x, pt.y);
    PumpMessages();
    dlg.log.clear();
    SendRightButton(true);
    SendRightButton(false);
    SendRightButton(true);
    // The up, down, up sequence yields just these two entries, in this order.
    EXPECT_EQ(dlg.log, (CallLog{"ready 0", "ready 1"}));
}

TEST_F(DlgTest, AcceleratorsOfTheActiveDialogAreTranslatedFirst)
{
    cTestDlg dlg(&m_list);
    WPARAM nCommand = 0;
    dlg.onCommand = [&](cTestDlg&, WPARAM wParam) { nCommand = wParam; };
    dlg.Create(0, TRUE);
    dlg.AddAccelerator(dlg.GetHwnd(), IDA_TEST);
    // Registering a table that does not exist adds nothing, and the real table still works.
    dlg.AddAccelerator(dlg.GetHwnd(), 999);  // no such table: skipped
    SetForegroundWindow(dlg.GetHwnd());
    SetActiveWindow(dlg.GetHwnd());
    ASSERT_EQ(GetActiveWindow(), dlg.GetHwnd());
    // Although the key targets the edit inside the dialog, the active dialog's table translates
    // it. TranslateMsg returns 1, and the command's low word is the accelerator's id.
    MSG msg = {GetDlgItem(dlg.GetHwnd(), IDC_TEXT), WM_KEYDOWN, VK_F5, 0x00000001, 0, {}};
    EXPECT_EQ(m_list.TranslateMsg(&msg), 1);
    EXPECT_EQ(LOWORD(nCommand), ID_ACCEL_F5);
    // Another window's key is passed over.
    MSG other = {g_hMainWnd, WM_KEYDOWN, 'A', 0x00000001, 0, {}};
    EXPECT_EQ(m_list.TranslateMsg(&other), 0);
}

TEST_F(DlgTest, StringEditWrapsWhatTheUserTypes)
{
    cString bound("1234567890\r\nab");
    cCtrlEditStr edit;
    cTestDlg dlg(&m_list);
    dlg.onInit = [&](cTestDlg& d) {
        EDITSTR_PARAM param;
        param.nId = IDC_TEXT;
        param.pString = &bound;
        param.nLineWidth = 10;
        param.nMaxLines = 3;
        edit.Attach(&d, param);
        d.AddCtrl(&edit);
    };
    dlg.Create(0, FALSE);
    HWND hEdit = edit.GetHwnd();
    SendMessageA(hEdit, EM_SETSEL, 10, 10);
    SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("X"));  // EN_UPDATE reaches OnChange
    cString text;
    edit.GetText(&text);
    EXPECT_STREQ(text.GetStr(), "1234567890\r\nXab");
    DWORD dwStart = 0, dwEnd = 0;
    SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    // The caret lands after the X: 10 characters, plus 2 for the line break, plus 1.
    EXPECT_EQ(dwStart, 13u);
    EXPECT_STREQ(bound.GetStr(), "1234567890\r\nab");  // the bound string waits for CtrlToData
    dlg.CtrlsToData();
    EXPECT_STREQ(bound.GetStr(), "1234567890\r\nXab");

    SendMessageA(hEdit, EM_SETSEL, 15, 15);
    // The insert would make four lines against a limit of three, so the text stays unchanged.
    SendMessageA(hEdit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\nc\r\nd"));  // a fourth line: refused
    edit.GetText(&text);
    EXPECT_STREQ(text.GetStr(), "1234567890\r\nXab");

    edit.SetText("a\r\nb\r\nc\r\ndef");  // too many lines from outside: cut to 10 bytes as one block
    edit.GetText(&text);
    EXPECT_STREQ(text.GetStr(), "a\r\nb\r\nc\r\nd");
}

TEST_F(DlgTest, StringEditReadsUpToItsBufferLength)
{
    const struct {
        BOOL bDoubleByte;
        size_t nExpected;
    } cases[] = {{FALSE, 12}, {TRUE, 24}};
    for (const auto& c : cases) {
        cString bound;
        cCtrlEditStr edit;
        cTestDlg dlg(&m_list);
        dlg.onInit = [&](cTestDlg& d) {
            EDITSTR_PARAM param;
            // A length of 12 with the double-byte flag off or on. The control is never added to
            // the dialog, so CtrlToData is called on it directly.
            param.Set(IDC_TEXT, &bound, 12, c.bDoubleByte);
            param.nLineWidth = 100;  // the width is not what is tested here
            edit.Attach(&d, param);
        };
        dlg.Create(0, FALSE);
        SetDlgItemTextA(dlg.GetHwnd(), IDC_TEXT, std::string(40, 'x').c_str());
        edit.CtrlToData();
        // Of the 40 characters typed, 12 are kept, or 24 with the double-byte flag set.
        EXPECT_EQ(bound.Std().size(), c.nExpected);
    }
}

}  // namespace
