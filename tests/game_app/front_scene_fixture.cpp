/*
 * Runs the Game's own start-up in this process for each test and lets the test step the scenes one
 * frame at a time. SetUp writes a windowed System.ini and creates a window whose procedure records
 * each request from kMsgNameEntry to kMsgPlayBgm before GameWndProc serves it. It also swaps the
 * stage-file and replay-file handlers for answers the test sets, then calls InitGame. TearDown
 * undoes these changes and zeroes the scene manager's fields. Frame presents the previous frame
 * and then runs the current scene, and ReadBackBuffer and Screenshot read what was drawn.
 */
#include "front_scene_fixture.h"

#include <cstdlib>
#include <string>

#include "actor_globals.h"
#include "display.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "init_game.h"
#include "lock.h"
#include "mainwnd.h"
#include "scene.h"
#include "scene_title.h"
#include "system.h"

// Returned by AnswerStage and AnswerReplay each time the Game asks; SetUp resets both to 0.
int FrontScene::s_nStageAnswer = 0;
int FrontScene::s_nReplayAnswer = 0;

namespace {

// Points at the running test's m_requests between SetUp and TearDown. When it is null, requests
// are still served but not recorded.
std::vector<REQUEST>* s_pRequests = nullptr;

// The Game's window procedure for the requests, with each of 1025 .. 1030 recorded first.
LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg >= kMsgNameEntry && uMsg <= kMsgPlayBgm) {
        if (s_pRequests) s_pRequests->push_back({uMsg, wParam});
        return GameWndProc(hWnd, uMsg, wParam, lParam);
    }
    // Of the other messages, only WM_MOVE and kMsgRestoreDevice reach the Game's procedure; every
    // other message gets default handling.
    if (uMsg == WM_MOVE || uMsg == kMsgRestoreDevice) return GameWndProc(hWnd, uMsg, wParam, lParam);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

int AnswerStage(WPARAM) { return FrontScene::s_nStageAnswer; }
int AnswerReplay(WPARAM) { return FrontScene::s_nReplayAnswer; }

}  // namespace

DWORD Rgb32(Rgb c)
{
    // For example, {0x12, 0x34, 0x56} gives 0x00123456, the layout ReadBackBuffer returns.
    return static_cast<DWORD>(c.r) << 16 | static_cast<DWORD>(c.g) << 8 | c.b;
}

bool Near(DWORD a, DWORD b)
{
    // Blue, green and red are compared in turn and the top byte is ignored. For example, 0x102030
    // and 0x182830 are near (differences 0, 8, 8), but 0x102030 and 0x192030 are not (9 in red).
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d < -8 || d > 8) return false;
    }
    return true;
}

ScreenShot ReadBackBuffer()
{
    // A screen effect composes the frame on the virtual back buffer in Direct3D.
    if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
    ScreenShot screen;
    cSurfaceLock lock;
    // The buffer is locked at 32 bits, so each pixel is read as one DWORD.
    if (!lock.Lock(&BackBufferSD, 32)) {
        ADD_FAILURE() << "the back buffer cannot be locked";
        return screen;
    }
    screen.nWidth = 640;
    screen.nHeight = 480;
    screen.pixels.resize(640 * 480);
    // m_nPitch is used as a count of DWORDs per row, and the top byte is masked off so pixels
    // compare as 0x00RRGGBB.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            screen.pixels[static_cast<size_t>(y * 640 + x)] =
                reinterpret_cast<const DWORD*>(lock.m_pBits)[y * lock.m_nPitch + x] & 0xFFFFFF;
    return screen;
}

void Screenshot(const char* pszWhat, const char* pszBackEnd)
{
    // Nothing is written unless the variable is set.
    const char* pszShot = getenv("FRONT_SCENE_SCREENSHOT");
    if (!pszShot) return;
    const ScreenShot screen = ReadBackBuffer();
    if (screen.pixels.empty()) return;
    std::vector<Rgb> pixels;
    for (DWORD dw : screen.pixels)
        pixels.push_back({static_cast<uint8_t>(dw >> 16), static_cast<uint8_t>(dw >> 8), static_cast<uint8_t>(dw)});
    std::string path = pszShot;
    // The case and back-end names go before the last four characters, so shot.bmp with "menu" and
    // "Direct3D" gives shotmenuDirect3D.bmp.
    path.insert(path.size() - 4, std::string(pszWhat) + pszBackEnd);
    WriteAllBytes(path, MakeBmp24(640, 480, pixels));
}

