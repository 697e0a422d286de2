// The main window's sound and music requests, on the Game's own window procedure with
// DirectSound and the Ogg player of Vox.dll.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "actor_globals.h"
#include "database.h"
#include "dialog_answerer.h"
#include "dialog_in_front.h"
#include "file_bytes.h"
#include "game_globals.h"
#include "input.h"
#include "key_input.h"
#include "message_box_watcher.h"
#include "msgbox.h"
#include "option.h"
#include "palette.h"
#include "replay_requests.h"
#include "saved_project_records.h"
#include "scene.h"
#include "system.h"
#include "game_wnd.h"
#include "scene_stage.h"
#include "report_fixture.h"
#include "test_audio.h"
#include "wait_until.h"

namespace {

class WindowRequests : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = GameWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "GameRequestsTest";
        RegisterClassA(&wc);
        RecreateWindow();
        SetCloseStyle(eCloseStyle::Post);
    }
    // The Game's window on its own window procedure, anew after a close.
    void RecreateWindow()
    {
        m_hGame = CreateWindowExA(0, "GameRequestsTest", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        g_hMainWnd = m_hGame;
    }
    // A close is the Game's end: its workers take no run after it until they are opened again.
    static void ReopenWorkers()
    {
        for (cThread* pThread : GameWorkers()) pThread->AcceptRuns();
    }
    int TakeGameCloses()
    {
        int n = 0;
        MSG msg;
        while (PeekMessageA(&msg, m_hGame, WM_CLOSE, WM_CLOSE, PM_REMOVE)) ++n;
        return n;
    }
    void TearDown() override
    {
        ReopenWorkers();
        g_Music.UnInit();
        DS_UnInit();
        g_hMainWnd = m_hWnd;
        // The window's own destruction would post WM_QUIT; it goes with the test's thread.
        SetWindowLongPtrA(m_hGame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
        DestroyWindow(m_hGame);
        ReportFixture::TearDown();
    }
    // Sounds 0 .. nCount - 1, each the test tone.
    void LoadTones(int nCount)
    {
        ASSERT_TRUE(DS_Init(m_hGame, 22050, 8, 1));
        g_SoundFile.assign(static_cast<size_t>(nCount), SOUNDDESC());
        for (SOUNDDESC& d : g_SoundFile) {
            lstrcpynA(d.szFile, TestAudioPath("tone.wav").c_str(), MAX_PATH);
            d.nCount = 1;
            d.bFlag = 1;
        }
        g_Sound.assign(static_cast<size_t>(nCount), DSSOUNDDATA());
        ASSERT_EQ(DS_LoadSoundTable(g_Sound, g_SoundFile, 0), 1);
    }
    // Runs the work on a second thread, as the game thread would, while this thread answers
    // only what is sent to it, as a window thread busy elsewhere: input and posts wait.
    void RunAsGameThread(const std::function<void()>& work)
    {
        HANDLE hDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        std::thread thread([&] {
            work();
            SetEvent(hDone);
        });
        while (MsgWaitForMultipleObjects(1, &hDone, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
            MSG msg;
            PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        thread.join();
        CloseHandle(hDone);
    }
    HWND m_hGame = nullptr;
};

bool IsPlaying(const DSSOUNDDATA& sound)
{
    DWORD dwStatus = 0;
    return sound.ppBuffers && sound.ppBuffers[0] && SUCCEEDED(sound.ppBuffers[0]->GetStatus(&dwStatus)) &&
           (dwStatus & DSBSTATUS_PLAYING);
}

TEST_F(WindowRequests, SoundEffectsPlayByNumber)
{
    ASSERT_TRUE(DS_Init(m_hGame, 22050, 8, 1));
    g_SoundFile.assign(2, SOUNDDESC());
    for (SOUNDDESC& d : g_SoundFile) {
        lstrcpynA(d.szFile, TestAudioPath("tone.wav").c_str(), MAX_PATH);
        d.nCount = 1;
        d.bFlag = 1;
    }
    g_Sound.assign(2, DSSOUNDDATA());
    ASSERT_EQ(DS_LoadSoundTable(g_Sound, g_SoundFile, 0), 1);
    SendMessageA(m_hGame, kMsgPlaySound, 1, 0);
    EXPECT_TRUE(IsPlaying(g_Sound[1]));
    EXPECT_FALSE(IsPlaying(g_Sound[0]));
    EXPECT_EQ(TakeGameCloses(), 0);

    // A number past the list: the index report, the close request, and sound 0.
    SendMessageA(m_hGame, kMsgPlaySound, 5, 0);
    EXPECT_TRUE(IsPlaying(g_Sound[0]));
    EXPECT_EQ(ReportLines().back(), "err V[5] ( 2 , " + std::to_string(sizeof(DSSOUNDDATA)) + " )");
    EXPECT_EQ(TakeGameCloses(), 1);
    g_Sound.clear();
}

std::vector<int> PlayingSounds()
{
    std::vector<int> playing;
    for (int i = 0; i < g_Sound.GetSize(); ++i)
        if (IsPlaying(g_Sound[static_cast<size_t>(i)])) playing.push_back(i);
    return playing;
}

TEST_F(WindowRequests, DatabaseSoundsRequestedFromAnotherThread)
{
    LoadTones(20);
    RunAsGameThread([] { RequestDbSE(0); });
    EXPECT_TRUE(PlayingSounds().empty());
    RunAsGameThread([] { RequestDbSE(3); });
    EXPECT_EQ(PlayingSounds(), std::vector<int>{19});
    EXPECT_EQ(TakeGameCloses(), 0);
    g_Sound.clear();
}

TEST_F(WindowRequests, MusicFollowsTheSlotsAndStops)
{
    static char szOgg[5 * kOggNameSize], szMid[5 * kMidNameSize];
    ASSERT_TRUE(g_Music.Init(1, szOgg, szMid, 5));
    g_Database.m_vBgm.resize(2);
    g_Database.m_vBgm[1].m_strPath.Set(TestAudioPath("tone.ogg").c_str());
    g_System.m_vnBgm.assign(4, 1);
    g_System.m_vbBgmLoop.assign(4, 1);

    SendMessageA(m_hGame, kMsgPlayBgm, 0, 0);
    EXPECT_EQ(g_Music.GetChannelDevice(0), MUSICFLAG_OGG);
    EXPECT_EQ(g_Music.GetCurrentSlot(), 0);
    EXPECT_EQ(g_Music.GetVox().GetPlaying(), 0);

    SendMessageA(m_hGame, kMsgPlayBgm, 4, 1);
    EXPECT_EQ(g_Music.GetCurrentSlot(), 4);
    EXPECT_EQ(g_nStageBgm, 1);

    // The stage's BGM 0 stops the music.
    SendMessageA(m_hGame, kMsgPlayBgm, 4, 0);
    EXPECT_EQ(g_Music.GetVox().GetPlaying(), -1);
    EXPECT_EQ(g_nStageBgm, 0);
}

// A worker's loop: what is posted to it is taken until it is asked to quit.
void TakeMessagesUntilQuit()
{
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
}

std::atomic<int> s_nWorkerStep{0};

unsigned __stdcall RequestingWorker(void*)
{
    s_nWorkerStep = 1;
    SendMessageA(g_hMainWnd, kMsgChooseStage, 0, 0);
    s_nWorkerStep = 2;
    TakeMessagesUntilQuit();
    s_nWorkerStep = 3;
    return 1;
}

// The close waits for the game thread while answering what it sends: a thread blocked in a
// request ends by itself instead of being terminated, whether its request came before the
// close or while the close waits.
TEST_F(WindowRequests, CloseAnswersTheRequestOfTheThreadItStops)
{
    g_bDialogDone = 0;
    g_bDialogResult = 1;
    ASSERT_TRUE(thGame.Create(RequestingWorker, nullptr));
    ASSERT_TRUE(WaitUntil([] { return s_nWorkerStep != 0; }, 30000));
    SendMessageA(m_hGame, WM_CLOSE, 0, 0);
    EXPECT_EQ(s_nWorkerStep, 3);
    EXPECT_EQ(g_bDialogDone, 1);
    EXPECT_EQ(g_bDialogResult, 0);
    EXPECT_FALSE(IsWindow(m_hGame));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

struct LateRuns {
    void Reset()
    {
        bGameRuns = false;
        nStarted = 0;
        bReturned = false;
    }
    std::atomic<bool> bGameRuns{false};  // the game thread's run started
    std::atomic<int> nStarted{0};        // runs of the pause or ranking thread that started
    std::atomic<bool> bReturned{false};  // the game thread left by itself
};
LateRuns s_late;

// A run of the pause or ranking thread: it goes on until it is asked to quit.
unsigned __stdcall RunUntilQuit(void*)
{
    ++s_late.nStarted;
    TakeMessagesUntilQuit();
    return 1;
}

// The game thread going on after a ranking's name entry: a sound, then a run on the pause
// thread and one on the ranking thread, each waited for as the stage's blocking actions do;
// then its own loop until it is asked to quit.
unsigned __stdcall GameThreadStartingRuns(void*)
{
    s_late.bGameRuns = true;
    SendMessageA(g_hMainWnd, kMsgPlaySound, 0, 0);
    for (cThread* pThread : {&thPause, &thRanking}) {
        if (pThread->Create(RunUntilQuit, nullptr)) pThread->PostUntilReceived(WM_APP);
        pThread->Wait();
    }
    TakeMessagesUntilQuit();
    s_late.bReturned = true;
    return 1;
}

// The window closes while the game thread goes on: its sound is answered by the close, so
// the runs it then hands the pause and ranking threads come after the close began. They are
// refused: the game thread reads its request to quit and leaves by itself, and no run is
// left going after the window has gone.
TEST_F(WindowRequests, RunsTheGameThreadStartsOnceTheCloseBeganAreRefused)
{
    s_late.Reset();
    thPause.Exit();
    thRanking.Exit();
    ASSERT_TRUE(thGame.Create(GameThreadStartingRuns, nullptr));
    // This thread answers nothing sent to it until the close.
    ASSERT_TRUE(WaitUntil([] { return s_late.bGameRuns.load(); }, 30000));
    SendMessageA(m_hGame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(m_hGame));
    EXPECT_TRUE(s_late.bReturned) << "the game thread was ended by force";
    EXPECT_EQ(s_late.nStarted, 0) << "a run started after the close began";
    for (cThread* pThread : {&thGame, &thPause, &thRanking})
        EXPECT_EQ(WaitForSingleObject(pThread->RunEndHandle(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    thPause.Exit();
    thRanking.Exit();
}

// A game thread whose loop of its own (as the stage loader's wait) takes the first request to
// quit for itself, then goes on in its main loop: quietly, or asking the window thread for a
// sound every frame.
template <bool bSounds>
unsigned __stdcall GameThreadTakingTheFirstQuit(void*)
{
    s_late.bGameRuns = true;
    TakeMessagesUntilQuit();
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) break;
            continue;
        }
        if (bSounds) SendMessageA(g_hMainWnd, kMsgPlaySound, 0, 0);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    s_late.bReturned = true;
    return 1;
}

// The close asks again, whatever the thread sends meanwhile: it ends before its grace of 10 s
// is out, the thread gone by itself.
TEST_F(WindowRequests, ARequestToQuitTakenByALoopOfTheRunIsRepeated)
{
    for (cThread::THREADPROC pfn : {GameThreadTakingTheFirstQuit<false>, GameThreadTakingTheFirstQuit<true>}) {
        const char* pszKind = pfn == GameThreadTakingTheFirstQuit<true> ? "sending" : "quiet";
        s_late.Reset();
        if (!IsWindow(m_hGame)) RecreateWindow();
        ASSERT_TRUE(thGame.Create(pfn, nullptr)) << pszKind;
        ASSERT_TRUE(WaitUntil([] { return s_late.bGameRuns.load(); }, 30000)) << pszKind;
        const DWORD dwStart = GetTickCount();
        SendMessageA(m_hGame, WM_CLOSE, 0, 0);
        EXPECT_LT(GetTickCount() - dwStart, 10000u) << pszKind << ": the close waited out its grace";
        EXPECT_TRUE(s_late.bReturned) << pszKind << ": the game thread was ended by force";
        EXPECT_FALSE(IsWindow(m_hGame)) << pszKind;
        MSG msg;
        EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << pszKind;
        ReopenWorkers();
    }
}

}  // namespace

namespace {

std::vector<int> s_keysDown;

BOOL FedKeyDown(int nKey)
{
    for (int n : s_keysDown)
        if (n == nKey) return TRUE;
    return FALSE;
}

// Replays through the real dialogs of the window thread, in a project folder with a
// playable stage loaded in the Game's form.
class ReplayRequests : public WindowRequests {
protected:
    void SetUp() override
    {
        WindowRequests::SetUp();
        m_pHere.reset(new ScopedCurrentFolder(m_folder.Path()));
        CreateDirectoryA("user_data", nullptr);
        CreateDirectoryA("user_data\\rpl4", nullptr);
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        g_System.m_bReplayKeys = 1;
        m_nMenuChoice = g_SceneManager.m_nMenuChoice;
        g_SceneManager.m_nMenuChoice = 3;
        const INPUTDEVICES fed = {FedKeyDown, nullptr};
        SetInputDevices(&fed);

        cEdStage stage;
        stage.m_nTimeLimit = 66;
        cEdChara player;
        player.m_nGraphic = 1;
        player.m_nControl = 0;  // the player
        stage.PutCharaAt(stage.CellIndex(2, 3), player);
        ASSERT_EQ(stage.Save("boss.stg4_410"), 1);
        SetStageForm(eStageForm::Lists);
        ASSERT_EQ(g_Stage.LoadFile("boss.stg4_410"), 1);
        ASSERT_TRUE(g_Stage.HasPlayer());
        g_Stage.m_strLoadPath.Set("boss.stg4_410");
        g_StageLoaded.CopySettings(g_Stage, TRUE);
        g_SaveData.m_strStageStem.Set("data\\stg4\\boss.");
        g_SaveData.m_nScore = 10;
        RotateReplaySlots(1234);
        for (int i = 0; i < 30; ++i) {
            const short words[2] = {static_cast<short>(i < 20 ? kDirRight : 0), static_cast<short>(i % 3 == 0)};
            g_Replay.RecordFrame(words);
        }
        LoadTones(20);
    }
    void TearDown() override
    {
        g_Sound.clear();
        SetInputDevices(nullptr);
        SetStageForm(eStageForm::Grids);
        g_SceneManager.m_nMenuChoice = m_nMenuChoice;
        g_Stage = cEdStage();
        g_StageLoaded = cEdStage();
        g_SaveData.Reset();
        g_Replay.Reset();
        g_PrevReplay.Reset();
        m_pHere.reset();
        WindowRequests::TearDown();
    }
    // F1 (or F2) on the game thread, the save dialog answered with the name.
    int SaveWithKey(int nKey, const std::string& name, std::string* pProposed, std::string* pTitle)
    {
        s_keysDown = {nKey};
        int nResult = -1;
        {
            DialogAnswerer answer(name);
            RunAsGameThread([&] { nResult = RequestReplaySave(); });
            *pProposed = answer.ProposedName();
            *pTitle = answer.Title();
        }
        s_keysDown.clear();
        return nResult;
    }
    int OpenWithDialog(const std::string& name, std::string* pTitle)
    {
        int nResult = -1;
        DialogAnswerer answer(name);
        RunAsGameThread([&] { nResult = RequestReplayOpen(); });
        *pTitle = answer.Title();
        return nResult;
    }

    SavedProjectRecords m_records;
    std::unique_ptr<ScopedCurrentFolder> m_pHere;
    int m_nMenuChoice = 0;
};

}  // namespace

TEST_F(ReplayRequests, SavedWithF1AndOpenedAgain)
{
    std::string proposed, title;
    ASSERT_EQ(SaveWithKey(VK_F1, "boss_00.rpl4_410", &proposed, &title), 1);
    EXPECT_EQ(proposed, "boss_00.rpl4_410");
    EXPECT_EQ(title, "保存先のファイル選択");
    EXPECT_EQ(g_bDialogResult, 1);
    const Bytes saved = ReadAllBytes("user_data\\rpl4\\boss_00.rpl4_410");
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), (Bytes{0x9A, 0x01, 0x00, 0x00}));

    // Another try changed everything; opening the replay brings its records back.
    g_Stage.m_nTimeLimit = 1;
    g_StageLoaded.m_nTimeLimit = 1;
    g_SaveData.m_nScore = 999;
    g_Replay.Reset();
    ASSERT_EQ(OpenWithDialog(m_folder / "user_data\\rpl4\\boss_00.rpl4_410", &title), 1);
    EXPECT_EQ(title, "リプレイファイルの選択");
    EXPECT_EQ(g_StageLoaded.m_nTimeLimit, 66);
    EXPECT_TRUE(g_StageLoaded.m_vChara.empty());
    EXPECT_EQ(g_Stage.m_vChara.size(), 1u);
    EXPECT_EQ(g_SaveData.m_nScore, 10);
    EXPECT_EQ(g_Replay.m_nSeed, 1234);
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "user_data\\rpl4\\boss_00.rpl4_410");
    int nFrames = 0;
    short words[2];
    while (g_Replay.PlayFrame(words) == 0) ++nFrames;
    EXPECT_EQ(nFrames, 30);

    // Saved again from what was read: the next name, the same bytes.
    ASSERT_EQ(SaveWithKey(VK_F1, "boss_01.rpl4_410", &proposed, &title), 1);
    EXPECT_EQ(proposed, "boss_01.rpl4_410");
    EXPECT_EQ(ReadAllBytes("user_data\\rpl4\\boss_01.rpl4_410"), saved);

    // A cancelled dialog writes nothing.
    ASSERT_EQ(SaveWithKey(VK_F1, "", &proposed, &title), 1);
    EXPECT_EQ(g_bDialogResult, 0);
    EXPECT_EQ(proposed, "boss_02.rpl4_410");
    EXPECT_FALSE(FileExists("user_data\\rpl4\\boss_02.rpl4_410"));
    EXPECT_EQ(TakeGameCloses(), 0);
}

TEST_F(ReplayRequests, ADamagedReplayIsRefusedWithItsNameAndTheTitleStays)
{
    std::string proposed, title;
    ASSERT_EQ(SaveWithKey(VK_F1, "boss_00.rpl4_410", &proposed, &title), 1);
    const Bytes saved = ReadAllBytes("user_data\\rpl4\\boss_00.rpl4_410");
    WriteAllBytes("user_data\\rpl4\\cut.rpl4_410", Bytes(saved.begin(), saved.end() - 9));
    g_SaveData.m_nScore = 999;
    MessageBoxWatcher watcher(IDOK, "エラー");
    EXPECT_EQ(OpenWithDialog(m_folder / "user_data\\rpl4\\cut.rpl4_410", &title), 0);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "リプレイファイル user_data\\rpl4\\cut.rpl4_410 が破損しています！");
    EXPECT_EQ(g_SaveData.m_nScore, 999);
    EXPECT_EQ(g_StageLoaded.m_nTimeLimit, 66);
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "boss.stg4_410");
    EXPECT_EQ(TakeGameCloses(), 0);
}

