// The private memory of a process (memory no other process shares), for tests that bound what
// a program keeps per action.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

// Reads the private memory the process has written into *pBytes; fails, saying why, when it
// cannot be read.
::testing::AssertionResult ReadPrivateBytes(HANDLE hProcess, SIZE_T* pBytes);
// Reads the private memory the process has committed, written or not, into *pBytes (the
// Windows side of the process only); fails, saying why, when it cannot be read.
::testing::AssertionResult ReadCommittedPrivateBytes(HANDLE hProcess, SIZE_T* pBytes);

inline double Megabytes(SIZE_T nBytes) { return static_cast<double>(nBytes) / (1024.0 * 1024.0); }
