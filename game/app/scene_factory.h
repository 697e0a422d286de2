// The Game's scenes made by id: the front-end scenes and the stage scene.
#pragma once

#include "scene.h"

// The stage scene of the Game: it releases the stage's pictures when it ends.
class cStageScreen : public cSceneStage {
public:
    ~cStageScreen() override;
};

// The Game's scene of an id; null for other ids or when memory runs out.
cScene* MakeGameScene(int nScene);
