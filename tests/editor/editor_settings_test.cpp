// The real Editor on a copy of the sample project: the stage settings sheet typed into with
// real input (Cancel leaves the stage as it was, OK resizes, moves the placed entries and
// stores clamped values), and test play with the real Game (the notices, the refusals, F7
// without a parameter, a Game killed mid-run).
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <winternl.h>
#include <tlhelp32.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "beside_program.h"
#include "editor_driver.h"
#include "editconfig.h"
#include "file_bytes.h"
#include "project_paths.h"
#include "sample.h"
#include "stage.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

const char kStage[] = "data\\stg4\\Sample.stg4_410";
constexpr UINT kCmdSave = 40077;
constexpr UINT kCmdSettings = 40013;
constexpr UINT kCmdStageOption = 40085;
constexpr UINT kCmdUndo = 40052;

struct PlacedCell {
    int x, y;
    short nGraphic;
};

std::vector<PlacedCell> PlacedBlocks(const cEdStage& stage)
{
    std::vector<PlacedCell> cells;
    for (int y = 0; y < stage.m_nHeight; ++y)
        for (int x = 0; x < stage.m_nWidth; ++x) {
            const short g = stage.m_vBlock.At(stage.CellIndex(x, y)).m_nGraphic;
            if (g) cells.push_back(PlacedCell{x, y, g});
        }
    return cells;
}

// Boxes answered with that text (or, for a dialog, that caption).
size_t CountBoxes(EditorProcess& editor, const std::string& text)
{
    size_t n = 0;
    for (const SeenMessageBox& box : editor.Boxes()) n += box.text == text || box.caption == text;
    return n;
}

int AnswerSettingsBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "ステージオプション" || caption == "ステージの新規作成") return 1000;  // their OK
    if (caption == "背景") return 1001;  // the background dialog's cancel
    if (caption == "データクリアの確認" || caption == "新規作成の確認") return IDYES;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;  // the sheet and the Editor's own windows
}

class EditorSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_project = m_folder / "sample";
        const SampleResult result = WriteSample(m_project.c_str(), TitleOggBesideProgram().c_str());
        ASSERT_TRUE(result.bOk) << result.error;
    }
    void Start()
    {
        m_pEditor.reset(new EditorProcess(m_project, AnswerSettingsBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr) << DescribeBoxes(m_pEditor->Boxes());
    }
    std::string StagePath() const { return m_project + "\\" + kStage; }
    // Marks the stage changed without changing it (the stage options' OK), then saves.
    Bytes SaveAsItIs()
    {
        SendCommand(m_hStage, kCmdStageOption);
        SendCommand(m_hStage, kCmdSave);
        return ReadAllBytes(StagePath());
    }
    HWND OpenSheet()
    {
        SendCommand(m_hStage, kCmdSettings);
        return m_pEditor->WaitForWindow("#32770", "ステージの設定");
    }
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    void WaitClosed(HWND hSheet)
    {
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hSheet); })) << DescribeBoxes(m_pEditor->Boxes());
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(m_hStage) != 0; }));
    }

    TempFolder m_folder;
    std::string m_project;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
};

