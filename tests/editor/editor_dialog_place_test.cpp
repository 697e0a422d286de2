// The real Editor's dialogs on a copy of the sample project open at their designed size and
// inside the work area, as an author opens them: the new-stage dialog, the world map's
// settings and event dialogs (each with a minimum size), and from a common chara's
// action-flow page the command palette, a command's dialog and the key-condition dialog; an
// entry sheet opened from a palette window at the screen's edge.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "chara_sheet_ids.h"
#include "editor_common_palette.h"
#include "editor_driver.h"
#include "sample.h"
#include "temp_folder.h"

namespace {

constexpr UINT kCharaLayerCommand = 40055;
constexpr int kFlierEntry = 3;  // the sample's computer chara

int AnswerPlaceBoxes(const std::string& caption)
{
    if (caption == "終了確認" || caption == "新規作成の確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;  // the dialogs looked at and the Editor's own windows
}

// Waits for the dialog, checks where it lies and cancels it.
void ExpectPlacedWhole(EditorProcess& editor, const char* pszTitle)
{
    HWND hDlg = nullptr;
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        hDlg = FindDialogTitled(editor.Id(), pszTitle);
        return hDlg && IsWindowVisible(hDlg);
    })) << pszTitle << DescribeBoxes(editor.Boxes());
    Sync(hDlg);
    EXPECT_EQ("", PlacementFaults(hDlg)) << pszTitle;
    PostMessageA(hDlg, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg) || !IsWindowVisible(hDlg); })) << pszTitle;
}

TEST(EditorDialogPlace, DialogsWithAMinimumSizeOpenAtTheirDesignedSize)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSample(folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    EditorProcess editor(folder.Path(), AnswerPlaceBoxes);
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    PostMessageA(hStage, WM_COMMAND, 40079, 0);  // ファイル → ステージの新規作成
    ExpectPlacedWhole(editor, "ステージの新規作成");

    PostMessageA(hStage, WM_COMMAND, 40064, 0);  // the world map
    HWND hWorld = editor.WaitForWindow("#32770", "ワールドマップ");
    ASSERT_NE(hWorld, nullptr);
    PostMessageA(hWorld, WM_COMMAND, 40056, 0);
    ExpectPlacedWhole(editor, "ワールドマップの設定");
    SendCommand(hWorld, 40072);  // event mode: the event palette shows
    HWND hEvents = editor.WaitForWindow("#32770", "イベントパレット");
    ASSERT_NE(hEvents, nullptr);
    PostMessageA(hEvents, WM_COMMAND, 1066, 0);  // 挿入: the event dialog
    ExpectPlacedWhole(editor, "イベント");
}

class EditorFlowDialogPlace : public EditorCommonPaletteTest {
protected:
    void SetUp() override { StartOnPalette(kCharaLayerCommand, "[コモン]キャラパレット", 1304); }
};

TEST_F(EditorFlowDialogPlace, CommandAndConditionDialogsOpenInsideTheWorkArea)
{
    HWND hPage = OpenEntryPage(kFlierEntry, "キャラデータ", 3);
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hLine = InsertThrough(hPage, 1268, "直線移動");
    ASSERT_NE(nullptr, hLine) << DescribeBoxes(m_pEditor->Boxes());
    HWND hPalette = FindDialogTitled(m_pEditor->Id(), "コマンド");
    ASSERT_NE(nullptr, hPalette);
    EXPECT_EQ("", PlacementFaults(hPalette));
    ExpectPlacedWhole(*m_pEditor, "直線移動");
    Click(m_hSheet, GetDlgItem(hPage, IDC_FLOW_KEY_INSERT));
    ExpectPlacedWhole(*m_pEditor, "キー条件");
}

// An entry sheet opens inside the work area wherever its palette window stands: here the
// palette at the right edge of a 1280-dot-wide screen.
TEST_F(EditorFlowDialogPlace, EntrySheetOpensInsideTheWorkArea)
{
    RECT rcWork = {}, rcPalette = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    GetWindowRect(m_hPalette, &rcPalette);
    SetWindowPos(m_hPalette, nullptr, rcWork.right - (rcPalette.right - rcPalette.left), rcPalette.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(m_hPalette);
    m_hSheet = OpenEntrySheet(kFlierEntry, "キャラデータ");
    ASSERT_NE(nullptr, m_hSheet) << DescribeBoxes(m_pEditor->Boxes());
    Sync(m_hSheet);
    EXPECT_EQ("", PlacementFaults(m_hSheet));
}

}  // namespace