namespace {

// Once the last key sent reads as sent, reads one frame as the scene manager does.
bool ReadFrame(cInputState& input, int nLastKey, bool bDown)
{
    if (!PumpUntil([&] { return IsKeyDown(nLastKey) == (bDown ? TRUE : FALSE); }, 30000)) return false;
    input.ReadFixed(0, 3, 60);
    return true;
}

}  // namespace

// Real keys through SendInput on the real devices; Wine has no joystick, so its retry runs
// while the keys are read.
TEST_F(WindowRequests, RealKeysWithoutJoystickReadClearOnceReleased)
{
    KEYCONFIG saved = g_KeyConfig;
    SetDefaultKeyConfig(&g_KeyConfig);
    ShowWindow(m_hGame, SW_SHOW);
    SetForegroundWindow(m_hGame);
    cInputState input;
    input.SetDefaultJoyButtons();
    SendKeyEvent(VK_LEFT);
    SendKeyEvent('X');
    ASSERT_TRUE(ReadFrame(input, 'X', true));
    EXPECT_EQ(input.m_nDir, kDirLeft);
    EXPECT_EQ(input.m_nButtons, 2);
    EXPECT_FALSE(input.m_bJoyOk);
    SendKeyEvent(VK_LEFT, KEYEVENTF_KEYUP);
    SendKeyEvent('X', KEYEVENTF_KEYUP);
    ASSERT_TRUE(ReadFrame(input, 'X', false));
    EXPECT_EQ(input.m_nDir, 0);
    EXPECT_EQ(input.m_nNumpad, 5);
    EXPECT_EQ(input.m_nButtons, 0);
    SendKeyEvent(VK_DOWN);
    ASSERT_TRUE(ReadFrame(input, VK_DOWN, true));
    EXPECT_EQ(input.m_nDir, kDirDown);
    SendKeyEvent(VK_DOWN, KEYEVENTF_KEYUP);
    ASSERT_TRUE(ReadFrame(input, VK_DOWN, false));
    EXPECT_EQ(input.m_nDir, 0);
    g_KeyConfig = saved;
}

