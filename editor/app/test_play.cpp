/*
 * Finds the Game program, saves the stage and common palette, starts the Game with ShellExecuteEx
 * and watches its process. TestPlay sets g_bGameRunning, which refuses a second start, and hands
 * the process handle to WatchGameProcess. That function keeps the handle in s_hGameProcess and
 * starts the frame timer. CheckGameProcess runs on that timer and calls EndTestPlay once the
 * process has ended; EndTestPlay closes the handle, stops the timer and gives back undo and focus.
 */
#include "test_play.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "editor_globals.h"
#include "editor_records.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"
#include "stage_files.h"

namespace {

// The Game started by the last test play while it runs; null otherwise.
HANDLE s_hGameProcess = nullptr;

void StopWatching()
{
    // Each step checks its own state, so calling this with nothing watched is harmless.
    if (g_hMainWnd) KillTimer(g_hMainWnd, kGameWatchTimer);
    if (s_hGameProcess) CloseHandle(s_hGameProcess);
    s_hGameProcess = nullptr;
}

bool FileExists(const char* pszPath)
{
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA(pszPath, &data);
    // Any match counts, a folder included.
    if (hFind == INVALID_HANDLE_VALUE) return false;
    FindClose(hFind);
    return true;
}

}  // namespace

int ListExeFiles(cVector<cString>& names)
{
    names.clear();
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA("*.exe", &data);
    // A folder without any *.exe is no error: 1 and an empty list. Other listing failures give 0.
    if (hFind == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 1 : 0;
    do {
        // Folders whose names end in .exe are left out.
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(cString(data.cFileName));
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    return 1;
}

// A string table block holds 16 strings, each a length in UTF-16 units and its text.
std::wstring LoadStringResource(HMODULE hModule, UINT nId)
{
    // Example: nId 1 lies in block 1/16+1 = 1, and one string (1%16) is skipped before it.
    HRSRC hRes = FindResourceExA(hModule, reinterpret_cast<LPCSTR>(RT_STRING),
                                 MAKEINTRESOURCEA(nId / 16 + 1), LANG_USER_DEFAULT);
    if (!hRes) return std::wstring();
    HGLOBAL hData = LoadResource(hModule, hRes);
    const WCHAR* p = hData ? static_cast<const WCHAR*>(LockResource(hData)) : nullptr;
    if (!p) return std::wstring();
    const WCHAR* pEnd = p + SizeofResource(hModule, hRes) / sizeof(WCHAR);
    for (UINT i = 0; i < nId % 16; ++i) {
        if (p >= pEnd) return std::wstring();
        // Each entry is a count followed by that many UTF-16 units; the step passes both, and an
        // empty slot is just its zero count.
        p += 1 + *p;
    }
    // The entry's text must end inside the resource, or nothing is returned.
    if (p >= pEnd || p + 1 + *p > pEnd) return std::wstring();
    return std::wstring(p + 1, p + 1 + *p);
}

int FindGameByResource(char* pszPath)
{
    pszPath[0] = '\0';
    cVector<cString> names;
    if (!ListExeFiles(names)) return 0;
    for (const cString& name : names) {
        HMODULE hModule = LoadLibraryExA(name.GetStr(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!hModule) continue;
        const bool bGame = LoadStringResource(hModule, 1) == L"GAME";
        FreeLibrary(hModule);
        if (bGame) {
            // snprintf cuts the name to MAX_PATH bytes and always ends it with a terminator.
            snprintf(pszPath, MAX_PATH, "%s", name.GetStr());
            return 1;
        }
    }
    return 0;
}

int FindGameProgram(char* pszPath)
{
    if (g_PrjOption.m_bFindGame) return FindGameByResource(pszPath);
    snprintf(pszPath, MAX_PATH, "%s", g_PrjOption.m_strGamePath.GetStr());
    // An empty configured path is refused without a file lookup.
    if (pszPath[0] && FileExists(pszPath)) return 1;
    pszPath[0] = '\0';
    return 0;
}

bool IsGameEndNotice(const COPYDATASTRUCT* pData)
{
    if (!pData || pData->dwData != 0 || pData->cbData < sizeof(int) || !pData->lpData) return false;
    int nValue = 0;
    // memcpy reads the int without relying on the alignment of lpData.
    memcpy(&nValue, pData->lpData, sizeof(nValue));
    return nValue != 0;
}

void WatchGameProcess(HANDLE hProcess)
{
    // Any handle watched before is closed first, so only one process is ever held.
    StopWatching();
    s_hGameProcess = hProcess;
    if (s_hGameProcess && g_hMainWnd) SetTimer(g_hMainWnd, kGameWatchTimer, 500, nullptr);
}

void EndTestPlay()
{
    StopWatching();
    // StopWatching comes first, so a second call after test play has ended only cleans up.
    if (!g_bGameRunning) return;
    if (g_pStageEditWnd) {
        if (!StageEditState.m_strStagePath.IsEmpty()) g_pStageEditWnd->ResizeUndo();
        SetActiveWindow(g_pStageEditWnd->GetHwnd());
    }
    g_bGameRunning = 0;
}

void CheckGameProcess()
{
    if (!s_hGameProcess) {
        StopWatching();
        return;
    }
    // A zero timeout polls the process without blocking the frame.
    if (WaitForSingleObject(s_hGameProcess, 0) == WAIT_OBJECT_0) EndTestPlay();
}

// Refusals start no Game and leave test play allowed; the saves come last, so a stage or
// palette that cannot be saved never sends the Game to an old or partial file.
void cStageEditWnd::TestPlay(BOOL bWholeGame)
{
    char szGame[MAX_PATH];
    if (!FindGameProgram(szGame)) {
        ErrorMsgf("ゲームプログラムが見つかりません！");
        return;
    }
    if (g_bGameRunning) {
        ErrorMsgf("二重起動はできません！");
        return;
    }
    // Set before the saves; each refusal below clears it again, so a failed attempt never blocks
    // the next one.
    g_bGameRunning = 1;
    cStageEditState& state = StageEditState;
    if (state.m_bStageOpen) {
        if (state.m_strStagePath.IsEmpty()) {
            ErrorMsgf("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
            g_bGameRunning = 0;
            return;
        }
        if (!g_Stage.HasPlayer()) {
            MsgBox(m_hWnd, "プレイヤーが配置されていません！", "エラー", MB_OK);
            g_bGameRunning = 0;
            return;
        }
        if (!SaveStage(this, TRUE)) {
            ErrorMsgf("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
            g_bGameRunning = 0;
            SetTitle();
            return;
        }
        if (!SaveCommonPalette()) {
            g_bGameRunning = 0;
            SetTitle();
            return;
        }
        state.m_bStageChanged = 0;
        SetTitle();
        // The undo history is dropped while the Game runs; ResizeUndo makes it again in
        // EndTestPlay or on a failed start.
        ClearUndo();
    }
    std::string parameters;
    // The stage path is quoted so that spaces survive; for the whole game, or with no stage open,
    // the Game gets no parameters.
    if (!bWholeGame && state.m_bStageOpen) parameters = "\"" + std::string(state.m_strStagePath.GetStr()) + "\"";
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = g_hMainWnd;
    info.lpVerb = "open";
    info.lpFile = szGame;
    info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
    info.nShow = SW_SHOW;
    // An hInstApp of 32 or less also means the start failed.
    if (!ShellExecuteExA(&info) || reinterpret_cast<INT_PTR>(info.hInstApp) <= 32) {
        if (info.hProcess) CloseHandle(info.hProcess);
        g_bGameRunning = 0;
        // The history was released for the Game: without this, undo would stay off.
        if (state.m_bStageOpen) ResizeUndo();
        ErrorMsgfTo(g_hMainWnd, "ゲームプログラムが呼び出せません！");
        return;
    }
    WatchGameProcess(info.hProcess);
    // With g_bAppActive 0, the message loop waits for messages instead of running its idle work
    // while the Game runs.
    g_bAppActive = 0;
}
