// Condition lists: a list holds for a character by its judgement (0 all, 1 any), and the
// once-true latch of flows.
#pragma once

#include "containers.h"

class cChara;
class cEdCond;
class cFlowInst;

// Judgement 0: every condition holds (an empty list holds); 1: at least one (an empty list
// does not); any other: 0. Evaluation stops at the first decisive condition.
BOOL EvalConditions(const cVector<cEdCond>& conds, int nJudge, cChara& chara);
BOOL EvalCondition(const cEdCond& cond, cChara& chara);
// A flow may start: it has no conditions, or its latch is on and was set once, or its
// conditions hold now (which sets the latch).
BOOL IsFlowStartable(cFlowInst& inst, cChara& chara);
