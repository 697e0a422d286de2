/*
 * Checks three helpers against tables of cases. MakeBgmRequest turns a music message's two
 * parameters, the current and previous scene and a stage loop flag into an action with a slot,
 * file, loop and restart flag. BuildSoundTable lays the system sound effects out ahead of the
 * database sounds. TakeCommandLinePath strips quotes from a command line and judges whether its
 * length leaves room for numbered names. Each row runs under SCOPED_TRACE, so a failure names its
 * case.
 */
#include <gtest/gtest.h>

#include <string>

#include "bgm_request.h"
#include "command_line.h"
#include "sound_table.h"

namespace {

class BgmRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four database entries, with entry 0 left without a path; the system's slots refer to
        // them by index.
        m_database.m_vBgm.resize(4);
        m_database.m_vBgm[1].m_strPath.Set("bgm\\title.ogg");
        m_database.m_vBgm[2].m_strPath.Set("bgm\\story.mid");
        m_database.m_vBgm[3].m_strPath.Set("bgm\\stage.ogg");
        // Slot 2 points at entry 0, which the table expects to give kBgmStop. Slot 1's loop flag
        // is 0, so the story file plays without looping.
        m_system.m_vnBgm = {1, 2, 0, 3};
        m_system.m_vbBgmLoop = {1, 0, 1, 1};
    }
    cEdSystem m_system;
    cEdDatabase m_database;
};

TEST_F(BgmRequest, SlotsFilesLoopsAndRestarts)
{
    // In the wParam 4 rows, lParam picks the database entry directly and bStageLoop sets the loop
    // flag. An lParam of 0 stops the music, and so does 9, which is past the four entries.
    struct Case {
        WPARAM wParam;
        LPARAM lParam;
        int nScene, nPrevScene;
        BOOL bStageLoop;
        eBgmAction action;
        int nSlot;
        const char* pszFile;
        BOOL bLoop, bRestart;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, kBgmPlay, 0, "bgm\\title.ogg", 1, 1},
        // Story music: not started again between the world map and the save menu.
        {1, 0, 1, 2, 0, kBgmPlay, 1, "bgm\\story.mid", 0, 0},
        {1, 0, 2, 1, 0, kBgmPlay, 1, "bgm\\story.mid", 0, 0},
        {1, 0, 1, 0, 0, kBgmPlay, 1, "bgm\\story.mid", 0, 1},
        // Bgm index 0 plays nothing.
        {2, 0, 3, 0, 0, kBgmStop, 2, "", 1, 1},
        {3, 0, 5, 0, 0, kBgmPlay, 3, "bgm\\stage.ogg", 1, 1},
        {4, 3, 4, 0, 1, kBgmPlay, 4, "bgm\\stage.ogg", 1, 1},
        {4, 2, 4, 0, 0, kBgmPlay, 4, "bgm\\story.mid", 0, 1},
        {4, 0, 4, 0, 1, kBgmStop, 4, "", 1, 1},
        {4, 9, 4, 0, 1, kBgmStop, 4, "", 1, 1},
        {5, 1, 0, 0, 0, kBgmNothing, 0, "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wParam) + "/" + std::to_string(c.lParam));
        const BGMREQUEST r =
            MakeBgmRequest(c.wParam, c.lParam, c.nScene, c.nPrevScene, c.bStageLoop, m_system, m_database);
        EXPECT_EQ(r.action, c.action);
        // Slot, file, loop and restart are compared only for the actions that carry them: nothing
        // for kBgmNothing, and only the slot for kBgmStop.
        if (c.action == kBgmNothing) continue;
        EXPECT_EQ(r.nSlot, c.nSlot);
        if (c.action != kBgmPlay) continue;
        EXPECT_EQ(r.file, c.pszFile);
        EXPECT_EQ(r.bLoop, c.bLoop);
        EXPECT_EQ(r.bRestart, c.bRestart);
    }
}

TEST(SoundTable, SystemSoundsThenDatabaseSoundsFromEntryOne)
{
    cEdSystem system;
    // Seventeen system sound names, so index 16 shows whether the system part is always 17 rows
    // long.
    for (int i = 0; i < 17; ++i) system.m_vstrSE[i].Set(("wave\\se" + std::to_string(i) + ".wav").c_str());
    cEdDatabase database;
    struct Case {
        int nDbCount;
        int nSystemCount;
        size_t nExpected;
    };
    // Rows are {database count, system count, expected size}. For 3 database sounds, 17 + 2 = 19,
    // because database entry 0 is skipped. With 1 database sound nothing is added, and a 5-entry
    // system list still fills 17 rows.
    for (const Case& c : {Case{3, 17, 19u}, Case{1, 17, 17u}, Case{0, 17, 17u}, Case{3, 5, 19u}}) {
        SCOPED_TRACE(c.nDbCount);
        database.m_vSound.resize(static_cast<size_t>(c.nDbCount));
        for (int i = 0; i < c.nDbCount; ++i)
            database.m_vSound[i].m_strPath.Set(("wave\\db" + std::to_string(i) + ".wav").c_str());
        // A copy per case, so that shortening it leaves the full list for the next case.
        cEdSystem shortSystem = system;
        shortSystem.m_vstrSE.resize(static_cast<size_t>(c.nSystemCount));
        cVector<SOUNDDESC> table;
        BuildSoundTable(shortSystem, database, &table);
        ASSERT_EQ(table.size(), c.nExpected);
        EXPECT_STREQ(table[0].szFile, "wave\\se0.wav");
        // When the system list is short, the rows past its end keep an empty file name.
        EXPECT_STREQ(table[16].szFile, c.nSystemCount == 17 ? "wave\\se16.wav" : "");
        if (c.nExpected > 17) {
            EXPECT_STREQ(table[17].szFile, "wave\\db1.wav");
            EXPECT_STREQ(table[18].szFile, "wave\\db2.wav");
        }
        for (const SOUNDDESC& d : table) {
            EXPECT_EQ(d.nCount, 1);
            EXPECT_EQ(d.nVolume, 0);
            EXPECT_EQ(d.bFlag, 1);
        }
    }
}

TEST(CommandLine, OnePairOfQuotesAndLengthLimits)
{
    struct Case {
        std::string cmd;
        std::string path;
        bool bUsable;
    };
    // 255 bytes, but its numbered names "<base>.stg4_999" would not fit.
    const std::string shortExt = std::string(253, 'a') + ".s";
    // A leading quote and its closing quote are removed once, so ""x"" keeps its inner quotes. A
    // lone opening quote is left as it is.
    const Case cases[] = {
        {"data\\stg4\\a.stg4_400", "data\\stg4\\a.stg4_400", true},
        {"\"data\\stg4\\my stage.stg4_410\"", "data\\stg4\\my stage.stg4_410", true},
        {"\"\"x\"\"", "\"x\"", true},
        {"\"half", "\"half", true},
        {std::string(260, 'b'), std::string(260, 'b'), false},
        {std::string(259, 'b'), std::string(259, 'b'), false},  // no room for ".stg4_999" either
        {shortExt, shortExt, false},
        {std::string(240, 'c') + ".stg4_400", std::string(240, 'c') + ".stg4_400", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd.substr(0, 40));
        // Starts from the wrong answer, so the test proves the call writes the flag.
        bool bUsable = !c.bUsable;
        EXPECT_EQ(TakeCommandLinePath(c.cmd.c_str(), &bUsable), c.path);
        EXPECT_EQ(bUsable, c.bUsable);
    }
}

}  // namespace
