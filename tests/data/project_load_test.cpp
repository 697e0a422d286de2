/*
 * Checks LoadProjectFiles, which fills the five project records from data, from default for files
 * missing in data, or from built-in values when neither has a file, writing whatever it used into
 * data. A damaged data file is moved to data\work with a .damaged suffix before default replaces
 * it, and a missing palette picture stops the whole load. WriteProject marks every file of a
 * folder with one string, so ExpectLoaded can tell which folder each record came from.
 * ProjectFolderFixture makes the project folder current, and SavedProjectRecords puts the global
 * records back after each test.
 */
#include <gtest/gtest.h>

#include "database.h"
#include "editor_records.h"
#include "file_bytes.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "project_folder.h"
#include "project_load.h"
#include "project_paths.h"
#include "saved_project_records.h"
#include "system.h"
#include "worldmap.h"

namespace {

// A project folder for the Editor's project load; the records it fills are restored after.
class ProjectLoad : public ProjectFolderFixture {
protected:
    void SetUp() override
    {
        ProjectFolderFixture::SetUp();
        for (const char* pszFolder : {"data\\stg4", "default\\stg4", "bmp", "bmp\\plt"}) CreateDirectoryA(pszFolder, nullptr);
        // Both palette pictures must exist for the load to succeed; two bytes are enough here.
        for (const char* pszPicture : {"bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp"}) WriteAllBytes(pszPicture, {0x42, 0x4D});
    }

    // Writes each project file into a folder ("data" or "default") with values marking it.
    void WriteProject(const std::string& folder, const char* pszMark, int nOldStageFile)
    {
        // Three entries with the mark on index 1, matching the checks in ExpectLoaded.
        cVector<cEdValInfo> vValInfo(3);
        vValInfo[1].m_strName = pszMark;
        ASSERT_EQ(SaveValInfoFile(vValInfo, (folder + "\\GValInfo.dat").c_str()), 1);
        cEdSystem system;
        system.m_strTitle = pszMark;
        ASSERT_EQ(system.Save((folder + "\\System.dat").c_str()), 1);
        cEdPalette palette;
        palette.m_vBlock.resize(3);
        palette.m_vBlock[2].m_strName = pszMark;
        ASSERT_EQ(palette.Save((folder + "\\CommonPalette.cplt4").c_str()), 1);
        cEdPrjOption options;
        options.m_nOldStageFile = nOldStageFile;
        ASSERT_EQ(options.Save((folder + "\\PrjOption.dat").c_str()), 1);
        cEdWorldMap map;
        map.m_strName = pszMark;
        ASSERT_EQ(map.Save((folder + "\\WorldMap.dat").c_str()), 1);
    }

    // The marks the loaded records carry.
    void ExpectLoaded(const char* pszMark, int nOldStageFile)
    {
        ASSERT_EQ(g_vValInfo.size(), 3u);
        EXPECT_STREQ(g_vValInfo[1].m_strName.GetStr(), pszMark);
        EXPECT_STREQ(g_System.m_strTitle.GetStr(), pszMark);
        ASSERT_EQ(g_CommonPalette.m_vBlock.size(), 3u);
        EXPECT_STREQ(g_CommonPalette.m_vBlock[2].m_strName.GetStr(), pszMark);
        EXPECT_EQ(g_PrjOption.m_nOldStageFile, nOldStageFile);
        EXPECT_STREQ(g_WorldMap.m_strName.GetStr(), pszMark);
        // After a load the global option pointer refers to the loaded options.
        EXPECT_EQ(g_pPrjOption, &g_PrjOption);
    }

    const char* const m_apszProjectFiles[5] = {"GValInfo.dat", "System.dat", "CommonPalette.cplt4", "PrjOption.dat",
                                               "WorldMap.dat"};

private:
    SavedProjectRecords m_savedRecords;  // put back after each test
};

}  // namespace

TEST_F(ProjectLoad, EveryFileComesFromDataWhenItIsThere)
{
    WriteProject("data", "データ", 2);
    WriteProject("default", "既定", 1);
    // Kept to show the load leaves a readable data file as it was.
    const Bytes system = ReadAllBytes("data\\System.dat");
    ASSERT_EQ(LoadProjectFiles(), 1);
    ExpectLoaded("データ", 2);
    EXPECT_EQ(ReadAllBytes("data\\System.dat"), system);
    EXPECT_FALSE(FileExists("data\\work\\System.dat.damaged"));
}

