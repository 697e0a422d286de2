#include "scene_stage.h"

#include "shot_obj.h"

cSceneStage* g_pStageScene = nullptr;

cSceneStage::cSceneStage()
    : m_CharaGroups(kForceCount), m_ShotGroups(kForceCount), m_StageVars(kStageVarCount)
{
    m_ScrollX.nAxis = 0;
    m_ScrollX.nScreen = 640;
    m_ScrollY.nAxis = 1;
    m_ScrollY.nScreen = 480;
}

cSceneStage::~cSceneStage()
{
    if (g_pStageScene == this) g_pStageScene = nullptr;
}
