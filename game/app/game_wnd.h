// The Game's main window: it serves the game thread (dialogs, sound, music, device restore
// by user messages), tells the Editor when the Game starts and ends, and stops every
// worker thread when it closes.
#pragma once

#include <windows.h>

#include <array>

#include "sound_request.h"
#include "thread.h"
#include "wnd.h"

// User messages the game thread sends to the main window (kMsgPlaySound and kMsgPlayBgm
// are the stage engine's).
enum : UINT {
    kMsgNameEntry = 1025,
    kMsgChooseStage = 1026,
    kMsgChooseReplay = 1027,
    kMsgSaveReplay = 1028,
    kMsgRestoreDevice = 1124,
};

class cGameWnd : public cFrame {
public:
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Init(UINT nId, HWND hParent, cModelessList* pList);
    void NotifyEditorStart(int nValue);
    void NotifyEditorEnd(int nValue);
    void SetHwnd(HWND hWnd) { m_hWnd = hWnd; }

private:
    void OnClose();
    void OnRequest(UINT uMsg, WPARAM wParam);
    LRESULT OnShowBox(LPARAM lParam);
    void CloseIfDeferred();
    void OnPlayBgm(WPARAM wParam, LPARAM lParam);
};

extern cGameWnd g_GameWnd;
extern int g_bTestPlay;     // started with SW_SHOW, as the Editor starts the Game
extern int g_bAppActive;    // the Game is the active application
extern BYTE g_bInitDone;
extern RECT g_ClientRect;   // client area on the screen
extern int g_bDialogDone;   // answers of the requests 1026 .. 1028
extern int g_bDialogResult;
extern int g_bNameEntryDone;
extern int g_nStageBgm;
extern int g_bStageBgmLoop;  // the stage's BGM loop switch, kept by the stage

// The window thread's part of a request 1025 .. 1028: answers the result (1 done, 0
// cancelled). Null: the request is answered as cancelled.
typedef int (*WINDOWREQUEST)(WPARAM wParam);
extern WINDOWREQUEST g_apfnWindowRequest[4];

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A worker's request 1026 .. 1028 to the window thread: the answer (1 done, 0 cancelled), 0
// when the window is gone.
int AskWindowThread(UINT uMsg, WPARAM wParam);
// The name-entry dialog (request 1025), waited for: it edits the name of the scene that asks.
void AskNameEntry();
// Every worker of the Game, the game thread last (the order of their stop rules).
const std::array<cThread*, 4>& GameWorkers();
// Stops every worker for good, as the Game ends: none takes a run from here on (the game
// thread may still hand the pause or ranking thread one), all are asked to end before any is
// waited for, and the wait answers what is sent to this thread. After a grace each thread's
// stop rule ends what is left. A test that goes on with the workers opens them again itself.
void StopWorkers();
// Around the name-entry dialog: the workers whose run is in progress are held and let go
// again (an idle worker waits on its event and is left alone).
void SuspendWorkers();
void ResumeWorkers();