TEST_F(ProjectLoad, FilesMissingFromDataComeFromDefaultAndAreWrittenToData)
{
    WriteProject("default", "既定", 1);
    ASSERT_EQ(LoadProjectFiles(), 1);
    ExpectLoaded("既定", 1);
    for (const char* pszFile : m_apszProjectFiles) {
        SCOPED_TRACE(pszFile);
        EXPECT_EQ(ReadAllBytes(std::string("data\\") + pszFile), ReadAllBytes(std::string("default\\") + pszFile));
    }
    // A file in data\database is created although the test wrote none there.
    EXPECT_TRUE(FileExists("data\\database\\Bgm.dat"));
}

TEST_F(ProjectLoad, FilesMissingEverywhereGetTheirDefaults)
{
    g_System.m_strTitle = "古い";
    // Values other than the defaults, so the checks below show they were replaced: the value list
    // grows from 7 to 256 entries.
    g_vValInfo.resize(7);
    ASSERT_EQ(LoadProjectFiles(), 1);
    EXPECT_EQ(g_vValInfo.size(), 256u);
    cVector<cEdValInfo> written;
    ASSERT_EQ(LoadValInfoFile(written, "data\\GValInfo.dat"), 1);
    EXPECT_EQ(written.size(), 256u);
    EXPECT_EQ(written[255].m_strName.GetStr(), std::string());
    cEdSystem defaults;
    EXPECT_EQ(g_System.m_strTitle, defaults.m_strTitle);
    cEdPrjOption options;
    ASSERT_EQ(options.Load("data\\PrjOption.dat"), 1);
    // The options file written to data holds the defaults, such as find flag 1 and stage-to-placed
    // item source 2.
    EXPECT_EQ(options.m_bFindGame, 1);
    EXPECT_EQ(options.InheritSrc(kInheritStageToPlaced, kEntryItem), 2);
    for (const char* pszFile : m_apszProjectFiles) EXPECT_TRUE(FileExists(std::string("data\\") + pszFile)) << pszFile;
}

TEST_F(ProjectLoad, ADamagedDataFileIsKeptBeforeTheDefaultIsWrittenOverIt)
{
    WriteProject("data", "データ", 2);
    WriteProject("default", "既定", 1);
    Bytes damaged = ReadAllBytes("data\\WorldMap.dat");
    // Cutting five bytes off the end makes the world map unreadable while the other data files
    // still load.
    damaged.resize(damaged.size() - 5);
    WriteAllBytes("data\\WorldMap.dat", damaged);
    ASSERT_EQ(LoadProjectFiles(), 1);
    EXPECT_STREQ(g_WorldMap.m_strName.GetStr(), "既定");
    EXPECT_STREQ(g_System.m_strTitle.GetStr(), "データ");
    // The cut bytes are kept in data\work, the default copy replaces them, and the report gets at
    // least one line.
    EXPECT_EQ(ReadAllBytes("data\\work\\WorldMap.dat.damaged"), damaged);
    EXPECT_EQ(ReadAllBytes("data\\WorldMap.dat"), ReadAllBytes("default\\WorldMap.dat"));
    EXPECT_FALSE(ReportLines().empty());
}

TEST_F(ProjectLoad, TheDefaultStageIsCopiedOnlyWhenDataHasNone)
{
    WriteAllBytes("default\\stg4\\Default.stg4_410", {1, 2, 3});
    // Only the stage of the current build is copied from default; the version-300 one stays
    // behind.
    WriteAllBytes("default\\stg4\\Default.stg4_300", {4});
    ASSERT_EQ(LoadProjectFiles(), 1);
    EXPECT_EQ(ReadAllBytes("data\\stg4\\Default.stg4_410"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(FileExists("data\\stg4\\Default.stg4_300"));

    // Any default stage in data\ counts, even an older one.
    DeleteFileA("data\\stg4\\Default.stg4_410");
    WriteAllBytes("data\\stg4\\Default.stg4_300", {9});
    ASSERT_EQ(LoadProjectFiles(), 1);
    // An older default stage already in data stops the 410 copy.
    EXPECT_FALSE(FileExists("data\\stg4\\Default.stg4_410"));
}

TEST_F(ProjectLoad, AMissingPalettePictureStopsTheLoad)
{
    // With one picture gone the load returns 0 after a single box naming that file.
    DeleteFileA("bmp\\plt\\Palette2.bmp");
    MessageBoxWatcher watcher(IDOK);
    EXPECT_EQ(LoadProjectFiles(), 0);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "パレットの生成に失敗！\nbmp\\plt\\Palette2.bmp が見つかりません！");
}
