/*
 * Carries out the status operation: RightValue reads the right side (a constant, a random number,
 * a status or a variable), then one operation updates a variable, a system status or a status of
 * the character or its target. Operate computes in 64 bits and Clamp holds the result to the
 * bounds each status passes, so division or remainder by zero leaves the value as it was. With the
 * percent flag, PercentIf first turns V into V percent of the current value. 8- and 16-bit fields
 * go through ApplyOp8 and ApplyOp16, which cut V to that width. Statuses that other values depend
 * on (scroll speed, sight, brake, current HP or SP under a lowered maximum) update those values
 * right after the change.
 */
#include "status_op.h"

#include "actor_globals.h"
#include "command.h"
#include "command_layout.h"
#include "game_random.h"
#include "scene_stage.h"
#include "stage_pictures.h"
#include "shared_ops.h"
#include "stage_values.h"
#include "status_values.h"

long long RoundPercent(long long a, long long nPercent)
{
    // C++ division truncates, and the remainder takes the sign of the dividend. 7 x 50 = 350 gives
    // q 3 and r 50, so 4; -350 gives -3 and -50, so -4.
    const long long p = a * nPercent;
    long long q = p / 100;
    const long long r = p % 100;
    if (r >= 50) ++q;
    else if (r <= -50) --q;
    return q;
}

namespace {

// An unknown op, or division or remainder by zero, returns x unchanged.
long long Operate(long long x, long long v, int op)
{
    switch (op) {
    case kOpSet: return v;
    case kOpAdd: return x + v;
    case kOpSub: return x - v;
    case kOpMul: return x * v;
    case kOpDiv: return v == 0 ? x : x / v;
    case kOpMod: return v == 0 ? x : x % v;
    case kOpPercent: return RoundPercent(x, v);
    default: return x;
    }
}

long long Clamp(long long x, int lo, int hi)
{
    return x < lo ? lo : x > hi ? hi : x;
}

}  // namespace

void ApplyOp(int& x, int v, int op, int lo, int hi)
{
    x = static_cast<int>(Clamp(Operate(x, v, op), lo, hi));
}

void ApplyOp8(signed char& x, int v, int op, int lo, int hi)
{
    x = static_cast<signed char>(Clamp(Operate(x, static_cast<signed char>(v), op), lo, hi));
}

void ApplyOp16(short& x, int v, int op, int lo, int hi)
{
    x = static_cast<short>(Clamp(Operate(x, static_cast<short>(v), op), lo, hi));
}

