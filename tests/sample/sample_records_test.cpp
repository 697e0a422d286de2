// The sample's records load in the Editor's form and in the Game's, and the Editor writes
// them back byte for byte.
#include <gtest/gtest.h>

#include "database.h"
#include "editconfig.h"
#include "editor_records.h"
#include "file_bytes.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "prjoption.h"
#include "project_load.h"
#include "projectbitmaps.h"
#include "sample_fixture.h"
#include "saved_project_records.h"
#include "stage.h"
#include "system.h"
#include "worldmap.h"

namespace {

// The sample as current folder; the global records are restored after each test.
class SampleRecords : public SampleProjectFixture {
protected:
    // Puts the stage form back to Grids, which the Game test switches to Lists, and replaces
    // g_Stage with a default stage before the base fixture's own teardown runs. The next test then
    // starts from the default form and an empty stage.
    void TearDown() override
    {
        SetStageForm(eStageForm::Grids);
        g_Stage = cEdStage();
        SampleProjectFixture::TearDown();
    }

private:
    SavedProjectRecords m_savedRecords;  // put back after each test
};

// Every file here is read before and after the Editor's project load, and the bytes must match.
const char* const kRecordFiles[] = {
    "data\\System.dat", "data\\PrjOption.dat", "data\\GValInfo.dat", "data\\CommonPalette.cplt4",
    "data\\WorldMap.dat", "data\\stg4\\Default.stg4_410", "data\\stg4\\Sample.stg4_410",
    "data\\stg4\\c01-1.stg4_410", "e_data\\EditConfig.dat",
};

TEST_F(SampleRecords, TheEditorsProjectLoadShowsNoBoxAndChangesNoFile)
{
    // Keeps a snapshot of each file's bytes. before[i] belongs to kRecordFiles[i], and the check
    // after the load relies on that order.
    std::vector<Bytes> before;
    for (const char* pszFile : kRecordFiles) before.push_back(ReadAllBytes(pszFile));
    // Made before the load, so that any message box raised by loading the project or its bitmaps
    // is recorded.
    MessageBoxWatcher boxes;
    ASSERT_EQ(LoadProjectFiles(), 1);
    cVector<cBitmap> bitmaps;
    EXPECT_EQ(LoadProjectBitmaps(&bitmaps, "bmp\\back\\Hills.bmp", g_WorldMap.m_strBackPicture.GetStr()), 1);
    EXPECT_TRUE(boxes.Seen().empty());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(ReadAllBytes(kRecordFiles[i]), before[i]) << kRecordFiles[i];
    EXPECT_FALSE(FileExists("data\\work\\System.dat.damaged"));
    EXPECT_EQ(g_Database.m_vBgm.size(), 3u);
    EXPECT_STREQ(g_Database.m_vBgm[1].m_strPath.GetStr(), "bgm\\title.ogg");
    EXPECT_EQ(g_CommonPalette.m_vChara.size(), 4u);
    EXPECT_EQ(bitmaps[4].GetWidth(), 640);  // Character2 mirrored
}

// Loads a record file and saves it again: the Editor writes what it read.
template <class T>
void ExpectSameBytes(T& record, const std::string& path, const std::string& copy)
{
    // The copy is written from what Load read. Any field that Save drops or reorders shows up as a
    // byte difference against the source file.
    ASSERT_EQ(record.Load(path.c_str()), 1) << path;
    ASSERT_EQ(record.Save(copy.c_str()), 1);
    EXPECT_EQ(ReadAllBytes(copy), ReadAllBytes(path)) << path;
}

TEST_F(SampleRecords, LoadingAndSavingInTheEditorsFormGivesTheSameBytes)
{
    // One scratch file serves every round trip. Each save overwrites it, and each comparison reads
    // it straight after its own save.
    const std::string copy = m_folder / "copy";
    // An ASSERT inside the lambda returns only from the lambda. A list that fails to load or save
    // ends its own check, and the test goes on.
    g_Database.ForEachList([&](auto& v, const char* pszFileName, int) {
        const std::string path = std::string("data\\database\\") + pszFileName;
        ASSERT_EQ(LoadDatabaseFile(v, path.c_str()), 1) << path;
        ASSERT_EQ(SaveDatabaseFile(v, copy.c_str()), 1);
        EXPECT_EQ(ReadAllBytes(copy), ReadAllBytes(path)) << path;
    });
    cEdSystem sys;
    ExpectSameBytes(sys, "data\\System.dat", copy);
    cEdPrjOption options;
    ExpectSameBytes(options, "data\\PrjOption.dat", copy);
    ExpectSameBytes(g_CommonPalette, "data\\CommonPalette.cplt4", copy);
    cEdWorldMap map;
    ExpectSameBytes(map, "data\\WorldMap.dat", copy);
    cEditConfig config;
    ExpectSameBytes(config, "e_data\\EditConfig.dat", copy);
    cVector<cEdValInfo> vValInfo;
    // The variable-info file is read and written through free functions rather than Load and Save
    // members, so ExpectSameBytes cannot take it.
    ASSERT_EQ(LoadValInfoFile(vValInfo, "data\\GValInfo.dat"), 1);
    ASSERT_EQ(SaveValInfoFile(vValInfo, copy.c_str()), 1);
    EXPECT_EQ(ReadAllBytes(copy), ReadAllBytes("data\\GValInfo.dat"));
    // Each stage uses a fresh cEdStage, so nothing from the first stage carries into the second.
    for (const char* pszStage : {"data\\stg4\\Default.stg4_410", "data\\stg4\\Sample.stg4_410"}) {
        cEdStage stage;
        ExpectSameBytes(stage, pszStage, copy);
    }
    // c01-1 must be byte for byte the Sample stage, so Sample's round trip covers it as well.
    EXPECT_EQ(ReadAllBytes("data\\stg4\\c01-1.stg4_410"), ReadAllBytes("data\\stg4\\Sample.stg4_410"));
}

TEST_F(SampleRecords, TheGameReadsEveryRecordAndTheStageAsLists)
{
    MessageBoxWatcher boxes;
    // The databases load in the Game's mode here, unlike the Editor's project load in the first
    // test.
    ASSERT_EQ(g_Database.LoadAllDatabases(cEdDatabase::kGameLoad), 1);
    ASSERT_EQ(g_System.Load("data\\System.dat"), 1);
    EXPECT_STREQ(g_System.m_strTitle.GetStr(), "サンプルアクション");
    EXPECT_EQ(g_System.m_nChallengeWorlds, 1);
    EXPECT_EQ(g_System.m_vbInfiniteLives[0], 1);
    EXPECT_EQ(g_System.m_bTitleImage, 1);
    for (int n : g_System.m_vnBgm) EXPECT_EQ(n, 1);
    EXPECT_STREQ(g_System.m_vstrSE[14].GetStr(), "wave\\clear.wav");
    ASSERT_EQ(g_CommonPalette.LoadFile("data\\CommonPalette.cplt4"), 1);
    ASSERT_EQ(g_WorldMap.Load("data\\WorldMap.dat"), 1);
    const cEdWorldEvent* pWorld = g_WorldMap.FindEvent(13, 7);
    ASSERT_NE(pWorld, nullptr);
    EXPECT_STREQ(pWorld->m_vPages[0].m_strStartStage.GetStr(), "data\\stg4\\Sample.stg4_410");
    EXPECT_EQ(pWorld->m_vPages[0].m_nGameClear, 2);

    // The stage is read in the Game's list form; TearDown restores Grids afterwards.
    SetStageForm(eStageForm::Lists);
    cEdStage stage;
    ASSERT_EQ(stage.LoadFile("data\\stg4\\Sample.stg4_410"), 1);
    EXPECT_EQ(stage.m_nWidth, 40);
    EXPECT_EQ(stage.m_nHeight, 15);
    EXPECT_EQ(stage.m_nBgm, 2);
    ASSERT_EQ(stage.m_vBack.size(), 1u);
    EXPECT_STREQ(stage.m_vBack[0].m_strPicture.GetStr(), "bmp\\back\\Hills.bmp");
    // Starting at -1 means that a FindPlayer which leaves them unset fails the column and row
    // checks.
    int nColumn = -1, nRow = -1, nPlayers = 0;
    ASSERT_GE(stage.FindPlayer(&nColumn, &nRow), 0);
    EXPECT_EQ(nColumn, 2);
    EXPECT_EQ(nRow, 12);
    for (const cEdChara& c : stage.m_vChara) {
        // Control 0 marks the player, and the count must end at exactly one.
        nPlayers += c.m_nControl == 0;
        EXPECT_EQ(c.m_bFixFacing, 0);
        EXPECT_EQ(c.m_nAnimeSet, 1);
        // The remaining checks apply only to non-player characters.
        if (c.m_nControl == 0) continue;
        EXPECT_EQ(c.m_nForce, 1);
        EXPECT_GT(c.m_nBodyPower, 0);
        EXPECT_NE(c.m_nY, 12) << "an enemy on the floor route";
    }
    EXPECT_EQ(nPlayers, 1);
    EXPECT_EQ(stage.m_vChara.size(), 4u);
    // 40 * 2 + 18 gives 98 blocks in all.
    EXPECT_EQ(stage.m_vBlock.size(), 40u * 2 + 18);
    bool bFlag = false;
    for (const cEdItem& item : stage.m_vItem) {
        // Only the item at 37, 12 is checked. bFlag then proves that the item exists.
        if (item.m_nX != 37 || item.m_nY != 12) continue;
        bFlag = true;
        ASSERT_EQ(item.m_vCmd.size(), 1u);
        EXPECT_EQ(item.m_vCmd[0].m_nKind, 2);
        EXPECT_EQ(item.m_vCmd[0].m_vParam, (cVector<int>{2, 0, 0, 0, 0}));
    }
    EXPECT_TRUE(bFlag);
    const Bytes b = ReadAllBytes("data\\stg4\\Sample.stg4_410");
    // Checks the last four bytes of the raw file against fixed values, without going through the
    // loader.
    EXPECT_EQ(Bytes(b.end() - 4, b.end()), (Bytes{0x15, 0xCD, 0x5B, 0x07}));
    // Checked only at the end, so this covers every load in the test.
    EXPECT_TRUE(boxes.Seen().empty());
}

}  // namespace
