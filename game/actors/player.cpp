#include "player.h"

#include "scene_stage.h"

int cPlayer::LimitX()
{
    g_pStageScene->m_ScrollX.Follow(m_dX, m_nW);
    return ClampX(m_bFly ? 0 : 1);
}

int cPlayer::LimitY()
{
    g_pStageScene->m_ScrollY.Follow(m_dY, m_nH);
    return ClampY(m_bFly ? 0 : 1);
}
