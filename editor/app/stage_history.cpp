// The undo and redo rings of the stage-edit state.
#include <windows.h>

#include <new>

#include "editor_globals.h"
#include "msgbox.h"
#include "stage.h"
#include "stage_edit_state.h"

namespace {

// Memory of one cell of a level: a block, a chara and an item entry with their lists.
constexpr unsigned long long kCellHistoryBytes = 459 + 1361 + 453;

// Copies the stage's cells of one grid: a placed entry in full, an empty one by its
// graphic number alone (its other fields do not count while it is empty).
template <class T>
void CopyGrid(cVector<T>& dst, const cVector<T>& src, const cEdStage& stage)
{
    // Rows are walked only up to m_nWidth and CellIndex places each (x, y) in the grid, so cells
    // of a row beyond the visible width are never copied.
    for (int y = 0; y < stage.m_nHeight; ++y) {
        for (int x = 0; x < stage.m_nWidth; ++x) {
            const size_t nCell = static_cast<size_t>(stage.CellIndex(x, y));
            // An empty cell copies only m_nGraphic = 0, and the rest of that destination entry
            // keeps whatever it held.
            if (src[nCell].m_nGraphic != 0) dst[nCell] = src[nCell];
            else dst[nCell].m_nGraphic = 0;
        }
    }
}

// The three grids of a level or of the stage.
struct GRIDS {
    // These are references, so a GRIDS built from a stage or a ring level writes straight into it
    // and must not outlive it.
    cVector<cEdBlock>& blocks;
    cVector<cEdChara>& charas;
    cVector<cEdItem>& items;
};

GRIDS StageGrids(cEdStage& stage)
{
    return GRIDS{stage.m_vBlock, stage.m_vChara, stage.m_vItem};
}

GRIDS LevelGrids(cHistoryRing& ring, int nSlot)
{
    // The slot stays in range because PushSnapshot and StepHistory keep every head modulo Depth().
    return GRIDS{ring.m_Blocks.At(nSlot), ring.m_Charas.At(nSlot), ring.m_Items.At(nSlot)};
}

void CopyLayers(const GRIDS& dst, const GRIDS& src, int nMask, const cEdStage& stage)
{
    // Only the layers in nMask are copied, so a one-layer snapshot leaves the other grids of that
    // slot as they were.
    if (nMask & kUndoBlocks) CopyGrid(dst.blocks, src.blocks, stage);
    if (nMask & kUndoCharas) CopyGrid(dst.charas, src.charas, stage);
    if (nMask & kUndoItems) CopyGrid(dst.items, src.items, stage);
}

template <class T>
void ApplyInheritPlaced(cVector<T>& grid)
{
    // This runs after an undo or redo restores a grid, so placed entries take their inherited
    // values again; empty cells are skipped.
    for (T& entry : grid)
        if (entry.m_nGraphic != 0) entry.ApplyInherit();
}

template <class T>
void AllocateLevels(cVector<cVector<T>>& levels, int nDepth, size_t nCells)
{
    // Each level holds pitch times height default entries; a bad_alloc thrown here is caught in
    // ResizeHistory.
    levels.resize(static_cast<size_t>(nDepth));
    for (cVector<T>& level : levels) level.assign(nCells, T());
}

}  // namespace

int UndoFlagOfLayer(int nLayer)
{
    static const int kFlags[kLayerCount] = {kUndoBlocks, kUndoCharas, kUndoItems};
    // A layer out of range gives 0, a mask that copies nothing.
    return nLayer >= 0 && nLayer < kLayerCount ? kFlags[nLayer] : 0;
}

void cHistoryRing::Release()
{
    // Swapping each vector with an empty temporary leaves it empty, and the old levels are
    // destroyed along with the temporary.
    cVector<cVector<cEdBlock>>().swap(m_Blocks);
    cVector<cVector<cEdChara>>().swap(m_Charas);
    cVector<cVector<cEdItem>>().swap(m_Items);
    cVector<int>().swap(m_Flags);
    m_nHead = 0;
}

unsigned long long cStageEditState::HistoryLevelSize(int nPitch, int nHeight)
{
    // A non-positive size gives 0, which ResizeHistory treats as no history.
    if (nPitch <= 0 || nHeight <= 0) return 0;
    // The product is taken in 64 bits: a 100 by 100 grid needs 10000 × 2273 = 22730000 bytes per
    // level.
    return static_cast<unsigned long long>(nPitch) * static_cast<unsigned long long>(nHeight) * kCellHistoryBytes;
}

unsigned long long cStageEditState::AvailableHistoryMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status)) return 0;
    // The smaller of free physical and free virtual memory is used, so the history has to fit in
    // both; if the query fails the result is 0, which leaves room for no history at all.
    return status.ullAvailPhys < status.ullAvailVirtual ? status.ullAvailPhys : status.ullAvailVirtual;
}

void cStageEditState::ClearHistory()
{
    m_Undo.Release();
    m_Redo.Release();
    m_nUndoCount = m_nRedoCount = 0;
}

