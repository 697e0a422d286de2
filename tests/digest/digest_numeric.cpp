// Digest cases of the position arithmetic: line stepping, the conversion of a position to
// a cell, grid pitches and the project's sine and cosine.
#include <limits>

#include "digest.h"
#include "fx_move.h"
#include "grid_pitch.h"
#include "linestep.h"
#include "numeric.h"
#include "portable_math.h"

// Lines in every direction from whole and fractional starts, stepped until they reach their
// target (at most 40 calls), every position on the way.
DIGEST_CASE(StepLinePos, 0x2f16c10a6d7ed173ull)
{
    const struct {
        double x, y;
        int nToX, nToY;
        double dStep;
    } lines[] = {
        {0, 0, 3, 0, 10},      {0, 0, 5, 0, 1},       {0.95, 0, 1, 0, 1},     {2, 2, 2, 2, 10},
        {2, 2, 2, 2, 0.5},     {5, 5, 3, 1, 10},      {0, 0, 1, 4, 10},       {0.3, 7.7, 9, -3, 3},
        {-4.25, 2.5, 6, 6, 7}, {10.1, -0.9, -2, 5, 2}, {1e6 + 0.5, 3, 999990, 8, 10}, {0, 0, -7, -7, 0.3},
    };
    for (const auto& l : lines) {
        double x = l.x, y = l.y;
        for (int nCall = 0; nCall < 40; ++nCall) {
            const BOOL bReached = StepLinePos(&x, &y, l.nToX, l.nToY, l.dStep);
            pDigest->Add(bReached), pDigest->Add(x), pDigest->Add(y);
            if (bReached) break;
        }
    }
}

// Positions to cells, at the edges of the int range and around zero.
DIGEST_CASE(DoubleToInt, 0xa4fd1025130b7811ull)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 0.999999999999, -0.999999999999, 1.5, -1.5, 2147483646.99, 2147483647.0,
                             2147483648.5, -2147483648.0, -2147483649.0, 1e300, -1e300, inf, -inf,
                             std::numeric_limits<double>::quiet_NaN()};
    for (double d : values) pDigest->Add(DoubleToInt(d));
    for (int i = -1000; i <= 1000; ++i) pDigest->Add(DoubleToInt(i * 0.1 + 0.05));
}

DIGEST_CASE(CalcPitch, 0x7238e11409b09b12ull)
{
    for (int nWidth : {-5, 0, 1, 2, 3, 20, 64, 65, 1000, 4096, 1 << 29, (1 << 30) + 1, 2147483647}) {
        int nShift = -1;
        pDigest->Add(CalcPitch(nWidth, &nShift));
        pDigest->Add(nShift);
    }
}

// Whole and half degrees over two turns each way, and radians from tiny to large.
DIGEST_CASE(PortableSinCos, 0xdba5c7ecd64095f3ull)
{
    for (int nHalfDegrees = -1440; nHalfDegrees <= 1440; ++nHalfDegrees) {
        const double theta = nHalfDegrees * 0.5 * kRadiansPerDegree;
        pDigest->Add(PortableSin(theta)), pDigest->Add(PortableCos(theta));
    }
    for (double x : {1e-300, 1e-8, 0.1, 0.7853981633974483, 1.0, 3.141592653589793, 100.0, 12345.678, 1e7, 6e7,
                     1e10, -1e15, 1e300}) {
        pDigest->Add(PortableSin(x)), pDigest->Add(PortableCos(x));
    }
}
