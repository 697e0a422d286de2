#include <gtest/gtest.h>

#include "fx_move.h"
#include "fx_pictures.h"

TEST(Lens, LengthRefusesNegativeAndEmptyLenses)
{
    struct Case {
        int nRadius, nDistance, expected;
    };
    const Case cases[] = {
        {3, 4, 5}, {4, 3, 5}, {0, 5, 0}, {-1, 3, 0}, {3, -1, 0}, {1, 100, 0}, {3, 0, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FxLensLength(c.nRadius, c.nDistance), c.expected) << c.nRadius << " " << c.nDistance;
    }
}

TEST(Lens, MagnifiesTheCentreAndMeetsTheSurroundingsAtTheRim)
{
    // Radius 3, distance 4, L 5. Along the centre row the column offsets j map to
    // t(j x 4 / sqrt(25 - j^2) + 0.5): -3 -> -2, -2 -> -1, -1 -> 0, 0 -> 0, 1 -> 1, 2 -> 2, 3 -> 3.
    cPicture<BYTE> src(9, 9), dst(9, 9, 200);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) src.At(c, r) = BYTE(10 * r + c);
    }
    FxLens(dst.View(), 4, 4, 3, 4, src.View(), 4, 4, 9, 9, Format8(255));
    EXPECT_EQ(dst.Row(4), (std::vector<BYTE>{200, 42, 43, 44, 44, 45, 46, 47, 200}));
    // Outside the disc nothing changes: (3, 3) from the centre is beyond radius 3.
    EXPECT_EQ(dst.At(1, 1), 200);
    EXPECT_EQ(dst.At(7, 7), 200);
    // The same mapping down the centre column.
    EXPECT_EQ(dst.At(4, 1), 24);
    EXPECT_EQ(dst.At(4, 3), 44);
}

TEST(Lens, KeySourcesAndSourcesOutsideTheViewAreNotWritten)
{
    cPicture<DWORD> src(5, 5, 0x00000007), dst(5, 5, 1);
    src.At(2, 2) = 0x00FF00FF;
    FxLens(dst.View(), 2, 2, 2, 1, src.View(), 2, 2, 5, 5, Format32());
    EXPECT_EQ(dst.At(2, 2), 1u);   // its source is the key
    EXPECT_EQ(dst.At(2, 0), 7u);

    // A view of 3 x 3: sources beyond it leave their pixels alone.
    cPicture<DWORD> dst2(5, 5, 1);
    FxLens(dst2.View(), 2, 2, 2, 1, src.View(), 2, 2, 3, 3, Format32());
    EXPECT_EQ(dst2.At(4, 2), 1u);
    EXPECT_EQ(dst2.At(2, 0), 7u);
}

namespace {

// The 3 x 3 picture 1 .. 9 turned about its centre, landing at (2, 2) of a 5 x 5 picture.
template <class T>
cPicture<T> Turned(int nAngle, int nFlag, T key, const FXFORMAT& fmt)
{
    cPicture<T> src(3, 3), dst(5, 5, 99);
    src.Set({1, 2, 3, 4, 5, 6, 7, 8, key});
    FxRotate(dst.View(), 2, 2, 3, 3, 1, 1, nAngle, src.View(), 0, 0, nFlag, fmt);
    return dst;
}

template <class T>
void ExpectRows(const cPicture<T>& pic, std::initializer_list<std::vector<T>> rows, const char* name)
{
    int r = 0;
    for (const auto& row : rows) EXPECT_EQ(pic.Row(r++), row) << name << " row " << r - 1;
}

}  // namespace

TEST(Rotate, TurnsClockwiseAboutTheCentreAtEveryDepth)
{
    const std::vector<BYTE> blank8(5, 99);
    ExpectRows(Turned<BYTE>(0, 1, 9, Format8(9)),
               {blank8, {99, 1, 2, 3, 99}, {99, 4, 5, 6, 99}, {99, 7, 8, 99, 99}, blank8}, "0");
    ExpectRows(Turned<BYTE>(360, 1, 9, Format8(9)),
               {blank8, {99, 1, 2, 3, 99}, {99, 4, 5, 6, 99}, {99, 7, 8, 99, 99}, blank8}, "360");
    ExpectRows(Turned<BYTE>(90, 1, 9, Format8(9)),
               {blank8, {99, 7, 4, 1, 99}, {99, 8, 5, 2, 99}, {99, 99, 6, 3, 99}, blank8}, "90");
    ExpectRows(Turned<BYTE>(90, 0, 9, Format8(9)),
               {blank8, {99, 7, 4, 1, 99}, {99, 8, 5, 2, 99}, {99, 9, 6, 3, 99}, blank8}, "90 key drawn");
    ExpectRows(Turned<BYTE>(180, 1, 9, Format8(9)),
               {blank8, {99, 99, 8, 7, 99}, {99, 6, 5, 4, 99}, {99, 3, 2, 1, 99}, blank8}, "180");

    const std::vector<WORD> blank16(5, 99);
    ExpectRows(Turned<WORD>(-90, 1, 0xF81F, Format565()),
               {blank16, {99, 3, 6, 99, 99}, {99, 2, 5, 8, 99}, {99, 1, 4, 7, 99}, blank16}, "-90");
    const std::vector<DWORD> blank32(5, 99);
    ExpectRows(Turned<DWORD>(270, 1, 0x00FF00FF, Format32()),
               {blank32, {99, 3, 6, 99, 99}, {99, 2, 5, 8, 99}, {99, 1, 4, 7, 99}, blank32}, "270");
}

TEST(Rotate, ClipsAtTheDestinationEdges)
{
    cPicture<DWORD> src(3, 3), dst(2, 2, 0);
    src.Set({1, 2, 3, 4, 5, 6, 7, 8, 9});
    FxRotate(dst.View(), 0, 0, 3, 3, 1, 1, 0, src.View(), 0, 0, 0, Format32());
    EXPECT_EQ(dst.Row(0), (std::vector<DWORD>{5, 6}));
    EXPECT_EQ(dst.Row(1), (std::vector<DWORD>{8, 9}));
}

TEST(Rotate, HugeRectanglesOnlyVisitTheDestination)
{
    cPicture<DWORD> src(3, 3, 4), dst(4, 4, 0);
    FxRotate(dst.View(), 2, 2, 2000000000, 2000000000, 1000000000, 1000000000, 30, src.View(), 0, 0, 0, Format32());
    EXPECT_EQ(dst.At(0, 0), 0u);  // what lands there comes from far outside the source
}

TEST(Lens, HugeRadiiOnlyVisitTheDestination)
{
    // With a radius far beyond the distance the whole disc shows the centre pixel.
    cPicture<BYTE> src(5, 5, 1), dst(5, 5, 0);
    src.At(2, 2) = 9;
    FxLens(dst.View(), 2, 2, 1000000, 10, src.View(), 2, 2, 5, 5, Format8(255));
    EXPECT_EQ(dst.Row(0), std::vector<BYTE>(5, 9));
    EXPECT_EQ(dst.Row(4), std::vector<BYTE>(5, 9));
}
