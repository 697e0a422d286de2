// Row pitch of a cell grid: the smallest power of two not below the width, and its log2.
#pragma once

inline int CalcPitch(int nWidth, int* pnShift)
{
    int nShift = 0;
    while ((1 << nShift) < nWidth && nShift < 30) ++nShift;
    if (pnShift) *pnShift = nShift;
    return 1 << nShift;
}
