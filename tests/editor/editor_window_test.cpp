// The real Editor.exe's stage-edit window: layer switching by key, menu and toolbar, the
// menu states with and without a stage, minimising and restoring, the exit question and the
// rebuild of the window.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "editor_driver.h"
#include "editconfig.h"
#include "project_paths.h"
#include "sample.h"
#include "sample_records.h"
#include "temp_folder.h"

namespace {

const UINT kLayerMenus[] = {40054, 40055, 40056};
const UINT kLayerButtons[] = {40048, 40049, 40050};

// The layer that the menu checks and the toolbar presses; -1 when they disagree.
int ShownLayer(HWND hStage)
{
    HWND hToolbar = GetDlgItem(hStage, 124);
    int nLayer = -1;
    for (int i = 0; i < 3; ++i) {
        const bool bMenu = (MenuItemState(hStage, kLayerMenus[i]) & MF_CHECKED) != 0;
        const bool bButton = (ToolButtonState(hToolbar, kLayerButtons[i]) & TBSTATE_CHECKED) != 0;
        if (bMenu != bButton) return -1;
        if (bMenu) {
            if (nLayer != -1) return -1;
            nLayer = i;
        }
    }
    return nLayer;
}

// One Editor on the test stage for the whole suite: its tests leave the window as they found it.
class EditorWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pFolder = new TempFolder;
        ASSERT_TRUE(WriteSample(s_pFolder->Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        s_pEditor = new EditorProcess(s_pFolder->Path());
    }
    static void TearDownTestSuite()
    {
        delete s_pEditor;
        delete s_pFolder;
    }
    void SetUp() override
    {
        m_hStage = s_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        m_hToolbar = GetDlgItem(m_hStage, 124);
        ASSERT_NE(m_hToolbar, nullptr);
    }
    void TearDown() override { EXPECT_TRUE(s_pEditor->Boxes().empty()) << DescribeBoxes(s_pEditor->Boxes()); }

    static TempFolder* s_pFolder;
    static EditorProcess* s_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hToolbar = nullptr;
};

TempFolder* EditorWindowTest::s_pFolder = nullptr;
EditorProcess* EditorWindowTest::s_pEditor = nullptr;

TEST_F(EditorWindowTest, SpaceMenuAndToolbarSwitchTheLayer)
{
    SendCommand(m_hStage, 40054);
    EXPECT_EQ(ShownLayer(m_hStage), 0);
    PressKey(m_hStage, VK_SPACE);
    EXPECT_EQ(ShownLayer(m_hStage), 1);
    PressKey(m_hStage, VK_SPACE);
    EXPECT_EQ(ShownLayer(m_hStage), 2);
    PressKey(m_hStage, VK_SPACE);
    EXPECT_EQ(ShownLayer(m_hStage), 0);

    SendCommand(m_hStage, 40056);
    EXPECT_EQ(ShownLayer(m_hStage), 2);
    SendCommand(m_hStage, 40049);
    EXPECT_EQ(ShownLayer(m_hStage), 1);
    SendCommand(m_hStage, 40054);
    EXPECT_EQ(ShownLayer(m_hStage), 0);
}

TEST_F(EditorWindowTest, MenusWithAStage)
{
    for (UINT nId : {40079u, 40074u, 40130u, 40077u, 40076u, 40129u, 40054u, 40057u, 40013u, 40085u, 40063u, 40060u,
                     40131u, 40061u, 40161u})
        EXPECT_EQ(MenuItemState(m_hStage, nId) & MF_GRAYED, 0u) << nId;
    for (UINT nId : {40052u, 40053u})  // nothing to undo or redo yet
        EXPECT_NE(MenuItemState(m_hStage, nId) & MF_GRAYED, 0u) << nId;
    for (UINT nId : {40079u, 40074u, 40077u, 40048u, 40049u, 40050u, 40081u, 40134u})
        EXPECT_NE(ToolButtonState(m_hToolbar, nId) & TBSTATE_ENABLED, 0) << nId;
    for (UINT nId : {40052u, 40053u}) EXPECT_EQ(ToolButtonState(m_hToolbar, nId) & TBSTATE_ENABLED, 0) << nId;
}

// Processor time of the process in milliseconds.
double CpuMs(HANDLE hProcess)
{
    FILETIME ftCreate, ftExit, ftKernel, ftUser;
    GetProcessTimes(hProcess, &ftCreate, &ftExit, &ftKernel, &ftUser);
    auto ms = [](const FILETIME& ft) { return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32 | ft.dwLowDateTime) / 1e4; };
    return ms(ftKernel) + ms(ftUser);
}

