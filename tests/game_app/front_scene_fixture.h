// The front-end scenes run frame by frame in the test process, started by the Game's own
// start-up on a fresh sample project, windowed on Direct3D or DirectDraw: the input words are
// set directly before each frame, the main window records the requests 1025 .. 1030 it gets
// (and serves them as the Game does, the file dialogs answered by the test), and the back
// buffer is read back where the drawing shows a rule.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actor_globals.h"
#include "blit.h"
#include "bmp_maker.h"
#include "display.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "game_wnd.h"
#include "init_game.h"
#include "lock.h"
#include "mainwnd.h"
#include "../../game/gfx/palette.h"  // the display palette, not the palette set of the data model
#include "message_box_watcher.h"
#include "ranking.h"
#include "sample_fixture.h"
#include "save_data.h"
#include "scene.h"
#include "scene_title.h"
#include "stage.h"
#include "system.h"

struct REQUEST {
    UINT uMsg;
    WPARAM wParam;
};

inline std::vector<REQUEST>* s_pRequests = nullptr;
inline int s_nStageAnswer = 0;
inline int s_nReplayAnswer = 0;

// The Game's window procedure for the requests, with each of 1025 .. 1030 recorded first.
inline LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg >= kMsgNameEntry && uMsg <= kMsgPlayBgm) {
        if (s_pRequests) s_pRequests->push_back({uMsg, wParam});
        return GameWndProc(hWnd, uMsg, wParam, lParam);
    }
    if (uMsg == WM_MOVE || uMsg == kMsgRestoreDevice) return GameWndProc(hWnd, uMsg, wParam, lParam);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

inline int AnswerStage(WPARAM) { return s_nStageAnswer; }
inline int AnswerReplay(WPARAM) { return s_nReplayAnswer; }

struct BackEnd {
    int nDirect3D;
    const char* pszName;
};

inline DWORD Rgb32(Rgb c)
{
    return static_cast<DWORD>(c.r) << 16 | static_cast<DWORD>(c.g) << 8 | c.b;
}

inline bool Near(DWORD a, DWORD b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d < -8 || d > 8) return false;
    }
    return true;
}

