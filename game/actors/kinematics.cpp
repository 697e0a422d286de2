// Movement kinematics: direction codes, velocities by direction, angle and point, the
// movement start-up of each command kind, the ground turn, off-screen avoidance, applying
// a velocity with inertia, circle steps and jumps. Every division by a time, a speed or
// the gravity is guarded, so no speed becomes infinite or NaN and no such value becomes
// an integer.
#include <cmath>

#include "action_vocab.h"
#include "actor_globals.h"
#include "command.h"
#include "command_layout.h"
#include "input_state.h"
#include "map_cell.h"
#include "numeric.h"
#include "portable_math.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "stage_values.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Command kinds with a movement start-up.
enum {
    kKindStraight = 2,
    kKindGroundTurn = 3,
    kKindCircle = 4,
    kKindCharge = 5,
    kKindHoming = 6,
    kKindAvoidOffscreen = 7,
    kKindJump = 10,
};

// Direction codes after resolving.
enum { kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7, kDirUpLeft = 8, kDirDownLeft = 9, kDirUpRight = 10, kDirDownRight = 11 };

double PerStep(double x)
{
    // Divides by the sub-step count and by 60: 120 with 2 sub-steps gives 1.
    return x / g_dSubSteps / 60;
}

// The distance of the link, in dots.
double LinkDistance(const cEdMove& m, int c)
{
    const double d = c * m.m_nDistanceClone + m.m_nDistance;
    // Unit 1 is dots; any other unit counts 16-dot steps, so 3 becomes 48.
    return m.m_nDistanceUnit == 1 ? d : d * 16;
}

// The time or the speed of a movement from the other two of time, speed and distance.
void Link(cCmdInst& s, const cEdMove& m, int c)
{
    // Distance 48 over 12 calls gives speed 4; at speed 5 the same distance gives time
    // DoubleToInt(9.6) = 9.
    const double d = LinkDistance(m, c);
    switch (m.m_nSpecType) {
    case 1:  // time and distance: the distance is covered in at least one call
        s.m_dSpeed = d / (s.m_nTotal > 0 ? s.m_nTotal : 1);
        break;
    case 2:  // speed and distance: no speed, no movement, one call
        s.m_nTotal = s.m_dSpeed == 0.0 ? 0 : DoubleToInt(d / s.m_dSpeed);
        break;
    default: break;
    }
}

void TargetOffsets(cCmdInst& s, const cEdMove& m, int nMirror)
{
    // Cell 2 plus dot 5 gives 69; mirroring negates the axes the move marks.
    s.m_nOfsX = m.m_nTargetX * 32 + m.m_nTargetXDot;
    s.m_nOfsY = m.m_nTargetY * 32 + m.m_nTargetYDot;
    if (nMirror == 1 && m.m_bMirrorX) s.m_nOfsX = -s.m_nOfsX;
    if (nMirror == 1 && m.m_bMirrorY) s.m_nOfsY = -s.m_nOfsY;
}

void StartStraight(cCmdInst& s, const cEdMove& m, int c, int nMirror)
{
    int nAngle = c * m.m_nAngleClone + m.m_nAngle;
    // Mirroring reflects the angle to 360 minus it; values at or above 360 wrap, so 390 becomes
    // 30.
    if (nMirror == 1 && m.m_bMirrorTurn) nAngle = 360 - nAngle;
    while (nAngle >= 360) nAngle -= 360;
    s.m_nAngle = nAngle;
    if (m.m_nDirType == 1) TargetOffsets(s, m, nMirror);
    Link(s, m, c);
}

