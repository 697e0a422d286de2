// Game.exe under Wine: started in a project folder, driven through its window and real
// input, watched through its report file, its message boxes and its exit code.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "file_bytes.h"
#include "game_project.h"
#include "message_box_watcher.h"
#include "stage.h"
#include "version.h"
#include "wait_until.h"
#include "window_search.h"

namespace {

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& head)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& s) { return s.compare(0, head.size(), head) == 0; });
}

bool Contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

bool MutexIsFree()
{
    HANDLE h = CreateMutexA(nullptr, FALSE, "ゲーム");
    const bool bFree = GetLastError() != ERROR_ALREADY_EXISTS;
    CloseHandle(h);
    return bFree;
}

// Whether the pixels of the rectangle of a 640 x 480 capture are not all one colour.
bool HasDrawing(const ScreenShot& shot, int x0, int y0, int x1, int y1)
{
    if (shot.nWidth != 640 || shot.nHeight != 480) return false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (shot.At(x, y) != shot.At(x0, y0)) return true;
    return false;
}

// Keeps the Game in front until the top left of its screen shows drawing (a scene's name),
// and with bFpsLine the bottom right the frame rate, for up to a minute (a loaded machine
// starts the Game slowly, and the stage scene's pictures take seconds in Direct3D under
// Wine); the last capture.
ScreenShot CaptureOnceDrawn(HWND hWnd, bool bFpsLine = false)
{
    ScreenShot shot;
    PumpUntil(
        [&] {
            BringToFront(hWnd);
            shot = CaptureClient(hWnd);
            return HasDrawing(shot, 0, 0, 300, 40) && (!bFpsLine || HasDrawing(shot, 495, 463, 640, 480));
        },
        60000);
    return shot;
}

struct StartCase {
    const char* pszName;
    int nDirect3D;
    int nShowFps;
};

class GameStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(GameStart, RunsFramesAndClosesOnEscape)
{
    const StartCase& c = GetParam();
    TestProject project(TestProject::WindowedIni(c.nDirect3D, c.nShowFps));
    GameProcess game(project, "", SW_SHOWNORMAL);
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);

    // The window is shown before the start-up reads the System record and sets the title.
    char szTitle[64] = {};
    PumpUntil([&] { return GetWindowTextA(hWnd, szTitle, sizeof(szTitle)) > 0; }, 30000);
    EXPECT_STREQ(szTitle, "テストゲーム");
    RECT rcClient, rcWindow, rcDesktop;
    GetClientRect(hWnd, &rcClient);
    EXPECT_EQ(rcClient.right, 640);
    EXPECT_EQ(rcClient.bottom, 480);
    GetWindowRect(hWnd, &rcWindow);
    GetWindowRect(GetDesktopWindow(), &rcDesktop);
    EXPECT_NEAR(rcWindow.left, (rcDesktop.right - (rcWindow.right - rcWindow.left)) / 2, 1);
    EXPECT_NEAR(rcWindow.top, (rcDesktop.bottom - (rcWindow.bottom - rcWindow.top)) / 2, 1);
    for (const char* pszFolder : {"user_data\\rpl4", "data\\stg4\\old_ver", "bmp\\back", "bmp\\hbt", "wave", "bgm"})
        EXPECT_NE(GetFileAttributesA(project.Path(pszFolder).c_str()), INVALID_FILE_ATTRIBUTES) << pszFolder;

    // Frames run while the Game is the active application: the scene's name and the frame
    // rate line are drawn in the same frame.
    const ScreenShot shot = CaptureOnceDrawn(hWnd, c.nShowFps != 0);
    KeepScreenshot(shot, std::string("start_") + c.pszName);
    EXPECT_TRUE(HasDrawing(shot, 0, 0, 300, 40)) << "the scene's name";
    EXPECT_EQ(HasDrawing(shot, 495, 463, 640, 480), c.nShowFps != 0) << "the FPS line";

    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    const std::vector<std::string> report = project.ReportLines();
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0], "App : ver 410");
    EXPECT_FALSE(HasLineStarting(report, "err")) << Joined(report);
    EXPECT_TRUE(MutexIsFree());
}

