// The stage scene of Game.exe on the sample's stage, driven with real keys: each key is held
// until the screen shows what it does, then let go, so that a slow machine only makes the
// test slower.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game_project.h"
#include "key_input.h"
#include "message_box_watcher.h"
#include "wait_until.h"

namespace {

constexpr int kMenuX = 264;  // the pause menu's left edge with the default texts
constexpr int kMenuY = 272;

// The pause menu window's dark blue.
bool IsMenuBlue(DWORD c)
{
    return (c & 0xFF) > 80 && (c >> 16 & 0xFF) < 50 && (c >> 8 & 0xFF) < 60;
}

bool IsGreen(DWORD c)
{
    return (c >> 8 & 0xFF) > 160 && (c >> 16 & 0xFF) < 110 && (c & 0xFF) < 110;
}

// The row of the pause menu whose cursor place shows the yellow cursor, or -1.
int CursorRow(const ScreenShot& s)
{
    if (!s.Covers(0, 0, 640, 480)) return -1;
    for (int row = 0; row < 3; ++row) {
        int nYellow = 0;
        for (int y = kMenuY + 16 * row; y < kMenuY + 16 * row + 16; ++y)
            for (int x = kMenuX; x < kMenuX + 16; ++x) {
                const DWORD c = s.At(x, y);
                nYellow += (c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 180 && (c & 0xFF) < 140;
            }
        if (nYellow >= 10) return row;
    }
    return -1;
}

class StageOnGameExe : public ::testing::TestWithParam<int> {
protected:
    const char* BackEnd() const { return GetParam() ? "Direct3D" : "DirectDraw"; }
    // Keeps the Game in front until its screen satisfies seen (at most dwTimeout ms).
    bool WaitScreen(const std::function<bool(const ScreenShot&)>& seen, DWORD dwTimeout, ScreenShot* pLast = nullptr)
    {
        return PumpUntil(
            [&] {
                SetForegroundWindow(m_hWnd);
                const ScreenShot s = CaptureClient(m_hWnd);
                if (pLast) *pLast = s;
                return seen(s);
            },
            dwTimeout, 100);
    }
    // Holds the key until the screen satisfies seen, then lets it go.
    bool HoldUntil(WORD vk, const std::function<bool(const ScreenShot&)>& seen, ScreenShot* pLast = nullptr)
    {
        SetForegroundWindow(m_hWnd);
        SendKeyEvent(vk);
        const bool bSeen = WaitScreen(seen, 60000, pLast);
        SendKeyEvent(vk, KEYEVENTF_KEYUP);
        return bSeen;
    }
    // Moves the pause menu's cursor to the row: one press a row, each read by a frame and let go
    // before the screen is read, so that the menu's repeat of a held direction never carries
    // the cursor past it; a row gone past is come back from. The last capture in *pLast.
    bool MovePauseCursor(int nTo, ScreenShot* pLast)
    {
        int nRow = -1;
        for (int nMoves = 0; nMoves < 8; ++nMoves) {
            if (!WaitScreen([&](const ScreenShot& s) { return (nRow = CursorRow(s)) >= 0; }, 60000, pLast)) return false;
            if (nRow == nTo) return true;
            const int nFrom = nRow;
            if (!HoldKey(m_hWnd, nTo > nFrom ? VK_DOWN : VK_UP)) return false;
            if (!WaitScreen([&](const ScreenShot& s) { return CursorRow(s) >= 0 && CursorRow(s) != nFrom; }, 60000, pLast))
                return false;
        }
        return false;
    }

    HWND m_hWnd = nullptr;
};

// Test play of one stage: the pause menu stands at (264, 272) with the cursor on "つづける";
// "リトライ" plays the stage again, and "しゅうりょう" closes the Game, leaving no error in
// its report.
TEST_P(StageOnGameExe, QuittingFromThePauseMenuInTestPlayClosesTheGame)
{
    TestProject project(TestProject::FromSample{GetParam()});
    GameProcess game(project, "data\\stg4\\Sample.stg4_410", SW_SHOWNORMAL);
    MessageBoxWatcher boxes(game.Id(), AnswerBoxes(nullptr, IDOK));
    m_hWnd = game.WaitWindow();
    ASSERT_NE(m_hWnd, nullptr);
    // The stage is drawn in full: the status bar's HP gauge is green.
    ScreenShot shot;
    ASSERT_TRUE(WaitScreen([](const ScreenShot& s) { return IsGreen(s.At(330, 10)); }, 60000, &shot));
    KeepScreenshot(shot, std::string("stage_play_") + BackEnd());

    ASSERT_TRUE(HoldUntil(VK_SPACE, [](const ScreenShot& s) { return CursorRow(s) >= 0; }, &shot)) << "no pause menu";
    EXPECT_EQ(CursorRow(shot), 1);
    EXPECT_TRUE(IsMenuBlue(shot.At(kMenuX + 2, kMenuY + 2)));
    EXPECT_FALSE(IsMenuBlue(shot.At(kMenuX - 2, kMenuY + 2)));
    KeepScreenshot(shot, std::string("stage_pause_") + BackEnd());
    // "リトライ" plays the stage again from its start: the menu goes, the gauge shows.
    ASSERT_TRUE(MovePauseCursor(2, &shot));
    ASSERT_TRUE(HoldKey(m_hWnd, 'Z'));
    ASSERT_TRUE(WaitScreen([](const ScreenShot& s) { return CursorRow(s) < 0 && IsGreen(s.At(330, 10)); }, 60000))
        << "no play after the retry";
    ASSERT_TRUE(HoldUntil(VK_SPACE, [](const ScreenShot& s) { return CursorRow(s) >= 0; }, &shot)) << "no pause menu";
    ASSERT_TRUE(MovePauseCursor(0, &shot));

    SetForegroundWindow(m_hWnd);
    SendKeyEvent('Z');
    const int nExit = game.WaitExit();
    SendKeyEvent('Z', KEYEVENTF_KEYUP);
    EXPECT_EQ(nExit, 0);
    EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen()[0].caption << ": " << boxes.Seen()[0].text;
    for (const std::string& line : project.ReportLines()) EXPECT_NE(line.compare(0, 3, "err"), 0) << line;
}

INSTANTIATE_TEST_SUITE_P(BackEnds, StageOnGameExe, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
