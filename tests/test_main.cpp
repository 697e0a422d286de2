// The entry of every test program: GoogleTest's, with the program's verdict kept for the
// Wine wrapper.
#include <gtest/gtest.h>

#include "test_verdict.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RunAllTestsAndMark();
}
