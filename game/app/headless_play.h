// The stage scene played through the scene manager without a display and without frame
// pacing: every frame runs whole (drawing advances the stage too), only the blits and the
// present do nothing. The replay digest command and the stage-play tests run stages so.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "cstring.h"
#include "game_stage_host.h"

// The Game's host without a display: always active, no pacing, no fades, no menus or texts
// drawn; the stage's
// pictures are not loaded, only the sizes of the background layers' pictures are read
// (an auto-scrolling layer wraps by its picture's size).
class cHeadlessStageHost : public cGameStageHost {
public:
    BOOL IsAppActive() override { return TRUE; }
    void WaitFrame() override {}
    BOOL RestoreSurfaces() override { return TRUE; }
    void Present() override {}
    BOOL FadeInStep() override { return TRUE; }
    BOOL FadeOutStep() override { return TRUE; }
    void ClearScreen() override {}
    void DrawMenu(int, int, int, int) override {}
    void DrawText(int, int, const char*) override {}
    BOOL LoadStagePictures(BOOL bAgain) override;
};

// One frame of the scene manager: the stage state the frame began in and the stage's
// digest after it.
struct PLAYEDFRAME {
    int nState;
    uint64_t nDigest;
};

// Starts the stage scene afresh on the stage in g_Stage and g_StageLoaded, as the title's
// entry nMenuChoice (eGameMode) starts it.
void StartHeadlessStage(int nMenuChoice);
// Runs one frame of the scene manager; FALSE (nothing run) once no stage scene is current.
BOOL HeadlessFrame(PLAYEDFRAME* pFrame);

// Opens the replay file as the title's replay entry does and plays it headless for nLoops
// loops (a loop ends when the replay starts again), giving the digest of every frame of
// play. 0 with a message in strError when the file cannot be played.
int PlayReplayDigests(const char* pszPath, int nLoops, std::vector<uint64_t>* pDigests, cString* pstrError);
