/*
 * Computes velocity and facing for commands that steer an object toward a point, and finds charas
 * in a list by filter or by distance. AimAt, AimX and AimY write velocity and face through
 * references. They return nonzero only when arrival is checked and the target is less than one
 * step away. The cChara HomeOn methods aim from the chara's screen centre and warp onto the target
 * on arrival. Scroll handling depends on a system flag: the old mode adds the scroll speed;
 * otherwise it subtracts it or solves an interception, depending on both objects' scroll-sync
 * flags.
 */
#include "aiming.h"

#include <cmath>

#include "character.h"
#include "command.h"
#include "move.h"
#include "numeric.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "stage_values.h"
#include "system.h"

namespace {

// An axis's auto-scroll speed while it scrolls, else 0.
double ScrollingSpeed(const cScrollAxis& axis)
{
    // Zero when the axis has no speed or has reached its edge.
    return axis.dSpeed != 0.0 && !axis.bAtEdge ? axis.dSpeed : 0.0;
}

bool OldScrollAim()
{
    return g_System.m_bCompatAutoScroll != 0;
}

int FaceOf(double vx)
{
    // 1 for negative vx, 2 for positive, 0 when vx is exactly 0.
    return vx < 0 ? 1 : vx > 0 ? 2 : 0;
}

// The velocity of the aim's length whose motion relative to a target moving at (Q, O)
// points at it. false, keeping what was written so far, when a divisor would be 0 or the
// speed cannot catch the target (no real root).
bool Intercept(double& vx, double& vy, double dx, double dy, double speed, double Q, double O)
{
    // Solves along the larger displacement, so a is zero only when both dx and dy are zero.
    const bool bByY = std::fabs(dy) >= std::fabs(dx);
    const double a = bByY ? dy : dx;  // the axis solved first
    const double b = bByY ? dx : dy;
    const double qa = bByY ? O : Q;   // scroll speed on that axis
    const double qb = bByY ? Q : O;
    if (a == 0.0) return false;
    // From a relative velocity parallel to (a, b) and a total speed of speed: W va² − Y va + R/a²
    // − speed² = 0. Example: dy 10, dx 0, Q 1, O 0, speed 5 gives W 1, Y 0, R 100, disc 96, va ≈
    // 4.90, t ≈ 2.04, vx = 1.
    const double W = b * b / (a * a) + 1;
    const double Y = (2 * qa * b * b - 2 * b * a * qb) / (a * a);
    const double R = b * b * qa * qa + a * a * qb * qb - 2 * b * a * qa * qb;
    const double disc = Y * Y - 4 * W * (R / (a * a) - speed * speed);
    if (disc < 0) return false;
    // The root's sign follows a, so motion along the solved axis heads toward the target.
    const double va = (Y + (a > 0 ? 1 : -1) * std::sqrt(disc)) / (2 * W);
    (bByY ? vy : vx) = va;
    if (va - qa == 0.0) return false;
    // Time for the relative motion to cover a; the other axis covers b in that same time.
    const double t = a / (va - qa);
    if (t == 0.0) return false;
    (bByY ? vx : vy) = b / t + qb;
    return true;
}

bool Matches(const cChara& c, BOOL bById, char nId, BOOL bExclSerial, BOOL bExclInv1, BOOL bExclInv2,
             BOOL bExclBlockChara, int nSerial)
{
    if (bById && static_cast<char>(c.m_Entry.m_nCharaId) != nId) return false;
    if (c.m_bDead) return false;
    if (bExclSerial && c.m_nSerial == nSerial) return false;
    if (bExclInv1 && c.m_Entry.m_nInvincible == 1) return false;
    if (bExclInv2 && c.m_Entry.m_nInvincible == 2) return false;
    if (bExclBlockChara && c.m_Entry.m_bBlock) return false;
    return true;
}

}  // namespace

