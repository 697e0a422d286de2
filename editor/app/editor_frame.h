// The Editor's top-level frame: a tiny window far outside the screen that owns the taskbar
// button, is found by the Game and receives the program's own messages. It creates the
// stage-edit window and can replace it.
#pragma once

#include "wnd.h"

class cStageEditWnd;

// Posted to the frame with wParam 1 after a command replaced the stage or its palette.
constexpr UINT kMsgRebuildStageWindow = WM_USER;

class cEditorFrame : public cFrame {
public:
    cEditorFrame() = default;
    ~cEditorFrame() override;

    LRESULT MsgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCreate(WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}

    cStageEditWnd* CreateStageWindow();
    // Shows the frame and the windows that the minimise hid.
    void RestoreWindows();
    // Replaces the stage-edit window (nCode 1), keeping the open stage, its path and the
    // changed flags; another code leaves the Editor without one.
    void RebuildStageWindow(int nCode);

private:
    void OnActivateApp(WPARAM wParam, LPARAM lParam);
    // The Game's start and end notices of a test play.
    void OnCopyData(WPARAM wParam, const COPYDATASTRUCT* pData);
    void OnClose(HWND hWnd);

    int m_bFirstMessage = 0;
    int m_bCreated = 0;
    cStageEditWnd* m_pStageEditWnd = nullptr;
};

LRESULT CALLBACK EditorFrameWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
