// Steps a floating-point position along the straight line to an integer target, so that a
// dragged stroke fills every cell on its way.
#pragma once

#include <windows.h>

// Up to ten sub-steps of dStep / 10 along the major axis; 1 as soon as the truncated
// position equals the target, else 0.
BOOL StepLinePos(double* pX, double* pY, int nToX, int nToY, double dStep);
