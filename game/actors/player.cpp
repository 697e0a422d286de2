#include "player.h"

#include "scene_stage.h"

namespace {

void FollowWithAxis(cScrollAxis& axis, double dPos, int nSize, int nHalfScreen)
{
    if (axis.bAuto) return;
    axis.dPos = dPos - (nHalfScreen - nSize / 2);
    if (axis.dPos < axis.nMin) axis.dPos = axis.nMin;
    else if (axis.nMax <= axis.dPos + axis.nScreen) axis.dPos = axis.nMax - axis.nScreen;
}

}  // namespace

int cPlayer::LimitX()
{
    FollowWithAxis(g_pStageScene->m_ScrollX, m_dX, m_nW, 320);
    return ClampX(m_bFly ? 0 : 1);
}

int cPlayer::LimitY()
{
    FollowWithAxis(g_pStageScene->m_ScrollY, m_dY, m_nH, 240);
    return ClampY(m_bFly ? 0 : 1);
}
