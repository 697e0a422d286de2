/*
 * Each update step of a character starts with BeginCharaStep, which sets the step's base speed to
 * the auto-scroll speed or to 0 and clears the per-step flags. AddOwnSpeedX and AddOwnSpeedY then
 * add the knock-back or the inertial speed on top of that base. SettleIdleAnime picks the idle
 * animation when nothing moved the character.
 */
#include "chara_step.h"

#include <algorithm>

#include "character.h"
#include "scene_stage.h"

namespace {

// An auto-scrolling axis carries a synchronised object, unless the axis is held at an end.
double ScrollSpeed(const cScrollAxis& axis)
{
    return axis.bAtEdge ? 0.0 : axis.dSpeed;
}

}  // namespace

void BeginCharaStep(cChara& chara)
{
    const cSceneStage& scene = *g_pStageScene;
    // A synchronised character is carried by the scroll, on the vertical axis only when it flies.
    if (chara.m_bAutoScrollSync) {
        chara.m_dVX = ScrollSpeed(scene.m_ScrollX);
        if (chara.m_bFly) chara.m_dVY = ScrollSpeed(scene.m_ScrollY);
    } else {
        chara.m_dVX = 0.0;
        if (chara.m_bFly) chara.m_dVY = 0.0;
    }
    chara.m_bNoGravity = 0;
    chara.m_bFrictionX = chara.m_bFrictionY = 1;
    chara.m_bMoved = 0;
    if (chara.m_nFlyChangeCount > 0) --chara.m_nFlyChangeCount;
    chara.RunAnimeSchedule();
}

void SettleIdleAnime(cChara& chara)
{
    if (chara.m_bMoved || chara.m_dMoveX != 0.0 || chara.m_dMoveY != 0.0) return;
    chara.m_Anime.SetAnime(chara.m_bFly ? 2 : 0, TRUE);
}

void AddOwnSpeedX(cChara& chara, double dChange)
{
    if (chara.m_dKnockX != 0.0) {
        // A knock-back replaces the whole horizontal speed, scroll included, and the inertial
        // speed waits.
        chara.m_dVX = chara.m_dKnockX;
    } else if (chara.m_dMoveX != 0.0) {
        double& dMove = chara.m_dMoveX;
        chara.ApplyFriction(dMove, chara.m_bFrictionX);
        // The speed keeps its sign: 3 with dChange -1 gives 2, and 0.5 with dChange -1 gives 0.
        if (dMove > 0.0) dMove = std::max(dMove + dChange, 0.0);
        else if (dMove < 0.0) dMove = std::min(dMove - dChange, 0.0);
        chara.m_dVX += dMove;
    }
}

void AddOwnSpeedY(cChara& chara)
{
    chara.ApplyKnockY();
    // While a knock-back runs, a flyer's own vertical movement is not added.
    if (chara.m_dKnockY == 0.0 && chara.m_bFly && chara.m_dMoveY != 0.0) {
        chara.ApplyFriction(chara.m_dMoveY, chara.m_bFrictionY);
        chara.m_dVY += chara.m_dMoveY;
    }
}
