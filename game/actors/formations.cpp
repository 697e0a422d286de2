// The six formations: where each object of a volley starts and how fast and where it goes.
// Positions are stage dots of top-left corners; angles are degrees, 0 left and 90 up.
#include <cmath>

#include "character.h"
#include "numeric.h"
#include "portable_math.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "shot.h"
#include "shot_launch.h"

namespace {

// K scales diagonal offsets and steps by 1/sqrt(2).
constexpr double K = kInvSqrt2;
constexpr double kDegToRad = 0.017453292519943295;

// Every position passes through DoubleToInt, so the rounding mode there decides where objects
// land.
int Trunc(double d)
{
    return DoubleToInt(d);
}

// The user's picture rectangle on screen, the scroll position and the objects' size.
struct GEOM {
    // L..B is the user's screen rectangle, and W, H are its picture size.
    int L, T, R, B, W, H;
    double X, Y;
    // sx, sy are the truncated scroll; cx, cy are the user's centre in stage dots.
    int sx, sy, cx, cy;
    // w, h are the launched objects' size.
    int w, h;
};

// With a scroll of 100, left 20 and width 32, cx = 100 + 20 + 16 = 136.
GEOM GeomOf(const cChara& user, const SHOTLAUNCH& l)
{
    GEOM g;
    g.L = user.m_rcScreen.left;
    g.T = user.m_rcScreen.top;
    g.R = user.m_rcScreen.right;
    g.B = user.m_rcScreen.bottom;
    g.W = user.m_nPicW;
    g.H = user.m_nPicH;
    g.X = g_pStageScene->m_ScrollX.dPos;
    g.Y = g_pStageScene->m_ScrollY.dPos;
    g.sx = DoubleToInt(g.X);
    g.sy = DoubleToInt(g.Y);
    g.cx = g.sx + g.L + (g.W >> 1);
    g.cy = g.sy + g.T + (g.H >> 1);
    g.w = l.nW;
    g.h = l.nH;
    return g;
}

// The diagonal anchors move from the user's centre by K times the summed half sizes, then shift by
// half the object so that x, y is its corner.
int XL(const GEOM& g) { return Trunc(g.cx + K * (1 - (g.W >> 1) - (g.w >> 1)) - (g.w >> 1)); }
int XR(const GEOM& g) { return Trunc(g.cx + K * (g.R - g.L + 1 - (g.W >> 1) + (g.w >> 1)) - (g.w >> 1)); }
int YT(const GEOM& g) { return Trunc(g.cy - K * ((g.H >> 1) + (g.h >> 1)) - (g.h >> 1)); }
int YB(const GEOM& g) { return Trunc(g.cy + K * (g.B - g.T + 1 - (g.H >> 1) + (g.h >> 1)) - (g.h >> 1)); }

// The point in front of the user in a resolved direction.
void Anchor(const GEOM& g, int nDir, int& x, int& y)
{
    // Straight directions put the object just outside the user's edge, centred on the other axis;
    // for left, x + w = sx + L + 1. An unknown direction gives (0, 0).
    switch (nDir) {
    case kDirLeft: x = g.sx + g.L + 1 - g.w; y = g.cy - (g.h >> 1); break;
    case kDirRight: x = g.sx + g.R + 1; y = g.cy - (g.h >> 1); break;
    case kDirUp: x = g.cx - (g.w >> 1); y = g.sy + g.T - g.h; break;
    case kDirDown: x = g.cx - (g.w >> 1); y = g.sy + g.B + 1; break;
    case kDirUpLeft: x = XL(g); y = YT(g); break;
    case kDirDownLeft: x = XL(g); y = YB(g); break;
    case kDirUpRight: x = XR(g); y = YT(g); break;
    case kDirDownRight: x = XR(g); y = YB(g); break;
    default: x = y = 0; break;
    }
}

// An explicit angle or aiming switches velocity from the plain direction to an angle.
bool WithAngle(const cEdShot& shot, const SHOTLAUNCH& l)
{
    return l.nAngle != 0 || shot.m_bAimTarget;
}

// Offsets shift the base after it has been positioned; FormSurround adds them to its centre
// instead.
void AddOffsets(SHOTLAUNCH& l)
{
    l.nBaseX += l.nOffsetX;
    l.nBaseY += l.nOffsetY;
}

// The direction's angle, or the angle toward the target from (x, y) when aiming.
int AimOrDirection(int x, int y, cChara* pUser, cEdShot* pShot, SHOTLAUNCH* l)
{
    return pShot->m_bAimTarget ? AimAngle(x, y, pUser, pShot, l) : DirectionAngle(l->nDir);
}

// n objects from the base, moving by the step after each.
void SpawnRow(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l, int n)
{
    // SpawnLaunched reads nX and nY, so these are stepped after each spawn.
    l->nX = l->nBaseX;
    l->nY = l->nBaseY;
    for (int i = 0; i < n; ++i) {
        SpawnLaunched(shots, l, pUser, pState, pShot);
        l->nX += l->nStepX;
        l->nY += l->nStepY;
    }
}

// A count above 127 reads as negative, and every formation then spawns nothing.
int Count(const cEdShot& shot)
{
    return static_cast<signed char>(shot.m_nCount);
}

}  // namespace

