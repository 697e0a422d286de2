/*
 * Keeps a character's box inside the window on an axis that scrolls by itself, or on either axis
 * for a flying character. ScreenEdgePush decides on plain values which edge is crossed and where
 * the box goes. The two scene methods refresh the screen rectangle, call it, then set the position
 * and hit flag and apply the character's own limits.
 */
#include "screen_edge.h"

#include "character.h"
#include "scene_stage.h"

EDGEPUSH ScreenEdgePush(const cScrollAxis& axis, int nScreenLow, int nScreenHigh, int nPicOfs, int nBoxSize)
{
    if (nScreenLow + nPicOfs < 0) return {kEdgeLow, axis.dPos};
    // Example: window 640 wide and box 32 wide gives dPos + 607, so the box covers dots 607 to 638
    // of the window.
    if (nScreenHigh - nPicOfs + 1 >= axis.nScreen) return {kEdgeHigh, axis.dPos + axis.nScreen - nBoxSize - 1};
    return {kEdgeNone, 0.0};
}

void cSceneStage::ScreenEdgeX(cChara& chara)
{
    if (!m_ScrollX.bAuto && !chara.m_bFly) return;
    chara.UpdateScreenRect();
    const EDGEPUSH push = ScreenEdgePush(m_ScrollX, chara.m_rcScreen.left, chara.m_rcScreen.right, chara.m_nPicOfsX,
                                         chara.m_nW);
    if (push.nSide == kEdgeNone) return;
    chara.m_dX = push.dPos;
    (push.nSide == kEdgeLow ? chara.m_bHitL : chara.m_bHitR) = 1;
    chara.LimitX();
}

int cSceneStage::ScreenEdgeY(cChara& chara)
{
    if (!m_ScrollY.bAuto && !chara.m_bFly) return 0;
    chara.UpdateScreenRect();
    const EDGEPUSH push = ScreenEdgePush(m_ScrollY, chara.m_rcScreen.top, chara.m_rcScreen.bottom, chara.m_nPicOfsY,
                                         chara.m_nH);
    if (push.nSide == kEdgeNone) return 0;
    chara.m_dY = push.dPos;
    (push.nSide == kEdgeLow ? chara.m_bHitU : chara.m_bHitD) = 1;
    chara.LimitY();
    // A walking character under the window's lower edge is crushed.
    return push.nSide == kEdgeHigh && !chara.m_bFly ? 2 : 0;
}
