/*
 * Sets aside a file that failed to read, so that a later save cannot destroy it. KeptCopyPath
 * builds the name under data\work\, SetAside moves or copies the file there and writes one report
 * line, and the public functions choose the place and whether the original stays.
 */
#include "damaged_file.h"

#include <windows.h>

#include <string>

#include "msgbox.h"
#include "paths.h"
#include "report.h"

namespace {

// data\work\<name>.damaged, the folder made when missing.
std::string KeptCopyPath(const char* pszPath)
{
    // The results are ignored: a folder that already exists makes the call fail, and the parent is
    // made first because each call makes one level only.
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\work", nullptr);
    return std::string("data\\work\\") + (pszPath + FindFileNamePos(pszPath)) + ".damaged";
}

// Moves or copies the file to kept, with one report line either way.
bool SetAside(const char* pszPath, const std::string& kept, bool bMove)
{
    // MOVEFILE_COPY_ALLOWED lets the move cross volumes; CopyFileA with FALSE replaces an older
    // kept copy.
    const BOOL bDone = bMove ? MoveFileExA(pszPath, kept.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)
                             : CopyFileA(pszPath, kept.c_str(), FALSE);
    if (!bDone) {
        WriteReport("壊れたファイルを退避できません: %s", pszPath);
        return false;
    }
    WriteReport("壊れたファイルを退避しました: %s -> %s", pszPath, kept.c_str());
    return true;
}

}  // namespace

bool KeepDamagedFile(const char* pszPath)
{
    // A missing file has nothing to lose, so it counts as kept and the caller may write.
    if (GetFileAttributesA(pszPath) == INVALID_FILE_ATTRIBUTES) return true;
    return SetAside(pszPath, KeptCopyPath(pszPath), true);
}

bool CopyDamagedFile(const char* pszPath)
{
    return SetAside(pszPath, KeptCopyPath(pszPath), false);
}

bool KeepDamagedFileBeside(const char* pszPath)
{
    return SetAside(pszPath, std::string(pszPath) + ".damaged", true);
}

void SetAsideDamagedPlayerFile(const char* pszPath)
{
    KeepDamagedFileBeside(pszPath);
    ErrorMsgf("%s が破損しています！", pszPath);
}
