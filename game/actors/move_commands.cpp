// The movement commands (kinds 2 to 10): each call writes the character's command movement
// for the current update step; the stage's physics turns it into motion.
#include "move_commands.h"

#include "character.h"
#include "command.h"
#include "command_layout.h"
#include "aiming.h"
#include "move.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "sound_request.h"
#include "stage_values.h"

namespace {

// The value of the move's m_nDirType that makes ExecStraight aim its velocity at a point instead
// of using an angle or a direction code.
enum { kStraightByPoint = 1 };
// ExecCircle's turn choices from m_nDirCode; kRotRight and any unlisted value turn right. The last
// two pick by facing, where m_nDir 0 means facing left.
enum { kRotRight, kRotLeft, kRotRightWhenFacingLeft, kRotLeftWhenFacingLeft };
// The kTurnFacing parameter values ExecTurn reads; m_nDir 0 is left and 1 is right.
enum { kFaceLeft, kFaceRight, kFaceTarget, kFaceAwayFromTarget, kFaceLastBlock, kFaceAwayFromLastBlock };

// A command without move data yields a default-built static move, so callers read its fields
// without a null check.
const cEdMove& MoveOf(const cCmdInst& s)
{
    static const cEdMove s_none;
    return s.m_pCmd->m_pMove ? *s.m_pCmd->m_pMove : s_none;
}

// The target as aimed at: the centre plus the command's offsets where not fixed.
bool LiveTarget(const cChara& chara)
{
    // ExecHoming does nothing unless this holds.
    return chara.m_pTarget && !chara.m_pTarget->m_bDead;
}

// Homing with the optional delayed trail: every d-th call aims at the oldest recorded
// point, then the newest point is recorded and the oldest dropped.
template <class Aim>
void HomeWithTrail(cCmdInst& s, double px, double py, Aim aim)
{
    // The delay in calls; zero or less aims at the current point on every call and keeps no trail.
    const int d = s.m_nArg1;
    if (d <= 0) {
        aim(px, py);
        return;
    }
    // The caller advances m_nCall. With d = 3: call 0 records P0 and aims at it, call 3 aims at P0
    // while recording P3, and call 6 aims at P3. Calls in between aim at nothing and keep the
    // earlier velocity.
    if (s.m_nCall == 0) {
        s.m_Trail.clear();
        s.m_Trail.push_back({px, py});
        aim(px, py);
    } else if (s.m_nCall % d == 0) {
        // The trail is non-empty here because call 0 filled it and each push is paired with a pop.
        const TRAILPOINT oldest = s.m_Trail.front();
        aim(oldest.dX, oldest.dY);
        s.m_Trail.push_back({px, py});
        s.m_Trail.pop_front();
    }
}

}  // namespace

void ExecStraight(cChara& chara, cCmdInst& s)
{
    const cEdMove& m = MoveOf(s);
    // Velocity is computed only on the first call and then reused.
    if (!s.m_bStarted) {
        s.m_bStarted = 1;
        if (m.m_nDirType == kStraightByPoint) {
            chara.VelocityToPoint(s.m_dVX, s.m_dVY, s.m_nFace, s.m_dSpeed, s.m_nOfsX, s.m_nOfsY, m, s.m_nLeft);
        } else if (s.m_nAngle != 0) {
            chara.VelocityByAngle(s.m_dVX, s.m_dVY, s.m_nFace, s.m_dSpeed, s.m_nDirCode, static_cast<short>(s.m_nAngle));
        } else {
            chara.VelocityByDir(s.m_dVX, s.m_dVY, s.m_nFace, s.m_dSpeed, s.m_nDirCode);
        }
    } else {
        // Later calls drop the vertical part for a walker.
        if (!chara.m_bFly) s.m_dVY = 0.0;
        // With a fixed facing, a change of direction since the last call flips the velocity when
        // the move says a turn reverses it.
        if (m.m_bTurnReverses && chara.m_Entry.m_bFixFacing && chara.m_nDir != s.m_nLastDir) {
            s.m_dVX = -s.m_dVX;
            s.m_dVY = -s.m_dVY;
        }
    }
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, m, FALSE);
    s.m_nLastDir = chara.m_nDir;
}