namespace {

// Presses the key once a dialog of this process is in front, as the player answering it; a
// dialog that does not come in front is cancelled, so that the test ends.
class KeyForTheNextDialog {
public:
    explicit KeyForTheNextDialog(WORD wKey) : m_thread([this, wKey] { Run(wKey); }) {}
    ~KeyForTheNextDialog() { m_thread.join(); }
    KeyForTheNextDialog(const KeyForTheNextDialog&) = delete;
    KeyForTheNextDialog& operator=(const KeyForTheNextDialog&) = delete;

    bool Pressed() const { return m_bPressed; }

private:
    void Run(WORD wKey)
    {
        if (!OwnDialogInFront(30000)) return;
        SendKeyPress(wKey);
        m_bPressed = true;
    }

    std::atomic<bool> m_bPressed{false};
    std::thread m_thread;
};

// The window in front with the keyboard.
bool TakesTheKeys(HWND hWnd)
{
    SetForegroundWindow(hWnd);
    return PumpUntil([&] { return GetForegroundWindow() == hWnd && GetFocus() == hWnd; }, 30000);
}

}  // namespace

// Keys pressed for the game that still wait in the window's queue when the game thread has
// it open a dialog or a box answer neither: the name stays as proposed, the box waits for
// its own answer.
TEST_F(WindowRequests, KeysWaitingForTheWindowAnswerNoDialogItOpens)
{
    const cString savedName = g_Option.m_strName;
    const int nMenuChoice = g_SceneManager.m_nMenuChoice;
    g_SceneManager.m_nMenuChoice = 5;  // from the options: their fixed name is edited
    g_Option.m_strName.Set("aaa");
    ShowWindow(m_hGame, SW_SHOW);

    // The decide key opened the name dialog; the player then presses Enter in it.
    ASSERT_TRUE(TakesTheKeys(m_hGame));
    SendKeyPress('Z');
    {
        KeyForTheNextDialog enter(VK_RETURN);
        RunAsGameThread(AskNameEntry);
        EXPECT_TRUE(enter.Pressed());
    }
    EXPECT_EQ(g_Option.m_strName.Std(), "aaa");

    // Enter for the game, then a box of the game thread; the player answers it with Escape.
    ASSERT_TRUE(TakesTheKeys(m_hGame));
    SendKeyPress(VK_RETURN);
    SetBoxWindow(m_hGame);
    int nAnswer = 0;
    {
        KeyForTheNextDialog escape(VK_ESCAPE);
        RunAsGameThread([&] { nAnswer = MsgBox(nullptr, "続けますか？", "確認", MB_OKCANCEL); });
        EXPECT_TRUE(escape.Pressed());
    }
    SetBoxWindow(nullptr);
    EXPECT_EQ(nAnswer, IDCANCEL);
    EXPECT_EQ(TakeGameCloses(), 0);

    g_Option.m_strName = savedName;
    g_SceneManager.m_nMenuChoice = nMenuChoice;
}

