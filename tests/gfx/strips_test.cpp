/*
 * Checks the helpers that cut a picture into STRIPBLT pieces (destination x, y, size and source
 * sx, sy), along with the turn step and the digit layout for numbers. Each strip call fills the
 * given vector anew, so one vector is reused across calls and each expectation sees only the
 * latest result. The cases pin down worked positions and the edge cases where a zero or oversized
 * size yields nothing or a single unmoved strip.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "strips.h"

// Strips compare and print field by field.
inline bool operator==(const STRIPBLT& a, const STRIPBLT& b)
{
    // EXPECT_EQ on vectors of strips needs this, and all six fields must match.
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.sx == b.sx && a.sy == b.sy;
}

// Lets gtest print a failing strip as {x,y wxh from sx,sy}.
inline std::ostream& operator<<(std::ostream& os, const STRIPBLT& s)
{
    return os << "{" << s.x << "," << s.y << " " << s.w << "x" << s.h << " from " << s.sx << "," << s.sy << "}";
}

TEST(Strips, WaveOffsetsEachStripByTheSineOfItsRunningAngle)
{
    std::vector<STRIPBLT> strips;
    // Four columns: the running angles 90, 180, 270, 360 give offsets 10, 0, -10, 0.
    WaveStrips(&strips, 100, 50, 4, 3, 1, 10.0, 0, 5, 6, TRUE);
    // With one-pixel columns, sx steps with x (5 to 8) and sy stays 6. Only y moves, by amplitude
    // times sine: 50 + 10 = 60 and 50 - 10 = 40.
    EXPECT_EQ(strips, (std::vector<STRIPBLT>{{100, 60, 1, 3, 5, 6}, {101, 50, 1, 3, 6, 6},
                                             {102, 40, 1, 3, 7, 6}, {103, 50, 1, 3, 8, 6}}));
    // Two rows, two waves, starting at 45 degrees: (45 + 180) x 2 and (45 + 360) x 2.
    WaveStrips(&strips, 0, 0, 8, 2, 2, 4.0, 45, 0, 0, FALSE);
    // FALSE cuts one-row strips, so the offset goes to x instead. Both angles, 450 and 810, have
    // sine 1, so both rows sit at 0 + 4.
    EXPECT_EQ(strips, (std::vector<STRIPBLT>{{4, 0, 8, 1, 0, 0}, {4, 1, 8, 1, 0, 1}}));
    // A zero width leaves no strips at all.
    WaveStrips(&strips, 0, 0, 0, 5, 1, 4.0, 0, 0, 0, TRUE);
    EXPECT_TRUE(strips.empty());
}

TEST(Strips, SplitMovesAlternateStripsAndDropsTheRemainder)
{
    std::vector<STRIPBLT> strips;
    // Strips 3 wide alternate down and up by 2, so columns 10, 13 and 16 land at y 22, 18 and 22.
    // Ten columns hold three whole strips, and the last column is dropped.
    SplitStrips(&strips, 10, 20, 10, 4, 3, 2, 1, 1, TRUE);
    EXPECT_EQ(strips, (std::vector<STRIPBLT>{{10, 22, 3, 4, 1, 1}, {13, 18, 3, 4, 4, 1}, {16, 22, 3, 4, 7, 1}}));
    // FALSE makes rows 2 high that shift sideways: row 0 goes to x 13 and row 1 to x 7. The
    // incomplete fifth row is dropped.
    SplitStrips(&strips, 10, 20, 4, 5, 2, 3, 0, 0, FALSE);
    EXPECT_EQ(strips, (std::vector<STRIPBLT>{{13, 20, 4, 2, 0, 0}, {7, 22, 4, 2, 0, 2}}));
    // A strip wider than the picture leaves nothing.
    SplitStrips(&strips, 0, 0, 4, 5, 5, 3, 0, 0, TRUE);
    EXPECT_TRUE(strips.empty());
    // A zero or negative strip size gives one unmoved strip of the whole picture.
    for (int n : {0, -2}) {
        SplitStrips(&strips, 1, 2, 4, 5, n, 3, 6, 7, TRUE);
        EXPECT_EQ(strips, (std::vector<STRIPBLT>{{1, 2, 4, 5, 6, 7}})) << n;
    }
}

TEST(Strips, TurnNarrowsToTheCentreAndShowsTheOtherSide)
{
    struct Case {
        int nPhase, nMode;
        bool bDraw, bSecond;
        int x, y, w, h;
    };
    // For a 10x6 picture, mode 0 narrows the width about the centre (phase 3: x 3, width 4). It is
    // on the second side by phase 5 and full again at 9. Mode 1 does the same with height, and
    // mode 2 draws nothing.
    const Case cases[] = {
        {0, 0, true, false, 0, 0, 10, 6},  {3, 0, true, false, 3, 0, 4, 6},  {5, 0, true, true, 4, 0, 2, 6},
        {9, 0, true, true, 0, 0, 10, 6},   {15, 0, true, false, 4, 0, 2, 6}, {1, 1, true, false, 0, 1, 10, 4},
        {3, 1, true, true, 0, 2, 10, 2},   {0, 2, false, false, 0, 0, 10, 6},
    };
    for (const Case& c : cases) {
        const TURNSTEP s = TurnStep(0, 0, 10, 6, c.nPhase, c.nMode);
        EXPECT_EQ(s.bDraw, c.bDraw) << c.nPhase << " mode " << c.nMode;
        // The side and rectangle mean nothing when bDraw is false.
        if (!s.bDraw) continue;
        EXPECT_EQ(s.bSecond, c.bSecond) << c.nPhase << " mode " << c.nMode;
        EXPECT_EQ((std::vector<int>{s.x, s.y, s.w, s.h}), (std::vector<int>{c.x, c.y, c.w, c.h}))
            << c.nPhase << " mode " << c.nMode;
    }
    // A picture one pixel across in the turning direction is not drawn.
    EXPECT_FALSE(TurnStep(0, 0, 1, 6, 0, 0).bDraw);
    EXPECT_FALSE(TurnStep(0, 0, 6, 1, 0, 1).bDraw);
}

TEST(Strips, BurstPiecesCoverASquarePictureOnceAndMoveOutwards)
{
    std::vector<STRIPBLT> strips;
    // At distance 0 every piece is one row high and sits on its own source. The multiset and the
    // set of covered pixels must both reach n * n, so no pixel is missed or covered twice.
    for (int n : {4, 8}) {
        BurstStrips(&strips, 0, 0, n, n, 0, 0, 0);
        std::multiset<std::pair<int, int>> covered;
        for (const STRIPBLT& s : strips) {
            EXPECT_EQ(s.h, 1);
            EXPECT_EQ(s.x, s.sx);
            EXPECT_EQ(s.y, s.sy);
            for (int c = 0; c < s.w; ++c) covered.insert({s.sx + c, s.sy});
        }
        EXPECT_EQ(covered.size(), size_t(n * n)) << n;
        const std::set<std::pair<int, int>> distinct(covered.begin(), covered.end());
        EXPECT_EQ(distinct.size(), size_t(n * n)) << n;
    }
    // Distance 7: the top-left piece along the top edge (120 degrees) moves by (-3, -6), the
    // bottom-right piece along the right edge (330 degrees) by (6, 3).
    BurstStrips(&strips, 100, 100, 4, 4, 10, 20, 7);
    // The first piece is 2 wide from source (10, 20); 100 - 3 and 100 - 6 give 97, 94.
    EXPECT_EQ(strips.front(), (STRIPBLT{97, 94, 2, 1, 10, 20}));
    // The last piece is 1 wide from source (13, 23), so it starts at 103, 103 and moves to 109,
    // 106.
    EXPECT_EQ(strips.back(), (STRIPBLT{109, 106, 1, 1, 13, 23}));
    // A picture that is not square gives no pieces.
    BurstStrips(&strips, 0, 0, 4, 1, 0, 0, 7);
    EXPECT_TRUE(strips.empty());
}

TEST(Strips, NumbersFillTheirMinimumDigitsFromTheRight)
{
    struct Case {
        int nValue, nMinDigits;
        BOOL bCentre;
        int nFirstX;
        std::vector<int> digits;
    };
    // With slots 10 apart, 7 in three slots is right-aligned at x 20. Centring moves it by half of
    // the two empty slots, to 10. Values with more digits start at 0, and -5 comes out as a single
    // 0 in the last of two slots.
    const Case cases[] = {
        {7, 3, FALSE, 20, {7}},          {7, 3, TRUE, 10, {7}},  {12345, 3, FALSE, 0, {1, 2, 3, 4, 5}},
        {12, 3, TRUE, 5, {1, 2}},         {0, 1, FALSE, 0, {0}},  {-5, 2, FALSE, 10, {0}},
    };
    std::vector<DIGITPLACE> places;
    for (const Case& c : cases) {
        NumberDigits(&places, 0, 10, c.nValue, c.nMinDigits, c.bCentre);
        std::vector<int> digits;
        for (size_t k = 0; k < places.size(); ++k) {
            digits.push_back(places[k].nDigit);
            EXPECT_EQ(places[k].x, c.nFirstX + 10 * int(k)) << c.nValue;
        }
        EXPECT_EQ(digits, c.digits) << c.nValue;
    }
}
