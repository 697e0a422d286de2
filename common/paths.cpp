/*
 * Walks strings in code page 932, stepping over both bytes of a lead/trail pair, so a trail byte
 * equal to '\\', '/' or '.' is never taken as a separator or dot. FindLast is the one scanner that
 * the file-name, folder and extension helpers build on. Results built as new strings go back into
 * the caller's buffer through CopyToPathBuffer, which refuses anything of MAX_PATH bytes or more.
 * Conversion between relative and absolute paths uses shlwapi against the current directory.
 */
#include "paths.h"

#include <windows.h>
#include <shlwapi.h>

#include <cstring>

namespace {

const UINT kCodePage = 932;

bool IsLeadByte(char c)
{
    return IsDBCSLeadByteEx(kCodePage, static_cast<BYTE>(c)) != FALSE;
}

// Offset of the last single-byte c, or npos.
size_t FindLast(const char* pszText, char c)
{
    size_t nPos = std::string::npos;
    for (const char* p = pszText; *p;) {
        if (*p == c) nPos = static_cast<size_t>(p - pszText);
        // A lead byte directly before the terminator is stepped over as one byte, so the walk
        // never passes the end.
        p += (IsLeadByte(*p) && p[1]) ? 2 : 1;
    }
    return nPos;
}

// Copies text into a MAX_PATH buffer; false (buffer unchanged) when it does not fit.
bool CopyToPathBuffer(char* pszDst, const std::string& text)
{
    // size() + 1 bytes must fit: a 259-byte text fits, and a 260-byte text does not.
    if (text.size() >= MAX_PATH) return false;
    memcpy(pszDst, text.c_str(), text.size() + 1);
    return true;
}

bool RelativeForm(std::string* pPath)
{
    if (PathIsRelativeA(pPath->c_str())) return true;
    char szCurrent[MAX_PATH];
    const DWORD dwLen = GetCurrentDirectoryA(MAX_PATH, szCurrent);
    if (dwLen == 0 || dwLen >= MAX_PATH) return false;
    char szRelative[MAX_PATH] = {};
    if (!PathRelativePathToA(szRelative, szCurrent, FILE_ATTRIBUTE_DIRECTORY, pPath->c_str(), FILE_ATTRIBUTE_NORMAL))
        return true;  // no relative form: the path stays as it was
    const char* p = szRelative;
    // A leading ".\\" is stripped: "C:\\proj\\data\\a.ogg" from "C:\\proj" becomes
    // ".\\data\\a.ogg" and is stored as "data\\a.ogg".
    if (p[0] == '.' && p[1] == '\\') p += 2;
    *pPath = p;
    return true;
}

}  // namespace

size_t FindFileNamePos(const char* pszPath)
{
    const size_t nBack = FindLast(pszPath, '\\');
    const size_t nSlash = FindLast(pszPath, '/');
    size_t nPos = 0;
    if (nBack != std::string::npos) nPos = nBack + 1;
    // The later separator wins: "a/b\\c" and "a\\b/c" both give 4.
    if (nSlash != std::string::npos && nSlash + 1 > nPos) nPos = nSlash + 1;
    return nPos;
}

std::string GetFolderOfPath(const char* pszPath)
{
    const size_t nPos = FindFileNamePos(pszPath);
    if (nPos == 0) return ".";
    // Roots keep their separator and other folders lose it: "\\f" gives "\\", "C:\\f" gives
    // "C:\\", and "dir\\sub\\f" gives "dir\\sub".
    if (nPos == 1) return std::string(pszPath, 1);  // the root of the current drive
    if (nPos == 3 && pszPath[1] == ':') return std::string(pszPath, 3);  // "C:\"
    return std::string(pszPath, nPos - 1);
}

int MakeRelativePath(char* pszPath)
{
    std::string path = pszPath;
    if (!RelativeForm(&path)) return 0;
    // When the relative form does not fit, the buffer stays as it was and 1 is still returned.
    CopyToPathBuffer(pszPath, path);
    return 1;
}

