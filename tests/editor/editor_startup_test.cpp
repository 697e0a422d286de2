// The real Editor.exe starting on a project: a clean start, a second instance, a missing
// data folder, missing or damaged project files and the files written at exit.
#include <gtest/gtest.h>

#include "database.h"
#include "editconfig.h"
#include "editor_driver.h"
#include "file_bytes.h"
#include "sample.h"
#include "sample_records.h"
#include "small_project.h"
#include "temp_folder.h"
#include "worldmap.h"

namespace {

const char kLoadFailed[] = "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";

void WriteSampleProject(const std::string& folder)
{
    ASSERT_TRUE(WriteSample(folder.c_str(), TitleOggBesideProgram().c_str()).bOk);
}

class EditorStartTest : public ::testing::Test {
protected:
    void SetUp() override { WriteSampleProject(m_folder.Path()); }

    std::string Path(const std::string& name) const { return m_folder / name; }
    // Load's result is ignored, so a missing or unreadable file yields the config as cEditConfig's
    // constructor leaves it, and the checks then run against those values.
    cEditConfig ReadConfig() const
    {
        cEditConfig config;
        config.Load(Path("e_data\\EditConfig.dat").c_str());
        return config;
    }

    TempFolder m_folder;
};

TEST_F(EditorStartTest, CleanStartShowsTheLastStage)
{
    SetCursorPos(0, 0);  // the pointer outside the view leaves the cursor cell at (0, 0)
    EditorProcess editor(m_folder.Path());
    HWND hFrame = editor.Frame();
    ASSERT_NE(hFrame, nullptr);
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    EXPECT_EQ(WindowText(hStage), std::string("Tarnwick4  ") + kSampleStagePath);

    RECT rcFrame = {};
    GetWindowRect(hFrame, &rcFrame);
    EXPECT_EQ(rcFrame.left, 9999);
    EXPECT_EQ(rcFrame.top, 9999);
    // The frame sits at 9999, 9999 while the stage window, owned by it, holds the visible position
    // 50, 50.
    EXPECT_EQ(GetWindow(hStage, GW_OWNER), hFrame);  // the frame keeps the taskbar button

    RECT rcStage = {};
    GetWindowRect(hStage, &rcStage);
    EXPECT_EQ(rcStage.left, 50);
    EXPECT_EQ(rcStage.top, 50);
    HWND hCanvas = GetDlgItem(hStage, 1006);
    RECT rcCanvas = {};
    GetClientRect(hCanvas, &rcCanvas);
    // The canvas is 640 x 480, the same size that ExitWritesTheSettingsAndVariableNames finds
    // stored as the stage window's size at exit.
    EXPECT_EQ(rcCanvas.right, 640);
    EXPECT_EQ(rcCanvas.bottom, 480);

    // The view centred on the player at (2, 12) of the 40 x 15 stage stays inside the stage.
    HWND hHorz = GetDlgItem(hStage, 1008);
    HWND hVert = GetDlgItem(hStage, 1009);
    EXPECT_EQ(ScrollPosBounded(hHorz), 0);
    EXPECT_EQ(ScrollPosBounded(hVert), 0);
    EXPECT_EQ(StatusBarText(GetDlgItem(hStage, 1)), "座標 (0,0)");

    // One wheel notch toward the user moves one cell along the stage's wheel direction
    // (horizontal by default); one away moves back.
    PostMessageA(hStage, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-3 * WHEEL_DELTA)), 0);
    Sync(hStage);
    EXPECT_EQ(ScrollPosBounded(hHorz), 3);
    PostMessageA(hStage, WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0);
    Sync(hStage);
    EXPECT_EQ(ScrollPosBounded(hHorz), 1);
    EXPECT_EQ(ScrollPosBounded(hVert), 0);

    // Exit code 0, and the quit confirmation is the only box of the whole run: a clean start shows
    // nothing else.
    EXPECT_EQ(editor.Close(), 0);
    EXPECT_TRUE(editor.Boxes().size() == 1 && editor.Boxes()[0].caption == "終了確認") << DescribeBoxes(editor.Boxes());
    // The version line, then the system report.
    const std::vector<std::string> report = ReadLines(Path("Report_Editor.txt"));
    // The report must have exactly these nine lines in this order. rfind(prefix, 0) == 0 holds
    // only when the line starts with the prefix.
    const std::vector<std::string> prefixes = {"App : ver 410", "OS : ",       "DirectX : ", "CPU : ",  "Mem Total : ",
                                               "Mem Free : ",   "Vir Total : ", "Vir Free : ", "HD Free : "};
    ASSERT_EQ(report.size(), prefixes.size());
    for (size_t i = 0; i < report.size(); ++i) EXPECT_EQ(report[i].rfind(prefixes[i], 0), 0u) << report[i];
    // No EC_Editor.txt is left after a clean run.
    EXPECT_FALSE(FileExists(Path("EC_Editor.txt")));
}