// The back buffer's pixels, 0x00RRGGBB, rows from the top.
inline std::vector<DWORD> ReadBackBuffer()
{
    std::vector<DWORD> pixels;
    cSurfaceLock lock;
    if (!lock.Lock(&BackBufferSD, 32)) return pixels;
    pixels.resize(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            pixels[static_cast<size_t>(y * 640 + x)] =
                reinterpret_cast<const DWORD*>(lock.m_pBits)[y * lock.m_nPitch + x] & 0xFFFFFF;
    return pixels;
}

// With FRONT_SCENE_SCREENSHOT=FILE.bmp the back buffer is written beside FILE with the name
// of the back end and the case added, for a look at it.
inline void Screenshot(const char* pszWhat, const char* pszBackEnd)
{
    const char* pszShot = getenv("FRONT_SCENE_SCREENSHOT");
    if (!pszShot) return;
    const std::vector<DWORD> screen = ReadBackBuffer();
    if (screen.empty()) return;
    std::vector<Rgb> pixels;
    for (DWORD dw : screen)
        pixels.push_back({static_cast<uint8_t>(dw >> 16), static_cast<uint8_t>(dw >> 8), static_cast<uint8_t>(dw)});
    std::string path = pszShot;
    path.insert(path.size() - 4, std::string(pszWhat) + pszBackEnd);
    WriteAllBytes(path, MakeBmp24(640, 480, pixels));
}

class FrontScene : public SampleProjectFixture, public ::testing::WithParamInterface<BackEnd> {
protected:
    void SetUp() override
    {
        SampleProjectFixture::SetUp();
        const std::string ini = "Direct3D=" + std::to_string(GetParam().nDirect3D) +
                                "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n";
        WriteAllBytes("System.ini", Bytes(ini.begin(), ini.end()));
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "FrontSceneMain";
        RegisterClassA(&wc);
        RECT rc = {0, 0, 640, 480};
        const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        AdjustWindowRect(&rc, dwStyle, FALSE);
        m_hMain = CreateWindowExA(0, "FrontSceneMain", "front", dwStyle, 50, 50, rc.right - rc.left,
                                  rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_hMain, nullptr);
        g_hMainWnd = m_hMain;
        g_GameWnd.SetHwnd(m_hMain);
        s_pRequests = &m_requests;
        m_savedRequests[0] = g_apfnWindowRequest[1];
        m_savedRequests[1] = g_apfnWindowRequest[2];
        g_apfnWindowRequest[1] = AnswerStage;
        g_apfnWindowRequest[2] = AnswerReplay;
        s_nStageAnswer = s_nReplayAnswer = 0;
        m_boxes = std::make_unique<MessageBoxWatcher>();
        ASSERT_TRUE(InitGame("", SW_SHOWNORMAL));
        g_bFramePacing = 0;
        g_SceneManager.m_nScene = kSceneTitle;
        g_SceneManager.m_nMenuChoice = 0;
        g_InputState.At(0).ResetMenuState();
        m_requests.clear();
    }
    void TearDown() override
    {
        UnInitGame();
        EXPECT_TRUE(m_boxes->Seen().empty()) << m_boxes->Seen()[0].text;
        m_boxes.reset();
        g_apfnWindowRequest[1] = m_savedRequests[0];
        g_apfnWindowRequest[2] = m_savedRequests[1];
        s_pRequests = nullptr;
        g_GameWnd.SetHwnd(nullptr);
        g_hMainWnd = nullptr;
        TakeCloses();
        DestroyWindow(m_hMain);
        cSceneManager& manager = g_SceneManager;
        manager.m_nScene = manager.m_nNextScene = manager.m_nPrevScene = 0;
        manager.m_nMenuChoice = manager.m_nGameMode = manager.m_bRanking = 0;
        SampleProjectFixture::TearDown();
    }

    // One frame of the current scene with the input words of the frame. The frame before is
    // shown first, so that the back buffer holds this frame's drawing afterwards.
    void Frame(int nDir = 0, int nButtons = 0)
    {
        g_SceneManager.Present();
        g_SceneManager.SwitchTo(g_SceneManager.m_nScene);
        cInputState& input = g_InputState.At(0);
        input.m_nDir = nDir;
        input.m_nButtons = nButtons;
        if (cScene* pScene = g_SceneManager.GetScene(g_SceneManager.m_nScene)) pScene->Run();
    }
    // A key pressed for one frame and released in the next.
    void Press(int nDir, int nButtons = 0)
    {
        Frame(nDir, nButtons);
        Frame();
    }
    cSceneTitle* Title() { return dynamic_cast<cSceneTitle*>(g_SceneManager.GetScene(kSceneTitle)); }
    // Frames until the title shows its menu.
    void ToMenu()
    {
        for (int i = 0; i < 200 && !(Title() && Title()->m_nState == kTitleMenu); ++i) Frame();
        ASSERT_TRUE(Title() && Title()->m_nState == kTitleMenu);
    }
    // Frames (nothing pressed) until the scene manager runs another scene; their count.
    int FramesToNextScene()
    {
        const int nFrom = g_SceneManager.m_nScene;
        for (int i = 1; i <= 200; ++i) {
            Frame();
            if (g_SceneManager.m_nScene != nFrom) return i;
        }
        return -1;
    }
    int CursorRow() { return g_CursorStack.Top().nIndex[1]; }
    std::vector<REQUEST> Requests(UINT uMsg) const
    {
        std::vector<REQUEST> out;
        for (const REQUEST& r : m_requests)
            if (r.uMsg == uMsg) out.push_back(r);
        return out;
    }
    int SoundCount(WPARAM nSound) const
    {
        int n = 0;
        for (const REQUEST& r : m_requests) n += r.uMsg == kMsgPlaySound && r.wParam == nSound;
        return n;
    }
    int TakeCloses()
    {
        int n = 0;
        MSG msg;
        while (PeekMessageA(&msg, m_hMain, WM_CLOSE, WM_CLOSE, PM_REMOVE)) ++n;
        return n;
    }
    void HideEntries(std::initializer_list<int> entries)
    {
        for (int n : entries) g_System.m_vTitleMenu.At(n).m_bShow = 0;
    }

    HWND m_hMain = nullptr;
    std::vector<REQUEST> m_requests;
    WINDOWREQUEST m_savedRequests[2] = {};
    std::unique_ptr<MessageBoxWatcher> m_boxes;
};
