// The title and world map scenes run frame by frame in this process, started by the Game's
// own start-up on a fresh sample project, windowed on Direct3D and on DirectDraw: the input
// words are set directly before each frame, the main window records the requests 1025 .. 1030
// it gets (and serves them as the Game does, the file dialogs answered by the test), and the
// back buffer is read back where the drawing shows a rule. Also the ranking panels drawn on
// the device.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "actor_globals.h"
#include "blit.h"
#include "bmp_maker.h"
#include "display.h"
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
#include "scene_title.h"
#include "scene_worldmap.h"
#include "stage.h"
#include "system.h"
#include "worldmap.h"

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

// The back buffer's pixels, 0x00RRGGBB, rows from the top.
std::vector<DWORD> ReadBackBuffer()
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

// The world map on the sample: the start cell (9, 7), a road to the world at (13, 7), which
// cannot be passed before it is cleared and starts data\stg4\Sample.stg4_410.
class WorldMapScene : public FrontScene {
protected:
    void SetUp() override
    {
        FrontScene::SetUp();
        g_SceneManager.m_nScene = kSceneWorldMap;
        g_SceneManager.SetMenuChoice(kTitleNewGame);
        g_SceneManager.m_bRanking = 1;
        StartStoryGame();
    }
    cSceneWorldMap* Map() { return dynamic_cast<cSceneWorldMap*>(g_SceneManager.GetScene(kSceneWorldMap)); }
    // Frames until the walker can walk.
    void ToWalk()
    {
        for (int i = 0; i < 200 && !(Map() && Map()->m_nState == kMapWalk); ++i) Frame();
        ASSERT_TRUE(Map() && Map()->m_nState == kMapWalk);
    }
    POINT Walker() { return {g_CursorStack.Top().nIndex[0], g_CursorStack.Top().nIndex[1]}; }
    const cEdWorldEventPage& WorldPage() { return g_WorldMap.FindEvent(13, 7)->m_vPages[0]; }
    // The screen drawn twice, with a change made between: the box around every pixel that
    // differs in the rows from nTop to nBottom (the walker's frames alternate below them).
    RECT ChangedBox(const std::function<void()>& change, int nTop = 0, int nBottom = 480)
    {
        Map()->Draw(true);
        const std::vector<DWORD> before = ReadBackBuffer();
        change();
        Map()->Draw(true);
        const std::vector<DWORD> after = ReadBackBuffer();
        RECT box = {640, 480, 0, 0};
        if (before.size() != after.size() || before.empty()) return box;
        for (int y = nTop; y < nBottom; ++y)
            for (int x = 0; x < 640; ++x)
                if (before[static_cast<size_t>(y * 640 + x)] != after[static_cast<size_t>(y * 640 + x)]) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
    void ExpectBox(const RECT& box, int x, int y, int w, int h)
    {
        EXPECT_EQ(box.left, x);
        EXPECT_EQ(box.top, y);
        EXPECT_EQ(box.right - box.left, w);
        EXPECT_EQ(box.bottom - box.top, h);
    }
    std::vector<std::string> TakeBoxes()
    {
        std::vector<std::string> texts;
        for (const SeenMessageBox& box : m_boxes->Seen()) texts.push_back(box.text);
        m_boxes = std::make_unique<MessageBoxWatcher>();
        return texts;
    }
};

TEST_P(WorldMapScene, TheLivesWindowIsAsWideAsTheLivesAndShowsInfinityAsOneCell)
{
    ToWalk();
    EXPECT_EQ(Requests(kMsgPlayBgm).at(0).wParam, 1u);
    // The lives window appears and goes with the System's switch: 12 lives, two digits, a
    // window of 48 x 20 at (573, 17) and its frame one dot around it.
    g_SaveData.m_nLives = 12;
    g_System.m_bStoryLivesOnMap = 0;
    ExpectBox(ChangedBox([] { g_System.m_bStoryLivesOnMap = 1; }, 0, 64), 572, 16, 50, 22);
    // Infinite lives: one cell (a window 32 wide at 589), and its sign differs from a digit's.
    g_System.m_bStoryLivesOnMap = 0;
    g_SaveData.m_nLives = 999999;
    ExpectBox(ChangedBox([] { g_System.m_bStoryLivesOnMap = 1; }, 0, 64), 588, 16, 34, 22);
    const RECT sign = ChangedBox([] { g_SaveData.m_nLives = 5; }, 0, 64);
    EXPECT_GE(sign.left, 589 + 16);
    EXPECT_LT(sign.left, sign.right);
}

TEST_P(WorldMapScene, AWorldOnTheStartCellIsEnteredRightAfterTheFadeIn)
{
    g_WorldMap.m_nStartX = 13;
    StartStoryGame();
    // While its page's condition fails the world is not there: the walker just walks.
    g_WorldMap.FindEvent(13, 7)->m_vPages[0].m_nRequiredWorld = 5;
    ToWalk();
    EXPECT_EQ(Map()->Page(), nullptr);
    Press(1);
    EXPECT_EQ(Walker().x, 12);
    Press(2);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    // A new game with the world there.
    g_WorldMap.FindEvent(13, 7)->m_vPages[0].m_nRequiredWorld = 0;
    g_SceneManager.m_nScene = kSceneTitle;
    Frame();
    g_SceneManager.m_nScene = kSceneWorldMap;
    StartStoryGame();
    m_requests.clear();
    const int nFrames = FramesToNextScene();
    EXPECT_GT(nFrames, 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneStage);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneWorldMap);
    EXPECT_EQ(Requests(kMsgPlaySound).size(), 0u) << "no confirmation";
    cSaveData& save = g_SaveData;
    EXPECT_EQ(save.m_pPage, &WorldPage());
    EXPECT_EQ(save.m_nWorld, 1);
    EXPECT_EQ(save.m_nStage, 1);
    EXPECT_STREQ(save.m_strStageStem.GetStr(), "data\\stg4\\Sample.");
    EXPECT_EQ(save.m_nStartLives, 999999);  // the sample's story lives are infinite
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "data\\stg4\\Sample.stg4_410");
    // A miss that goes back to the map leaves the walker where it stood, not in a corner.
    EXPECT_EQ(save.m_nPrevMapX, 13);
    EXPECT_EQ(save.m_nPrevMapY, 7);
}

