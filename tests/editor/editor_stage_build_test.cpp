// The real Editor builds on its stage with the mouse: a right click picks a placed block as
// the pen, left drags place it, the file saved reads back; undo and redo step through the
// edits and save the same bytes again; a save that cannot write keeps the old file.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "editor_driver.h"
#include "editconfig.h"
#include "file_bytes.h"
#include "project_paths.h"
#include "small_project.h"
#include "stage.h"
#include "temp_folder.h"

namespace {

// The view of the small project's stage starts at cell (90, 43), the player in its middle.
constexpr int kViewX = 90;
constexpr int kViewY = 43;

int AnswerBuildBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;  // the Editor's own windows and dialogs
}

class EditorStageBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSmallProject(m_Folder.Path());
        cEdStage stage;  // undo depth 3 (a new stage has 1)
        ASSERT_TRUE(stage.Load(StagePath().c_str()));
        stage.m_nUndoCount = 3;
        ASSERT_TRUE(stage.Save(StagePath().c_str()));
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerBuildBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        SetForegroundWindow(m_hStage);
        Sync(m_hStage);
    }

    // The screen point in the middle of a stage cell shown in the view.
    POINT Cell(int x, int y)
    {
        const RECT rc = ClientRectOnScreen(GetDlgItem(m_hStage, 1006));
        return POINT{rc.left + (x - kViewX) * 32 + 16, rc.top + (y - kViewY) * 32 + 16};
    }

    std::string StagePath() { return m_Folder / kTestStagePath; }

    short SavedBlock(int x, int y)
    {
        cEdStage stage;
        EXPECT_TRUE(stage.Load(StagePath().c_str()));
        return stage.m_vBlock.At(stage.CellIndex(x, y)).m_nGraphic;
    }

    void Save() { SendCommand(m_hStage, 40077); }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
};

TEST_F(EditorStageBuildTest, PlacedWithTheMouseSavedUndoneAndRedone)
{
    const short nBlock = SavedBlock(101, 50);
    ASSERT_NE(0, nBlock);
    MouseAt(m_hStage, Cell(101, 50), MOUSEEVENTF_RIGHTDOWN);
    MouseAt(m_hStage, Cell(101, 50), MOUSEEVENTF_RIGHTUP);
    MouseDrag(m_hStage, Cell(92, 45), Cell(94, 45), false);
    MouseAt(m_hStage, Cell(92, 47), MOUSEEVENTF_LEFTDOWN);
    MouseAt(m_hStage, Cell(92, 47), MOUSEEVENTF_LEFTUP);
    Save();
    for (int x = 92; x <= 94; ++x) EXPECT_EQ(nBlock, SavedBlock(x, 45)) << x;
    EXPECT_EQ(nBlock, SavedBlock(92, 47));
    const Bytes edited = ReadAllBytes(StagePath());
    EXPECT_EQ(0u, MenuItemState(m_hStage, 40052) & MF_GRAYED);

    SendCommand(m_hStage, 40052);  // the click
    SendCommand(m_hStage, 40052);  // the drag
    Save();
    EXPECT_EQ(0, SavedBlock(92, 45));
    EXPECT_EQ(0, SavedBlock(92, 47));
    EXPECT_NE(0u, MenuItemState(m_hStage, 40052) & MF_GRAYED);
    SendCommand(m_hStage, 40053);
    SendCommand(m_hStage, 40053);
    Save();
    EXPECT_EQ(edited, ReadAllBytes(StagePath()));
    EXPECT_NE(0u, MenuItemState(m_hStage, 40053) & MF_GRAYED);
    EXPECT_TRUE(m_Folder.List().size() > 0);
    EXPECT_FALSE(FileExists(m_Folder / "data\\work\\Test.stg4_410"));
}

TEST_F(EditorStageBuildTest, SaveThatCannotWriteKeepsTheOldFile)
{
    const Bytes before = ReadAllBytes(StagePath());
    MouseAt(m_hStage, Cell(95, 45), MOUSEEVENTF_LEFTDOWN);  // erases with the empty pen: a change
    MouseAt(m_hStage, Cell(95, 45), MOUSEEVENTF_LEFTUP);
    HANDLE hHeld = CreateFileA(StagePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    Save();
    ASSERT_TRUE(m_pEditor->WaitForBoxes(1)) << DescribeBoxes(m_pEditor->Boxes());
    CloseHandle(hHeld);
    EXPECT_EQ(before, ReadAllBytes(StagePath()));
    EXPECT_EQ("エラー", m_pEditor->Boxes().at(0).caption);
    // Still changed: leaving asks the save question.
    m_pEditor->Close();
    bool bAsked = false;
    for (const SeenMessageBox& box : m_pEditor->Boxes()) bAsked |= box.caption == "保存確認";
    EXPECT_TRUE(bAsked) << DescribeBoxes(m_pEditor->Boxes());
}

}  // namespace

namespace {

// A new stage from the dialog (no template: the default stage), changed, then the window is
// closed: "Yes" to the save question and Cancel in the save dialog keep the window open.
TEST(EditorNewStage, YesThenCancelledSaveKeepsTheWindow)
{
    TempFolder folder;
    WriteSmallProject(folder.Path());
    {
        cEditConfig config;  // an empty template: the default stage
        const std::string path = folder / kEditConfigPath;
        ASSERT_TRUE(config.Load(path.c_str()));
        config.m_strNewStageTemplate.Set("");
        ASSERT_TRUE(config.Save(path.c_str()));
    }
    std::atomic<bool> bLeaving{false};
    EditorProcess editor(folder.Path(), [&bLeaving](const std::string& caption) {
        if (caption == "終了確認" || caption == "新規作成の確認") return IDYES;
        if (caption == "保存確認") return bLeaving ? IDNO : IDYES;
        if (caption == "ステージの新規作成") return 1000;  // the dialog's OK
        if (caption == "保存先のファイルの選択") return IDCANCEL;
        if (caption == "警告" || caption == "エラー") return IDOK;
        return 0;
    });
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    SendCommand(hStage, 40079);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hStage); })) << DescribeBoxes(editor.Boxes());
    hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    EXPECT_EQ("Tarnwick4", WindowText(hStage));  // a new stage has no file yet
    const RECT rc = ClientRectOnScreen(GetDlgItem(hStage, 1006));
    const POINT cell = {rc.left + 48, rc.top + 48};
    MouseAt(hStage, cell, MOUSEEVENTF_LEFTDOWN);
    MouseAt(hStage, cell, MOUSEEVENTF_LEFTUP);

    PostMessageA(hStage, WM_CLOSE, 0, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        for (const SeenMessageBox& box : editor.Boxes())
            if (box.caption == "保存先のファイルの選択") return true;
        return false;
    }, 15000)) << DescribeBoxes(editor.Boxes());
    Sync(hStage);
    EXPECT_TRUE(IsWindow(hStage));
    EXPECT_TRUE(editor.IsRunning());
    bLeaving = true;
}

}  // namespace
