// The project's own sine and cosine. The C runtime's versions are not bound to round alike
// on i686 and x86_64, so Game logic and pixel kernels call these: they use only + - * /
// and comparisons on doubles, which round the same on both builds, so every build gives the
// same bits for the same argument. Accurate to about one unit in the last place.
#pragma once

// Arguments in radians. Up to |x| = 2^26 the argument is reduced against pi / 2 carried to
// about 130 bits; larger arguments are first reduced modulo a double 2 pi (still the same
// bits on every build, but no longer accurate). Not finite: NaN.
double PortableSin(double x);
double PortableCos(double x);
// atan2(y, x) in radians, -pi..pi, with the same signs and special cases as the C runtime's
// for finite arguments (atan2(0, -1) = pi, atan2(-0, -1) = -pi), within a few units in the
// last place; NaN in, NaN out.
double PortableAtan2(double y, double x);
