/*
 * Checks the save record's binary file format and its slot handling inside a temporary story
 * folder. The fixture swaps in a small world map and System record and restores them afterwards.
 * Small() and SmallBytes() describe the same record, once as an object and once as its exact
 * bytes, so a save can be compared byte for byte. The other tests read files in older versions and
 * cut or damaged files, and check the result codes, the message box and the renamed file on
 * damage, the lives rules on load, Validate's clamping and Reset.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "file_bytes.h"
#include "message_box_watcher.h"
#include "recordfile.h"
#include "report_fixture.h"
#include "save_data.h"
#include "system.h"
#include "worldmap.h"

namespace {

// A story folder in the test's temporary folder, a 20 x 10 world map starting at (3, 4)
// and a System record with 2 challenge worlds and story lives 5 (infinite off).
class SaveDataTest : public ReportFixture {
protected:
    void SetUp() override
    {
        // The base setup runs first so m_folder exists before the current folder moves into it.
        // From then on every relative path, such as user_data\\story, lands in the test's own
        // folder.
        ReportFixture::SetUp();
        m_pCwd.reset(new ScopedCurrentFolder(m_folder.Path()));
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\story", nullptr);
        CreateDirectoryA("user_data\\challenge", nullptr);
        // The globals are copied before they are changed, so TearDown can put them back for later
        // tests.
        m_map = g_WorldMap;
        m_system = g_System;
        g_WorldMap.m_nWidth = 20;
        g_WorldMap.m_nHeight = 10;
        g_WorldMap.m_nStartX = 3;
        g_WorldMap.m_nStartY = 4;
        g_System.m_nChallengeWorlds = 2;
        // The lives and infinite-lives lists are indexed alike. The slot tests read entry 0 for
        // the story (5 lives) and entry 1 for the challenge (7 lives).
        g_System.m_vnLives.assign({5, 7, 9, 99});
        g_System.m_vbInfiniteLives.assign({0, 0, 0, 1});
        // Fresh headers, so a slot's valid flag and time in one test come only from that test's
        // own saves.
        g_SaveSlotInfo.assign(kSaveSlotCount, cSaveSlotInfo());
    }
    void TearDown() override
    {
        g_WorldMap = m_map;
        g_System = m_system;
        // The current folder is restored before the base teardown, which owns the temporary
        // folder.
        m_pCwd.reset();
        ReportFixture::TearDown();
    }

    // A small record: no stock, one best score, the two world results, a few values.
    static cSaveData Small()
    {
        cSaveData s;
        // Zero players gives the empty stock list, which SmallBytes writes as a stock count of 0.
        s.SetPlayerCount(0);
        s.m_nMapX = 5;
        s.m_nMapY = 6;
        s.m_nWorld = 2;
        s.m_nStage = 3;
        s.m_nStartLives = 5;
        s.m_nLives = 4;
        s.m_nScore = 1234;
        s.m_nWalkerDir = 3;
        s.m_nSaveSlot = 7;
        s.m_bAutoSave = 1;
        s.m_nRankingItem = 2;
        s.m_strStageStem.Set("data\\stg4\\w1.");
        s.m_vBest.resize(1);
        s.m_vBest[0].m_nBest = 900;
        s.m_vBest[0].m_strStem.Set("data\\stg4\\w1.");
        s.m_vWorldResults.resize(2);
        s.m_vWorldResults[1].m_bCleared = 1;
        s.m_vWorldResults[1].m_nBest = 77;
        // Only the last of the 256 common variables is set, so SmallBytes writes 255 zeros and
        // then -3.
        s.m_vCommonVars[255] = -3;
        s.m_SaveTime.wYear = 2026;
        s.m_SaveTime.wMonth = 12;
        s.m_SaveTime.wDay = 14;
        s.m_SaveTime.wHour = 9;
        s.m_SaveTime.wMinute = 5;
        return s;
    }

    std::unique_ptr<ScopedCurrentFolder> m_pCwd;
    cEdWorldMap m_map;
    cEdSystem m_system;
};

// Writes by hand the exact bytes that Small() must save. These are version 410, 28 int fields, a
// count of 2 strings and the save time as 8 shorts. Then come the stock, best-score and
// world-result records and the two lists of 1000 world flags and 256 common variables. nPageSlot
// fills field 4, which a save always writes as 0.
Bytes SmallBytes(int nPageSlot = 0)
{
    ByteWriter w;
    w.Int(410).Int(28);
    // Fields 2-3 hold the map cell 5, 6 and fields 6-7 hold world 2, stage 3. Fields 8-10 hold
    // start lives, lives and score, and field 20 the walker direction 3. Field 25 holds slot 7,
    // field 26 auto save and field 28 ranking item 2.
    const int fields[28] = {0, 5, 6, nPageSlot, 0, 2, 3, 5, 4, 1234, 0, 0, 0, 0,
                            0, 0, 0, 0, 0, 3,         0, 0, 0, 1, 7, 1, 0, 2};
    for (int f : fields) w.Int(f);
    // Each string is a 4-byte length followed by its characters and a terminator, so the
    // 13-character stem takes 14 bytes. The stage stem comes first and the player name second.
    w.Int(2).Str("data\\stg4\\w1.").Str("aaa");
    // The SYSTEMTIME members in declaration order, with the day of week left at 0.
    const int16_t time[8] = {2026, 12, 0, 14, 9, 5, 0, 0};
    for (int16_t t : time) w.Short(t);
    w.Int(0);                                           // stock
    w.Int(1).Int(1).Int(900).Int(1).Str("data\\stg4\\w1.");  // best scores
    w.Int(2).Int(2).Int(0).Int(0).Int(0).Int(2).Int(1).Int(77).Int(0);  // world results
    w.Int(1000).Int(1);
    for (int i = 1; i < 1000; ++i) w.Int(0);
    w.Int(256);
    for (int i = 0; i < 255; ++i) w.Int(0);
    w.Int(-3);
    return w.Get();
}

TEST_F(SaveDataTest, ASmallRecordIsWrittenByteForByteAndReadsBackEqual)
{
    cSaveData s = Small();
    // Save answers 1 on success, and the whole file must equal SmallBytes.
    ASSERT_EQ(1, s.Save("small.dat"));
    EXPECT_EQ(SmallBytes(), ReadAllBytes("small.dat"));

    cSaveData back;
    ASSERT_EQ(kSaveLoaded, cSaveData::ReadFile("small.dat", &back));
    EXPECT_EQ(1234, back.m_nScore);
    EXPECT_EQ(3, back.m_nWalkerDir);
    EXPECT_STREQ("data\\stg4\\w1.", back.m_strStageStem.GetStr());
    ASSERT_EQ(2, back.m_vWorldResults.GetSize());
    EXPECT_EQ(77, back.m_vWorldResults[1].m_nBest);
    EXPECT_EQ(-3, back.m_vCommonVars[255]);
    EXPECT_EQ(14, back.m_SaveTime.wDay);
    EXPECT_EQ(0, back.m_vStock.GetSize());
}

TEST_F(SaveDataTest, TheWorldMapPageIsNeverWritten)
{
    // Field 4 carries 0x12345678 into the record. Saving again must write 0 there, so the rewrite
    // equals SmallBytes().
    WriteAllBytes("page.dat", SmallBytes(0x12345678));
    cSaveData s;
    ASSERT_EQ(kSaveLoaded, cSaveData::ReadFile("page.dat", &s));
    ASSERT_EQ(1, s.Save("again.dat"));
    EXPECT_EQ(SmallBytes(), ReadAllBytes("again.dat"));
}

TEST_F(SaveDataTest, AStockRecordCarriesThePlayerEntry)
{
    cSaveData s = Small();
    // Two players make two stock entries. Entry 1 carries a character entry with a non-ASCII name,
    // which must survive the round trip.
    s.SetPlayerCount(2);
    s.m_vStock[1].m_nHP = 42;
    s.m_vStock[1].m_Chara.m_nHp = 333;
    s.m_vStock[1].m_Chara.m_strName.Set("勇者");
    ASSERT_EQ(1, s.Save("stock.dat"));
    cSaveData back;
    ASSERT_EQ(kSaveLoaded, cSaveData::ReadFile("stock.dat", &back));
    ASSERT_EQ(2, back.m_vStock.GetSize());
    EXPECT_EQ(42, back.m_vStock[1].m_nHP);
    EXPECT_EQ(333, back.m_vStock[1].m_Chara.m_nHp);
    EXPECT_STREQ("勇者", back.m_vStock[1].m_Chara.m_strName.GetStr());
}

TEST_F(SaveDataTest, AVersion190FileReadsWithDefaultsAndWritesBackAs410)
{
    ByteWriter w;
    // Version 190 stores 25 fields. The reader must place each one at its field number and leave
    // the missing fields 20, 22 and 23 at their defaults.
    w.Int(190).Int(25);
    // Fields 1..19, 21, 24..28 (20, 22, 23 came later).
    const int fields[25] = {1, 5, 6, 0, 2, 1, 1, 5, 4, 10, 20, 30, 40, 50, 60, 70, 1, 8, 0, 1, 2, 9, 1, 1, 4};
    for (int f : fields) w.Int(f);
    w.Int(2).Str("st.").Str("bob");
    for (int i = 0; i < 8; ++i) w.Short(0);
    w.Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteAllBytes("old.dat", w.Get());

    cSaveData s;
    ASSERT_EQ(kSaveLoaded, cSaveData::ReadFile("old.dat", &s));
    // Fields 15 and 16 hold 60 and 70. Finding them as result HP and SP shows the later fields
    // were not shifted by the missing ones.
    EXPECT_EQ(60, s.m_nResultHP);
    EXPECT_EQ(70, s.m_nResultSP);
    EXPECT_EQ(0, s.m_bBgmLoop);  // stored as 0 in field 19
    EXPECT_EQ(1, s.m_bBackToMap);
    // Field 20, the walker direction, is absent in this version, so it reads as 0.
    EXPECT_EQ(0, s.m_nWalkerDir);
    EXPECT_EQ(0, s.m_nPrevMapX);
    EXPECT_EQ(2, s.m_nWorldsOpened);
    EXPECT_EQ(9, s.m_nSaveSlot);
    EXPECT_EQ(4, s.m_nRankingItem);
    EXPECT_STREQ("bob", s.m_strPlayerName.GetStr());
    EXPECT_EQ(kCommonVarCount, s.m_vCommonVars.GetSize());
    EXPECT_EQ(kWorldFlagCount, s.m_vWorldCleared.GetSize());

    ASSERT_EQ(1, s.Save("new.dat"));
    const Bytes b = ReadAllBytes("new.dat");
    ASSERT_GT(b.size(), 8u);
    // However old the source, a save writes version 410 with all 28 fields.
    EXPECT_EQ(410, *reinterpret_cast<const int32_t*>(&b[0]));
    EXPECT_EQ(28, *reinterpret_cast<const int32_t*>(&b[4]));
}

TEST_F(SaveDataTest, OlderVersionsGetTheirDefaults)
{
    ByteWriter w;
    // With every stored field set to 1, each expectation below tells a present field from a
    // defaulted one.
    w.Int(160).Int(20);  // fields 1..14, 17, 18, 24, 25, 27, 28
    for (int i = 0; i < 20; ++i) w.Int(1);
    w.Int(2).Str("").Str("");
    for (int i = 0; i < 8; ++i) w.Short(0);
    w.Int(0).Int(0).Int(0).Int(0).Int(0);
    WriteAllBytes("v160.dat", w.Get());
    cSaveData s;
    // A nonzero value is set first, so reading 0 afterwards shows the reader resets field 15 when
    // the version lacks it.
    s.m_nResultHP = 9;
    ASSERT_EQ(kSaveLoaded, cSaveData::ReadFile("v160.dat", &s));
    // Field 19 is absent here and defaults to 1. Field 26 is absent and gives auto save 0, while
    // field 28 is present and gives the stored 1.
    EXPECT_EQ(1, s.m_bBgmLoop);
    EXPECT_EQ(0, s.m_bAutoSave);
    EXPECT_EQ(0, s.m_nResultHP);
    EXPECT_EQ(1, s.m_nRankingItem);
}

// Every cut of a valid file, and counts made negative, huge or past the end, are refused:
// the record read into stays as it was.
TEST_F(SaveDataTest, TruncatedAndDamagedFilesAreRefusedWithoutTouchingTheRecord)
{
    cSaveData s = Small();
    // One player adds a stock record, so the cuts also fall inside it.
    s.SetPlayerCount(1);
    ASSERT_EQ(1, s.Save("whole.dat"));
    const Bytes whole = ReadAllBytes("whole.dat");

    cSaveData live = Small();
    // A marker value: any failed read that wrote into the record would change it.
    live.m_nScore = 4711;
    // Every cut through the records and strings; inside the two plain int lists at the end
    // (the flags and the variables, refused by their counts alike) every 97th and the last 8.
    const size_t nLists = whole.size() - 4 * (1 + kWorldFlagCount + 1 + kCommonVarCount);
    for (size_t n = 0; n < whole.size(); ++n) {
        // Every cut is tried up to 8 bytes into the flag list. Past that, only multiples of 97 and
        // the last 8 cuts are tried, which still covers both ends of the lists.
        if (n > nLists + 8 && n + 8 < whole.size() && n % 97 != 0) continue;
        WriteAllBytes("cut.dat", Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
        // n stays below the whole size, so even the file missing only its final byte must be
        // refused.
        ASSERT_EQ(kSaveDamaged, cSaveData::ReadFile("cut.dat", &live)) << n;
    }
    EXPECT_EQ(4711, live.m_nScore);

    // Offsets of counts in the small file: the field count, the string count, the first
    // string's length, the stock count, the best-score count, the flag count.
    const Bytes small = SmallBytes();
    // 8 header bytes plus 28 fields of 4 bytes gives 120.
    const size_t nStrings = 8 + 28 * 4;
    // 120 + 4 (string count) + 4 + 14 (stem) + 4 + 4 ("aaa" with terminator) + 16 (time) gives
    // 166.
    const size_t nStock = nStrings + 4 + 4 + 14 + 4 + 4 + 16;
    const size_t nBest = nStock + 4;
    // 170 + 4 (best count) + 12 (three ints) + 4 + 14 (stem) + 36 (world-result count and 8 ints)
    // gives 240.
    const size_t nFlags = nBest + 4 + 12 + 4 + 14 + 4 + 32;
    ASSERT_EQ(1000, *reinterpret_cast<const int32_t*>(&small[nFlags]));
    const size_t offsets[] = {4, nStrings, nStrings + 4, nStock, nBest, nFlags};
    // The values are negative, largest, merely huge and zero. A value equal to the stored one,
    // such as the stock count 0, is skipped because it changes nothing.
    const int32_t values[] = {-1, 0x7FFFFFFF, 0x01000000, 0};
    for (size_t at : offsets) {
        for (int32_t v : values) {
            Bytes bad = small;
            const int32_t original = *reinterpret_cast<const int32_t*>(&bad[at]);
            if (v == original) continue;
            if (v == 0 && at != nStrings + 4) continue;  // a string length of 0 is damaged too
            memcpy(&bad[at], &v, 4);
            WriteAllBytes("bad.dat", bad);
            EXPECT_EQ(kSaveDamaged, cSaveData::ReadFile("bad.dat", &live)) << at << " " << v;
        }
    }
    EXPECT_EQ(4711, live.m_nScore);
}

TEST_F(SaveDataTest, LoadSlotTellsAMissingFromADamagedFileAndKeepsTheLiveRecord)
{
    cSaveData live = Small();
    live.m_nScore = 99;
    // No file exists yet, so the result is missing rather than damaged.
    EXPECT_EQ(kSaveMissing, live.LoadSlot(4));
    // Slot 4 is Story05.dat. These bytes hold version 410 and then only half of the field count.
    WriteAllBytes(MakeStoryPath(4).GetStr(), Bytes{0x9a, 1, 0, 0, 28, 0});
    {
        // The damaged file is set aside beside itself, with one box naming it.
        MessageBoxWatcher watcher;
        // Inside the watcher, so the single box this load raises is captured.
        EXPECT_EQ(kSaveDamaged, live.LoadSlot(4));
        const std::vector<SeenMessageBox> seen = watcher.Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "user_data\\story\\Story05.dat が破損しています！");
    }
    // The damaged file was renamed with .damaged appended and keeps its bytes.
    EXPECT_FALSE(FileExists(MakeStoryPath(4).GetStr()));
    EXPECT_EQ(ReadAllBytes("user_data\\story\\Story05.dat.damaged"), (Bytes{0x9a, 1, 0, 0, 28, 0}));
    EXPECT_EQ(99, live.m_nScore);
    // Index 99 is past the last slot, Story99 (index 98), so it answers missing. So does the
    // challenge file, which is not yet written.
    EXPECT_EQ(kSaveMissing, live.LoadSlot(99));
    EXPECT_EQ(kSaveMissing, live.LoadChallenge());
}

TEST_F(SaveDataTest, SlotSaveAndLoadWithTheLivesRules)
{
    // Paths are one-based and two-digit: index 0 is Story01 and index 98 is Story99.
    EXPECT_STREQ("user_data\\story\\Story01.dat", MakeStoryPath(0).GetStr());
    EXPECT_STREQ("user_data\\story\\Story99.dat", MakeStoryPath(98).GetStr());

    cSaveData s = Small();
    s.m_nLives = kInfiniteLives;
    // SaveSlot also fills the slot's header, marking it valid and stamping it with the save time.
    ASSERT_EQ(1, s.SaveSlot(2));
    EXPECT_EQ(1, g_SaveSlotInfo[2].m_bValid);
    EXPECT_NE(0, g_SaveSlotInfo[2].m_Time.wYear);
    EXPECT_TRUE(FileExists("user_data\\story\\Story03.dat"));

    cSaveData live;
    ASSERT_EQ(kSaveLoaded, live.LoadSlot(2));
    EXPECT_EQ(5, live.m_nLives);  // infinite lives turned off since: the story's initial lives
    EXPECT_EQ(1234, live.m_nScore);

    // With the story's entry 0 infinite, a load sets both lives and start lives to kInfiniteLives,
    // whatever was stored.
    g_System.m_vbInfiniteLives[0] = 1;
    ASSERT_EQ(kSaveLoaded, live.LoadSlot(2));
    EXPECT_EQ(kInfiniteLives, live.m_nLives);
    EXPECT_EQ(kInfiniteLives, live.m_nStartLives);

    s.m_nLives = kInfiniteLives;
    // The challenge file is written directly. LoadChallenge uses entry 1, which is 7 lives and not
    // infinite.
    ASSERT_EQ(1, s.Save(g_pszChallengePath));
    ASSERT_EQ(kSaveLoaded, live.LoadChallenge());
    EXPECT_EQ(7, live.m_nLives);

    // Slots below 0 or past 98 are refused with 0.
    EXPECT_EQ(0, s.SaveSlot(-1));
    EXPECT_EQ(0, s.SaveSlot(99));
}

TEST_F(SaveDataTest, AFailedSlotSaveKeepsTheOldFileAndHeader)
{
    cSaveData s = Small();
    ASSERT_EQ(1, s.SaveSlot(0));
    const Bytes before = ReadAllBytes(MakeStoryPath(0).GetStr());
    const SYSTEMTIME headerTime = g_SaveSlotInfo[0].m_Time;
    const SYSTEMTIME recordTime = s.m_SaveTime;

    // The file is opened with no sharing, so it can't be replaced and the next SaveSlot must fail.
    HANDLE hHeld = CreateFileA(MakeStoryPath(0).GetStr(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    // The pause makes any new save time differ from the old one, so unchanged times below prove
    // that neither the header nor the record was stamped.
    Sleep(20);
    s.m_nScore = 5;
    EXPECT_EQ(0, s.SaveSlot(0));
    CloseHandle(hHeld);

    EXPECT_EQ(before, ReadAllBytes(MakeStoryPath(0).GetStr()));
    EXPECT_EQ(0, memcmp(&headerTime, &g_SaveSlotInfo[0].m_Time, sizeof(SYSTEMTIME)));
    EXPECT_EQ(0, memcmp(&recordTime, &s.m_SaveTime, sizeof(SYSTEMTIME)));
    EXPECT_EQ(1, g_SaveSlotInfo[0].m_bValid);
}

TEST_F(SaveDataTest, SlotHeadersAreValidOnlyForWholeFiles)
{
    cSaveData s = Small();
    // This file is written through Save, not SaveSlot. Its header comes from reading the file, so
    // slot 5 is valid too.
    ASSERT_EQ(1, s.Save(MakeStoryPath(5).GetStr()));
    ASSERT_EQ(1, s.SaveSlot(0));
    // Version 410 followed by a field count of -1. This is damaged, so LoadSlotInfos shows one box
    // and sets the file aside.
    WriteAllBytes(MakeStoryPath(6).GetStr(), Bytes{0x9a, 1, 0, 0, 0xff, 0xff, 0xff, 0xff});

    cVector<cSaveSlotInfo> headers;
    {
        MessageBoxWatcher watcher;
        LoadSlotInfos(headers);
        EXPECT_EQ(watcher.Seen().size(), 1u);
    }
    EXPECT_TRUE(FileExists("user_data\\story\\Story07.dat.damaged"));
    ASSERT_EQ(kSaveSlotCount, headers.GetSize());
    EXPECT_EQ(1, headers[0].m_bValid);
    EXPECT_EQ(1, headers[5].m_bValid);
    EXPECT_EQ(0, headers[6].m_bValid);
    EXPECT_EQ(0, headers[1].m_bValid);
    // The date prints as year/month/day and a zero-padded hour:minute, ending in a line break. An
    // invalid header prints empty.
    EXPECT_STREQ("2026/12/14 09:05\n", headers[5].PrintDate().GetStr());
    EXPECT_STREQ("", headers[1].PrintDate().GetStr());
}

TEST_F(SaveDataTest, ValidateBringsStoredValuesIntoRange)
{
    const struct {
        int x, y, slot, autosave, item, opened;
        int wantX, wantY, wantSlot, wantAuto, wantItem, wantOpened;
    } cases[] = {
        {5, 6, 7, 1, 2, 2, 5, 6, 7, 1, 2, 2},
        {20, 10, 98, 1, 4, 1, 3, 4, 98, 1, 4, 1},     // position past the map: start cell
        {-1, -5, 0, 0, 0, 3, 3, 4, 0, 0, 0, 2},       // negative cell; worlds opened above the count
        {0, 0, 99, 1, 5, 0, 0, 0, -1, 0, 0, 1},       // slot past 98: none, auto save off
        {0, 0, -7, 1, -1, -4, 0, 0, -1, 0, 0, 1},
    };
    // Map cell 20, 10 equals the width and height, so it lies outside the map and goes to the
    // start cell (3, 4), as does any negative coordinate. Slots outside 0..98 become -1 and turn
    // auto save off. Ranking items outside 0..4 become 0, and worlds opened is held to 1..2.
    for (const auto& c : cases) {
        cSaveData s;
        s.m_nMapX = c.x;
        s.m_nMapY = c.y;
        s.m_nSaveSlot = c.slot;
        s.m_bAutoSave = c.autosave;
        s.m_nRankingItem = c.item;
        s.m_nWorldsOpened = c.opened;
        s.m_vCommonVars.resize(3);
        s.m_vWorldCleared.resize(1200);
        // The results are cut to the 2 challenge worlds and the common variables grown to their
        // full count, while all 1200 world flags are kept.
        s.m_vWorldResults.resize(40);
        s.Validate();
        EXPECT_EQ(c.wantX, s.m_nMapX) << c.x;
        EXPECT_EQ(c.wantY, s.m_nMapY) << c.y;
        EXPECT_EQ(c.wantSlot, s.m_nSaveSlot) << c.slot;
        EXPECT_EQ(c.wantAuto, s.m_bAutoSave) << c.slot;
        EXPECT_EQ(c.wantItem, s.m_nRankingItem) << c.item;
        EXPECT_EQ(c.wantOpened, s.m_nWorldsOpened) << c.opened;
        EXPECT_EQ(kCommonVarCount, s.m_vCommonVars.GetSize());
        EXPECT_EQ(1200, s.m_vWorldCleared.GetSize());
        EXPECT_EQ(2, s.m_vWorldResults.GetSize());
    }
}

TEST_F(SaveDataTest, ResetStartsANewGame)
{
    cSaveData s = Small();
    // Reset leaves one stock entry, only world 0 cleared and opened, no slot, the default name and
    // no best scores.
    s.Reset();
    EXPECT_EQ(0, s.m_nScore);
    EXPECT_EQ(1, s.m_vStock.GetSize());
    EXPECT_EQ(1, s.m_vWorldCleared[0]);
    EXPECT_EQ(0, s.m_vWorldCleared[1]);
    EXPECT_EQ(1, s.m_nWorldsOpened);
    EXPECT_EQ(-1, s.m_nSaveSlot);
    EXPECT_STREQ("aaa", s.m_strPlayerName.GetStr());
    EXPECT_TRUE(s.m_vBest.empty());
    s.SetPlayerCount(3);
    EXPECT_EQ(3, s.m_vStock.GetSize());
}

}  // namespace