INSTANTIATE_TEST_SUITE_P(BackEnds, GameStart,
                         ::testing::Values(StartCase{"Direct3D", 1, 1}, StartCase{"DirectDraw", 0, 1},
                                           StartCase{"NoFps", 1, 0}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.pszName; });

class GameOnTheSample : public ::testing::TestWithParam<StartCase> {};

// A fresh sample starts with no box, reaches the title screen and ends on Escape.
TEST_P(GameOnTheSample, ReachesTheTitleAndEndsOnEscape)
{
    TestProject project(TestProject::FromSample{GetParam().nDirect3D});
    GameProcess game(project, "", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    const ScreenShot shot = CaptureOnceDrawn(hWnd);
    KeepScreenshot(shot, std::string("sample_") + GetParam().pszName);
    EXPECT_TRUE(HasDrawing(shot, 0, 0, 300, 40)) << "the title screen's name";
    char szTitle[64] = {};
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    EXPECT_STREQ(szTitle, "サンプルアクション");

    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].caption << ": " << boxes.Seen()[0].text;
    const std::vector<std::string> report = project.ReportLines();
    EXPECT_FALSE(HasLineStarting(report, "err")) << Joined(report);
}

// The sample's stage named on the command line: the stage scene loads its system pictures,
// shot sheets and database pictures on either back end without a box or a report line.
TEST_P(GameOnTheSample, StartsItsStageWithThePictures)
{
    TestProject project(TestProject::FromSample{GetParam().nDirect3D});
    GameProcess game(project, "data\\stg4\\Sample.stg4_410", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    EXPECT_TRUE(HasDrawing(CaptureOnceDrawn(hWnd), 0, 0, 300, 40)) << "the stage scene's screen";
    game.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(game.WaitExit(), 0);
    EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].caption << ": " << boxes.Seen()[0].text;
    const std::vector<std::string> report = project.ReportLines();
    EXPECT_FALSE(HasLineStarting(report, "err")) << Joined(report);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, GameOnTheSample,
                         ::testing::Values(StartCase{"Direct3D", 1, 1}, StartCase{"DirectDraw", 0, 1}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.pszName; });

TEST(GameEditorNotices, StartAndEndWhenStartedByTheEditorOnly)
{
    TestProject project;
    {
        EditorStandIn editor;
        GameProcess game(project, "", SW_SHOW);
        HWND hWnd = game.WaitWindow();
        ASSERT_NE(hWnd, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !editor.m_notices.empty(); }, 45000)) << "no start notice";
        ASSERT_EQ(editor.m_notices.size(), 1u);
        EXPECT_EQ(editor.m_notices[0].hFrom, hWnd);
        EXPECT_EQ(editor.m_notices[0].dwData, 1u);
        EXPECT_EQ(editor.m_notices[0].cbData, 4u);
        EXPECT_EQ(editor.m_notices[0].nValue, 1);
        game.PressKey(hWnd, VK_ESCAPE);
        EXPECT_EQ(game.WaitExit(), 0);
        ASSERT_EQ(editor.m_notices.size(), 2u);
        EXPECT_EQ(editor.m_notices[1].hFrom, nullptr);
        EXPECT_EQ(editor.m_notices[1].dwData, 0u);
        EXPECT_EQ(editor.m_notices[1].cbData, 4u);
        EXPECT_EQ(editor.m_notices[1].nValue, 1);
    }
    {
        EditorStandIn editor;
        GameProcess game(project, "", SW_SHOWNORMAL);
        HWND hWnd = game.WaitWindow();
        ASSERT_NE(hWnd, nullptr);
        game.PressKey(hWnd, VK_ESCAPE);
        EXPECT_EQ(game.WaitExit(), 0);
        EXPECT_TRUE(editor.m_notices.empty());
    }
}

