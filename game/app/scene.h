// The scenes of the Game and the manager that runs one frame of the current scene per call.
#pragma once

#include <windows.h>

#include "containers.h"
#include "game_mode.h"
#include "input.h"
#include "scene_base.h"
#include "scene_stage.h"

// Scene ids.
enum eSceneId {
    kSceneTitle = 0,
    kSceneWorldMap = 1,
    kSceneSave = 2,
    kSceneStageList = 3,
    kSceneStage = 4,
    kSceneOption = 5,
    kSceneCount = 6,
};


// Makes the scene of an id; null when it cannot be made.
typedef cScene* (*SCENEMAKER)(int nScene);

class cSceneManager {
public:
    cSceneManager() = default;
    ~cSceneManager() { DeleteScenes(); }
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;

    // The title's choice and, for a game mode, its record kind.
    void SetMenuChoice(int nChoice);
    // Makes scene nScene exist and be the only one.
    void SwitchTo(int nScene);
    // One frame; 0 when lost DirectDraw surfaces could not be restored.
    int Step();
    // With frame pacing on, waits until the next frame may start.
    void WaitFrame();
    void Present();
    int RestoreLostSurfaces();
    void ReadInput(cVector<cInputState>* pInputs);
    void DeleteScenes();
    // The scene of an id, or null.
    cScene* GetScene(int nScene) const;

    cScene* m_pTitle = nullptr;
    cScene* m_pWorldMap = nullptr;
    cScene* m_pSave = nullptr;
    cScene* m_pStageList = nullptr;
    cScene* m_pOption = nullptr;
    cScene* m_pStage = nullptr;
    int m_nScene = 0;
    int m_nNextScene = 0;
    int m_nPrevScene = 0;
    int m_nMenuChoice = 0;  // the game mode (eGameMode), or 5 options, 6 quit
    int m_nGameMode = 0;    // its record kind (eRecordKind)
    int m_nListCursor = 0;  // the stage-list scene's cursor and first row between its visits
    int m_nListTop = 0;
    int m_bRanking = 0;
    int m_nFps = 0;
    int m_nFadeTime = 0;
    // How scenes are made; the Game's own scenes unless replaced.
    SCENEMAKER m_pfnMakeScene = nullptr;

private:
    cScene** Slot(int nScene);
    void RunScene();
};

extern cSceneManager g_SceneManager;
// Frame pacing: set by the start-up.
extern BYTE g_bFramePacing;

// The frame statistics: frames of the last full second and the work time per frame in
// milliseconds averaged over blocks of 16 frames.
class cFrameStats {
public:
    // Adds one frame's work time; the average changes once every 16 frames.
    void AddWorkTime(int nMilliseconds);
    int GetAverage() const { return m_nAverage; }
    int m_nFps = 0;

private:
    int m_anWork[16] = {};
    int m_nIndex = 0;
    int m_nAverage = 0;
};

extern cFrameStats g_FrameStats;

// Body of the game thread.
unsigned __stdcall GameLoop(void* pParam);
