// The title scene run frame by frame in this process, started by the Game's own start-up on a
// fresh sample project, windowed on Direct3D and on DirectDraw: the input words are set
// directly before each frame, the main window records the requests 1025 .. 1030 it gets (and
// serves them as the Game does, the file dialogs answered by the test), and the back buffer
// is read back where the drawing shows a rule. Also the ranking panels drawn on the device.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "actor_globals.h"
#include "blit.h"
#include "bmp_maker.h"
#include "database.h"
#include "display.h"
#include "effect_inst.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "game_start.h"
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
#include "scene_stage.h"
#include "scene_title.h"
#include "stage.h"
#include "system.h"

namespace {

struct REQUEST {
    UINT uMsg;
    WPARAM wParam;
};

std::vector<REQUEST>* s_pRequests = nullptr;
int s_nStageAnswer = 0;
int s_nReplayAnswer = 0;

// The Game's window procedure for the requests, with each of 1025 .. 1030 recorded first.
LRESULT CALLBACK RecordingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg >= kMsgNameEntry && uMsg <= kMsgPlayBgm) {
        if (s_pRequests) s_pRequests->push_back({uMsg, wParam});
        return GameWndProc(hWnd, uMsg, wParam, lParam);
    }
    if (uMsg == WM_MOVE || uMsg == kMsgRestoreDevice) return GameWndProc(hWnd, uMsg, wParam, lParam);
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

int AnswerStage(WPARAM) { return s_nStageAnswer; }
int AnswerReplay(WPARAM) { return s_nReplayAnswer; }

struct BackEnd {
    int nDirect3D;
    const char* pszName;
};

DWORD Rgb32(Rgb c)
{
    return static_cast<DWORD>(c.r) << 16 | static_cast<DWORD>(c.g) << 8 | c.b;
}

bool Near(DWORD a, DWORD b)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d < -8 || d > 8) return false;
    }
    return true;
}

// The back buffer's pixels, 0x00RRGGBB, rows from the top (in Direct3D with the frame a
// screen effect composes on the virtual one).
std::vector<DWORD> ReadBackBuffer()
{
    if (DDIsDirect3D() && g_DD.pD3D->bVirtual) DDCopyVirtualToBack();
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
void Screenshot(const char* pszWhat, const char* pszBackEnd)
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

TEST_P(FrontScene, TheTitleStartsWithItsMusicAndShowsOnlyTheShownEntries)
{
    g_System.m_bTitleImage = 0;
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    ASSERT_FALSE(Requests(kMsgPlayBgm).empty());
    EXPECT_EQ(Requests(kMsgPlayBgm)[0].wParam, 0u);
    EXPECT_EQ(Title()->Entries(), (std::vector<int>{0, 1, 4, 5, 6}));
    EXPECT_EQ(Title()->MenuX(), 192);

    // Row 2 is the replay entry: its dialog is asked for, and its cancel keeps the menu.
    Press(8);
    Press(8);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(g_CursorStack.Top().x, 192);
    EXPECT_EQ(g_CursorStack.Top().y, 240 + 64);
    Screenshot("title", GetParam().pszName);
    Press(0, kButtonDecide);
    EXPECT_EQ(Requests(kMsgChooseReplay).size(), 1u);
    EXPECT_EQ(SoundCount(1), 1);
    EXPECT_EQ(g_SceneManager.m_nMenuChoice, kTitleReplay);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordReplay);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);

    // Up from the first row wraps to the last.
    Press(4);
    Press(4);
    Press(4);
    EXPECT_EQ(CursorRow(), 4);
}

TEST_P(FrontScene, AMissingTitlePictureClosesTheGameAndTheSceneGoesOn)
{
    DeleteFileA("bmp\\Title.bmp");
    TakeCloses();
    ToMenu();
    EXPECT_GE(TakeCloses(), 1);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "bmp\\Title.bmp の読み込みに失敗！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
}

TEST_P(FrontScene, EveryEntryHiddenShowsEntryZeroAlone)
{
    for (cEdSysMenuItem& item : g_System.m_vTitleMenu) item.m_bShow = 0;
    ToMenu();
    EXPECT_EQ(Title()->Entries(), std::vector<int>{0});
}

TEST_P(FrontScene, TheNextSceneIsRequestedInTheFrameTheFadeOutCompletes)
{
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    for (int i = 0; i < 3; ++i) Press(8);
    Frame(0, kButtonDecide);  // the options
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneOption);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneTitle);
    // The fade-out takes several frames; the frame it completes clears the screen to colour
    // 16 and hands over.
    const int nFrames = FramesToNextScene();
    EXPECT_GT(nFrames, 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneOption);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneTitle);
    const std::vector<DWORD> pixels = ReadBackBuffer();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels[240 * 640 + 320], PalNumToRGB(16) & 0xFFFFFF);
}

