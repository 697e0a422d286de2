// The scenario's trace is the same on every run; its digest is one of the cases that both
// builds must give alike (tests/digest).
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace {

TEST(ScenarioTest, TheTraceIsTheSameOnEveryRun)
{
    const std::string first = RunActorScenario();
    EXPECT_EQ(first, RunActorScenario());
    // The last frame: 7 key combos, the random sums, 6 landings and 4 ceiling hits, the
    // stage-start values, player 1 hurt by both characters; both boxes back in place.
    EXPECT_NE(std::string::npos,
              first.find("149 v=7,53,14,24,13,6,5,70,139,0,4 hp=152,120,80 y=608.000,448.000\n"));
}

}  // namespace
