#include <gtest/gtest.h>

#include <vector>

#include "stage.h"
#include "sub_step_on.h"

namespace {

std::vector<int> FlaggedSteps(const cVector<int>& on)
{
    std::vector<int> steps;
    for (int i = 0; i < on.GetSize(); ++i) {
        if (on[i]) steps.push_back(i);
    }
    return steps;
}

struct LEVELCASE {
    int nLevel;
    int nSubSteps;
    std::vector<int> precision3;  // flagged sub-steps (0-based) at precision 3
};

// Levels 11..19 run level - 10 sub-steps at the stage's own speed limit; the schedule is that
// of the same number of sub-steps. The last sub-step is always flagged.
const LEVELCASE kLevels[] = {
    {1, 1, {0}},           {2, 2, {0, 1}},        {3, 3, {0, 1, 2}},     {4, 4, {0, 1, 2, 3}},
    {5, 5, {0, 1, 3, 4}},  {6, 6, {0, 2, 4, 5}},  {7, 7, {0, 2, 4, 6}},  {8, 8, {0, 2, 5, 7}},
    {9, 9, {0, 3, 6, 8}},  {10, 10, {0, 3, 6, 9}}, {11, 1, {0}},         {12, 2, {0, 1}},
    {13, 3, {0, 1, 2}},    {14, 4, {0, 1, 2, 3}}, {15, 5, {0, 1, 3, 4}}, {16, 6, {0, 2, 4, 5}},
    {17, 7, {0, 2, 4, 6}}, {18, 8, {0, 2, 5, 7}}, {19, 9, {0, 3, 6, 8}},
};

}  // namespace

TEST(SubStepOn, EveryHitLevelAtPrecisionThreeAndMaximum)
{
    for (const LEVELCASE& c : kLevels) {
        cEdStage stage;
        stage.SetHitLevel(c.nLevel);
        ASSERT_EQ(c.nSubSteps, stage.m_nSubSteps) << c.nLevel;
        EXPECT_EQ(c.precision3, FlaggedSteps(BuildSubStepOn(stage.m_nSubSteps, 3))) << c.nLevel;
        EXPECT_EQ(cVector<int>(c.nSubSteps, 1), BuildSubStepOn(stage.m_nSubSteps, 0)) << c.nLevel;
    }
}

TEST(SubStepOn, OtherPrecisionsAndValuesOutsideTheTable)
{
    EXPECT_EQ((std::vector<int>{0, 9}), FlaggedSteps(BuildSubStepOn(10, 1)));
    EXPECT_EQ((std::vector<int>{0, 2, 5, 7, 9}), FlaggedSteps(BuildSubStepOn(10, 4)));
    EXPECT_EQ((std::vector<int>{0, 1, 3, 5, 6, 8, 9}), FlaggedSteps(BuildSubStepOn(10, 6)));
    // A precision finer than the sub-steps flags every one.
    EXPECT_EQ(cVector<int>(2, 1), BuildSubStepOn(2, 6));
    // Damaged data: a precision outside the table is "最大"; no sub-steps count as one.
    EXPECT_EQ(cVector<int>(10, 1), BuildSubStepOn(10, 7));
    EXPECT_EQ(cVector<int>(10, 1), BuildSubStepOn(10, -3));
    EXPECT_EQ(cVector<int>(1, 1), BuildSubStepOn(0, 3));
}
