// Game.exe playing a stage whose character holds the game a few hundred times in a row (a
// game wait of 1/10 s each, drawn by the pause thread), on both back ends: the Game's memory
// stays flat over the holds. A first batch of holds warms the Game up; then the character
// shows a marker picture until the decide key is pressed, which tells the test that the
// warm-up is over, and the measured holds follow. At the end the character shows a picture
// whose file is missing, so the Game says so and closes by itself: the test knows every hold
// ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bmp_maker.h"
#include "command.h"
#include "command_layout.h"
#include "database.h"
#include "file_bytes.h"
#include "game_project.h"
#include "key_input.h"
#include "message_box_watcher.h"
#include "palette.h"
#include "process_memory.h"
#include "sample_records.h"
#include "saved_project_records.h"
#include "stage.h"
#include "version.h"
#include "wait_until.h"

namespace {

constexpr int kWarmUpHolds = 20, kHolds = 200;
constexpr int kPltWalker = 2;  // the sample's walking character
constexpr int kHolderColumn = 8, kFloorRow = 12;
constexpr int kCmdGameWait = 18, kCmdPicture = 31;
constexpr char kMissingPicture[] = "bmp\\picture\\Missing.bmp";
constexpr int kPictureMissing = 1, kPictureMarker = 2;
// The marker: a square of one colour, in the middle of the 640 x 480 screen.
constexpr char kMarkerPicture[] = "bmp\\PauseMarker.bmp";
constexpr int kMarkerSize = 64;
constexpr Rgb kMarkerColour = {0, 255, 255};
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

cEdCommand ShowPicture(int nPicture)
{
    cEdCommand show = Command(kCmdPicture, kPictureIndex, nPicture);
    show.m_vParam[kPictureScale] = 100;
    show.m_vParam[kPictureFront] = 1;
    return show;
}

// The sample's stage with its other characters gone and one that holds the game
// kWarmUpHolds times, shows the marker until the decide key is pressed (held over the
// frozen stage), holds the game kHolds times, then shows picture 1, whose file is missing.
bool WriteHoldStage(const TestProject& project)
{
    ScopedCurrentFolder current(project.m_folder.Path());
    SavedProjectRecords saved;
    g_nAppVersion = kBuildVersion;
    if (!g_Database.LoadAllDatabases(cEdDatabase::kGameLoad) || !g_CommonPalette.LoadFile("data\\CommonPalette.cplt4"))
        return false;
    WriteAllBytes(kMarkerPicture, MakeBmp8(kMarkerSize, kMarkerSize, {kMarkerColour},
                                           std::vector<uint8_t>(kMarkerSize * kMarkerSize, 0)));
    g_Database.m_vPicture.resize(1);
    for (const char* pszPath : {kMissingPicture, kMarkerPicture}) {
        cEdPicture picture;
        picture.m_strPath.Set(pszPath);
        g_Database.m_vPicture.push_back(picture);
    }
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
    const cEdCommand hold = Command(kCmdGameWait, kGameWaitTime, 1);
    flow.m_vCmd.insert(flow.m_vCmd.end(), kWarmUpHolds, hold);
    cEdCommand marker = ShowPicture(kPictureMarker);
    marker.m_vParam[kPicturePause] = 1;  // shown until the decide key, the stage held
    flow.m_vCmd.push_back(marker);
    flow.m_vCmd.insert(flow.m_vCmd.end(), kHolds, hold);
    flow.m_vCmd.push_back(ShowPicture(kPictureMissing));
    holder.m_vFlow.assign(1, flow);
    stage.PutCharaAt(stage.CellIndex(kHolderColumn, kFloorRow), holder);
    return stage.Save(kHoldStage) != 0;
}

// Whether the middle of the Game's screen shows the marker.
bool ShowsMarker(HWND hWnd)
{
    const ScreenShot screen = CaptureClient(hWnd);
    const DWORD dwMarker = static_cast<DWORD>(kMarkerColour.r << 16 | kMarkerColour.g << 8 | kMarkerColour.b);
    const int w = screen.nWidth, h = screen.nHeight;
    if (w < kMarkerSize || h < kMarkerSize) return false;
    const int nInset = kMarkerSize / 4;
    for (int y = h / 2 - nInset; y < h / 2 + nInset; ++y)
        for (int x = w / 2 - nInset; x < w / 2 + nInset; ++x)
            if (screen.At(x, y) != dwMarker) return false;
    return true;
}

// Keeps the Game in front until its screen shows the marker (bShown) or no longer does,
// for up to dwTimeout: whether it came to that.
bool WaitMarker(HWND hWnd, bool bShown, DWORD dwTimeout)
{
    return PumpUntil(
        [&] {
            if (ShowsMarker(hWnd) == bShown) return true;
            SetForegroundWindow(hWnd);
            return false;
        },
        dwTimeout, 100);
}

class PauseMemory : public ::testing::TestWithParam<int> {};

TEST_P(PauseMemory, HundredsOfHoldsKeepTheGamesMemoryFlat)
{
    TestProject project(TestProject::FromSample{GetParam()});
    ASSERT_TRUE(WriteHoldStage(project));
    GameProcess game(project, kHoldStage, SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    const HWND hWnd = game.WaitWindow();
    ASSERT_NE(hWnd, nullptr);
    // The Game waits at the marker for the key: the warm-up holds have made what every later
    // one uses.
    ASSERT_TRUE(WaitMarker(hWnd, true, 180000)) << "the marker did not show after the first holds";
    SIZE_T nStart = 0, nPeak = 0;
    ASSERT_TRUE(ReadPrivateBytes(game.Process(), &nStart));
    nPeak = nStart;
    SendKeyEvent('Z');
    const bool bTaken = WaitMarker(hWnd, false, 30000);
    SendKeyEvent('Z', KEYEVENTF_KEYUP);
    ASSERT_TRUE(bTaken) << "the marker stayed with the decide key held";
    // The peak read until the Game ends; only its end may stop the reading.
    std::string readFailure;
    PumpUntil(
        [&] {
            if (WaitForSingleObject(game.Process(), 0) != WAIT_TIMEOUT) return true;
            SIZE_T nNow = 0;
            const ::testing::AssertionResult read = ReadPrivateBytes(game.Process(), &nNow);
            if (read) {
                nPeak = std::max(nPeak, nNow);
                return false;
            }
            if (WaitForSingleObject(game.Process(), 1000) == WAIT_TIMEOUT) readFailure = read.message();
            return true;
        },
        180000, 250);
    ASSERT_TRUE(readFailure.empty()) << readFailure;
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
