/*
 * Feeds the record loader files that are each damaged in one place: cut short, or holding negative
 * or oversized counts and lengths. Each load must fail with one report line naming the file and
 * must post no close request. Further tests check that a string without its zero byte ends at the
 * end of the file. Surplus fields fail the load and surplus strings do not, yet both still fill
 * the known members, write an "err" line and post one close request. A failed save must keep the
 * previous file and leave nothing else behind.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "file_bytes.h"
#include "record.h"
#include "report.h"
#include "report_fixture.h"
#include "test_records.h"

namespace {

using DamagedFiles = ReportFixture;

// One damaged file: the name labels the trace of each failing case, and the bytes are the whole
// content of the file.
struct DamageCase {
    const char* pszName;
    Bytes bytes;
};

// Files that each break the scheme in one place, read as a cHolderRecord.
std::vector<DamageCase> DamageCases()
{
    // A sound generic part: version 410, a field count of 1 with the value 5, and no strings. The
    // list cases append to it so that only the holder's lists are damaged.
    const Bytes goodHead = ByteWriter().Int(410).Int(1).Int(5).Int(0).Get();
    // The huge counts and lengths describe far more data than the file holds, so the reader has to
    // stop at the end of the file rather than read or fill that many elements.
    return {
        {"version word cut short", {0x9A, 0x01}},
        {"field cut short", ByteWriter().Int(410).Int(1).Short(5).Get()},
        {"negative field count", ByteWriter().Int(410).Int(-1).Get()},
        {"string count cut short", ByteWriter().Int(410).Int(1).Int(5).Get()},
        {"negative string count", ByteWriter().Int(410).Int(1).Int(5).Int(-3).Get()},
        {"huge string count", ByteWriter().Int(410).Int(1).Int(5).Int(0x7fffffff).Get()},
        {"string length 0", ByteWriter().Int(410).Int(1).Int(5).Int(1).Int(0).Get()},
        {"negative string length", ByteWriter().Int(410).Int(0).Int(1).Int(-5).Get()},
        {"string longer than the file", ByteWriter().Int(410).Int(0).Int(1).Int(0x40000000).Byte('a').Get()},
        {"list count cut short", ByteWriter().Raw(goodHead).Short(1).Get()},
        {"negative list count", ByteWriter().Raw(goodHead).Int(-1).Get()},
        {"huge list count", ByteWriter().Raw(goodHead).Int(0x10000000).Int(0).Int(0).Get()},
        {"huge int list", ByteWriter().Raw(goodHead).Int(0).Int(0).Int(0).Int(0x3fffffff).Int(1).Get()},
        {"list element cut short", ByteWriter().Raw(goodHead).Int(2).Int(0).Int(0).Get()},
        {"optional block cut short", ByteWriter().Raw(goodHead).Int(0).Int(0).Int(1).Int(1).Get()},
        {"byte list cut short", ByteWriter().Raw(goodHead).Int(0).Int(0).Int(0).Int(0).Int(3).Byte(1).Get()},
    };
}

}  // namespace

TEST_F(DamagedFiles, EachDamageFailsTheLoadWithOneLineNamingTheFile)
{
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.pszName);
        cHolderRecord record;
        ExpectDamagedLoad(record, "damaged.dat", c.bytes);
        // At most one element may have been read before the damage was found, so a huge count must
        // not have filled the lists.
        EXPECT_LE(record.m_vFresh.size(), 1u);
        EXPECT_LE(record.m_vn.size(), 1u);
    }
    // None of these damages posts a close request, unlike the surplus cases below.
    EXPECT_EQ(TakePostedCloses(), 0);
}

TEST_F(DamagedFiles, StringWithoutZeroByteEndsWithTheFile)
{
    const std::string path = m_folder / "nozero.dat";
    // No fields, one string of length 3 and then "abc" with no zero byte after it: the load still
    // succeeds and the text ends where the file does.
    WriteAllBytes(path, ByteWriter().Int(410).Int(0).Int(1).Int(3).Byte('a').Byte('b').Byte('c').Get());
    cVersionedRecord record;
    EXPECT_EQ(record.Load(path.c_str()), 1);
    EXPECT_STREQ(record.m_strName.GetStr(), "abc");
}

TEST_F(DamagedFiles, SurplusFieldsAreReportedAndNeverReadIntoAnotherField)
{
    const std::string path = m_folder / "surplus.dat";
    // Two fields of the example record, then three more the layout does not know.
    WriteAllBytes(path, ByteWriter().Int(410).Int(6).Byte(1).Short(2).Int(3).Int(4).Int(5).Int(6).Int(7).Get());
    cExampleRecord record;
    // Surplus fields make Load return 0, yet every field the layout knows has already been filled
    // from the file.
    EXPECT_EQ(record.Load(path.c_str()), 0);
    EXPECT_EQ(record.m_b, 1);
    EXPECT_EQ(record.m_s, 2);
    EXPECT_EQ(record.m_an[0], 3);
    EXPECT_EQ(record.m_an[1], 4);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 2u);
    // The first line carries the size of RECFIELD; the second must contain the path of the file.
    EXPECT_EQ(lines[0], FormatString("err V[3] ( 3 , %d )", static_cast<int>(sizeof(RECFIELD))));
    EXPECT_NE(lines[1].find(path), std::string::npos);
    EXPECT_EQ(TakePostedCloses(), 1);
}

TEST_F(DamagedFiles, SurplusStringsAreSkippedWithOneLineAndTheCloseRequest)
{
    const std::string path = m_folder / "strings.dat";
    // Two fields (the int 4 and the double 1.0) and four strings where the layout knows two: only
    // "a" and "b" are kept and the load still returns 1.
    WriteAllBytes(path, ByteWriter().Int(410).Int(2).Int(4).Double(1.0).Int(4).Str("a").Str("b").Str("c").Str("d").Get());
    cVersionedRecord record;
    EXPECT_EQ(record.Load(path.c_str()), 1);
    EXPECT_EQ(record.m_nA, 4);
    EXPECT_STREQ(record.m_strName.GetStr(), "a");
    EXPECT_STREQ(record.m_strNew.GetStr(), "b");
    EXPECT_EQ(ReportLines(), std::vector<std::string>{FormatString("err V[2] ( 2 , %d )", static_cast<int>(sizeof(RECSTRING)))});
    EXPECT_EQ(TakePostedCloses(), 1);
}

TEST_F(DamagedFiles, FailedSaveKeepsThePreviousFileAndLeavesNoTemporaryFile)
{
    const std::string path = m_folder / "kept.dat";
    cExampleRecord original;
    ASSERT_EQ(original.Save(path.c_str()), 1);
    const Bytes before = ReadAllBytes(path);

    // Another program holds the file open without sharing: it cannot be replaced.
    HANDLE hHeld = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    cExampleRecord changed;
    changed.m_str = "changed";
    EXPECT_EQ(changed.Save(path.c_str()), 0);
    CloseHandle(hHeld);
    // The file still holds exactly the bytes of the first save.
    EXPECT_EQ(ReadAllBytes(path), before);

    // A folder that has the file's name, and a missing parent folder, are two further ways for
    // Save to fail.
    CreateDirectoryA((m_folder / "folder.dat").c_str(), nullptr);
    EXPECT_EQ(changed.Save((m_folder / "folder.dat").c_str()), 0);
    EXPECT_EQ(changed.Save((m_folder / "missing\\x.dat").c_str()), 0);
    // Only the report, the folder and the kept file remain, so none of the three failed saves left
    // a temporary file behind.
    EXPECT_EQ(m_folder.List(), (std::vector<std::string>{"Report_Test.txt", "folder.dat", "kept.dat"}));
}