void StartCircle(cCmdInst& s, const cEdMove& m, int c, int nMirror)
{
    int nOffset = 0;
    // X mirroring adds half a turn. X and Y mirroring each flip a direction code of 0 or 1, so
    // both together leave it unchanged.
    if (nMirror == 1) {
        if (m.m_bMirrorX) {
            nOffset = 180;
            if (s.m_nDirCode < 2) s.m_nDirCode ^= 1;
        }
        if (m.m_bMirrorY && s.m_nDirCode < 2) s.m_nDirCode ^= 1;
    }
    int nRadius = c * m.m_nRadiusClone + m.m_nRadius;
    if (nRadius < 0) nRadius = 0;
    // The radius is kept to 0..20 and stored in 16-dot units times the sub-steps: 3 with 2
    // sub-steps gives 96.
    if (nRadius > 20) nRadius = 20;
    const int N = g_nSubSteps;
    s.m_nArg1 = nRadius * 16 * N;
    s.m_nArg2 = (nOffset + c * m.m_nAngleClone + m.m_nAngle) * N;
    s.m_nArg3 = (nOffset + c * m.m_nDistanceClone + m.m_nDistance) * N;
    // Start 90 and end 270 with 2 sub-steps give 180 and 540, a sweep of 360. Spec 0 turns the
    // sweep into a speed, spec 1 turns the speed into a time.
    const double dSweep = m.m_nDistance > m.m_nAngle ? s.m_nArg3 - s.m_nArg2 : s.m_nArg2 - s.m_nArg3;
    if (m.m_nSpecType == 0) s.m_dSpeed = dSweep / (s.m_nTotal > 0 ? s.m_nTotal : 1) / g_dSubSteps;
    else if (m.m_nSpecType == 1) s.m_nTotal = s.m_dSpeed == 0.0 ? 0 : DoubleToInt(dSweep / s.m_dSpeed / g_dSubSteps);
}

}  // namespace

// Codes 0 and 1 give the facing side and its opposite, 4 and 5 a vertical direction chosen by
// facing, and 12 the row of the current flow's m_nStartKey. Other codes pass through unchanged.
int cChara::ResolveDir(int nCode) const
{
    const bool bRight = m_nDir != 0;
    switch (nCode) {
    case 0: return bRight ? kDirRight : kDirLeft;
    case 1: return bRight ? kDirLeft : kDirRight;
    case 4: return bRight ? kDirDown : kDirUp;
    case 5: return bRight ? kDirUp : kDirDown;
    case 12: {
        const cFlowInst* pFlow = g_pStageScene ? g_pStageScene->m_pCurFlow : nullptr;
        const int nKey = pFlow ? pFlow->m_nStartKey : 0;
        if (nKey == kDirectionKeys - 1) return 0;  // any direction
        int nDir = InputDirectionRow(nKey, bRight);
        // A character that does not fly keeps only the horizontal part of a diagonal.
        if (!m_bFly) {
            if (nDir == kDirUpLeft || nDir == kDirDownLeft) nDir = kDirLeft;
            else if (nDir == kDirUpRight || nDir == kDirDownRight) nDir = kDirRight;
        }
        return nDir;
    }
    default: return nCode;
    }
}

void cChara::VelocityByDir(double& vx, double& vy, int& face, double speed, int nCode) const
{
    // Face 1 makes ApplyMove turn left, 2 right, and 0 keeps the facing. Only flyers get vertical
    // speed, and diagonals scale each axis by kInvSqrt2.
    vx = vy = 0.0;
    switch (ResolveDir(nCode)) {
    case kDirLeft: vx = -speed; face = 1; break;
    case kDirRight: vx = speed; face = 2; break;
    case kDirUp: if (m_bFly) vy = -speed; face = 0; break;
    case kDirDown: if (m_bFly) vy = speed; face = 0; break;
    case kDirUpLeft: vx = -speed * kInvSqrt2; if (m_bFly) vy = -speed * kInvSqrt2; face = 1; break;
    case kDirDownLeft: vx = -speed * kInvSqrt2; if (m_bFly) vy = speed * kInvSqrt2; face = 1; break;
    case kDirUpRight: vx = speed * kInvSqrt2; if (m_bFly) vy = -speed * kInvSqrt2; face = 2; break;
    case kDirDownRight: vx = speed * kInvSqrt2; if (m_bFly) vy = speed * kInvSqrt2; face = 2; break;
    default: break;
    }
}

