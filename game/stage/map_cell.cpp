#include "map_cell.h"

#include "scene_stage.h"

cVector<cMapCell> g_MapCells;

int cMapCell::GetHitAttr(int nForce) const
{
    if (m_nGraphic == 0) return 0;
    if (m_nIgnoreForce == nForce) return 0;
    return m_nBlockType;
}

cMapCell& MapCellAt(int nCol, int nRow)
{
    const int nShift = g_pStageScene ? g_pStageScene->m_ScrollX.nShift : 0;
    return g_MapCells.At(nCol + (nRow << nShift));
}
