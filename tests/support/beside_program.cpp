/*
 * Joins pszName to the running program's folder, cut after the path's last backslash.
 */
#include "beside_program.h"

#include <windows.h>

std::string BesideTestProgram(const char* pszName)
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, szPath, sizeof(szPath));
    std::string path = szPath;
    return path.substr(0, path.find_last_of('\\') + 1) + pszName;
}
