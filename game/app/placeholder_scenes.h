// The Game's six scenes as plain screens: each clears the screen and writes its name until
// the scene itself is built. The stage scene carries what the frame loop and the window
// already use: the FPS field and the quit request.
#pragma once

#include "scene.h"

class cPlainScene : public cScene {
public:
    explicit cPlainScene(const char* pszName) : m_pszName(pszName) {}
    void Run() override;

private:
    const char* m_pszName;
};

class cSceneTitle : public cPlainScene {
public:
    cSceneTitle() : cPlainScene("cSceneTitle") {}
};
class cSceneWorldMap : public cPlainScene {
public:
    cSceneWorldMap() : cPlainScene("cSceneWorldMap") {}
};
class cSceneSave : public cPlainScene {
public:
    cSceneSave() : cPlainScene("cSceneSave") {}
};
class cSceneStageList : public cPlainScene {
public:
    cSceneStageList() : cPlainScene("cSceneStageList") {}
};
class cSceneOption : public cPlainScene {
public:
    cSceneOption() : cPlainScene("cSceneOption") {}
};

class cSceneStage : public cPlainScene {
public:
    cSceneStage() : cPlainScene("cSceneStage") {}
    void Run() override;

    int m_nFps = 0;         // written every frame by the scene manager
    int m_bQuitRequest = 0;  // set by WM_CLOSE while the pause thread runs
};

// The Game's scene of an id; null for other ids or when memory runs out.
cScene* MakeGameScene(int nScene);
