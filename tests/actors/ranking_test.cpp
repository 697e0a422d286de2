// Ranking lists, the ranking files with their old version and damaged files, the file paths,
// and the number and time texts of the panels.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "file_bytes.h"
#include "message_box_watcher.h"
#include "ranking.h"
#include "recordfile.h"
#include "report_fixture.h"

namespace {

// Bytes of one list as this build writes it: the order, then the places.
void PutList(ByteWriter& w, int nOrder, int nEntries, const std::string& firstName = "", int nFirstValue = 0)
{
    // Each list is written as a leading 1, its order, 0 and the place count. Each place follows as
    // 2, the registered flag, the value, 1 and then the name.
    w.Int(1).Int(nOrder).Int(0).Int(nEntries);
    for (int i = 0; i < nEntries; ++i) {
        const bool bFirst = i == 0 && !firstName.empty();
        w.Int(2).Int(bFirst ? 1 : 0).Int(bFirst ? nFirstValue : 0).Int(1).Str(bFirst ? firstName : "");
    }
}

// The header is the version, two zeros and the list count, followed by nLists lists with nEntries
// empty places each.
Bytes RankingBytes(int nVersion, const int* pOrders, int nLists, int nEntries = kRankPlaces)
{
    ByteWriter w;
    w.Int(nVersion).Int(0).Int(0).Int(nLists);
    for (int i = 0; i < nLists; ++i) PutList(w, pOrders[i], nEntries);
    return w.Get();
}

// The order of each list in the files built here: 1 ranks larger values first and 0 ranks smaller
// first. A cleared ranking saves the first kRankLists of these.
const int kOrders[7] = {1, 1, 0, 1, 1, 0, 0};

// A larger-first list with every place taken, holding values 100 down to 81.
cRankList FullList()
{
    cRankList list;
    list.m_nOrder = 1;
    for (int i = 0; i < kRankPlaces; ++i) {
        list.m_vEntries[i].bRegistered = 1;
        list.m_vEntries[i].nValue = 100 - i;
    }
    return list;
}

// Runs inside the fixture's folder, where only user_data\\free exists, with the version set to
// 410. TearDown leaves the folder before clearing the global ranking.
class RankingFiles : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_pCwd.reset(new ScopedCurrentFolder(m_folder.Path()));
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\free", nullptr);
        g_nAppVersion = 410;
    }
    void TearDown() override
    {
        m_pCwd.reset();
        g_Ranking.Clear();
        ReportFixture::TearDown();
    }
    std::unique_ptr<ScopedCurrentFolder> m_pCwd;
};

// FindPos returns the place a value would take, or -1. In FullList (100..81), 81 ties the last
// place and gets -1, 82 goes just above it at 19, and 101 gets 0. Inserting 82 pushes out 81, so
// places 18 and 19 both hold 82. A tie ranks below the equal entry: 50 gets 4, after the 50 at
// place 3. In a smaller-first list, 500 and 9999 take the first empty place.
TEST(RankList, FindPosAndInsert)
{
    cRankList empty;
    EXPECT_EQ(empty.FindPos(-5), 0) << "an empty place always takes the result";
    empty.Insert(cString("abc"), 7);
    EXPECT_EQ(empty.m_vEntries.GetSize(), kRankPlaces);
    EXPECT_EQ(empty.m_vEntries[0].strName.Std(), "abc");

    cRankList full = FullList();
    EXPECT_EQ(full.FindPos(81), -1) << "a tie with the last place does not enter";
    EXPECT_EQ(full.FindPos(82), 19);
    EXPECT_EQ(full.FindPos(50), -1);
    EXPECT_EQ(full.FindPos(101), 0);
    full.Insert(cString("new"), 82);
    EXPECT_EQ(full.m_vEntries.GetSize(), kRankPlaces);
    EXPECT_EQ(full.m_vEntries[18].nValue, 82);
    EXPECT_EQ(full.m_vEntries[19].nValue, 82) << "the old 81 dropped out";
    EXPECT_EQ(full.m_vEntries[19].strName.Std(), "new");
    const cRankList before = full;
    full.Insert(cString("low"), 10);
    EXPECT_EQ(full.m_vEntries[19].strName.Std(), "new") << "a value that does not enter changes nothing";

    cRankList ties;
    ties.m_nOrder = 1;
    for (int i = 0; i < 5; ++i) ties.m_vEntries[i].bRegistered = 1;
    const int values[5] = {90, 80, 70, 50, 40};
    for (int i = 0; i < 5; ++i) ties.m_vEntries[i].nValue = values[i];
    EXPECT_EQ(ties.FindPos(50), 4) << "a tie ranks below the result already there";

    cRankList times;  // order 0: smaller first
    times.m_vEntries[0].bRegistered = 1;
    times.m_vEntries[0].nValue = 500;
    EXPECT_EQ(times.FindPos(499), 0);
    EXPECT_EQ(times.FindPos(500), 1);
    EXPECT_EQ(times.FindPos(9999), 1);
}

