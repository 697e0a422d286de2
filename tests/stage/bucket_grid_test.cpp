// The grid of buckets: a query offers exactly the objects whose boxes overlap, in the order the
// objects were added and each once, whatever the boxes (large, reversed, outside, not finite).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "bucket_grid.h"

namespace {

struct OBJ {
    CONTACTBOX box;
};

// A small generator of its own, so that the boxes are the same on every run.
class cBoxes {
public:
    double Next(double dSpan)
    {
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_nState >> 11) / static_cast<double>(1ULL << 53) * dSpan;
    }
    CONTACTBOX Box(double dSpan, double dSize)
    {
        const double x = Next(dSpan) - 200, y = Next(dSpan) - 200;
        return {x, y, x + Next(dSize), y + Next(dSize)};
    }

private:
    uint64_t m_nState = 12345;
};

std::vector<int> Offered(cBucketGrid<OBJ>& grid, std::vector<OBJ>& objs, const CONTACTBOX& box)
{
    std::vector<int> out;
    grid.ForEach(box, [&](OBJ& o) {
        out.push_back(static_cast<int>(&o - objs.data()));
        return false;
    });
    return out;
}

void Build(cBucketGrid<OBJ>& grid, std::vector<OBJ>& objs)
{
    grid.Begin();
    for (OBJ& o : objs) grid.Add(&o, o.box);
    grid.End();
}

// The overlapping objects and only they are offered, in order with no repeats.
void ExpectFindsAllInOrder(cBucketGrid<OBJ>& grid, std::vector<OBJ>& objs, const CONTACTBOX& q)
{
    std::vector<int> overlapping;
    for (size_t i = 0; i < objs.size(); ++i) {
        if (BoxesOverlap(objs[i].box, q)) overlapping.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(Offered(grid, objs, q), overlapping) << "for the box at " << q.x << ", " << q.y;
}

TEST(BucketGrid, OffersEveryOverlappingObjectInOrderOnce)
{
    cBoxes gen;
    std::vector<OBJ> objs;
    for (int i = 0; i < 600; ++i) objs.push_back({gen.Box(3000, 40)});
    for (int i = 0; i < 10; ++i) objs.insert(objs.begin() + i * 50, {gen.Box(3000, 1500)});  // kept apart
    objs.push_back({{900, 900, 800, 800}});  // reversed
    const double inf = std::numeric_limits<double>::infinity();
    objs.push_back({{-inf, 10, 20, 30}});
    objs.push_back({{10, 10, 20, std::numeric_limits<double>::quiet_NaN()}});
    cBucketGrid<OBJ> grid;
    Build(grid, objs);
    for (int i = 0; i < 400; ++i) ExpectFindsAllInOrder(grid, objs, gen.Box(3400, i % 2 ? 5 : 120));
    for (const CONTACTBOX& q : std::vector<CONTACTBOX>{{-5000, -5000, -4000, -4000},  // beyond every edge
                                                       {9000, 9000, 9500, 9500},
                                                       {850, 850, 850, 850},  // a point in the reversed box
                                                       {120, 300, 100, 280},  // a reversed query
                                                       {-inf, -inf, inf, inf}}) {
        ExpectFindsAllInOrder(grid, objs, q);
    }
    // A query that is not a number overlaps nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ExpectFindsAllInOrder(grid, objs, {nan, 0, 10, 10});
}

TEST(BucketGrid, EmptyAndSinglePlaceGrids)
{
    std::vector<OBJ> objs;
    cBucketGrid<OBJ> grid;
    Build(grid, objs);
    EXPECT_TRUE(Offered(grid, objs, {0, 0, 100, 100}).empty());
    objs.assign(5, OBJ{{32, 32, 63, 63}});
    Build(grid, objs);
    EXPECT_EQ(Offered(grid, objs, {40, 40, 40, 40}), (std::vector<int>{0, 1, 2, 3, 4}));
    ExpectFindsAllInOrder(grid, objs, {63, 63, 90, 90});
}

TEST(BucketGrid, AQueryKeepsItsObjectsWhileTheCallbackQueriesAndRebuilds)
{
    std::vector<OBJ> objs;
    for (int i = 0; i < 20; ++i) objs.push_back({{i * 10.0, 0, i * 10.0 + 15, 15}});
    cBucketGrid<OBJ> grid;
    Build(grid, objs);
    std::vector<int> outer, inner;
    grid.ForEach({0, 0, 200, 15}, [&](OBJ& o) {
        outer.push_back(static_cast<int>(&o - objs.data()));
        if (outer.size() == 3) {
            inner = Offered(grid, objs, {100, 0, 100, 0});
            objs[19].box = {-1000, -1000, -990, -990};
            Build(grid, objs);  // the objects are the same, their boxes moved
        }
        return outer.size() == 15;
    });
    std::vector<int> expected;
    for (int i = 0; i < 15; ++i) expected.push_back(i);
    EXPECT_EQ(outer, expected);
    EXPECT_EQ(inner, (std::vector<int>{9, 10}));
}

}  // namespace
