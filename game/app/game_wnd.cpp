#include "game_wnd.h"

#include <algorithm>
#include <array>
#include <vector>

#include "bgm_request.h"
#include "ddstate.h"
#include "display.h"
#include "game_globals.h"
#include "game_start.h"
#include "mainwnd.h"
#include "msgbox.h"
#include "name_entry_dlg.h"
#include "replay_requests.h"
#include "report.h"
#include "restore.h"
#include "scene_factory.h"
#include "stage_load.h"

int g_bTestPlay = 0;
int g_bAppActive = 0;
BYTE g_bInitDone = 0;
RECT g_ClientRect = {};
int g_bDialogDone = 0;
int g_bDialogResult = 0;
int g_bNameEntryDone = 0;
int g_nStageBgm = 0;
int g_bStageBgmLoop = 0;
WINDOWREQUEST g_apfnWindowRequest[4] = {NameEntryRequest, ChooseStageRequest, OpenReplayRequest, SaveReplayRequest};

namespace {

const char kEditorWindow[] = "Tarnwick4";

// While the window stops the threads, requests of a worker are answered at once (dialogs as
// cancelled, sound dropped), so that a worker blocked in SendMessage can end.
bool s_bClosing = false;
// A WM_CLOSE arriving while a request 1025 .. 1028 or a box is served is handled after it.
int s_nRequestDepth = 0;
bool s_bCloseDeferred = false;

void SendCopyData(HWND hFrom, ULONG_PTR dwData, int nValue)
{
    HWND hEditor = FindWindowA(kEditorWindow, kEditorWindow);
    // A game titled like the Editor's window must not notify itself.
    if (!hEditor || hEditor == g_GameWnd.GetHwnd() || hEditor == g_hMainWnd) return;
    COPYDATASTRUCT data = {dwData, sizeof(nValue), &nValue};
    SendMessageA(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(hFrom), reinterpret_cast<LPARAM>(&data));
}

// How long the workers may take to finish what they are doing and leave by themselves: the
// game thread sees the request between frames, and a scene's first frame or a stage's set-up
// loads pictures and can take seconds on a slow machine. Each thread's stop rule then ends
// it, by force for all but the loader, which can leave a lock it held (the heap's, the
// display's) taken for good and the Game hanging on its way out.
constexpr DWORD kWorkerGraceMs = 10000;
// While they leave, the request to quit is repeated this often: a loop of a run's own (the
// stage loader's wait) may take it for itself.
constexpr DWORD kQuitRepeatMs = 50;

}  // namespace

const std::array<cThread*, 4>& GameWorkers()
{
    static const std::array<cThread*, 4> s_apWorkers = {&thLoad, &thPause, &thRanking, &thGame};
    return s_apWorkers;
}

void StopWorkers()
{
    struct Leaving {
        cThread* pThread;
        cThreadHandle hThread;
    };
    for (cThread* pThread : GameWorkers()) pThread->RefuseRuns();
    std::vector<Leaving> leaving;
    for (cThread* pThread : GameWorkers())
        if (cThreadHandle hThread = pThread->AskToEnd()) leaving.push_back({pThread, std::move(hThread)});
    const DWORD dwStart = GetTickCount();
    DWORD dwAsked = dwStart;
    while (!leaving.empty()) {
        const DWORD dwNow = GetTickCount();
        if (dwNow - dwStart >= kWorkerGraceMs) break;
        // Asked again by the time since the last request, whatever was answered meanwhile: a
        // thread that sends every frame keeps this wait from ever running out.
        if (dwNow - dwAsked >= kQuitRepeatMs) {
            for (const Leaving& l : leaving) l.pThread->PostThreadMsg(WM_QUIT);
            dwAsked = dwNow;
        }
        std::vector<HANDLE> waits;
        for (const Leaving& l : leaving) waits.push_back(l.hThread.Get());
        const DWORD nWaits = static_cast<DWORD>(waits.size());
        const DWORD dwTimeout = std::min(kWorkerGraceMs - (dwNow - dwStart), kQuitRepeatMs - (dwNow - dwAsked));
        const DWORD dw = MsgWaitForMultipleObjects(nWaits, waits.data(), FALSE, dwTimeout, QS_SENDMESSAGE);
        if (dw < WAIT_OBJECT_0 + nWaits) {
            leaving.erase(leaving.begin() + (dw - WAIT_OBJECT_0));
        } else if (dw == WAIT_OBJECT_0 + nWaits) {
            MSG msg;
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        } else if (dw != WAIT_TIMEOUT) {
            break;
        }
    }
    for (cThread* pThread : GameWorkers()) pThread->Exit();
}