TEST_F(EditorSettingsTest, CancelKeepsTheStageOkResizesAndStoresClampedValues)
{
    Start();
    const Bytes before = SaveAsItIs();
    cEdStage original;
    ASSERT_TRUE(original.Load(StagePath().c_str()));
    ASSERT_EQ(40, original.m_nWidth);

    // Edits, then Cancel: the stage, its layers and its file stay as they were.
    HWND hSheet = OpenSheet();
    ASSERT_NE(hSheet, nullptr) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_FALSE(IsWindowVisible(m_hStage));
    HWND hPage = Page(hSheet);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 11210), "30"));
    EXPECT_NE(std::string::npos, WindowText(GetDlgItem(hPage, 1427)).find(" KB\r\n")) << WindowText(GetDlgItem(hPage, 1427));
    if (SendBounded(GetDlgItem(hPage, 1266), BM_GETCHECK, 0, 0) != BST_CHECKED) Click(hSheet, GetDlgItem(hPage, 1266));
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 11216), "25"));
    EXPECT_EQ("隠れる幅 4(bl)", WindowText(GetDlgItem(hPage, 1430)));
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 11216), "40"));
    EXPECT_EQ("隠れる幅 0(bl)", WindowText(GetDlgItem(hPage, 1430)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, 1316)));
    Click(hSheet, GetDlgItem(hPage, 1285));
    for (int id = 1316; id <= 1320; ++id) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, id))) << id;
    // Cancel in the dialog after "挿入" leaves no new layer; "削除" takes the only one.
    HWND hBacks = GetDlgItem(hPage, 1222);
    const LRESULT nRows = SendBounded(hBacks, LB_GETCOUNT, 0, 0);
    Click(hSheet, GetDlgItem(hPage, 1219));
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return CountBoxes(*m_pEditor, "背景") == 1; }));
    Sync(hSheet);
    EXPECT_EQ(nRows, SendBounded(hBacks, LB_GETCOUNT, 0, 0));
    Click(hSheet, GetDlgItem(hPage, 1221));
    EXPECT_EQ(nRows - 1, SendBounded(hBacks, LB_GETCOUNT, 0, 0));
    Click(hSheet, GetDlgItem(hSheet, IDCANCEL));
    WaitClosed(hSheet);
    EXPECT_EQ(before, SaveAsItIs());

    // Width 45 grown on the left, a lone "-" as the frame rate, the first hit level; OK.
    hSheet = OpenSheet();
    ASSERT_NE(hSheet, nullptr);
    hPage = Page(hSheet);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 11210), "45"));
    ChooseItem(hSheet, GetDlgItem(hPage, 1286), 1);
    SendBounded(hSheet, PSM_SETCURSEL, 1, 0);
    hPage = Page(hSheet);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 11222), "-"));
    ChooseItem(hSheet, GetDlgItem(hPage, 1271), 0);
    EXPECT_EQ(0, SendBounded(GetDlgItem(hPage, 1271), CB_GETCURSEL, 0, 0));
    SendBounded(hSheet, PSM_SETCURSEL, 2, 0);
    hPage = Page(hSheet);
    EXPECT_EQ("歩行時：対ブロック (16,24,下)", WindowText(GetDlgItem(hPage, 12862)));
    EXPECT_EQ("対ショット (12,8)", WindowText(GetDlgItem(hPage, 1290)));
    Click(hSheet, GetDlgItem(hSheet, IDOK));
    WaitClosed(hSheet);
    SendCommand(m_hStage, kCmdSave);

    cEdStage saved;
    ASSERT_TRUE(saved.Load(StagePath().c_str()));
    EXPECT_EQ(45, saved.m_nWidth);
    EXPECT_EQ(30, saved.m_nFrameRate);
    EXPECT_EQ(1, saved.m_nHitLevel);
    const std::vector<PlacedCell> was = PlacedBlocks(original), now = PlacedBlocks(saved);
    ASSERT_EQ(was.size(), now.size());
    ASSERT_FALSE(was.empty());
    for (size_t i = 0; i < was.size(); ++i) {
        EXPECT_EQ(was[i].x + 5, now[i].x) << i;
        EXPECT_EQ(was[i].y, now[i].y) << i;
        EXPECT_EQ(was[i].nGraphic, now[i].nGraphic) << i;
    }
    EXPECT_EQ(original.m_vBack.size(), saved.m_vBack.size());
}

// The command line the process was started with (read from its own memory).
std::wstring CommandLineOf(HANDLE hProcess)
{
    using QueryFn = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    auto pfnQuery = reinterpret_cast<QueryFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION info = {};
    if (!pfnQuery || pfnQuery(hProcess, ProcessBasicInformation, &info, sizeof(info), nullptr) != 0) return L"?";
    PEB peb = {};
    RTL_USER_PROCESS_PARAMETERS params = {};
    if (!ReadProcessMemory(hProcess, info.PebBaseAddress, &peb, sizeof(peb), nullptr) ||
        !ReadProcessMemory(hProcess, peb.ProcessParameters, &params, sizeof(params), nullptr))
        return L"?";
    std::wstring text(params.CommandLine.Length / sizeof(WCHAR), L'\0');
    if (!ReadProcessMemory(hProcess, params.CommandLine.Buffer, &text[0], params.CommandLine.Length, nullptr)) return L"?";
    return text;
}

