// Circle copy, the blend table file of the 8-bit mode, and numbered file names.
#pragma once

#include <windows.h>

#include <vector>

#include "surface.h"

// One row of a disc copy: offset i from the centre, first source column and width. The
// destination row starts as far from its centre as the source row does from sx.
struct CIRCLEROW {
    int i;
    int nSrcX;
    int nWidth;
};
// The rows of a disc of radius r around source column sx: offsets r down to -r + 1 within
// -nHalfH <= i < nHalfH, each cut to max(0, sx - nHalfW) .. min(sx + nHalfW, nSrcW).
std::vector<CIRCLEROW> CircleRows(int r, int nHalfW, int nHalfH, int sx, int nSrcW);

// Copies the disc of radius nRadius around (sx, sy) of lpSrc to the disc around (x, y).
void DDCircleBlt(DDSURFACEDATA* lpDst, int x, int y, int nHalfW, int nHalfH, int nRadius, DDSURFACEDATA* lpSrc,
                 int sx, int sy, int nFlag);
// 65536 bytes: the byte at 256 a + b blends palette numbers a and b. A shorter file fills
// the table as far as it goes. FALSE when the file cannot be opened; Direct3D: TRUE at once.
BOOL DDLoadBlendTable(BYTE* pTable, const char* pszPath);
// name.ext with 1 and 2 becomes name_12.ext; FALSE (and the unchanged copy) without a dot
// in the file name. pszOut holds MAX_PATH bytes; a longer result is refused.
BOOL MakeNumberedName(char* pszOut, const char* pszPath, int nFirst, int nSecond);
