/*
 * Checks cAnimePlayer by loading timelines of ANIMEFRAME triples and comparing what each Next tick
 * returns with an expected list. A frame whose third field is 1 refuses an unforced SetAnime or
 * RestartAnime, and a forced one takes effect at once. Built-in tables are null-terminated arrays
 * of frame arrays, and each frame array ends at its first marker. The ReportFixture base collects
 * reports and posted closes, so valid timelines can be shown to stay silent and a jump to a
 * missing animation can be shown to be reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animeplayer.h"
#include "report_fixture.h"

namespace {

// Copies each std::vector timeline into a cVector, because SetAnimations takes
// cVector<cVector<ANIMEFRAME>>.
cVector<cVector<ANIMEFRAME>> Timelines(std::vector<std::vector<ANIMEFRAME>> animes)
{
    cVector<cVector<ANIMEFRAME>> result;
    for (auto& timeline : animes) result.push_back(cVector<ANIMEFRAME>(timeline.begin(), timeline.end()));
    return result;
}

// Calls Next nTicks times and keeps each returned value in order, so a whole run compares against
// one list.
std::vector<int> Play(cAnimePlayer& player, int nTicks)
{
    std::vector<int> values;
    for (int i = 0; i < nTicks; ++i) values.push_back(player.Next());
    return values;
}

}  // namespace

// Timelines and the values that Next gives tick by tick. Guarded accesses stay silent: no
// bad index is reported while any of them plays.
class AnimePlayer : public ReportFixture {};

TEST_F(AnimePlayer, TimelinesWithTheirMarkers)
{
    struct Case {
        const char* pszName;
        std::vector<std::vector<ANIMEFRAME>> animes;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"loop", {{{5, 2, 0}, {6, 2, 0}, {-2, 0, 0}}}, {5, 6, 6, 5, 5, 6, 6, 5}},
        {"hold on the last picture", {{{5, 1, 0}, {6, 2, 0}, {-1, 0, 0}}}, {6, 6, 6, 6, 6}},
        {"jump to animation 1", {{{5, 1, 0}, {-3, 1, 0}}, {{8, 2, 0}, {9, 2, 0}, {-2, 0, 0}}}, {8, 8, 9, 9, 8}},
        {"a lone hold marker stays at frame 0", {{{-1, 0, 0}}}, {-1, -1, -1}},
        {"end marker stays on the marker", {{{5, 1, 0}, {-4, 0, 0}}}, {-4, -4, -4}},
        {"no marker: the last frame stays", {{{5, 1, 0}, {6, 1, 0}}}, {6, 6, 6}},
        {"duration 0 steps on at once", {{{5, 0, 0}, {6, 0, 0}, {7, 3, 0}, {-2, 0, 0}}}, {6, 7, 7, 7, 5}},
    };
    for (const Case& c : cases) {
        // A new player for each case, so no frame index or tick count carries over from the case
        // before.
        cAnimePlayer player;
        player.SetAnimations(Timelines(c.animes));
        EXPECT_EQ(Play(player, static_cast<int>(c.expected.size())), c.expected) << c.pszName;
    }
    // Checked once after all the cases, so a report from any case fails the test.
    EXPECT_TRUE(ReportLines().empty());
    EXPECT_EQ(TakePostedCloses(), 0);
}

TEST_F(AnimePlayer, EmptyPlayerGivesZero)
{
    cAnimePlayer player;
    EXPECT_EQ(player.Next(), 0);
}

// Frame 0 of animation 0 has the no-interrupt flag, which makes an unforced change refuse with 0
// and leave animation 0 running.
TEST_F(AnimePlayer, NoInterruptFrameRefusesAnUnforcedChange)
{
    cAnimePlayer player;
    player.SetAnimations(Timelines({{{5, 3, 1}, {6, 3, 0}}, {{7, 3, 0}}, {{8, 3, 0}}, {{9, 3, 0}}}));
    player.Next();
    EXPECT_EQ(player.RestartAnime(3, FALSE), 0);
    EXPECT_EQ(player.GetAnime(), 0);
    EXPECT_EQ(player.Next(), 5);
    // A forced restart ignores the flag, returns 1 and sets the value to frame 0 of animation 3
    // (9) before any further Next.
    EXPECT_EQ(player.RestartAnime(3, TRUE), 1);
    EXPECT_EQ(player.GetValue(), 9);
}

TEST_F(AnimePlayer, SetAnimeKeepsARunningAnimationRestartAnimeRewindsIt)
{
    cAnimePlayer player;
    player.SetAnimations(Timelines({{{5, 2, 0}, {6, 2, 0}, {-2, 0, 0}}}));
    // After ticks giving 5, 6, 6, frame 1 has used all of its duration of 2.
    Play(player, 3);  // frame 1, one tick into it
    EXPECT_EQ(player.SetAnime(0, FALSE), 1);
    EXPECT_EQ(player.Next(), 5) << "the tick counter was kept: frame 1 ended";
    Play(player, 2);
    EXPECT_EQ(player.RestartAnime(0, FALSE), 1);
    EXPECT_EQ(player.GetFrame(), 0);
    EXPECT_EQ(player.Next(), 5);
}

TEST_F(AnimePlayer, BuiltInTablesEndAtTheirFirstMarker)
{
    // The 99 frame after the loop marker must never be shown, because reading stops at the first
    // marker.
    const ANIMEFRAME stand[] = {{1, 2, 0}, {-2, 0, 0}, {99, 99, 99}};
    const ANIMEFRAME walk[] = {{2, 1, 1}, {3, 1, 0}, {-3, 0, 0}};
    // The null entry ends the table, so it holds two animations.
    const ANIMEFRAME* const table[] = {stand, walk, nullptr};
    cAnimePlayer player;
    player.SetAnimationTable(table);
    EXPECT_EQ(player.SetAnime(1, TRUE), 1);
    EXPECT_EQ(Play(player, 5), (std::vector<int>{3, 1, 1, 1, 1}));
    // Passing a null table leaves the loaded animations and the current one as they were.
    player.SetAnimationTable(nullptr);
    EXPECT_EQ(player.GetAnime(), 0) << "a null table changes nothing";
    EXPECT_EQ(player.SetAnime(1, TRUE), 1);
    EXPECT_EQ(player.RestartAnime(0, FALSE), 0) << "frame 0 of the walk has the no-interrupt flag";
}

TEST_F(AnimePlayer, JumpToAMissingAnimationIsAReportedBadIndex)
{
    cAnimePlayer player;
    // The marker -3 jumps to the animation named in its second field (7), but only animation 0
    // exists.
    player.SetAnimations(Timelines({{{5, 1, 0}, {-3, 7, 0}}}));
    player.Next();
    EXPECT_FALSE(ReportLines().empty());
    EXPECT_GE(TakePostedCloses(), 1);
}