// The Game started by the Editor: its window (class "Tarnwick4" in another process) and process.
struct GameWindow {
    HWND hWnd = nullptr;
    DWORD dwProcessId = 0;
};

GameWindow WaitForGame(DWORD dwEditorId, DWORD dwMs = 30000)
{
    GameWindow game;
    EditorProcess::WaitUntil(
        [&] {
            HWND hWnd = nullptr;
            while ((hWnd = FindWindowExA(nullptr, hWnd, "Tarnwick4", nullptr)) != nullptr) {
                DWORD dwId = 0;
                GetWindowThreadProcessId(hWnd, &dwId);
                if (dwId == dwEditorId || !IsWindowVisible(hWnd)) continue;
                game.hWnd = hWnd;
                game.dwProcessId = dwId;
                return true;
            }
            return false;
        },
        dwMs);
    return game;
}

// The processes the Editor started that still exist.
std::vector<DWORD> ChildProcesses(DWORD dwParentId)
{
    std::vector<DWORD> children;
    HANDLE hSnapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnapshot == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot list the processes");
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL bMore = Process32First(hSnapshot, &entry); bMore; bMore = Process32Next(hSnapshot, &entry))
        if (entry.th32ParentProcessID == dwParentId) children.push_back(entry.th32ProcessID);
    CloseHandle(hSnapshot);
    return children;
}

// Whether a process of that id exists: an ended one exists while a handle to it is open.
bool ProcessExists(DWORD dwId)
{
    HANDLE hProcess = OpenProcess(SYNCHRONIZE, FALSE, dwId);
    if (hProcess) CloseHandle(hProcess);
    return hProcess != nullptr;
}

bool WaitForProcessEnd(DWORD dwId)
{
    HANDLE hProcess = OpenProcess(SYNCHRONIZE, FALSE, dwId);
    if (!hProcess) return true;
    const bool bEnded = WaitForSingleObject(hProcess, 30000) == WAIT_OBJECT_0;
    CloseHandle(hProcess);
    return bEnded;
}

// A right click on a background layer opens the list's menu; one below the rows opens none.
TEST_F(EditorSettingsTest, BackgroundMenuOnlyOnARow)
{
    Start();
    HWND hSheet = OpenSheet();
    ASSERT_NE(hSheet, nullptr);
    HWND hBacks = GetDlgItem(Page(hSheet), 1222);
    ASSERT_EQ(2, SendBounded(hBacks, LB_GETCOUNT, 0, 0));  // the sample's layer and the end row
    SetForegroundWindow(hSheet);
    Sync(hSheet);
    EXPECT_TRUE(ShowsRows(hBacks));
    // The click's Sync returns once the Editor has handled the button's release (and the
    // context menu request it makes): a menu it opened would show by then.
    ClickListRow(hSheet, hBacks, 4, true);
    if (HWND hWrongMenu = VisiblePopupMenu(m_pEditor->Id())) {
        ADD_FAILURE() << "a menu opened below the rows";
        PressKey(hWrongMenu, VK_ESCAPE);
        Sync(hSheet);
    }
    ClickListRow(hSheet, hBacks, 0, true);
    HWND hMenu = nullptr;
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return (hMenu = VisiblePopupMenu(m_pEditor->Id())) != nullptr; }));
    PressKey(hMenu, VK_ESCAPE);
    Sync(hSheet);
    Click(hSheet, GetDlgItem(hSheet, IDCANCEL));
    WaitClosed(hSheet);
}

