// The real Editor builds on the sample's stage with the mouse: a right click picks a placed
// block as the pen, left drags place it, the file saved reads back; undo and redo step through
// the edits and save the same bytes again; a save that cannot write keeps the old file; a new
// stage from the template's newest version is built with the palette windows and saved
// through the save dialog; a stage of an older build saved with Ctrl+S gets this build's name,
// and its old file is moved, kept or deleted as the project option says.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

#include "editor_driver.h"
#include "editconfig.h"
#include "file_bytes.h"
#include "prjoption.h"
#include "project_paths.h"
#include "sample.h"
#include "sample_records.h"
#include "stage.h"
#include "temp_folder.h"

namespace {

int AnswerBuildBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;  // the Editor's own windows and dialogs
}

void WriteSampleProject(const std::string& folder)
{
    ASSERT_TRUE(WriteSample(folder.c_str(), TitleOggBesideProgram().c_str()).bOk);
}

// The stage-edit window that replaced hOld after a command that rebuilds it.
HWND RebuiltStageWindow(EditorProcess& editor, HWND hOld)
{
    if (!EditorProcess::WaitUntil([&] { return !IsWindow(hOld); }, 30000)) return nullptr;
    return editor.StageWindow();
}

class EditorStageBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSampleProject(m_Folder.Path());
        cEdStage stage;  // undo depth 3
        ASSERT_TRUE(stage.Load(StagePath().c_str()));
        stage.m_nUndoCount = 3;
        ASSERT_TRUE(stage.Save(StagePath().c_str()));
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerBuildBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        SetForegroundWindow(m_hStage);
        Sync(m_hStage);
    }

    // The sample stage's view starts at cell (0, 0).
    POINT Cell(int x, int y) { return StageCellPoint(m_hStage, x, y); }

    std::string StagePath() { return m_Folder / kSampleStagePath; }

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
    const short nBlock = SavedBlock(9, 11);  // a brick platform
    ASSERT_NE(0, nBlock);
    MouseAt(m_hStage, Cell(9, 11), MOUSEEVENTF_RIGHTDOWN);
    MouseAt(m_hStage, Cell(9, 11), MOUSEEVENTF_RIGHTUP);
    MouseDrag(m_hStage, Cell(2, 5), Cell(4, 5), false);
    MouseAt(m_hStage, Cell(2, 7), MOUSEEVENTF_LEFTDOWN);
    MouseAt(m_hStage, Cell(2, 7), MOUSEEVENTF_LEFTUP);
    Save();
    for (int x = 2; x <= 4; ++x) EXPECT_EQ(nBlock, SavedBlock(x, 5)) << x;
    EXPECT_EQ(nBlock, SavedBlock(2, 7));
    const Bytes edited = ReadAllBytes(StagePath());
    EXPECT_EQ(0u, MenuItemState(m_hStage, 40052) & MF_GRAYED);

    SendCommand(m_hStage, 40052);  // the click
    SendCommand(m_hStage, 40052);  // the drag
    Save();
    EXPECT_EQ(0, SavedBlock(2, 5));
    EXPECT_EQ(0, SavedBlock(2, 7));
    EXPECT_NE(0u, MenuItemState(m_hStage, 40052) & MF_GRAYED);
    SendCommand(m_hStage, 40053);
    SendCommand(m_hStage, 40053);
    Save();
    EXPECT_EQ(edited, ReadAllBytes(StagePath()));
    EXPECT_NE(0u, MenuItemState(m_hStage, 40053) & MF_GRAYED);
    EXPECT_FALSE(FileExists(m_Folder / "data\\work\\Sample.stg4_410"));
}

