/*
 * Evaluates four kinds of condition against a character: status comparisons, on/off settings,
 * states, and distance to player 1. The character whose value is tested comes from WhoseChara, and
 * a missing one makes the condition false. Comparisons go through CompareByOp with the condition's
 * compare code. Status conditions read the right side first, and may compare it as a percentage of
 * the target's maximum HP or SP.
 */
#include "cond_eval.h"

#include <cmath>

#include "actor_globals.h"
#include "condition.h"
#include "executors.h"
#include "game_random.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "status_op.h"
#include "status_values.h"

namespace {

// The right side of a status condition; false when the condition is false whatever the
// left side (no target, an unreadable status).
bool RightValue(const cEdCond& cond, cChara& chara, int& V)
{
    V = 0;
    switch (cond.m_nRightType) {
    // Right side types: 0 a constant, 1 a random value between the limits, 2 a status, 3 a
    // variable. Any other type gives 0 and counts as readable.
    case 0: V = cond.m_nValue; return true;
    case 1: V = GameRandBetween(cond.m_nRandMin, cond.m_nRandMax); return true;
    case 2: {
        if (cond.m_nRightWhose == kWhoseSystem) {
            ReadSystemStatus(cond.m_nRightState, V);
            return true;
        }
        cChara* pWho = WhoseChara(chara, cond.m_nRightWhose);
        return pWho && ReadCharaStatus(*pWho, cond.m_nRightState, cond.m_nRightVar, V);
    }
    case 3: {
        const int* pVar = FindVariable(cond.m_nRightVarClass, cond.m_nRightVar);
        // A variable that is not found reads as 0 instead of failing the condition.
        V = pVar ? *pVar : 0;
        return true;
    }
    default: return true;
    }
}

int PercentClamped(int V, int nOf)
{
    const long long n = RoundPercent(V, nOf);
    // The result of RoundPercent is clamped to 0 .. 999999; for example -5 gives 0, and 1200000
    // gives 999999.
    return static_cast<int>(n < 0 ? 0 : n > 999999 ? 999999 : n);
}

}  // namespace

bool EvalStatusCond(const cEdCond& cond, cChara& chara)
{
    int V = 0;
    if (!RightValue(cond, chara, V)) return false;
    const int op = cond.m_nCompare;
    if (cond.m_nLeftType == 1) {
        const int* pVar = FindVariable(cond.m_nLeftVarClass, cond.m_nVar);
        if (!pVar) return false;
        // With the percent flag, a variable on the left is compared against 0, not against V.
        return CompareByOp(*pVar, cond.m_bPercent ? 0 : V, op);
    }
    if (cond.m_nLeftWhose == kWhoseSystem) {
        int nValue = 0;
        // When lives are infinite, any condition on the lives count is false.
        if (cond.m_nLeftState == kSysLives && g_SaveData.m_nLives == kInfiniteLives) return false;
        if (!ReadSystemStatus(cond.m_nLeftState, nValue)) return false;
        return CompareByOp(nValue, cond.m_bPercent ? 0 : V, op);
    }
    cChara* pWho = WhoseChara(chara, cond.m_nLeftWhose);
    if (!pWho) return false;
    const int nStatus = cond.m_nLeftState;
    // Status numbers beyond kStatusScore make the condition true without reading anything.
    if (nStatus > kStatusScore) return true;
    int nValue = 0;
    if (!ReadCharaStatus(*pWho, nStatus, cond.m_nVar, nValue)) return false;
    if (cond.m_bPercent) {
        // Only HP and SP take the percentage of the target's maximum; any other status with the
        // percent flag is compared with 0.
        if (nStatus == kStatusHP) return CompareByOp(nValue, PercentClamped(V, pWho->m_Entry.m_nHp), op);
        if (nStatus == kStatusSP) return CompareByOp(nValue, PercentClamped(V, pWho->m_Entry.m_nSp), op);
        return CompareByOp(nValue, 0, op);
    }
    switch (nStatus) {
    case kStatusId:
    case kStatusZ:
    case kStatusSight:
    case kStatusBodyImpact:
    // Both sides are compared as signed 8-bit values, so a right value of 200 becomes -56.
    case kStatusImpactResist: return CompareByOp(static_cast<signed char>(nValue), static_cast<signed char>(V), op);
    case kStatusMark:
    // Both sides are compared as signed 16-bit values, so 40000 becomes -25536.
    case kStatusStopEase: return CompareByOp(static_cast<short>(nValue), static_cast<short>(V), op);
    default: return CompareByOp(nValue, V, op);
    }
}

