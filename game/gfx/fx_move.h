// Kernels that move whole pixels (8, 16 or 32 bits copied unchanged): the spherical lens and
// the rotation.
#pragma once

#include "pixelfx.h"

// The lens length L = sqrt(nRadius^2 + nDistance^2) cut to an integer; 0 when the lens
// draws nothing (a negative argument, or L not beyond nDistance, as for radius 0).
int FxLensLength(int nRadius, int nDistance);

// Redraws the disc of nRadius around (cx, cy) of the destination from the source around
// (scx, scy), magnified at the centre; the source is read only inside nViewW x nViewH (the
// display) and the source picture. Source pixels equal to the key are not written.
// Nothing when FxLensLength gives 0.
void FxLens(const FXPICTURE& dst, int cx, int cy, int nRadius, int nDistance, const FXPICTURE& src, int scx, int scy,
            int nViewW, int nViewH, const FXFORMAT& fmt);

// The destination pixels FxLens can change.
RECT FxLensArea(int cx, int cy, int nRadius);
// The source pixels FxLens can read (before clipping to the view and the source); empty
// when it draws nothing.
RECT FxLensSourceArea(int nRadius, int nDistance, int scx, int scy);

// Draws the source rectangle (sx, sy, nWidth, nHeight) turned by nAngle degrees (clockwise
// on the screen) about (ox, oy) of the rectangle, that point landing on (cx, cy), by inverse
// mapping in fixed point with 10 fraction bits. nFlag 1: source pixels equal to the key are
// not drawn.
void FxRotate(const FXPICTURE& dst, int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle,
              const FXPICTURE& src, int sx, int sy, int nFlag, const FXFORMAT& fmt);
// The destination pixels FxRotate can change.
RECT FxRotateArea(int cx, int cy, int nWidth, int nHeight, int ox, int oy, int nAngle);

// Degrees to radians as the effects and transitions turn angles.
constexpr double kRadiansPerDegree = 0.017453292519943278;
