// Modeless property sheets: registered with the modeless list, deleted by the message loop
// once the user closed them.
#include "gui_fixture.h"
#include "propsheet.h"

namespace {

// A sheet that owns and deletes its two pages and counts its own deletions. The constructor
// registers ppOwner, which the first test expects to be cleared once the loop deletes the sheet.
class cTestSheet : public cPropSheet {
public:
    cTestSheet(cModelessList* pList, cPropSheet** ppOwner) : cPropSheet(1, nullptr, pList) { Register(ppOwner); }
    ~cTestSheet() override
    {
        // Deleting each page runs cTestDlg's destructor, which destroys its window.
        for (cDlg* pPage : m_Pages) delete pPage;
        ++s_nDeleted;
    }
    // A new sheet with two pages, shown, held by *ppOwned.
    static cTestSheet* Open(cModelessList* pList, cPropSheet** ppOwned)
    {
        cTestSheet* pSheet = new cTestSheet(pList, ppOwned);
        *ppOwned = pSheet;
        pSheet->m_Pages.push_back(new cTestDlg(pList, IDD_PAGE1, kWndPage));
        pSheet->m_Pages.push_back(new cTestDlg(pList, IDD_PAGE2, kWndPage));
        // The sheet is expected to create its window and return 1.
        EXPECT_EQ(pSheet->Create(), 1);
        return pSheet;
    }
    static int s_nDeleted;
};
int cTestSheet::s_nDeleted = 0;

using PropSheetTest = GuiTest;

TEST_F(PropSheetTest, SheetClosedWithOkIsDeletedByTheMessageLoop)
{
    cPropSheet* pOwned = nullptr;
    cTestSheet* pSheet = cTestSheet::Open(&m_list, &pOwned);
    HWND hSheet = pSheet->GetHwnd();
    ASSERT_NE(hSheet, nullptr);
    // The sheet is expected to have no context-help button.
    EXPECT_EQ(GetWindowLongA(hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    cDlg* pFirstPage = pSheet->Pages().At(0);
    cDlg* pSecondPage = pSheet->Pages().At(1);
    EXPECT_EQ(pFirstPage->GetKind(), kWndPage);
    EXPECT_TRUE(m_list.Contains(pFirstPage));
    pSheet->SetCurPage(1);
    EXPECT_EQ(pSheet->GetCurPage(), 1);
    // The second page is checked only after switching to it.
    EXPECT_TRUE(m_list.Contains(pSecondPage));

    const int nDeleted = cTestSheet::s_nDeleted;
    // OK closes the sheet. Each round posts WM_NULL to the main window so the pump has a message
    // to pass through the modeless list, for up to 100 rounds until pOwned is cleared.
    SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    for (int i = 0; i < 100 && pOwned; ++i) {
        PostMessageA(g_hMainWnd, WM_NULL, 0, 0);
        PumpMessages(&m_list);
    }
    EXPECT_EQ(pOwned, nullptr);
    EXPECT_EQ(cTestSheet::s_nDeleted, nDeleted + 1);
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_FALSE(m_list.Contains(pFirstPage));
    EXPECT_FALSE(m_list.Contains(pSecondPage));
    // Neither closing nor deleting may raise an error box.
    EXPECT_TRUE(m_errors.Seen().empty());
}

// A page switch away from the page whose control has the keyboard focus puts the focus on a
// control of the page shown: the dialog manager's key handling never finds a hidden one.
TEST_F(PropSheetTest, APageSwitchTakesTheFocusIntoThePageShown)
{
    cPropSheet* pOwned = nullptr;
    cTestSheet* pSheet = cTestSheet::Open(&m_list, &pOwned);
    HWND hSheet = pSheet->GetHwnd();
    ASSERT_NE(hSheet, nullptr);
    SetActiveWindow(hSheet);
    HWND hFirstPage = reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    HWND hControl = GetNextDlgTabItem(hFirstPage, nullptr, FALSE);
    ASSERT_NE(hControl, nullptr);
    // The focus is placed on the first page's first tab item before the switch hides that page.
    SetFocus(hControl);
    pSheet->SetCurPage(1);
    EXPECT_EQ(pSheet->GetCurPage(), 1);
    HWND hFocus = GetFocus();
    EXPECT_TRUE(hFocus && IsChild(hSheet, hFocus) && IsWindowVisible(hFocus));
    // Deleted directly while still open, without going through the message loop.
    delete pSheet;
    EXPECT_TRUE(m_errors.Seen().empty());
}

TEST_F(PropSheetTest, SheetDeletedByItsOwnerWhileOpenClosesItsWindow)
{
    cPropSheet* pOwned = nullptr;
    cTestSheet* pSheet = cTestSheet::Open(&m_list, &pOwned);
    HWND hSheet = pSheet->GetHwnd();
    delete pSheet;
    EXPECT_FALSE(IsWindow(hSheet));
    MSG msg = {g_hMainWnd, WM_NULL, 0, 0, 0, {}};
    // After the delete, the list translates an ordinary main-window message as 0.
    EXPECT_EQ(m_list.TranslateMsg(&msg), 0);
    EXPECT_TRUE(m_errors.Seen().empty());
}

TEST_F(PropSheetTest, UnregisteredSheetReportsWhenDeleted)
{
    { cPropSheet sheet(1, nullptr, &m_list); }
    const std::vector<SeenMessageBox> seen = m_errors.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "ウインドウの破棄に失敗！");
}

}  // namespace
