// The list control on real list boxes of a test dialog: rows and the kept selection as the
// list box shows them, keys through a modal dialog and through a modeless dialog's
// accelerator tables, the row under a right click and the pop-up menu's commands, and the
// edit dialogs that a list opens on its current record.
#include <string>
#include <vector>

#include "ctrlgroup.h"
#include "ctrllist.h"
#include "gui_fixture.h"
#include "kit_dialogs.h"

namespace {

void NameText(cString* pOut, int, const cString* pRecord)
{
    pOut->Set(pRecord->GetStr());
}

cVector<cString> Names(int n)
{
    cVector<cString> v;
    for (int i = 0; i < n; ++i) v.push_back(cString(("r" + std::to_string(i)).c_str()));
    return v;
}

std::vector<std::string> Texts(const cVector<cString>& v)
{
    std::vector<std::string> out;
    for (const cString& s : v) out.push_back(s.GetStr());
    return out;
}

std::vector<std::string> BoxRows(HWND hBox)
{
    std::vector<std::string> rows;
    const int n = static_cast<int>(SendMessageA(hBox, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char sz[256] = {};
        SendMessageA(hBox, LB_GETTEXT, i, reinterpret_cast<LPARAM>(sz));
        rows.push_back(sz);
    }
    return rows;
}

std::vector<int> BoxSelected(HWND hBox)
{
    std::vector<int> rows;
    const int n = static_cast<int>(SendMessageA(hBox, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        if (SendMessageA(hBox, LB_GETSEL, i, 0) > 0) rows.push_back(i);
    return rows;
}

// The screen point at the middle of a row, as the list box draws it with the dialog's font.
POINT RowPoint(HWND hBox, int nRow)
{
    RECT rc = {};
    SendMessageA(hBox, LB_GETITEMRECT, nRow, reinterpret_cast<LPARAM>(&rc));
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClientToScreen(hBox, &pt);
    return pt;
}

void ClickRow(HWND hBox, int nRow, bool bShift)
{
    const POINT pt = RowPoint(hBox, nRow);
    SetCursorPos(pt.x, pt.y);
    if (bShift) SendKeys({{VK_SHIFT, false}});
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    if (bShift) SendKeys({{VK_SHIFT, true}});
}

// The edit dialog a list opens: it answers at once with the answer the test set and notes
// where it stood and what it was handed.
class cEditProbeDlg : public cDlg {
public:
    cEditProbeDlg(UINT nTemplate, cDlg* pParent, int nKind, cModelessList* pList, cCtrl* pOwner, BOOL bCentre)
        : cDlg(nTemplate, pParent, nKind, pList, pOwner, bCentre)
    {
    }
    cEditProbeDlg(UINT nTemplate, cDlg* pParent, int nKind, const EDITDLG_PARAM* pRequest, cModelessList* pList,
                  cCtrl* pOwner, BOOL bCentre)
        : cDlg(nTemplate, pParent, nKind, pList, pOwner, bCentre)
    {
        s_Request = *pRequest;
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInitDialog(wParam, lParam);
        ++s_nRuns;
        GetWindowRect(m_hWnd, &s_rcShown);
        s_bOwnerEnabled = IsWindowEnabled(s_hOwner);
        PostMessageA(m_hWnd, WM_COMMAND, s_nAnswer, 0);
    }
    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        if (LOWORD(wParam) == IDOK) End(1);
        if (LOWORD(wParam) == IDCANCEL) End(0);
    }

    static int s_nAnswer;
    static int s_nRuns;
    static RECT s_rcShown;
    static HWND s_hOwner;
    static BOOL s_bOwnerEnabled;
    static EDITDLG_PARAM s_Request;
};
int cEditProbeDlg::s_nAnswer = IDOK;
int cEditProbeDlg::s_nRuns = 0;
RECT cEditProbeDlg::s_rcShown = {};
HWND cEditProbeDlg::s_hOwner = nullptr;
BOOL cEditProbeDlg::s_bOwnerEnabled = TRUE;
EDITDLG_PARAM cEditProbeDlg::s_Request;

class ListCtrlTest : public GuiTest {
protected:
    ListCtrlTest()
    {
        m_multi[0].m_Param.Set(IDC_MULTI_LIST, nullptr, &m_multiData, &m_multiEdit, TRUE, NameText, TRUE, 0, 999, 0,
                               TRUE, FALSE);
        m_single[0].m_Param.Set(IDC_SINGLE_LIST, nullptr, &m_singleData, nullptr, FALSE, NameText, FALSE, 0, 5, 0,
                                TRUE, FALSE);
        // The dialog hears the lists as an Editor dialog does: selection changes, then the
        // lists' commands in order, then the end of the redraw bracket.
        m_dlg.onInit = [this](cTestDlg& d) {
            d.InitCtrlGroup(m_multi[0]);
            d.InitCtrlGroup(m_single[0]);
            m_multi[0].m_Ctrl.InitMenu(108, 115, 1, 1);
            m_single[0].m_Ctrl.InitMenu(106, 113, 0, 2);
        };
        m_dlg.onCommand = [this](cTestDlg& d, WPARAM wParam) {
            if (LOWORD(wParam) == IDC_MULTI_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
                Multi().OnSelChange();
                ++m_nMultiSelChanges;
            }
            if (LOWORD(wParam) == IDC_SINGLE_LIST && HIWORD(wParam) == LBN_SELCHANGE) Single().OnSelChange();
            for (cCtrlList<cString>* pList : {&Multi(), &Single()}) {
                const BOOL bDone = pList->OnAccelCommand(wParam) || pList->OnMenuCommand(wParam);
                if (bDone) m_commands.push_back(LOWORD(wParam));
            }
            d.RedrawList();
        };
    }
    void TearDown() override
    {
        m_dlg.End(0);
        GuiTest::TearDown();
    }

    void OpenModeless()
    {
        m_dlg.Create(0, TRUE);
        ASSERT_NE(m_dlg.GetHwnd(), nullptr);
        SetForegroundWindow(m_dlg.GetHwnd());
        PumpMessages(&m_list);
    }

    cCtrlList<cString>& Multi() { return m_multi[0].m_Ctrl; }
    cCtrlList<cString>& Single() { return m_single[0].m_Ctrl; }
    HWND MultiBox() const { return GetDlgItem(m_dlg.GetHwnd(), IDC_MULTI_LIST); }
    HWND SingleBox() const { return GetDlgItem(m_dlg.GetHwnd(), IDC_SINGLE_LIST); }

    cVector<cString> m_multiData = Names(12);
    cString m_multiEdit;
    cVector<cString> m_singleData = Names(3);
    cVector<cCtrlGroup<cCtrlList<cString>>> m_multi = cVector<cCtrlGroup<cCtrlList<cString>>>(1);
    cVector<cCtrlGroup<cCtrlList<cString>>> m_single = cVector<cCtrlGroup<cCtrlList<cString>>>(1);
    std::vector<WORD> m_commands;
    int m_nMultiSelChanges = 0;
    cTestDlg m_dlg{&m_list, IDD_LIST_TEST};
};

TEST_F(ListCtrlTest, ListBoxShowsNumberedRowsAndKeepsTheUsersSelection)
{
    OpenModeless();
    const std::vector<std::string> rows = BoxRows(MultiBox());
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], "01 r0");
    EXPECT_EQ(rows[11], "12 r11");
    EXPECT_EQ(rows[12], std::string(64, '-'));
    EXPECT_EQ(GetPropA(MultiBox(), kListCtrlProp), &Multi());
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{0}));

    // Clicks select rows 1 to 3; the list reads them back and keeps them through a command.
    ClickRow(MultiBox(), 1, false);
    PumpMessages(&m_list);
    ClickRow(MultiBox(), 3, true);
    PumpMessages(&m_list);
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Multi().GetCurRow(), 3);
    EXPECT_STREQ(m_multiEdit.GetStr(), "r3");
    SendMessageA(m_dlg.GetHwnd(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{1, 2, 3}));

    // A second set-up binds other records without subclassing again.
    cVector<cString> other = Names(2);
    m_multi[0].m_Param.m_pData = &other;
    const LONG_PTR proc = GetWindowLongPtrA(MultiBox(), GWLP_WNDPROC);
    m_dlg.SetupCtrl(m_multi[0]);
    EXPECT_EQ(GetWindowLongPtrA(MultiBox(), GWLP_WNDPROC), proc);
    EXPECT_EQ(BoxRows(MultiBox()).size(), 3u);
    EXPECT_EQ(GetPropA(MultiBox(), kListCtrlProp), &Multi());
}

