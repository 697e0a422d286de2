/*
 * Computes and draws the stage's background picture layers and its map cells. StepBackScroll
 * advances each auto-scrolling layer's offset once per call. DrawBackLayers turns that offset and
 * the scroll position into an origin with LayerOrigin, cuts the wrapped picture into screen tiles
 * with LayerTiles and blits them. DrawMapCells blits the cells that VisibleCells finds under the
 * screen window. Layer i takes system picture kSysStageBack + i, and layers from
 * kSysStageBackCount on have none.
 */
#include "back_layers.h"

#include "blit.h"
#include "map_cell.h"
#include "numeric.h"
#include "pic_source.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_pictures.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kMaxTiles = 1000;  // per row, and rows
constexpr int kNoLayerColour = 16;
constexpr int kCellWindowW = 672, kCellWindowH = 512;  // 21 x 16 cells

// x mod n made non-negative.
int Wrap(int x, int n)
{
    const int r = x % n;
    return r < 0 ? r + n : r;
}

// The picture of layer i, when it has one.
DDSURFACEDATA* LayerPicture(int i)
{
    return i < kSysStageBackCount ? SysPicture(kSysStageBack + i) : nullptr;
}

}  // namespace

POINT LayerOrigin(const cEdStageBack& layer, const cScrollAxis& scrollX, const cScrollAxis& scrollY)
{
    const int nMarginX = scrollX.nMargin * 32, nMarginY = scrollY.nMargin * 32;
    POINT pt;
    pt.x = layer.m_bAutoX ? DoubleToInt(layer.m_dOffsetX + scrollX.dPos - nMarginX)
                          : DoubleToInt((DoubleToInt(scrollX.dPos + 0.5) - nMarginX) * layer.m_dSpeedX);
    pt.y = layer.m_bAutoY ? DoubleToInt(layer.m_dOffsetY + scrollY.dPos - nMarginY)
                          : DoubleToInt((DoubleToInt(scrollY.dPos) - nMarginY) * layer.m_dSpeedY);
    return pt;
}

void LayerTiles(std::vector<LAYERTILE>* pOut, int ox, int oy, int nW, int nH)
{
    pOut->clear();
    if (nW <= 0 || nH <= 0) return;
    // Wrap keeps the first tile inside the picture even for a negative origin. For example, ox -70
    // with a 64-dot picture gives -6, then 58, so the first column shows dots 58..63 and is 6 dots
    // wide.
    const int sx0 = Wrap(ox, nW), sy0 = Wrap(oy, nH);
    int y = 0;
    // Each tile is at least one dot wide and high, so both loops always advance. The 1000 cap
    // bounds the tile count for very small pictures.
    for (int nRow = 0; nRow < kMaxTiles && y < kScreenH; ++nRow) {
        const int sy = nRow == 0 ? sy0 : 0;
        const int h = nH - sy;
        int x = 0;
        for (int nCol = 0; nCol < kMaxTiles && x < kScreenW; ++nCol) {
            const int sx = nCol == 0 ? sx0 : 0;
            const int w = nW - sx;
            // Only the first row and column start inside the picture. The others start at its edge
            // and have its full size.
            pOut->push_back({x, y, w, h, sx, sy});
            x += w;
        }
        y += h;
    }
}

double StepLayerOffset(double dOffset, double dSpeed, int nSize)
{
    dOffset -= dSpeed;
    // Only one correction is made. For example, offset 2 falling by 5 in a 64-dot picture becomes
    // -3, then 61.
    if (dOffset < 0) {
        dOffset += nSize;
    } else if (dOffset >= nSize) {
        dOffset -= nSize;
    }
    return dOffset;
}