TEST(GameInstance, ASecondStartIsRefused)
{
    TestProject project;
    GameProcess first(project, "", SW_SHOWNORMAL);
    HWND hWnd = first.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    {
        GameProcess second(project, "", SW_SHOWNORMAL);
        MessageBoxWatcher boxes(second.Id(), AnswerBoxes(nullptr, IDOK));
        EXPECT_EQ(second.WaitExit(), 0);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        EXPECT_EQ(boxes.Seen()[0].caption, "二重起動");
        EXPECT_EQ(boxes.Seen()[0].text, "既に起動しています");
        EXPECT_TRUE(FindTopLevelWindows(second.Id(), "Tarnwick4").empty());
    }
    first.PressKey(hWnd, VK_ESCAPE);
    EXPECT_EQ(first.WaitExit(), 0);
}

struct FileCase {
    const char* pszName;
    std::function<void(TestProject&)> setUp;
    std::vector<std::string> boxes;  // texts of the "エラー" boxes, in order
    const char* pszReport;           // a line the report must hold, or null
    bool bStarts;                    // the start goes on after the boxes
};

class GameFiles : public ::testing::TestWithParam<FileCase> {};

// Started as the Editor starts it: the end notice must come on every way out.
TEST_P(GameFiles, ShowTheirMessageAndEndCleanly)
{
    const FileCase& c = GetParam();
    TestProject project;
    c.setUp(project);
    EditorStandIn editor;
    GameProcess game(project, "", SW_SHOW);
    MessageBoxWatcher question(game.Id(), AnswerBoxes("デフォルトデータ作成の確認", IDNO));
    MessageBoxWatcher errors(game.Id(), AnswerBoxes("エラー", IDOK));
    if (c.bStarts) {
        HWND hWnd = game.WaitWindow();
        ASSERT_NE(hWnd, nullptr);
        // The boxes come while the start goes on; the key must not reach one of them.
        EXPECT_TRUE(PumpUntil([&] { return errors.Seen().size() >= c.boxes.size() && errors.AnsweredClosed(); }, 45000))
            << "the boxes did not show and close";
        game.PressKey(hWnd, VK_ESCAPE);
    }
    EXPECT_EQ(game.WaitExit(), 0);
    std::vector<std::string> texts;
    for (const SeenMessageBox& box : errors.Seen()) texts.push_back(box.text);
    EXPECT_EQ(texts, c.boxes);
    if (c.pszReport) {
        EXPECT_TRUE(Contains(project.ReportLines(), c.pszReport)) << c.pszReport;
    }
    EXPECT_FALSE(HasLineStarting(project.ReportLines(), "err"));
    ASSERT_EQ(editor.m_notices.size(), 2u);
    EXPECT_EQ(editor.m_notices[1].dwData, 0u);
    EXPECT_TRUE(MutexIsFree());
}

