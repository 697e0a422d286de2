// The ten movement types of shots: straight, aiming once, homing for a stretch, a wave
// across the flight and falling after a distance. They change only the shot's own velocity,
// its acceleration components and, for falling, its flying flag.
#include <climits>

#include "actor_globals.h"
#include "aiming.h"
#include "character.h"
#include "numeric.h"
#include "portable_math.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "stage_values.h"

// Indexed by the block's movement type; types 5 and 7 both home on the nearest character.
const TRAJECTORYOP TrajectoryTable[kMoveTypeCount] = {
    &cShotObj::TrajStraight,
    &cShotObj::TrajAimPlayer,
    &cShotObj::TrajAimNearest,
    &cShotObj::TrajAimTarget,
    &cShotObj::TrajHomePlayer,
    &cShotObj::TrajHomeNearest,
    &cShotObj::TrajHomeTarget,
    &cShotObj::TrajHomeNearest,
    &cShotObj::TrajWave,
    &cShotObj::TrajFall,
};

void cShotObj::StartTrajectory()
{
    // The trajectory speed is per update step. For example, a speed of 40, a per-clone value of 10
    // on clone 1, and D = 2 give 2.5.
    m_dTrajSpeed = (m_Shot.m_nSpeed + m_Shot.m_nSpeedClone * m_nClone) * 0.1 / g_dSubSteps;
}

int cShotObj::TrajSteps(int nHbl) const
{
    // This is the number of steps to cover nHbl half blocks of 16 dots; for example, 4 half blocks
    // at 2 dots per step take 32 steps. A zero speed gives 0.
    return m_dTrajSpeed == 0 ? 0 : DoubleToInt(nHbl * 16 / m_dTrajSpeed);
}

cChara* cShotObj::FindPlayer()
{
    return g_Players.empty() ? nullptr : &g_Players.front();
}

cChara* cShotObj::FindNearest()
{
    // Aim-nearest (type 2) reads the group from parameter 1; the homing types read it from
    // parameter 2.
    const int nGroup = m_Shot.m_anMoveParam[m_Shot.m_nMoveType == 2 ? 1 : 2];
    return NearestCharaFromCentre(g_pStageScene->m_CharaGroups.At(nGroup));
}

cChara* cShotObj::FindTarget()
{
    return m_pTarget && !m_pTarget->m_bDead ? m_pTarget : nullptr;
}

void cShotObj::AimedVelocity(double& vx, double& vy, cChara* pTarget)
{
    double x = 0, y = 0, tx = 0, ty = 0;
    int face = 0;
    ScreenCentre(x, y);
    pTarget->ScreenCentre(tx, ty);
    // The aim runs from this shot's screen centre to the target's at the trajectory speed.
    AimAt(vx, vy, face, pTarget, x, y, tx, ty, m_dTrajSpeed, m_bAutoScrollSync, TRUE, FALSE);
}

void cShotObj::AimOnce(cChara* (cShotObj::*pfnFind)())
{
    if (m_bTrajDone) return;
    if (m_nTick == 0) {
        StartTrajectory();
        // With parameter 0 at 0, m_nTurnStep stays 0, so the shot aims on its first step. It aims
        // only once: with no target found, it still counts as done and keeps its flight.
        if (m_Shot.m_anMoveParam[0] != 0) m_nTurnStep = TrajSteps(m_Shot.m_anMoveParam[0]);
    }
    if (m_nTick == m_nTurnStep) {
        UpdateScreenRect();
        if (cChara* pTarget = (this->*pfnFind)()) {
            AimedVelocity(m_dBaseVX, m_dBaseVY, pTarget);
            if (m_bAccel) SplitAccel(&m_dMoveX, &m_dMoveY, m_dBaseVX, m_dBaseVY);
        }
        m_bTrajDone = 1;
    }
    ++m_nTick;
}

void cShotObj::HomeAlong(cChara* (cShotObj::*pfnFind)())
{
    if (m_bTrajDone) return;
    if (m_nTick == 0) {
        StartTrajectory();
        if (m_Shot.m_anMoveParam[0] != 0) m_nTurnStep = TrajSteps(m_Shot.m_anMoveParam[0]);
        // With parameter 1 at 0, m_nEndStep stays 0, and the trajectory is done on the first step
        // without homing.
        if (m_Shot.m_anMoveParam[1] != 0) m_nEndStep = TrajSteps(m_Shot.m_anMoveParam[1]);
    }
    if (m_nTick >= m_nEndStep) {
        m_bTrajDone = 1;
        ++m_nTick;
        return;
    }
    if (m_nTick >= m_nTurnStep) {
        UpdateScreenRect();
        if (cChara* pTarget = (this->*pfnFind)()) HomeStep(pTarget);
    }
    ++m_nTick;
}