TEST_F(EditorStageBuildTest, SaveThatCannotWriteKeepsTheOldFile)
{
    const Bytes before = ReadAllBytes(StagePath());
    MouseAt(m_hStage, Cell(5, 5), MOUSEEVENTF_LEFTDOWN);  // erases with the empty pen: a change
    MouseAt(m_hStage, Cell(5, 5), MOUSEEVENTF_LEFTUP);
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

// A new stage from the dialog (no template: the default stage), changed, then the window is
// closed: "Yes" to the save question and Cancel in the save dialog keep the window open.
TEST(EditorNewStage, YesThenCancelledSaveKeepsTheWindow)
{
    TempFolder folder;
    WriteSampleProject(folder.Path());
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
    PostMessageA(hStage, WM_COMMAND, 40079, 0);
    hStage = RebuiltStageWindow(editor, hStage);
    ASSERT_NE(hStage, nullptr) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ("Tarnwick4", WindowText(hStage));  // a new stage has no file yet
    MouseAt(hStage, StageCellPoint(hStage, 1, 1), MOUSEEVENTF_LEFTDOWN);
    MouseAt(hStage, StageCellPoint(hStage, 1, 1), MOUSEEVENTF_LEFTUP);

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

// Answers the file dialog with the name typed into its name box.
void AnswerFileDialog(EditorProcess& editor, const char* pszTitle, const char* pszName)
{
    HWND hDialog = editor.WaitForWindow("#32770", pszTitle);
    ASSERT_NE(hDialog, nullptr) << pszTitle;
    HWND hNameEdit = FileDialogNameEdit(hDialog);
    ASSERT_NE(hNameEdit, nullptr) << pszTitle;
    SendBounded(hNameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszName));
    PostMessageA(hDialog, WM_COMMAND, IDOK, 0);
}

// "ステージの新規作成" with the template data\stg4\Default.stg4_410 reads its newest version
// (here _999, the sample's stage) and copies the common palette into the stage palette, each
// entry inheriting from its common twin. A stage palette entry is picked and placed; Ctrl+S
// asks for a name and writes the stage there; reopened, it saves the same bytes.
TEST(EditorNewStage, FromTheNewestTemplateBuiltAndSavedUnderAName)
{
    TempFolder folder;
    WriteSampleProject(folder.Path());
    ASSERT_TRUE(CopyFileA((folder / kSampleStagePath).c_str(), (folder / "data\\stg4\\Default.stg4_999").c_str(), FALSE));
    {
        cEditConfig config;
        const std::string path = folder / kEditConfigPath;
        ASSERT_TRUE(config.Load(path.c_str()));
        config.m_strNewStageTemplate.Set("data\\stg4\\Default.stg4_410");
        config.m_nNewStagePalette = 2;  // "コモンパレットをコピー"
        ASSERT_TRUE(config.Save(path.c_str()));
    }
    EditorProcess editor(folder.Path(), [](const std::string& caption) {
        if (caption == "ステージの新規作成") return 1000;  // the dialog's OK
        if (caption == "新規作成の確認") return IDYES;
        return caption == "保存先のファイルの選択" ? 0 : AnswerBuildBoxes(caption);
    });
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    PostMessageA(hStage, WM_COMMAND, 40079, 0);
    hStage = RebuiltStageWindow(editor, hStage);
    ASSERT_NE(hStage, nullptr) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ("Tarnwick4", WindowText(hStage));

    // Stage palette entry 4 (石, inheriting from the common one) at (5, 5).
    HWND hStageBlocks = nullptr;
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        hStageBlocks = FindDialogTitled(editor.Id(), "[ステージ]ブロックパレット");
        return hStageBlocks && IsWindowVisible(hStageBlocks);
    }, 30000));
    for (const auto& click : {std::make_pair(hStageBlocks, PaletteEntryPoint(hStageBlocks, 4)),
                              std::make_pair(hStage, StageCellPoint(hStage, 5, 5))}) {
        MouseAt(click.first, click.second, MOUSEEVENTF_LEFTDOWN);
        MouseAt(click.first, click.second, MOUSEEVENTF_LEFTUP);
    }
    PressKey(hStage, 'S', VK_CONTROL);
    AnswerFileDialog(editor, "保存先のファイルの選択", "Built.stg4_410");
    const std::string builtPath = folder / "data\\stg4\\Built.stg4_410";
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return WindowText(hStage) == "Tarnwick4  data\\stg4\\Built.stg4_410"; }))
        << WindowText(hStage) << DescribeBoxes(editor.Boxes());
    const Bytes built = ReadAllBytes(builtPath);
    ASSERT_GT(built.size(), 4u);
    EXPECT_EQ((Bytes{0x15, 0xCD, 0x5B, 0x07}), Bytes(built.end() - 4, built.end()));
    {
        cEdStage stage;
        ASSERT_TRUE(LoadProjectStage(folder.Path(), "data\\stg4\\Built.stg4_410", &stage));
        EXPECT_EQ(40, stage.m_nWidth);  // the _999 template
        ASSERT_EQ(6u, stage.m_vPltBlock.size());
        for (int i = 1; i < 6; ++i) {
            EXPECT_EQ(1, stage.m_vPltBlock.At(i).m_nInheritSrc) << i;
            EXPECT_EQ(i, stage.m_vPltBlock.At(i).m_nInheritIdx) << i;
        }
        const cEdBlock& stone = stage.m_vBlock.At(stage.CellIndex(5, 5));
        EXPECT_EQ("石", std::string(stone.m_strName.GetStr()));
        EXPECT_EQ(2, stone.m_nInheritSrc);
        EXPECT_EQ(4, stone.m_nInheritIdx);
    }

    // No box but the dialog and its question (an error box would be listed here).
    const std::vector<SeenMessageBox> boxes = editor.Boxes();
    for (const SeenMessageBox& box : boxes)
        EXPECT_TRUE(box.caption == "ステージの新規作成" || box.caption == "新規作成の確認") << DescribeBoxes(boxes);

    // Closed and opened again (the Editor reopens its last stage), the stage saved under a new
    // name is the same file byte for byte.
    ASSERT_EQ(0, editor.Close()) << DescribeBoxes(editor.Boxes());
    EditorProcess again(folder.Path(), [](const std::string& caption) {
        return caption == "保存先のファイルの選択" ? 0 : AnswerBuildBoxes(caption);
    });
    HWND hReopened = again.StageWindow();
    ASSERT_NE(hReopened, nullptr);
    ASSERT_EQ("Tarnwick4  data\\stg4\\Built.stg4_410", WindowText(hReopened));
    PostMessageA(hReopened, WM_COMMAND, 40076, 0);  // "名前を付けて保存"
    AnswerFileDialog(again, "保存先のファイルの選択", "Again.stg4_410");
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return WindowText(hReopened) == "Tarnwick4  data\\stg4\\Again.stg4_410"; }))
        << WindowText(hReopened) << DescribeBoxes(again.Boxes());
    EXPECT_EQ(built, ReadAllBytes(folder / "data\\stg4\\Again.stg4_410"));
    EXPECT_TRUE(again.Boxes().empty()) << DescribeBoxes(again.Boxes());
}

