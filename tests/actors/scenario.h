// A scripted scenario on a fixture stage: player 1 with a recorded key history and
// characters using triggers 0 and 18, the landing and ceiling triggers and every condition
// kind, for 300 update steps. Answers its trace, one line per frame.
#pragma once

#include <string>

std::string RunActorScenario();
