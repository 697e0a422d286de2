/*
 * Runs one shot or sword on the stage from its copied shot block. Setup turns a launch record into
 * a position, per-step velocities, acceleration, range and life, and registers the shot with its
 * user's target. Each step, Update rebuilds the velocity from scroll drift, the trajectory and
 * acceleration, and counts down life and range; StepX and StepY then move the object and keep it
 * on the map. A sword does not move by speed: UpdateSword places it beside its user, position by
 * position. Copies keep the target's list of aiming shots in step through SetTarget.
 */
#include "shot_obj.h"

#include <algorithm>
#include <cmath>

#include "blit.h"
#include "character.h"
#include "database.h"
#include "map_cell.h"
#include "numeric.h"
#include "pic_source.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "shot_launch.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// The built-in animations: 0 for swords (three pictures, then held), 1 for shots (two
// pictures alternating every 8 ticks).
const cVector<cVector<ANIMEFRAME>>& ShotAnimations()
{
    // Built once on first use and returned by reference, so the address handed to Init stays valid
    // for every shot.
    static const cVector<cVector<ANIMEFRAME>> s_Anims = {
        {{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {-4, 0, 0}},
        {{0, 8, 0}, {1, 8, 0}, {-2, 0, 0}},
    };
    return s_Anims;
}

// An axis's auto-scroll speed while it scrolls, else 0.
double ScrollDrift(const cScrollAxis& axis)
{
    // An axis at its edge has stopped scrolling, so a scroll-synced object gets no drift from it.
    return axis.bAtEdge ? 0.0 : axis.dSpeed;
}

// Steps of a time in tenths of a second, in the int range.
int TenthsToSteps(long long nTenths)
{
    // Each tenth counts 6 times g_nSubSteps steps, multiplied in long long before conversion; for
    // example, 5 tenths with 2 sub-steps gives 60 steps.
    return DoubleToInt(static_cast<double>(nTenths * g_nSubSteps * 6));
}

// For a sword, the block's movement type selects the sword type, and nPos selects a position
// within it.
const cEdSwordPos& SwordPosition(const cEdShot& shot, int nPos)
{
    return g_Database.m_vSwordType.At(shot.m_nMoveType).m_vPositions.At(nPos);
}

}  // namespace

int ShotScale(const cEdShot& shot)
{
    // For example, a stored 0xFE reads as -2 and becomes 1, while 3 stays 3.
    const int n = static_cast<signed char>(shot.m_nScale);
    return n < 1 ? 1 : n;
}

// The member initialiser leaves m_pTarget null, so the SetTarget call in CopyOwnFields only adds
// the copy to the target's list.
cShotObj::cShotObj(const cShotObj& o) : cGameObj(o)
{
    CopyOwnFields(o);
}

cShotObj& cShotObj::operator=(const cShotObj& o)
{
    // Assigning an object to itself leaves it unchanged.
    if (this == &o) return *this;
    cGameObj::operator=(o);
    CopyOwnFields(o);
    return *this;
}

// The target is not copied as a plain field: SetTarget takes this object out of its old target's
// list and puts it in the new one's.
void cShotObj::CopyOwnFields(const cShotObj& o)
{
    m_nGroup = o.m_nGroup;
    m_nImpact = o.m_nImpact;
    m_bMovesBySpeed = o.m_bMovesBySpeed;
    m_nHitOfsX = o.m_nHitOfsX;
    m_nHitOfsY = o.m_nHitOfsY;
    m_nHitW = o.m_nHitW;
    m_nHitH = o.m_nHitH;
    m_nBaseHitOfsX = o.m_nBaseHitOfsX;
    m_nBaseHitOfsY = o.m_nBaseHitOfsY;
    m_nBaseHitW = o.m_nBaseHitW;
    m_nBaseHitH = o.m_nBaseHitH;
    m_dHitL = o.m_dHitL;
    m_dHitT = o.m_dHitT;
    m_dHitR = o.m_dHitR;
    m_dHitB = o.m_dHitB;
    m_Shot = o.m_Shot;
    m_nUser = o.m_nUser;
    m_bShotPic = o.m_bShotPic;
    m_HitCharas = o.m_HitCharas;
    m_nRangeLeft = o.m_nRangeLeft;
    m_nLifeLeft = o.m_nLifeLeft;
    m_nTick = o.m_nTick;
    m_nSwordPos = o.m_nSwordPos;
    m_dAccel = o.m_dAccel;
    m_dTrajSpeed = o.m_dTrajSpeed;
    m_dBaseVX = o.m_dBaseVX;
    m_dBaseVY = o.m_dBaseVY;
    m_bAccel = o.m_bAccel;
    m_nTurnStep = o.m_nTurnStep;
    m_nEndStep = o.m_nEndStep;
    m_bTrajDone = o.m_bTrajDone;
    m_dWavePhase = o.m_dWavePhase;
    m_dWaveSin = o.m_dWaveSin;
    m_dWaveCos = o.m_dWaveCos;
    SetTarget(o.m_pTarget);
}

