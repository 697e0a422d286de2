// Paths of the programs and libraries built beside the test program.
#pragma once

#include <string>

std::string BesideTestProgram(const char* pszName);
