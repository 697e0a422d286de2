// The stage's world layers: the background layers behind and in front of the objects, the
// window of map cells on the screen and the pictures of the picture command. The geometry is
// kept apart from the drawing so that it can be checked without a device.
#pragma once

#include <windows.h>

#include <iterator>
#include <vector>

#include "scroll_axis.h"
#include "surface.h"

class cEdStageBack;

// One tile of a layer picture: w x h from (sx, sy) of the picture to (x, y) of the screen.
struct LAYERTILE {
    int x, y, w, h;
    int sx, sy;
};

// The origin of a picture layer in picture dots at the scroll position. An auto-scrolling
// axis follows the map one to one plus its running offset; otherwise the axis moves by its
// speed (parallax), horizontally from the position rounded to the nearest dot.
POINT LayerOrigin(const cEdStageBack& layer, const cScrollAxis& scrollX, const cScrollAxis& scrollY);
// The tiles of a W x H picture with origin (ox, oy) that cover the 640 x 480 screen, row by
// row. A picture with a width or height of 0 or less has none.
void LayerTiles(std::vector<LAYERTILE>* pOut, int ox, int oy, int nW, int nH);
// One frame of auto scroll on one axis: the offset falls by the speed and is wrapped once
// into 0 .. nSize.
double StepLayerOffset(double dOffset, double dSpeed, int nSize);

// A map cell on the screen: its index in the map cells and where its top-left corner goes.
struct CELLPLACE {
    int nCell;
    int x, y;
};
// The grid cells of the 21 x 16 window that covers the screen at the scroll position, row by
// row; cells outside the grid are left out.
void VisibleCells(std::vector<CELLPLACE>* pOut, const cScrollAxis& scrollX, const cScrollAxis& scrollY);

// The shown pictures of one layer (0 behind the objects, 1 in front), the k-th picture of the
// list drawn from the k-th surface. A picture whose time has run out is removed with its
// surface and picture row; the next one then has its index. Each element has its layer
// m_nLayer and Draw (lpDst, k, bFreeze) answering 1 once its time has run out; the surfaces
// and rows are any sequences of DDSURFACEDATA and PICTUREENTRY.
template <class PICTURES, class SURFACES, class ROWS>
void DrawPictureLayer(PICTURES& list, SURFACES& surfaces, ROWS& rows, DDSURFACEDATA* lpDst, BYTE nLayer, BOOL bFreeze)
{
    size_t k = 0;
    for (auto it = list.begin(); it != list.end();) {
        if (it->m_nLayer != nLayer || !it->Draw(lpDst, static_cast<int>(k), bFreeze)) {
            ++it;
            ++k;
            continue;
        }
        if (k < surfaces.size()) {
            auto surface = std::next(surfaces.begin(), static_cast<std::ptrdiff_t>(k));
            DDReleaseSurface(&*surface);
            surfaces.erase(surface);
        }
        if (k < rows.size()) rows.erase(std::next(rows.begin(), static_cast<std::ptrdiff_t>(k)));
        it = list.erase(it);
    }
}