cShotObj::~cShotObj()
{
    SetTarget(nullptr);
}

// Every entry for this shot is removed before it is added again, so setting the same target twice
// leaves one entry.
void cShotObj::SetTarget(cChara* pTarget)
{
    if (m_pTarget) {
        cVector<cShotObj*>& v = m_pTarget->m_vAimingShots;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    m_pTarget = pTarget;
    if (m_pTarget) m_pTarget->m_vAimingShots.push_back(this);
}

int cShotObj::HasHit(const cChara* pChara) const
{
    return std::find(m_HitCharas.begin(), m_HitCharas.end(), pChara) != m_HitCharas.end();
}

// The sizes are computed from the scale-1 values, so repeated rescaling does not compound.
void cShotObj::ScaleHitBoxes(int nScale)
{
    m_nHitOfsX = m_nBaseHitOfsX * nScale;
    m_nHitOfsY = m_nBaseHitOfsY * nScale;
    m_nHitW = m_nBaseHitW * nScale;
    m_nHitH = m_nBaseHitH * nScale;
}

// The shot moves up by half the base height for each step of scale, which keeps its centre in
// place. For example, with a base height of 16 and a change from scale 1 to 3, it moves up 16, and
// the centre stays at y+8.
void cShotObj::KeepBaseOnScale(int nNew, int nOld)
{
    if (nNew == nOld) return;
    m_dY -= (nNew - nOld) * (m_nBaseH >> 1);
    ClampY(2);
}

void cShotObj::UpdateHitBoxX()
{
    // Edges are inclusive: at x 100, with offset 0 and width 16, the box spans 100..115.
    m_dHitL = DoubleToInt(m_dX) + m_nHitOfsX;
    m_dHitR = m_dHitL + m_nHitW - 1;
}

void cShotObj::UpdateHitBoxY()
{
    m_dHitT = DoubleToInt(m_dY) + m_nHitOfsY;
    m_dHitB = m_dHitT + m_nHitH - 1;
}

void cShotObj::Setup(int nSerial, cChara* pUser, int nKind, cEdShot* pShot, const SHOTLAUNCH* pLaunch)
{
    // This write changes the command's own block, not only this copy.
    if (static_cast<signed char>(pShot->m_nScale) < 1) pShot->m_nScale = 1;
    m_Shot = *pShot;
    const SHOTLAUNCH& l = *pLaunch;
    const double D = g_dSubSteps;
    // Facing is 1 for rightward and 0 for leftward launch velocity; a vertical or zero launch
    // keeps the user's facing.
    const int nDir = l.dVX > 0 ? 1 : l.dVX < 0 ? 0 : pUser->m_nDir;
    // A user whose m_bCom is 0 takes the stage's player shot sizes; any other user takes the enemy
    // sizes.
    const bool bPlayerShot = pUser->m_bCom == 0;
    int w, h, nOfsX = 0, nOfsY = 0, nHitOfsX = 0, nHitOfsY = 0, nHitW, nHitH;
    if (nKind == kCmdSword) {
        const cEdSwordPos& first = SwordPosition(m_Shot, 0);
        w = nHitW = first.m_nWidth;
        h = nHitH = first.m_nHeight;
        m_bShotPic = 0;
    } else {
        const HITSIZE& size = bPlayerShot ? g_Stage.m_PlayerShotShot : g_Stage.m_EnemyShotShot;
        const HITSIZE& hit = bPlayerShot ? g_Stage.m_PlayerShotChara : g_Stage.m_EnemyShotChara;
        w = size.nWidth;
        h = size.nHeight;
        // Both boxes are centred in the 16x16 cell passed to Init; for example, a width of 8 gives
        // an offset of 4.
        nOfsX = 8 - (w >> 1);
        nOfsY = 8 - (h >> 1);
        nHitW = hit.nWidth;
        nHitH = hit.nHeight;
        nHitOfsX = 8 - (nHitW >> 1);
        nHitOfsY = 8 - (nHitH >> 1);
        m_bShotPic = 1;
    }
    m_nUser = pUser->m_nSerial;
    Init(nSerial, pUser->m_bCom, pUser->m_nPlayerNo, m_Shot.m_nForce, m_Shot.m_nGraphic, &ShotAnimations(), m_bShotPic,
         nOfsX, nOfsY, w, h, 16, 16, nDir, 1, l.nClone);
    // Init has already received the block's force. Only the cell key and the group take the user's
    // force.
    if (m_Shot.m_bSameForce) m_Shot.m_nForce = static_cast<BYTE>(pUser->m_Entry.m_nForce);
    m_nCellKey = m_nGroup = m_Shot.m_nForce;
    m_nImpact = m_Shot.m_nImpact;
    m_bMovesBySpeed = m_bShotPic;
    m_nHitOfsX = m_nBaseHitOfsX = nHitOfsX;
    m_nHitOfsY = m_nBaseHitOfsY = nHitOfsY;
    m_nHitW = m_nBaseHitW = nHitW;
    m_nHitH = m_nBaseHitH = nHitH;
    SetScale(ShotScale(m_Shot), 1);
    m_dX = l.nX;
    ClampXInMap();
    m_dY = l.nY;
    ClampY(2);
    // Launch speeds are in dots per frame; dividing by D gives dots per update step.
    m_dBaseVX = l.dVX / D;
    m_dBaseVY = l.dVY / D;
    if (m_Shot.m_bAccel) {
        m_bAccel = 1;
        // For example, an acceleration of 5 and a per-clone value of 1 on clone 2, with D = 2,
        // give (5+2)*0.1/2 = 0.35. It is split along the launch direction.
        m_dAccel = (m_Shot.m_nAccel + m_Shot.m_nAccelClone * l.nClone) * 0.1 / D;
        SplitAccel(&m_dMoveX, &m_dMoveY, l.dVX, l.dVY);
    } else {
        m_dAccel = m_dMoveX = m_dMoveY = 0.0;
        m_bAccel = 0;
    }
    m_dVX = m_dVY = 0.0;
    m_bAutoScrollSync = m_Shot.m_bScrollSync;
    // Without the lifetime flag, m_nLifeLeft is never set here and Update never reads it.
    if (m_Shot.m_bLifetime) m_nLifeLeft = TenthsToSteps(l.nLife);
    if (m_Shot.m_bRange) {
        // The distance is the range in half blocks times 16, minus the shot's width. For example,
        // a range of 10 and width 16 give d = 144; at 4 dots per frame with D = 2, s = 2, so the
        // shot lasts 72 steps.
        const double d = std::max(0.0, static_cast<double>(l.nRange) * 16 - m_nW);
        const double s = std::fabs(l.dSpeed / D);
        if (d > 0 && s > 0) {
            m_nRangeLeft = DoubleToInt(d / s);
        } else {
            // With no distance or no speed, the shot lasts one frame of steps, or fewer (m_nW / s)
            // when one frame would carry it past its own width.
            m_nRangeLeft = DoubleToInt(D);
            if (DoubleToInt(D * s) > m_nW) m_nRangeLeft = DoubleToInt(m_nW / s);
        }
        // The velocity is spread over the axes in proportion to |vx| and |vy|. For example, d = 6
        // with vx = 8 and vy = 0 gives 3 dots per step over 2 steps.
        if (m_nRangeLeft < D) {
            // The range is covered within one frame: exactly d in that frame. Without a
            // launch velocity the shot has no direction and stays put.
            const double dSum = std::fabs(l.dVX) + std::fabs(l.dVY);
            m_dBaseVX = dSum > 0 ? (d / D) * l.dVX / dSum : 0.0;
            m_dBaseVY = dSum > 0 ? (d / D) * l.dVY / dSum : 0.0;
            m_nRangeLeft = DoubleToInt(D);
        }
    }
    // Trajectory counters start at zero, so each trajectory performs its first-step setup; the
    // shot then aims at whatever the user targets.
    m_nTick = m_nSwordPos = m_nTurnStep = m_nEndStep = m_bTrajDone = 0;
    SetTarget(pUser->m_pTarget);
}

void cShotObj::SplitAccel(double* pAX, double* pAY, double vx, double vy) const
{
    const double D = g_dSubSteps;
    // Both branches give components whose length is m_dAccel / D / 60. An axis-aligned motion gets
    // the whole amount on that axis, with the sign of the motion.
    const double a = m_dAccel / D / 60;
    if (vx == 0 && vy == 0) {
        *pAX = *pAY = 0.0;
    } else if (vy == 0) {
        *pAX = vx > 0 ? a : -a;
        *pAY = 0.0;
    } else if (vx == 0) {
        *pAX = 0.0;
        *pAY = vy > 0 ? a : -a;
    } else {
        const double L = std::sqrt(vx * vx + vy * vy);
        *pAX = (vx / L * m_dAccel) / D / 60;
        *pAY = (vy / L * m_dAccel) / D / 60;
    }
}

int cShotObj::ClampXInMap()
{
    const int nMapW = g_pStageScene->m_ScrollX.nGridEnd;
    int nCode = 0;
    if (m_dX < 0) {
        m_dX = 0;
        // Either clamp returns 3. The right edge, hit box and columns are refreshed in every case.
        nCode = 3;
    } else if (m_dX + m_nW - 1 >= nMapW) {
        m_dX = nMapW - m_nW;
        nCode = 3;
    }
    m_dX2 = m_dX + m_nW - 1;
    UpdateHitBoxX();
    m_nCol = CellOf(m_dX);
    m_nCol2 = CellOf(m_dX2);
    return nCode;
}

int cShotObj::Update()
{
    // Swords skip all speed handling.
    if (!m_bShotPic) return UpdateSword();
    const cSceneStage& scene = *g_pStageScene;
    // Horizontal velocity is rebuilt every step from drift plus the shot's own velocity. Vertical
    // velocity is rebuilt only while flying; otherwise it carries over, and acceleration adds to
    // it directly.
    m_dVX = m_bAutoScrollSync ? ScrollDrift(scene.m_ScrollX) : 0.0;
    if (m_bFly) m_dVY = m_bAutoScrollSync ? ScrollDrift(scene.m_ScrollY) : 0.0;
    // A movement type outside the table runs no trajectory.
    if (m_Shot.m_nMoveType < kMoveTypeCount) (this->*TrajectoryTable[m_Shot.m_nMoveType])();
    if (m_bAccel) {
        m_dBaseVX += m_dMoveX;
        if (m_bFly) m_dBaseVY += m_dMoveY;
        else m_dVY += m_dMoveY;
    }
    m_dVX += m_dBaseVX;
    if (m_bFly) m_dVY += m_dBaseVY;
    if (m_Shot.m_bLifetime) {
        // Life is checked before it is decremented: with 3, the shot survives three steps and goes
        // on the fourth.
        if (m_nLifeLeft <= 0) return 1;
        --m_nLifeLeft;
    }
    // A zero horizontal velocity keeps the last facing.
    if (m_dVX != 0) m_nDir = m_dVX > 0 ? 1 : 0;
    if (m_Shot.m_bRange) {
        if (m_nRangeLeft > 0) --m_nRangeLeft;
        // After the range ends, m_nRangeLeft stays at 0, so a shot that does not vanish is stopped
        // again on every later step.
        if (m_nRangeLeft <= 0) {
            if (!m_Shot.m_bNoVanishAtEnd) return 1;
            StopAtRangeEnd();
        }
    }
    return 0;
}

void cShotObj::StopAtRangeEnd()
{
    const cSceneStage& scene = *g_pStageScene;
    m_dBaseVX = m_dBaseVY = 0.0;
    // Movement type 0 stops any trajectory from steering the stopped shot; only scroll drift moves
    // it.
    m_Shot.m_nMoveType = 0;
    m_dVX = m_bAutoScrollSync ? ScrollDrift(scene.m_ScrollX) : 0.0;
    if (m_bFly) m_dVY = m_bAutoScrollSync ? ScrollDrift(scene.m_ScrollY) : 0.0;
}

int cShotObj::StepX()
{
    if (m_dMoveX != 0) m_dVX += m_dMoveX;
    if (m_dVX != 0) {
        const double dLimit = g_StageValues.dSpeedLimit;
        // Speed is clamped to the stage's limit in both directions before the move, then the
        // position is clamped to the map.
        m_dVX = std::min(dLimit, std::max(-dLimit, m_dVX));
        m_dX += m_dVX;
        ClampXInMap();
    }
    return 0;
}

int cShotObj::StepY()
{
    if (m_dMoveY != 0) m_dVY += m_dMoveY;
    if (m_dVY != 0) {
        MoveY(2);
        ClampY(2);
    }
    return 0;
}

int cShotObj::HitsBlock() const
{
    // Block cells are 32 dots (>>5). m_nCellKey selects which hit attribute counts as solid.
    if (m_Shot.m_bPassBlock) return 0;
    auto solid = [this](int nCol, int nRow) { return MapCellAt(nCol, nRow).GetHitAttr(m_nCellKey) != 0; };
    // A shot wider than 32 dots is sampled every 32 dots plus its last dot on each axis. For
    // example, width 80 tests x offsets 0, 32, 64 and 79. A narrower shot tests its four corner
    // cells.
    if (m_nW > 32) {
        const int x = DoubleToInt(m_dX), y = DoubleToInt(m_dY);
        for (int oy = 0;; oy += 32) {
            const int dy = std::min(oy, m_nH - 1);
            for (int ox = 0;; ox += 32) {
                const int dx = std::min(ox, m_nW - 1);
                if (solid((x + dx) >> 5, (y + dy) >> 5)) return 1;
                if (dx == m_nW - 1) break;
            }
            if (dy >= m_nH - 1) break;
        }
        return 0;
    }
    return solid(m_nCol, m_nRow) || solid(m_nCol, m_nRow2) || solid(m_nCol2, m_nRow) || solid(m_nCol2, m_nRow2);
}

void cShotObj::Draw(DDSURFACEDATA* lpDst, BOOL bHold)
{
    if (m_Shot.m_bTransparent) return;
    UpdateScreenRect();
    const int x = m_rcScreen.left, y = m_rcScreen.top;
    const int nScale = ShotScale(m_Shot);
    if (m_bShotPic) {
        // When held, the current frame is drawn without advancing the animation.
        const int v = bHold ? m_Anime.GetValue() : m_Anime.Next();
        const int g = m_Shot.m_nGraphic;
        if (g < 0 || v < 0) return;
        // Stretched from the system-memory copy in DirectDraw.
        DDSURFACEDATA* lpSrc = SysPicture(SystemPicForDraw(kSysPicShotSheets + m_nDir, nScale > 1));
        if (!lpSrc) return;
        // Each graphic has two 16-dot frames. There are 30 graphics per column of 32 dots; for
        // example, g 31 gives sx 32 + v*16 and sy 16.
        const int sx = (g / 30) * 32 + v * 16, sy = (g % 30) * 16;
        if (nScale <= 1) DDBltRect(lpDst, x, y, m_nPicW, m_nPicH, lpSrc, sx, sy, 1);
        else DDBlt(lpDst, x, y, m_nPicW, m_nPicH, lpSrc, sx, sy, m_nBasePicW, m_nBasePicH, 1);
        return;
    }
    const cEdSwordPos& p = SwordPosition(m_Shot, m_nSwordPos);
    // There are four pictures per movement type: facing plus 2 when scaled. For example, type 1,
    // facing right, scaled gives 4 + 1 + 2 = 7.
    const int nPic = m_Shot.m_nMoveType * 4 + m_nDir + (nScale > 1 ? 2 : 0);
    if (nPic >= g_PicSheets.nSword) return;
    DDSURFACEDATA* lpSrc = &g_PicSheets.pSword[nPic];
    if (nScale <= 1) DDBltRect(lpDst, x, y, m_nPicW, m_nPicH, lpSrc, p.m_nSrcX, p.m_nSrcY, 1);
    else DDBlt(lpDst, x, y, m_nPicW, m_nPicH, lpSrc, p.m_nSrcX, p.m_nSrcY, m_nBasePicW, m_nBasePicH, 1);
}

int cShotObj::UpdateSword()
{
    // The user is found again by serial on each step; once it is gone, the sword goes.
    cGameObj* pUser = FindCharaById(m_nUser);
    if (!pUser) return 1;
    pUser->UpdateScreenRect();
    m_nDir = pUser->m_nDir;
    const cEdSwordType& type = g_Database.m_vSwordType.At(m_Shot.m_nMoveType);
    const cEdSwordPos& p = type.m_vPositions.At(m_nSwordPos);
    const int nScale = ShotScale(m_Shot);
    // The size is taken only when a position starts.
    if (m_nTick == 0) {
        m_nBaseW = m_nBasePicW = m_nBaseHitW = p.m_nWidth;
        m_nBaseH = m_nBasePicH = m_nBaseHitH = p.m_nHeight;
        m_nW = m_nPicW = m_nHitW = nScale * p.m_nWidth;
        m_nH = m_nPicH = m_nHitH = nScale * p.m_nHeight;
    }
    const cSceneStage& scene = *g_pStageScene;
    const int sx = DoubleToInt(scene.m_ScrollX.dPos), sy = DoubleToInt(scene.m_ScrollY.dPos);
    // The user's screen rectangle plus the scroll gives stage coordinates.
    const int L = pUser->m_rcScreen.left + sx, T = pUser->m_rcScreen.top + sy;
    const int R = pUser->m_rcScreen.right + sx, B = pUser->m_rcScreen.bottom + sy;
    const int W = pUser->m_nPicW, H = pUser->m_nPicH;
    const bool bRight = pUser->m_nDir == 1;
    int x = 0, y = 0;
    // Position direction 0 is in front of the facing, 1 is behind with the sword's facing
    // reversed, 2 is above and 3 is below, centred on the other axis. Any other value leaves x and
    // y at 0 before the offsets.
    switch (p.m_nDir) {
    case 0:
        x = bRight ? R + 1 : L - m_nW;
        y = T + (H >> 1) - (m_nH >> 1);
        break;
    case 1:
        m_nDir = bRight ? 0 : 1;
        x = bRight ? L - m_nW : R + 1;
        y = T + (H >> 1) - (m_nH >> 1);
        break;
    case 2:
        x = L + (W >> 1) - (m_nW >> 1);
        y = T - m_nH;
        break;
    case 3:
        x = L + (W >> 1) - (m_nW >> 1);
        y = B + 1;
        break;
    default: break;
    }
    // Offsets scale with the sword and are mirrored when the user faces right and the flip flag is
    // set.
    x += (bRight && p.m_bFlipX ? -1 : 1) * nScale * p.m_nOffsetX;
    y += (bRight && p.m_bFlipY ? -1 : 1) * nScale * p.m_nOffsetY;
    m_dX = x;
    ClampXInMap();
    m_dY = y;
    ClampY(2);
    ++m_nTick;
    // A position lasts m_nTime*g_nSubSteps*6 steps before the step that moves on. For example, a
    // time of 2 with 2 sub-steps holds ticks 1..24, and the 25th step advances. The step after the
    // last position returns 1.
    if (static_cast<long long>(p.m_nTime) * g_nSubSteps * 6 >= m_nTick) return 0;
    m_nTick = 0;
    ++m_nSwordPos;
    return m_nSwordPos >= type.m_vPositions.GetSize() ? 1 : 0;
}