TEST_P(WorldMapScene, AWorldThatCannotBePassedAsksAtOnceAndTheWalkerStepsBack)
{
    ToWalk();
    for (int i = 0; i < 3; ++i) Press(2);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    Frame(2);  // onto the world
    EXPECT_EQ(Map()->m_nState, kMapConfirm);
    Frame();
    EXPECT_EQ(SoundCount(1), 1) << "the confirmation opens with the decide sound";
    EXPECT_EQ(CursorRow(), 1) << "on やっぱりやめる";
    const int x = 304 - 16 * 8 / 2;  // "ステージに挑む" and a cursor column: 8 cells
    EXPECT_EQ(g_CursorStack.Top().x, x);
    EXPECT_EQ(g_CursorStack.Top().y, 260 + 16);
    Press(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(g_CursorStack.GetDepth(), 1);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Walker().y, 7);
    EXPECT_EQ(Map()->ViewOrigin().x, 12 - 9);

    // Again, and "ステージに挑む": the stage follows, facing right.
    Frame(2);
    Frame();
    Press(4);
    EXPECT_EQ(CursorRow(), 0);
    Frame(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapExit);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneStage);
    EXPECT_EQ(g_SaveData.m_nWalkerDir, kFacingRight);
    EXPECT_EQ(g_SaveData.m_nMapX, 13);
    EXPECT_EQ(g_SaveData.m_pPage, &WorldPage());
}

TEST_P(WorldMapScene, AMissingStageIsToldOnceAndNeverEntered)
{
    DeleteFileA("data\\stg4\\Sample.stg4_410");
    const std::string text = "ステージファイル data\\stg4\\Sample.stg4_410 が読み込めません！";
    // From the confirmation: told once, "ステージに挑む" only closes, the walker steps back.
    ToWalk();
    for (int i = 0; i < 4; ++i) Press(2);
    ASSERT_EQ(Map()->m_nState, kMapConfirm);
    Press(4);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{text});
    Press(0, kButtonDecide);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_TRUE(TakeBoxes().empty());

    // From the fade-in: told once, and the title follows; the Game stays open.
    g_WorldMap.m_nStartX = 13;
    StartStoryGame();
    g_SceneManager.m_nScene = kSceneTitle;
    Frame();
    g_SceneManager.m_nScene = kSceneWorldMap;
    TakeCloses();
    EXPECT_GT(FramesToNextScene(), 1);
    EXPECT_EQ(g_SceneManager.m_nScene, kSceneTitle);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{text});
    EXPECT_EQ(TakeCloses(), 0);
}

