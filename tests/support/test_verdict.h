// A test program's own verdict, kept where the Wine wrapper finds it: a program that Wine's
// server kills on its way out (after its last thread ended, while the Unix side tears down)
// still passes when it had itself found that every test passed.
#pragma once

// Runs the tests selected (RUN_ALL_TESTS) and, when its answer is that all passed (no failed
// test, suite set-up or environment), makes the file named by the variable WINE_RUN_PASSED.
// Returns RUN_ALL_TESTS's answer.
int RunAllTestsAndMark();
