// Averaging kernels: the mosaic (blocks of one colour) and the box blur. Both read the
// source rectangle (sx, sy, nWidth, nHeight), write at (x, y) of a different destination and
// clip against the rectangle, the destination and the source. nFlag 1: source pixels equal
// to the key are left out of every average.
#pragma once

#include "pixelfx.h"

// Blocks of nSize x nSize (narrower at the right and bottom edges). 8 bits: a block takes
// its top-left pixel; 16 and 32 bits: the average of its cells. A block whose value is the
// key (nFlag 1), or that has no pixel to average, is left untouched. nSize <= 0: nothing.
void FxMosaic(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nSize, const FXPICTURE& src, int sx,
              int sy, int nFlag, const FXFORMAT& fmt);

// Every pixel the average of the window of columns -nRangeX .. nRangeX - 1 and rows
// -nRangeY .. nRangeY - 1 around it, cut to the rectangle. 16 and 32 bits only. A pixel
// whose own source pixel is the key (nFlag 1), or whose window has nothing to average, is
// left untouched. Ranges <= 0: nothing. Takes time in proportion to the rectangle alone.
void FxBlur(const FXPICTURE& dst, int x, int y, int nWidth, int nHeight, int nRangeX, int nRangeY,
            const FXPICTURE& src, int sx, int sy, int nFlag, const FXFORMAT& fmt);
