// The sub-steps of a frame in which shots are tested against characters, by the stage's
// character-versus-shot precision.
#pragma once

#include "containers.h"

// One flag per sub-step of a frame of nSubSteps (at least 1) sub-steps. Precision 0
// ("最大") or a value outside the table flags every sub-step; precision P spreads P flags
// over the frame with the step nSubSteps / P, and the last sub-step is always flagged.
cVector<int> BuildSubStepOn(int nSubSteps, int nPrecision);
