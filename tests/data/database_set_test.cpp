/*
 * Checks how cEdDatabase loads and saves its lists against files in a project folder fixture.
 * Editor loads fall back to default files or built-in lists and write copies into data\database.
 * Game loads stop at the first missing file with an error box. The per-file LoadDatabaseFile and
 * SaveDatabaseFile helpers and the value-info helpers are checked on round trips and on damaged
 * input. FileNames walks ForEachList to collect each list's file name, so several cases cover
 * every database file without naming them.
 */
#include <gtest/gtest.h>

#include "database.h"
#include "valinfo.h"
#include "file_bytes.h"
#include "message_box_watcher.h"
#include "project_folder.h"

namespace {

class DatabaseSet : public ProjectFolderFixture {
protected:
    void TearDown() override
    {
        // g_bStripCR is global, and one case sets it to 1, so it is cleared here to keep it from
        // reaching later cases.
        g_bStripCR = 0;
        ProjectFolderFixture::TearDown();
    }

    std::vector<std::string> FileNames()
    {
        std::vector<std::string> names;
        // A fresh cEdDatabase is used only to enumerate list and file-name pairs; the list
        // contents and the int argument are ignored.
        cEdDatabase().ForEachList([&](auto&, const char* pszFileName, int) { names.push_back(pszFileName); });
        return names;
    }
};

}  // namespace

TEST_F(DatabaseSet, EditorWithNoFilesUsesDefaultsAndWritesTheDataCopies)
{
    cEdDatabase db;
    // Pre-sizing m_vSound to 7 shows that, with no files, the editor load replaces the list with
    // its default of 2 entries instead of keeping what was there.
    db.m_vSound.resize(7);
    EXPECT_EQ(db.LoadAllDatabases(cEdDatabase::kEditorLoad), 1);
    EXPECT_EQ(db.m_vAnimeSet.size(), 1u);
    ASSERT_EQ(db.m_vAnime.size(), 2u);
    EXPECT_STREQ(db.m_vAnime[0].m_strName.GetStr(), "なし");
    EXPECT_STREQ(db.m_vAnime[1].m_strName.GetStr(), "アクションA");
    EXPECT_EQ(db.m_vSwordType.size(), 1u);
    EXPECT_EQ(db.m_vSound.size(), 2u);
    EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 0);
    EXPECT_EQ(db.m_vCharaEffect[1].m_nType, 1);
    // Each file the editor wrote must be at least 8 bytes, room for the version word and a count.
    // It must also start with 0x9A 0x01, which are the two low bytes of 410 (0x019A) stored
    // little-endian.
    for (const std::string& name : FileNames()) {
        const Bytes bytes = ReadAllBytes("data\\database\\" + name);
        ASSERT_GE(bytes.size(), 8u) << name;
        EXPECT_EQ(bytes[0], 0x9A);
        EXPECT_EQ(bytes[1], 0x01);
    }
}

TEST_F(DatabaseSet, EditorCopiesTheDefaultFilesIntoData)
{
    cEdDatabase source;
    // Only the Bgm list differs from the built-in defaults, so the name at index 2 shows the list
    // came from default\database.
    source.m_vBgm.resize(3);
    source.m_vBgm[2].m_strName = "曲";
    source.ForEachList([](auto& v, const char* pszFileName, int) {
        SaveDatabaseFile(v, ("default\\database\\" + std::string(pszFileName)).c_str());
    });

    cEdDatabase db;
    EXPECT_EQ(db.LoadAllDatabases(cEdDatabase::kEditorLoad), 1);
    ASSERT_EQ(db.m_vBgm.size(), 3u);
    EXPECT_STREQ(db.m_vBgm[2].m_strName.GetStr(), "曲");
    // The copies must be byte-identical to the default files for every list, not only Bgm.
    for (const std::string& name : FileNames())
        EXPECT_EQ(ReadAllBytes("data\\database\\" + name), ReadAllBytes("default\\database\\" + name)) << name;
}

