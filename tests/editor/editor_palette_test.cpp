// The real Editor's palette windows on a copy of the sample project: a click picks the pen
// that the stage click places; the windows of the current layer show, the view commands hide
// them; cut and "コピーしたデータを挿入" move an entry; "データ数" resizes the list; the data
// move dialog moves a range; the entry data sheets open from a placed entry and a palette
// entry and give the windows back when they close; a moved window opens where it was left;
// a count change in the stage palette gives the new entries their inheritance and is saved
// with the stage.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "editor_driver.h"
#include "editconfig.h"
#include "palette.h"
#include "prjoption.h"
#include "project_paths.h"
#include "sample.h"
#include "sample_records.h"
#include "stage.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

int AnswerPaletteBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;  // the Editor's own windows and dialogs
}

std::vector<std::string> BlockNames(const std::string& path)
{
    cEdPalette palette;
    EXPECT_TRUE(palette.LoadFile(path.c_str())) << path;
    std::vector<std::string> names;
    for (const cEdBlock& block : palette.m_vBlock) names.push_back(block.m_strName.GetStr());
    return names;
}

class EditorPaletteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSample(m_Folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerPaletteBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        SetForegroundWindow(m_hStage);
        Sync(m_hStage);
    }

    HWND Palette(const char* pszTitle) { return FindDialogTitled(m_pEditor->Id(), pszTitle); }
    POINT Entry(HWND hPalette, int n) { return PaletteEntryPoint(hPalette, n); }
    // The sample stage's view starts at cell (0, 0).
    POINT Cell(int x, int y) { return StageCellPoint(m_hStage, x, y); }
    void Click(HWND hWnd, POINT pt)
    {
        MouseAt(hWnd, pt, MOUSEEVENTF_LEFTDOWN);
        MouseAt(hWnd, pt, MOUSEEVENTF_LEFTUP);
    }
    std::string Status(HWND hPalette) { return StatusBarText(GetDlgItem(hPalette, 1)); }
    // The Editor's pop-up menu on screen, if one is.
    HWND VisibleMenu() { return VisiblePopupMenu(m_pEditor->Id()); }
    std::string CommonPath() { return m_Folder / "data\\CommonPalette.cplt4"; }
    // "データ数" of a palette window answered with the value; the value it showed first.
    std::string ChangeCount(HWND hPalette, const char* pszValue)
    {
        PostMessageA(hPalette, WM_COMMAND, 40088, 0);
        HWND hInput = m_pEditor->WaitForWindow("#32770", "データ数");
        if (!hInput) return "no input dialog";
        const std::string shown = ControlText(GetDlgItem(hInput, 1003));
        SendBounded(GetDlgItem(hInput, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszValue));
        PostMessageA(hInput, WM_COMMAND, 1000, 0);
        EditorProcess::WaitUntil([&] { return !IsWindow(hInput); });
        Sync(hPalette);
        return shown;
    }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
};