TEST_F(EditorWindowTest, IdleEditorUsesNoProcessorTime)
{
    SetForegroundWindow(m_hStage);  // active: the idle work runs once and waits
    Sync(m_hStage);                 // what earlier tests asked for is done
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, s_pEditor->Id());
    ASSERT_NE(hProcess, nullptr);
    const double dBefore = CpuMs(hProcess);
    Sleep(2000);
    // A spinning loop takes the whole 2000 ms; an idle one far less than half, even on a
    // machine busy with other work (where Wine's own threads still take a share).
    EXPECT_LT(CpuMs(hProcess) - dBefore, 1000.0);
    CloseHandle(hProcess);
}

TEST(EditorWithoutStage, OnlyTheStageFreeCommandsWork)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSample(folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    {
        cEditConfig config;  // no last stage
        const std::string path = folder / kEditConfigPath;
        ASSERT_TRUE(config.Load(path.c_str()));
        config.m_strLastStagePath.Set("");
        ASSERT_TRUE(config.Save(path.c_str()));
    }
    EditorProcess editor(folder.Path());
    HWND m_hStage = editor.StageWindow();
    ASSERT_NE(m_hStage, nullptr);
    HWND m_hToolbar = GetDlgItem(m_hStage, 124);
    EXPECT_EQ(WindowText(m_hStage), "Tarnwick4");
    for (UINT nId : {40079u, 40074u, 40129u, 40063u, 40064u, 40122u, 40062u, 40131u, 40061u})
        EXPECT_EQ(MenuItemState(m_hStage, nId) & MF_GRAYED, 0u) << nId;
    for (UINT nId : {40130u, 40076u, 40077u, 40052u, 40053u, 40054u, 40055u, 40056u, 40057u, 40058u, 40059u, 40013u,
                     40083u, 40084u, 40085u, 40060u})
        EXPECT_NE(MenuItemState(m_hStage, nId) & MF_GRAYED, 0u) << nId;
    for (UINT nId : {40079u, 40074u, 40134u}) EXPECT_NE(ToolButtonState(m_hToolbar, nId) & TBSTATE_ENABLED, 0) << nId;
    for (UINT nId : {40077u, 40052u, 40053u, 40048u, 40049u, 40050u, 40081u})
        EXPECT_EQ(ToolButtonState(m_hToolbar, nId), 0) << nId;
    // The layer commands need a stage.
    SendCommand(m_hStage, 40055);
    EXPECT_NE(MenuItemState(m_hStage, 40054) & MF_CHECKED, 0u);
}

TEST_F(EditorWindowTest, MinimiseHidesTheWindowsAndTheTaskbarRestoresThem)
{
    HWND hFrame = s_pEditor->Frame();
    PostMessageA(m_hStage, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindowVisible(m_hStage) && IsIconic(hFrame); }));
    EXPECT_FALSE(IsIconic(m_hStage));
    PostMessageA(hFrame, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(m_hStage) && !IsIconic(hFrame); }));
}

TEST(EditorExit, EscapeAsksBeforeLeaving)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSample(folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    EditorProcess editor(folder.Path(), AnswerNo);
    HWND hFrame = editor.Frame();
    ASSERT_NE(editor.StageWindow(), nullptr);
    PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(editor.WaitForBoxes(1));
    EXPECT_EQ(editor.Boxes()[0].caption, "終了確認");
    EXPECT_EQ(editor.Boxes()[0].text, "終了しますか？\n");
    Sync(hFrame);  // the answer is handled
    EXPECT_TRUE(editor.IsRunning());
    HWND hStage = editor.StageWindow();
    EXPECT_TRUE(IsWindowVisible(hStage));
    PostMessageA(hStage, WM_CLOSE, 0, 0);  // closing the window itself asks nothing
    EXPECT_EQ(editor.WaitForExit(), 0);
}

TEST_F(EditorWindowTest, RebuildKeepsTheOpenStage)
{
    HWND hFrame = s_pEditor->Frame();
    PressKey(m_hStage, VK_SPACE);
    PostMessageA(m_hStage, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0);
    Sync(m_hStage);
    ASSERT_EQ(ScrollPosBounded(GetDlgItem(m_hStage, 1008)), 2);
    PostMessageA(hFrame, WM_USER, 1, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hStage); }));
    HWND hNew = s_pEditor->StageWindow();
    ASSERT_NE(hNew, nullptr);
    EXPECT_EQ(WindowText(hNew), std::string("Tarnwick4  ") + kSampleStagePath);
    m_hStage = hNew;
    m_hToolbar = GetDlgItem(hNew, 124);
    EXPECT_EQ(ShownLayer(m_hStage), 0);  // a fresh state on the same stage, the view on the player
    EXPECT_EQ(ScrollPosBounded(GetDlgItem(hNew, 1008)), 0);
}

TEST(EditorExit, ClosingTheStageWindowEndsTheEditor)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSample(folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    EditorProcess editor(folder.Path());
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    PostMessageA(hStage, WM_CLOSE, 0, 0);
    EXPECT_EQ(editor.WaitForExit(), 0);
    EXPECT_TRUE(editor.Boxes().empty()) << DescribeBoxes(editor.Boxes());
}

}  // namespace
