#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "map_sampling.h"

namespace {

// A grid of 8 columns per row (shift 3) with the kinds given per cell; every other cell 0.
class cTableKinds : public cCellKinds {
public:
    cTableKinds(std::initializer_list<std::pair<const std::pair<int, int>, int>> kinds) : cCellKinds(3), m_Kinds(kinds) {}
    int KindAt(int nCol, int nRow) const override
    {
        const auto it = m_Kinds.find({nCol, nRow});
        return it == m_Kinds.end() ? 0 : it->second;
    }
    int Cell(int nCol, int nRow) const { return IndexOf(nCol, nRow); }

private:
    std::map<std::pair<int, int>, int> m_Kinds;
};

}  // namespace

TEST(MapSampling, TestPointsKeepNeighbouringPointsWithinOneCell)
{
    const struct {
        int w, h, n;
    } cases[] = {{1, 1, 0}, {2, 2, 1}, {32, 32, 1}, {33, 16, 2}, {32, 64, 3}, {96, 32, 4}, {16, 100, 4}};
    for (const auto& c : cases) EXPECT_EQ(c.n, EdgeTestPoints(c.w, c.h)) << c.w << "x" << c.h;
}

TEST(MapSampling, VerticalEdgeTakesTheFirstStrongestCell)
{
    // Left edge at x 40 (column 1) from y 0 to 95 (rows 0..2) with 3 extra points: y 0, 31, 63, 95.
    const struct {
        cTableKinds map;
        int nCol, nRow;
    } cases[] = {
        {{}, 1, 0},                                          // all empty: the first point
        {{{{1, 1}, 1}}, 1, 1},                               // the only solid cell
        {{{{1, 0}, 1}, {{1, 2}, 1}}, 1, 0},                  // equal kinds: the first point
        {{{{1, 0}, 1}, {{1, 2}, 2}}, 1, 2},                  // the higher kind
        {{{{1, 0}, 200}, {{1, 1}, 0}}, 1, 1},                // kinds compare as signed bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.map.Cell(c.nCol, c.nRow), SampleLineCell(c.map, 3, 40, 0, 40, 95));
    }
    // Point 31 of the edge lies in row 0: with one extra point only the ends (rows 0 and 2).
    const cTableKinds middleOnly = {{{1, 1}, 1}};
    EXPECT_EQ(middleOnly.Cell(1, 1), SampleLineCell(middleOnly, 3, 40, 0, 40, 95));
    EXPECT_EQ(middleOnly.Cell(1, 0), SampleLineCell(middleOnly, 1, 40, 0, 40, 95));
}

TEST(MapSampling, HorizontalEdgePrefersTheCellNearestTheMiddle)
{
    // Bottom edge at y 70 (row 2) from x 0 to 95 with 4 extra points: x 0, 23, 47, 71, 95;
    // the middle is 47 (column 1).
    const struct {
        cTableKinds map;
        int nCol;
    } cases[] = {
        {{{{0, 2}, 1}, {{1, 2}, 1}, {{2, 2}, 1}}, 1},  // all solid: the middle
        {{{{0, 2}, 1}, {{2, 2}, 1}}, 0},               // 23 and 71 equally near: the first
        {{{{0, 2}, 1}, {{2, 2}, 2}}, 2},               // the higher kind wins over nearness
        {{{{2, 2}, 1}}, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map.Cell(c.nCol, 2), SampleLineCell(c.map, 4, 0, 70, 95, 70));
    // No points, or a slanted pair of points: cell 0.
    const cTableKinds solid = {{{2, 2}, 1}};
    EXPECT_EQ(0, SampleLineCell(solid, -1, 0, 70, 95, 70));
    EXPECT_EQ(0, SampleLineCell(solid, 4, 0, 70, 95, 71));
}

TEST(MapSampling, FootCellIsTheSolidOneNearestTheMiddleOfTheFeet)
{
    // Feet from x 16 to 79 (width 64) at y 100 (row 3): 3 extra points give 5 points,
    // 16, 32, 48, 64 and 79 (columns 0, 1, 1, 2, 2); the middle is 47.
    const struct {
        cTableKinds map;
        int nCol;
    } cases[] = {
        {{{{0, 3}, 1}}, 0},                            // one solid, one empty: the solid one
        {{{{0, 3}, 1}, {{2, 3}, 1}}, 2},               // 64 is nearer the middle than 16
        {{{{0, 3}, 1}, {{1, 3}, 1}, {{2, 3}, 1}}, 1},
        {{{{0, 3}, 2}, {{2, 3}, 1}}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map.Cell(c.nCol, 3), SampleFootCell(c.map, 3, 16, 79, 100, 64));
    // An even count of extra points adds one point, an odd one two; no extra points still
    // sample both ends (no division by zero).
    const cTableKinds rightEnd = {{{2, 3}, 1}};
    EXPECT_EQ(rightEnd.Cell(2, 3), SampleFootCell(rightEnd, 0, 16, 79, 100, 64));
    EXPECT_EQ(rightEnd.Cell(2, 3), SampleFootCell(rightEnd, 2, 16, 79, 100, 64));
}

TEST(MapSampling, CornerCellIsTheFirstStrongestCorner)
{
    const struct {
        cTableKinds map;
        int nCol, nRow;
    } cases[] = {
        {{}, 1, 1},                                  // all empty: the first corner
        {{{{4, 1}, 1}}, 4, 1},                       // top right
        {{{{1, 5}, 1}, {{4, 5}, 1}}, 1, 5},          // bottom left before bottom right
        {{{{4, 1}, 1}, {{1, 5}, 2}}, 1, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map.Cell(c.nCol, c.nRow), SampleCornerCell(c.map, 1, 1, 4, 5));
}

TEST(MapSampling, SideTestsByKindControlAndBlockMode)
{
    const struct {
        int nKind;
        BOOL bPlayer, bDies;
        eSideHit result;
    } cases[] = {
        {0, TRUE, FALSE, kSideFree},   {0, FALSE, TRUE, kSideFree},   {1, TRUE, FALSE, kSideSolid},
        {1, FALSE, FALSE, kSideSolid}, {1, TRUE, TRUE, kSideDeath},   {1, FALSE, TRUE, kSideDeath},
        {2, TRUE, FALSE, kSideDeath},  {2, FALSE, FALSE, kSideSolid}, {2, FALSE, TRUE, kSideDeath},
        {3, TRUE, FALSE, kSideFree},   {-56, FALSE, TRUE, kSideFree},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, ClassifySide(c.nKind, c.bPlayer, c.bDies)) << c.nKind << c.bPlayer << c.bDies;
    }
    // The left edge moves past the next cell boundary, the right edge back before its cell,
    // each by whole dots.
    EXPECT_DOUBLE_EQ(512.75, PushLeftEdgeOut(509.75));
    EXPECT_DOUBLE_EQ(480.25, PushRightEdgeOut(482.25, 513.25));
}