// Off until the stage-edit window creates its palette windows (CreateChildWindows).
TEST_F(EditorPaletteTest, PickPlaceShowEditAndMoveEntries)
{
    HWND hCommonBlocks = Palette("[コモン]ブロックパレット");
    HWND hStageBlocks = Palette("[ステージ]ブロックパレット");
    HWND hCommonCharas = Palette("[コモン]キャラパレット");
    ASSERT_NE(nullptr, hCommonBlocks);
    ASSERT_NE(nullptr, hStageBlocks);
    ASSERT_NE(nullptr, hCommonCharas);
    EXPECT_TRUE(IsWindowVisible(hCommonBlocks));
    EXPECT_TRUE(IsWindowVisible(hStageBlocks));
    EXPECT_FALSE(IsWindowVisible(hCommonCharas));
    // The window is no taller than its one row of entries.
    EXPECT_EQ(32, ClientRectOnScreen(GetDlgItem(hCommonBlocks, 1006)).bottom -
                      ClientRectOnScreen(GetDlgItem(hCommonBlocks, 1006)).top);

    // A click picks the pen, a click on the stage places it.
    Click(hCommonBlocks, Entry(hCommonBlocks, 3));
    EXPECT_EQ("3 : レンガ", Status(hCommonBlocks));
    EXPECT_EQ("", Status(hStageBlocks));
    Click(m_hStage, Cell(5, 5));
    SendCommand(m_hStage, 40077);
    {
        cEdStage stage;
        ASSERT_TRUE(stage.Load((m_Folder / kSampleStagePath).c_str()));
        EXPECT_EQ("レンガ", std::string(stage.m_vBlock.At(stage.CellIndex(5, 5)).m_strName.GetStr()));
    }

    // Space shows the chara palettes; the view command hides the common one and keeps the flag.
    PressKey(m_hStage, VK_SPACE);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(hCommonCharas) != 0; }));
    EXPECT_FALSE(IsWindowVisible(hCommonBlocks));
    SendCommand(m_hStage, 40148);
    EXPECT_FALSE(IsWindowVisible(hCommonCharas));
    EXPECT_EQ(0u, MenuItemState(m_hStage, 40148) & MF_CHECKED);
    {
        cEditConfig config;
        ASSERT_TRUE(config.Load((m_Folder / kEditConfigPath).c_str()));
        EXPECT_EQ(0, config.m_aWindowPos[kWndCommonBlockPalette].m_bVisible);
        EXPECT_EQ(0, config.m_aWindowPos[kWndCommonCharaPalette].m_bVisible);
    }
    SendCommand(m_hStage, 40148);
    SendCommand(m_hStage, 40054);
    EXPECT_TRUE(IsWindowVisible(hCommonBlocks));

    // Cut entry 5, pick entry 2, insert the copied entry: it moves to 2.
    Click(hCommonBlocks, Entry(hCommonBlocks, 5));
    SendCommand(hCommonBlocks, 40142);
    Click(hCommonBlocks, Entry(hCommonBlocks, 2));
    SendCommand(hCommonBlocks, 40147);
    EXPECT_EQ("2 : ？ブロック", Status(hCommonBlocks));
    SendCommand(m_hStage, 40129);
    EXPECT_EQ((std::vector<std::string>{"", "地面", "？ブロック", "土", "レンガ", "石"}), BlockNames(CommonPath()));

    // "データ数" 8: three default entries more.
    EXPECT_EQ("5", ChangeCount(hCommonBlocks, "8"));
    SendCommand(m_hStage, 40129);
    EXPECT_EQ(9u, BlockNames(CommonPath()).size());

    // "データの移動": 1 ～ 2 to 5 gives 土 レンガ 地面 ？ブロック.
    PostMessageA(hCommonBlocks, WM_COMMAND, 40089, 0);
    HWND hMove = m_pEditor->WaitForWindow("#32770", "データの移動");
    ASSERT_NE(nullptr, hMove);
    SendBounded(GetDlgItem(hMove, 1038), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1"));
    SendBounded(GetDlgItem(hMove, 1004), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("2"));
    SendBounded(GetDlgItem(hMove, 1005), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("5"));
    PostMessageA(hMove, WM_COMMAND, 1000, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hMove); }));
    Sync(hCommonBlocks);
    SendCommand(m_hStage, 40129);
    const std::vector<std::string> moved = BlockNames(CommonPath());
    ASSERT_EQ(9u, moved.size());
    EXPECT_EQ((std::vector<std::string>{"", "土", "レンガ", "地面", "？ブロック"}),
              std::vector<std::string>(moved.begin(), moved.begin() + 5));
    EXPECT_TRUE(m_pEditor->Boxes().empty()) << DescribeBoxes(m_pEditor->Boxes());
}

// A right double-click on a cell that holds only a chara opens the chara data sheet on the
// chara layer; the palettes are disabled until it closes, and then the block layer is back.
// A right click on a palette entry opens its sheet in the same way.
TEST_F(EditorPaletteTest, DataSheetsOfPlacedAndPaletteEntries)
{
    HWND hCommonBlocks = Palette("[コモン]ブロックパレット");
    ASSERT_NE(nullptr, hCommonBlocks);
    struct Case {
        HWND hWnd;
        POINT pt;
        bool bDouble;
        const char* pszSheet;
        UINT nLayerWhileOpen;
    } cases[] = {
        {m_hStage, Cell(10, 10), true, "キャラデータ", 40055},  // the sample's walker
        {hCommonBlocks, Entry(hCommonBlocks, 2), false, "ブロックデータ", 40054},
    };
    for (const Case& c : cases) {
        if (c.bDouble) {
            MouseDoubleClick(c.hWnd, c.pt, true);
        } else {
            MouseAt(c.hWnd, c.pt, MOUSEEVENTF_RIGHTDOWN);
            MouseAt(c.hWnd, c.pt, MOUSEEVENTF_RIGHTUP);
        }
        HWND hSheet = m_pEditor->WaitForWindow("#32770", c.pszSheet);
        ASSERT_NE(nullptr, hSheet) << c.pszSheet;
        EXPECT_NE(0u, MenuItemState(m_hStage, c.nLayerWhileOpen) & MF_CHECKED) << c.pszSheet;
        EXPECT_FALSE(IsWindowEnabled(hCommonBlocks)) << c.pszSheet;
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            PostMessageA(m_hStage, WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        })) << c.pszSheet;
        Sync(m_hStage);
        EXPECT_TRUE(IsWindowEnabled(hCommonBlocks)) << c.pszSheet;
        EXPECT_NE(0u, MenuItemState(m_hStage, 40054) & MF_CHECKED) << c.pszSheet;
    }
    EXPECT_TRUE(m_pEditor->Boxes().empty()) << DescribeBoxes(m_pEditor->Boxes());
}

