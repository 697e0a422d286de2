/*
 * Shared movement and placement of stage objects. Init fills identity, sizes and speeds. MoveX and
 * MoveY cap the speed and add it to the position, then ClampX and ClampY hold the box inside the
 * chosen limits while refreshing the far edge, the derived hit box and the cached cells. Scale
 * changes rebuild the sizes from the scale-1 base values, then shift the object so that its
 * horizontal centre and, through the virtual KeepBaseOnScale, its base stay put. Clamping and
 * every screen or area test read the two scroll axes of g_pStageScene, which must be set first.
 */
#include "game_obj.h"

#include <climits>

#include "area_out.h"
#include "map_cell.h"
#include "numeric.h"
#include "scene_stage.h"
#include "stage_values.h"

int CellOf(double d)
{
    // Cells are 32 dots wide: 95.7 truncates to 95, and 95 >> 5 gives cell 2.
    return DoubleToInt(d) >> 5;
}

void cGameObj::CopyState(const cGameObj& o)
{
    *this = o;
}

void cGameObj::Init(int nSerial, int bCom, int nPlayerNo, int nCellKey, int nSetup,
                    const cVector<cVector<ANIMEFRAME>>* pAnimations, int nAnime, int nPicOfsX, int nPicOfsY, int nW,
                    int nH, int nPicW, int nPicH, int nDir, int nFlyMode, int nClone)
{
    m_nSerial = nSerial;
    m_bCom = bCom;
    m_nPlayerNo = nPlayerNo;
    m_nCellKey = nCellKey;
    m_nSetup = nSetup;
    m_nReserve = INT_MAX;
    if (pAnimations) {
        m_Anime.SetAnimations(*pAnimations);
        m_Anime.RestartAnime(nAnime, TRUE);
    }
    m_nPicOfsX = m_nBasePicOfsX = nPicOfsX;
    m_nPicOfsY = m_nBasePicOfsY = nPicOfsY;
    m_nW = m_nBaseW = nW;
    m_nH = m_nBaseH = nH;
    m_nPicW = m_nBasePicW = nPicW;
    m_nPicH = m_nBasePicH = nPicH;
    m_nDir = nDir;
    m_nClone = static_cast<short>(nClone);
    m_dVX = m_dVY = m_dMoveX = m_dMoveY = 0.0;
    m_bActive = 0;
    m_nScreenState = 0;
    SetFlyMode(nFlyMode);
}

void cGameObj::SetFlyMode(int nMode)
{
    static const struct {
        int bFly;
        unsigned char nBlockMode;
    } kModes[] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}};
    if (nMode < 0 || nMode > 3) return;
    m_bFly = kModes[nMode].bFly;
    m_nBlockMode = kModes[nMode].nBlockMode;
}

namespace {

// One axis of the clamp: the position, the size and the axis; answers the code with the
// codes of that axis for "past the limits" (before, after) at the three levels.
struct CLAMPCODES {
    int nScrollBefore, nScrollAfter, nAreaBefore, nAreaAfter, nMapBefore, nMapAfter;
};

// Mode 0 pins the box inside [nMin, nMax), mode 1 inside [nBase, nFar) and mode 2 inside [0,
// nGridEnd). Mode 1 then reports only the scroll range, while mode 2 reports the outermost of map,
// area and scroll that is crossed. dEnd is the last covered dot: a 32-dot box at 100 ends at 131,
// so nMax 131 moves it to 99.
int ClampAxis(double& dPos, int nSize, const cScrollAxis& axis, int nMode, const CLAMPCODES& c)
{
    const double dEnd = dPos + nSize - 1;
    switch (nMode) {
    case 0:
        // Only one side is corrected, so a box wider than the range ends up pinned at nMin.
        if (dPos < axis.nMin) dPos = axis.nMin;
        else if (dEnd >= axis.nMax) dPos = axis.nMax - nSize;
        return 0;
    case 1:
        if (dPos < axis.nBase) { dPos = axis.nBase; return 0; }
        if (dEnd >= axis.nFar) { dPos = axis.nFar - nSize; return 0; }
        if (dPos < axis.nMin) return c.nScrollBefore;
        if (dEnd >= axis.nMax) return c.nScrollAfter;
        return 0;
    case 2:
        if (dPos < 0) { dPos = 0; return c.nMapBefore; }
        if (dEnd >= axis.nGridEnd) { dPos = axis.nGridEnd - nSize; return c.nMapAfter; }
        if (dPos < axis.nBase) return c.nAreaBefore;
        if (dEnd >= axis.nFar) return c.nAreaAfter;
        if (dPos < axis.nMin) return c.nScrollBefore;
        if (dEnd >= axis.nMax) return c.nScrollAfter;
        return 0;
    default: return 0;
    }
}

}  // namespace