void FrontScene::SetUp()
{
    SampleProjectFixture::SetUp();
    const std::string ini =
        "Direct3D=" + std::to_string(GetParam().nDirect3D) + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n";
    WriteAllBytes("System.ini", Bytes(ini.begin(), ini.end()));
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "FrontSceneMain";
    // In later tests the class already exists; the failed call is ignored, and the class
    // registered first, with the same procedure, is used.
    RegisterClassA(&wc);
    RECT rc = {0, 0, 640, 480};
    const DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Grows the 640 x 480 client area to the outer window size for this style.
    AdjustWindowRect(&rc, dwStyle, FALSE);
    m_hMain = CreateWindowExA(0, "FrontSceneMain", "front", dwStyle, 50, 50, rc.right - rc.left, rc.bottom - rc.top,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_hMain, nullptr);
    g_hMainWnd = m_hMain;
    g_GameWnd.SetHwnd(m_hMain);
    s_pRequests = &m_requests;
    // The Game's handlers at slots 1 and 2 are saved for TearDown and replaced by the test's fixed
    // answers.
    m_savedRequests[0] = g_apfnWindowRequest[1];
    m_savedRequests[1] = g_apfnWindowRequest[2];
    g_apfnWindowRequest[1] = AnswerStage;
    g_apfnWindowRequest[2] = AnswerReplay;
    s_nStageAnswer = s_nReplayAnswer = 0;
    m_boxes = std::make_unique<MessageBoxWatcher>();
    // The previous test's end stopped the workers for good, as the Game's end does.
    for (cThread* pThread : GameWorkers()) pThread->AcceptRuns();
    ASSERT_TRUE(InitGame("", SW_SHOWNORMAL));
    g_bFramePacing = 0;
    g_SceneManager.m_nScene = kSceneTitle;
    g_SceneManager.m_nMenuChoice = 0;
    g_InputState.At(0).ResetMenuState();
    // Requests sent during start-up are dropped, so Requests and SoundCount cover only the test's
    // frames.
    m_requests.clear();
}

void FrontScene::TearDown()
{
    // The Game ends before the boxes are checked, so a box shown while it ends still fails the
    // test.
    UnInitGame();
    EXPECT_TRUE(m_boxes->Seen().empty()) << m_boxes->Seen()[0].text;
    m_boxes.reset();
    g_apfnWindowRequest[1] = m_savedRequests[0];
    g_apfnWindowRequest[2] = m_savedRequests[1];
    s_pRequests = nullptr;
    g_GameWnd.SetHwnd(nullptr);
    g_hMainWnd = nullptr;
    // WM_CLOSE messages left for the window are removed before it is destroyed.
    TakeCloses();
    DestroyWindow(m_hMain);
    cSceneManager& manager = g_SceneManager;
    // The scene manager is global and outlives the test, so its fields go back to 0 for the next
    // test.
    manager.m_nScene = manager.m_nNextScene = manager.m_nPrevScene = 0;
    manager.m_nMenuChoice = manager.m_nGameMode = manager.m_bRanking = 0;
    manager.m_nListCursor = manager.m_nListTop = 0;
    SampleProjectFixture::TearDown();
}

void FrontScene::Frame(int nDir, int nButtons)
{
    g_SceneManager.Present();
    g_SceneManager.SwitchTo(g_SceneManager.m_nScene);
    // The input words are set after the switch and just before Run; the next Frame overwrites
    // them.
    cInputState& input = g_InputState.At(0);
    input.m_nDir = nDir;
    input.m_nButtons = nButtons;
    if (cScene* pScene = g_SceneManager.GetScene(g_SceneManager.m_nScene)) pScene->Run();
}

cSceneTitle* FrontScene::Title()
{
    return dynamic_cast<cSceneTitle*>(g_SceneManager.GetScene(kSceneTitle));
}

void FrontScene::ToMenu()
{
    // At most 200 frames; the assertion then fails the test if the menu never came.
    for (int i = 0; i < 200 && !(Title() && Title()->m_nState == kTitleMenu); ++i) Frame();
    ASSERT_TRUE(Title() && Title()->m_nState == kTitleMenu);
}

int FrontScene::FramesToNextScene()
{
    const int nFrom = g_SceneManager.m_nScene;
    // Counting starts at 1, so a change in the first frame gives 1; after 200 frames without one
    // the result is -1.
    for (int i = 1; i <= 200; ++i) {
        Frame();
        if (g_SceneManager.m_nScene != nFrom) return i;
    }
    return -1;
}

int FrontScene::CursorRow()
{
    return g_CursorStack.Top().nIndex[1];
}

std::vector<REQUEST> FrontScene::Requests(UINT uMsg) const
{
    std::vector<REQUEST> out;
    for (const REQUEST& r : m_requests)
        if (r.uMsg == uMsg) out.push_back(r);
    return out;
}

int FrontScene::SoundCount(WPARAM nSound) const
{
    int n = 0;
    // Each sound request with this wParam adds 1, since the bool adds as 0 or 1.
    for (const REQUEST& r : m_requests) n += r.uMsg == kMsgPlaySound && r.wParam == nSound;
    return n;
}

int FrontScene::TakeCloses()
{
    int n = 0;
    MSG msg;
    while (PeekMessageA(&msg, m_hMain, WM_CLOSE, WM_CLOSE, PM_REMOVE)) ++n;
    return n;
}

void FrontScene::HideEntries(std::initializer_list<int> entries)
{
    // Only the loaded g_System changes; no file is written here.
    for (int n : entries) g_System.m_vTitleMenu.At(n).m_bShow = 0;
}