TEST_P(WorldMapScene, AClearedWorldShowsItsPictureNameBestAndRanking)
{
    g_SaveData.m_nMapX = 13;
    g_SaveData.m_vWorldCleared[1] = 1;
    g_SaveData.RecordBest(cString("data\\stg4\\Sample."), 4321);
    // The stage's ranking with one name in it.
    g_Ranking.Clear();
    g_Ranking.m_vLists[0].Insert(cString("ABC"), 4321);
    ASSERT_TRUE(g_Ranking.SaveFor(kRecordStory, "data\\stg4\\Sample."));
    g_Ranking.Clear();
    g_SaveData.m_bRankingShown = 1;
    // A second world, not cleared, in view.
    cEdWorldEvent second = *g_WorldMap.FindEvent(13, 7);
    second.m_vPages[0].m_nWorldNo = 2;
    g_WorldMap.PutEvent(second, 11, 5);
    ToWalk();
    EXPECT_EQ(Map()->Best(), 4321);
    EXPECT_EQ(g_Ranking.m_vLists[0].m_vEntries[0].strName, cString("ABC"));
    Frame();
    Screenshot("worldmap", GetParam().pszName);

    // A world name is plain text: "%" stays as it is. Four characters: a window 64 wide
    // centred on 304, above the best score.
    cString& name = const_cast<cEdWorldEventPage&>(WorldPage()).m_strWorldName;
    name.Set("%d%%");
    Map()->Draw(true);
    const std::vector<DWORD> drawn = ReadBackBuffer();
    name.Set("");
    Map()->Draw(true);
    g_Font[1].DrawWindow(&BackBufferSD, 272, 184, 64, 16);
    g_Font[1].Draw(&BackBufferSD, 272, 184, "%d%%", TRUE);
    EXPECT_TRUE(ReadBackBuffer() == drawn);

    // C hides and shows the panel at (367, 64), 272 x 352, with the page-switch sound.
    const RECT panel = ChangedBox([this] {
        Press(0, kButtonThird);
        EXPECT_EQ(g_SaveData.m_bRankingShown, 0);
    }, 0, 224);
    ExpectBox(panel, 367, 64, 272, 160);
    EXPECT_EQ(SoundCount(6), 1);
    Press(0, kButtonThird);
    EXPECT_EQ(g_SaveData.m_bRankingShown, 1);
    // V steps the item only when two or more are on.
    g_System.m_vRanking[kRecordStory].m_vbColumns.assign({1, 0, 0, 0, 0});
    Press(0, kButtonFourth);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 0);
    g_System.m_vRanking[kRecordStory].m_vbColumns.assign({1, 0, 1, 0, 0});
    Press(0, kButtonFourth);
    EXPECT_EQ(g_SaveData.m_nRankingItem, 2);
    EXPECT_EQ(SoundCount(6), 3);

    // The cleared world can be passed: walking off and on asks nothing.
    Press(1);
    Press(2);
    EXPECT_EQ(Map()->m_nState, kMapWalk);
    EXPECT_EQ(Walker().x, 13);
}

TEST_P(WorldMapScene, BackFromAStageTheMapSavesOnceAndAMissLetsTheWalkerOff)
{
    // Back from a miss on the uncleared world: the walker is put back where it came from,
    // and the slot of an auto-saving game is written.
    g_SaveData.m_nMapX = 13;
    g_SaveData.m_nPrevMapX = 12;
    g_SaveData.m_nPrevMapY = 7;
    g_SaveData.m_bBackToMap = 1;
    g_SaveData.m_nSaveSlot = 4;
    g_SaveData.m_bAutoSave = 1;
    g_SceneManager.m_nPrevScene = kSceneStage;
    DeleteFileA(MakeStoryPath(4).GetStr());
    ToWalk();
    EXPECT_TRUE(FileExists(MakeStoryPath(4).GetStr()));
    EXPECT_EQ(g_SaveData.m_bBackToMap, 0);
    EXPECT_EQ(Walker().x, 12);
    EXPECT_EQ(Map()->m_nState, kMapWalk);

    // Cancel: the save menu, the walker's cell kept; nothing saved on the way.
    DeleteFileA(MakeStoryPath(4).GetStr());
    Press(4);
    Frame(0, kButtonCancel);
    EXPECT_EQ(SoundCount(4), 1);
    EXPECT_EQ(g_SceneManager.m_nNextScene, kSceneSave);
    EXPECT_EQ(g_SaveData.m_nMapY, 6);
    FramesToNextScene();
    EXPECT_EQ(g_SceneManager.m_nPrevScene, kSceneWorldMap);
    Frame();
    // Back from the save menu: no save.
    g_SceneManager.m_nPrevScene = kSceneSave;
    g_SceneManager.m_nScene = kSceneWorldMap;
    ToWalk();
    EXPECT_FALSE(FileExists(MakeStoryPath(4).GetStr()));
    EXPECT_EQ(Walker().y, 6);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, WorldMapScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

INSTANTIATE_TEST_SUITE_P(BackEnds, FrontScene,
                         ::testing::Values(BackEnd{1, "Direct3D"}, BackEnd{0, "DirectDraw"}),
                         [](const ::testing::TestParamInfo<BackEnd>& info) { return info.param.pszName; });

}  // namespace
