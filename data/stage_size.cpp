// Resizing a stage and resetting it to a new, empty stage.
#include <algorithm>

#include "grid_pitch.h"
#include "msgbox.h"
#include "report.h"
#include "stage.h"

namespace {

// Where kept cells come from and go to along one axis: growing on the far side (direction 0)
// keeps every cell in place; growing on the near side (1) shifts the kept cells by the
// added count, shrinking on the near side drops the first cells.
void AxisOffsets(int nDir, int nOld, int nNew, int* pnSrc, int* pnDst)
{
    *pnSrc = *pnDst = 0;
    // Only direction 1 moves anything; any other value leaves both offsets at 0, so each kept cell
    // keeps its row and column.
    if (nDir != 1) return;
    // Example: growing on the near side from 10 to 14 columns gives a destination offset of 4, so
    // old column 0 lands at column 4. Shrinking from 14 to 10 gives a source offset of 4, so old
    // columns 0 to 3 are dropped. Equal sizes give 0 for both.
    if (nNew > nOld)
        *pnDst = nNew - nOld;
    else
        *pnSrc = nOld - nNew;
}

// Copies an nRows by nColumns block. A row starts at row << shift, so the old and new grids may
// have different row widths. A source or target index outside its vector is skipped, so an old
// grid shorter than the block loses nothing but those cells.
template <class T>
void CopyKeptCells(cVector<T>& grid, const cVector<T>& old, int nOldShift, int nNewShift, int nRows, int nColumns,
                   int nSrcRow, int nDstRow, int nSrcColumn, int nDstColumn)
{
    for (int i = 0; i < nRows; ++i) {
        for (int j = 0; j < nColumns; ++j) {
            // Example: with an old shift of 5 (rows 32 cells wide) and a source row offset of 0,
            // row 2, column 3 is read from index 67.
            const size_t nFrom = (static_cast<size_t>(i + nSrcRow) << nOldShift) + static_cast<size_t>(j + nSrcColumn);
            const size_t nTo = (static_cast<size_t>(i + nDstRow) << nNewShift) + static_cast<size_t>(j + nDstColumn);
            if (nFrom < old.size() && nTo < grid.size()) grid[nTo] = old[nFrom];
        }
    }
}

}  // namespace

// Zero width or height is refused with 0 and the stage unchanged; otherwise the answer is 1.
int cEdStage::SetSize(int nWidth, int nHeight, int nHorzDir, int nVertDir)
{
    WriteDebugLog("SetSize In");
    if (nWidth == 0 || nHeight == 0) {
        DebugMsgf("SetSize()で 0 を指定しました！");
        return 0;
    }
    // The new grids are made before anything changes: when memory runs out the stage stays
    // as it was.
    const bool bGrids = GetStageForm() == eStageForm::Grids;
    int nNewShift = 0;
    // The new grids get pitch times height cells, while CopyKeptCells finds a row by shifting by
    // nNewShift, so both values come from this one call.
    const int nNewPitch = CalcPitch(nWidth, &nNewShift);
    cVector<cEdBlock> newBlock;
    cVector<cEdChara> newChara;
    cVector<cEdItem> newItem;
    // Cell grids exist only in the Grids form; in any other form only the size fields and scroll
    // limits change.
    if (bGrids) {
        const size_t nCells = static_cast<size_t>(nNewPitch) * static_cast<size_t>(nHeight);
        newBlock.assign(nCells, cEdBlock());
        newChara.assign(nCells, cEdChara());
        newItem.assign(nCells, cEdItem());
    }
    if (bGrids && !m_vChara.empty()) {
        // A player beyond the new size is first copied into cell 0 (it moves with that cell).
        int nColumn = 0, nRow = 0;
        const int nPlayer = FindPlayer(&nColumn, &nRow);
        // This runs before the copy of the kept cells, so the player travels as cell 0's content
        // and lands wherever cell 0 is copied to.
        if (nPlayer >= 0 && (nColumn >= nWidth || nRow >= nHeight)) m_vChara[0] = m_vChara[static_cast<size_t>(nPlayer)];
    }
    // Only the block grid is checked for emptiness; CopyKeptCells' bounds check covers a shorter
    // chara or item grid.
    if (bGrids && !m_vBlock.empty()) {
        int nSrcRow, nDstRow, nSrcColumn, nDstColumn;
        AxisOffsets(nVertDir, m_nHeight, nHeight, &nSrcRow, &nDstRow);
        AxisOffsets(nHorzDir, m_nWidth, nWidth, &nSrcColumn, &nDstColumn);
        // Example: old size 20 by 15 and new size 25 by 10 with vertical direction 1 keep 10 rows
        // starting at old row 5, and 20 columns.
        const int nRows = std::min(m_nHeight, nHeight), nColumns = std::min(m_nWidth, nWidth);
        CopyKeptCells(newBlock, m_vBlock, m_nPitchShift, nNewShift, nRows, nColumns, nSrcRow, nDstRow, nSrcColumn, nDstColumn);
        CopyKeptCells(newChara, m_vChara, m_nPitchShift, nNewShift, nRows, nColumns, nSrcRow, nDstRow, nSrcColumn, nDstColumn);
        CopyKeptCells(newItem, m_vItem, m_nPitchShift, nNewShift, nRows, nColumns, nSrcRow, nDstRow, nSrcColumn, nDstColumn);
    }

    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nPixelWidth = nWidth * kCellDots;
    m_nPixelHeight = nHeight * kCellDots;
    m_nPitch = nNewPitch;
    m_nPitchShift = nNewShift;
    if (bGrids) {
        // The old grids pass to the locals and are freed on return.
        m_vBlock.swap(newBlock);
        m_vChara.swap(newChara);
        m_vItem.swap(newItem);
    }
    // Called after the size fields are updated, so it works from the new size.
    PullScrollLimits();
    return 1;
}

