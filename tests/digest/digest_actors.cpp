// The action interpreter's scripted scenario: characters run flows with triggers, every
// condition kind, key conditions, random numbers and status operations.
#include <string>

#include "digest.h"
#include "scenario.h"

DIGEST_CASE(ActorScenario, 0x66bf9c2e06fe1d04ull)
{
    const std::string trace = RunActorScenario();
    pDigest->AddBytes(trace.data(), trace.size());
}
