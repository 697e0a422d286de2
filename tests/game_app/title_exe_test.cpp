// The title menu of Game.exe on the sample, driven with real keys held as a player holds
// them: "しゅうりょう" closes the Game; "フリー" opens the real stage-file dialog in
// data\stg4\, and its cancel keeps the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game_project.h"
#include "message_box_watcher.h"
#include "system.h"
#include "temp_folder.h"
#include "version.h"
#include "window_search.h"

namespace {

// The Game's dialog of that title, waited for up to the time-out.
HWND WaitDialog(DWORD dwProcessId, const char* pszTitle, DWORD dwTimeout = 20000)
{
    const DWORD dwEnd = GetTickCount() + dwTimeout;
    while (static_cast<LONG>(dwEnd - GetTickCount()) > 0) {
        for (HWND hWnd : FindTopLevelWindows(dwProcessId, "#32770")) {
            char szTitle[128] = "";
            GetWindowTextA(hWnd, szTitle, sizeof(szTitle));
            if (std::string(szTitle) == pszTitle && IsWindowVisible(hWnd)) return hWnd;
        }
        PumpFor(50);
    }
    return nullptr;
}

// The sample with every title entry shown, the Game started on it and its title up.
class TitleOnTheGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScopedCurrentFolder current(m_project.m_folder.Path());
            g_nAppVersion = kBuildVersion;
            cEdSystem sys;
            ASSERT_TRUE(sys.Load("data\\System.dat"));
            for (cEdSysMenuItem& item : sys.m_vTitleMenu) item.m_bShow = 1;
            sys.m_bTitleImage = 0;
            ASSERT_TRUE(sys.Save("data\\System.dat"));
        }
        m_game = std::make_unique<GameProcess>(m_project, "", SW_SHOWNORMAL);
        m_boxes = std::make_unique<MessageBoxWatcher>(m_game->Id(), AnswerBoxes("エラー", IDOK));
        m_hWnd = m_game->WaitWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(WaitTitle()) << "no title screen";
    }
    void TearDown() override
    {
        if (m_boxes) {
            EXPECT_TRUE(m_boxes->Seen().empty()) << m_boxes->Seen()[0].text;
        }
        m_boxes.reset();
        m_game.reset();
    }

    // The title drawn: the window's client area no longer one colour; then the fade-in's time.
    bool WaitTitle()
    {
        for (int i = 0; i < 300; ++i) {
            int w = 0, h = 0;
            const std::vector<DWORD> shot = CaptureClient(m_hWnd, &w, &h);
            if (!shot.empty() && std::any_of(shot.begin(), shot.end(), [&](DWORD dw) { return dw != shot[0]; })) {
                PumpFor(1000);
                KeepScreenshot(CaptureClient(m_hWnd, &w, &h), w, h, "title_menu");
                return true;
            }
            PumpFor(100);
        }
        return false;
    }

    TestProject m_project{TestProject::FromSample{1}};
    std::unique_ptr<GameProcess> m_game;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    HWND m_hWnd = nullptr;
};

TEST_F(TitleOnTheGame, QuitClosesTheGame)
{
    HoldKey(m_hWnd, VK_UP);  // from the first row up to the last: "しゅうりょう"
    HoldKey(m_hWnd, 'Z');
    EXPECT_EQ(m_game->WaitExit(), 0) << "the Game did not close";
}

TEST_F(TitleOnTheGame, FreePlayOpensTheStageDialogAndItsCancelKeepsTheMenu)
{
    for (int i = 0; i < 3; ++i) HoldKey(m_hWnd, VK_DOWN);  // "フリー"
    HoldKey(m_hWnd, 'Z');
    HWND hDlg = WaitDialog(m_game->Id(), "ステージファイルの選択");
    ASSERT_NE(hDlg, nullptr) << "no stage-file dialog";
    SetForegroundWindow(hDlg);
    PumpFor(200);
    INPUT esc[2] = {};
    esc[0].type = esc[1].type = INPUT_KEYBOARD;
    esc[0].ki.wVk = esc[1].ki.wVk = VK_ESCAPE;
    esc[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, esc, sizeof(INPUT));
    for (int i = 0; i < 100 && IsWindow(hDlg); ++i) PumpFor(50);
    ASSERT_FALSE(IsWindow(hDlg));
    // The menu is still there with the cursor on "フリー": four up to "しゅうりょう" ends the Game.
    ASSERT_TRUE(IsWindow(m_hWnd)) << "the Game ended on the cancel";
    for (int i = 0; i < 4; ++i) HoldKey(m_hWnd, VK_UP);
    HoldKey(m_hWnd, 'Z');
    EXPECT_EQ(m_game->WaitExit(), 0) << "the Game did not close from its menu";
}

}  // namespace
