// Headless play in a sample project: ReplayDigest.exe on a replay of the test stage (a line
// per frame of play, the second loop the same as the first, the last digest after them), and
// an auto-scrolling layer wrapping by its picture's width without a display.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "beside_program.h"
#include "file_bytes.h"
#include "sample_fixture.h"
#include "stage_play.h"

namespace {

// Runs the command line in the current folder with its standard output into a file; the
// exit code, or -1 when it could not be started or did not end within a minute.
int RunCapturing(const std::string& commandLine, const std::string& outPath)
{
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE hOut = CreateFileA(outPath.c_str(), GENERIC_WRITE, 0, &sa, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hOut == INVALID_HANDLE_VALUE) return -1;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = si.hStdError = hOut;
    PROCESS_INFORMATION pi = {};
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    const BOOL bStarted = CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    CloseHandle(hOut);
    if (!bStarted) return -1;
    DWORD dwCode = static_cast<DWORD>(-1);
    if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &dwCode);
    else TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(dwCode);
}

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
}

// The digest of a line "N digest" or "final digest".
std::string DigestOf(const std::string& line)
{
    return line.substr(line.find(' ') + 1);
}

class ReplayDigestCommand : public SampleProjectFixture {};

TEST_F(ReplayDigestCommand, PrintsEveryFrameOfEachLoopAndTheLastDigest)
{
    int nRuns = 0;
    const INPUTRUN* pRuns = ReplayTestInput(&nRuns);
    {
        cStagePlay play;
        ASSERT_TRUE(SaveScriptedReplay("test.rpl4_410", ReplayTestStage(), 7, std::vector<INPUTRUN>(pRuns, pRuns + nRuns)));
    }
    const std::string program = "\"" + BesideTestProgram("ReplayDigest.exe") + "\" test.rpl4_410";
    ASSERT_EQ(RunCapturing(program + " 2", "two.txt"), 0);
    const std::vector<std::string> two = Lines("two.txt");
    ASSERT_GE(two.size(), 201u);
    ASSERT_EQ(two.size() % 2, 1u);
    const size_t n = (two.size() - 1) / 2;
    for (size_t i = 0; i < n; ++i) {
        ASSERT_EQ(two[i].substr(0, two[i].find(' ')), std::to_string(i + 1));
        ASSERT_EQ(DigestOf(two[i]), DigestOf(two[n + i])) << "frame " << i + 1;
    }
    EXPECT_EQ(two.back(), "final " + DigestOf(two[2 * n - 1]));

    ASSERT_EQ(RunCapturing(program, "one.txt"), 0);
    const std::vector<std::string> one = Lines("one.txt");
    ASSERT_EQ(one.size(), n + 1);
    EXPECT_EQ(one.back(), "final " + DigestOf(two[n - 1]));

    // A file that is not there: its message and a failure code.
    ASSERT_EQ(RunCapturing("\"" + BesideTestProgram("ReplayDigest.exe") + "\" none.rpl4_410", "none.txt"), 1);
    const std::vector<std::string> none = Lines("none.txt");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_NE(none[0].find("none.rpl4_410"), std::string::npos);
}

TEST_F(ReplayDigestCommand, AnAutoScrollingLayerWrapsByItsPicturesWidthWithoutADisplay)
{
    const char* pszPicture = "bmp\\back\\Hills.bmp";
    const Bytes bmp = ReadAllBytes(pszPicture);
    ASSERT_GE(bmp.size(), 26u);
    const int nWidth = bmp[18] | bmp[19] << 8 | bmp[20] << 16 | bmp[21] << 24;
    cEdStage stage = ReplayTestStage();
    cEdStageBack back;
    back.m_strPicture = pszPicture;
    back.m_bAutoX = 1;
    back.m_dSpeedX = 7.0;
    stage.m_vBack.push_back(back);
    cStagePlay play;
    play.Start(stage);
    // One step a frame from 0 to the left: -7 wraps to width - 7, and so on.
    const int nFrames = nWidth / 7 + 5;
    for (int i = 0; i < nFrames; ++i) play.Frame();
    const double dOffset = g_Stage.m_vBack[0].m_dOffsetX;
    EXPECT_GE(dOffset, 0.0);
    EXPECT_LT(dOffset, nWidth);
    EXPECT_EQ(dOffset, static_cast<double>(((-7 * nFrames) % nWidth + 2 * nWidth) % nWidth));
}

}  // namespace
