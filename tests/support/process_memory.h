// The private memory of a process (committed memory no other process shares), for tests that
// bound what a program keeps per action.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

// Reads the process's private bytes into *pBytes; fails, saying why, when they cannot be read.
::testing::AssertionResult ReadPrivateBytes(HANDLE hProcess, SIZE_T* pBytes);

inline double Megabytes(SIZE_T nBytes) { return static_cast<double>(nBytes) / (1024.0 * 1024.0); }