void VisibleCells(std::vector<CELLPLACE>* pOut, const cScrollAxis& scrollX, const cScrollAxis& scrollY)
{
    pOut->clear();
    const int sx = DoubleToInt(scrollX.dPos), sy = DoubleToInt(scrollY.dPos);
    // The shift and mask split a dot position into a cell and the dot within that cell, also below
    // 0. For example, -40 gives cell -2 and fraction 24, since -64 + 24 = -40.
    const int c0 = sx >> 5, r0 = sy >> 5, fx = sx & 31, fy = sy & 31;
    for (int k = 0; 32 * k < kCellWindowH; ++k) {
        const int r = r0 + k;
        if (r < 0 || r >= scrollY.nGridCells) continue;
        for (int m = 0; 32 * m < kCellWindowW; ++m) {
            const int c = c0 + m;
            if (c < 0 || c >= scrollX.nGridCells) continue;
            // The cell index places rows 1 << nShift apart, using the horizontal axis's shift.
            pOut->push_back({c + (r << scrollX.nShift), 32 * m - fx, 32 * k - fy});
        }
    }
}

void cSceneStage::StepBackScroll()
{
    for (size_t i = 0; i < g_Stage.m_vBack.size(); ++i) {
        cEdStageBack& layer = g_Stage.m_vBack[i];
        const DDSURFACEDATA* lpPic = LayerPicture(static_cast<int>(i));
        // A layer without a picture steps with a size of 0.
        const int nW = lpPic ? lpPic->nWidth : 0, nH = lpPic ? lpPic->nHeight : 0;
        if (layer.m_bAutoX) layer.m_dOffsetX = StepLayerOffset(layer.m_dOffsetX, layer.m_dSpeedX, nW);
        if (layer.m_bAutoY) layer.m_dOffsetY = StepLayerOffset(layer.m_dOffsetY, layer.m_dSpeedY, nH);
    }
}

void cSceneStage::DrawBackLayers(DDSURFACEDATA* lpDst, int nPosition)
{
    const cVector<cEdStageBack>& layers = g_Stage.m_vBack;
    // Only the back pass makes this check: when no layer is shown at all, the screen is filled
    // with colour 16 and nothing else is drawn.
    if (nPosition == 0) {
        bool bAnyShown = false;
        for (const cEdStageBack& layer : layers) bAnyShown = bAnyShown || layer.m_bShown;
        if (!bAnyShown) {
            DDFillSurface(&BackBufferSD, 0, 0, kScreenW, kScreenH, kNoLayerColour);
            return;
        }
    }
    std::vector<LAYERTILE> tiles;
    for (size_t i = 0; i < layers.size(); ++i) {
        const cEdStageBack& layer = layers[i];
        if (layer.m_bFront != nPosition || !layer.m_bShown) continue;
        if (layer.m_bUseColor) {
            // A colour layer fills the whole back buffer and draws no picture.
            DDFillSurface(&BackBufferSD, 0, 0, kScreenW, kScreenH, static_cast<DWORD>(layer.m_nColor));
            continue;
        }
        DDSURFACEDATA* lpPic = LayerPicture(static_cast<int>(i));
        if (!lpPic || !DDHasSource(lpPic)) continue;
        const POINT origin = LayerOrigin(layer, m_ScrollX, m_ScrollY);
        LayerTiles(&tiles, origin.x, origin.y, lpPic->nWidth, lpPic->nHeight);
        // The first layer is blitted with key argument 0, and every later layer with 1.
        const int nKey = i == 0 ? 0 : 1;
        for (const LAYERTILE& t : tiles) DDBltRect(lpDst, t.x, t.y, t.w, t.h, lpPic, t.sx, t.sy, nKey);
    }
}

void cSceneStage::DrawMapCells(DDSURFACEDATA* lpDst, BYTE nLayer)
{
    std::vector<CELLPLACE> cells;
    VisibleCells(&cells, m_ScrollX, m_ScrollY);
    for (const CELLPLACE& place : cells) {
        const cMapCell& cell = g_MapCells.At(place.nCell);
        // Cells with graphic 0, cells of the other layer and cells with the transparent flag are
        // skipped before the presence test.
        if (cell.m_nGraphic == 0 || cell.m_bFront != nLayer || cell.m_bTransparent != 0) continue;
        if (!IsCellPresent(cell)) continue;
        cell.Draw(lpDst, place.x, place.y);
    }
}