TEST_F(ListCtrlTest, ModalDialogPassesKeysToTheFocusedListOnly)
{
    cTestDlg modal(&m_list, IDD_LIST_TEST);
    modal.onInit = m_dlg.onInit;
    modal.onCommand = m_dlg.onCommand;
    std::vector<std::string> singleAfterCopy, multiAfterInsert;
    size_t nMultiClip = 99, nSingleClip = 99;
    modal.script = [&](cTestDlg& d) {
        HWND hMulti = GetDlgItem(d.GetHwnd(), IDC_MULTI_LIST);
        HWND hSingle = GetDlgItem(d.GetHwnd(), IDC_SINGLE_LIST);
        SetFocus(hSingle);
        SendKeys({{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
        PumpMessages();
        nMultiClip = Multi().GetClip().size();
        nSingleClip = Single().GetClip().size();
        SendKeys({{VK_CONTROL, false}, {'I', false}, {'I', true}, {VK_CONTROL, true}});  // add at the end
        PumpMessages();
        SendKeys({{VK_DELETE, false}, {VK_DELETE, true}});  // clear the current record
        PumpMessages();
        singleAfterCopy = Texts(m_singleData);
        SetFocus(hMulti);
        SendKeys({{VK_CONTROL, false}, {'I', false}, {'I', true}, {VK_CONTROL, true}});  // insert at row 0
        PumpMessages();
        SendKeys({{VK_DOWN, false}, {VK_DOWN, true}});
        PumpMessages();
        SendKeys({{VK_DELETE, false}, {VK_DELETE, true}});  // delete row 1
        PumpMessages();
        multiAfterInsert = Texts(m_multiData);
        return IDOK;
    };
    EXPECT_EQ(modal.DoModal(0), IDOK);
    EXPECT_EQ(nSingleClip, 1u);
    EXPECT_EQ(nMultiClip, 0u);
    EXPECT_EQ(singleAfterCopy, (std::vector<std::string>{"r0", "r1", "r2", ""}));
    ASSERT_EQ(multiAfterInsert.size(), 12u);
    EXPECT_EQ(multiAfterInsert[0], "");
    EXPECT_EQ(multiAfterInsert[1], "r1");
    EXPECT_EQ(m_commands, (std::vector<WORD>{40012, 40013, 40018, 40033, 40032}));
}

TEST_F(ListCtrlTest, ModelessDialogTakesKeysThroughItsAcceleratorTables)
{
    OpenModeless();
    SetFocus(MultiBox());
    SendKeys({{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
    PumpMessages(&m_list);
    SendKeys({{VK_CONTROL, false}, {'V', false}, {'V', true}, {VK_CONTROL, true}});
    PumpMessages(&m_list);
    EXPECT_EQ(Texts(m_multiData)[0], "r0");
    EXPECT_EQ(Texts(m_multiData)[1], "r0");
    SetFocus(SingleBox());
    SendKeys({{VK_DELETE, false}, {VK_DELETE, true}});
    PumpMessages(&m_list);
    EXPECT_EQ(Texts(m_singleData), (std::vector<std::string>{"", "r1", "r2"}));
    EXPECT_EQ(m_commands, (std::vector<WORD>{40001, 40007, 40018}));
}

TEST_F(ListCtrlTest, RightClickActsOnTheRowUnderThePointer)
{
    OpenModeless();
    // Rows across the box, as the dialog's font draws them.
    for (int nRow : {0, 1, 5, 9}) {
        SCOPED_TRACE(nRow);
        EXPECT_TRUE(Multi().SelectAtPoint(RowPoint(MultiBox(), nRow)));
        EXPECT_EQ(Multi().GetCurRow(), nRow);
        EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{nRow}));
    }
    EXPECT_EQ(GetFocus(), MultiBox());
    RECT rc;
    GetWindowRect(SingleBox(), &rc);
    EXPECT_FALSE(Single().SelectAtPoint(POINT{(rc.left + rc.right) / 2, rc.bottom - 3}));  // below the last row
    EXPECT_TRUE(Single().SelectAtPoint(RowPoint(SingleBox(), 3)));  // the extra row is a row

    // Inside a multiple selection the selection stays.
    ClickRow(MultiBox(), 2, false);
    PumpMessages(&m_list);
    ClickRow(MultiBox(), 4, true);
    PumpMessages(&m_list);
    EXPECT_TRUE(Multi().SelectAtPoint(RowPoint(MultiBox(), 3)));
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{2, 3, 4}));

    const std::vector<std::string> kItems = {"切り取り", "コピー", "貼り付け", "", "新規挿入", "", "削除"};
    HMENU hPopup = Multi().GetPopup();
    ASSERT_EQ(GetMenuItemCount(hPopup), static_cast<int>(kItems.size()));
    for (int i = 0; i < GetMenuItemCount(hPopup); ++i) {
        char sz[64] = {};
        GetMenuStringA(hPopup, i, sz, sizeof(sz), MF_BYPOSITION);
        EXPECT_EQ(sz, kItems[i]);
    }
    // The chosen item runs on that selection.
    SendMessageA(m_dlg.GetHwnd(), WM_COMMAND, 40043, 0);
    EXPECT_EQ(m_multiData.size(), 9u);
    EXPECT_EQ(Texts(m_multiData)[2], "r5");
    EXPECT_EQ(m_commands, (std::vector<WORD>{40043}));
}

namespace {

bool s_bMenuShown = false;
RECT s_rcMenu = {};

// Notes whether a pop-up menu is on screen, and where, and closes it.
void CALLBACK EndShownMenu(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hMenu = FindWindowA("#32768", nullptr);
    if (hMenu && IsWindowVisible(hMenu)) {
        s_bMenuShown = true;
        GetWindowRect(hMenu, &s_rcMenu);
    }
    EndMenu();
}

}  // namespace

// The owner's WM_CONTEXTMENU reaches the list it came from: the row under the pointer is
// selected as a click selects it (the owner hears the selection change) and the menu opens;
// below the rows no menu opens, and a message from another window is left to the others.
TEST_F(ListCtrlTest, ContextMenuSelectsTheRowTellsTheOwnerAndOpensTheMenu)
{
    OpenModeless();
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 50, EndShownMenu);
    auto contextMenu = [&](cCtrlList<cString>& list, HWND hFrom, POINT pt) {
        s_bMenuShown = false;
        return list.OnContextMenu(reinterpret_cast<WPARAM>(hFrom), MAKELPARAM(pt.x, pt.y));
    };
    EXPECT_TRUE(contextMenu(Multi(), MultiBox(), RowPoint(MultiBox(), 4)));
    EXPECT_TRUE(s_bMenuShown);
    EXPECT_EQ(Multi().GetCurRow(), 4);
    EXPECT_EQ(m_multiEdit.GetStr(), std::string("r4"));
    EXPECT_EQ(m_nMultiSelChanges, 1);

    RECT rc;
    GetWindowRect(SingleBox(), &rc);
    const int nSingleRow = Single().GetCurRow();
    EXPECT_TRUE(contextMenu(Single(), SingleBox(), POINT{(rc.left + rc.right) / 2, rc.bottom - 3}));
    EXPECT_FALSE(s_bMenuShown);
    EXPECT_EQ(Single().GetCurRow(), nSingleRow);

    EXPECT_FALSE(contextMenu(Single(), MultiBox(), RowPoint(MultiBox(), 2)));
    EXPECT_FALSE(s_bMenuShown);
    EXPECT_EQ(Multi().GetCurRow(), 4);
    KillTimer(nullptr, nTimer);
}

// The menu key's WM_CONTEXTMENU (at -1, -1) opens the menu of the selection whatever the
// pointer is over: at the current row, scrolled into view, with a multiple selection kept;
// with no row selected no menu opens.
TEST_F(ListCtrlTest, MenuKeyOpensTheMenuAtTheSelectedRow)
{
    m_multiData = Names(40);
    OpenModeless();
    const UINT_PTR nTimer = SetTimer(nullptr, 0, 50, EndShownMenu);
    auto menuKey = [&](cCtrlList<cString>& list, HWND hBox) {
        s_bMenuShown = false;
        return list.OnContextMenu(reinterpret_cast<WPARAM>(hBox), static_cast<LPARAM>(-1));
    };
    Multi().SelectOnly(31, TRUE);
    for (int nRow : {30, 32}) SendMessageA(MultiBox(), LB_SETSEL, TRUE, nRow);
    SendMessageA(MultiBox(), LB_SETCARETINDEX, 31, 0);
    Multi().OnSelChange();
    SendMessageA(MultiBox(), LB_SETTOPINDEX, 0, 0);
    const POINT ptElsewhere = RowPoint(MultiBox(), 2);
    SetCursorPos(ptElsewhere.x, ptElsewhere.y);
    EXPECT_TRUE(menuKey(Multi(), MultiBox()));
    EXPECT_TRUE(s_bMenuShown);
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{30, 31, 32}));
    EXPECT_EQ(Multi().GetCurRow(), 31);
    EXPECT_STREQ(m_multiEdit.GetStr(), "r31");
    RECT rcRow = {}, rcClient = {};
    SendMessageA(MultiBox(), LB_GETITEMRECT, 31, reinterpret_cast<LPARAM>(&rcRow));
    GetClientRect(MultiBox(), &rcClient);
    EXPECT_GE(rcRow.top, 0);
    EXPECT_LE(rcRow.bottom, rcClient.bottom);
    POINT ptRow = {rcRow.left, rcRow.bottom};
    ClientToScreen(MultiBox(), &ptRow);
    EXPECT_EQ(s_rcMenu.left, ptRow.x);
    EXPECT_EQ(s_rcMenu.top, ptRow.y);

    SendMessageA(SingleBox(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_TRUE(menuKey(Single(), SingleBox()));
    EXPECT_FALSE(s_bMenuShown);
    KillTimer(nullptr, nTimer);
}

TEST_F(ListCtrlTest, EditDialogsOpenOverTheListAndKeepOrUndoTheirRow)
{
    OpenModeless();
    cDlg* pOpen = nullptr;
    cEditProbeDlg::s_hOwner = m_dlg.GetHwnd();
    cEditProbeDlg::s_nRuns = 0;

    // Confirmed, centred over the list, the other modeless windows disabled meanwhile.
    cEditProbeDlg::s_nAnswer = IDOK;
    EXPECT_EQ(Multi().EditItem<cEditProbeDlg>(&pOpen, IDD_LIST_EDIT, &m_list, 2, TRUE), 1);
    EXPECT_EQ(pOpen, nullptr);
    EXPECT_FALSE(cEditProbeDlg::s_bOwnerEnabled);
    EXPECT_TRUE(IsWindowEnabled(m_dlg.GetHwnd()));
    RECT rcList;
    GetWindowRect(MultiBox(), &rcList);
    const RECT& rcDlg = cEditProbeDlg::s_rcShown;
    EXPECT_NEAR((rcDlg.left + rcDlg.right) / 2, (rcList.left + rcList.right) / 2, 2);
    // Client area over client area: the caption sits above the middle.
    EXPECT_NEAR((rcDlg.top + rcDlg.bottom) / 2, (rcList.top + rcList.bottom) / 2, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(Multi().GetLastOp(), kListOpEdit);

    // The second form hands the dialog the record.
    EDITDLG_PARAM request;
    request.pRecord = &m_multiData[0];
    request.nContext = 1;
    EXPECT_EQ(Multi().EditItem<cEditProbeDlg>(&pOpen, IDD_LIST_EDIT, &request, &m_list, 0, 1, nullptr), 1);
    EXPECT_EQ(cEditProbeDlg::s_Request.pRecord, &m_multiData[0]);
    EXPECT_EQ(cEditProbeDlg::s_Request.nContext, 1);

    // Insert and edit: cancelled leaves the rows as they were; confirmed makes the next row
    // current.
    Multi().SelectOnly(4, TRUE);
    cEditProbeDlg::s_nAnswer = IDCANCEL;
    EXPECT_EQ(Multi().InsertNewAndEdit<cEditProbeDlg>(1, &pOpen, IDD_LIST_EDIT, &m_list, 0, TRUE), 0);
    EXPECT_EQ(m_multiData.size(), 12u);
    EXPECT_EQ(Texts(m_multiData)[4], "r4");
    cEditProbeDlg::s_nAnswer = IDOK;
    EXPECT_EQ(Multi().InsertNewAndEdit<cEditProbeDlg>(1, &pOpen, IDD_LIST_EDIT, &m_list, 0, TRUE), 1);
    EXPECT_EQ(m_multiData.size(), 13u);
    EXPECT_EQ(Texts(m_multiData)[4], "");
    EXPECT_EQ(Multi().GetCurRow(), 5);
    EXPECT_EQ(BoxSelected(MultiBox()), (std::vector<int>{5}));
    EXPECT_STREQ(m_multiEdit.GetStr(), "r4");
    EXPECT_EQ(cEditProbeDlg::s_nRuns, 4);

    // No current row: nothing opens and nothing is disabled.
    cVector<cString> none;
    m_single[0].m_Param.Set(IDC_SINGLE_LIST, nullptr, &none, nullptr, FALSE, NameText, FALSE, 0, 5, 0, FALSE, FALSE);
    m_dlg.SetupCtrl(m_single[0]);
    EXPECT_EQ(Single().EditItem<cEditProbeDlg>(&pOpen, IDD_LIST_EDIT, &m_list, 2, TRUE), 0);
    EXPECT_EQ(cEditProbeDlg::s_nRuns, 4);
    EXPECT_TRUE(IsWindowEnabled(m_dlg.GetHwnd()));
}

TEST_F(ListCtrlTest, AnUnknownKindKeepsTheIdsButRegistersTheTableAndMenu)
{
    BOOL bBound = TRUE;
    m_dlg.onInit = [&](cTestDlg& d) {
        d.InitCtrlGroup(m_multi[0]);
        d.InitCtrlGroup(m_single[0]);
        bBound = Multi().InitMenu(108, 115, 1, 5);
    };
    OpenModeless();
    EXPECT_FALSE(bBound);
    EXPECT_EQ(Multi().GetAccelId(kListAdd), 40002);  // the constructor's ids
    EXPECT_EQ(Multi().GetAccelId(kListInsert), 40033);
    EXPECT_EQ(Multi().GetMenuId(kListClear), 40041);
    EXPECT_NE(Multi().GetPopup(), nullptr);
    SetFocus(MultiBox());
    SendKeys({{VK_CONTROL, false}, {'C', false}, {'C', true}, {VK_CONTROL, true}});
    PumpMessages(&m_list);
    EXPECT_EQ(m_commands, (std::vector<WORD>{40001}));
}

}  // namespace
