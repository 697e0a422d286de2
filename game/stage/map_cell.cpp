#include "map_cell.h"

#include "actor_globals.h"
#include "conditions.h"
#include "scene_stage.h"

cVector<cMapCell> g_MapCells;

int cMapCell::GetHitAttr(int nForce) const
{
    if (m_nGraphic == 0) return 0;
    if (!m_vCond.empty() && !(g_pStageScene && g_pStageScene->IsCellPresent(*this))) return 0;
    if (m_nIgnoreForce == nForce) return 0;
    return m_nBlockType;
}

BOOL cSceneStage::IsCellPresent(const cMapCell& cell)
{
    return IsPresentLatched(cell.m_vCond, cell.m_nCondJudge, cell.m_bCondLatch, cell.m_bCondHeld,
                            g_Players.empty() ? nullptr : &g_Players.front());
}

cMapCell& MapCellAt(int nCol, int nRow)
{
    const int nShift = g_pStageScene ? g_pStageScene->m_ScrollX.nShift : 0;
    return g_MapCells.At(nCol + (nRow << nShift));
}
