// Record files larger than the reader's buffer of a megabyte: what opening one reads, a
// string and a run of fixed fields that cross the end of a buffered piece, a string larger
// than the buffer, and files cut inside their second megabyte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "file_bytes.h"
#include "record.h"
#include "report_fixture.h"
#include "test_records.h"

namespace {

constexpr size_t kMegabyte = 1 << 20;

// A record of megabytes: after an empty generic part, a list of strings and a list of
// example records.
class cBulkRecord : public cRecord {
    RECORD_LAYOUTS(cBulkRecord)

public:
    cVector<cString> m_vStrings;
    cVector<cExampleRecord> m_vRecords;

    void RegisterFields(int) override { ResetFields(); }
    void Read(cFileReader& file) override
    {
        cRecord::Read(file);
        m_vStrings.Read(file);
        m_vRecords.Read(file);
    }
    void Write(cFileWriter& file) override
    {
        cRecord::Write(file);
        m_vStrings.Write(file);
        m_vRecords.Write(file);
    }
};

// A string that takes nStored bytes in a file (its length word, its text and the NUL).
cString Stored(size_t nStored, char c)
{
    return cString(std::string(nStored - 5, c));
}

// An example record that takes nStored bytes in a file: 4 + 11 of fixed fields, the string
// count and its string.
cExampleRecord ExampleOf(size_t nStored, int n)
{
    cExampleRecord r;
    r.m_b = static_cast<BYTE>(n);
    r.m_s = static_cast<short>(-n);
    r.m_an[0] = n * 7;
    r.m_an[1] = -n * 11;
    r.m_str = Stored(nStored - 19, static_cast<char>('a' + n % 26));
    return r;
}

// Where the crossing pieces lie: the reader's pieces end at whole megabytes from the start
// or from the end of the version word, so each crossing piece spans both.
constexpr size_t kCrossingString = kMegabyte - 12;       // its length word; 24 bytes from - 8 to + 16
constexpr size_t kCrossingRecord = 2 * kMegabyte - 10;   // its field count; its fields from - 6 to + 5
constexpr size_t kLargeString = 1536 * 1024;             // the last record's string

// Strings of about a kilobyte and then one that ends where the crossing one begins; then
// example records likewise, the crossing one, and one whose string is larger than the buffer.
cBulkRecord CrossingRecord()
{
    cBulkRecord r;
    size_t nPos = 16;  // the version, the two counts of the generic part and the strings' count
    while (kCrossingString - nPos >= 2 * 1004) {
        r.m_vStrings.push_back(Stored(1004, 'f'));
        nPos += 1004;
    }
    r.m_vStrings.push_back(Stored(kCrossingString - nPos, 'g'));
    r.m_vStrings.push_back(Stored(28, 'x'));
    nPos = kCrossingString + 28 + 4;  // and the records' count
    int n = 0;
    while (kCrossingRecord - nPos >= 2 * 1023) {
        r.m_vRecords.push_back(ExampleOf(1023, ++n));
        nPos += 1023;
    }
    r.m_vRecords.push_back(ExampleOf(kCrossingRecord - nPos, ++n));
    cExampleRecord crossing;
    crossing.m_b = 0x5A;
    crossing.m_s = -12345;
    crossing.m_an[0] = 0x11223344;
    crossing.m_an[1] = -7;
    crossing.m_str = "crossing";
    r.m_vRecords.push_back(crossing);
    cExampleRecord large = ExampleOf(40, ++n);
    large.m_str = Stored(kLargeString, 'L');
    r.m_vRecords.push_back(large);
    return r;
}

bool SameExample(const cExampleRecord& a, const cExampleRecord& b)
{
    return a.m_b == b.m_b && a.m_s == b.m_s && a.m_an[0] == b.m_an[0] && a.m_an[1] == b.m_an[1] &&
           strcmp(a.m_str.GetStr(), b.m_str.GetStr()) == 0;
}

int IntAt(const Bytes& bytes, size_t nAt)
{
    int n = 0;
    memcpy(&n, bytes.data() + nAt, 4);
    return n;
}

class LargeRecordFile : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_path = m_folder / "large.dat";
        cBulkRecord record = CrossingRecord();
        ASSERT_EQ(record.Save(m_path.c_str()), 1);
        m_bytes = ReadAllBytes(m_path);
        // The file lies as planned: the crossing string's length word, the crossing record's
        // field count, and the large string's length at the end.
        ASSERT_EQ(IntAt(m_bytes, kCrossingString), 24);
        ASSERT_EQ(m_bytes[kCrossingString + 4], 'x');
        ASSERT_EQ(IntAt(m_bytes, kCrossingRecord), 3);
        ASSERT_EQ(m_bytes[kCrossingRecord + 4], 0x5A);
        ASSERT_EQ(m_bytes.size(), kCrossingRecord + 32 + 19 + kLargeString);
    }

    std::string m_path;
    Bytes m_bytes;
};

}  // namespace

TEST_F(LargeRecordFile, PiecesThatCrossTheBuffersEndAndOneLargerThanItReadBack)
{
    const cBulkRecord written = CrossingRecord();
    cBulkRecord read;
    ASSERT_EQ(read.Load(m_path.c_str()), 1);
    ASSERT_EQ(read.m_vStrings.size(), written.m_vStrings.size());
    for (size_t i = 0; i < written.m_vStrings.size(); ++i)
        ASSERT_STREQ(read.m_vStrings[i].GetStr(), written.m_vStrings[i].GetStr()) << i;
    ASSERT_EQ(read.m_vRecords.size(), written.m_vRecords.size());
    for (size_t i = 0; i < written.m_vRecords.size(); ++i)
        ASSERT_TRUE(SameExample(read.m_vRecords[i], written.m_vRecords[i])) << i;
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(LargeRecordFile, OpeningReadsTheVersionAloneAndAReadTakesEachByteOnce)
{
    {
        // What the stage check reads: the version word and the last four bytes.
        cFileReader file;
        ASSERT_TRUE(file.Open(m_path.c_str()));
        EXPECT_EQ(g_nReadVersion, 410);
        EXPECT_EQ(file.BytesRead(), 4);
        ASSERT_TRUE(file.Seek(file.Length() - 4));
        int nLast = 0;
        ASSERT_TRUE(file.ReadInt(&nLast));
        EXPECT_EQ(file.BytesRead(), 8);
        EXPECT_EQ(file.Close(), 1);
    }
    cFileReader file;
    ASSERT_TRUE(file.Open(m_path.c_str()));
    cBulkRecord record;
    record.Read(file);
    EXPECT_EQ(file.BytesLeft(), 0);
    EXPECT_EQ(file.BytesRead(), static_cast<long long>(m_bytes.size()));
    EXPECT_EQ(file.Close(), 1);
}

TEST_F(LargeRecordFile, AFileCutInsideItsSecondMegabyteFailsWithOneLine)
{
    const struct {
        const char* pszWhere;
        size_t nLength;
    } cuts[] = {
        {"inside the crossing string", kCrossingString + 4 + 10},
        {"among the records", kMegabyte + 512 * 1024},
        {"inside the crossing record's fields", kCrossingRecord + 8},
        {"inside the large string", kCrossingRecord + 32 + 19 + 4096},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.pszWhere);
        cBulkRecord record;
        const Bytes head(m_bytes.begin(), m_bytes.begin() + static_cast<ptrdiff_t>(cut.nLength));
        ExpectDamagedLoad(record, "cut.dat", head);
    }
    EXPECT_EQ(TakePostedCloses(), 0);
}