// Normalize brings 0, 3 or 25 places to kRankPlaces and reads order 1 back as 0.
TEST(RankList, NormalizeKeepsTwentyPlacesAndOrderZero)
{
    for (int nCount : {0, 3, 25}) {
        cRankList list;
        list.m_nOrder = 1;
        list.m_vEntries.resize(static_cast<size_t>(nCount));
        list.Normalize();
        EXPECT_EQ(list.m_vEntries.GetSize(), kRankPlaces) << nCount;
        EXPECT_EQ(list.m_nOrder, 0) << nCount;
    }
}

// Mode 2 with the stage key "data\\stg4\\Stage01." writes user_data\\free\\Stage01.rkg. The
// expected sizes work out as 16 header bytes plus five lists of (16 + 20 places × 20 bytes), which
// is 2096. The name "abc" adds 4 bytes, giving 2100. Loading the file back returns the inserted
// place.
TEST_F(RankingFiles, ClearedAndOneResultAreWrittenByteForByte)
{
    g_Ranking.Clear();
    ASSERT_TRUE(g_Ranking.SaveFor(2, "data\\stg4\\Stage01."));
    const Bytes cleared = ReadAllBytes("user_data\\free\\Stage01.rkg");
    EXPECT_EQ(cleared.size(), 2096u);
    EXPECT_EQ(cleared, RankingBytes(410, kOrders, kRankLists));

    g_Ranking.m_vLists[0].Insert(cString("abc"), 1234);
    ASSERT_TRUE(g_Ranking.SaveFor(2, "data\\stg4\\Stage01."));
    ByteWriter w;
    w.Int(410).Int(0).Int(0).Int(5);
    PutList(w, 1, kRankPlaces, "abc", 1234);
    for (int i = 1; i < kRankLists; ++i) PutList(w, kOrders[i], kRankPlaces);
    EXPECT_EQ(ReadAllBytes("user_data\\free\\Stage01.rkg"), w.Get());
    EXPECT_EQ(w.Get().size(), 2100u);

    g_Ranking.Clear();
    ASSERT_TRUE(g_Ranking.LoadFor(2, "data\\stg4\\Stage01."));
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].strName.Std(), "abc");
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].nValue, 1234);
}

// How many lists a loaded ranking has depends on the file's version as well as on what the file
// stores.
TEST_F(RankingFiles, ListAndPlaceCountsByVersion)
{
    // Version 180 with three lists reads as five, lists 3 and 4 empty and larger first.
    WriteAllBytes("user_data\\free\\old.rkg", RankingBytes(180, kOrders, 3));
    ASSERT_TRUE(g_Ranking.LoadFor(2, "old."));
    ASSERT_EQ(g_Ranking.m_vLists.GetSize(), 5);
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(g_Ranking.m_vLists[i].m_nOrder, 1);
        EXPECT_EQ(g_Ranking.m_vLists[i].m_vEntries.GetSize(), kRankPlaces);
    }
    // Version 180 with seven lists keeps five.
    WriteAllBytes("user_data\\free\\old7.rkg", RankingBytes(180, kOrders, 7));
    ASSERT_TRUE(g_Ranking.LoadFor(2, "old7."));
    EXPECT_EQ(g_Ranking.m_vLists.GetSize(), 5);
    // Version 410 keeps seven lists, or 25 places, as stored.
    WriteAllBytes("user_data\\free\\seven.rkg", RankingBytes(410, kOrders, 7));
    ASSERT_TRUE(g_Ranking.LoadFor(2, "seven."));
    EXPECT_EQ(g_Ranking.m_vLists.GetSize(), 7);
    WriteAllBytes("user_data\\free\\long.rkg", RankingBytes(410, kOrders, 5, 25));
    ASSERT_TRUE(g_Ranking.LoadFor(2, "long."));
    EXPECT_EQ(g_Ranking.m_vLists[4].m_vEntries.GetSize(), 25);
}

