// A replay of the test stage played headless (two loops): the digest of every frame of play.
// A walker tosses coins, and shots aim at the player or follow a wave.
#include "digest.h"
#include "stage_play.h"
#include "temp_folder.h"

DIGEST_CASE(ReplayOfTheTestStage, 0x7099c3a203b1bd8full)
{
    TempFolder folder;
    cStagePlay play;
    int nRuns = 0;
    const INPUTRUN* pRuns = ReplayTestInput(&nRuns);
    const std::string path = folder / "test.rpl4_410";
    if (!SaveScriptedReplay(path.c_str(), ReplayTestStage(), 20261214, std::vector<INPUTRUN>(pRuns, pRuns + nRuns)))
        return;
    std::vector<uint64_t> digests;
    cString strError;
    PlayReplayDigests(path.c_str(), 2, &digests, &strError);
    pDigest->Add(static_cast<uint32_t>(digests.size()));
    for (uint64_t n : digests) pDigest->Add(n);
}
