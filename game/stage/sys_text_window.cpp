/*
 * Sizes and draws a window of System terms. Both functions measure with WidestLine, so the centred
 * x and the drawn width agree.
 */
#include "sys_text_window.h"

#include <algorithm>

#include "charcount.h"
#include "font.h"
#include "scene_stage.h"
#include "status_window.h"

namespace {

// Characters of the window's widest line.
int WidestLine(int nFirst, int nCount, int nCursorCol)
{
    int nLongest = 0;
    for (int i = 0; i < nCount; ++i) nLongest = std::max(nLongest, GetCharCount(SystemTerm(nFirst + i)));
    return nLongest + (nCursorCol ? 1 : 0);
}

}  // namespace

int SysTextWindowX(int nCentreX, int nFirst, int nCount, int nCursorCol)
{
    // For example, centre 320 with a widest term of 5 plus a cursor gives 320 - 16 * 6 / 2 = 272.
    return nCentreX - 16 * WidestLine(nFirst, nCount, nCursorCol) / 2;
}

void DrawSysTextWindow(DDSURFACEDATA* lpDst, int x, int y, int nFirst, int nCount, int nCursorCol)
{
    // A count of zero or less draws nothing.
    if (nCount <= 0) return;
    cFont& font = g_pGameFonts[1];
    font.DrawWindow(lpDst, x, y, 16 * WidestLine(nFirst, nCount, nCursorCol), 16 * nCount);
    const int nTextX = x + (nCursorCol ? 16 : 0);
    for (int i = 0; i < nCount; ++i) font.Draw(lpDst, nTextX, y + 16 * i, SystemTerm(nFirst + i), FALSE);
}