// A missing file, or mode 3, makes LoadFor return false and clears what was loaded before.
TEST_F(RankingFiles, AMissingFileOrAModeWithoutFilesClears)
{
    g_Ranking.m_vLists[0].Insert(cString("x"), 1);
    EXPECT_FALSE(g_Ranking.LoadFor(2, "none."));
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].bRegistered, 0);
    g_Ranking.m_vLists[0].Insert(cString("x"), 1);
    EXPECT_FALSE(g_Ranking.LoadFor(3, "none."));
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].bRegistered, 0);
    EXPECT_FALSE(g_Ranking.SaveFor(3, "none."));
    EXPECT_FALSE(g_Ranking.SaveFor(0, "none.")) << "user_data\\story\\ does not exist here";
}

// Every damaged case makes LoadFor return false, leave five cleared lists, rename the file to
// ".damaged" with its bytes unchanged and show one message naming the path. The 1000-byte cut ends
// inside the third list: the header and two lists take 16 + 2 × 416 = 848 bytes, its place count
// ends at 864, and 136 more bytes stop partway through the seventh place.
TEST_F(RankingFiles, DamagedFilesAreSetAsideAndTheRankingCleared)
{
    const Bytes whole = RankingBytes(410, kOrders, 5);
    ByteWriter named;
    // One list with one registered place of value 5, whose name length field of 4 is followed by
    // only two bytes.
    named.Int(410).Int(0).Int(0).Int(1).Int(1).Int(1).Int(0).Int(1).Int(2).Int(1).Int(5).Int(1).Int(4);
    named.Raw(Bytes{'a', 'b'});  // a name of 3 bytes and its NUL cut after two
    const struct {
        const char* pszWhat;
        Bytes bytes;
    } cases[] = {
        {"negative list count", ByteWriter().Int(410).Int(0).Int(0).Int(-1).Get()},
        {"over-large list count", ByteWriter().Int(410).Int(0).Int(0).Int(0x7FFFFFFF).Get()},
        {"over-large place count", ByteWriter().Int(410).Int(0).Int(0).Int(1).Int(1).Int(1).Int(0).Int(100000).Get()},
        {"cut name", named.Get()},
        {"cut mid-entry", Bytes(whole.begin(), whole.begin() + 1000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        WriteAllBytes("user_data\\free\\bad.rkg", c.bytes);
        g_Ranking.m_vLists[0].Insert(cString("x"), 1);
        MessageBoxWatcher watcher;
        EXPECT_FALSE(g_Ranking.LoadFor(2, "data\\stg4\\bad."));
        EXPECT_EQ(g_Ranking.m_vLists.GetSize(), 5);
        EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].bRegistered, 0);
        EXPECT_FALSE(FileExists("user_data\\free\\bad.rkg"));
        EXPECT_EQ(ReadAllBytes("user_data\\free\\bad.rkg.damaged"), c.bytes);
        const std::vector<SeenMessageBox> seen = watcher.Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "user_data\\free\\bad.rkg が破損しています！");
    }
}

