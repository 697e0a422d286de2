// The Game's scenes: the title, the front-end scenes not built yet as plain screens (each
// clears the screen and writes its name until the scene itself is built) and the stage scene.
#pragma once

#include "scene.h"

// One frame of a plain screen: the menu input of the scenes, Init on the first frame, the
// screen cleared and the name written.
void RunPlainScreen(cScene& scene, const char* pszName);

class cPlainScene : public cScene {
public:
    explicit cPlainScene(const char* pszName) : m_pszName(pszName) {}
    void Run() override { RunPlainScreen(*this, m_pszName); }

private:
    const char* m_pszName;
};

class cSceneWorldMap : public cPlainScene {
public:
    cSceneWorldMap() : cPlainScene("cSceneWorldMap") {}
};

// The stage scene of the Game: it releases the stage's pictures when it ends.
class cStageScreen : public cSceneStage {
public:
    ~cStageScreen() override;
};

// The Game's scene of an id; null for other ids or when memory runs out.
cScene* MakeGameScene(int nScene);
