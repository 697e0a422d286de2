// The base of the Game's scenes: the scene manager runs one frame of the current scene
// through Run; a scene starts itself (Init) on its first frame.
#pragma once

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