TEST_F(DatabaseSet, EditorKeepsADamagedDataFileBeforeWritingOverIt)
{
    // Version 410, a count of 5, then a single int: far too short for five entries, so this data
    // file fails to load.
    const Bytes damaged = ByteWriter().Int(410).Int(5).Int(1).Get();
    WriteAllBytes("data\\database\\Sound.dat", damaged);
    cEdDatabase source;
    source.m_vSound.resize(4);
    SaveDatabaseFile(source.m_vSound, "default\\database\\Sound.dat");

    cEdDatabase db;
    EXPECT_EQ(db.LoadAllDatabases(cEdDatabase::kEditorLoad), 1);
    EXPECT_EQ(db.m_vSound.size(), 4u);
    // The unreadable data file is kept under data\work with a .damaged suffix before the default
    // copy is written over it.
    EXPECT_EQ(ReadAllBytes("data\\work\\Sound.dat.damaged"), damaged);
    EXPECT_EQ(ReadAllBytes("data\\database\\Sound.dat"), ReadAllBytes("default\\database\\Sound.dat"));
}

TEST_F(DatabaseSet, EffectNoneEntriesAlwaysHaveNoEffect)
{
    cEdDatabase source;
    // Entry 0 is the "none" entry; a type of 5 saved into the file must read back as 0.
    source.m_vCharaEffect[0].m_nType = 5;
    SaveDatabaseFile(source.m_vCharaEffect, "data\\database\\CharaEffect.dat");
    // An empty ScrEffect file still loads as a one-entry list whose entry 0 has type 0.
    SaveDatabaseFile(cVector<cEdScrEffect>(), "data\\database\\ScrEffect.dat");

    cEdDatabase db;
    db.LoadAllDatabases(cEdDatabase::kEditorLoad);
    EXPECT_EQ(db.m_vCharaEffect[0].m_nType, 0);
    ASSERT_EQ(db.m_vScrEffect.size(), 1u);
    EXPECT_EQ(db.m_vScrEffect[0].m_nType, 0);

    // The rule holds on save too: type 3 set in memory on entry 0 is written as 0.
    db.m_vCharaEffect[0].m_nType = 3;
    db.SaveAllDatabases();
    cVector<cEdCharaEffect> saved;
    ASSERT_EQ(LoadDatabaseFile(saved, "data\\database\\CharaEffect.dat"), 1);
    EXPECT_EQ(saved[0].m_nType, 0);
}

TEST_F(DatabaseSet, GameStopsAtTheFirstMissingFileWithAnErrorBox)
{
    cEdDatabase source;
    // Five entries instead of the default two, so a size of 2 after the failed load shows the load
    // stopped at Effect.dat before reaching CharaEffect.dat.
    source.m_vCharaEffect.resize(5);
    source.ForEachList([](auto& v, const char* pszFileName, int) {
        SaveDatabaseFile(v, ("data\\database\\" + std::string(pszFileName)).c_str());
    });
    DeleteFileA("data\\database\\Effect.dat");

    cEdDatabase db;
    MessageBoxWatcher watcher;
    // kGameLoad returns 0 and shows exactly one box naming the missing path. Unlike the editor
    // load, it does not recreate the file.
    EXPECT_EQ(db.LoadAllDatabases(cEdDatabase::kGameLoad), 0);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "エラー");
    EXPECT_EQ(seen[0].text, "data\\database\\Effect.dat のロードに失敗！");
    EXPECT_EQ(db.m_vCharaEffect.size(), 2u);  // not read
    EXPECT_FALSE(FileExists("data\\database\\Effect.dat"));
}

TEST_F(DatabaseSet, CarriageReturnsStayInTheEditorAndGoInTheGame)
{
    cEdDatabase source;
    // A CR LF inside a name is kept by the editor load. The game load turns it into a bare LF only
    // while g_bStripCR is 1.
    source.m_vPicture[1].m_strName = "a\r\nb";
    source.ForEachList([](auto& v, const char* pszFileName, int) {
        SaveDatabaseFile(v, ("data\\database\\" + std::string(pszFileName)).c_str());
    });
    cEdDatabase editor;
    editor.LoadAllDatabases(cEdDatabase::kEditorLoad);
    EXPECT_STREQ(editor.m_vPicture[1].m_strName.GetStr(), "a\r\nb");

    g_bStripCR = 1;
    cEdDatabase game;
    EXPECT_EQ(game.LoadAllDatabases(cEdDatabase::kGameLoad), 1);
    EXPECT_STREQ(game.m_vPicture[1].m_strName.GetStr(), "a\nb");
}

