// Matching key conditions against the input history of player 1: the last key condition
// against what is held now, each earlier one against what was held before it, walking back
// through the runs of each key with a tolerance of a few frames between steps.
#pragma once

#include "containers.h"

class cEdKeyCond;
class cInputState;

BOOL MatchKeyConds(const cVector<cEdKeyCond*>& conds, int nTolerance);
// The per-key flags and the judge type on the current state only (no times, no mirror).
BOOL MatchKeysNow(const cInputState& input, const cEdKeyCond& cond);
// The first direction key (0..9) whose current run is pressed; 0 when none.
int FirstHeldDirection(const cInputState& input);