void ExecGroundTurn(cChara& chara, cCmdInst& s)
{
    if (chara.m_bFly) return;
    // While knocked back, the character moves at speed in its facing's sign with no vertical part;
    // otherwise GroundTurnStart sets the velocity.
    if (chara.m_dKnockX != 0.0 || chara.m_dKnockY != 0.0) {
        s.m_dVX = chara.GetDirSign() * s.m_dSpeed;
        s.m_dVY = 0.0;
        s.m_nFace = 0;
    } else {
        chara.GroundTurnStart(s);
    }
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, MoveOf(s), TRUE);
}

void ExecCircle(cChara& chara, cCmdInst& s)
{
    // A zero m_nArg1 disables the circle.
    if (s.m_nArg1 == 0) return;
    const cEdMove& m = MoveOf(s);
    if (!s.m_bStarted) {
        s.m_bStarted = 1;
        s.m_dPhaseX = s.m_dPhaseY = s.m_nArg2;
    }
    bool bLeftTurn = false;
    switch (s.m_nDirCode) {
    case kRotLeft: bLeftTurn = true; break;
    case kRotRightWhenFacingLeft: bLeftTurn = chara.m_nDir != 0; break;
    case kRotLeftWhenFacingLeft: bLeftTurn = chara.m_nDir == 0; break;
    default: break;
    }
    // Zeroed each call, so an axis the move blocks stays still.
    s.m_dVX = s.m_dVY = 0.0;
    const double step = g_dSubSteps * s.m_dSpeed;
    if (!m.m_bNoMoveX) s.m_dVX = -CircleDX(s.m_nArg1, 1, s.m_dPhaseX, step, 0) * s.m_dSpeed;
    if (chara.m_bFly && !m.m_bNoMoveY) {
        // Only a flier moves vertically; its phase is offset by 90 for a left turn and by 270 for
        // a right turn.
        s.m_dVY = -CircleDX(s.m_nArg1, 1, s.m_dPhaseY, step, bLeftTurn ? 90 : 270) * s.m_dSpeed;
    }
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, m, FALSE);
}

void ExecCharge(cChara& chara, cCmdInst& s)
{
    const cEdMove& m = MoveOf(s);
    if (!s.m_bStarted) {
        s.m_bStarted = 1;
        cChara* pTarget = chara.m_pTarget;
        // With no target the velocity becomes zero. Because m_bStarted is already set, later calls
        // just apply that zero velocity.
        if (!pTarget) {
            s.m_dVX = s.m_dVY = 0.0;
            return;
        }
        // A dead target leaves whatever velocity the state held, and later calls apply it.
        if (pTarget->m_bDead) return;
        if (chara.m_bFly) {
            double tx = 0.0, ty = 0.0;
            pTarget->TargetPoint(tx, ty, s);
            chara.HomeDispatch(s, m, pTarget, tx, ty);
        } else if (m.m_bNoMoveX) {
            s.m_dVX = 0.0;
        } else {
            double cx = 0.0, cy = 0.0, tx = 0.0, ty = 0.0;
            chara.ScreenCentre(cx, cy);
            pTarget->ScreenCentre(tx, ty);
            // A walker aims only along X, at the target's screen centre plus the X offset.
            AimX(s.m_dVX, s.m_dVY, s.m_nFace, pTarget, cx, tx + s.m_nOfsX, s.m_dSpeed, chara.m_bAutoScrollSync, FALSE);
        }
    } else if (!chara.m_bFly) {
        s.m_dVY = 0.0;
    }
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, m, FALSE);
}