namespace {

constexpr int kVarMin = -999999, kVarMax = 999999;

// The right side; false when the operation does nothing (no target, an unreadable status).
bool RightValue(cChara& chara, const cEdCommand& cmd, int& V)
{
    const cVector<int>& p = cmd.m_vParam;
    // Starts at 0, so paths that write nothing still operate with 0.
    V = 0;
    switch (p.At(kStatRightType)) {
    case 0: V = p.At(kStatConstant); return true;
    case 1: V = GameRandBetween(p.At(kStatRandMin), p.At(kStatRandMax)); return true;
    case 2: {
        if (p.At(kStatRightWhose) == kWhoseSystem) {
            // ReadSystemStatus's answer is ignored: an unknown system status operates with V = 0.
            ReadSystemStatus(p.At(kStatRightState), V);
            return true;
        }
        cChara* pWho = WhoseChara(chara, p.At(kStatRightWhose));
        // With no target, the whole operation is skipped.
        if (!pWho) return false;
        return ReadCharaStatus(*pWho, p.At(kStatRightState), p.At(kStatRightVar), V);
    }
    case 3: {
        const int* pVar = FindVariable(p.At(kStatRightVarClass), p.At(kStatRightVar));
        // An unknown variable scope reads as 0, but the operation still runs.
        V = pVar ? *pVar : 0;
        return true;
    }
    // An unknown right type also operates with V = 0.
    default: return true;
    }
}

int PercentIf(bool bPercent, int V, int nOf)
{
    // V percent of nOf, clamped into int. V = 50 with nOf = 31 gives 1550 / 100, which is 15 with
    // remainder 50, so 16.
    return bPercent ? static_cast<int>(Clamp(RoundPercent(V, nOf), INT_MIN, INT_MAX)) : V;
}

void OperateSystem(int nStatus, int V, int op, bool bPercent)
{
    cSceneStage& scene = *g_pStageScene;
    switch (nStatus) {
    case kSysTime: ApplyOp(scene.m_nTime, PercentIf(bPercent, V, scene.m_nTime), op, 0, 999); break;
    case kSysScrollX:
        ApplyOp(g_StageValues.nScrollSpeedX, PercentIf(bPercent, V, g_StageValues.nScrollSpeedX), op, -480, 480);
        // The new speed is pushed to the scroll, keeping its auto flag.
        scene.m_ScrollX.SetAutoScroll(scene.m_ScrollX.bAuto, g_StageValues.nScrollSpeedX);
        break;
    case kSysScrollY:
        ApplyOp(g_StageValues.nScrollSpeedY, PercentIf(bPercent, V, g_StageValues.nScrollSpeedY), op, -480, 480);
        scene.m_ScrollY.SetAutoScroll(scene.m_ScrollY.bAuto, g_StageValues.nScrollSpeedY);
        break;
    case kSysScore: ApplyOp(g_SaveData.m_nScore, PercentIf(bPercent, V, g_SaveData.m_nScore), op, 0, 999999); break;
    case kSysLives:
        // Infinite lives are left alone by every operation.
        if (g_SaveData.m_nLives == kInfiniteLives) break;
        ApplyOp(g_SaveData.m_nLives, PercentIf(bPercent, V, g_SaveData.m_nLives), op, 0, 99);
        break;
    default: break;
    }
}

template <class T>
void Operate8(T& field, int V, int op, bool bPercent, int lo, int hi)
{
    // The field is handled as a signed 8-bit value. V is cut to 8 bits before the percent, and the
    // percent result is cut again.
    signed char x = static_cast<signed char>(field);
    ApplyOp8(x, static_cast<signed char>(PercentIf(bPercent, static_cast<signed char>(V), x)), op, lo, hi);
    field = static_cast<T>(x);
}

void Operate16(short& field, int V, int op, bool bPercent, int lo, int hi)
{
    ApplyOp16(field, static_cast<short>(PercentIf(bPercent, static_cast<short>(V), field)), op, lo, hi);
}

// HP or SP by the calculation mode; false for a mode outside 0..2.
bool ScaleByMode(int nMode, int& V, int nCurrent, int nMax)
{
    // Mode 0 uses V as is, mode 1 takes V percent of the maximum, and mode 2 takes V percent of
    // the current value. V = 25 in mode 1 with a maximum of 200 gives 50.
    switch (nMode) {
    case 0: return true;
    case 1: V = PercentIf(true, V, nMax); return true;
    case 2: V = PercentIf(true, V, nCurrent); return true;
    default: return false;
    }
}

void OperateChara(cChara& chara, cChara& who, const cVector<int>& p, int V, int op)
{
    const bool bPercent = p.At(kStatPercent) != 0;
    cEdChara& e = who.m_Entry;
    const int nStatus = p.At(kStatLeftState);
    switch (nStatus) {
    case kStatusVar: {
        int& var = who.m_vVars.At(p.At(kStatLeftVar));
        ApplyOp(var, PercentIf(bPercent, V, var), op, kVarMin, kVarMax);
        break;
    }
    case kStatusHP: {
        // The new HP is clamped first, then applied as a difference through ChangeHP. HP 30 minus
        // 50 clamps to 0, a change of -30.
        if (!ScaleByMode(p.At(kStatPercentMode), V, who.m_nHP, e.m_nHp)) return;
        int nNew = who.m_nHP;
        ApplyOp(nNew, V, op, 0, 999999);
        who.ChangeHP(nNew - who.m_nHP, TRUE, p.At(kStatShowBar));
        break;
    }
    case kStatusSP: {
        if (!ScaleByMode(p.At(kStatPercentMode), V, who.m_nSP, e.m_nSp)) return;
        int nNew = who.m_nSP;
        ApplyOp(nNew, V, op, 0, 999999);
        who.ChangeSP(nNew - who.m_nSP, p.At(kStatShowBar));
        break;
    }
    case kStatusMaxHP:
        ApplyOp(e.m_nHp, PercentIf(bPercent, V, e.m_nHp), op, 0, 999999);
        // Lowering the maximum pulls current HP down to it.
        if (who.m_nHP > e.m_nHp) who.m_nHP = e.m_nHp;
        break;
    case kStatusMaxSP:
        ApplyOp(e.m_nSp, PercentIf(bPercent, V, e.m_nSp), op, 0, 999999);
        if (who.m_nSP > e.m_nSp) who.m_nSP = e.m_nSp;
        break;
    case kStatusId: Operate8(e.m_nCharaId, V, op, bPercent, 0, 99); break;
    case kStatusZ: Operate8(e.m_nZ, V, op, bPercent, 0, 7); break;
    case kStatusBodyImpact: Operate8(e.m_nBodyImpact, V, op, bPercent, -20, 20); break;
    case kStatusImpactResist: Operate8(e.m_nImpactResist, V, op, bPercent, 0, 20); break;
    case kStatusMark: Operate16(e.m_nMark, V, op, bPercent, 0, 119); break;
    case kStatusSight:
        // Computer characters' sight is never changed.
        if (who.m_bCom) return;
        Operate8(e.m_nSightRange, V, op, bPercent, 0, 40);
        // Sight in dots is the range times 16; the sight mask is rebuilt from it.
        who.m_nSight = e.m_nSightRange * 16;
        RebuildSightMask();
        break;
    case kStatusBodyPower: ApplyOp(e.m_nBodyPower, PercentIf(bPercent, V, e.m_nBodyPower), op, kVarMin, kVarMax); break;
    case kStatusScore: ApplyOp(e.m_nScore, PercentIf(bPercent, V, e.m_nScore), op, kVarMin, kVarMax); break;
    case kStatusDefense: ApplyOp(e.m_nDefense, PercentIf(bPercent, V, e.m_nDefense), op, 0, 999999); break;
    case kStatusStopEase:
        Operate16(e.m_nStopEase, V, op, bPercent, 0, 200);
        // The brake follows the new stop ease at once.
        who.m_dBrake = BrakeOf(e.m_nStopEase);
        break;
    // An unknown status returns before the HP check.
    default: return;
    }
    const bool bHpChanged = nStatus == kStatusHP || nStatus == kStatusMaxHP;
    // The HP check is flagged only when the operation empties another character's HP.
    if (bHpChanged && &who != &chara && who.m_nHP <= 0) g_pStageScene->m_bHpCheck = 1;
}

}  // namespace

void DoStatusOperation(cChara& chara, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    int V = 0;
    if (!RightValue(chara, cmd, V)) return;
    const int op = p.At(kStatOperation);
    const bool bPercent = p.At(kStatPercent) != 0;
    // Left type 1 is a variable; an unknown scope gives null and nothing happens.
    if (p.At(kStatLeftType) == 1) {
        int* pVar = FindVariable(p.At(kStatLeftVarClass), p.At(kStatLeftVar));
        if (pVar) ApplyOp(*pVar, PercentIf(bPercent, V, *pVar), op, kVarMin, kVarMax);
        return;
    }
    // Left types other than 0 and 1 do nothing.
    if (p.At(kStatLeftType) != 0) return;
    if (p.At(kStatLeftWhose) == kWhoseSystem) {
        OperateSystem(p.At(kStatLeftState), V, op, bPercent);
        return;
    }
    cChara* pWho = WhoseChara(chara, p.At(kStatLeftWhose));
    if (!pWho) return;
    // With this switch set, an invincible character is skipped entirely.
    if (p.At(kStatNoneIfInvincible) && pWho->m_Entry.m_nInvincible != 0) return;
    OperateChara(chara, *pWho, p, V, op);
}
