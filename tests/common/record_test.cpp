/*
 * Exercises the record scheme end to end. A default example record is saved and compared with its
 * exact bytes. Doubles, empty strings and strings with line breaks round-trip. Older and
 * out-of-range layouts load with defaults and the upgrade rule, and short field lists load.
 * Carriage returns are stripped only on request, and missing paths are handled. Equality, copying
 * and clearing are checked, as are nested lists that are read fresh or in place and optional
 * blocks. Every test writes into the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "record.h"
#include "report_fixture.h"
#include "temp_folder.h"
#include "test_records.h"

namespace {

class RecordScheme : public ReportFixture {
protected:
    // g_bStripCR is global and one test sets it to 1, so resetting it here keeps later tests from
    // having their carriage returns removed.
    void TearDown() override
    {
        g_bStripCR = 0;
        ReportFixture::TearDown();
    }
    std::string Path(const char* name) const { return m_folder / name; }
};

}  // namespace

TEST_F(RecordScheme, WorkedExampleSavesToItsExactBytesAndLoadsBack)
{
    cExampleRecord record;
    ASSERT_EQ(record.Save(Path("example.dat").c_str()), 1);
    const Bytes expected = {0x9A, 0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0xFE, 0xFF,
                            0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                            0x00, 0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x00};
    EXPECT_EQ(ReadAllBytes(Path("example.dat")), expected);

    cExampleRecord loaded;
    // Members are zeroed first so each expectation shows that its value came from the file, not
    // from the defaults.
    loaded.m_b = 0;
    loaded.m_s = 0;
    loaded.m_an[0] = loaded.m_an[1] = 0;
    loaded.m_str = "";
    ASSERT_EQ(loaded.Load(Path("example.dat").c_str()), 1);
    EXPECT_EQ(loaded.m_b, 7);
    EXPECT_EQ(loaded.m_s, -2);
    EXPECT_EQ(loaded.m_an[1], 2);
    EXPECT_STREQ(loaded.m_str.GetStr(), "ab");
    // g_nReadVersion holds the version word of the last file read.
    EXPECT_EQ(g_nReadVersion, 410);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(RecordScheme, RoundTripKeepsDoublesAndEmptyStrings)
{
    cVersionedRecord record;
    record.m_nA = -123456;
    // A tiny negative double and a double-byte string with CR LF must come back exactly, and the
    // empty name must stay empty.
    record.m_dNew = -0.125e-300;
    record.m_strName = "";
    record.m_strNew = "ソード\r\n二行目";
    ASSERT_EQ(record.Save(Path("r.dat").c_str()), 1);

    cVersionedRecord loaded;
    ASSERT_EQ(loaded.Load(Path("r.dat").c_str()), 1);
    EXPECT_EQ(loaded.m_nA, -123456);
    EXPECT_EQ(loaded.m_dNew, -0.125e-300);
    EXPECT_STREQ(loaded.m_strName.GetStr(), "");
    EXPECT_STREQ(loaded.m_strNew.GetStr(), "ソード\r\n二行目");
}

TEST_F(RecordScheme, OlderFileKeepsDefaultsUpgradesAndSavesInTheCurrentLayout)
{
    // Version 150: the int, the since-dropped int, and one string.
    WriteAllBytes(Path("old.dat"), ByteWriter().Int(150).Int(2).Int(3).Int(77).Int(1).Str("x").Get());
    cVersionedRecord record;
    ASSERT_EQ(record.Load(Path("old.dat").c_str()), 1);
    EXPECT_EQ(g_nReadVersion, 150);
    // The file's field value 3 becomes 30; the dropped field's 77 is read and then discarded.
    EXPECT_EQ(record.m_nA, 30);       // the upgrade rule for files below 200
    EXPECT_EQ(record.m_dNew, 2.5);    // not in that version: default kept
    EXPECT_STREQ(record.m_strName.GetStr(), "x");
    EXPECT_STREQ(record.m_strNew.GetStr(), "new");

    // Saving writes version 410 and the current layout: two fields, the int and the double, then
    // both strings; the dropped field is gone.
    ASSERT_EQ(record.Save(Path("new.dat").c_str()), 1);
    EXPECT_EQ(ReadAllBytes(Path("new.dat")),
              ByteWriter().Int(410).Int(2).Int(30).Double(2.5).Int(2).Str("x").Str("new").Get());
}

TEST_F(RecordScheme, LayoutsOfEachVersionStayApartAndVersionsBeyondTheBuildsReadAsTheNearest)
{
    const Bytes oldBody = ByteWriter().Int(2).Int(3).Int(77).Int(1).Str("x").Get();
    const Bytes newBody = ByteWriter().Int(2).Int(4).Double(-1.5).Int(2).Str("y").Str("z").Get();
    struct Case {
        int nVersion;
        const Bytes& body;
        int nA;
        double dNew;
        const char* pszName;
        const char* pszNew;
    };
    // Older and newer layouts in turn, each file read into a fresh record of the same kind.
    const Case cases[] = {
        {150, oldBody, 30, 2.5, "x", "new"}, {410, newBody, 4, -1.5, "y", "z"},  {-3, oldBody, 30, 2.5, "x", "new"},
        {5000, newBody, 4, -1.5, "y", "z"},  {150, oldBody, 30, 2.5, "x", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nVersion);
        WriteAllBytes(Path("v.dat"), ByteWriter().Int(c.nVersion).Raw(c.body).Get());
        cVersionedRecord record;
        ASSERT_EQ(record.Load(Path("v.dat").c_str()), 1);
        EXPECT_EQ(record.m_nA, c.nA);
        EXPECT_EQ(record.m_dNew, c.dNew);
        EXPECT_STREQ(record.m_strName.GetStr(), c.pszName);
        EXPECT_STREQ(record.m_strNew.GetStr(), c.pszNew);
    }
    // No version here, in or out of range, writes a report line.
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(RecordScheme, FewerFieldsThanRegisteredLeaveTheRestAndStillReadStrings)
{
    // The field count is 1, so only m_nA is read; the strings that follow are still read.
    WriteAllBytes(Path("short.dat"), ByteWriter().Int(410).Int(1).Int(9).Int(2).Str("a").Str("b").Get());
    cVersionedRecord record;
    record.m_dNew = 4.0;
    ASSERT_EQ(record.Load(Path("short.dat").c_str()), 1);
    EXPECT_EQ(record.m_nA, 9);
    // The double keeps the value set before the load, because the file had no field for it.
    EXPECT_EQ(record.m_dNew, 4.0);
    EXPECT_STREQ(record.m_strName.GetStr(), "a");
    EXPECT_STREQ(record.m_strNew.GetStr(), "b");
}

TEST_F(RecordScheme, CarriageReturnsAreStrippedOnlyWhenTheProgramAsks)
{
    cVersionedRecord record;
    record.m_strName = "a\r\nb";
    ASSERT_EQ(record.Save(Path("cr.dat").c_str()), 1);

    cVersionedRecord editor;
    // With stripping off the CR LF survives; with it on, only the carriage return is removed at
    // load.
    g_bStripCR = 0;
    ASSERT_EQ(editor.Load(Path("cr.dat").c_str()), 1);
    EXPECT_STREQ(editor.m_strName.GetStr(), "a\r\nb");

    cVersionedRecord game;
    g_bStripCR = 1;
    ASSERT_EQ(game.Load(Path("cr.dat").c_str()), 1);
    EXPECT_STREQ(game.m_strName.GetStr(), "a\nb");
}

TEST_F(RecordScheme, MissingFileOrEmptyPathFailsAndLeavesTheRecord)
{
    ScopedCurrentFolder inFolder(m_folder.Path());
    cVersionedRecord record;
    record.m_nA = 8;
    // An empty path, a null path and a missing file each return 0 and leave m_nA at 8.
    EXPECT_EQ(record.Load(""), 0);
    EXPECT_EQ(record.Load(nullptr), 0);
    EXPECT_EQ(record.Load(Path("absent.dat").c_str()), 0);
    EXPECT_EQ(record.m_nA, 8);

    // The empty path stands for the file "err".
    cVersionedRecord saved;
    saved.m_nA = 3;
    // After "err" is saved in the current folder, Load("") reads that file.
    ASSERT_EQ(saved.Save("err"), 1);
    EXPECT_EQ(record.Load(""), 1);
    EXPECT_EQ(record.m_nA, 3);
}

TEST_F(RecordScheme, IsEqualComparesFirstArrayElementsAndStrings)
{
    cExampleRecord a, b;
    EXPECT_EQ(a.IsEqual(b), 1);
    b.m_an[1] = 99;
    // Only the first array element takes part in the comparison, so a different m_an[1] still
    // compares equal.
    EXPECT_EQ(a.IsEqual(b), 1);
    b.m_an[0] = 99;
    EXPECT_EQ(a.IsEqual(b), 0);
    cExampleRecord c;
    c.m_str = "ac";
    EXPECT_EQ(a.IsEqual(c), 0);
}

TEST_F(RecordScheme, ClearCopyFieldsAndAssignmentWorkOnOwnMembers)
{
    cVersionedRecord a;
    a.m_nA = 4;
    a.m_strName = "name";
    cVersionedRecord b;
    b.CopyFields(a);
    EXPECT_EQ(b.m_nA, 4);
    EXPECT_STREQ(b.m_strName.GetStr(), "name");

    // c must register its own members: clearing c resets its int and double to 0 and empties its
    // strings, including the default "new", while a keeps 4 and "new".
    cVersionedRecord c = a;  // the copy registers its own members, not a's
    c.m_nA = 6;
    c.Clear();
    EXPECT_EQ(c.m_nA, 0);
    EXPECT_EQ(c.m_dNew, 0.0);
    EXPECT_STREQ(c.m_strNew.GetStr(), "");
    EXPECT_EQ(a.m_nA, 4);
    EXPECT_STREQ(a.m_strNew.GetStr(), "new");
}

TEST_F(RecordScheme, SubListsReadFreshOrInPlaceAndOptionalBlocksStartFromDefaults)
{
    // A version-150 file: one element in each list (no double, one string), an optional
    // block, an int list and a byte list.
    const Bytes element = ByteWriter().Int(2).Int(1).Int(0).Int(1).Str("e").Get();
    WriteAllBytes(Path("holder.dat"), ByteWriter()
                                          .Int(150)
                                          .Int(1).Int(11).Int(0)
                                          .Int(1).Raw(element)
                                          .Int(1).Raw(element)
                                          .Int(1).Raw(element)
                                          .Int(3).Int(-1).Int(0).Int(7)
                                          .Int(2).Byte(0xAB).Byte(0xCD)
                                          .Get());
    cHolderRecord holder;
    // Lists and the optional block are prefilled with values that differ from the defaults, so
    // reading fresh and reading in place can be told apart.
    holder.m_vFresh.resize(3);
    holder.m_vFresh[0].m_dNew = 9.5;
    holder.m_vInPlace.resize(3);
    holder.m_vInPlace[0].m_dNew = 9.5;
    holder.m_vInPlace[0].m_strNew = "kept";
    holder.m_optBlock.reset(new cVersionedRecord);
    holder.m_optBlock->m_dNew = 9.5;
    ASSERT_EQ(holder.Load(Path("holder.dat").c_str()), 1);

    EXPECT_EQ(holder.m_nValue, 11);
    ASSERT_EQ(holder.m_vFresh.size(), 1u);
    // The fresh list is cut to one element built from defaults: the double stays 2.5, and the
    // element's field value 1 becomes 10 under the version-150 rule.
    EXPECT_EQ(holder.m_vFresh[0].m_dNew, 2.5);
    EXPECT_EQ(holder.m_vFresh[0].m_nA, 10);
    ASSERT_EQ(holder.m_vInPlace.size(), 1u);
    // The in-place element keeps 9.5 and "kept", because a version-150 element carries neither the
    // double nor the second string; only its name is overwritten.
    EXPECT_EQ(holder.m_vInPlace[0].m_dNew, 9.5);
    EXPECT_STREQ(holder.m_vInPlace[0].m_strNew.GetStr(), "kept");
    EXPECT_STREQ(holder.m_vInPlace[0].m_strName.GetStr(), "e");
    ASSERT_TRUE(holder.m_optBlock);
    // The block present in the file replaces the prefilled one with a default one, so 2.5 rather
    // than 9.5.
    EXPECT_EQ(holder.m_optBlock->m_dNew, 2.5);
    EXPECT_EQ(holder.m_vn, cVector<int>({-1, 0, 7}));
    EXPECT_EQ(holder.m_vb, cVector<BYTE>({0xAB, 0xCD}));
}

TEST_F(RecordScheme, ListsAndOptionalBlocksRoundTrip)
{
    cHolderRecord holder;
    holder.m_vFresh.resize(2);
    holder.m_vFresh[1].m_strName = "second";
    holder.m_vn = {1, 2, 3};
    holder.m_vb = {9};
    ASSERT_EQ(holder.Save(Path("h.dat").c_str()), 1);

    cHolderRecord loaded;
    loaded.m_optBlock.reset(new cVersionedRecord);
    ASSERT_EQ(loaded.Load(Path("h.dat").c_str()), 1);
    EXPECT_EQ(loaded.m_vFresh, holder.m_vFresh);
    EXPECT_TRUE(loaded.m_vInPlace.empty());
    // A file saved with no optional block clears the block that was present before the load.
    EXPECT_FALSE(loaded.m_optBlock);
    EXPECT_EQ(loaded.m_vn, holder.m_vn);
    EXPECT_EQ(loaded.m_vb, holder.m_vb);
}

TEST(OptPtr, EqualityComparesPresenceThenContents)
{
    cOptPtr<cVersionedRecord> a, b;
    // Two empty pointers are equal, an empty and a present one differ, and two present ones
    // compare by their contents.
    EXPECT_TRUE(a == b);
    a.reset(new cVersionedRecord);
    EXPECT_TRUE(a != b);
    b.reset(new cVersionedRecord);
    EXPECT_TRUE(a == b);
    b->m_nA = 2;
    EXPECT_TRUE(a != b);
}