int AimAt(double& vx, double& vy, int& face, cGameObj* target, double x, double y, double tx, double ty, double speed,
          BOOL bMoverSync, BOOL bNoFlee, BOOL bCheckArrive)
{
    const double Q = ScrollingSpeed(g_pStageScene->m_ScrollX);
    const double O = ScrollingSpeed(g_pStageScene->m_ScrollY);
    // Fleeing: each axis gets |speed|/√2 away from the target, e.g. speed −4 gives about 2.83 per
    // axis; on equal coordinates it moves in the positive direction.
    if (!bNoFlee && speed < 0) {
        const double T = std::fabs(speed) / kSqrt2;
        vx = x < tx ? -T : T;
        vy = y < ty ? -T : T;
        face = FaceOf(vx);
        if (OldScrollAim()) {
            vx += Q;
            vy += O;
        } else if (target && (bMoverSync != 0) != (target->m_bAutoScrollSync != 0)) {
            vx -= Q;
            vy -= O;
        }
        return 0;
    }
    const double dx = tx - x;
    const double dy = ty - y;
    double L = std::sqrt(dx * dx + dy * dy);
    // A mover already on the target gets a zero velocity instead of a division by zero.
    if (L == 0.0) L = 1;
    // Example: speed 3, dx 3, dy 4, L 5 gives vx 1.8, vy 2.4.
    vx = speed * dx / L;
    vy = speed * dy / L;
    if (OldScrollAim()) {
        vx += Q;
        vy += O;
    } else if (target && !(bMoverSync && target->m_bAutoScrollSync)) {
        if (!target->m_bAutoScrollSync) {
            vx -= Q;
            vy -= O;
        } else if ((Q != 0.0 || O != 0.0) && !Intercept(vx, vy, dx, dy, speed, Q, O)) {
            // Returns before face is updated, so face keeps its previous value.
            return 0;
        }
    }
    face = FaceOf(vx);
    // Uses the distances before scroll correction, e.g. speed 3, dx 2, dy −1 arrives.
    if (bCheckArrive) return std::fabs(dx) < std::fabs(speed) && std::fabs(dy) < std::fabs(speed);
    return 0;
}

int AimX(double& vx, double& vy, int& face, cGameObj* target, double x, double tx, double speed, BOOL bMoverSync,
         BOOL bCheckArrive)
{
    // Equal x counts as left: face 1 and velocity −speed.
    face = x >= tx ? 1 : 2;
    vx = x >= tx ? -speed : speed;
    vy = 0.0;
    // Only the old mode corrects here, and only for a synced target with an unsynced mover.
    if (OldScrollAim() && !bMoverSync && target && target->m_bAutoScrollSync) {
        vx += ScrollingSpeed(g_pStageScene->m_ScrollX);
    }
    // Arrival needs |speed| strictly greater than the remaining distance.
    return bCheckArrive && std::fabs(speed) > std::fabs(x - tx);
}

int AimY(double& vx, double& vy, int& face, cGameObj* target, double y, double ty, double speed, BOOL bMoverSync,
         BOOL bCheckArrive)
{
    face = 0;
    vy = y >= ty ? -speed : speed;
    vx = 0.0;
    if (OldScrollAim() && !bMoverSync && target && target->m_bAutoScrollSync) {
        vy += ScrollingSpeed(g_pStageScene->m_ScrollY);
    }
    return bCheckArrive && std::fabs(speed) > std::fabs(y - ty);
}

void cGameObj::ScreenCentre(double& x, double& y)
{
    UpdateScreenRect();
    // The half-sizes use integer division, so a width of 33 adds 16.
    x = m_rcScreen.left + m_nPicW / 2;
    y = m_rcScreen.top + m_nPicH / 2;
}

void cGameObj::TargetPoint(double& px, double& py, const cCmdInst& s)
{
    const cEdMove& m = *s.m_pCmd->m_pMove;
    double cx = 0.0, cy = 0.0;
    ScreenCentre(cx, cy);
    // A coordinate whose axis is locked is left at the caller's value; with both axes locked, px
    // is still written.
    if (!m.m_bNoMoveX && !m.m_bNoMoveY) {
        px = cx + s.m_nOfsX;
        py = cy + s.m_nOfsY;
    } else if (m.m_bNoMoveX && !m.m_bNoMoveY) {
        py = cy + s.m_nOfsY;
    } else {
        px = cx + s.m_nOfsX;
    }
}

cChara* cGameObj::NearestCharaFromCentre(const cList<cChara*>& list)
{
    double cx = 0.0, cy = 0.0;
    ScreenCentre(cx, cy);
    return NearestCharaTo(DoubleToInt(cx), DoubleToInt(cy), list);
}

void cChara::HomeOn(cCmdInst& s, cGameObj* target, double tx, double ty, BOOL bMoverSync, BOOL bStopAtTarget)
{
    double cx = 0.0, cy = 0.0;
    ScreenCentre(cx, cy);
    // Snaps onto the target when AimAt reports it within one step.
    if (AimAt(s.m_dVX, s.m_dVY, s.m_nFace, target, cx, cy, tx, ty, s.m_dSpeed, bMoverSync, FALSE, bStopAtTarget) &&
        bStopAtTarget) {
        WarpTo(DoubleToInt(tx), DoubleToInt(ty), &s);
    }
}