// Escape or Alt+F4 waiting for the window is the player's close of the Game: dropped with the
// other keys before a box of the game thread, it still closes the Game once the box is
// answered.
TEST_F(WindowRequests, ACloseKeyWaitingForTheWindowClosesTheGameAfterTheBox)
{
    const struct {
        const char* pszName;
        std::vector<WORD> keys;  // pressed in order, let go in reverse
    } cases[] = {
        {"Escape", {VK_ESCAPE}},
        {"Alt+F4", {VK_MENU, VK_F4}},
    };
    ShowWindow(m_hGame, SW_SHOW);
    SetBoxWindow(m_hGame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(TakesTheKeys(m_hGame));
        for (WORD vk : c.keys) SendKeyEvent(vk);
        for (auto it = c.keys.rbegin(); it != c.keys.rend(); ++it) SendKeyEvent(*it, KEYEVENTF_KEYUP);
        int nAnswer = 0;
        {
            KeyForTheNextDialog enter(VK_RETURN);
            RunAsGameThread([&] { nAnswer = MsgBox(nullptr, "続けますか？", "確認", MB_OKCANCEL); });
            EXPECT_TRUE(enter.Pressed());
        }
        EXPECT_EQ(nAnswer, IDOK);
        EXPECT_EQ(TakeGameCloses(), 1);
    }
    SetBoxWindow(nullptr);
}