int cGameObj::ClampX(int nMode)
{
    // Horizontal codes do not tell the sides apart: 1 is scroll, 2 is area and 3 is map.
    static const CLAMPCODES kCodes = {1, 1, 2, 2, 3, 3};
    const int nCode = ClampAxis(m_dX, m_nW, g_pStageScene->m_ScrollX, nMode, kCodes);
    // The far edge and cells are refreshed even when nothing was clamped, so MoveX depends on this
    // call to keep them in step with m_dX.
    m_dX2 = m_nW + m_dX - 1;
    UpdateHitBoxX();
    m_nCol = CellOf(m_dX);
    m_nCol2 = CellOf(m_dX2);
    return nCode;
}

int cGameObj::ClampY(int nMode)
{
    // Vertical codes keep the side: 1, 2 and 3 before the limit, 4, 5 and 6 after it.
    static const CLAMPCODES kCodes = {1, 4, 2, 5, 3, 6};
    const int nCode = ClampAxis(m_dY, m_nH, g_pStageScene->m_ScrollY, nMode, kCodes);
    m_dY2 = m_nH + m_dY - 1;
    UpdateHitBoxY();
    m_nRow = CellOf(m_dY);
    m_nRow2 = CellOf(m_dY2);
    return nCode;
}

namespace {

// With a limit of 8, 12.5 becomes 8 and -9 becomes -8.
double LimitSpeed(double v)
{
    const double dLimit = g_StageValues.dSpeedLimit;
    if (v > dLimit) return dLimit;
    if (v < -dLimit) return -dLimit;
    return v;
}

}  // namespace

int cGameObj::MoveX(int nMode)
{
    m_dVX = LimitSpeed(m_dVX);
    m_dX += m_dVX;
    return ClampX(nMode);
}

int cGameObj::MoveY(int nMode)
{
    m_dVY = LimitSpeed(m_dVY);
    m_dY += m_dVY;
    return ClampY(nMode);
}

void cGameObj::ApplyGravity()
{
    if (!m_bFly) m_dVY += g_StageValues.dGravity;
}

void cGameObj::ApplyFriction(double& dSpeed, BOOL bOn) const
{
    // Brakes toward zero without crossing it: 3.0 with a brake of 1.25 gives 1.75, while 0.5 gives
    // 0.
    if (!bOn || dSpeed == 0.0) return;
    if (dSpeed > 0.0) dSpeed = dSpeed > m_dBrake ? dSpeed - m_dBrake : 0.0;
    else dSpeed = -dSpeed > m_dBrake ? dSpeed + m_dBrake : 0.0;
}

void cGameObj::UpdateScreenRect()
{
    const cSceneStage& scene = *g_pStageScene;
    // Stage x minus the picture offset minus the whole-dot scroll: x 700, offset 4 and scroll
    // 512.6 give 184.
    m_rcScreen.left = DoubleToInt(m_dX - m_nPicOfsX - DoubleToInt(scene.m_ScrollX.dPos));
    m_rcScreen.right = m_rcScreen.left + m_nPicW - 1;
    m_rcScreen.top = DoubleToInt(m_dY - m_nPicOfsY - DoubleToInt(scene.m_ScrollY.dPos));
    m_rcScreen.bottom = m_rcScreen.top + m_nPicH - 1;
}