void cShotObj::HomeStep(cChara* pTarget)
{
    double vx = 0, vy = 0;
    AimedVelocity(vx, vy, pTarget);
    // Without acceleration, the velocity points at the target on every step. With acceleration,
    // the velocity is set only at the turn step, and afterwards the acceleration alone steers.
    if (!m_bAccel || m_nTick == m_nTurnStep) {
        m_dBaseVX = vx;
        m_dBaseVY = vy;
    }
    if (m_bAccel) SplitAccel(&m_dMoveX, &m_dMoveY, vx, vy);
}

void cShotObj::TrajAimPlayer() { AimOnce(&cShotObj::FindPlayer); }
void cShotObj::TrajAimNearest() { AimOnce(&cShotObj::FindNearest); }
void cShotObj::TrajAimTarget() { AimOnce(&cShotObj::FindTarget); }
void cShotObj::TrajHomePlayer() { HomeAlong(&cShotObj::FindPlayer); }
void cShotObj::TrajHomeNearest() { HomeAlong(&cShotObj::FindNearest); }
void cShotObj::TrajHomeTarget() { HomeAlong(&cShotObj::FindTarget); }

void cShotObj::TrajWave()
{
    short& p1 = m_Shot.m_anMoveParam[0];
    const int nWaveSpeed = m_Shot.m_anMoveParam[1];
    // "波の速度" 0 would divide by zero in the phase: no wave.
    if (nWaveSpeed == 0) return;
    double d;
    if (m_nTick == 0) {
        const int nDots = p1 * 16;
        // On the first step, the amplitude in half blocks becomes dots, clamped to short and
        // written back into the shot's copy.
        p1 = static_cast<short>(nDots > SHRT_MAX ? SHRT_MAX : nDots < SHRT_MIN ? SHRT_MIN : nDots);
        m_nTick = 1;
        // Parameter 2 is the start angle, turned by 180 when the shot faces left.
        const int a0 = m_Shot.m_anMoveParam[2] + (m_nDir == 1 ? 0 : 180);
        m_dWavePhase = g_dSubSteps * (static_cast<double>(a0) / nWaveSpeed);
        d = CircleDX(p1, nWaveSpeed, m_dWavePhase, 1.0, 0.0);
        double theta = PortableAtan2(m_dBaseVY, m_dBaseVX);
        if (theta < 0) theta += 2 * 3.141592653589793;
        // The wave runs 90 degrees from the initial motion, and that direction is kept for the
        // whole flight.
        const double phi = (theta * 57.29577951308239 - 90) * 0.017453292519943278;
        m_dWaveCos = PortableCos(phi);
        m_dWaveSin = PortableSin(phi);
        m_dBaseVX += d * m_dWaveCos;
        m_dBaseVY += d * m_dWaveSin;
    } else {
        d = CircleDY(p1, nWaveSpeed, m_dWavePhase, 1.0, 0.0);
        const double nx = m_dBaseVX + d * m_dWaveCos;
        const double ny = m_dBaseVY + d * m_dWaveSin;
        auto flips = [](double from, double to) { return (from < 0 && to > 0) || (from > 0 && to < 0); };
        // A component that would change sign in one step becomes 0 instead.
        m_dBaseVX = flips(m_dBaseVX, nx) ? 0.0 : nx;
        m_dBaseVY = flips(m_dBaseVY, ny) ? 0.0 : ny;
    }
    if (m_bAccel) SplitAccel(&m_dMoveX, &m_dMoveY, m_dBaseVX, m_dBaseVY);
}

void cShotObj::TrajFall()
{
    if (m_bTrajDone) return;
    if (m_nTick == 0) {
        StartTrajectory();
        if (m_Shot.m_anMoveParam[0] != 0) m_nTurnStep = TrajSteps(m_Shot.m_anMoveParam[0]);
    }
    if (m_nTick >= m_nTurnStep) {
        // From the turn step, the shot's vertical speed carries over into m_dVY, and with m_bFly
        // cleared, Update no longer rebuilds that speed.
        m_dVY = m_dBaseVY;
        m_bFly = 0;
        m_bTrajDone = 1;
    }
    ++m_nTick;
}
