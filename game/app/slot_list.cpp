/*
 * Draws the story save-slot list that the title and the save menu show, as rows in one text
 * window; rows beyond the slot headers get only their window and divider line, and a count of zero
 * or less draws nothing.
 */
#include "slot_list.h"

#include "blit.h"
#include "game_globals.h"

void DrawSlotList(DDSURFACEDATA* lpDst, int x, int y, const cVector<cSaveSlotInfo>& headers, int nTop, int nCount)
{
    if (nCount <= 0) return;
    cFont& font = g_Font[1];
    font.DrawWindow(lpDst, x, y, 320, 16 * nCount);
    for (int i = 0; i < nCount; ++i) {
        const int nRowY = y + 16 * i;
        if (i < nCount - 1) DDFillSurface(lpDst, x, nRowY + 15, 320, 1, 240);
        const int nSlot = nTop + i;
        // A row before slot 0 or past the last header still keeps its divider, but shows no number
        // and no date.
        if (nSlot < 0 || nSlot >= headers.GetSize()) continue;
        font.Printf(lpDst, x + 16, nRowY, "%d", nSlot + 1);
        font.Draw(lpDst, x + 64, nRowY, headers[static_cast<size_t>(nSlot)].PrintDate().GetStr(), FALSE);
    }
}