TEST_P(FrontScene, BackAtTheTitleTheCursorIsOnTheEntryChosenLastAndAHeldDecideDoesNotActAgain)
{
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    for (int i = 0; i < 3; ++i) Press(8);
    // Decide stays held through the fade-out, the options and the new title's fade-in.
    for (int i = 0; i < 200 && g_SceneManager.m_nScene == kSceneTitle; ++i) Frame(0, kButtonDecide);
    ASSERT_EQ(g_SceneManager.m_nScene, kSceneOption);
    for (int i = 0; i < 5; ++i) Frame(0, kButtonDecide);
    g_SceneManager.m_nScene = kSceneTitle;
    for (int i = 0; i < 200 && !(Title() && Title()->m_nState == kTitleMenu); ++i) Frame(0, kButtonDecide);
    const int nDecides = SoundCount(1);
    for (int i = 0; i < 30; ++i) Frame(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), nDecides);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    // The options row (3 of the five shown).
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_EQ(g_CursorStack.Top().y, 240 + 96);
    // A new press acts.
    Frame();
    Frame(0, kButtonDecide);
    EXPECT_EQ(SoundCount(1), nDecides + 1);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
}

TEST_P(FrontScene, ThePictureMenuShowsTheBandsOfTheShownEntriesCentred)
{
    // GameMode.bmp 200 wide: one 32-dot band per entry, each its own colour.
    const std::vector<Rgb> bands = {{200, 40, 40},  {40, 200, 40},  {40, 40, 200}, {200, 200, 40},
                                    {40, 200, 200}, {200, 40, 200}, {120, 120, 60}};
    std::vector<Rgb> pixels;
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < 200; ++x) pixels.push_back(bands[static_cast<size_t>(y / 32)]);
    WriteAllBytes("bmp\\GameMode.bmp", MakeBmp24(200, 224, pixels));
    g_System.m_bTitleImage = 1;
    HideEntries({kTitleChallenge, kTitleFree});
    ToMenu();
    EXPECT_EQ(Title()->MenuX(), 188);
    Screenshot("picture", GetParam().pszName);
    Frame(8);
    EXPECT_EQ(g_CursorStack.Top().x, 188);
    const std::vector<DWORD> screen = ReadBackBuffer();
    ASSERT_FALSE(screen.empty());
    // Rows 0, 1, 2 show bands 0, 1 and 4; the band starts 32 dots right of the menu's edge.
    const int anEntries[] = {0, 1, 4, 5, 6};
    for (int row = 0; row < 5; ++row) {
        const DWORD dw = screen[static_cast<size_t>((240 + 32 * row + 16) * 640 + 188 + 32 + 100)];
        EXPECT_TRUE(Near(dw, Rgb32(bands[static_cast<size_t>(anEntries[row])]))) << row << " " << std::hex << dw;
    }
    EXPECT_TRUE(Near(screen[static_cast<size_t>(256 * 640 + 188 + 32 + 2)], Rgb32(bands[0])));
    EXPECT_TRUE(Near(screen[static_cast<size_t>(256 * 640 + 188 + 32 + 197)], Rgb32(bands[0])));
}

TEST_P(FrontScene, TheSlotListPagesAndRefusesEmptyAndVanishedSlots)
{
    g_SaveData.Reset();
    g_SaveData.m_nScore = 1234;
    ASSERT_EQ(1, g_SaveData.SaveSlot(2));
    ASSERT_EQ(1, g_SaveData.SaveSlot(3));
    g_SaveData.m_nScore = 0;
    ToMenu();
    Press(8);
    Press(0, kButtonDecide);  // つづきから
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    Frame();
    EXPECT_EQ(g_SaveSlotInfo[2].m_bValid, 1);
    EXPECT_EQ(g_SaveSlotInfo[0].m_bValid, 0);
    Screenshot("slots", GetParam().pszName);

    // Left on the first page: slot 1.
    Press(8);
    Press(8);
    Press(1);
    EXPECT_EQ(CursorRow(), 0);
    EXPECT_EQ(g_CursorStack.Top().y, 160);
    EXPECT_EQ(g_CursorStack.Top().x, 152);
    // An empty slot: the refusal sound, the list stays.
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(3), 1);
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    // Right pages by nine rows; on the last page it goes to slot 99.
    Press(2);
    EXPECT_EQ(CursorRow(), 9);
    for (int i = 0; i < 12; ++i) Press(2);
    EXPECT_EQ(CursorRow(), 98);
    EXPECT_EQ(g_CursorStack.Top().y, 160 + 16 * 9);

    // Slot 4 vanished since the listing: refused with a box naming it, the progress kept.
    DeleteFileA(MakeStoryPath(3).GetStr());
    for (int i = 0; i < 20; ++i) Press(1);
    Press(8);
    Press(8);
    Press(8);
    ASSERT_EQ(CursorRow(), 3);
    Press(0, kButtonDecide);
    EXPECT_EQ(SoundCount(3), 2);
    EXPECT_EQ(Title()->m_nState, kTitleSlotList);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    EXPECT_EQ(g_SaveSlotInfo[3].m_bValid, 0);
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "user_data\\story\\Story04.dat の読み込みに失敗しました！");
    m_boxes = std::make_unique<MessageBoxWatcher>();

    // Slot 3 reads: the world map follows with its progress.
    Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SaveData.m_nScore, 1234);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneWorldMap);
}

