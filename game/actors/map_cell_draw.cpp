// The drawing of a map cell: the block picture through the picture sources, then its mark.
#include "blit.h"
#include "map_cell.h"
#include "pic_source.h"

void cMapCell::Draw(DDSURFACEDATA* lpDst, int x, int y) const
{
    PICSRC src = {};
    PicSource(src, 0, m_nGraphicSet, m_nGraphic, m_nFrame, nullptr, 0);
    if (src.lpSrc[0]) DDBltRect(lpDst, x, y, 32, 32, src.lpSrc[0], src.nSrcX, src.nSrcY, 1);
    if (m_nMarkShow == 1 && m_nMark >= 0)
        DDBltRect(lpDst, x, y, 32, 32, SysPicture(kSysPicMarks), (m_nMark / 15) * 32, (m_nMark % 15) * 32, 1);
}