void cChara::HomeOnX(cCmdInst& s, cGameObj* target, double tx, BOOL bMoverSync, BOOL bStopAtTarget)
{
    double cx = 0.0, cy = 0.0;
    ScreenCentre(cx, cy);
    if (AimX(s.m_dVX, s.m_dVY, s.m_nFace, target, cx, tx, s.m_dSpeed, bMoverSync, bStopAtTarget) && bStopAtTarget) {
        WarpToX(DoubleToInt(tx), &s);
    }
}

void cChara::HomeOnY(cCmdInst& s, cGameObj* target, double ty, BOOL bMoverSync, BOOL bStopAtTarget)
{
    double cx = 0.0, cy = 0.0;
    ScreenCentre(cx, cy);
    if (AimY(s.m_dVX, s.m_dVY, s.m_nFace, target, cy, ty, s.m_dSpeed, bMoverSync, bStopAtTarget) && bStopAtTarget) {
        WarpToY(DoubleToInt(ty), &s);
    }
}

void cChara::HomeDispatch(cCmdInst& s, const cEdMove& m, cGameObj* target, double tx, double ty)
{
    // X locked with Y free homes vertically; both free homes in 2D; every other case, both locked
    // included, homes horizontally.
    if (m.m_bNoMoveX && !m.m_bNoMoveY) HomeOnY(s, target, ty, m_bAutoScrollSync, m.m_bStopAtTarget);
    else if (!m.m_bNoMoveX && !m.m_bNoMoveY) HomeOn(s, target, tx, ty, m_bAutoScrollSync, m.m_bStopAtTarget);
    else HomeOnX(s, target, tx, m_bAutoScrollSync, m.m_bStopAtTarget);
}

cChara* FindChara(const cList<cChara*>& list, BOOL bById, char nId, BOOL bExclSerial, BOOL bExclInv1, BOOL bExclInv2,
                  BOOL bExclBlockChara, int nSerial)
{
    for (cChara* p : list) {
        // The first match in list order; null when none matches.
        if (Matches(*p, bById, nId, bExclSerial, bExclInv1, bExclInv2, bExclBlockChara, nSerial)) return p;
    }
    return nullptr;
}

cChara* NearestChara(int x, int y, const cList<cChara*>& list, int nMode, BOOL bById, char nId, BOOL bExclSerial,
                     BOOL bExclInv1, BOOL bExclInv2, BOOL bExclBlockChara, int nSerial)
{
    // Any mode outside 0 to 2 finds nothing.
    if (nMode < 0 || nMode > 2) return nullptr;
    cChara* apBest[2] = {nullptr, nullptr};  // off screen, on screen
    long long anBest[2] = {0, 0};
    for (cChara* p : list) {
        if (!p->m_bActive || !Matches(*p, bById, nId, bExclSerial, bExclInv1, bExclInv2, bExclBlockChara, nSerial)) {
            continue;
        }
        double cx = 0.0, cy = 0.0;
        p->ScreenCentre(cx, cy);
        // Manhattan distance in whole pixels, computed in long long.
        const long long d = std::llabs(DoubleToInt(cx) - static_cast<long long>(x)) +
                            std::llabs(DoubleToInt(cy) - static_cast<long long>(y));
        // Mode 1 keeps everyone in slot 0; the other modes split candidates by screen state.
        const int k = nMode == 1 ? 0 : (p->m_nScreenState != 0 ? 1 : 0);
        // Strict less-than keeps the earliest of equally distant charas.
        if (!apBest[k] || d < anBest[k]) {
            apBest[k] = p;
            anBest[k] = d;
        }
    }
    if (nMode == 1) return apBest[0];
    if (nMode == 2) return apBest[1];
    // Mode 0 prefers any on-screen chara, e.g. one at distance 500 wins over an off-screen one at
    // 10.
    return apBest[1] ? apBest[1] : apBest[0];
}

cChara* NearestCharaTo(int x, int y, const cList<cChara*>& list)
{
    // Searches on screen only when nSearchOnScreen is set, otherwise mode 0, excluding only charas
    // whose invincibility is 2.
    return NearestChara(x, y, list, g_StageValues.nSearchOnScreen ? 2 : 0, FALSE, 0, FALSE, FALSE, TRUE, FALSE, 0);
}
