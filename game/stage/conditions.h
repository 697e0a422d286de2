// Condition lists: a list holds for a character by its judgement (0 all, 1 any), and the
// once-true latch of flows.
#pragma once

#include "condition.h"
#include "containers.h"

class cChara;
class cEdCond;
class cFlowInst;
class cItemObj;

// Judgement 0: every condition holds (an empty list holds); 1: at least one (an empty list
// does not); any other: 0. Evaluation stops at the first decisive condition.
BOOL EvalConditions(const cVector<cEdCond>& conds, int nJudge, cChara& chara);
BOOL EvalCondition(const cEdCond& cond, cChara& chara);
// The appearance test with the once-true latch: present without conditions, or when the
// latch switch is on and the conditions held once, or when they hold now for the asking
// character (which sets bHeld). No asking character: absent.
template <class T>
BOOL IsPresentLatched(const cVector<cEdCond>& conds, int nJudge, BOOL bLatchOn, T& bHeld, cChara* pAsker)
{
    if (conds.empty()) return TRUE;
    if (bLatchOn && bHeld) return TRUE;
    if (!pAsker || !EvalConditions(conds, nJudge, *pAsker)) return FALSE;
    bHeld = 1;
    return TRUE;
}
// A flow may start: it has no conditions, or its latch is on and was set once, or its
// conditions hold now for its character.
BOOL IsFlowStartable(cFlowInst& inst, cChara& chara);
// A placed character appears by its entry's conditions for itself, an item by its entry's
// conditions for player 1.
BOOL IsCharaPresent(cChara& chara);
BOOL IsItemPresent(cItemObj& item);
