/*
 * Checks the command-line path against MAX_PATH twice: once as given, and once with the numbered
 * tail placed after its base.
 */
#include "command_line.h"

#include <windows.h>

#include <cstring>

#include "paths.h"

namespace {

// "stg4" and "_999" after the last '.'.
const size_t kNumberedTail = 4 + 4;

}  // namespace

std::string TakeCommandLinePath(const char* pszCmdLine, bool* pbUsable)
{
    std::string path = pszCmdLine ? pszCmdLine : "";
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
    size_t nBase = path.size();
    const size_t nDot = path.rfind('.');
    // Only a dot inside the file name starts the extension; for "a.b\stage" the base stays the
    // full length.
    if (nDot != std::string::npos && nDot >= FindFileNamePos(path.c_str())) nBase = nDot + 1;
    *pbUsable = path.size() < MAX_PATH && nBase + kNumberedTail < MAX_PATH;
    return path;
}
