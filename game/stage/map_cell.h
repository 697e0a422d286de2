// One cell of the running stage's grid: a copy of the block entry placed there plus the
// run-time value that a block summon clears.
#pragma once

#include "block.h"
#include "containers.h"

struct DDSURFACEDATA;

class cMapCell : public cEdBlock {
    RECORD_LAYOUTS(cMapCell)

public:
    int m_nRuntime = 0;
    mutable BYTE m_bCondHeld = 0;  // the appearance conditions held once (with the latch switch)

    // The cell takes a block entry, its run-time value and appearance latch cleared.
    void SetBlock(const cEdBlock& block)
    {
        cEdBlock::operator=(block);
        m_nRuntime = 0;
        m_bCondHeld = 0;
    }

    // The hit kind of the cell for an object of force nForce: 0 for an empty cell, while its
    // appearance conditions do not hold, or when the block ignores that force; else the
    // block type.
    int GetHitAttr(int nForce) const
    {
        if (m_nGraphic == 0) return 0;
        if (!m_vCond.empty() && !CondsHold()) return 0;
        if (m_nIgnoreForce == nForce) return 0;
        return m_nBlockType;
    }
    // The cell's appearance conditions hold in the running stage (none without one).
    bool CondsHold() const;
    // The cell's 32 x 32 block picture at (x, y) with the colour key, and its mark over it
    // when the cell shows one.
    void Draw(DDSURFACEDATA* lpDst, int x, int y) const;
};

// The grid, row by row: the cell of column c and row r is c + (r << nShift).
extern cVector<cMapCell> g_MapCells;
// The cell at grid column and row, through the checked path when outside the grid.
cMapCell& MapCellAt(int nCol, int nRow);
// The cell of a grid index; null outside the grid.
cMapCell* CellAt(int nCell);