int cStageEditState::ResizeHistory(cEdStage& stage, unsigned long long nAvailable)
{
    // The rings always start empty, so every level is allocated afresh and both counts restart at
    // 0.
    ClearHistory();
    int nDepth = stage.m_nUndoCount;
    if (nDepth <= 0) return 0;
    const unsigned long long nLevel = HistoryLevelSize(stage.m_nPitch, stage.m_nHeight);
    if (nLevel == 0) return 0;
    // One level's worth stays free for the Editor itself.
    if (nAvailable < nLevel + 2 * nLevel * static_cast<unsigned long long>(nDepth)) {
        const unsigned long long nFits = nAvailable < nLevel ? 0 : (nAvailable - nLevel) / (2 * nLevel);
        nDepth = static_cast<int>(nFits);
        stage.m_nUndoCount = nDepth;
        DebugMsgf("元に戻せる回数を %d回 に強制変更！", nDepth);
    }
    const size_t nCells = static_cast<size_t>(stage.m_nPitch) * static_cast<size_t>(stage.m_nHeight);
    // If allocation still fails, everything is freed and the depth is halved (4, 2, 1, 0) until
    // both rings fit or no history remains; the stage's m_nUndoCount follows each step.
    while (nDepth > 0) {
        try {
            for (cHistoryRing* pRing : {&m_Undo, &m_Redo}) {
                AllocateLevels(pRing->m_Blocks, nDepth, nCells);
                AllocateLevels(pRing->m_Charas, nDepth, nCells);
                AllocateLevels(pRing->m_Items, nDepth, nCells);
                pRing->m_Flags.assign(static_cast<size_t>(nDepth), 0);
            }
            break;
        } catch (const std::bad_alloc&) {
            ClearHistory();
            nDepth /= 2;
            stage.m_nUndoCount = nDepth;
            DebugMsgf("元に戻せる回数を %d回 に強制変更！", nDepth);
        }
    }
    return nDepth;
}

int cStageEditState::PushSnapshot(int nMask, cHistoryRing& ring, cEdStage& stage, int* pCount)
{
    const int nDepth = ring.Depth();
    // With no history, or while the Game is running, nothing is pushed, yet the call still returns
    // 1.
    if (nDepth <= 0 || g_bGameRunning) return 1;
    // The head moves back one slot with wraparound: at depth 4 and head 0 the new head is 3. The
    // newest snapshot therefore always sits at m_nHead, and a full ring overwrites its oldest
    // level.
    ring.m_nHead = (ring.m_nHead + nDepth - 1) % nDepth;
    // The mask is stored with the level so that a later step knows which layers the level holds.
    ring.m_Flags.At(ring.m_nHead) = nMask;
    CopyLayers(LevelGrids(ring, ring.m_nHead), StageGrids(stage), nMask, stage);
    // The count stops at the depth, because older levels have been overwritten.
    if (*pCount < nDepth) ++*pCount;
    return 1;
}

void cStageEditState::PushUndo(cEdStage& stage, int nMask)
{
    PushSnapshot(nMask, m_Undo, stage, &m_nUndoCount);
    // Any new edit invalidates every redo step.
    m_nRedoCount = 0;
}

int cStageEditState::Undo(cEdStage& stage)
{
    return StepHistory(stage, m_Undo, &m_nUndoCount, m_Redo, &m_nRedoCount);
}

int cStageEditState::Redo(cEdStage& stage)
{
    return StepHistory(stage, m_Redo, &m_nRedoCount, m_Undo, &m_nUndoCount);
}

// The present state of the layers about to change goes onto the other ring, the most recent
// level of this ring becomes the present, and inheritance is applied again to what came back.
int cStageEditState::StepHistory(cEdStage& stage, cHistoryRing& from, int* pFromCount, cHistoryRing& to,
                                 int* pToCount)
{
    const int nDepth = from.Depth();
    // When there is no step to take, the function returns 0 and the stage is left unchanged.
    if (nDepth <= 0 || *pFromCount <= 0) return 0;
    const int nSlot = from.m_nHead;
    const int nMask = from.m_Flags.At(nSlot);
    // The present is pushed to the other ring with the same mask before it is overwritten, so the
    // opposite step restores exactly these layers.
    PushSnapshot(nMask, to, stage, pToCount);
    CopyLayers(StageGrids(stage), LevelGrids(from, nSlot), nMask, stage);
    {
        const cStagePaletteScope scope(&stage);
        if (nMask & kUndoBlocks) ApplyInheritPlaced(stage.m_vBlock);
        if (nMask & kUndoCharas) ApplyInheritPlaced(stage.m_vChara);
        if (nMask & kUndoItems) ApplyInheritPlaced(stage.m_vItem);
    }
    // The head moves forward past the consumed level, reversing PushSnapshot's step, so the next
    // older snapshot becomes the newest.
    from.m_nHead = (nSlot + 1) % nDepth;
    --*pFromCount;
    return 1;
}