TEST_F(DatabaseSet, DamagedFilesOfEveryKindFailTheirLoadAndLeaveTheList)
{
    cEdDatabase db;
    int nChecked = 0;
    db.ForEachList([&](auto& v, const char* pszFileName, int) {
        SCOPED_TRACE(pszFileName);
        const std::string path = std::string("data\\database\\") + pszFileName;
        // Copy of the list taken before the failing read, used to check that a damaged file leaves
        // the list untouched.
        auto before = v;
        // One entry that the file cuts off after two bytes of its fixed fields.
        WriteAllBytes(path, ByteWriter().Int(410).Int(1).Int(1).Short(0).Get());
        EXPECT_EQ(LoadDatabaseFile(v, path.c_str()), 0);
        EXPECT_TRUE(v == before);
        // An empty file has not even a version word.
        WriteAllBytes(path, Bytes());
        EXPECT_EQ(LoadDatabaseFile(v, path.c_str()), 0);
        ++nChecked;
    });
    // ForEachList visits ten lists, so every database file kind goes through both damaged reads.
    EXPECT_EQ(nChecked, 10);
}

TEST_F(DatabaseSet, FileWithNoEntriesReadsAsAnEmptyList)
{
    // Version 410 and an entry count of 0 form a valid file, and the three preloaded pictures are
    // discarded.
    WriteAllBytes("data\\database\\Picture.dat", ByteWriter().Int(410).Int(0).Get());
    cVector<cEdPicture> pictures(3);
    EXPECT_EQ(LoadDatabaseFile(pictures, "data\\database\\Picture.dat"), 1);
    EXPECT_TRUE(pictures.empty());
}

TEST_F(DatabaseSet, VariableNameListsKeepTheirCountAndCarriageReturns)
{
    // 300 entries and a trailing CR LF on the last one check that the value-info file keeps both
    // the count and the raw line ending.
    cVector<cEdValInfo> names(300);
    names[299].m_strName = "最後\r\n";
    ASSERT_EQ(SaveValInfoFile(names, "data\\GValInfo.dat"), 1);
    cVector<cEdValInfo> loaded;
    ASSERT_EQ(LoadValInfoFile(loaded, "data\\GValInfo.dat"), 1);
    ASSERT_EQ(loaded.size(), 300u);
    EXPECT_STREQ(loaded[299].m_strName.GetStr(), "最後\r\n");

    // An empty list saves and reloads as empty, while a missing file makes the load return 0.
    ASSERT_EQ(SaveValInfoFile(cVector<cEdValInfo>(), "data\\GValInfo.dat"), 1);
    EXPECT_EQ(LoadValInfoFile(loaded, "data\\GValInfo.dat"), 1);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(LoadValInfoFile(loaded, "data\\missing.dat"), 0);
}

// A folder in the file's place cannot be replaced.
TEST_F(DatabaseSet, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    cEdDatabase db;
    // The first save creates every file, so Bgm.dat exists and can be replaced by a folder.
    ASSERT_EQ(db.SaveAllDatabases(), 1);
    const char kBlocked[] = "data\\database\\Bgm.dat";
    ASSERT_TRUE(DeleteFileA(kBlocked));
    ASSERT_TRUE(CreateDirectoryA(kBlocked, nullptr));
    db.m_vSound.resize(4);
    std::vector<std::string> failed;
    // With Bgm.dat now a directory, the save returns 0 and reports only that path in failed. The
    // folder is left in place, and the other files are still written, Sound.dat among them with
    // the new four-entry list.
    EXPECT_EQ(db.SaveAllDatabases(&failed), 0);
    EXPECT_EQ(failed, std::vector<std::string>{kBlocked});
    EXPECT_TRUE(GetFileAttributesA(kBlocked) & FILE_ATTRIBUTE_DIRECTORY);
    RemoveDirectoryA(kBlocked);
    cVector<cEdSound> sounds;
    ASSERT_EQ(LoadDatabaseFile(sounds, "data\\database\\Sound.dat"), 1);
    EXPECT_EQ(sounds.size(), 4u);
}
