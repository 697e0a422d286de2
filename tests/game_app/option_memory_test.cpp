// Game.exe on a fresh sample, on both back ends: the options opened from the title and left
// with cancel, round after round, keep the Game's memory flat (leaving the options restarts
// the music; a restart that unloaded Vox.dll and loaded it again left part of the library's
// memory behind each time). After a few rounds of warm-up the private memory the Game has
// committed (written or not: a buffer allocated and never filled shows too) is read at the
// title after each round. The private memory written is not a measure here: under 64-bit Wine
// with Direct3D it counts what the display's driver holds as well, which steps by whole
// 640 x 480 surfaces (1,200 KB) from one reading to the next on a Game that keeps nothing.
// The rounds go in groups of three, each group's low point stands for it, and the growth is
// the median of the rises from one group's low point to the next: a leak raises every group, a
// one-time step (a late warm-up, or 600 KB once seen on a loaded machine) one or two. A leak
// shows only once it has filled the free memory the Game's heaps keep, which bounds the
// smallest leak these rounds catch (kSeenGrowthPerRoundKb).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game_driver.h"
#include "process_memory.h"

namespace {

constexpr int kWarmUpRounds = 5, kGroups = 8, kGroupRounds = 3;
// The growth per round the reading may show, in kilobytes: the reloaded library showed 64 on
// both back ends (x86_64). The C runtime's heap keeps about 250 KB free after start-up, which
// a leak fills before the heap commits more (64 KB at a time): over these rounds a leak of
// 20 KB a round or more fails on both back ends (21 committed, on i686), and one of 10 KB,
// still filling that memory, passes (0 committed).
constexpr double kSeenGrowthPerRoundKb = 6;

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
    return game.PressUntil("options opened", 'Z', [&] { return ShowsChange(TitleTop(game), top); }) &&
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
    return game.PressUntil("options left", 'X', [&] { return ShowsChange(game.Capture().pixels, screen); }) &&
           game.WaitTitle() &&
           game.WaitFor("title cursor on the options", [&] { return TitleCursorRow(game.Capture().pixels) == kTitleOptions; });
}

double Kilobytes(SIZE_T nBytes) { return static_cast<double>(nBytes) / 1024.0; }

// The readings in kilobytes, one after another.
std::string KilobyteList(const std::vector<SIZE_T>& readings)
{
    std::string list;
    for (SIZE_T n : readings) list += " " + std::to_string(static_cast<long>(Kilobytes(n)));
    return list;
}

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
    std::vector<SIZE_T> committed;
    for (int i = 0; i < kGroups * kGroupRounds; ++i) {
        ASSERT_TRUE(OpenOptions(game) && LeaveOptions(game)) << "round " << i;
        SIZE_T nCommitted = 0;
        ASSERT_TRUE(ReadCommittedPrivateBytes(game.Process(), &nCommitted));
        committed.push_back(nCommitted);
    }
    const double dCommittedPerRound = GrowthPerRound(committed);
    EXPECT_LT(dCommittedPerRound, kSeenGrowthPerRoundKb)
        << "visits of the options keep memory; KB committed at the title after each round:" << KilobyteList(committed);
    EXPECT_EQ(QuitFromTitle(game, kTitleOptions), 0);
    EXPECT_TRUE(game.Boxes().empty()) << game.Boxes()[0].text;
    printf("title and options: %.1f KB committed per round over %d rounds, %.1f s\n", dCommittedPerRound,
           kGroups * kGroupRounds, (GetTickCount() - dwStart) / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, OptionMemory, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param ? "Direct3D" : "DirectDraw");
                         });

}  // namespace
