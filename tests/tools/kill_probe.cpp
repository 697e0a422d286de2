// A test program that waits to be killed: after its report (Probe.Passes, Probe.Fails) or
// before it (Probe.Hangs). It makes the file named by its argument once it waits.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string s_waitingFile;

[[noreturn]] void WaitToBeKilled()
{
    fflush(stdout);
    if (FILE* fp = fopen(s_waitingFile.c_str(), "w")) fclose(fp);
    for (;;) Sleep(INFINITE);
}

}  // namespace

TEST(Probe, Passes) {}

TEST(Probe, Fails) { ADD_FAILURE() << "a failed test"; }

TEST(Probe, Hangs) { WaitToBeKilled(); }

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) return 2;
    s_waitingFile = argv[1];
    RUN_ALL_TESTS();
    WaitToBeKilled();
}