// The order of this table fixes each formation's index.
const FORMATIONOP FormationTable[kFormationCount] = {FormStraightA, FormStraightB, FormSpread,
                                                     FormThunder,   FormBurst,     FormSurround};

// Lays out a row of n objects, centred on the launch point, with the step perpendicular to the
// travel angle in angle mode or set by the direction otherwise.
void FormStraightA(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const int n = Count(*pShot);
    if (n <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    const int p1 = pShot->m_anFormParam[0];
    // With p1 = 1, w = 8 and n = 3 pointing up, the step is 16 + 8 = 24 and the first base is cx -
    // 4 - 24, so the object centres are cx - 24, cx and cx + 24.
    const int gap = p1 * 8, I = p1 * 16;
    const int nDir = l->nDir;
    if (WithAngle(*pShot, *l) && pShot->m_bPosByAngle) {
        int a = pShot->m_bAimTarget ? AimAngle(g.sx + g.L + (g.W >> 1) + l->nOffsetX,
                                               g.sy + g.T + (g.H >> 1) + l->nOffsetY, pUser, pShot, l) + l->nAngle
                                    : l->nAngle + DirectionAngle(nDir);
        PlaceAroundUser(l, pUser, a);
        // Aim is recomputed from the placed base, so the row heads toward the target from where it
        // actually starts.
        if (pShot->m_bAimTarget)
            a = AimAngle(l->nBaseX + l->nOffsetX + (g.w >> 1), l->nBaseY + l->nOffsetY + (g.h >> 1), pUser, pShot, l) +
                l->nAngle;
        const double sg = PortableSin(a * kDegToRad), cg = PortableCos(a * kDegToRad);
        // ex and ey are half the row span, (n - 1) * (I + size) / 2, so pulling the base back by
        // them centres the row on the placed point.
        const int ex = (gap + (g.w >> 1)) * (n - 1), ey = (gap + (g.h >> 1)) * (n - 1);
        // The step runs along (sin a, -cos a) or its opposite; the quadrant test picks the sign,
        // and the base moves the other way.
        if ((sg >= 0) == (cg >= 0)) {
            l->nBaseX = Trunc(l->nBaseX - sg * ex);
            l->nBaseY = Trunc(l->nBaseY + cg * ey);
            l->nStepX = Trunc(sg * (I + g.w));
            l->nStepY = Trunc(-cg * (I + g.h));
        } else {
            l->nBaseX = Trunc(l->nBaseX + sg * ex);
            l->nBaseY = Trunc(l->nBaseY - cg * ey);
            l->nStepX = Trunc(-sg * (I + g.w));
            l->nStepY = Trunc(cg * (I + g.h));
        }
        AddOffsets(*l);
        VelocityAtAngle(l->dSpeed, a, l->dVX, l->dVY);
    } else {
        int ax = 0, ay = 0;
        Anchor(g, nDir, ax, ay);
        // For diagonals, u and v are the K-scaled half spans, and each step is K times (I + size).
        const double u = K * ((n - 1) * (gap + (g.w >> 1))), v = K * ((n - 1) * (gap + (g.h >> 1)));
        const int sx = Trunc(K * (I + g.w)), sy = Trunc(K * (I + g.h)), syNeg = Trunc(-K * (I + g.h));
        switch (nDir) {
        case kDirLeft:
        case kDirRight:
            l->nBaseX = ax;
            l->nBaseY = g.cy - (g.h >> 1) - (n - 1) * (gap + (g.h >> 1));
            l->nStepX = 0;
            l->nStepY = I + g.h;
            break;
        case kDirUp:
        case kDirDown:
            l->nBaseX = g.cx - (g.w >> 1) - (n - 1) * (gap + (g.w >> 1));
            l->nBaseY = ay;
            l->nStepX = I + g.w;
            l->nStepY = 0;
            break;
        case kDirUpLeft: l->nBaseX = Trunc(ax - u); l->nBaseY = Trunc(ay + v); l->nStepX = sx; l->nStepY = syNeg; break;
        case kDirDownLeft: l->nBaseX = Trunc(ax - u); l->nBaseY = Trunc(ay - v); l->nStepX = sx; l->nStepY = sy; break;
        case kDirUpRight: l->nBaseX = Trunc(ax - u); l->nBaseY = Trunc(ay - v); l->nStepX = sx; l->nStepY = sy; break;
        case kDirDownRight: l->nBaseX = Trunc(ax - u); l->nBaseY = Trunc(ay + v); l->nStepX = sx; l->nStepY = syNeg; break;
        default: break;
        }
        // The direction's velocity is set first, then replaced when an angle or aim applies.
        DirectionVelocity(nDir, l->dSpeed, l->dVX, l->dVY);
        AddOffsets(*l);
        if (WithAngle(*pShot, *l)) {
            const int a = AimOrDirection(l->nBaseX + (g.w >> 1), l->nBaseY + (g.h >> 1), pUser, pShot, l) + l->nAngle;
            VelocityAtAngle(l->dSpeed, a, l->dVX, l->dVY);
        }
    }
    SpawnRow(shots, pUser, pState, pShot, l, n);
}

// Builds a column standing on the user's bottom edge and climbing by I + h, beside the side the
// direction points to; other directions use the user's facing, where m_nDir 1 is right.
void FormStraightB(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const int n = Count(*pShot);
    if (n <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    const int I = pShot->m_anFormParam[0] * 16;
    const int xLeft = g.sx + g.L + 1 - g.w, xRight = g.sx + g.R + 1;
    switch (l->nDir) {
    case kDirLeft:
    case kDirUpLeft:
    case kDirDownLeft: l->nBaseX = xLeft; break;
    case kDirRight:
    case kDirUpRight:
    case kDirDownRight: l->nBaseX = xRight; break;
    default: l->nBaseX = pUser->m_nDir == 1 ? xRight : xLeft; break;
    }
    l->nBaseY = g.sy + g.B + 1 - g.h;
    l->nStepX = 0;
    l->nStepY = -(I + g.h);
    DirectionVelocity(l->nDir, l->dSpeed, l->dVX, l->dVY);
    AddOffsets(*l);
    if (WithAngle(*pShot, *l)) {
        const int a = AimOrDirection(l->nBaseX + (g.w >> 1), l->nBaseY + (g.h >> 1), pUser, pShot, l) + l->nAngle;
        VelocityAtAngle(l->dSpeed, a, l->dVX, l->dVY);
    }
    SpawnRow(shots, pUser, pState, pShot, l, n);
}

void FormSpread(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const int n = Count(*pShot);
    if (n <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    const int p1 = pShot->m_anFormParam[0];
    if (WithAngle(*pShot, *l) && pShot->m_bPosByAngle) {
        const int a = AimOrDirection(g.sx + g.L + (g.W >> 1) + l->nOffsetX, g.sy + g.T + (g.H >> 1) + l->nOffsetY, pUser,
                                     pShot, l) +
                      l->nAngle;
        PlaceAroundUser(l, pUser, a);
    } else {
        Anchor(g, l->nDir, l->nBaseX, l->nBaseY);
    }
    AddOffsets(*l);
    // m is the middle index: n = 3 gives m = 1 and angles c - p1, c, c + p1; n = 4 gives m = 1.5,
    // so c - 1.5p1 through c + 1.5p1.
    const double m = n % 2 ? (n >> 1) : (n >> 1) - 0.5;
    const int nCentre = AimOrDirection(l->nBaseX + (g.w >> 1), l->nBaseY + (g.h >> 1), pUser, pShot, l) + l->nAngle;
    const double l0 = nCentre - p1 * m;
    // Only the speed's size is used; the fan angles alone set the direction.
    const double s = std::fabs(l->dSpeed);
    l->nX = l->nBaseX;
    l->nY = l->nBaseY;
    for (int k = 0; k < n; ++k) {
        VelocityAtAngle(s, l0 + k * p1, l->dVX, l->dVY);
        SpawnLaunched(shots, l, pUser, pState, pShot);
    }
}

// Starts at the screen edge that the direction runs away from, on the line through the target's
// centre. It spawns n rows stepped by one object size along the travel, each row with k objects
// spread across the line by lanes of c = p3 * 16.
void FormThunder(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const cChara* pTarget = pUser->m_pTarget;
    const int n = Count(*pShot);
    const int k = pShot->m_anFormParam[1];
    if (!pTarget || n <= 0 || k <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    const int p3 = pShot->m_anFormParam[2];
    // f is half the lane span, (k - 1) * c / 2, so the base shift centres the lanes on the target
    // line.
    const int c = p3 * 16, f = (k - 1) * p3 * 8;
    const int tcx = pTarget->m_rcScreen.left + (pTarget->m_nPicW >> 1);
    const int tcy = pTarget->m_rcScreen.top + (pTarget->m_nPicH >> 1);
    const int w = g.w, h = g.h;
    const int kw = Trunc(K * w), kh = Trunc(K * h), kc = Trunc(K * c), kf = Trunc(K * f);
    int bx = 0, by = 0, stx = 0, sty = 0, lx = 0, ly = 0, shx = 0, shy = 0;
    switch (l->nDir) {
    // The target centre is in screen coordinates, so adding the scroll converts to stage dots; 640
    // and 480 are the screen edges.
    case kDirLeft: bx = Trunc(g.X + 640 - w); by = g.sy + tcy - (h >> 1); stx = -w; ly = c; shy = -f; break;
    case kDirRight: bx = g.sx; by = g.sy + tcy - (h >> 1); stx = w; ly = c; shy = -f; break;
    case kDirUp: bx = g.sx + tcx - (w >> 1); by = Trunc(g.Y + 480 - h); sty = -h; lx = c; shx = -f; break;
    case kDirDown: bx = g.sx + tcx - (w >> 1); by = g.sy; sty = h; lx = c; shx = -f; break;
    case kDirUpLeft: {
        // G and E are the target's distances to the two edges that the diagonal meets; the smaller
        // one picks the edge reached first along the 45-degree line.
        const int G = 640 - tcx, E = 480 - tcy;
        if (G < E) { bx = Trunc(g.X + 640 - w); by = Trunc(g.Y + tcy + G - h); }
        else { bx = Trunc(g.X + tcx + E - w); by = Trunc(g.Y + 480 - h); }
        stx = -kw; sty = -kh; lx = kc; ly = -kc; shx = -kf; shy = kf;
        break;
    }
    case kDirDownLeft: {
        const int G = 640 - tcx, E = tcy;
        if (G < E) { bx = Trunc(g.X + 640 - w); by = Trunc(g.Y + tcy - G); }
        else { bx = Trunc(g.X + tcx + E - w); by = g.sy; }
        stx = -kw; sty = kh; lx = kc; ly = kc; shx = -kf; shy = -kf;
        break;
    }
    case kDirUpRight: {
        const int G = tcx, E = 480 - tcy;
        if (G < E) { bx = g.sx; by = Trunc(g.Y + tcy + G - h); }
        else { bx = Trunc(g.X + G - E); by = Trunc(g.Y + 480 - h); }
        stx = kw; sty = -kh; lx = kc; ly = kc; shx = -kf; shy = -kf;
        break;
    }
    case kDirDownRight: {
        const int G = tcx, E = tcy;
        if (G < E) { bx = g.sx; by = Trunc(g.Y + tcy - G); }
        else { bx = Trunc(g.X + G - E); by = g.sy; }
        stx = kw; sty = kh; lx = kc; ly = -kc; shx = -kf; shy = kf;
        break;
    }
    default: return;
    }
    // A single lane needs no spread or shift.
    if (k < 2) lx = ly = shx = shy = 0;
    l->nBaseX = bx + shx;
    l->nBaseY = by + shy;
    l->nStepX = stx;
    l->nStepY = sty;
    l->nLaneStepX = lx;
    l->nLaneStepY = ly;
    DirectionVelocity(l->nDir, l->dSpeed, l->dVX, l->dVY);
    AddOffsets(*l);
    // Only nAngle rotates this formation; aiming at the target is not applied.
    if (l->nAngle != 0) VelocityAtAngle(l->dSpeed, l->nAngle + DirectionAngle(l->nDir), l->dVX, l->dVY);
    int x = l->nBaseX, y = l->nBaseY;
    for (int i = 0; i < n; ++i) {
        // Each row works on a copy, so lane stepping leaves l's base untouched.
        SHOTLAUNCH lane = *l;
        lane.nX = x;
        lane.nY = y;
        for (int j = 0; j < k; ++j) {
            SpawnLaunched(shots, &lane, pUser, pState, pShot);
            lane.nX += lane.nLaneStepX;
            lane.nY += lane.nLaneStepY;
        }
        x += l->nStepX;
        y += l->nStepY;
    }
}

// Every object starts from the user's centre plus offsets, evenly spaced through 360 degrees; n =
// 4 gives 90-degree spacing, starting at the direction angle plus nAngle.
void FormBurst(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const int n = Count(*pShot);
    if (n <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    l->nBaseX = Trunc(g.L + (g.W >> 1) + g.X - (g.w >> 1));
    l->nBaseY = Trunc(g.T + (g.H >> 1) + g.Y - (g.h >> 1));
    AddOffsets(*l);
    l->nX = l->nBaseX;
    l->nY = l->nBaseY;
    const double s = std::fabs(l->dSpeed), dStep = 360.0 / n;
    double u = DirectionAngle(l->nDir) + l->nAngle;
    for (int k = 0; k < n; ++k) {
        VelocityAtAngle(s, u, l->dVX, l->dVY);
        SpawnLaunched(shots, l, pUser, pState, pShot);
        u += dStep;
    }
}

// Places n objects on a ring of radius p1 * 16 around the target's centre, each moving at the same
// angle as its place on the ring; nothing spawns without a target.
void FormSurround(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* l)
{
    const cChara* pTarget = pUser->m_pTarget;
    const int n = Count(*pShot);
    if (!pTarget || n <= 0) return;
    const GEOM g = GeomOf(*pUser, *l);
    const int r = pShot->m_anFormParam[0] * 16;
    const RECT& rc = pTarget->m_rcScreen;
    // Adding the scroll converts the target's screen rectangle into stage dots.
    const int x0 = Trunc(rc.left + (pTarget->m_nPicW >> 1) + g.X - (g.w >> 1) + l->nOffsetX);
    const int y0 = Trunc(rc.top + (pTarget->m_nPicH >> 1) + g.Y - (g.h >> 1) + l->nOffsetY);
    const double s = std::fabs(l->dSpeed), dStep = 360.0 / n;
    double u = DirectionAngle(l->nDir) + l->nAngle;
    for (int k = 0; k < n; ++k) {
        // Adding 0.5 before truncating rounds the ring offsets to the nearest dot for positive
        // values.
        l->nX = Trunc(r * PortableCos(u * kDegToRad) + 0.5) + x0;
        l->nY = Trunc(r * PortableSin(u * kDegToRad) + 0.5) + y0;
        VelocityAtAngle(s, u, l->dVX, l->dVY);
        SpawnLaunched(shots, l, pUser, pState, pShot);
        u += dStep;
    }
}
