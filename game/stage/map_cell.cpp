/*
 * Holds the stage grid and decides cell presence through the running stage's latched condition
 * test, judged for the first player when there is one.
 */
#include "map_cell.h"

#include "actor_globals.h"
#include "conditions.h"
#include "scene_stage.h"

cVector<cMapCell> g_MapCells;

bool cMapCell::CondsHold() const
{
    return g_pStageScene && g_pStageScene->IsCellPresent(*this);
}

BOOL cSceneStage::IsCellPresent(const cMapCell& cell)
{
    return IsPresentLatched(cell.m_vCond, cell.m_nCondJudge, cell.m_bCondLatch, cell.m_bCondHeld,
                            g_Players.empty() ? nullptr : &g_Players.front());
}

cMapCell& MapCellAt(int nCol, int nRow)
{
    // Without a stage scene the shift is 0.
    const int nShift = g_pStageScene ? g_pStageScene->m_ScrollX.nShift : 0;
    return g_MapCells.At(nCol + (nRow << nShift));
}