TEST_P(FrontScene, CancelInTheSlotListReturnsToTheMenuOnContinue)
{
    ToMenu();
    Press(8);
    Press(0, kButtonDecide);
    Frame();
    Press(8);
    Press(0, kButtonCancel);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    EXPECT_EQ(g_CursorStack.GetDepth(), 1);
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(SoundCount(2), 1);
}

TEST_P(FrontScene, QuitClosesTheGameAndTheDialogsKeepTheMenuWhenCancelled)
{
    ToMenu();
    TakeCloses();
    for (int i = 0; i < 6; ++i) Press(8);  // しゅうりょう
    Press(0, kButtonDecide);
    EXPECT_EQ(TakeCloses(), 1);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);

    // フリー: the stage-file request; cancelled keeps the menu, chosen plays the stage.
    for (int i = 0; i < 3; ++i) Press(4);
    Press(0, kButtonDecide);
    EXPECT_EQ(Requests(kMsgChooseStage).size(), 1u);
    EXPECT_EQ(Title()->m_nState, kTitleMenu);
    s_nStageAnswer = 1;
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStage);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordFree);
    EXPECT_EQ(g_SceneManager.m_bRanking, g_System.m_vRanking[kRecordFree].m_bOn);
}

TEST_P(FrontScene, ChallengeWithoutAReadableChallengeFileStartsAFreshProgress)
{
    g_System.m_nChallengeWorlds = 3;
    // A damaged file is set aside with a box, then counts as missing.
    WriteAllBytes(g_pszChallengePath, Bytes{0x9a, 1, 0, 0, 7});
    g_SaveData.m_nScore = 55;
    ToMenu();
    Press(8);
    Press(8);
    Press(0, kButtonDecide);
    EXPECT_EQ(Title()->m_nState, kTitleExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStageList);
    EXPECT_EQ(g_SceneManager.m_nGameMode, kRecordChallenge);
    EXPECT_EQ(g_SaveData.m_nScore, 0);
    ASSERT_EQ(g_SaveData.m_vWorldResults.GetSize(), 3);
    for (const cWorldResult& r : g_SaveData.m_vWorldResults) {
        EXPECT_EQ(r.m_bCleared, 0);
        EXPECT_EQ(r.m_nBest, 0);
    }
    EXPECT_TRUE(FileExists(std::string(g_pszChallengePath) + ".damaged"));
    const std::vector<SeenMessageBox> seen = m_boxes->Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "user_data\\challenge\\Challenge.dat が破損しています！");
    m_boxes = std::make_unique<MessageBoxWatcher>();
}

TEST_P(FrontScene, TheResultPanelMarksTheRowOfTheRankedItem)
{
    ToMenu();
    // Items 0 and 2 shown (the stage's flags and the free mode's), only item 2 ranked.
    g_SceneManager.SetMenuChoice(kTitleFree);
    cVector<BYTE>& modeItems = g_System.m_vRanking[kRecordFree].m_vbColumns;
    modeItems.assign({1, 0, 1, 0, 0});
    g_Stage.m_vnRanking.assign({1, 0, 1, 0, 0});
    auto draw = [](const cVector<int>& positions) {
        DDClearSurface(&BackBufferSD, 0);
        DrawStageResult(&BackBufferSD, 336, 224, positions);
        return ReadBackBuffer();
    };
    cVector<int> none, second;
    none.assign({-1, -1, -1, -1, -1});
    second.assign({-1, -1, 0, -1, -1});
    const std::vector<DWORD> plain = draw(none), marked = draw(second);
    ASSERT_EQ(plain.size(), marked.size());
    int nDiffer = 0, nOutside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            if (plain[static_cast<size_t>(y * 640 + x)] == marked[static_cast<size_t>(y * 640 + x)]) continue;
            ++nDiffer;
            if (x < 336 || x >= 336 + 16 || y < 224 + 16 || y >= 224 + 32) ++nOutside;
        }
    EXPECT_GT(nDiffer, 0);
    EXPECT_EQ(nOutside, 0);
}

