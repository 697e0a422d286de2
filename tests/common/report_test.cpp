/*
 * Checks the report file and the debug trace. InitReport empties an existing file and fails in a
 * missing folder. Report lines are formatted printf-style, end in CR LF and are not cut when long.
 * The trace writes nothing while off, empties its file at the first line of a run, and appends
 * after that.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "report.h"
#include "temp_folder.h"

TEST(ReportFile, InitEmptiesAndLinesAppendWithCrLf)
{
    TempFolder folder;
    const std::string path = folder / "Report.txt";
    WriteAllBytes(path, ByteWriter().Raw({'o', 'l', 'd'}).Get());
    ASSERT_EQ(InitReport(path.c_str()), 1);
    EXPECT_TRUE(ReadAllBytes(path).empty());

    EXPECT_EQ(WriteReport("a %d", 1), 1);
    // A percent sign inside an argument is written as it stands.
    EXPECT_EQ(WriteReport("%s", "100% ソード"), 1);
    EXPECT_EQ(WriteReportDebug("debug %s", "line"), 1);
    EXPECT_EQ(ReadAllText(path), "a 1\r\n100% ソード\r\ndebug line\r\n");
}

TEST(ReportFile, CannotBeCreatedInAMissingFolder)
{
    TempFolder folder;
    EXPECT_EQ(InitReport((folder / "missing\\Report.txt").c_str()), 0);
}

TEST(ReportFile, LongLinesAreNotCut)
{
    TempFolder folder;
    const std::string path = folder / "Report.txt";
    ASSERT_EQ(InitReport(path.c_str()), 1);
    const std::string text(3000, 'm');
    WriteReportDebug("%s", text.c_str());
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{text});
}

TEST(DebugTrace, WritesNothingWhileOff)
{
    TempFolder folder;
    const std::string path = folder / "EC_Test.txt";
    InitDebugLog(FALSE, path.c_str());
    // While off, the trace does not even create its file.
    WriteDebugLog("nothing");
    WriteDebugLogf("%d", 5);
    EXPECT_FALSE(FileExists(path));
}

TEST(DebugTrace, FirstLineOfTheRunEmptiesTheFileLaterLinesAppend)
{
    TempFolder folder;
    const std::string path = folder / "EC_Test.txt";
    WriteAllBytes(path, ByteWriter().Raw({'x', '\n'}).Get());
    InitDebugLog(TRUE, path.c_str());
    // WriteDebugLog writes its text literally, so "%s" stays; WriteDebugLogf formats its
    // arguments.
    WriteDebugLog("first 100%s");
    WriteDebugLogf("second %d", 2);
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"first 100%s", "second 2"}));
    // The trace is switched off again so that later tests start with it off.
    InitDebugLog(FALSE, path.c_str());
}
