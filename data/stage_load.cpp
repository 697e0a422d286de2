#include "stage_load.h"

#include <string>

#include "damaged_file.h"
#include "msgbox.h"
#include "paths.h"
#include "project_paths.h"
#include "report.h"

cThread thLoad(eThreadStop::WaitForEnd);

namespace {

// The stage file's last four bytes, when it is a file of version 174 or later that holds
// them after its version word. A version word above 999 is no build number: such a file is
// no stage file to repair (its read fails).
bool ReadMarkerOfNewFile(const char* pszPath, int* pnMarker)
{
    FILE* fp = OpenReadFile(pszPath);
    if (!fp) return false;
    const long long nLength = FileLength(fp);
    const bool bNew = g_nReadVersion >= 174 && g_nReadVersion <= 999 && nLength >= 8;
    const bool bRead = bNew && SeekFile(fp, nLength - 4) && ReadFileInt(fp, pnMarker);
    CloseFile(fp);
    return bRead;
}

bool IsSameFile(const char* pszA, const char* pszB)
{
    char szA[MAX_PATH], szB[MAX_PATH];
    if (!GetFullPathNameA(pszA, MAX_PATH, szA, nullptr) || !GetFullPathNameA(pszB, MAX_PATH, szB, nullptr)) return false;
    return lstrcmpiA(szA, szB) == 0;
}

unsigned __stdcall LoadStageThreadProc(void*)
{
    const int nLoaded = g_Stage.LoadFile(g_Stage.m_strLoadPath.GetStr());
    if (nLoaded) g_Stage.m_bLoadSuccess = 1;
    return static_cast<unsigned>(nLoaded);
}

}  // namespace

int CheckStageFile(const char* pszPath)
{
    int nMarker = 0;
    if (!ReadMarkerOfNewFile(pszPath, &nMarker) || nMarker == kStageEndMarker) return 1;
    const std::string backup = std::string(kWorkFolder) + (pszPath + FindFileNamePos(pszPath));
    if (GetFileAttributesA(backup.c_str()) == INVALID_FILE_ATTRIBUTES || IsSameFile(backup.c_str(), pszPath)) {
        WriteReport("破損ファイルの復旧に使うバックアップがありません: %s", pszPath);
        return 1;
    }
    if (!CopyDamagedFile(pszPath) ||
        !MoveFileExA(backup.c_str(), pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        ErrorMsgf("破損ファイル %s を復旧できませんでした！", pszPath);
        return 1;
    }
    const std::string text =
        FormatString("破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…", pszPath);
    MsgBoxActive(text.c_str(), "ファイルの復旧", MB_OK);
    return 1;
}

int LoadStage(const char* pszPath, BOOL bFindNewest, cEdStage* pOut)
{
    g_Stage.m_bFindNewest = bFindNewest;
    cString path = pszPath;
    if (bFindNewest && !FindNewestFileStr(&path, cString(pszPath), kStageExt)) return 0;
    MakeRelativePathStr(path);
    g_Stage.m_strLoadPath = path;
    if (!CheckStageFile(path.GetStr())) return 0;

    g_Stage.m_bLoadSuccess = 0;
    if (thLoad.Create(LoadStageThreadProc, nullptr)) {
        HANDLE hThread = thLoad.GetHandle();
        for (;;) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message != WM_QUIT) continue;
                WriteDebugLog("msg.message == WM_QUIT");
                thLoad.Exit();
                return 0;
            }
            if (MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0 + 1) break;
        }
        thLoad.Exit();
    }
    if (!g_Stage.m_bLoadSuccess) {
        ErrorMsgf("ステージファイル %s の読み込みに失敗しました！", path.GetStr());
        return 0;
    }
    if (pOut) pOut->CopySettings(g_Stage, TRUE);
    return 1;
}
