// A stage played through the Game's scene manager without a display: the stage scene is the
// Game's own, the input comes from a script of input words, and every frame leaves its
// stage digest. The stage itself is built in the test (test_stage.h).
#pragma once

#include <functional>
#include <vector>

#include "actor_globals.h"
#include "headless_play.h"
#include "main_window_recorder.h"
#include "scene_stage.h"
#include "stage.h"
#include "system.h"
#include "test_stage.h"

// The headless host with scripted input: each frame of play reads the script's next words
// (neutral past its end); the replay-save keys answer a save on the play frames listed.
// Shown (on a display the test brought up), it loads the stage's pictures as the Game does
// and the frames run on a game thread while the test's thread serves the windows.
class cScriptedHost : public cHeadlessStageHost {
public:
    void ReadInput(cVector<cInputState>& inputs) override;
    int ReplaySaveKeys() override;
    BOOL LoadStagePictures(BOOL bAgain) override;

    std::vector<INPUTRUN> m_Script;
    std::vector<int> m_SaveFrames;  // play frames (0-based) on which F1 saves
    int m_nRead = 0;
    int m_nPlayFrames = 0;
    bool m_bShown = false;
};

// The progress record of a free play of one stage file with nLives lives.
void StartFreeProgress(int nLives);
// A replay file of a try of the stage from its start with the seed and the scripted input
// (the stage becomes g_Stage); 0 when it cannot be written.
int SaveScriptedReplay(const char* pszPath, const cEdStage& stage, int nSeed, const std::vector<INPUTRUN>& script);

class cStagePlay {
public:
    cStagePlay();
    ~cStagePlay();
    cStagePlay(const cStagePlay&) = delete;
    cStagePlay& operator=(const cStagePlay&) = delete;

    // Starts the stage as free play of one stage file with nLives lives (single-stage test
    // play when bSingle: no captions, no lives taken).
    void Start(const cEdStage& stage, BOOL bSingle = TRUE, int nLives = 3);
    // Starts the stage scene as the title's entry nMenuChoice on what g_Stage holds now.
    void StartAs(int nMenuChoice);
    // One frame of the scene manager; its record is kept in m_Frames.
    const PLAYEDFRAME& Frame();
    // Frames until done() holds after one (at most nMax); the frames run, or -1 when done()
    // never held.
    int PlayUntil(const std::function<bool()>& done, int nMax);

    cSceneStage& Scene() { return *g_pStageScene; }
    cPlayer& Player() { return g_Players.front(); }
    // The computer characters in placing order.
    cComChara& Chara(int i);
    // Whether the stage scenes made from now on find their contact and hit candidates in
    // grids (the default) or loop over every object.
    static void UseGrids(BOOL bOn);
    // The frames the stage scene has drawn (DrawStage calls).
    static int Draws();
    // Calls fn after each frame the stage scene draws, before the frame is shown.
    void OnDrawn(std::function<void()> fn);
    // The system sounds requested of kind nSound so far.
    int SoundCount(int nSound);

    cScriptedHost m_Host;
    MainWindowRecorder m_Window;
    std::vector<PLAYEDFRAME> m_Frames;

private:
    cStageHost* m_pSavedHost;
    const cEdSystem m_SavedSystem = g_System;
};
