/*
 * Evaluates editor conditions for a character. EvalCondition sends one condition by its kind
 * either to a comparison of a variable with the condition's value or to a specific evaluator, and
 * EvalConditions combines a list by its judgement. The three presence tests each hand an entry's
 * list, judgement and latch switch to IsPresentLatched, together with a held flag that lives on
 * the instance, the character or the item.
 */
#include "conditions.h"

#include "actor_globals.h"
#include "cond_eval.h"
#include "flow.h"
#include "item_obj.h"
#include "scene_stage.h"
#include "shared_ops.h"

namespace {

// Kinds are numbered from 1, so kind 0 or any number past kCondDistance falls to the default case
// and the condition fails.
enum { kCondCommonVar = 1, kCondStageVar, kCondCharaVar, kCondStatus, kCondOnOff, kCondState, kCondDistance };

}  // namespace

BOOL EvalCondition(const cEdCond& cond, cChara& chara)
{
    switch (cond.m_nKind) {
    // Common variables are read from the save data and stage variables from the current stage
    // scene, while character variables belong to the asking character.
    case kCondCommonVar: return CompareByOp(g_SaveData.m_vCommonVars.At(cond.m_nVar), cond.m_nValue, cond.m_nCompare);
    case kCondStageVar: return CompareByOp(g_pStageScene->m_StageVars.At(cond.m_nVar), cond.m_nValue, cond.m_nCompare);
    case kCondCharaVar: return CompareByOp(chara.m_vVars.At(cond.m_nVar), cond.m_nValue, cond.m_nCompare);
    case kCondStatus: return EvalStatusCond(cond, chara);
    // The order of arguments differs from EvalStatusCond: these three evaluators take the
    // character first.
    case kCondOnOff: return EvalOnOffCond(chara, cond);
    case kCondState: return EvalStateCond(chara, cond);
    case kCondDistance: return EvalDistanceCond(chara, cond);
    default: return FALSE;
    }
}

BOOL EvalConditions(const cVector<cEdCond>& conds, int nJudge, cChara& chara)
{
    if (nJudge == 0) {
        for (const cEdCond& cond : conds) {
            if (!EvalCondition(cond, chara)) return FALSE;
        }
        return TRUE;
    }
    if (nJudge == 1) {
        for (const cEdCond& cond : conds) {
            if (EvalCondition(cond, chara)) return TRUE;
        }
        return FALSE;
    }
    // A judgement other than 0 or 1 makes the list fail, even when it is empty.
    return FALSE;
}

BOOL IsFlowStartable(cFlowInst& inst, cChara& chara)
{
    const cEdFlow& flow = *inst.m_pFlow;
    // The latch flag is kept on the flow instance, so each instance of the same flow latches on
    // its own.
    return IsPresentLatched(flow.m_vCond, flow.m_nJudge, flow.m_bLatch, inst.m_bCondLatched, &chara);
}

BOOL IsCharaPresent(cChara& chara)
{
    const cEdChara& e = chara.m_Entry;
    return IsPresentLatched(e.m_vCond, e.m_nCondJudge, e.m_bCondLatch, chara.m_bCondHeld, &chara);
}

BOOL IsItemPresent(cItemObj& item)
{
    const cEdItem& e = item.m_Entry;
    // Items are judged for the first player; with no player the asker is null and a conditioned
    // item is absent.
    return IsPresentLatched(e.m_vCond, e.m_nCondJudge, e.m_bCondLatch, item.m_bCondHeld,
                            g_Players.empty() ? nullptr : &g_Players.front());
}
