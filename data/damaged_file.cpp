#include "damaged_file.h"

#include <windows.h>

#include <string>

#include "paths.h"
#include "report.h"

bool KeepDamagedFile(const char* pszPath)
{
    if (GetFileAttributesA(pszPath) == INVALID_FILE_ATTRIBUTES) return true;
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\work", nullptr);
    const std::string kept = std::string("data\\work\\") + (pszPath + FindFileNamePos(pszPath)) + ".damaged";
    if (!MoveFileExA(pszPath, kept.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        WriteReport("壊れたファイルを退避できません: %s", pszPath);
        return false;
    }
    WriteReport("壊れたファイルを退避しました: %s -> %s", pszPath, kept.c_str());
    return true;
}
