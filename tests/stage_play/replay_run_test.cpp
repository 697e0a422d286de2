// A try of the test stage recorded, saved as a replay file and opened in the replay mode:
// every frame of play gives the recorded run's digest, on the first loop and the second.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game_globals.h"
#include "replay_requests.h"
#include "stage_play.h"
#include "temp_folder.h"

namespace {

// Plays the recorded try until its end starts the next try; the digests of its frames of
// play (the last frame, which sets the next try up, left out as the replay does).
std::vector<uint64_t> RecordTry(cStagePlay& play)
{
    std::vector<uint64_t> digests;
    for (int i = 0; i < 3000; ++i) {
        const PLAYEDFRAME& f = play.Frame();
        if (f.nState != kStatePlay) continue;
        if (play.Scene().m_nState != kStatePlay) break;
        digests.push_back(f.nDigest);
    }
    return digests;
}

TEST(ReplayRun, EveryFrameOfTheReplayGivesTheRecordedDigestOnEachLoop)
{
    TempFolder folder;
    cStagePlay play;
    g_System.m_bReplayKeys = 1;
    int nRuns = 0;
    const INPUTRUN* pRuns = ReplayTestInput(&nRuns);
    play.m_Host.m_Script.assign(pRuns, pRuns + nRuns);
    play.Start(ReplayTestStage());
    const std::vector<uint64_t> recorded = RecordTry(play);
    ASSERT_GT(recorded.size(), 100u);
    // The try went through a jump, shots aimed with a random spread, waves and a death.
    EXPECT_EQ(play.Scene().m_nState, kStateIntro);

    // The next try has begun: the recorded one is the previous slot, as F2 would save it.
    const std::string path = folder / "try.rpl4_410";
    ASSERT_TRUE(g_PrevReplay.SaveReplay(path.c_str(), &g_Stage, &g_StageLoaded, &g_PrevStageStartSave));
    const size_t nRecordedFrames = g_PrevReplay.m_vDirCounts.empty() ? 0 : recorded.size() + 1;
    EXPECT_GT(nRecordedFrames, 0u);

    std::vector<uint64_t> replayed;
    cString strError;
    ASSERT_TRUE(PlayReplayDigests(path.c_str(), 2, &replayed, &strError)) << strError.GetStr();
    ASSERT_EQ(replayed.size(), 2 * recorded.size());
    for (size_t loop = 0; loop < 2; ++loop) {
        for (size_t i = 0; i < recorded.size(); ++i) {
            ASSERT_EQ(replayed[loop * recorded.size() + i], recorded[i]) << "loop " << loop + 1 << ", frame " << i;
        }
    }
}

}  // namespace