void ExecHoming(cChara& chara, cCmdInst& s)
{
    if (!LiveTarget(chara)) return;
    cChara* pTarget = chara.m_pTarget;
    const cEdMove& m = MoveOf(s);
    double px = 0.0, py = 0.0;
    pTarget->TargetPoint(px, py, s);
    if (chara.m_bFly) {
        HomeWithTrail(s, px, py, [&](double x, double y) { chara.HomeDispatch(s, m, pTarget, x, y); });
    } else {
        // Returns before ApplyMove and before m_nCall advances, so the trail schedule stops.
        if (m.m_bNoMoveX) return;
        s.m_dVY = 0.0;
        double tx = 0.0, ty = 0.0;
        pTarget->ScreenCentre(tx, ty);
        HomeWithTrail(s, tx + s.m_nOfsX, py, [&](double x, double) {
            chara.HomeOnX(s, pTarget, x, chara.m_bAutoScrollSync, m.m_bStopAtTarget);
        });
    }
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, m, FALSE);
    ++s.m_nCall;
}

void ExecAvoidOffscreen(cChara& chara, cCmdInst& s)
{
    const cEdMove& m = MoveOf(s);
    chara.AvoidOffscreen(s, m);
    if (!chara.m_bFly) s.m_dVY = 0.0;
    chara.ApplyMove(s.m_dVX, s.m_dVY, s.m_nFace, s, m, FALSE);
    ++s.m_nCall;
}

void ExecStopMovement(cChara& chara, cCmdInst&)
{
    // Clears the character's own motion, including knockback, and disables gravity; the command
    // state is not used.
    chara.m_dVX = chara.m_dVY = chara.m_dMoveX = chara.m_dMoveY = 0.0;
    chara.m_dKnockX = chara.m_dKnockY = 0.0;
    chara.m_bNoGravity = 1;
}

void ExecTurn(cChara& chara, cCmdInst& s)
{
    // Only characters whose entry fixes their facing are turned.
    if (!chara.m_Entry.m_bFixFacing) return;
    if (s.m_nCall == 0) {
        const int nChoice = s.m_pCmd->m_vParam.At(kTurnFacing);
        const cChara* pTarget = chara.m_pTarget;
        // With m_nCall still 0, the turn is tried again on the next call.
        if ((nChoice == kFaceTarget || nChoice == kFaceAwayFromTarget) && !pTarget) return;  // acts again next call
        RequestDbSE(s.m_pCmd->m_nSound);
        switch (nChoice) {
        case kFaceLeft: chara.m_nDir = 0; break;
        case kFaceRight: chara.m_nDir = 1; break;
        case kFaceTarget:
        case kFaceAwayFromTarget: {
            // Compares horizontal centres; equal centres count as not toward, so kFaceTarget then
            // faces left.
            const double tx = (pTarget->m_dX + pTarget->m_dX2) / 2;
            const double cx = (chara.m_dX + chara.m_dX2) / 2;
            const int nToward = tx > cx ? 1 : 0;
            chara.m_nDir = nChoice == kFaceTarget ? nToward : 1 - nToward;
            break;
        }
        case kFaceLastBlock:
        case kFaceAwayFromLastBlock:
            // Any last block side other than 0 or 1 leaves the facing unchanged.
            if (chara.m_nLastBlockSide == 0 || chara.m_nLastBlockSide == 1) {
                chara.m_nDir = nChoice == kFaceLastBlock ? chara.m_nLastBlockSide : 1 - chara.m_nLastBlockSide;
            }
            break;
        default: break;
        }
    }
    ++s.m_nCall;
    // The turn repeats every nRepeatPeriod calls: with period 3 it acts on call 0, skips 1 and 2,
    // then wraps to 0. A period of zero or less acts on every call.
    const int nPeriod = g_StageValues.nRepeatPeriod > 0 ? g_StageValues.nRepeatPeriod : 1;
    if (s.m_nCall >= nPeriod) s.m_nCall = 0;
}

void ExecJump(cChara& chara, cCmdInst& s)
{
    chara.Jump(&s);
    // Counts the calls so Jump can read how far the command has run.
    ++s.m_nCall;
}
