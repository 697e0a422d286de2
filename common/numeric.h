// The one conversion of a double position to an integer cell, dot or pixel. It truncates
// toward zero like a C cast, but a value that is not finite or lies outside the int range
// never becomes undefined behaviour: NaN gives 0, the rest is clamped to the int range.
// Both builds (SSE2 doubles on i686 and x86_64) give the same result for the same double.
#pragma once

#include <cfloat>
#include <climits>

// Doubles are computed in their own precision on every build (SSE2, never the x87 unit's
// 80-bit intermediates), so a replay plays back alike on both: an x87 build does not compile.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not use wider intermediates");

inline int DoubleToInt(double d)
{
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return INT_MAX;
    if (d <= -2147483648.0) return INT_MIN;
    return static_cast<int>(d);
}
