#include "stage_load.h"

#include <cstring>
#include <string>

#include "damaged_file.h"
#include "msgbox.h"
#include "paths.h"
#include "project_paths.h"
#include "report.h"

cThread thLoad(eThreadStop::WaitForEnd);

namespace {

eStageLoadRules s_rules = eStageLoadRules::Editor;

enum class eMarker {
    NotChecked,  // cannot be opened, older than 174, or no build number: the read decides
    Present,
    Missing,     // a file of 174 or later whose last four bytes are not the marker
    TooShort,    // too short to hold its version word, or its version word and the marker
};

// The end-marker state of a stage file. A version word above 999 is no build number: such a
// file is no stage file to check (its read fails).
eMarker ReadMarker(const char* pszPath)
{
    cFileReader file;
    if (!file.Open(pszPath)) return eMarker::NotChecked;
    const long long nLength = file.Length();
    eMarker state = eMarker::NotChecked;
    int nMarker = 0;
    if (nLength < 4)
        state = eMarker::TooShort;
    else if (g_nReadVersion < 174 || g_nReadVersion > 999)
        state = eMarker::NotChecked;
    else if (nLength < 8 || !file.Seek(nLength - 4) || !file.ReadInt(&nMarker))
        state = eMarker::TooShort;
    else
        state = nMarker == kStageEndMarker ? eMarker::Present : eMarker::Missing;
    file.Close();
    return state;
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

// The Editor's repair of a file cut short from the copy its save left in data\work\.
void RepairFromWorkCopy(const char* pszPath)
{
    const std::string backup = std::string(kWorkFolder) + (pszPath + FindFileNamePos(pszPath));
    if (GetFileAttributesA(backup.c_str()) == INVALID_FILE_ATTRIBUTES || IsSameFile(backup.c_str(), pszPath)) {
        WriteReport("破損ファイルの復旧に使うバックアップがありません: %s", pszPath);
        return;
    }
    if (!CopyDamagedFile(pszPath) ||
        !MoveFileExA(backup.c_str(), pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        ErrorMsgf("破損ファイル %s を復旧できませんでした！", pszPath);
        return;
    }
    const std::string text =
        FormatString("破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…", pszPath);
    MsgBoxActive(text.c_str(), "ファイルの復旧", MB_OK);
}

// Takes the calling thread's messages until the loader thread has ended; the thread is
// checked after every message, so a message that comes back at once (a paint request, a
// timer) cannot hold the wait. Paint requests are always handled, so the windows stay
// painted; under the Editor's rules the other messages are dropped. A WM_QUIT stops the
// thread and answers false.
bool WaitForLoader()
{
    HANDLE hRunEnd = thLoad.RunEndHandle();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                WriteDebugLog("msg.message == WM_QUIT");
                thLoad.Exit();
                return false;
            }
            if (s_rules == eStageLoadRules::Game || msg.message == WM_PAINT) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            if (WaitForSingleObject(hRunEnd, 0) != WAIT_TIMEOUT) return true;
        }
        if (MsgWaitForMultipleObjects(1, &hRunEnd, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0 + 1) return true;
    }
}

void ReportReadFailure(const char* pszPath)
{
    ErrorMsgf("ステージファイル %s の読み込みに失敗しました！", pszPath);
}

}  // namespace

void SetStageLoadRules(eStageLoadRules rules)
{
    s_rules = rules;
}

int CheckStageFile(const char* pszPath)
{
    const eMarker marker = ReadMarker(pszPath);
    if (s_rules == eStageLoadRules::Editor) {
        if (marker == eMarker::Missing) RepairFromWorkCopy(pszPath);
        return 1;
    }
    if (marker != eMarker::Missing && marker != eMarker::TooShort) return 1;
    ErrorMsgf("ステージファイル %s が破損しています！", pszPath);
    return 0;
}

int LoadStage(const char* pszPath, BOOL bFindNewest, cEdStage* pOut)
{
    g_Stage.m_bFindNewest = bFindNewest;
    if (strlen(pszPath) >= MAX_PATH) {
        ReportReadFailure(pszPath);
        return 0;
    }
    cString path = pszPath;
    if (bFindNewest && !FindNewestFileStr(&path, cString(pszPath), kStageExt)) return 0;
    MakeRelativePathStr(path);
    g_Stage.m_strLoadPath = path;
    if (!CheckStageFile(path.GetStr())) return 0;

    g_Stage.m_bLoadSuccess = 0;
    if (thLoad.Create(LoadStageThreadProc, nullptr)) {
        if (!WaitForLoader()) return 0;
        thLoad.Exit();
    }
    if (!g_Stage.m_bLoadSuccess) {
        ReportReadFailure(path.GetStr());
        return 0;
    }
    if (s_rules == eStageLoadRules::Game && !g_Stage.HasPlayer()) {
        ErrorMsgf("主人公が配置されていないのでプレイできません！");
        return 0;
    }
    if (pOut) pOut->CopySettings(g_Stage, TRUE);
    return 1;
}