void cChara::VelocityByAngle(double& vx, double& vy, int& face, double speed, int nCode, short nAngle) const
{
    int nBase = 0;
    switch (ResolveDir(nCode)) {
    case kDirLeft: nBase = 0; face = 1; break;
    case kDirRight: nBase = 180; face = 2; break;
    case kDirUp: nBase = 90; face = 0; break;
    case kDirDown: nBase = 270; face = 0; break;
    case kDirUpLeft: nBase = 45; face = 1; break;
    case kDirDownLeft: nBase = 315; face = 1; break;
    case kDirUpRight: nBase = 135; face = 2; break;
    case kDirDownRight: nBase = 225; face = 2; break;
    default: break;
    }
    // Base angles run from the left through up: angle 90 on base 0 at speed 4 gives vx 0 and vy
    // -4, and walkers always get vy 0.
    const double a = (nBase + nAngle) * kPi / 180;
    vx = -PortableCos(a) * speed;
    vy = m_bFly ? -PortableSin(a) * speed : 0.0;
}

void cChara::VelocityToPoint(double& vx, double& vy, int& face, double speed, int x, int y, const cEdMove& m,
                             int& steps)
{
    const cSceneStage& scene = *g_pStageScene;
    UpdateScreenRect();
    // The centre in stage dots comes from the refreshed screen rectangle plus the scroll. Target
    // types 2 and 3 aim at a cell centre, 16 dots in.
    const double cx = m_rcScreen.left + m_nPicW / 2 + scene.m_ScrollX.dPos;
    const double cy = m_rcScreen.top + m_nPicH / 2 + scene.m_ScrollY.dPos;
    double dx = 0.0, dy = 0.0;
    switch (m.m_nTargetType) {
    case 0: dx = x + m_dHomeX - cx; dy = y + m_dHomeY - cy; break;
    case 1: dx = x; dy = y; break;
    case 2: dx = 320 + x + 16 - cx; dy = 320 + y + 16 - cy; break;
    case 3: dx = x + scene.m_ScrollX.dPos + 16 - cx; dy = y + scene.m_ScrollY.dPos + 16 - cy; break;
    default: break;
    }
    if (!m.m_bTargetX) dx = 0.0;
    if (!m.m_bTargetY) dy = 0.0;
    const double L = std::sqrt(dx * dx + dy * dy);
    vx = vy = 0.0;
    // A zero distance gives no movement instead of a division by zero; dx 30 and dy 40 at speed 5
    // give vx 3 and vy 4.
    if (L != 0.0) {
        if (!m.m_bNoMoveX) vx = speed * dx / L;
        if (!m.m_bNoMoveY) vy = speed * dy / L;
    }
    if (!m_Entry.m_bFixFacing) face = vx < -1e-8 ? 1 : vx > 1e-8 ? 2 : 0;
    // For example, 50 dots at speed 5 gives 10 steps.
    if (m.m_bStopAtTarget && speed != 0.0) steps = DoubleToInt(std::fabs(L) / std::fabs(speed));
}

void cChara::StartMovement(cCmdInst& s, int nMirror)
{
    const cEdCommand& cmd = *s.m_pCmd;
    const int c = m_nClone;
    // Jumps need no move block: speed and time come from the height parameter, and the time is
    // written back into the command. Time 5 with 2 sub-steps gives a total of 60.
    if (cmd.m_nKind == kKindJump) {
        const signed char nHeight = static_cast<signed char>(cmd.m_vParam.At(kJumpMaxHeight));
        s.m_dSpeed = JumpSpeed(nHeight);
        s.m_pCmd->m_nTime = static_cast<short>(JumpTime(nHeight));
        s.m_nTotal = s.m_pCmd->m_nTime * g_nSubSteps * 6;
        return;
    }
    // Every other kind starts nothing when it has no move block.
    if (!cmd.m_pMove) return;
    const cEdMove& m = *cmd.m_pMove;
    switch (cmd.m_nKind) {
    case kKindStraight: StartStraight(s, m, c, nMirror); break;
    case kKindGroundTurn:
    case kKindAvoidOffscreen: Link(s, m, c); break;
    case kKindCircle: StartCircle(s, m, c, nMirror); break;
    case kKindCharge:
        TargetOffsets(s, m, nMirror);
        Link(s, m, c);
        break;
    case kKindHoming:
        TargetOffsets(s, m, nMirror);
        s.m_nArg1 = (c * m.m_nRadiusClone + m.m_nRadius) * g_nSubSteps;
        Link(s, m, c);
        break;
    default: break;
    }
}

