// The project's sine and cosine: as accurate as the C runtime's, exactly odd and even, and
// NaN where the argument is not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "portable_math.h"

namespace {

// The distance of a from b in units of the last place of b.
double UlpsApart(double a, double b)
{
    return std::fabs(a - b) / std::ldexp(1.0, std::ilogb(b) - 52);
}

TEST(PortableMath, IsAccurateToAUnitInTheLastPlace)
{
    // Correctly rounded values, including sin(pi) of the double nearest pi.
    const struct {
        double x, sin, cos;
    } points[] = {
        {3.141592653589793, 1.2246467991473532e-16, -1.0},
        {0.5235987755982988, 0.49999999999999994, 0.8660254037844387},
        {2.0, 0.9092974268256817, -0.4161468365471424},
        {100000.25, -0.21260836606769953, -0.9771374942545307},
        {50000000.5, 0.9950590463194813, 0.0992849149557189},
    };
    for (const auto& p : points) {
        EXPECT_LE(UlpsApart(PortableSin(p.x), p.sin), 1.0) << p.x;
        EXPECT_LE(UlpsApart(PortableCos(p.x), p.cos), 1.0) << p.x;
        EXPECT_LE(UlpsApart(PortableSin(-p.x), -p.sin), 1.0) << p.x;
    }
    // Everywhere else within two units of 1 of the runtime's values (whose own error near
    // the zeros is larger than that of these).
    for (double x = -1000; x < 1000; x += 0.0137) {
        EXPECT_NEAR(PortableSin(x), std::sin(x), 4.5e-16) << x;
        EXPECT_NEAR(PortableCos(x), std::cos(x), 4.5e-16) << x;
    }
}

TEST(PortableMath, SineIsOddCosineEvenAndTheUnitValuesExact)
{
    for (double x = 0; x < 50; x += 0.173) {
        EXPECT_EQ(PortableSin(-x), -PortableSin(x)) << x;
        EXPECT_EQ(PortableCos(-x), PortableCos(x)) << x;
    }
    EXPECT_EQ(PortableSin(0), 0);
    EXPECT_EQ(PortableCos(0), 1);
    // 90 and 360 degrees as the effects turn them: sin 1 and cos 1 exactly.
    EXPECT_EQ(PortableSin(90 * 0.017453292519943278), 1);
    EXPECT_EQ(PortableCos(360 * 0.017453292519943278), 1);
}

TEST(PortableMath, ArgumentsThatAreNotFiniteGiveNaN)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(PortableSin(x))) << x;
        EXPECT_TRUE(std::isnan(PortableCos(x))) << x;
    }
    // Huge arguments stay within [-1, 1].
    for (double x : {1e10, -3e15, 1e300}) {
        EXPECT_LE(std::fabs(PortableSin(x)), 1.0) << x;
        EXPECT_LE(std::fabs(PortableCos(x)), 1.0) << x;
    }
}

}  // namespace

namespace {

TEST(PortableMath, Atan2AgreesWithTheRuntimeInEveryQuadrant)
{
    for (double y = -50; y <= 50; y += 1.37) {
        for (double x = -50; x <= 50; x += 0.91) {
            const double r = std::atan2(y, x);
            EXPECT_LE(UlpsApart(PortableAtan2(y, x), r), 4.0) << y << ", " << x;
        }
    }
    // Ratios near the reduction's boundaries and far from 1.
    for (double t : {0.2679491924311227, 0.26794919243112275, 1.0, 1e-12, 1e12, 0.577}) {
        EXPECT_LE(UlpsApart(PortableAtan2(t, 1.0), std::atan2(t, 1.0)), 4.0) << t;
        EXPECT_LE(UlpsApart(PortableAtan2(1.0, t), std::atan2(1.0, t)), 4.0) << t;
    }
}

TEST(PortableMath, Atan2SignsAndAxes)
{
    const double pi = 3.141592653589793;
    EXPECT_EQ(0.0, PortableAtan2(0.0, 1.0));
    EXPECT_EQ(pi, PortableAtan2(0.0, -1.0));
    EXPECT_EQ(-pi, PortableAtan2(-0.0, -1.0));
    EXPECT_EQ(pi / 2, PortableAtan2(1.0, 0.0));
    EXPECT_EQ(-pi / 2, PortableAtan2(-1.0, 0.0));
    EXPECT_EQ(0.0, PortableAtan2(0.0, 0.0));
    EXPECT_EQ(pi, PortableAtan2(0.0, -0.0));
    EXPECT_TRUE(std::isnan(PortableAtan2(std::numeric_limits<double>::quiet_NaN(), 1.0)));
}

}  // namespace
