/*
 * Tests the System record's bytes and its load rules. These cover the defaults a new record
 * writes, an unchanged round trip at version 410, and the upgrades applied when a file of an older
 * version is read. They also cover how BGM choices are clamped on writing, how short lists are
 * padded and how a truncated record is refused. OldSystemFile builds the older inputs by writing a
 * record while the global app version is temporarily set to the older number.
 */
#include <gtest/gtest.h>

#include "database.h"
#include "record_bytes.h"
#include "system.h"

namespace {

// Writes a System file of an older version: the generic part in that version's layout and
// the lists that version stored.
Bytes OldSystemFile(cEdSystem& s, int nVersion)
{
    // The temporary folder removes the file when the helper returns, after its bytes have been
    // read back.
    TempFolder folder;
    const std::string path = folder / "old.dat";
    // cRecord::Write lays out the generic part by g_nAppVersion, so the global is swapped for the
    // call and restored at the end; the lists written after it follow the order that version
    // stored.
    const int nAppVersion = g_nAppVersion;
    g_nAppVersion = nVersion;
    cFileWriter file;
    file.Open(path.c_str());
    s.cRecord::Write(file);
    s.m_vbStock.Write(file);
    cRecord::WriteVector(s.m_vStatus, file);
    s.m_vnLives.Write(file);
    // Lists that a version did not yet store are left out: infinite lives from 191, ranking from
    // 186 and BGM looping from 202.
    if (nVersion >= 191) s.m_vbInfiniteLives.Write(file);
    if (nVersion >= 186) cRecord::WriteVector(s.m_vRanking, file);
    s.m_vstrTerms.Write(file);
    s.m_vstrSE.Write(file);
    s.m_vnBgm.Write(file);
    if (nVersion >= 202) s.m_vbBgmLoop.Write(file);
    cRecord::WriteVector(s.m_vTitleMenu, file);
    cRecord::WriteVector(s.m_vMapMenu, file);
    cRecord::WriteVector(s.m_vOptionMenu, file);
    cRecord::WriteVector(s.m_vIni, file);
    file.Close();
    g_nAppVersion = nAppVersion;
    const Bytes all = ReadAllBytes(path);
    // The file's first four bytes are cut off, so the result starts with the record bytes that
    // LoadRecordBytes takes.
    return Bytes(all.begin() + 4, all.end());
}

// Copies the texts into std::string so that EXPECT_EQ compares contents and prints readable text
// on failure.
std::vector<std::string> Texts(const cVector<cString>& v)
{
    std::vector<std::string> texts;
    for (const cString& s : v) texts.push_back(s.GetStr());
    return texts;
}

}  // namespace