void cEdStage::SetDefault()
{
    // Every setting is reset first; the grids are given their size at the end by SetSize.
    Clear();
    Recreate(m_vBlock, 0);
    Recreate(m_vChara, 0);
    Recreate(m_vItem, 0);
    Recreate(m_vPltBlock, 1);
    Recreate(m_vPltChara, 1);
    Recreate(m_vPltItem, 1);

    m_bTimeLimit = 0;
    m_nTimeLimit = 200;
    m_nWarningTime = 20;
    m_dGravity = 0.4;
    m_nFrameRate = 60;
    m_nHitLevel = 10;
    m_nShotPrecision = 0;
    m_bZOrder = 1;
    m_bNoDamageOffScreen = 1;
    m_bStatusWindow = 1;
    m_bNoKeyWaitAfterClear = 0;
    m_bShowStageNo = 0;
    m_bShowReady = 1;
    m_bShowClear = 1;
    m_bShowGameOver = 1;
    m_nPlayerInvincible = 0;
    m_nPlayerSameCharaInvincible = 30;
    m_nEnemyInvincible = 0;
    m_nEnemySameCharaInvincible = 30;

    Recreate(m_vBack, 1);
    // The first background starts with its colour in use.
    m_vBack[0].m_bUseColor = 1;
    // All five ranking items start on.
    m_vnRanking.assign(kRankingItemCount, 1);
    SetDefaultVanish();
    SetDefaultHitRanges();
    m_nUndoCount = 1;
    // Runs after every other setting, so the grids are built at the minimum stage size in the
    // stage's current form.
    SetSize(kMinStageWidth, kMinStageHeight, 0, 0);
    Recreate(m_vValInfo, kStageVariableCount);
}

void cEdStage::SetDefaultVanish()
{
    // The three object kinds get all eight values 0; player shots get 1 in the first four values,
    // and enemy shots get 1 in the first four and 10 in the last four.
    for (int nKind : {kVanishEnemy, kVanishEnemyBlock, kVanishItem}) m_aVanish[nKind].Set(0, 0, 0, 0, 0, 0, 0, 0);
    m_aVanish[kVanishPlayerShot].Set(1, 1, 1, 1, 0, 0, 0, 0);
    m_aVanish[kVanishEnemyShot].Set(1, 1, 1, 1, 10, 10, 10, 10);
}

void cEdStage::SetDefaultHitRanges()
{
    // Each walking range uses position row 1 and each flying range row 0.
    m_PlayerWalkBlock = {16, 24};
    m_nPlayerBlockPosWalk = 1;
    m_PlayerFlyBlock = {16, 16};
    m_nPlayerBlockPosFly = 0;
    m_PlayerWalkChara = {16, 24};
    m_nPlayerCharaPosWalk = 1;
    m_PlayerFlyChara = {16, 16};
    m_nPlayerCharaPosFly = 0;
    m_PlayerShot = {12, 8};
    m_PlayerItem = {16, 16};
    m_EnemyWalkBlock = {16, 24};
    m_nEnemyBlockPosWalk = 1;
    m_EnemyFlyBlock = {16, 16};
    m_nEnemyBlockPosFly = 0;
    m_EnemyWalkChara = {12, 24};
    m_nEnemyCharaPosWalk = 1;
    m_EnemyFlyChara = {12, 16};
    m_nEnemyCharaPosFly = 0;
    m_EnemyShot = {30, 30};
    m_ItemChara = {28, 28};
    // The chained assignment gives all four shot-versus ranges the same 16 by 16 size.
    m_PlayerShotChara = m_PlayerShotShot = m_EnemyShotChara = m_EnemyShotShot = {16, 16};
}
