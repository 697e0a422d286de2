#include "portable_math.h"

#include <cmath>

namespace {

// pi / 2 as the sum of three 26-bit pieces and a rest: n x piece is exact for |n| < 2^27.
constexpr double kHalfPi1 = 0x1.921fb58p+0;
constexpr double kHalfPi2 = -0x1.dde974p-27;
constexpr double kHalfPi3 = 0x1.1a62630p-54;
constexpr double kHalfPi4 = 0x1.8a2e03707344ap-81;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kTwoPi = 0x1.921fb54442d18p+2;
constexpr double kLargest = 0x1p26;

// Taylor polynomials on |r| <= pi / 4 (plus rounding): the first omitted term is below
// 1e-19 there.
double SinKernel(double r)
{
    const double z = r * r;
    const double p =
        -1.0 / 6 +
        z * (1.0 / 120 +
             z * (-1.0 / 5040 +
                  z * (1.0 / 362880 +
                       z * (-1.0 / 39916800 +
                            z * (1.0 / 6227020800 + z * (-1.0 / 1307674368000 + z * (1.0 / 355687428096000)))))));
    return r + r * z * p;
}

double CosKernel(double r)
{
    const double z = r * r;
    const double q =
        1.0 / 24 +
        z * (-1.0 / 720 +
             z * (1.0 / 40320 +
                  z * (-1.0 / 3628800 +
                       z * (1.0 / 479001600 + z * (-1.0 / 87178291200 + z * (1.0 / 20922789888000 +
                                                                          z * (-1.0 / 6402373705728000)))))));
    return 1 + z * (-0.5 + z * q);
}

// x = n pi / 2 + r with |r| about pi / 4 at most; returns n mod 4.
int Reduce(double x, double* pR)
{
    if (std::fabs(x) > kLargest) x = std::fmod(x, kTwoPi);
    const double t = x * kTwoOverPi;
    const double n = static_cast<double>(static_cast<int>(t + (t < 0 ? -0.5 : 0.5)));
    *pR = (((x - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3) - n * kHalfPi4;
    return static_cast<int>(n) & 3;
}

}  // namespace

double PortableSin(double x)
{
    if (!std::isfinite(x)) return x - x;
    double r;
    switch (Reduce(x, &r)) {
        case 0: return SinKernel(r);
        case 1: return CosKernel(r);
        case 2: return -SinKernel(r);
        default: return -CosKernel(r);
    }
}

double PortableCos(double x)
{
    if (!std::isfinite(x)) return x - x;
    double r;
    switch (Reduce(x, &r)) {
        case 0: return CosKernel(r);
        case 1: return -SinKernel(r);
        case 2: return -CosKernel(r);
        default: return SinKernel(r);
    }
}

namespace {

constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kPiOver6 = 0x1.0c152382d7366p-1;
constexpr double kSqrt3 = 0x1.bb67ae8584caap+0;
constexpr double kTanPiOver12 = 0x1.126145e9ecd56p-2;

// atan on 0 <= t <= 1: t above tan(pi / 12) is moved down by pi / 6, then the Taylor series
// on |t| <= 0.268 (its first omitted term is below 1e-19).
double AtanUnit(double t)
{
    double dAdd = 0.0;
    if (t > kTanPiOver12) {
        t = (t * kSqrt3 - 1.0) / (t + kSqrt3);
        dAdd = kPiOver6;
    }
    const double z = t * t;
    double p = 0.0;
    for (int k = 16; k >= 1; --k) p = (k % 2 ? -1.0 : 1.0) / (2 * k + 1) + z * p;
    return dAdd + (t + t * z * p);
}

}  // namespace

double PortableAtan2(double y, double x)
{
    if (x != x || y != y) return x + y;
    const double ax = x < 0 ? -x : x;
    const double ay = y < 0 ? -y : y;
    double a;
    if (ax == 0.0 && ay == 0.0) a = 0.0;
    else if (ay <= ax) a = AtanUnit(ay / ax);
    else a = kPi / 2 - AtanUnit(ax / ay);
    if (x < 0 || (x == 0.0 && std::signbit(x))) a = kPi - a;
    return std::signbit(y) ? -a : a;
}