// The sample's stage as a file of an older build, opened at start: Ctrl+S asks for a name
// with this build's extension proposed; after the save the old file is moved to old_ver\,
// kept or deleted by the project option.
TEST(EditorOldBuildStage, CtrlSProposesThisBuildsNameAndMovesKeepsOrDeletesTheOldFile)
{
    const char kOldPath[] = "data\\stg4\\Sample.stg4_400";
    const struct Case {
        int nOption;
        bool bKept;
        bool bMoved;
    } cases[] = {{0, false, true}, {1, true, false}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOption);
        TempFolder folder;
        WriteSampleProject(folder.Path());
        ASSERT_TRUE(MoveFileA((folder / kSampleStagePath).c_str(), (folder / kOldPath).c_str()));
        const Bytes oldBytes = ReadAllBytes(folder / kOldPath);
        {
            cEdPrjOption options;
            const std::string optionPath = folder / "data\\PrjOption.dat";
            ASSERT_TRUE(options.Load(optionPath.c_str()));
            options.m_nOldStageFile = c.nOption;
            ASSERT_TRUE(options.Save(optionPath.c_str()));
            cEditConfig config;
            const std::string configPath = folder / kEditConfigPath;
            ASSERT_TRUE(config.Load(configPath.c_str()));
            config.m_strLastStagePath.Set(kOldPath);
            ASSERT_TRUE(config.Save(configPath.c_str()));
        }
        EditorProcess editor(folder.Path(), AnswerBuildBoxes);
        HWND hStage = editor.StageWindow();
        ASSERT_NE(hStage, nullptr);
        EXPECT_EQ(std::string("Tarnwick4  ") + kOldPath, WindowText(hStage));

        PressKey(hStage, 'S', VK_CONTROL);
        HWND hSave = editor.WaitForWindow("#32770", "保存先のファイルの選択");
        ASSERT_NE(hSave, nullptr);
        HWND hNameEdit = FileDialogNameEdit(hSave);
        ASSERT_NE(hNameEdit, nullptr);
        EXPECT_EQ("Sample.stg4_410", ControlText(hNameEdit));
        PostMessageA(hSave, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            return WindowText(hStage) == std::string("Tarnwick4  ") + kSampleStagePath;
        })) << WindowText(hStage);

        EXPECT_EQ(oldBytes, ReadAllBytes(folder / kSampleStagePath));  // the same stage, written again
        EXPECT_EQ(c.bKept, FileExists(folder / kOldPath));
        EXPECT_EQ(c.bMoved, ReadAllBytes(folder / "data\\stg4\\old_ver\\Sample.stg4_400") == oldBytes);
        EXPECT_TRUE(editor.Boxes().empty()) << DescribeBoxes(editor.Boxes());
    }
}