namespace {

// Escape (the window closes on it) or Alt+F4 (the system's close): the player's close.
bool IsCloseKey(const MSG& msg)
{
    return (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) ||
           (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && (HIWORD(msg.lParam) & KF_ALTDOWN));
}

// Keys waiting in this thread's queue were pressed for the game, which reads the keyboard
// itself. A dialog or box opened now would take them as its own (the decide key typed into
// the name, an Enter closing a box unseen), so they are dropped first; a close key among them
// still closes the Game, after the dialog or box.
void DropWaitingKeys()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
        if (IsCloseKey(msg)) s_bCloseDeferred = true;
}

}  // namespace

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return g_GameWnd.WndProc(hWnd, uMsg, wParam, lParam);
}

int AskWindowThread(UINT uMsg, WPARAM wParam)
{
    g_bDialogDone = 0;
    SendMessageA(g_hMainWnd, uMsg, wParam, 0);
    // The window answers before SendMessage returns; a window that is gone answers nothing.
    while (!*static_cast<volatile int*>(&g_bDialogDone) && IsWindow(g_hMainWnd)) Sleep(1);
    return g_bDialogDone ? g_bDialogResult : 0;
}

void AskNameEntry()
{
    g_bNameEntryDone = 0;
    SendMessageA(g_hMainWnd, kMsgNameEntry, 0, 0);
    while (!*static_cast<volatile int*>(&g_bNameEntryDone) && IsWindow(g_hMainWnd)) Sleep(1);
}

void cGameWnd::Init(UINT nId, HWND hParent, cModelessList* pList) { cWnd::Init(nId, hParent, pList); }

void cGameWnd::NotifyEditorStart(int nValue) { SendCopyData(m_hWnd, 1, nValue); }

void cGameWnd::NotifyEditorEnd(int nValue) { SendCopyData(m_hWnd, 0, nValue); }

void SuspendWorkers()
{
    thGame.Suspend();
    thPause.Suspend();
    thRanking.Suspend();
    thLoad.Suspend();
}

void ResumeWorkers()
{
    thGame.Resume();
    thPause.Resume();
    thRanking.Resume();
    thLoad.Resume();
}

void cGameWnd::OnClose()
{
    if (s_nRequestDepth > 0) {
        s_bCloseDeferred = true;
        return;
    }
    if (thPause.RunPending()) {
        WriteDebugLog("WM_CLOSE thPause.m_hThread");
        if (g_pStageScene) g_pStageScene->m_bClosing = 1;
        thPause.PostThreadMsg(WM_QUIT);
        return;
    }
    WriteDebugLog("WM_CLOSE 成功！");
    s_bClosing = true;
    g_Music.Stop();
    StopWorkers();
    WriteDebugLog("workers stopped");
    s_bClosing = false;
    DestroyWindow(m_hWnd);
}

void cGameWnd::OnRequest(UINT uMsg, WPARAM wParam)
{
    const bool bNameEntry = uMsg == kMsgNameEntry;
    int nResult = 0;
    if (!s_bClosing) {
        ++s_nRequestDepth;
        DDSetDialogMode(TRUE);
        if (bNameEntry) SuspendWorkers();
        DropWaitingKeys();
        if (WINDOWREQUEST pfn = g_apfnWindowRequest[uMsg - kMsgNameEntry]) nResult = pfn(wParam);
        DDSetDialogMode(FALSE);
        if (bNameEntry) ResumeWorkers();
        --s_nRequestDepth;
    }
    if (bNameEntry) {
        g_bNameEntryDone = 1;
    } else {
        g_bDialogResult = nResult;
        g_bDialogDone = 1;
    }
    CloseIfDeferred();
}

