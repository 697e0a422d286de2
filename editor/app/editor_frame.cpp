/*
 * The frame's procedure handles the program's own messages and the taskbar's. Closing asks through
 * the stage-edit window and the world map before destroying the frame. Activation restores, or
 * hides and minimises, the stage-edit windows. A WM_COPYDATA end notice ends a test play, and
 * kMsgRebuildStageWindow replaces the stage-edit window. EditorFrameWndProc routes the class's
 * messages to the global EditorFrame. The frame owns and deletes m_pStageEditWnd.
 */
#include "editor_frame.h"
#include "worldmap_wnd.h"

#include "editor_globals.h"
#include "msgbox.h"
#include "stage_edit_wnd.h"
#include "stage_load.h"
#include "test_play.h"

cEditorFrame::~cEditorFrame()
{
    delete m_pStageEditWnd;
}

void cEditorFrame::OnCreate(WPARAM wParam, LPARAM lParam)
{
    cFrame::OnCreate(wParam, lParam);
    m_bCreated = 1;
}

LRESULT cEditorFrame::MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure always runs first. For unlisted messages a nonzero result counts as
    // handled; anything else reaches DefWindowProcA.
    const LRESULT result = cFrame::MsgProc(hWnd, uMsg, wParam, lParam);
    m_bFirstMessage = 1;
    switch (uMsg) {
    case WM_DESTROY:
        // The load thread is told to exit before the quit message is posted.
        thLoad.Exit();
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam, lParam);
        return 0;
    case WM_WINDOWPOSCHANGING:
        // A position change is passed on as activation with lParam 0, so OnActivateApp only
        // records g_bAppActive and returns.
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_KEYDOWN:
        // Escape posts WM_CLOSE, so it meets the same confirmation as the close box.
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved, so the masked value is compared.
        if ((wParam & 0xFFF0) == SC_RESTORE && g_pStageEditWnd) {
            RestoreWindows();
            return 0;
        }
        break;  // the taskbar's other commands (close, minimise) take their usual way
    case WM_MOVE:
    // These are swallowed: they return 0 and never reach DefWindowProcA.
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case kMsgRebuildStageWindow:
        RebuildStageWindow(static_cast<int>(wParam));
        return 0;
    case WM_COPYDATA:
        OnCopyData(wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == kGameWatchTimer) {
            CheckGameProcess();
            return 0;
        }
        break;
    default:
        if (result) return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Leaving the Editor asks first, then goes through the stage-edit window's save questions,
// as closing that window does: otherwise unsaved work would be lost.
void cEditorFrame::OnClose(HWND hWnd)
{
    if (MsgBox(hWnd, "終了しますか？\n", "終了確認", MB_YESNO) != IDYES) return;
    if (g_pStageEditWnd && !g_pStageEditWnd->AskSave()) return;
    if (!AskSaveWorldMap()) return;
    DestroyWindow(hWnd);
}

void cEditorFrame::OnActivateApp(WPARAM wParam, LPARAM lParam)
{
    // The active state is recorded before the early return, so every activation message updates
    // it.
    g_bAppActive = static_cast<int>(wParam);
    if (!g_pStageEditWnd || !lParam) return;
    if (wParam) {
        RestoreWindows();
    } else if (g_nEditorMode == 0 && g_pStageEditWnd->IsInitialised() && g_pStageEditWnd->IsHiddenByMinimise()) {
        g_pStageEditWnd->HideAll();
        g_pStageEditWnd->SetHiddenByMinimise(1);
        ShowWindow(m_hWnd, SW_MINIMIZE);
    }
}

void cEditorFrame::OnCopyData(WPARAM wParam, const COPYDATASTRUCT* pData)
{
    if (IsGameEndNotice(pData)) EndTestPlay();
}

void cEditorFrame::RestoreWindows()
{
    ShowWindow(m_hWnd, SW_RESTORE);
    // g_bFocusRequest is raised on every restore, even when no window is shown again.
    g_bFocusRequest = 1;
    if (g_nEditorMode == 0 && g_pStageEditWnd && g_pStageEditWnd->IsInitialised() &&
        g_pStageEditWnd->IsHiddenByMinimise()) {
        g_pStageEditWnd->ShowForLayer();
        g_pStageEditWnd->SetHiddenByMinimise(0);
    }
}

cStageEditWnd* cEditorFrame::CreateStageWindow()
{
    m_pStageEditWnd = new cStageEditWnd(&g_ModelessList);
    m_pStageEditWnd->Create(0, TRUE);
    m_pStageEditWnd->CreateChildWindows();
    return m_pStageEditWnd;
}

void cEditorFrame::RebuildStageWindow(int nCode)
{
    Sleep(100);
    delete m_pStageEditWnd;
    m_pStageEditWnd = nullptr;
    if (nCode != 1) return;
    cStageEditState& state = StageEditState;
    // Reset clears the state, so the path and the four flags are copied out first and put back
    // afterwards. This way the new window sees the same open stage and the same unsaved changes.
    const cString path = state.m_strStagePath;
    const int bOpen = state.m_bStageOpen;
    const int bStageChanged = state.m_bStageChanged;
    const int bCommonChanged = state.m_bCommonChanged;
    const int bWorldMapChanged = state.m_bWorldMapChanged;
    state.Reset();
    state.m_strStagePath = path;
    state.m_bStageOpen = bOpen;
    state.m_bStageChanged = bStageChanged;
    state.m_bCommonChanged = bCommonChanged;
    state.m_bWorldMapChanged = bWorldMapChanged;
    state.m_Cursor.Reset();
    g_pStageEditWnd = CreateStageWindow();
    SetFocus(g_pStageEditWnd->GetHwnd());
}

LRESULT CALLBACK EditorFrameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditorFrame.MsgProc(hWnd, uMsg, wParam, lParam);
}
