// The Game's command line: the path of a stage file to play at once.
#pragma once

#include <string>

// The path the command line names: one pair of enclosing quotes removed. *pbUsable is false
// when the path cannot be a stage path (260 bytes or more, or too long for the numbered
// file names "<base>.stg4_999" that the search for the newest build tries): such a path
// counts as a missing file.
std::string TakeCommandLinePath(const char* pszCmdLine, bool* pbUsable);