TEST_F(EditorStartTest, ExitWritesTheSettingsAndVariableNames)
{
    // The file is deleted before the start and again just before Close, so finding it after the
    // block shows a write at exit, not one made at start.
    DeleteFileA(Path("data\\GValInfo.dat").c_str());
    {
        EditorProcess editor(m_folder.Path());
        HWND hStage = editor.StageWindow();
        ASSERT_NE(hStage, nullptr);
        // SWP_NOSIZE keeps the 640 x 480 size, so the saved position should read 120, 80 with that
        // size.
        SetWindowPos(hStage, nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Sync(hStage);
        DeleteFileA(Path("data\\GValInfo.dat").c_str());  // written again at exit
        EXPECT_EQ(editor.Close(), 0);
    }
    const cEditConfig config = ReadConfig();
    EXPECT_EQ(config.m_strLastStagePath.GetStr(), std::string(kSampleStagePath));
    const cEdWindowPos& pos = config.m_aWindowPos[kWndStageEdit];
    EXPECT_EQ(pos.m_bValid, 1);
    EXPECT_EQ(pos.m_nX, 120);
    EXPECT_EQ(pos.m_nY, 80);
    EXPECT_EQ(pos.m_nWidth, 640);
    EXPECT_EQ(pos.m_nHeight, 480);
    EXPECT_TRUE(FileExists(Path("data\\GValInfo.dat")));
    EXPECT_TRUE(FileExists(Path("data\\PrjOption.dat")));

    // The next start opens where the window was left.
    EditorProcess editor(m_folder.Path());
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    RECT rc = {};
    GetWindowRect(hStage, &rc);
    EXPECT_EQ(rc.left, 120);
    EXPECT_EQ(rc.top, 80);
}

TEST_F(EditorStartTest, SecondInstanceIsRefused)
{
    EditorProcess first(m_folder.Path());
    ASSERT_NE(first.StageWindow(), nullptr);
    // The second process on the same folder ends with exit code 0 after its single box, without
    // opening a stage window.
    EditorProcess second(m_folder.Path());
    EXPECT_EQ(second.WaitForExit(), 0);
    const std::vector<SeenMessageBox> boxes = second.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << DescribeBoxes(boxes);
    EXPECT_EQ(boxes[0].caption, "二重起動");
    EXPECT_EQ(boxes[0].text, "既に起動しています");
    EXPECT_TRUE(first.IsRunning());
}

TEST_F(EditorStartTest, MissingDataFolderIsCreatedFromDefaultOnYes)
{
    // A project with default\ alone (the sample always writes data\).
    TempFolder folder;
    SmallProjectOptions options;
    options.bStage = false;
    options.bDataFolder = false;
    WriteSmallProject(folder.Path(), options);
    {
        // Answering no to the creation question ends the run with code 0 and writes no
        // data\System.dat.
        EditorProcess editor(folder.Path(), AnswerNo);
        EXPECT_EQ(editor.WaitForExit(), 0);
        ASSERT_EQ(editor.Boxes().size(), 1u) << DescribeBoxes(editor.Boxes());
        EXPECT_EQ(editor.Boxes()[0].caption, "デフォルトデータ作成の確認");
        EXPECT_FALSE(FileExists(folder / "data\\System.dat"));
    }
    EditorProcess editor(folder.Path(), AnswerYes);
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    EXPECT_EQ(WindowText(hStage), "Tarnwick4");  // no stage open
    EXPECT_TRUE(FileExists(folder / "data\\System.dat"));
    EXPECT_EQ(editor.Boxes().size(), 1u) << DescribeBoxes(editor.Boxes());
}

// A file removed from a fresh sample, and the text of the first box its absence should raise.
struct LoadFailureCase {
    const char* pszRemoved;
    const char* pszMessage;
};

TEST_F(EditorStartTest, MissingPicturesEndTheStart)
{
    const LoadFailureCase kCases[] = {
        {"bmp\\plt\\Palette.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette.bmp が見つかりません！"},
        {"bmp\\plt\\Palette2.bmp", "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！"},
        {"bmp\\Shot.bmp", "bmp\\Shot.bmp が読み込めません！"},
    };
    // Each case gets its own folder, so a file removed in one case is present again in the next.
    for (const LoadFailureCase& c : kCases) {
        SCOPED_TRACE(c.pszRemoved);
        TempFolder folder;
        WriteSampleProject(folder.Path());
        DeleteFileA((folder / c.pszRemoved).c_str());
        EditorProcess editor(folder.Path());
        EXPECT_EQ(editor.WaitForExit(), 0);
        const std::vector<SeenMessageBox> boxes = editor.Boxes();
        // Exactly two boxes and exit code 0: first the missing file's own message, then
        // kLoadFailed.
        ASSERT_EQ(boxes.size(), 2u) << DescribeBoxes(boxes);
        EXPECT_EQ(boxes[0].text, c.pszMessage);
        EXPECT_EQ(boxes[1].text, kLoadFailed);
        cEditConfig config;
        config.Load((folder / "e_data\\EditConfig.dat").c_str());
        EXPECT_TRUE(config.m_strLastStagePath.IsEmpty());  // the next start does not try it again
    }
}

TEST_F(EditorStartTest, MalformedProjectPictureEndsTheStart)
{
    // The file starts with the bitmap signature "BM" but ends after three more bytes, so it cannot
    // be read as a picture.
    WriteAllBytes(Path("bmp\\Mark.bmp"), Bytes{'B', 'M', 1, 2, 3});
    EditorProcess editor(m_folder.Path());
    EXPECT_EQ(editor.WaitForExit(), 0);
    const std::vector<SeenMessageBox> boxes = editor.Boxes();
    ASSERT_EQ(boxes.size(), 2u) << DescribeBoxes(boxes);
    EXPECT_EQ(boxes[0].text, "bmp\\Mark.bmp が読み込めません！");
    EXPECT_EQ(boxes[1].text, kLoadFailed);
}

TEST_F(EditorStartTest, MissingSpecialPictureEndsTheStart)
{
    // Three entries: entry 1 names a picture the sample has, entry 2 one that does not exist, and
    // entry 0 stays as constructed. Every expected box names the missing one.
    cVector<cEdBmp_CharaExc> db(3);
    db.At(1).m_strPath.Set("bmp\\Block.bmp");
    db.At(2).m_strPath.Set("bmp\\chara_sp\\Missing.bmp");
    // The folder may already exist. The call's result is not checked, only the save that follows,
    // which must return 1.
    CreateDirectoryA(Path("data\\database").c_str(), nullptr);
    ASSERT_EQ(SaveDatabaseFile(db, Path("data\\database\\Bmp_CharaExc.dat").c_str()), 1);
    EditorProcess editor(m_folder.Path());
    EXPECT_EQ(editor.WaitForExit(), 0);
    const std::vector<SeenMessageBox> boxes = editor.Boxes();
    // Three boxes: the picture's own, then the special-picture load naming it, then kLoadFailed.
    ASSERT_EQ(boxes.size(), 3u) << DescribeBoxes(boxes);
    EXPECT_EQ(boxes[0].text, "bmp\\chara_sp\\Missing.bmp が読み込めません！");  // the picture's own box
    EXPECT_EQ(boxes[1].text, "bmp\\chara_sp\\Missing.bmp の読み込みに失敗！");
    EXPECT_EQ(boxes[2].text, kLoadFailed);
}

TEST_F(EditorStartTest, MissingStageBackgroundDoesNotStopTheStart)
{
    // The world map's background is named but missing: its own box, then the Editor runs.
    cEdWorldMap map;
    // Only the background path is set before saving, and Save's result is not checked. The missing
    // background gives one box, and the start still reaches the stage window.
    map.m_strBackPicture.Set("bmp\\back\\NoSuch.bmp");
    map.Save(Path("data\\WorldMap.dat").c_str());
    EditorProcess editor(m_folder.Path());
    ASSERT_NE(editor.StageWindow(), nullptr);
    ASSERT_EQ(editor.Boxes().size(), 1u) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ(editor.Boxes()[0].text, "bmp\\back\\NoSuch.bmp が読み込めません！");
}

TEST_F(EditorStartTest, DamagedLastStageIsRepairedFromItsBackup)
{
    const Bytes good = ReadAllBytes(Path(kSampleStagePath));
    CreateDirectoryA(Path("data\\work").c_str(), nullptr);
    // The backup has the stage's file name under data\work\. The stage itself loses its last 40
    // bytes, so it no longer reads.
    WriteAllBytes(Path("data\\work\\Sample.stg4_410"), good);
    WriteAllBytes(Path(kSampleStagePath), Bytes(good.begin(), good.end() - 40));

    EditorProcess editor(m_folder.Path());
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    EXPECT_EQ(WindowText(hStage), std::string("Tarnwick4  ") + kSampleStagePath);
    ASSERT_EQ(editor.Boxes().size(), 1u) << DescribeBoxes(editor.Boxes());
    EXPECT_EQ(editor.Boxes()[0].caption, "ファイルの復旧");
    // After the single recovery box, the stage file is byte for byte the backup again.
    EXPECT_EQ(ReadAllBytes(Path(kSampleStagePath)), good);
}

TEST_F(EditorStartTest, DamagedLastStageWithoutBackupStaysAndNoStageOpens)
{
    const Bytes good = ReadAllBytes(Path(kSampleStagePath));
    const Bytes cut(good.begin(), good.end() - 40);
    WriteAllBytes(Path(kSampleStagePath), cut);

    EditorProcess editor(m_folder.Path());
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    EXPECT_EQ(WindowText(hStage), "Tarnwick4");
    EXPECT_TRUE(editor.Boxes().empty()) << DescribeBoxes(editor.Boxes());
    // The damaged file is left as it was, no box is shown, and the window opens with no stage.
    EXPECT_EQ(ReadAllBytes(Path(kSampleStagePath)), cut);
    EXPECT_EQ(editor.Close(), 0);
    // After a start that could not open the last stage, the path stored at exit is empty, so the
    // next start does not try that file again.
    EXPECT_TRUE(ReadConfig().m_strLastStagePath.IsEmpty());
}

}  // namespace
