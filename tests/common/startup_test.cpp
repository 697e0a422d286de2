// Starts each program in a fresh folder, checks its start-up report, then closes its main
// window with a message and waits for it to end.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

// Looks for the program in the test executable's own folder: the path up to and including the last
// backslash, plus the name.
std::string ProgramPath(const char* pszName)
{
    char szPath[MAX_PATH];
    GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string path = szPath;
    return path.substr(0, path.find_last_of('\\') + 1) + pszName;
}

HWND WaitForMainWindow(DWORD dwProcessId, HANDLE hProcess)
{
    // Polls up to 600 times with a 50 ms wait on the process each time, so about 30 seconds at
    // most. It returns null early if the process ends before any matching window appears.
    for (int i = 0; i < 600; ++i) {
        const std::vector<HWND> found = FindTopLevelWindows(dwProcessId, "Tarnwick4");
        if (!found.empty()) return found[0];
        if (WaitForSingleObject(hProcess, 50) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

// The program to start, the report it must write, the trace file that must not appear, and the
// title its main window must show.
struct ProgramCase {
    const char* pszProgram;
    const char* pszReport;
    const char* pszTrace;
    const char* pszTitle;
};

class ProgramStartUp : public ::testing::TestWithParam<ProgramCase> {};

}  // namespace

TEST_P(ProgramStartUp, WritesItsReportOpensAndClosesItsMainWindow)
{
    const ProgramCase& c = GetParam();
    TempFolder folder;
    // The quotes keep a path with spaces as one argument, and CreateProcessA takes a writable
    // buffer, hence &commandLine[0].
    std::string commandLine = "\"" + ProgramPath(c.pszProgram) + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOW;
    PROCESS_INFORMATION pi = {};
    // The temporary folder is the working folder, so the report is written there.
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.Path().c_str(),
                               &si, &pi));

    HWND hWnd = WaitForMainWindow(pi.dwProcessId, pi.hProcess);
    ASSERT_NE(hWnd, nullptr);
    char szTitle[64] = {};
    GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
    EXPECT_STREQ(szTitle, c.pszTitle);

    const std::vector<std::string> lines = ReadLines(folder / c.pszReport);
    const std::vector<std::string> prefixes = {"App : ver 410", "OS : ",       "DirectX : 900", "CPU : ",  "Mem Total : ",
                                               "Mem Free : ",   "Vir Total : ", "Vir Free : ",   "HD Free : "};
    // The report must have exactly these nine lines in order; rfind with position 0 tests that
    // each line starts with its prefix.
    ASSERT_EQ(lines.size(), prefixes.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];

    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0);
    // The exit code starts at 1, so a failed GetExitCodeProcess cannot pass as a clean exit of 0.
    DWORD dwExitCode = 1;
    GetExitCodeProcess(pi.hProcess, &dwExitCode);
    EXPECT_EQ(dwExitCode, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);

    EXPECT_FALSE(FileExists(folder / c.pszTrace));
    // After the close, the folder holds only the report: no trace file and nothing else.
    EXPECT_EQ(folder.List(), std::vector<std::string>{c.pszReport});
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramStartUp,
                         ::testing::Values(ProgramCase{"Game.exe", "Report_Game.txt", "EC_Game.txt", ""}),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                             // Names each instance by the program name before its first dot, for
                             // example "Game" from "Game.exe".
                             return std::string(info.param.pszProgram).substr(0, std::string(info.param.pszProgram).find('.'));
                         });
