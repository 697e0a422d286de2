/*
 * Builds the per-sub-step flags for shot tests from the sub-step count and the precision.
 */
#include "sub_step_on.h"

namespace {

constexpr int kPrecisionCount = 7;  // "最大" and 1..6

}  // namespace

cVector<int> BuildSubStepOn(int nSubSteps, int nPrecision)
{
    const int N = nSubSteps < 1 ? 1 : nSubSteps;
    if (nPrecision <= 0 || nPrecision >= kPrecisionCount) return cVector<int>(N, 1);
    cVector<int> on(N, 0);
    const double d = static_cast<double>(N) / nPrecision;
    // For example, N 4 and P 3 give a step of 1.33, which flags 0, 1 and 2, and then 3 as the last
    // sub-step.
    for (double t = 0.0; static_cast<int>(t) < N; t += d) on[static_cast<int>(t)] = 1;
    on[N - 1] = 1;
    return on;
}
