#include "damaged_file.h"

#include <windows.h>

#include <string>

#include "paths.h"
#include "report.h"

namespace {

// data\work\<name>.damaged, the folder made when missing.
std::string KeptCopyPath(const char* pszPath)
{
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\work", nullptr);
    return std::string("data\\work\\") + (pszPath + FindFileNamePos(pszPath)) + ".damaged";
}

}  // namespace

bool KeepDamagedFile(const char* pszPath)
{
    if (GetFileAttributesA(pszPath) == INVALID_FILE_ATTRIBUTES) return true;
    const std::string kept = KeptCopyPath(pszPath);
    if (!MoveFileExA(pszPath, kept.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        WriteReport("壊れたファイルを退避できません: %s", pszPath);
        return false;
    }
    WriteReport("壊れたファイルを退避しました: %s -> %s", pszPath, kept.c_str());
    return true;
}

bool CopyDamagedFile(const char* pszPath)
{
    const std::string kept = KeptCopyPath(pszPath);
    if (!CopyFileA(pszPath, kept.c_str(), FALSE)) {
        WriteReport("壊れたファイルを退避できません: %s", pszPath);
        return false;
    }
    WriteReport("壊れたファイルを退避しました: %s -> %s", pszPath, kept.c_str());
    return true;
}