// In menu mode a real right click on an entry opens its menu; a choice made with the keys
// runs once and the menu does not open again. Cut entry 5, then "コピーしたデータを挿入" on
// entry 2: the entry lands at 2.
TEST_F(EditorPaletteTest, EntryMenuOnARealRightClick)
{
    HWND hCommonBlocks = Palette("[コモン]ブロックパレット");
    ASSERT_NE(nullptr, hCommonBlocks);
    SendCommand(hCommonBlocks, 40140);  // "右クリックでメニュー"
    auto openMenu = [&](int nEntry) {
        MouseAt(hCommonBlocks, Entry(hCommonBlocks, nEntry), MOUSEEVENTF_RIGHTDOWN);
        MouseAt(hCommonBlocks, Entry(hCommonBlocks, nEntry), MOUSEEVENTF_RIGHTUP);
        return EditorProcess::WaitUntil([&] { return VisibleMenu() != nullptr; });
    };
    // The keys go to the menu window, which reads them in its own loop.
    auto choose = [&](int nDowns) {
        HWND hMenu = VisibleMenu();
        for (int i = 0; i < nDowns; ++i) PostMessageA(hMenu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageA(hMenu, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return VisibleMenu() == nullptr; }));
        // The chosen command, posted when the menu closed, is handled once Sync returns: it
        // does not bring the menu back.
        Sync(hCommonBlocks);
        EXPECT_EQ(nullptr, VisibleMenu());
    };
    ASSERT_TRUE(openMenu(5));
    choose(2);  // 編集, 切り取り
    ASSERT_TRUE(openMenu(2));
    choose(5);  // 編集, 切り取り, コピー, 貼り付け, コピーしたデータを挿入
    EXPECT_EQ("2 : ？ブロック", Status(hCommonBlocks));
    SendCommand(m_hStage, 40129);
    EXPECT_EQ((std::vector<std::string>{"", "地面", "？ブロック", "土", "レンガ", "石"}), BlockNames(CommonPath()));
    EXPECT_TRUE(m_pEditor->Boxes().empty()) << DescribeBoxes(m_pEditor->Boxes());
}

// A moved palette window opens at the same place after a restart.
TEST_F(EditorPaletteTest, MovedWindowOpensWhereItWasLeft)
{
    HWND hCommonBlocks = Palette("[コモン]ブロックパレット");
    ASSERT_NE(nullptr, hCommonBlocks);
    RECT rcBefore = {};
    GetWindowRect(hCommonBlocks, &rcBefore);
    SetWindowPos(hCommonBlocks, nullptr, rcBefore.left - 40, rcBefore.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(hCommonBlocks);
    RECT rcMoved = {};
    GetWindowRect(hCommonBlocks, &rcMoved);
    ASSERT_EQ(rcBefore.left - 40, rcMoved.left);
    ASSERT_EQ(rcBefore.top + 30, rcMoved.top);

    ASSERT_EQ(0, m_pEditor->Close());
    m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerPaletteBoxes));
    ASSERT_NE(nullptr, m_pEditor->StageWindow());
    HWND hAgain = nullptr;
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        hAgain = Palette("[コモン]ブロックパレット");
        return hAgain && IsWindowVisible(hAgain);
    }));
    RECT rcAgain = {};
    GetWindowRect(hAgain, &rcAgain);
    EXPECT_EQ(rcMoved.left, rcAgain.left);
    EXPECT_EQ(rcMoved.top, rcAgain.top);
    EXPECT_EQ(rcMoved.bottom - rcMoved.top, rcAgain.bottom - rcAgain.top);
}

// "データ数" in the stage palette window: the new entries inherit from the common entries of
// their numbers (the project option names the common palette), as far as those exist; the
// stage is marked changed, so Ctrl+S writes it.
TEST_F(EditorPaletteTest, CountChangeInTheStagePaletteIsSavedWithTheStage)
{
    ASSERT_EQ(0, m_pEditor->Close());
    {
        const std::string path = m_Folder / "data\\PrjOption.dat";
        cEdPrjOption options;
        ASSERT_TRUE(options.Load(path.c_str()));
        options.InheritSrc(kInheritStage, kEntryBlock) = 1;
        ASSERT_TRUE(options.Save(path.c_str()));
    }
    cEdStage before;
    ASSERT_TRUE(before.Load((m_Folder / kSampleStagePath).c_str()));
    const size_t nCommon = BlockNames(CommonPath()).size();
    m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerPaletteBoxes));
    m_hStage = m_pEditor->StageWindow();
    ASSERT_NE(nullptr, m_hStage);
    HWND hStageBlocks = nullptr;
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return (hStageBlocks = Palette("[ステージ]ブロックパレット")) != nullptr; }));

    EXPECT_EQ(std::to_string(before.m_vPltBlock.size() - 1), ChangeCount(hStageBlocks, "8"));
    PressKey(m_hStage, 'S', VK_CONTROL);
    cEdStage saved;
    ASSERT_TRUE(LoadProjectStage(m_Folder.Path(), kSampleStagePath, &saved));
    ASSERT_EQ(9u, saved.m_vPltBlock.size());
    for (size_t i = before.m_vPltBlock.size(); i < 9; ++i) {
        const cEdBlock& entry = saved.m_vPltBlock.At(i);
        EXPECT_EQ(i < nCommon ? 1 : 0, entry.m_nInheritSrc) << i;
        EXPECT_EQ(i < nCommon ? static_cast<int>(i) : 0, entry.m_nInheritIdx) << i;
    }
    EXPECT_TRUE(m_pEditor->Boxes().empty()) << DescribeBoxes(m_pEditor->Boxes());
}

}  // namespace
