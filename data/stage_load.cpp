#include "stage_load.h"

#include <cstring>
#include <memory>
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

// The loader thread's read: the file into a record of its own, which the waiting thread takes
// over once the run has ended, so that nothing the waiting thread does meanwhile (a paint)
// meets a stage half swapped.
struct cStageRead {
    cString path;
    cEdStage stage;
    int bLoaded = 0;
};

unsigned __stdcall LoadStageThreadProc(void* pParam)
{
    cStageRead& read = *static_cast<cStageRead*>(pParam);
    read.bLoaded = read.stage.Load(read.path.GetStr());
    return static_cast<unsigned>(read.bLoaded);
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

// One message taken during the read, under the program's rules: the Game dispatches it; the
// Editor handles paint requests, so the windows stay painted, and drops the rest (input,
// window requests, a close request the read posted). False for a WM_QUIT, which stops the
// thread.
bool TakeMessageDuringRead(MSG& msg)
{
    if (msg.message == WM_QUIT) {
        WriteDebugLog("msg.message == WM_QUIT");
        thLoad.Exit();
        return false;
    }
    if (s_rules == eStageLoadRules::Game || msg.message == WM_PAINT) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

// Takes the calling thread's messages until the loader thread's run has ended; the run is
// checked after every message, so a message that comes back at once (a paint request, a
// timer) cannot hold the wait. What was posted or typed while the run lasted and is still
// queued when it has ended goes under the same rules: the Editor drops it then (paint
// requests are left to its message loop, so this ends), the Game's own loop dispatches it.
// A WM_QUIT answers false.
bool WaitForLoader()
{
    HANDLE hRunEnd = thLoad.RunEndHandle();
    MSG msg;
    for (;;) {
        bool bEnded = false;
        while (!bEnded && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!TakeMessageDuringRead(msg)) return false;
            bEnded = WaitForSingleObject(hRunEnd, 0) != WAIT_TIMEOUT;
        }
        if (bEnded || MsgWaitForMultipleObjects(1, &hRunEnd, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0 + 1) break;
    }
    if (s_rules == eStageLoadRules::Game) return true;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_INPUT))
        if (!TakeMessageDuringRead(msg)) return false;
    return true;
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
    std::unique_ptr<cStageRead> pRead(new cStageRead);
    pRead->path = path;
    pRead->stage.m_nWheelDir = g_Stage.m_nWheelDir;
    if (thLoad.Create(LoadStageThreadProc, pRead.get())) {
        if (!WaitForLoader()) return 0;
        thLoad.Exit();
        if (pRead->bLoaded) {
            g_Stage.TakeOver(pRead->stage);
            g_Stage.m_bLoadSuccess = 1;
        }
    }
    // A program that closes has stopped the loader, before its read or while it waited to
    // start one: the read did not fail, the program is ending.
    if (!g_Stage.m_bLoadSuccess && thLoad.RunsRefused()) return 0;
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