TEST_F(EditorSettingsTest, TestPlayWithTheRealGame)
{
    ASSERT_TRUE(CopyFileA(BesideTestProgram("Game.exe").c_str(), (m_project + "\\Game.exe").c_str(), FALSE));
    CopyFileA(BesideTestProgram("Vox.dll").c_str(), (m_project + "\\Vox.dll").c_str(), FALSE);
    Start();
    const DWORD dwEditor = m_pEditor->Id();

    // F5: the Game on the stage; a second F5 before its end notice is refused.
    PressKey(m_hStage, VK_F5);
    GameWindow game = WaitForGame(dwEditor);
    ASSERT_NE(game.hWnd, nullptr) << DescribeBoxes(m_pEditor->Boxes());
    MessageBoxWatcher gameBoxes(game.dwProcessId, [](const std::string&) { return IDOK; });
    HANDLE hGame = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, game.dwProcessId);
    ASSERT_NE(hGame, nullptr);
    EXPECT_NE(std::wstring::npos, CommandLineOf(hGame).find(L"\"data\\stg4\\Sample.stg4_410\"")) << CommandLineOf(hGame).size();
    // The starting Game may take the foreground from the key: pressed again until it arrives.
    WaitForInputIdle(hGame, 30000);
    for (int i = 0; i < 5 && m_pEditor->Boxes().empty(); ++i) {
        PressKey(m_hStage, VK_F5);
        m_pEditor->WaitForBoxes(1, 5000);
    }
    ASSERT_EQ(1u, m_pEditor->Boxes().size()) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ(1u, CountBoxes(*m_pEditor, "二重起動はできません！")) << DescribeBoxes(m_pEditor->Boxes());
    // In front, the Game draws its frames once it has loaded the stage and plays it (a box of
    // its own would be in front instead).
    SetForegroundWindow(game.hWnd);
    EXPECT_TRUE(EditorProcess::WaitUntil(
        [&] { return GetForegroundWindow() == game.hWnd && NotOneColour(ScreenPixels(game.hWnd, 4)); }))
        << "the Game shows no stage";
    EXPECT_TRUE(gameBoxes.Seen().empty()) << gameBoxes.Seen().at(0).text;
    PostMessageA(game.hWnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForProcessEnd(game.dwProcessId));
    CloseHandle(hGame);

    // After the end notice undo works again: an edit can be undone.
    Sync(m_hStage);
    const RECT rc = ClientRectOnScreen(GetDlgItem(m_hStage, 1006));
    SetForegroundWindow(m_hStage);
    MouseAt(m_hStage, POINT{rc.left + 48, rc.top + 48}, MOUSEEVENTF_LEFTDOWN);
    MouseAt(m_hStage, POINT{rc.left + 48, rc.top + 48}, MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(0u, MenuItemState(m_hStage, kCmdUndo) & MF_GRAYED);

    // F7: the whole game, no parameter; killed mid-run, the Editor allows test play again.
    PressKey(m_hStage, VK_F7);
    game = WaitForGame(dwEditor);
    ASSERT_NE(game.hWnd, nullptr) << DescribeBoxes(m_pEditor->Boxes());
    hGame = OpenProcess(PROCESS_ALL_ACCESS, FALSE, game.dwProcessId);
    ASSERT_NE(hGame, nullptr);
    const std::wstring commandLine = CommandLineOf(hGame);
    EXPECT_EQ(std::wstring::npos, commandLine.find(L"stg4"));
    TerminateProcess(hGame, 1);
    WaitForSingleObject(hGame, 10000);
    CloseHandle(hGame);
    // The Editor looks at the process twice a second; it lets go of it when it sees its end.
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !ProcessExists(game.dwProcessId); }, 30000))
        << "the Editor still holds the ended Game";
    PressKey(m_hStage, VK_F7);
    game = WaitForGame(dwEditor);
    ASSERT_NE(game.hWnd, nullptr) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ(1u, CountBoxes(*m_pEditor, "二重起動はできません！"));
    PostMessageA(game.hWnd, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitForProcessEnd(game.dwProcessId));
}

