// ReplayDigest: plays a replay file headless, as the Game's replay mode plays it, and prints
// the stage digest of every frame of play, then the last one. Run in the project folder:
//     ReplayDigest.exe REPLAYFILE [LOOPS]
// Two builds (or two machines) that print the same lines played the replay alike.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "command.h"
#include "game_globals.h"
#include "headless_play.h"
#include "init_game.h"
#include "../../data/palette.h"  // the palette set (two headers share the name)
#include "project_paths.h"
#include "stage.h"
#include "stage_load.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "使い方: ReplayDigest リプレイファイル [ループ数]\n");
        return 2;
    }
    const int nLoops = argc > 2 ? atoi(argv[2]) : 1;
    SetStageForm(eStageForm::Lists);
    SetStageLoadRules(eStageLoadRules::Game);
    g_bDropTestOnlyFlows = 1;
    g_Stage.SetDefault();
    g_StageLoaded.SetDefault();
    cString strError = LoadPlayData();
    if (strError.IsEmpty() && !g_CommonPalette.Load(kCommonPalettePath))
        strError.Format("%s のロードに失敗！", kCommonPalettePath);
    if (strError.IsEmpty()) {
        cHeadlessStageHost host;
        g_pStageHost = &host;
        std::vector<uint64_t> digests;
        if (PlayReplayDigests(argv[1], nLoops < 1 ? 1 : nLoops, &digests, &strError)) {
            for (size_t i = 0; i < digests.size(); ++i)
                printf("%u %016llx\n", static_cast<unsigned>(i + 1), static_cast<unsigned long long>(digests[i]));
            printf("final %016llx\n", digests.empty() ? 0ull : static_cast<unsigned long long>(digests.back()));
            return 0;
        }
    }
    fprintf(stderr, "%s\n", strError.GetStr());
    return 1;
}
