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

struct Screen {
    std::vector<DWORD> pixels;
    int w = 0, h = 0;
    DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y * w + x)]; }
};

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
int CursorRow(const Screen& s)
{
    if (s.w < 640 || s.h < 480) return -1;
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
    Screen Capture()
    {
        Screen s;
        s.pixels = CaptureClient(m_hWnd, &s.w, &s.h);
        return s;
    }
    // Keeps the Game in front until its screen satisfies seen (at most dwTimeout ms).
    bool WaitScreen(const std::function<bool(const Screen&)>& seen, DWORD dwTimeout, Screen* pLast = nullptr)
    {
        return PumpUntil(
            [&] {
                SetForegroundWindow(m_hWnd);
                const Screen s = Capture();
                if (pLast) *pLast = s;
                return seen(s);
            },
            dwTimeout, 100);
    }
    // Holds the key until the screen satisfies seen, then lets it go.
    bool HoldUntil(WORD vk, const std::function<bool(const Screen&)>& seen, Screen* pLast = nullptr)
    {
        SetForegroundWindow(m_hWnd);
        SendKeyEvent(vk);
        const bool bSeen = WaitScreen(seen, 60000, pLast);
        SendKeyEvent(vk, KEYEVENTF_KEYUP);
        return bSeen;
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
    Screen shot;
    ASSERT_TRUE(WaitScreen([](const Screen& s) { return s.w == 640 && IsGreen(s.At(330, 10)); }, 60000, &shot));
    KeepScreenshot(shot.pixels, shot.w, shot.h, std::string("stage_play_") + BackEnd());

    ASSERT_TRUE(HoldUntil(VK_SPACE, [](const Screen& s) { return CursorRow(s) >= 0; }, &shot)) << "no pause menu";
    EXPECT_EQ(CursorRow(shot), 1);
    EXPECT_TRUE(IsMenuBlue(shot.At(kMenuX + 2, kMenuY + 2)));
    EXPECT_FALSE(IsMenuBlue(shot.At(kMenuX - 2, kMenuY + 2)));
    KeepScreenshot(shot.pixels, shot.w, shot.h, std::string("stage_pause_") + BackEnd());
    // "リトライ" plays the stage again from its start.
    for (int i = 0; i < 5 && CursorRow(shot) != 2; ++i)
        HoldUntil(VK_DOWN, [](const Screen& s) { return CursorRow(s) != 1 && CursorRow(s) >= 0; }, &shot);
    ASSERT_EQ(CursorRow(shot), 2);
    ASSERT_TRUE(HoldUntil('Z', [](const Screen& s) { return IsGreen(s.At(330, 10)); })) << "no play after the retry";
    ASSERT_TRUE(HoldUntil(VK_SPACE, [](const Screen& s) { return CursorRow(s) >= 0; }, &shot)) << "no pause menu";
    // Up to "しゅうりょう"; a held key repeats, so it is pressed again until the cursor is there.
    for (int i = 0; i < 5 && CursorRow(shot) != 0; ++i)
        HoldUntil(VK_UP, [](const Screen& s) { return CursorRow(s) != 1 && CursorRow(s) >= 0; }, &shot);
    ASSERT_EQ(CursorRow(shot), 0);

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
