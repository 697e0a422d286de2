// The geometry of the strip-wise blits and of numbers drawn from a digit strip: which
// same-size copies each one makes. The drawing functions hand every strip to the blitter.
#pragma once

#include <windows.h>

#include <vector>

// One same-size copy: w x h from (sx, sy) of the source to (x, y) of the destination.
struct STRIPBLT {
    int x, y, w, h;
    int sx, sy;
};

// Columns (bColumns) or rows of 1 pixel offset by nAmp x sin((nStart + s(i)) x nFreq
// degrees), s(i) the running sum of 360 / n after i + 1 additions (n = w or h). Nothing for
// an empty picture.
void WaveStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int nFreq, double dAmp, int nStart, int sx,
                int sy, BOOL bColumns);

// Strips n wide (bColumns) or n high moved by +nOff and -nOff in turn across them; a
// remainder narrower than n is not drawn. n <= 0: the whole area in one copy.
void SplitStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int n, int nOff, int sx, int sy,
                 BOOL bColumns);

// The eight triangles of a picture moved nDist outwards, as rows of 1 pixel.
void BurstStrips(std::vector<STRIPBLT>* pOut, int x, int y, int w, int h, int sx, int sy, int nDist);

// One step of the card turn: the destination rectangle and which picture shows.
struct TURNSTEP {
    bool bDraw;
    bool bSecond;  // the second picture shows
    int x, y, w, h;
};
// nMode 0 turns about the vertical centre line, 1 about the horizontal one; other modes,
// and pictures too small to narrow, draw nothing.
TURNSTEP TurnStep(int x, int y, int w, int h, int nPhase, int nMode);

// One digit of a number: where it goes and which cell of the digit strip it is.
struct DIGITPLACE {
    int x;
    int nDigit;
};
// The digits of nValue (a negative value shows as 0), most significant first, cells w
// wide from x, moved right to fill nMinDigits (half of that when centred).
void NumberDigits(std::vector<DIGITPLACE>* pOut, int x, int w, int nValue, int nMinDigits, BOOL bCentre);