void Truncate(TestProject& p, const char* pszName)
{
    Bytes bytes = ReadAllBytes(p.Path(pszName));
    bytes.resize(bytes.size() / 2);
    WriteAllBytes(p.Path(pszName), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameFiles,
    ::testing::Values(
        FileCase{"NoDataFolder",
                 [](TestProject& p) { MoveFileA(p.Path("data").c_str(), p.Path("default").c_str()); },
                 {"「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。"},
                 "「data」フォルダの作成に失敗…", false},
        FileCase{"Database", [](TestProject& p) { p.Remove("data\\database\\Sound.dat"); },
                 {"data\\database\\Sound.dat のロードに失敗！", "データベースの読み込みに失敗…"},
                 "データベースの読み込みに失敗…", false},
        FileCase{"SystemDat", [](TestProject& p) { p.Remove("data\\System.dat"); },
                 {"data\\System.dat の読み込みに失敗…"}, "data\\System.dat の読み込みに失敗…", false},
        FileCase{"DamagedSystemDat", [](TestProject& p) { Truncate(p, "data\\System.dat"); },
                 {"data\\System.dat の読み込みに失敗…"}, nullptr, false},
        FileCase{"WorldMap", [](TestProject& p) { p.Remove("data\\WorldMap.dat"); },
                 {"data\\WorldMap.dat のロードに失敗！"}, "data\\WorldMap.dat のロードに失敗！", false},
        FileCase{"CommonPalette", [](TestProject& p) { Truncate(p, "data\\CommonPalette.cplt4"); },
                 {"data\\CommonPalette.cplt4 のロードに失敗！"}, nullptr, false},
        FileCase{"DebugBmp", [](TestProject& p) { p.Remove("bmp\\Debug.bmp"); },
                 {"bmp\\Debug.bmp の読み込みに失敗！"}, nullptr, false},
        FileCase{"ScreenMode",
                 [](TestProject& p) { p.WriteText("System.ini", "Direct3D=1\nWindowMode=1\nBpp=16\nExit\n"); },
                 {"画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！"}, nullptr, false},
        FileCase{"Palette", [](TestProject& p) { p.Remove("bmp\\plt\\Palette.bmp"); }, {},
                 "DDLoadPaletteFromFile失敗", false},
        FileCase{"NoVox", [](TestProject& p) { p.CopyProgram(false); }, {"oggの初期化に失敗！"}, nullptr, true},
        FileCase{"DamagedOptionsAndKeys",
                 [](TestProject& p) {
                     p.WriteText("user_data\\Option.dat", "xx");
                     p.WriteText("user_data\\KeyConfig.dat", "short");
                 },
                 {}, nullptr, true}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return info.param.pszName; });

// The named stage's newest build is loaded (here a stage without a player, which the loader
// refuses with its box before the title) or, for a missing or over-long name, the title.
TEST(GameCommandLine, TheNewestBuildOfTheNamedStageOrTheTitle)
{
    TestProject project;
    CreateDirectoryA(project.Path("data\\stg4").c_str(), nullptr);
    {
        ScopedCurrentFolder current(project.m_folder.Path());
        cEdStage stage;
        ASSERT_TRUE(stage.Save("data\\stg4\\a.stg4_410"));
    }
    const char kMissing[] = "「data\\stg4\\b.stg4_400」の読み込みに失敗しました！";
    const char kNoPlayer[] = "主人公が配置されていないのでプレイできません！";
    struct Case {
        std::string args;
        bool bReported;
        bool bLoaded;
    };
    for (const Case& c : {Case{"data\\stg4\\a.stg4_400", false, true}, Case{"\"data\\stg4\\a.stg4_400\"", false, true},
                          Case{"data\\stg4\\b.stg4_400", true, false}, Case{std::string(300, 'x'), false, false}}) {
        SCOPED_TRACE(c.args.substr(0, 40));
        GameProcess game(project, c.args, SW_SHOWNORMAL);
        MessageBoxWatcher boxes(game.Id(), AnswerBoxes("エラー", IDOK));
        const auto refused = [&boxes, &kNoPlayer] {
            for (const SeenMessageBox& box : boxes.Seen()) {
                if (box.text == kNoPlayer) return true;
            }
            return false;
        };
        HWND hWnd = game.WaitWindow();
        ASSERT_NE(hWnd, nullptr);
        // The refusal's box answered and closed before the key, which it would take.
        if (c.bLoaded) PumpUntil([&] { return refused() && boxes.AnsweredClosed(); }, 45000);
        game.PressKey(hWnd, VK_ESCAPE);
        EXPECT_EQ(game.WaitExit(), 0);
        EXPECT_EQ(refused(), c.bLoaded);
        const std::vector<std::string> report = project.ReportLines();
        EXPECT_EQ(Contains(report, kMissing), c.bReported);
        EXPECT_EQ(HasLineStarting(report, "「"), c.bReported || c.args.size() >= 260);
    }
}

}  // namespace