LRESULT cGameWnd::OnShowBox(LPARAM lParam)
{
    if (s_bClosing) return 0;
    ++s_nRequestDepth;
    DropWaitingKeys();
    const LRESULT nAnswer = ShowHandedBox(lParam);
    --s_nRequestDepth;
    CloseIfDeferred();
    return nAnswer;
}

void cGameWnd::CloseIfDeferred()
{
    if (s_nRequestDepth == 0 && s_bCloseDeferred) {
        s_bCloseDeferred = false;
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
    }
}

void cGameWnd::OnPlayBgm(WPARAM wParam, LPARAM lParam)
{
    if (s_bClosing) return;
    if (wParam == 4) g_nStageBgm = static_cast<int>(lParam);
    const BGMREQUEST r = MakeBgmRequest(wParam, lParam, g_SceneManager.m_nScene, g_SceneManager.m_nPrevScene,
                                        g_bStageBgmLoop, g_System, g_Database);
    if (r.action == kBgmStop) {
        g_Music.Stop();
    } else if (r.action == kBgmPlay) {
        g_Music.SetFile(r.nSlot, r.file.c_str());
        g_Music.Play(0, r.nSlot, r.bLoop, FALSE, r.bRestart);
    }
}

LRESULT cGameWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    m_hWnd = hWnd;
    UpdateMouse(FALSE, kMouseAll);
    switch (uMsg) {
    case WM_CREATE: return 0;
    case WM_DESTROY:
        WriteDebugLog("WM_DESTROY");
        m_hWnd = nullptr;
        g_hMainWnd = nullptr;
        SetBoxWindow(nullptr);
        if (g_bTestPlay) NotifyEditorEnd(1);
        PostQuitMessage(0);
        return 0;
    case WM_MOVE:
        GetClientRect(hWnd, &g_ClientRect);
        ClientToScreen(hWnd, reinterpret_cast<POINT*>(&g_ClientRect.left));
        ClientToScreen(hWnd, reinterpret_cast<POINT*>(&g_ClientRect.right));
        g_DD.rcClient = g_ClientRect;
        return 0;
    case WM_SIZE: UpdateLayout(); return 0;
    case WM_PAINT:
        if (!DDIsDirect3D()) {
            PAINTSTRUCT ps;
            BeginPaint(hWnd, &ps);
            if (g_bInitDone && PrimarySD.lpDD && PrimarySD.lpDD->lpSurface && BackBufferSD.lpDD &&
                BackBufferSD.lpDD->lpSurface && g_DD.bWindowed)
                PrimarySD.lpDD->lpSurface->Blt(&g_ClientRect, BackBufferSD.lpDD->lpSurface, nullptr, DDBLT_WAIT,
                                               nullptr);
            EndPaint(hWnd, &ps);
            return 0;
        }
        break;
    case WM_CLOSE: OnClose(); return 0;
    case WM_ACTIVATEAPP: g_bAppActive = static_cast<int>(wParam); return 0;
    case WM_GETMINMAXINFO: GetMinMax(reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: return 0;
    case WM_PALETTECHANGED:
        if (reinterpret_cast<HWND>(wParam) == hWnd) break;
        [[fallthrough]];
    case WM_QUERYNEWPALETTE:
        if (!DDIsDirect3D() && g_DD.pPalette && PrimarySD.lpDD && PrimarySD.lpDD->lpSurface)
            PrimarySD.lpDD->lpSurface->SetPalette(g_DD.pPalette);
        return 0;
    case kMsgNameEntry:
    case kMsgChooseStage:
    case kMsgChooseReplay:
    case kMsgSaveReplay: OnRequest(uMsg, wParam); return 0;
    case kMsgPlaySound:
        if (!s_bClosing) DS_Play(&g_Sound.At(static_cast<int>(wParam)), 0);
        return 0;
    case kMsgPlayBgm: OnPlayBgm(wParam, lParam); return 0;
    case kMsgShowBox: return OnShowBox(lParam);
    case kMsgRestoreDevice: DDRestoreSurface(); return 0;
    default: break;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