int cGameObj::IsOnScreenAxes(BOOL bIgnoreX, BOOL bIgnoreY) const
{
    const double dScrollX = g_pStageScene->m_ScrollX.dPos;
    const double dScrollY = g_pStageScene->m_ScrollY.dPos;
    if (!bIgnoreX && !(m_dX2 >= dScrollX && dScrollX + 640 > m_dX)) return 0;
    if (!bIgnoreY && !(m_dY2 >= dScrollY && dScrollY + 480 > m_dY)) return 0;
    return 1;
}

int cGameObj::IsInStage(BOOL bWhole) const
{
    const cScrollAxis& x = g_pStageScene->m_ScrollX;
    const cScrollAxis& y = g_pStageScene->m_ScrollY;
    if (bWhole) return m_dX >= 0 && m_dX2 < x.nGridEnd && m_dY >= 0 && m_dY2 < y.nGridEnd;
    return m_dX >= x.nBase && m_dX2 < x.nFar && m_dY >= y.nBase && m_dY2 < y.nFar;
}

int cGameObj::IsOutOfArea(const AREAOUTSETTINGS& s) const
{
    if (m_nScreenState != 0) return 0;
    const cScrollAxis& x = g_pStageScene->m_ScrollX;
    const cScrollAxis& y = g_pStageScene->m_ScrollY;
    // Margins are counted in 32-dot cells beyond the view: nLeft 2 with scroll 300 puts the object
    // out once its right edge is at or left of 236.
    if (s.bLeft && m_dX2 <= DoubleToInt(x.dPos - 32.0 * s.nLeft)) return 1;
    if (s.bRight && m_dX >= DoubleToInt(x.dPos + 32.0 * s.nRight + 640)) return 1;
    if (s.bBottom && m_dY >= DoubleToInt(y.dPos + 32.0 * s.nBottom + 480)) return 1;
    if (s.bTop && m_dY2 <= DoubleToInt(y.dPos - 32.0 * s.nTop)) return 1;
    // Whatever the side flags say, touching the map border also counts as out.
    return m_dX <= 0 || m_dX2 >= x.nGridEnd - 1 || m_dY <= 0 || m_dY2 >= y.nGridEnd - 1;
}

int cGameObj::IsInBox(double dLeft, double dTop, double dRight, double dBottom) const
{
    return m_dX <= dRight && m_dX2 >= dLeft && m_dY <= dBottom && m_dY2 >= dTop;
}

int cGameObj::TouchesBlockCell() const
{
    // Only the cells under the four corners are tested, taken from the cells cached by the last
    // ClampX and ClampY.
    return MapCellAt(m_nCol, m_nRow).GetHitAttr(m_nCellKey) || MapCellAt(m_nCol, m_nRow2).GetHitAttr(m_nCellKey) ||
           MapCellAt(m_nCol2, m_nRow).GetHitAttr(m_nCellKey) || MapCellAt(m_nCol2, m_nRow2).GetHitAttr(m_nCellKey);
}

void cGameObj::SetScale(int nNew, int nOld)
{
    // Sizes change first because the clamp inside KeepPlaceOnScale uses the new width.
    if (nNew == nOld) return;
    ScaleSizes(nNew);
    KeepPlaceOnScale(nNew, nOld);
    ScaleHitBoxes(nNew);
}

void cGameObj::ScaleSizes(int nScale)
{
    m_nW = nScale * m_nBaseW;
    m_nH = nScale * m_nBaseH;
    m_nPicOfsX = nScale * m_nBasePicOfsX;
    m_nPicOfsY = nScale * m_nBasePicOfsY;
    m_nPicW = nScale * m_nBasePicW;
    m_nPicH = nScale * m_nBasePicH;
}

void cGameObj::KeepPlaceOnScale(int nNew, int nOld)
{
    if (nNew == nOld) return;
    KeepCenterXOnScale(nNew, nOld);
    KeepBaseOnScale(nNew, nOld);
}

void cGameObj::KeepCenterXOnScale(int nNew, int nOld)
{
    if (nNew == nOld) return;
    // Moves back half the base width per added scale step: width 32 going from scale 1 to 2 moves
    // x left by 16.
    m_dX -= (nNew - nOld) * (m_nBaseW >> 1);
    ClampX(2);
}
