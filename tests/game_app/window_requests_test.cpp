// The main window's sound and music requests, on the Game's own window procedure with
// DirectSound and the Ogg player of Vox.dll.
#include <gtest/gtest.h>

#include <atomic>

#include "database.h"
#include "game_globals.h"
#include "system.h"
#include "game_wnd.h"
#include "report_fixture.h"
#include "test_audio.h"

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
        m_hGame = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                  wc.hInstance, nullptr);
        g_hMainWnd = m_hGame;
        SetCloseStyle(eCloseStyle::Post);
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
        g_Music.UnInit();
        DS_UnInit();
        g_hMainWnd = m_hWnd;
        // The window's own destruction would post WM_QUIT; it goes with the test's thread.
        SetWindowLongPtrA(m_hGame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
        DestroyWindow(m_hGame);
        ReportFixture::TearDown();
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

std::atomic<int> s_nWorkerStep{0};

unsigned __stdcall RequestingWorker(void*)
{
    s_nWorkerStep = 1;
    Sleep(50);
    SendMessageA(g_hMainWnd, kMsgChooseStage, 0, 0);
    s_nWorkerStep = 2;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    }
    s_nWorkerStep = 3;
    return 1;
}

// The close waits for the game thread while answering what it sends: a thread blocked in a
// request ends by itself instead of being terminated.
TEST_F(WindowRequests, CloseAnswersTheRequestOfTheThreadItStops)
{
    g_bDialogDone = 0;
    g_bDialogResult = 1;
    ASSERT_TRUE(thGame.Create(RequestingWorker, nullptr));
    while (s_nWorkerStep == 0) Sleep(1);
    SendMessageA(m_hGame, WM_CLOSE, 0, 0);
    EXPECT_EQ(s_nWorkerStep, 3);
    EXPECT_EQ(g_bDialogDone, 1);
    EXPECT_EQ(g_bDialogResult, 0);
    EXPECT_FALSE(IsWindow(m_hGame));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