int MakeRelativePathStr(cString& str)
{
    std::string path = str.GetStr();
    if (!RelativeForm(&path)) return 0;
    str = path;
    return 1;
}

int MakeFullPath(char* pszPath)
{
    if (!PathIsRelativeA(pszPath)) return 1;
    char szFull[MAX_PATH];
    const DWORD dwLen = GetFullPathNameA(pszPath, MAX_PATH, szFull, nullptr);
    // GetFullPathNameA returns the needed size when the buffer is too small, so 0 and MAX_PATH or
    // more both mean there is no usable result.
    if (dwLen == 0 || dwLen >= MAX_PATH) return 0;
    strcpy(pszPath, szFull);
    return 1;
}

void PathToFileName(char* pszPath)
{
    const size_t nPos = FindLast(pszPath, '\\');
    // Only '\\' is searched here, unlike FindFileNamePos, so "a/b" stays whole.
    if (nPos != std::string::npos) memmove(pszPath, pszPath + nPos + 1, strlen(pszPath + nPos + 1) + 1);
}

void PathToFileNameStr(cString& str)
{
    const size_t nPos = FindLast(str.GetStr(), '\\');
    if (nPos != std::string::npos) str = str.Std().substr(nPos + 1);
}

int ChangeExt(char* pszDst, const char* pszSrc, const char* pszExt)
{
    const size_t nDot = FindLast(pszSrc, '.');
    if (nDot == std::string::npos) return 0;
    // With an extension the dot is kept: ("a.txt", "ogg") gives "a.ogg". With a null pszExt the
    // copy stops before the dot and gives "a".
    std::string result(pszSrc, pszExt ? nDot + 1 : nDot);
    if (pszExt) result += pszExt;
    return CopyToPathBuffer(pszDst, result) ? 1 : 0;
}

int RemoveExt(char* pszPath)
{
    const size_t nDot = FindLast(pszPath, '.');
    if (nDot == std::string::npos) return 0;
    pszPath[nDot] = '\0';
    return 1;
}

int RemoveExtStr(cString& str)
{
    const size_t nDot = FindLast(str.GetStr(), '.');
    if (nDot == std::string::npos) return 0;
    str = str.Std().substr(0, nDot);
    return 1;
}

int GetExt(char* pszDst, const char* pszPath)
{
    const size_t nDot = FindLast(pszPath, '.');
    if (nDot == std::string::npos) return 0;
    return CopyToPathBuffer(pszDst, pszPath + nDot + 1) ? 1 : 0;
}

int IsExt(const char* pszPath, const char* pszExt)
{
    const size_t nDot = FindLast(pszPath, '.');
    return nDot != std::string::npos && strcmp(pszPath + nDot + 1, pszExt) == 0 ? 1 : 0;
}

int ListFiles(cVector<cString>* pOut, const char* pszFolder, const char* pszExt)
{
    const std::string pattern = std::string(pszFolder) + "\\*." + pszExt;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA(pattern.c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return 0;
    do {
        pOut->push_back(cString(std::string(pszFolder) + "\\" + data.cFileName));
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    return 1;
}

int FindNewestFileStr(cString* pOut, const cString& base, const char* pszExt)
{
    char szBase[MAX_PATH];
    if (!ChangeExt(szBase, base.GetStr(), pszExt)) return 0;
    // The search runs downward, so the first name that exists is the highest number, after at most
    // 1000 checks. For example, base "save.dat" with ext "sav" tries "save.sav_999" first.
    for (int n = 999; n >= 0; --n) {
        const std::string candidate = FormatString("%s_%03d", szBase, n);
        if (GetFileAttributesA(candidate.c_str()) != INVALID_FILE_ATTRIBUTES) {
            *pOut = candidate;
            return 1;
        }
    }
    return 0;
}

int FindNewestFile(char* pszOut, const char* pszBase, const char* pszExt)
{
    cString found;
    if (!FindNewestFileStr(&found, cString(pszBase), pszExt)) return 0;
    return CopyToPathBuffer(pszOut, found.Std()) ? 1 : 0;
}