void cChara::GroundTurnStart(cCmdInst& s)
{
    s.m_dVY = 0.0;
    s.m_nFace = 0;
    s.m_dVX = GetDirSign() * s.m_dSpeed;
    // The flag is cleared and the speed reversed, then corrected by the carrier's shift from
    // m_RideBox[0]. The shift counts twice when it runs against the facing, and a carrier that is
    // not found keeps the plain reversal.
    if (m_bLeftBlockChara) {
        m_bLeftBlockChara = 0;
        s.m_nFace = m_nDir == 0 ? 2 : 1;
        const double v = -s.m_dVX;
        s.m_dVX = v;
        const cChara* pCarrier = g_pStageScene->m_Grids.FindBySerial(g_CharaList, m_nRideSerial);
        if (!pCarrier) return;
        const double diff = pCarrier->m_dX - m_RideBox[0];
        if ((m_nDir != 0 && diff < 0) || (m_nDir == 0 && diff > 0)) s.m_dVX = 2 * diff + v;
        else s.m_dVX = diff + v;
        return;
    }
    // Probes the row under the feet, kept inside the map, and turns toward the one corner that has
    // ground: ground only under the left corner gives face 1.
    int nRow = CellOf(m_dY2 + 1.1);
    const int nLastRow = g_pStageScene->m_ScrollY.nGridCells - 1;
    if (nRow > nLastRow) nRow = nLastRow;
    const bool bLeftSolid = MapCellAt(m_nCol, nRow).GetHitAttr(m_nCellKey) != 0;
    const bool bRightSolid = MapCellAt(m_nCol2, nRow).GetHitAttr(m_nCellKey) != 0;
    if (bLeftSolid && !bRightSolid) s.m_nFace = 1;
    else if (!bLeftSolid && bRightSolid) s.m_nFace = 2;
}

void cChara::AvoidOffscreen(cCmdInst& s, const cEdMove& m) const
{
    bool bLeft = false, bRight = false, bUp = false, bDown = false;
    switch (ResolveDir(m.m_nDir)) {
    case kDirLeft: bLeft = true; break;
    case kDirRight: bRight = true; break;
    case kDirUp: bUp = true; break;
    case kDirDown: bDown = true; break;
    case kDirUpLeft: bUp = bLeft = true; break;
    case kDirDownLeft: bDown = bLeft = true; break;
    case kDirUpRight: bUp = bRight = true; break;
    case kDirDownRight: bDown = bRight = true; break;
    default: break;
    }
    s.m_dVX = s.m_dVY = 0.0;
    const double v = s.m_dSpeed;
    const cScrollAxis& ax = g_pStageScene->m_ScrollX;
    const cScrollAxis& ay = g_pStageScene->m_ScrollY;
    // With a still or edge-stopped scroll, an object within 32 dots of the far side of the view,
    // or beyond it, is pushed back in at the move's speed, but only on the sides the move allows.
    if (ax.dSpeed == 0.0 || ax.bAtEdge) {
        if (bLeft && m_rcScreen.left > 608) s.m_dVX = -v;
        else if (bRight && m_rcScreen.right < 32) s.m_dVX = v;
        if (bUp && m_rcScreen.top > 448) s.m_dVY = -v;
        else if (bDown && m_rcScreen.bottom < 32) s.m_dVY = v;
        return;
    }
    // While scrolling, that border widens by |scroll speed + 1| and the scroll speed is added. No
    // push is given once the scroll has reached the map's end on that side.
    const double Ax = ax.dSpeed, Px = ax.dPos;
    if (bLeft && m_rcScreen.left > 608 - std::fabs(Ax + 1) && Px > 0 && Ax + Px <= ax.nGridEnd - 640) {
        s.m_dVX = Ax - v;
    } else if (bRight && m_rcScreen.right < std::fabs(Ax + 1) + 32 && Ax + Px > 0 && Px < ax.nGridEnd - 640) {
        s.m_dVX = Ax + v;
    }
    const double Ay = ay.dSpeed, Py = ay.dPos;
    if (bUp && m_rcScreen.top > 448 - std::fabs(Ay + 1) && Py > 0 && Ay + Py <= ay.nGridEnd - 480) {
        s.m_dVY = Ay - v;
    } else if (bDown && m_rcScreen.bottom < std::fabs(Ay + 1) + 32 && Ay + Py > 0 && Py < ay.nGridEnd - 480) {
        s.m_dVY = Ay + v;
    }
}

