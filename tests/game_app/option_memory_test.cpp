// Game.exe on a fresh sample, on both back ends: the options opened from the title and left
// with cancel, round after round, keep the Game's memory flat (leaving the options restarts
// the music; a restart that unloaded Vox.dll and loaded it again left part of the library's
// memory behind each time). After a few rounds of warm-up the memory is read at the title after
// each round; the rounds go in groups of three, each group's low point stands for it (a
// reading may hold a surface that comes and goes), and the growth is the median of the rises
// from one group's low point to the next: a leak raises every group, a one-time step (a late
// warm-up, or 600 KB once seen on a loaded machine) one or two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game_driver.h"
#include "process_memory.h"

namespace {

constexpr int kWarmUpRounds = 5, kGroups = 8, kGroupRounds = 3;
// What one round may add, in kilobytes: the reloaded library added 17 to 20 of them on i686.
constexpr double kRoundGrowthKb = 6;

// The options' cursor column.
constexpr int kOptionCursorX = 48, kOptionCursorY = 96, kOptionCursorW = 16, kOptionCursorH = 96;

// The title's top, which its fade-out changes.
std::vector<DWORD> TitleTop(const GameDriver& game)
{
    return game.Capture().Rect(0, 0, 640, 200);
}

// Decide on "オプション" until the title starts to fade out, then the options' cursor in
// full colour (their fade-in is over).
bool OpenOptions(GameDriver& game)
{
    const std::vector<DWORD> top = TitleTop(game);
    return game.PressUntil("options opened", 'Z', [&] { return TitleTop(game) != top; }) &&
           game.WaitFor("options shown", [&] {
               return ShowsCursorIn(game.Capture().pixels, kOptionCursorX, kOptionCursorY, kOptionCursorW,
                                    kOptionCursorH);
           });
}

// Cancel until the options start to fade out, then the title with its cursor back on
// "オプション".
bool LeaveOptions(GameDriver& game)
{
    const std::vector<DWORD> screen = game.Capture().pixels;
    return game.PressUntil("options left", 'X', [&] { return game.Capture().pixels != screen; }) &&
           game.WaitTitle() &&
           game.WaitFor("title cursor on the options", [&] { return TitleCursorRow(game.Capture().pixels) == kTitleOptions; });
}

double Kilobytes(SIZE_T nBytes) { return static_cast<double>(nBytes) / 1024.0; }

// The median rise from one group's low point to the next, per round, in kilobytes.
double GrowthPerRound(const std::vector<SIZE_T>& readings)
{
    std::vector<double> lows, rises;
    for (size_t i = 0; i + kGroupRounds <= readings.size(); i += kGroupRounds)
        lows.push_back(Kilobytes(*std::min_element(readings.begin() + i, readings.begin() + i + kGroupRounds)));
    for (size_t i = 1; i < lows.size(); ++i) rises.push_back(lows[i] - lows[i - 1]);
    std::nth_element(rises.begin(), rises.begin() + rises.size() / 2, rises.end());
    return rises[rises.size() / 2] / kGroupRounds;
}

class OptionMemory : public ::testing::TestWithParam<int> {};

TEST_P(OptionMemory, VisitsOfTheOptionsFromTheTitleKeepTheGamesMemoryFlat)
{
    const DWORD dwStart = GetTickCount();
    TestProject project(TestProject::FromSample{GetParam()});
    GameDriver game(project);
    ASSERT_NE(game.WaitWindow(), nullptr);
    ASSERT_TRUE(game.WaitTitle());
    ASSERT_TRUE(MoveTitleCursor(game, kTitleNewGame, kTitleOptions));
    for (int i = 0; i < kWarmUpRounds; ++i) ASSERT_TRUE(OpenOptions(game) && LeaveOptions(game)) << "warm-up round " << i;
    std::vector<SIZE_T> readings;
    for (int i = 0; i < kGroups * kGroupRounds; ++i) {
        ASSERT_TRUE(OpenOptions(game) && LeaveOptions(game)) << "round " << i;
        SIZE_T nBytes = 0;
        ASSERT_TRUE(ReadPrivateBytes(game.Process(), &nBytes));
        readings.push_back(nBytes);
    }
    const double dPerRound = GrowthPerRound(readings);
    std::string all;
    for (SIZE_T n : readings) all += " " + std::to_string(static_cast<long>(Kilobytes(n)));
    EXPECT_LT(dPerRound, kRoundGrowthKb) << "KB at the title after each round:" << all;
    EXPECT_EQ(QuitFromTitle(game, kTitleOptions), 0);
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    printf("title and options: %.1f KB per round over %d rounds, %.1f s\n", dPerRound, kGroups * kGroupRounds,
           (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, OptionMemory, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