// ファイル → ステージを開く (Ctrl+O) as an author opens a stage: the file dialog's choice opens
// in the stage window and the Editor answers on. A copy of the sample's stage cut short, with
// no copy in data\work\ to repair it from, fails to read: the failure is reported and the
// previous stage stays open.
TEST(EditorOpenStage, ThroughTheFileDialogOpensOrReportsADamagedFile)
{
    TempFolder folder;
    WriteSampleProject(folder.Path());
    const Bytes sample = ReadAllBytes(folder / kSampleStagePath);
    ASSERT_GT(sample.size(), 100u);
    WriteAllBytes(folder / "data\\stg4\\Other.stg4_410", sample);
    WriteAllBytes(folder / "data\\stg4\\B.stg4_410", Bytes(sample.begin(), sample.end() - 100));
    EditorProcess editor(folder.Path(), AnswerBuildBoxes);
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    ASSERT_EQ(std::string("Tarnwick4  ") + kSampleStagePath, WindowText(hStage));

    PressKey(hStage, 'O', VK_CONTROL);
    AnswerFileDialog(editor, "読み込むファイルの選択", "B.stg4_410");
    ASSERT_TRUE(editor.WaitForBoxes(1, 60000)) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ("ステージファイル data\\stg4\\B.stg4_410 の読み込みに失敗しました！", editor.Boxes().at(0).text);
    Sync(hStage);
    EXPECT_EQ(std::string("Tarnwick4  ") + kSampleStagePath, WindowText(hStage));

    PressKey(hStage, 'O', VK_CONTROL);
    AnswerFileDialog(editor, "読み込むファイルの選択", "Other.stg4_410");
    hStage = RebuiltStageWindow(editor, hStage);
    ASSERT_NE(hStage, nullptr) << DescribeBoxes(editor.Boxes());
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return WindowText(hStage) == "Tarnwick4  data\\stg4\\Other.stg4_410"; }))
        << WindowText(hStage);
    EXPECT_EQ(1u, editor.Boxes().size()) << DescribeBoxes(editor.Boxes());
}

// Holds one processor busy while it lives and keeps the process given on that processor, so
// that its threads wait their turns behind a thread that never sleeps.
class BusyProcessor {
public:
    explicit BusyProcessor(HANDLE hProcess)
    {
        DWORD_PTR processMask = 0, systemMask = 0;
        if (!GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) || !(systemMask & 1)) return;
        SetProcessAffinityMask(hProcess, 1);
        m_hThread = CreateThread(nullptr, 0, Spin, &m_bStop, CREATE_SUSPENDED, nullptr);
        if (!m_hThread) return;
        SetThreadAffinityMask(m_hThread, 1);
        ResumeThread(m_hThread);
    }
    ~BusyProcessor()
    {
        m_bStop = true;
        if (!m_hThread) return;
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
    }
    BusyProcessor(const BusyProcessor&) = delete;
    BusyProcessor& operator=(const BusyProcessor&) = delete;

private:
    static DWORD WINAPI Spin(void* p)
    {
        volatile unsigned nCount = 0;
        while (!static_cast<std::atomic<bool>*>(p)->load()) ++nCount;
        return 0;
    }
    std::atomic<bool> m_bStop{false};
    HANDLE m_hThread = nullptr;
};

int AnswerErrorsNotTheQuit(const std::string& caption)
{
    if (caption == "終了確認") return IDNO;
    return AnswerBuildBoxes(caption);
}

// A stage file whose stage record holds more fields than its build registers (a damaged
// file) is opened many times through the file dialog with the Editor on a busy processor:
// each time the read fails and says so, and the close request the read made while the loader
// ran is dropped with the other messages of the read: the Editor never asks to quit.
TEST(EditorOpenStage, ADamagedFileWithSurplusFieldsNeverAsksToQuit)
{
    TempFolder folder;
    WriteSampleProject(folder.Path());
    Bytes surplus = ReadAllBytes(folder / kSampleStagePath);
    ASSERT_GT(surplus.size(), 8u);
    ++surplus[4];  // the stage record's count of fixed fields, after the version word
    WriteAllBytes(folder / "data\\stg4\\Surplus.stg4_410", surplus);
    EditorProcess editor(folder.Path(), AnswerErrorsNotTheQuit);
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    HWND hFrame = editor.Frame();
    HANDLE hEditor = OpenProcess(PROCESS_SET_INFORMATION | PROCESS_QUERY_INFORMATION, FALSE, editor.Id());
    ASSERT_NE(hEditor, nullptr);
    {
        const BusyProcessor busy(hEditor);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const size_t nBoxes = editor.Boxes().size();
            PressKey(hStage, 'O', VK_CONTROL);
            ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(editor, "読み込むファイルの選択", "Surplus.stg4_410"));
            ASSERT_TRUE(editor.WaitForBoxes(nBoxes + 1, 60000)) << DescribeBoxes(editor.Boxes());
            Sync(hFrame);
            Sync(hStage);
            const std::vector<SeenMessageBox> boxes = editor.BoxesSince(nBoxes);
            ASSERT_EQ(1u, boxes.size()) << DescribeBoxes(boxes);
            EXPECT_EQ("ステージファイル data\\stg4\\Surplus.stg4_410 の読み込みに失敗しました！", boxes[0].text);
        }
    }
    CloseHandle(hEditor);
    EXPECT_EQ(std::string("Tarnwick4  ") + kSampleStagePath, WindowText(hStage));
}

}  // namespace