bool EvalOnOffCond(cChara& chara, const cEdCond& cond)
{
    // The condition's value is taken as signed 16-bit.
    const int nValue = static_cast<short>(cond.m_nValue);
    int nStatus = 0;
    if (cond.m_nLeftWhose == kWhoseSystem) {
        switch (cond.m_nLeftState) {
        // System states: 0 is horizontal auto-scroll and 1 is vertical auto-scroll. Any other
        // system state is false.
        case 0: nStatus = g_pStageScene->m_ScrollX.bAuto; break;
        case 1: nStatus = g_pStageScene->m_ScrollY.bAuto; break;
        default: return false;
        }
        return CompareByOp(nStatus, nValue, cond.m_nCompare);
    }
    const cChara* pWho = WhoseChara(chara, cond.m_nLeftWhose);
    if (!pWho) return false;
    const cEdChara& e = pWho->m_Entry;
    switch (cond.m_nLeftState) {
    case 1: nStatus = e.m_bTransparent; break;
    case 2: nStatus = e.m_bFixFacing; break;
    case 3: nStatus = e.m_nFly; break;
    case 4: nStatus = e.m_nInvincible; break;
    case 5: nStatus = e.m_nScale; break;
    case 6: nStatus = e.m_bScrollSync; break;
    default: return false;
    }
    return CompareByOp(nStatus, nValue, cond.m_nCompare);
}

bool EvalStateCond(cChara& chara, const cEdCond& cond)
{
    const cChara* pWho = WhoseChara(chara, cond.m_nLeftWhose);
    if (!pWho) return false;
    bool bState = false;
    switch (cond.m_nLeftState) {
    // State 2 means grounded: the character does not fly, and either stands on a block character
    // or is neither jumping nor in the air.
    case 0: bState = pWho->m_nDir == 0; break;
    case 1: bState = pWho->m_nDir != 0; break;
    case 2: bState = pWho->m_Entry.m_nFly == 0 && (pWho->m_bOnBlockChara || (!pWho->m_bJump && !pWho->m_bAir)); break;
    case 3: bState = IsCharaOnScreen(*pWho) != 0; break;
    default: return false;
    }
    // Compare code 1 negates the state; every other code keeps it as it is.
    return cond.m_nCompare == 1 ? !bState : bState;
}

namespace {

// A span of the character's picture on one axis, by the distance mode.
void CharaSpan(int a, int w, bool bFacingRight, int nMode, int d, int& nStart, int& nEnd)
{
    // c is the centre and e the far edge. Mode 0 widens both sides by d. Mode 1 spans from the
    // centre through the front plus d, or only the point c when d is 0. Mode 2 spans from the back
    // minus d to the centre. For example, a = 100, w = 32, d = 16, mode 1 facing right gives 116
    // .. 148.
    const int c = a + (w >> 1);
    const int e = c + (w >> 1);
    switch (nMode % 3) {
    case 0: nStart = a - d; nEnd = e + d; break;
    case 1:
        if (d == 0) { nStart = nEnd = c; }
        else if (bFacingRight) { nStart = c; nEnd = e + d; }
        else { nStart = a - d; nEnd = c; }
        break;
    default:
        if (bFacingRight) { nStart = a - d; nEnd = c; }
        else { nStart = c; nEnd = e + d; }
        break;
    }
}

}  // namespace

bool EvalDistanceCond(cChara& chara, const cEdCond& cond)
{
    if (g_Players.empty()) return false;
    const cPlayer& p1 = g_Players.front();
    // The value counts in units of 16 pixels.
    const int d = cond.m_nValue * 16;
    const int nMode = cond.m_nShape;
    bool bHolds = false;
    // Modes 0 .. 2 test horizontal spans, 3 .. 5 vertical spans, and 6 the distance between
    // centres. Any other mode is false.
    if (nMode <= 5) {
        // The screen rectangle is refreshed here because the span below is read from it.
        chara.UpdateScreenRect();
        const bool bVertical = nMode >= 3;
        const int a = bVertical ? chara.m_rcScreen.top : chara.m_rcScreen.left;
        const int w = bVertical ? chara.m_nPicH : chara.m_nPicW;
        int nStart = 0, nEnd = 0;
        CharaSpan(a, w, chara.m_nDir != 0, nMode, d, nStart, nEnd);
        // The player's span is inset on both ends by its picture offset, and the overlap test
        // includes touching ends.
        const int nHitStart = bVertical ? p1.m_rcScreen.top + p1.m_nPicOfsY : p1.m_rcScreen.left + p1.m_nPicOfsX;
        const int nHitEnd = bVertical ? p1.m_rcScreen.bottom - p1.m_nPicOfsY : p1.m_rcScreen.right - p1.m_nPicOfsX;
        bHolds = nStart <= nHitEnd && nEnd >= nHitStart;
    } else if (nMode == 6) {
        const double dx = (chara.m_dX + (chara.m_nW >> 1)) - (p1.m_dX + (p1.m_nW >> 1));
        const double dy = (chara.m_dY + (chara.m_nH >> 1)) - (p1.m_dY + (p1.m_nH >> 1));
        // For example, dx = 30 and dy = 40 give a distance of 50, which holds for value 4 (64) but
        // not for value 3 (48).
        bHolds = std::sqrt(dx * dx + dy * dy) <= d;
    } else {
        return false;
    }
    // Compare 0 keeps the result and 1 negates it. Any other code is false here, whereas
    // EvalStateCond keeps the state for other codes.
    if (cond.m_nCompare == 0) return bHolds;
    if (cond.m_nCompare == 1) return !bHolds;
    return false;
}
