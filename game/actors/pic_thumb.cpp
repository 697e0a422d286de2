#include "blit.h"
#include "pic_source.h"

THUMBSRC ThumbSource(int nKind, int nPic, int nFrame)
{
    THUMBSRC t = {nullptr, 0, 0, 0, 0};
    switch (nKind) {
    case kPicItem:
        if (nPic < 0) break;
        t = {SysPicture(kSysPicSmallItems), (nPic / 15) * 32, (nPic % 15) * 16, 16, 16};
        break;
    case kPicBlock:
    case kPicChara:
    case kPicShot:
    case kPicDedicated: {
        // The full-size source cell, read from the system-memory twin; a character frame
        // from 20 on lies on the second sheet, as when it is drawn full size.
        PICSRC r = {};
        PicSource(r, 0, nKind, nPic, nFrame, nullptr, 0);
        const int nSize = 32 * r.nCellSize;
        t = {r.lpSrc[1], r.nSrcX, r.nSrcY, nSize, nSize};
        break;
    }
    default: break;
    }
    return t;
}

void DrawPaletteThumb(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nPic, int nFrame)
{
    const THUMBSRC t = ThumbSource(nKind, nPic, nFrame);
    if (t.lpSrc) DDBlt(lpDst, x, y, 16, 16, t.lpSrc, t.nSrcX, t.nSrcY, t.nSrcW, t.nSrcH, 1);
}
