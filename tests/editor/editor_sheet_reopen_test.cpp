// The real Editor's entry sheets on a copy of the sample project, as an author comes back to
// them: a sheet cancelled on its second or a later tab opens again on that tab with the
// keyboard focus in the page shown, and goes on answering after a key typed into it.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "editor_common_palette.h"

namespace {

struct ReopenCase {
    const char* pszName;
    UINT nLayerCommand;
    const char* pszPalette;
    const char* pszSheet;
    int nEntry;
    int nPage;  // the tab shown when the sheet is cancelled (from 0)
};

const ReopenCase kReopenCases[] = {
    {"ItemPage2", 40056, "[コモン]アイテムパレット", "アイテムデータ", 1, 1},
    {"CharaPage2", 40055, "[コモン]キャラパレット", "キャラデータ", 1, 1},
    {"CharaFlowPage", 40055, "[コモン]キャラパレット", "キャラデータ", 2, 3},
};

class EditorSheetReopenTest : public EditorCommonPaletteTest, public ::testing::WithParamInterface<ReopenCase> {};

TEST_P(EditorSheetReopenTest, ReopenedOnItsTabItAnswersAKey)
{
    const ReopenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartOnPalette(c.nLayerCommand, c.pszPalette, 0));
    m_hSheet = OpenEntrySheet(c.nEntry, c.pszSheet);
    ASSERT_NE(nullptr, m_hSheet) << DescribeBoxes(m_pEditor->Boxes());
    ClickSheetTab(m_hSheet, c.nPage);
    Sync(m_hSheet);
    Click(m_hSheet, GetDlgItem(m_hSheet, IDCANCEL));
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hSheet); })) << DescribeBoxes(m_pEditor->Boxes());

    m_hSheet = OpenEntrySheet(c.nEntry, c.pszSheet);
    ASSERT_NE(nullptr, m_hSheet) << DescribeBoxes(m_pEditor->Boxes());
    Sync(m_hSheet);
    HWND hTab = reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETTABCONTROL));
    EXPECT_EQ(c.nPage, SendBounded(hTab, TCM_GETCURSEL));
    HWND hPage = reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND));
    HWND hFocus = FocusOfThread(m_hSheet);
    EXPECT_TRUE(hFocus && IsWindowVisible(hFocus) && IsChild(m_hSheet, hFocus)) << "the focus is on " << DescribeWindow(hFocus);
    // A character key; the driver's bound ends the wait for the next answer.
    PressKey(m_hSheet, '1');
    ASSERT_EQ(hPage, reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND)));
    Click(m_hSheet, GetDlgItem(m_hSheet, IDCANCEL));
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hSheet); }));
}

INSTANTIATE_TEST_SUITE_P(Sheets, EditorSheetReopenTest, ::testing::ValuesIn(kReopenCases),
                         [](const ::testing::TestParamInfo<ReopenCase>& info) { return std::string(info.param.pszName); });

}  // namespace