TEST(SystemRecord, NewRecordHasTheDefaultSettings)
{
    cEdSystem s;
    // The fixed part is int 33, then 25 ints, three bytes, six ints and an empty string; only this
    // prefix is compared byte for byte, and the lists after it are checked field by field.
    Bytes expectedFixed = ByteWriter().Int(33).Get();
    for (int n : {0, 100, 1, 0, 60, 0, 0, 1, 1, 1, 1, 1, 40, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0})
        expectedFixed = ByteWriter().Raw(expectedFixed).Int(n).Get();
    expectedFixed = ByteWriter().Raw(expectedFixed).Byte(0).Byte(0).Byte(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Str("").Get();
    const Bytes bytes = RecordBytes(s);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(expectedFixed.size())), expectedFixed);

    // A new record has 25 stock flags; the padding test later expects the same count.
    EXPECT_EQ(s.m_vbStock, cVector<BYTE>({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}));
    const char* const options[] = {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"};
    ASSERT_EQ(s.m_vOptionMenu.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_STREQ(s.m_vOptionMenu[i].m_strCaption.GetStr(), options[i]);
    EXPECT_STREQ(s.m_vStatus[4].m_strCaption.GetStr(), "人");
    EXPECT_EQ(s.m_vRanking[3].m_vbColumns, cVector<BYTE>(5, 0));
    EXPECT_STREQ(s.m_vIni[5].m_strKey.GetStr(), "FreeStage");
    EXPECT_EQ(s.m_vIni[5].m_nKind, 1);
    EXPECT_STREQ(GetFontName(s.m_nFont), "ＭＳ Ｐゴシック");
    // Index 122 names the same font as the default m_nFont, while 121 names a different one.
    EXPECT_STREQ(GetFontName(122), "ＭＳ Ｐゴシック");
    EXPECT_STREQ(GetFontName(121), "Sydnie");
}

// The values chosen differ from the defaults and hold CR LF, a backslash and non-ASCII text, so a
// rewrite matches only if every field and string survives the load.
TEST(SystemRecord, RoundTripKeepsEveryList)
{
    cEdSystem s;
    s.m_strTitle = "ゲーム";
    s.m_vstrTerms[27] = "終わり\r\n";
    s.m_vstrSE[16] = "wave\\rank.wav";
    s.m_vIni[5].m_strDefault = "stage.stg4_410";
    s.m_byTransG = 177;
    const Bytes bytes = RecordBytes(s);
    cEdSystem loaded;
    ASSERT_EQ(LoadRecordBytes(loaded, 410, bytes), 1);
    EXPECT_EQ(RecordBytes(loaded), bytes);
    EXPECT_STREQ(loaded.m_vstrTerms[27].GetStr(), "終わり\r\n");
}

// A version-180 file holds 24 terms. Loading puts two terms after t7 and two after t19, giving 28,
// and it also sets the ranking columns, the 1-up flag and the transparency values checked below.
TEST(SystemRecord, Version180InsertsTheNewTermsAndSwitchesOffTheNewColumns)
{
    cEdSystem old;
    old.m_vstrTerms.clear();
    for (int i = 0; i < 24; ++i) old.m_vstrTerms.push_back(cString(FormatString("t%d", i)));
    const Bytes bytes = OldSystemFile(old, 180);

    cEdSystem s;
    ASSERT_EQ(LoadRecordBytes(s, 180, bytes), 1);
    std::vector<std::string> expected = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "残りHP", "残りSP"};
    for (int i = 8; i <= 19; ++i) expected.push_back(FormatString("t%d", i));
    expected.push_back("リトライ");
    expected.push_back("マップへ戻る");
    for (int i = 20; i <= 23; ++i) expected.push_back(FormatString("t%d", i));
    EXPECT_EQ(Texts(s.m_vstrTerms), expected);
    EXPECT_EQ(s.m_vRanking[0].m_vbColumns, cVector<BYTE>({1, 1, 1, 0, 0}));
    EXPECT_EQ(s.m_b1UpOnClear, 1);
    // The file has no infinite-lives list before version 191, so the loaded list is the four-entry
    // default.
    EXPECT_EQ(s.m_vbInfiniteLives, cVector<int>({0, 0, 0, 1}));
    EXPECT_EQ(s.m_byTransG, 177);
    EXPECT_EQ(s.m_bColorAnimation, 1);
}

// The older layout lacks map menu entry 1 and has 19 terms and 24 stock flags. Loading restores
// the four-entry menu with the auto-save item at index 1.
TEST(SystemRecord, Version168GetsTheAutoSaveMenuAndTexts)
{
    cEdSystem old;
    old.m_vMapMenu.erase(old.m_vMapMenu.begin() + 1);
    old.m_vstrTerms.clear();
    for (int i = 0; i < 19; ++i) old.m_vstrTerms.push_back(cString(FormatString("t%d", i)));
    // Cut to 24 entries, one fewer than a new record holds.
    old.m_vbStock.resize(24);
    cEdSystem s;
    ASSERT_EQ(LoadRecordBytes(s, 168, OldSystemFile(old, 168)), 1);
    ASSERT_EQ(s.m_vMapMenu.size(), 4u);
    EXPECT_STREQ(s.m_vMapMenu[1].m_strCaption.GetStr(), "オートセーブ");
    EXPECT_STREQ(s.m_vMapMenu[2].m_strCaption.GetStr(), "もどる");
    // Terms 12 to 14 were inserted first; the later rule moved them up by two.
    EXPECT_EQ(s.m_vstrTerms[14].Std(), "オートセーブＯＮ");
    EXPECT_EQ(s.m_vstrTerms[15].Std(), "オートセーブＯＦＦ");
    EXPECT_EQ(s.m_vstrTerms[16].Std(), "保存先が不明です！一度は「セーブ」して下さい！");
    EXPECT_EQ(s.m_vstrTerms[17].Std(), "t12");
}

