// Game.exe playing a stage whose character holds the game a few hundred times in a row (a
// game wait of 1/10 s each, drawn by the pause thread), on both back ends: the Game's memory
// stays flat over the holds. At the end the character shows a picture whose file is missing,
// so the Game says so and closes by itself: the test knows every hold ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "command.h"
#include "command_layout.h"
#include "database.h"
#include "game_project.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "process_memory.h"
#include "sample_records.h"
#include "saved_project_records.h"
#include "stage.h"
#include "version.h"

namespace {

constexpr int kHolds = 200;
constexpr int kPltWalker = 2;  // the sample's walking character
constexpr int kHolderColumn = 8, kFloorRow = 12;
constexpr int kCmdGameWait = 18, kCmdPicture = 31;
constexpr char kMissingPicture[] = "bmp\\picture\\Missing.bmp";
constexpr char kHoldStage[] = "data\\stg4\\Holds.stg4_410";
// What the holds may add to the Game's memory: each pause drawing on a thread of its own
// cost megabytes until the Game ended.
constexpr double kHoldsMemoryGrowthMb = 48;

cEdCommand Command(int nKind, int nParam, int nValue)
{
    cEdCommand cmd;
    cmd.m_nKind = static_cast<BYTE>(nKind);
    cmd.m_vParam.assign(static_cast<size_t>(GetCommandLayout(0, nKind).nCount), 0);
    cmd.m_vParam[static_cast<size_t>(nParam)] = nValue;
    return cmd;
}

// The sample's stage with its other characters gone and one that holds the game kHolds
// times, then shows picture 1, whose file is missing.
bool WriteHoldStage(const TestProject& project)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    if (!g_Database.LoadAllDatabases(cEdDatabase::kGameLoad) || !g_CommonPalette.LoadFile("data\\CommonPalette.cplt4"))
        return false;
    g_Database.m_vPicture.resize(1);
    cEdPicture picture;
    picture.m_strPath.Set(kMissingPicture);
    g_Database.m_vPicture.push_back(picture);
    if (!g_Database.SaveAllDatabases()) return false;

    cEdStage stage;
    if (!stage.Load(kSampleStagePath)) return false;
    const int nHero = stage.FindPlayer();
    if (nHero < 0) return false;
    for (int i = 0; i < stage.m_vChara.GetSize(); ++i)
        if (i != nHero) stage.m_vChara[i] = cEdChara();
    cEdChara holder = g_CommonPalette.m_vChara[kPltWalker];
    holder.m_nHp = 100;
    cEdFlow flow;
    flow.m_nTrigger = 0;  // always
    for (int i = 0; i < kHolds; ++i) flow.m_vCmd.push_back(Command(kCmdGameWait, kGameWaitTime, 1));
    cEdCommand show = Command(kCmdPicture, kPictureIndex, 1);
    show.m_vParam[kPictureScale] = 100;
    flow.m_vCmd.push_back(show);
    holder.m_vFlow.assign(1, flow);
    stage.PutCharaAt(stage.CellIndex(kHolderColumn, kFloorRow), holder);
    return stage.Save(kHoldStage) != 0;
}

class PauseMemory : public ::testing::TestWithParam<int> {};

TEST_P(PauseMemory, HundredsOfHoldsKeepTheGamesMemoryFlat)
{
    TestProject project(TestProject::FromSample{GetParam()});
    ASSERT_TRUE(WriteHoldStage(project));
    GameProcess game(project, kHoldStage, SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    ASSERT_NE(game.WaitWindow(), nullptr);
    // The first holds make what every later one uses.
    PumpFor(3000);
    SIZE_T nStart = 0, nPeak = 0;
    ASSERT_TRUE(ReadPrivateBytes(game.Process(), &nStart));
    nPeak = nStart;
    const DWORD dwEnd = GetTickCount() + 180000;
    while (WaitForSingleObject(game.Process(), 0) == WAIT_TIMEOUT && static_cast<LONG>(dwEnd - GetTickCount()) > 0) {
        SIZE_T nNow = 0;
        const ::testing::AssertionResult read = ReadPrivateBytes(game.Process(), &nNow);
        if (!read) {
            // Only the end of the Game may stop the reading.
            ASSERT_NE(WaitForSingleObject(game.Process(), 1000), WAIT_TIMEOUT) << read.message();
            break;
        }
        nPeak = std::max(nPeak, nNow);
        PumpFor(250);
    }
    const int nExit = game.WaitExit();
    EXPECT_EQ(nExit, 0) << "the Game did not close by itself after the holds";
    const std::vector<SeenMessageBox> seen = boxes.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, std::string(kMissingPicture) + " 読み込み失敗！");
    EXPECT_LT(Megabytes(nPeak) - Megabytes(nStart), kHoldsMemoryGrowthMb)
        << Megabytes(nStart) << " MB after the first holds, " << Megabytes(nPeak) << " MB at most";
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PauseMemory, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
