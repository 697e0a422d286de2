#include "paths.h"

#include <windows.h>

size_t FindFileNamePos(const char* pszPath)
{
    size_t nPos = 0;
    for (const char* p = pszPath; *p;) {
        if (*p == '\\' || *p == '/') nPos = static_cast<size_t>(p - pszPath) + 1;
        if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1]) p += 2;
        else ++p;
    }
    return nPos;
}

std::string GetFolderOfPath(const char* pszPath)
{
    const size_t nPos = FindFileNamePos(pszPath);
    if (nPos == 0) return ".";
    if (nPos == 1) return std::string(pszPath, 1);  // the root of the current drive
    if (nPos == 3 && pszPath[1] == ':') return std::string(pszPath, 3);  // "C:\"
    return std::string(pszPath, nPos - 1);
}