namespace {

void PushInertia(double& dMove, int& bFriction, double v, const cCmdInst& s, const cEdMove& m)
{
    double a = PerStep(v);
    // A push against the accumulated move is scaled by m_dTurnFactor and keeps friction; any other
    // push turns friction off. Move 2 with push -1 and factor 0.5 becomes 1.5, then is capped at
    // ±m_dSpeed2.
    if (dMove != 0.0 && ((dMove > 0) != (v > 0)) && v != 0.0) a *= m.m_dTurnFactor;
    else bFriction = 0;
    dMove += a;
    if (dMove > s.m_dSpeed2) dMove = s.m_dSpeed2;
    if (dMove < -s.m_dSpeed2) dMove = -s.m_dSpeed2;
}

}  // namespace

int cChara::ApplyMove(double vx, double vy, int face, cCmdInst& s, const cEdMove& m, BOOL bForceFace)
{
    // Facing follows face unless the entry fixes it (bForceFace overrides that) or the move keeps
    // it.
    if (!((m_Entry.m_bFixFacing && !bForceFace) || m.m_bKeepFacing)) {
        if (face == 1) m_nDir = 0;
        else if (face == 2) m_nDir = 1;
    }
    // Without inertia the velocities add to this step's speed; with it they accumulate in m_dMoveX
    // and m_dMoveY.
    if (!m.m_bInertia) {
        m_dVX += vx;
        m_dVY += vy;
    } else {
        PushInertia(m_dMoveX, m_bFrictionX, vx, s, m);
        PushInertia(m_dMoveY, m_bFrictionY, vy, s, m);
    }
    if (!m.m_bNoMoveAnime) {
        m_bMoved = 1;
        m_Anime.SetAnime(m_bFly ? 3 : 1, TRUE);
    }
    return m.m_bNoMoveAnime;
}

double CircleDX(int r, int k, double& phase, double step, double start)
{
    const double D = g_dSubSteps;
    const double kr = k * kPi / 180;
    // Gives the change per phase unit of r·sin(k·angle): r·cos(k·(phase/D + start))·k·π/180/D. The
    // phase then advances by step and wraps at 360·D.
    const double d = r * PortableCos(kr * (phase / D + start)) * kr / D;
    phase += step;
    if (phase >= D * 360) phase -= D * 360;
    return d;
}

double CircleDY(int r, int k, double& phase, double step, double start)
{
    const double D = g_dSubSteps;
    const double kr = k * kPi / 180;
    // Uses -r·sin(...)·(k·π/180)²/D², with the same phase advance and wrap.
    const double d = -(r * PortableSin(kr * (phase / D + start)) * (kr / D) * kr) / D;
    phase += step;
    if (phase >= D * 360) phase -= D * 360;
    return d;
}

double cChara::JumpSpeed(signed char nHbl) const
{
    const double g = g_StageValues.dGravity;
    const double h = nHbl * 16.0;
    const double dRadicand = g * (g + 8 * h);
    // Takes the upward root of v² + g·v − 2·g·h = 0, counting a negative radicand as 0: g 1 and
    // height 1 (16 dots) give (-1 - √129)/2 ≈ -6.18.
    double v = (-g - std::sqrt(dRadicand > 0 ? dRadicand : 0.0)) / 2;
    // Player jumps are scaled, for example by 0.94 when dJumpScroll is 2.
    if (!m_bCom) v *= 0.99 - 0.025 * g_StageValues.dJumpScroll;
    return v;
}

double JumpSteps(double v)
{
    const double g = g_StageValues.dGravity;
    // Non-positive gravity gives the sub-step count instead of a division; v -6.18, g 1 and 2
    // sub-steps give 8.18.
    if (!(g > 0)) return g_dSubSteps;
    return g_dSubSteps - v / g;
}

int cChara::JumpTime(signed char nHbl) const
{
    // 8.18 truncates to 8, and 8 / 2 / 6 + 1 = 1.
    return DoubleToInt(JumpSteps(JumpSpeed(nHbl))) / g_nSubSteps / 6 + 1;
}
