// The Editor's process: start-up checks, the project load and the windows, the message loop
// with its idle work, and the settings saved at exit.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <cstring>

#include "database_sheet.h"
#include "dlg.h"
#include "editor_frame.h"
#include "editor_globals.h"
#include "editor_project.h"
#include "editor_records.h"
#include "hook.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "project_paths.h"
#include "recordfile.h"
#include "report.h"
#include "resource.h"
#include "scroll_dir_names.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_edit_wnd.h"
#include "sysinfo.h"
#include "timers.h"
#include "valinfo.h"
#include "version.h"
#include "worldmap_wnd.h"

#ifndef EDITOR_DEV_FOLDER
#define EDITOR_DEV_FOLDER ""
#endif

namespace {

const char kWindowClass[] = "Tarnwick4";
const char kWindowTitle[] = "Tarnwick4";

// The music manager's one slot and the MCI preview's one sound, named at start-up.
char s_szOggName[kOggNameSize] = "bgm\\Free.ogg";
char s_szMidName[kMidNameSize] = "bgm\\Free.mid";

// Started in the development folder (a build setting, empty by default), the Editor works
// in the project folder beside it.
void LeaveDevelopmentFolder()
{
    const char* pszDevFolder = EDITOR_DEV_FOLDER;
    if (!*pszDevFolder) return;
    char szCurrent[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof(szCurrent), szCurrent);
    if (lstrcmpiA(szCurrent, pszDevFolder) != 0) return;
    if (!SetCurrentDirectoryA("..\\Game")) WriteDebugLog("SetCurrentDirectory失敗？");
}

BOOL RegisterFrameClass(HINSTANCE hInstance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = EditorFrameWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_EDITOR));
    wc.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kWindowClass;
    return RegisterClassExA(&wc) != 0;
}

BOOL InitInstance()
{
    g_nAppVersion = kBuildVersion;
    g_bStripCR = 0;
    InitScrollDirNames();
    char szFolder[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof(szFolder), szFolder);
    g_strProjectFolder.Set(szFolder);
    if (!CreateDefaultData(nullptr)) return FALSE;
    CreateEditorFolders();
    CreateProjectFolders();

    g_Music.Init(1, s_szOggName, s_szMidName, 1);
    MciInit(&g_MciPreview);
    const char* apszSounds[] = {"wave\\free.wav", nullptr};
    if (!MciOpenAll(&g_MciPreview, "waveaudio", apszSounds)) return FALSE;

    if (!EditConfig.Load(kEditConfigPath)) WriteDebugLog("EditConfig.Load 失敗");
    if (EditConfig.m_nToolbarRowHeight > 0) g_nToolbarRowHeight = EditConfig.m_nToolbarRowHeight;
    if (EditConfig.m_nStatusBarHeight > 0) g_nStatusBarHeight = EditConfig.m_nStatusBarHeight;

    if (!LoadProject()) {
        ErrorMsgf("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        EditConfig.m_strLastStagePath.Set("");  // the next start does not try the same stage
        EditConfig.Save(kEditConfigPath);
        return FALSE;
    }
    LoadLastStage(EditConfig.m_strLastStagePath);
    StageEditState.ResizeHistory(g_Stage);
    InitCommonControls();

    EditorFrame.Init(0, nullptr, nullptr);
    EditorFrame.SetMetrics(1, 1, 1, 1, 1, 1, WS_OVERLAPPED, FALSE, 0, 0, 0, 0);
    HWND hFrame = EditorFrame.CreateWnd(0, kWindowClass, kWindowTitle, 9999, 9999);
    if (!hFrame) {
        OutOfMemory();
        return FALSE;
    }
    g_hMainWnd = hFrame;
    ShowWindow(hFrame, SW_SHOW);
    UpdateWindow(hFrame);

    g_pStageEditWnd = EditorFrame.CreateStageWindow();
    SetFocus(g_pStageEditWnd->GetHwnd());
    g_bInitialized = 1;
    return TRUE;
}

// Runs while the application is active and no message waits; it waits itself, so that an
// idle Editor uses no processor time. While the database window shows an animated preview
// it waits only until the next of 60 frames a second is due, and draws one frame then.
BOOL OnIdle()
{
    if (!g_pStageEditWnd) return 1;
    if (DatabasePreviewShown()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(FrameTimeLeft()), QS_ALLINPUT);
        if (!CheckFrameTime(60)) return 1;
    } else {
        WaitMessage();
    }
    DrawDatabaseWindow(TRUE);
    RECT rcDesktop = {};
    GetClientRect(GetDesktopWindow(), &rcDesktop);
    if (rcDesktop.right == 640 && rcDesktop.bottom == 480) {  // the Game runs full screen
        g_bAppActive = 0;
        return 1;
    }
    if (g_bFocusRequest) {
        g_bFocusRequest = 0;
        // The window in front takes the keys back: the stage or, in world-map mode, the map.
        if (g_nEditorMode == 0) SetFocus(g_pStageEditWnd->GetHwnd());
        else if (cWorldMapDlg* pWorldMap = GetWorldMapDlg(); pWorldMap && pWorldMap->GetHwnd()) SetFocus(pWorldMap->GetHwnd());
    }
    g_nPreviewFps = CountFps();
    ++g_nPreviewFrame;
    g_ModelessList.IdleAll();
    return 1;
}

void ExitInstance()
{
    timeEndPeriod(1);
    if (g_bInitialized) {
        EditConfig.m_strLastStagePath = StageEditState.m_strStagePath;
        EditConfig.Save(kEditConfigPath);
        SaveValInfoFile(g_vValInfo, kGValInfoPath);
    }
    MciUnInit(&g_MciPreview);
    g_Music.UnInit();
    UnInitHook();
}

int RunMessageLoop()
{
    MSG msg = {};
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) break;
            if (g_ModelessList.TranslateMsg(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (!g_bAppActive) {
            WaitMessage();
        } else if (!OnIdle()) {
            break;
        }
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    timeBeginPeriod(1);
    SetStartTime();
    SetScrollBarIds(IDC_HSCROLL, IDC_VSCROLL);
    LeaveDevelopmentFolder();
    if (!BeginProgramReport("Report_Editor.txt", "EC_Editor.txt")) return 0;
    SetCloseStyle(eCloseStyle::Destroy);

    HANDLE hMutex = CreateMutexA(nullptr, FALSE, "エディター");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        MessageBoxA(nullptr, "既に起動しています", "二重起動", MB_OK);
        CloseHandle(hMutex);
        return 0;
    }
    if (!RegisterFrameClass(hInstance) || !InitInstance()) {
        if (hMutex) CloseHandle(hMutex);
        return 0;
    }
    const int nExitCode = RunMessageLoop();
    ExitInstance();
    if (hMutex) CloseHandle(hMutex);
    return nExitCode;
}