// Versions 250 and 261 give files of equal size for the reasons given below. Each version's reader
// must still find the auto-scroll flag in its own place.
TEST(SystemRecord, SinkOfVersions221To259HoldsOneIntMore)
{
    cEdSystem old;
    old.m_bCompatAutoScroll = 1;
    const Bytes b250 = OldSystemFile(old, 250);
    const Bytes b261 = OldSystemFile(old, 261);
    EXPECT_EQ(b250.size(), b261.size());  // one int more as the sink, one less without the giant flag
    cEdSystem s250, s261;
    ASSERT_EQ(LoadRecordBytes(s250, 250, b250), 1);
    ASSERT_EQ(LoadRecordBytes(s261, 261, b261), 1);
    EXPECT_EQ(s250.m_bCompatAutoScroll, 1);
    // The giant flag is absent from the version-250 layout, yet it loads as 1.
    EXPECT_EQ(s250.m_bCompatFlyingGiant, 1);
    EXPECT_EQ(s261.m_bCompatAutoScroll, 1);
}

// The older list lacks the first ini item. Loading inserts Direct3D at index 0 with default 1 and
// kind 0, and lowers VSync's stored default from 3 to 2.
TEST(SystemRecord, Version285GetsTheDirect3DItemFirstAndALowerVSync)
{
    cEdSystem old;
    old.m_vIni.erase(old.m_vIni.begin());
    old.m_vIni[2].m_nDefault = 3;  // VSync
    cEdSystem s;
    ASSERT_EQ(LoadRecordBytes(s, 285, OldSystemFile(old, 285)), 1);
    const char* const keys[] = {"Direct3D", "WindowMode", "Bpp", "VSync", "ShowFps", "FreeStage"};
    ASSERT_EQ(s.m_vIni.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_STREQ(s.m_vIni[i].m_strKey.GetStr(), keys[i]);
    EXPECT_EQ(s.m_vIni[0].m_nDefault, 1);
    EXPECT_EQ(s.m_vIni[0].m_nKind, 0);
    EXPECT_EQ(s.m_vIni[3].m_nDefault, 2);
    EXPECT_EQ(s.m_vIni[5].m_nKind, 1);
}

// For a version-288 file, a bitmap colour depth of 1 switches off both the colour animation and
// the invincible effect.
TEST(SystemRecord, Version288TakesTheColourAnimationFromTheBitmapFormat)
{
    cEdSystem old;
    old.m_nBmpColorDepth = 1;
    cEdSystem s;
    ASSERT_EQ(LoadRecordBytes(s, 288, OldSystemFile(old, 288)), 1);
    EXPECT_EQ(s.m_bColorAnimation, 0);
    EXPECT_EQ(s.m_bInvincibleEffect, 0);
}

TEST(SystemRecord, BgmChoicesPastTheDatabaseBecomeNone)
{
    // The global database is saved and restored, because the test shrinks it to three BGM entries.
    const cVector<cEdBgm> saved = g_Database.m_vBgm;
    g_Database.m_vBgm.resize(3);
    cEdSystem s;
    // With only indices 0 to 2 valid, writing turns 3 and -1 into 0 and keeps 2; the record itself
    // is changed, not just its bytes.
    s.m_vnBgm = {3, 2, -1, 0};
    RecordBytes(s);
    EXPECT_EQ(s.m_vnBgm, cVector<int>({0, 2, 0, 0}));
    g_Database.m_vBgm = saved;
}

// The lists are cut below their normal sizes and written at the current version. Loading pads each
// list back with default entries, and terms are padded to 28.
TEST(SystemRecord, ShortListsOfADamagedFileArePaddedAndTruncatedFilesFail)
{
    cEdSystem shortLists;
    shortLists.m_vstrTerms.resize(3);
    shortLists.m_vbStock.resize(2);
    shortLists.m_vIni.clear();
    cEdSystem s;
    ASSERT_EQ(LoadRecordBytes(s, 410, RecordBytes(shortLists)), 1);
    EXPECT_EQ(s.m_vstrTerms.size(), 28u);
    EXPECT_EQ(s.m_vstrTerms[27].Std(), "F3キーでランキングへ登録");
    EXPECT_EQ(s.m_vbStock.size(), 25u);
    EXPECT_EQ(s.m_vIni.size(), 6u);

    const Bytes whole = RecordBytes(shortLists);
    cEdSystem cut;
    // Dropping the last three bytes leaves a record that can't be read completely, so the load
    // returns 0.
    EXPECT_EQ(LoadRecordBytes(cut, 410, Bytes(whole.begin(), whole.end() - 3)), 0);
}
