// The base of the Game's scenes: the scene manager runs one frame of the current scene
// through Run; a scene starts itself (Init) on its first frame.
#pragma once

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

class cScene {
public:
    virtual ~cScene() = default;
    virtual void Run() {}
    virtual void Init() {}
    virtual void FadeIn() {}
    virtual void Exit() {}

    int m_nState = -1;  // -1: Init has not run yet
    int m_nWork = 0;
};
