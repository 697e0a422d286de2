/*
 * Draws an item unless its entry is transparent. It refreshes the screen rectangle, advances or
 * only reads the animation, and resolves the picture source. The picture is blitted 1:1, or
 * stretched from the second surface. The entry's mark is overlaid last, taken from the twin mark
 * sheet when the item is scaled.
 */
#include "item_obj.h"

#include "blit.h"
#include "pic_source.h"

namespace {

constexpr int kMarkShown = 1;
constexpr int kSysPicMarksTwin = kSysPicMarks + 1;

}  // namespace

int cItemObj::Draw(DDSURFACEDATA* lpDst, BOOL bNoAdvance)
{
    // A transparent entry draws nothing and returns its own non-zero flag.
    if (m_Entry.m_bTransparent) return m_Entry.m_bTransparent;
    UpdateScreenRect();
    const int v = bNoAdvance ? m_Anime.GetValue() : m_Anime.Next();
    PICSRC src = {};
    PicSource(src, 2, m_Entry.m_nGraphicSet, m_nSetup, m_Entry.m_nFrame, this, v);
    const int x = m_rcScreen.left, y = m_rcScreen.top;
    const int W = m_nPicW, H = m_nPicH;
    const int nScale = m_Entry.m_nScale;
    // A picture of its own cell size is drawn 1:1 when that size is the item's scale.
    const bool bStretch = src.bCellSize ? src.nCellSize != nScale : nScale > 1;
    if (bStretch) {
        if (src.lpSrc[1])
            DDBlt(lpDst, x, y, W, H, src.lpSrc[1], src.nSrcX, src.nSrcY, m_nBasePicW * src.nCellSize,
                  m_nBasePicH * src.nCellSize, 1);
    } else if (src.lpSrc[0]) {
        DDBltRect(lpDst, x, y, W, H, src.lpSrc[0], src.nSrcX, src.nSrcY, 1);
    }
    if (m_Entry.m_nMarkShow == kMarkShown) {
        const int n = m_Entry.m_nMark;
        // Marks sit on 32-dot cells, 15 per column: mark 17 is read from (32, 64).
        const int sx = (n / 15) * 32, sy = (n % 15) * 32;
        if (nScale > 1) {
            if (DDSURFACEDATA* lpMarks = SysPicture(kSysPicMarksTwin))
                DDBlt(lpDst, x, y, W, H, lpMarks, sx, sy, m_nBasePicW, m_nBasePicH, 1);
        } else if (DDSURFACEDATA* lpMarks = SysPicture(kSysPicMarks)) {
            DDBltRect(lpDst, x, y, 32, 32, lpMarks, sx, sy, 1);
        }
    }
    return 0;
}
