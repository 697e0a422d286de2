// Stepping a position along a line towards a target cell.
#include <gtest/gtest.h>

#include "linestep.h"

namespace {

TEST(StepLinePos, StepsAlongTheMajorAxis)
{
    // One row: start position, target cell, step, whether the target is expected to be reached,
    // and the end position.
    const struct {
        const char* pszName;
        double x, y;
        int nToX, nToY;
        double dStep;
        BOOL bReached;
        double endX, endY;
    } cases[] = {
        {"reaches (3, 0) on the third sub-step", 0, 0, 3, 0, 10, TRUE, 3, 0},
        {"one unit in ten sub-steps of 0.1", 0, 0, 5, 0, 1, FALSE, 1, 0},
        {"a target within that unit is reached", 0.95, 0, 1, 0, 1, TRUE, 1.05, 0},
        {"at the target with a whole step: leaves and misses", 2, 2, 2, 2, 10, FALSE, 12, 12},
        {"at the target with a small step: stays and reaches", 2, 2, 2, 2, 0.5, TRUE, 2.05, 2.05},
        {"left and above: both steps negative", 5, 5, 3, 1, 10, TRUE, 3, 1},
        {"y major with a minor x step", 0, 0, 1, 4, 10, TRUE, 1, 4},
    };
    for (const auto& c : cases) {
        double x = c.x, y = c.y;
        EXPECT_EQ(StepLinePos(&x, &y, c.nToX, c.nToY, c.dStep), c.bReached) << c.pszName;
        EXPECT_NEAR(x, c.endX, 1e-9) << c.pszName;
        EXPECT_NEAR(y, c.endY, 1e-9) << c.pszName;
    }
    // Checks the reached end to within a few ulps, tighter than the table's 1e-9.
    double x = 0, y = 0;
    StepLinePos(&x, &y, 3, 0, 10);
    EXPECT_DOUBLE_EQ(x, 3.0);
}

}  // namespace