// The refusals start no Game: none in the folder, no player, a stage never saved.
TEST_F(EditorSettingsTest, TestPlayRefusals)
{
    {
        cEditConfig config;  // an empty template: a new stage is the default stage
        const std::string path = m_project + "\\" + kEditConfigPath;
        ASSERT_TRUE(config.Load(path.c_str()));
        config.m_strNewStageTemplate.Set("");
        ASSERT_TRUE(config.Save(path.c_str()));
    }
    Start();
    EditorProcess& editor = *m_pEditor;
    // The box answered and the key's handling over (Sync), no process was started.
    auto refused = [&](const char* pszText) {
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return CountBoxes(editor, pszText) == 1 && editor.BoxesClosed(); }))
            << DescribeBoxes(editor.Boxes());
        Sync(m_hStage);
        EXPECT_TRUE(ChildProcesses(editor.Id()).empty()) << pszText;
    };
    PressKey(m_hStage, VK_F5);
    refused("ゲームプログラムが見つかりません！");

    ASSERT_TRUE(CopyFileA(BesideTestProgram("Game.exe").c_str(), (m_project + "\\Game.exe").c_str(), FALSE));
    SendCommand(m_hStage, 40161);  // clears every placed entry: no player
    PressKey(m_hStage, VK_F5);
    refused("プレイヤーが配置されていません！");

    // A new stage, never saved: the command runs its questions and dialog, so it is posted.
    PostMessageA(m_hStage, WM_COMMAND, 40079, 0);
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hStage); }, 30000)) << DescribeBoxes(editor.Boxes());
    m_hStage = editor.StageWindow();
    ASSERT_NE(m_hStage, nullptr);
    PressKey(m_hStage, VK_F5);
    refused("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
}

// A common palette edit whose save fails on F5: the failure is reported, no Game starts on the
// old file, and the edit is still unsaved: closing asks the save question for it.
TEST_F(EditorSettingsTest, TestPlayAfterAFailedCommonPaletteSave)
{
    ASSERT_TRUE(CopyFileA(BesideTestProgram("Game.exe").c_str(), (m_project + "\\Game.exe").c_str(), FALSE));
    Start();
    SendCommand(m_hStage, 40054);  // the block layer: its common palette shows
    HWND hBlocks = nullptr;
    ASSERT_TRUE(EditorProcess::WaitUntil([&] {
        hBlocks = FindDialogTitled(m_pEditor->Id(), "[コモン]ブロックパレット");
        return hBlocks && IsWindowVisible(hBlocks);
    }));
    MouseAt(hBlocks, PaletteEntryPoint(hBlocks, 2), MOUSEEVENTF_RIGHTDOWN);
    MouseAt(hBlocks, PaletteEntryPoint(hBlocks, 2), MOUSEEVENTF_RIGHTUP);
    HWND hSheet = m_pEditor->WaitForWindow("#32770", "ブロックデータ");
    ASSERT_NE(nullptr, hSheet) << DescribeBoxes(m_pEditor->Boxes());
    HWND hPage = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 1002), "テスト"));
    Click(hSheet, GetDlgItem(hSheet, IDOK));
    WaitClosed(hSheet);

    const std::string commonPath = m_project + "\\data\\CommonPalette.cplt4";
    const Bytes before = ReadAllBytes(commonPath);
    HANDLE hHeld = CreateFileA(commonPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    PressKey(m_hStage, VK_F5);
    const bool bReported = EditorProcess::WaitUntil([&] {
        return CountBoxes(*m_pEditor, "コモンパレットファイル data\\CommonPalette.cplt4 の保存に失敗しました！") == 1 &&
               m_pEditor->BoxesClosed();
    });
    Sync(m_hStage);  // the key's handling has ended
    const std::vector<DWORD> started = ChildProcesses(m_pEditor->Id());
    CloseHandle(hHeld);
    EXPECT_TRUE(bReported) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_TRUE(started.empty()) << "a Game started on the old file";
    if (!started.empty()) {
        const GameWindow game = WaitForGame(m_pEditor->Id());
        if (game.hWnd) PostMessageA(game.hWnd, WM_CLOSE, 0, 0);
        WaitForProcessEnd(started[0]);
    }
    EXPECT_EQ(before, ReadAllBytes(commonPath));

    m_pEditor->Close();
    EXPECT_EQ(1u, CountBoxes(*m_pEditor, "コモンパレットが変更された可能性があります。\n保存しますか？"))
        << DescribeBoxes(m_pEditor->Boxes());
}

}  // namespace