// Opening the file with no sharing blocks SaveFor. The failed save returns false and leaves the
// old bytes on disk, while the ranking in memory keeps the new result.
TEST_F(RankingFiles, AFailedSaveLeavesTheOldFileWhole)
{
    g_Ranking.m_vLists[0].Insert(cString("old"), 5);
    ASSERT_TRUE(g_Ranking.SaveFor(2, "held."));
    const Bytes before = ReadAllBytes("user_data\\free\\held.rkg");
    HANDLE hHeld = CreateFileA("user_data\\free\\held.rkg", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    g_Ranking.m_vLists[0].Insert(cString("new"), 9);
    EXPECT_FALSE(g_Ranking.SaveFor(2, "held."));
    CloseHandle(hHeld);
    EXPECT_EQ(ReadAllBytes("user_data\\free\\held.rkg"), before);
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].strName.Std(), "new") << "memory keeps the new result";
}

// Modes 0, 1 and 2 map to the story, challenge and free folders. The stage key's folders are
// dropped and "rkg" follows its final dot. Any other mode, or a path over MAX_PATH such as the
// 300-character stem, returns FALSE and leaves the buffer untouched.
TEST(RankingPath, FromTheStageKey)
{
    const std::string longStem(300, 'a');
    const struct {
        int nMode;
        std::string stage;
        BOOL bMade;
        const char* pszPath;
    } cases[] = {
        {0, "data\\stg4\\Stage01.", TRUE, "user_data\\story\\Stage01.rkg"},
        {1, "data\\stg4\\c03.", TRUE, "user_data\\challenge\\c03.rkg"},
        {2, "boss.", TRUE, "user_data\\free\\boss.rkg"},
        {3, "boss.", FALSE, "untouched"},
        {-1, "boss.", FALSE, "untouched"},
        {2, "data\\" + longStem + ".", FALSE, "untouched"},
    };
    for (const auto& c : cases) {
        char szOut[MAX_PATH] = "untouched";
        EXPECT_EQ(MakeRankingPath(szOut, c.nMode, c.stage.c_str()), c.bMade) << c.stage;
        EXPECT_STREQ(szOut, c.pszPath) << c.stage;
    }
}

// Times are in hundredths: 123456 is 1234 s and 56, so "20:34.56", and minutes are not capped at
// 100. nDigits is a minimum width that leaves out the sign, with zeros or spaces as padding and a
// "+" for non-negative values when bPlus is set; longer numbers print in full. CountDigits ignores
// the sign, so 0 gives 1 and INT_MIN gives 10.
TEST(RankingTexts, TimesNumbersAndDigits)
{
    const struct {
        int nTime;
        const char* pszText;
    } times[] = {{123456, "20:34.56"}, {5, "00:00.05"}, {600000, "100:00.00"}, {0, "00:00.00"}};
    for (const auto& t : times) {
        cString text;
        TimeToText(&text, t.nTime);
        EXPECT_EQ(text.Std(), t.pszText) << t.nTime;
    }
    const struct {
        int nValue, nDigits;
        BOOL bZero, bPlus;
        const char* pszText;
    } ints[] = {
        {7, 3, TRUE, FALSE, "007"},   {7, 3, FALSE, FALSE, "  7"},         {-7, 3, TRUE, FALSE, "-007"},
        {0, 0, FALSE, TRUE, "+0"},    {0, 3, FALSE, FALSE, "  0"},         {1234, 2, FALSE, FALSE, "1234"},
        {-2147483647 - 1, 0, FALSE, FALSE, "-2147483648"},                  {5, 2, TRUE, TRUE, "+05"},
    };
    for (const auto& i : ints) {
        cString text;
        IntToText(&text, i.nValue, i.nDigits, i.bZero, i.bPlus);
        EXPECT_EQ(text.Std(), i.pszText) << i.nValue;
    }
    const int digits[][2] = {{0, 1}, {-5, 1}, {9, 1}, {10, 2}, {-100, 3}, {2147483647, 10}, {-2147483647 - 1, 10}};
    for (const auto& d : digits) EXPECT_EQ(CountDigits(d[0]), d[1]) << d[0];
    EXPECT_EQ((cVector<int>{-1, 3, -1, -1, 0}.CountOf(-1)), 3);
}

}  // namespace
