// A test program that waits to be killed: after its tests have run (Probe.Passes, Probe.Fails,
// a suite whose set-up fails, or all of them after an environment set-up that fails) or before
// (Probe.Hangs). It makes the file named by its first argument once it waits.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "test_verdict.h"

namespace {

std::string s_waitingFile;

[[noreturn]] void WaitToBeKilled()
{
    fflush(stdout);
    if (FILE* fp = fopen(s_waitingFile.c_str(), "w")) fclose(fp);
    for (;;) Sleep(INFINITE);
}

// A suite whose set-up fails: GoogleTest skips its tests and counts no failed test.
class ProbeSetUp : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ADD_FAILURE() << "a failed suite set-up"; }
};

// A set-up of the whole program that fails (given as the second argument "environment").
class FailingEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ADD_FAILURE() << "a failed environment set-up"; }
};

}  // namespace

TEST(Probe, Passes) {}

TEST(Probe, Fails) { ADD_FAILURE() << "a failed test"; }

TEST(Probe, Hangs) { WaitToBeKilled(); }

TEST_F(ProbeSetUp, Skipped) {}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) return 2;
    s_waitingFile = argv[1];
    if (argc > 2 && std::string(argv[2]) == "environment") testing::AddGlobalTestEnvironment(new FailingEnvironment);
    RunAllTestsAndMark();
    WaitToBeKilled();
}