// The yellow pixels of a 16 x 16 place of the back buffer.
int YellowPixels(const std::vector<DWORD>& screen, int x0, int y0)
{
    int n = 0;
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x) {
            const DWORD c = screen[static_cast<size_t>(y * 640 + x)];
            n += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 180 && (c & 0xFF) < 140;
        }
    return n;
}

// The sample's stage as test play starts it, on the device: play, the pause menu with its
// cursor on "つづける", a screen effect, a tint (dropped by DirectDraw at this depth) and the
// result, each kept as a screenshot with FRONT_SCENE_SCREENSHOT.
TEST_P(FrontScene, TheSampleStageInItsStates)
{
    const char* pszBackEnd = GetParam().pszName;
    g_bStartStage = 1;
    ASSERT_TRUE(StartStageGame("data\\stg4\\Sample.stg4_410", 1));
    g_SceneManager.SetMenuChoice(kTitleFree);
    g_SceneManager.m_nScene = kSceneStage;
    g_SceneManager.m_nPrevScene = kSceneTitle;
    for (int i = 0; i < 200 && !(g_pStageScene && g_pStageScene->m_nState == kStatePlay); ++i) Frame();
    ASSERT_TRUE(g_pStageScene && g_pStageScene->m_nState == kStatePlay);
    cSceneStage& scene = *g_pStageScene;
    for (int i = 0; i < 30; ++i) Frame();
    Screenshot("stage_play", pszBackEnd);

    scene.m_nSavedState = kStatePlay;
    scene.m_nSavedStep = scene.m_nStep;
    scene.m_nState = kStatePause;
    scene.m_nStep = 0;
    Frame();
    Frame();
    std::vector<DWORD> screen = ReadBackBuffer();
    ASSERT_FALSE(screen.empty());
    EXPECT_GE(YellowPixels(screen, 264, 288), 10) << "the cursor on the second row";
    EXPECT_EQ(YellowPixels(screen, 264, 272), 0);
    Screenshot("stage_pause", pszBackEnd);
    scene.m_nState = kStatePlay;

    // A looping wave of the rows (entry 0 is no effect).
    if (g_Database.m_vScrEffect.empty()) g_Database.m_vScrEffect.resize(1);
    cEdScrEffect wave;
    wave.m_nType = 6;
    const int anWave[5] = {10, 0, 24, 3, 0};
    memcpy(wave.m_anParam, anWave, sizeof(anWave));
    g_Database.m_vScrEffect.push_back(wave);
    BuildScrEffectTemplates(&g_ScrEffectTemplate, &g_ScrEffectTemplateRev);
    scene.m_ScreenEffect.m_Effect.StartScreen(static_cast<short>(g_Database.m_vScrEffect.size() - 1), 0, 1);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NE(scene.m_ScreenEffect.m_Effect.m_nEffect, 0);
    Screenshot("stage_effect", pszBackEnd);
    scene.m_ScreenEffect.m_Effect.StartScreen(0, 0, 0);
    Frame();

    // Red at degree 50 at once.
    Frame();
    const std::vector<DWORD> plain = ReadBackBuffer();
    const int anTint[8] = {255, 0, 0, 50, 0, 0, 0, 1};
    scene.m_ScreenEffect.m_Color.Set(anTint);
    Frame();
    screen = ReadBackBuffer();
    const DWORD before = plain[240 * 640 + 100], after = screen[240 * 640 + 100];
    if (GetParam().nDirect3D) {
        EXPECT_GT(after >> 16 & 0xFF, before >> 16 & 0xFF) << std::hex << before << " " << after;
        EXPECT_TRUE(scene.m_ScreenEffect.m_Color.m_bActive);
    } else {
        EXPECT_FALSE(scene.m_ScreenEffect.m_Color.m_bActive);
    }
    Screenshot("stage_tint", pszBackEnd);

    scene.m_ScreenEffect.m_Color = cScreenColor();
    scene.EndStage();
    scene.m_nState = kStateResult;
    scene.m_nStep = 0;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(scene.m_nState, kStateResult);
    Screenshot("stage_result", pszBackEnd);
    g_bStartStage = 0;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FrontScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
