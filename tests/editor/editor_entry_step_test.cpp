// The real Editor's entry sheets on a copy of the sample project: an entry opened from its
// common palette window, another page shown, ← pressed there and OK without going back to
// the first page. The saved common palette holds every entry as it was: the entry stepped to
// keeps its own settings, the one stepped from keeps its own.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "editor_common_palette.h"
#include "palette.h"

namespace {

constexpr UINT kStepBlockLayer = 40054;
constexpr UINT kStepCharaLayer = 40055;
constexpr UINT kStepItemLayer = 40056;
constexpr int kStepPrevButton = 1021;

struct StepCase {
    const char* pszName;
    UINT nLayerCommand;
    const char* pszPalette;
    const char* pszSheet;
    int nEntry;  // stepped from to the entry before it
    int nPage;   // the page shown while stepping and pressing OK
};

const StepCase kStepCases[] = {
    {"Block", kStepBlockLayer, "[コモン]ブロックパレット", "ブロックデータ", 3, 0},
    {"CharaPage2", kStepCharaLayer, "[コモン]キャラパレット", "キャラデータ", 3, 1},
    {"CharaPage3", kStepCharaLayer, "[コモン]キャラパレット", "キャラデータ", 3, 2},
    {"CharaFlowPage", kStepCharaLayer, "[コモン]キャラパレット", "キャラデータ", 3, 3},
    {"ItemPage2", kStepItemLayer, "[コモン]アイテムパレット", "アイテムデータ", 3, 1},
};

class EditorEntryStepTest : public EditorCommonPaletteTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EditorEntryStepTest, OkAfterAStepOnAnyPageKeepsBothEntries)
{
    const StepCase& c = GetParam();
    cEdPalette original;
    ASSERT_NO_FATAL_FAILURE(StartOnPalette(c.nLayerCommand, c.pszPalette, 0));
    ASSERT_TRUE(original.LoadFile(CommonPalettePath().c_str()));

    // The sheet opens on its first page, then the page of the case is shown.
    m_hSheet = OpenEntrySheet(c.nEntry, c.pszSheet);
    ASSERT_NE(nullptr, m_hSheet) << DescribeBoxes(m_pEditor->Boxes());
    SetForegroundWindow(m_hSheet);
    SendBounded(m_hSheet, PSM_SETCURSEL, 0, 0);
    Sync(m_hSheet);
    SendBounded(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(c.nPage), 0);
    Sync(m_hSheet);
    HWND hPage = reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_NE(nullptr, hPage);
    Click(m_hSheet, GetDlgItem(hPage, kStepPrevButton));
    ASSERT_NO_FATAL_FAILURE(CloseSheetAndSave(IDOK));
    EXPECT_EQ(0, m_pEditor->Close());

    cEdPalette saved;
    ASSERT_TRUE(saved.LoadFile(CommonPalettePath().c_str()));
    ASSERT_EQ(original.m_vBlock.size(), saved.m_vBlock.size());
    ASSERT_EQ(original.m_vChara.size(), saved.m_vChara.size());
    ASSERT_EQ(original.m_vItem.size(), saved.m_vItem.size());
    for (size_t i = 0; i < saved.m_vBlock.size(); ++i)
        EXPECT_TRUE(original.m_vBlock[i] == saved.m_vBlock[i]) << "block " << i;
    for (size_t i = 0; i < saved.m_vChara.size(); ++i)
        EXPECT_TRUE(original.m_vChara[i] == saved.m_vChara[i])
            << "chara " << i << " named " << saved.m_vChara[i].m_strName.GetStr();
    for (size_t i = 0; i < saved.m_vItem.size(); ++i)
        EXPECT_TRUE(original.m_vItem[i] == saved.m_vItem[i])
            << "item " << i << " named " << saved.m_vItem[i].m_strName.GetStr();
}

INSTANTIATE_TEST_SUITE_P(Sheets, EditorEntryStepTest, ::testing::ValuesIn(kStepCases),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.pszName); });

}  // namespace
