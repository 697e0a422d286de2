/*
 * Copies a disc-shaped area one pixel row at a time, and provides two small file helpers.
 * CircleRows finds, for each row offset, the source columns inside both the circle and the
 * clipping box. DDCircleBlt then draws each of those rows as a one-row DDBltRect. DDLoadBlendTable
 * fills a 65536-byte table from a file in DirectDraw mode, and MakeNumberedName puts two digits
 * before a file name's extension.
 */
#include "circle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "blit.h"
#include "numeric.h"

std::vector<CIRCLEROW> CircleRows(int r, int nHalfW, int nHalfH, int sx, int nSrcW)
{
    std::vector<CIRCLEROW> rows;
    if (r <= 0) return rows;
    const int nLeft = std::max(0, sx - nHalfW);
    const int nRight = std::min(sx + nHalfW, nSrcW);
    // Rows run from i = r down to -r + 1; rows outside -nHalfH to nHalfH - 1 are skipped.
    for (int i = r; i > -r; --i) {
        if (i < -nHalfH || i >= nHalfH) continue;
        const double d = static_cast<double>(r) * r - static_cast<double>(i) * i;
        // The half-width is capped at r - 1: with r 5, row 0 gives 5, capped to 4, so it spans
        // from sx - 4 up to sx + 4, exclusive.
        const int h = std::min(DoubleToInt(std::sqrt(d)), r - 1);
        const int nFrom = std::max(sx - h, nLeft);
        const int nTo = std::min(sx + h, nRight);
        if (nTo <= nFrom) continue;
        rows.push_back(CIRCLEROW{i, nFrom, nTo - nFrom});
    }
    return rows;
}

void DDCircleBlt(DDSURFACEDATA* lpDst, int x, int y, int nHalfW, int nHalfH, int nRadius, DDSURFACEDATA* lpSrc,
                 int sx, int sy, int nFlag)
{
    if (nRadius <= 0 || !lpDst || !lpSrc) return;
    DDResolveAlias(&lpDst);
    DDResolveAlias(&lpSrc);
    // Each row keeps its offset from sx and sy, so the disc lands centred on x and y.
    for (const CIRCLEROW& row : CircleRows(nRadius, nHalfW, nHalfH, sx, lpSrc->nWidth))
        DDBltRect(lpDst, x + row.nSrcX - sx, y + row.i, row.nWidth, 1, lpSrc, row.nSrcX, sy + row.i, nFlag);
}

BOOL DDLoadBlendTable(BYTE* pTable, const char* pszPath)
{
    if (DDIsDirect3D()) return TRUE;
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return FALSE;
    // A shorter file is taken as far as it goes; the rest of the table keeps its bytes.
    fread(pTable, 1, 65536, fp);
    fclose(fp);
    return TRUE;
}

BOOL MakeNumberedName(char* pszOut, const char* pszPath, int nFirst, int nSecond)
{
    const size_t nLen = strlen(pszPath);
    if (nLen >= MAX_PATH) {
        pszOut[0] = '\0';
        return FALSE;
    }
    memcpy(pszOut, pszPath, nLen + 1);
    // The last dot of the file name itself, not of a folder.
    const char* pszName = pszPath;
    for (const char* p = pszPath; *p; ++p) {
        // A code page 932 lead byte skips its trail byte, which may equal a backslash.
        if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1]) {
            ++p;
            continue;
        }
        if (*p == '\\' || *p == '/') pszName = p + 1;
    }
    const char* pszDot = strrchr(pszName, '.');
    // Three characters are inserted: "a\b.bmp" with 1 and 2 gives "a\b_12.bmp".
    if (!pszDot || nLen + 3 >= MAX_PATH) return FALSE;
    const size_t nStem = static_cast<size_t>(pszDot - pszPath);
    snprintf(pszOut + nStem, MAX_PATH - nStem, "_%c%c%s", '0' + nFirst, '0' + nSecond, pszDot);
    return TRUE;
}
