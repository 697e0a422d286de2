/*
 * Turns a palette entry's picture reference into a GRAPHICCELL and draws it. A cell holds a source
 * rectangle on one of the loaded bitmaps and a target rectangle inside a 32 x 32 cell.
 * GetGraphicCell chooses the layout by source; chara sheets and special pictures go through
 * helpers that add the chara's AnimeSet shifts and pick the bitmap of its facing. DrawCell checks
 * the rectangle against the real bitmap before copying, so a reference beyond the loaded pictures
 * draws nothing. The Draw*Graphic wrappers pass a record's fields to DrawPaletteGraphic, which
 * draws the picture and then its mark on top.
 */
#include "graphic_draw.h"

#include <algorithm>

#include "database.h"
#include "editor_globals.h"

namespace {

constexpr int kCharaSheetCount = 8;
constexpr int kRowsPerColumn = 15;

// Rounds toward negative infinity, where C++ division rounds toward zero; b must be positive.
// FloorDiv(-1, 16) = -((1 + 15) / 16) = -1, while -1 / 16 = 0.
int FloorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int FloorMod(int a, int b)
{
    // Always lands in 0 .. b-1 for a positive b: FloorMod(-1, 16) = -1 - (-1 * 16) = 15.
    return a - FloorDiv(a, b) * b;
}

// The frame shift of a chara's AnimeSet for each of its animation switches that is on.
int AnimeShift(const cEdChara& chara)
{
    const cVector<cEdAnimeSet>& sets = g_Database.m_vAnimeSet;
    // The unsigned cast turns a negative index into a huge one, so this one compare rejects both
    // ends; such a chara gets no shift.
    if (static_cast<unsigned>(chara.m_nAnimeSet) >= static_cast<unsigned>(sets.GetSize())) return 0;
    const cEdAnimeSet& set = sets.At(chara.m_nAnimeSet);
    return (chara.m_nInvincible ? set.m_nInvincibleShift : 0) + (chara.m_bBlock ? set.m_nBlockShift : 0) +
           (chara.m_nFly ? set.m_nFlyShift : 0);
}

void SetSource(GRAPHICCELL* p, int nBitmap, int sx, int sy, int sw, int sh)
{
    p->nBitmap = nBitmap;
    p->sx = sx;
    p->sy = sy;
    p->sw = sw;
    p->sh = sh;
}

// Full size fills the cell; half size the cell's top-right quarter.
void SetCellTarget(GRAPHICCELL* p, BOOL bHalf)
{
    // The whole struct is rebuilt and only the source fields are kept. Half size is a 16 x 16
    // target at (16, 0).
    if (bHalf) *p = {p->bCharaExc, p->nBitmap, p->sx, p->sy, p->sw, p->sh, 16, 0, 16, 16};
    else *p = {p->bCharaExc, p->nBitmap, p->sx, p->sy, p->sw, p->sh, 0, 0, 32, 32};
}

bool GetCharaSheetCell(int nKind, int d, int nColumn, const cEdChara* pChara, GRAPHICCELL* p)
{
    // The graphic number picks a sheet and a row, and the column comes from nColumn. With 15 rows
    // per column, d = 17 gives sheet 1 and row 2 (y = 64); d = 120 or more names no sheet.
    const int nSheet = d / kRowsPerColumn;
    if (nSheet >= kCharaSheetCount) return false;
    const int y = 32 * (d % kRowsPerColumn);
    if (nKind == kGraphicKindChara) {
        if (!pChara || pChara->m_bFaceRight > 1) return false;
        // Each sheet has two bitmaps: the even one for facing 0 and the next one for facing 1. A
        // facing above 1 names nothing.
        SetSource(p, kBmpChara + 2 * nSheet + pChara->m_bFaceRight, 32 * (nColumn + AnimeShift(*pChara)), y, 32, 32);
    } else if (nColumn >= 20) {  // blocks and items take the mirrored sheet from column 20 on
        // Column 20 starts again at x = 0 on the sheet's second bitmap: 32 * 20 - 640 = 0, and
        // column 23 gives x = 96.
        SetSource(p, kBmpChara + 2 * nSheet + 1, 32 * nColumn - 640, y, 32, 32);
    } else {
        SetSource(p, kBmpChara + 2 * nSheet, 32 * nColumn, y, 32, 32);
    }
    return true;
}

bool GetCharaExcCell(int nKind, int d, int nColumn, const cEdChara* pChara, BOOL bHalf, GRAPHICCELL* p)
{
    const cVector<cEdBmp_CharaExc>& db = g_Database.m_vBmpCharaExc;
    // Entry d owns bitmaps 2 * d and 2 * d + 1, one for each facing. Graphic 0 was already refused
    // by the caller.
    if (d >= db.GetSize()) return false;
    int nDirection = 0;
    int e = nColumn;
    if (nKind == kGraphicKindChara) {
        if (!pChara || pChara->m_bFaceRight > 1) return false;
        nDirection = pChara->m_bFaceRight;
        e += AnimeShift(*pChara);
    }
    const cEdBmp_CharaExc& entry = db.At(d);
    // A giant entry uses cells r times 32 pixels with r held to 1 .. 16, so a row holds 16 / r
    // cells. For scale 2, column 10 gives 64-pixel cells, 8 per row, x = 2 * 64 = 128 and y = 1 *
    // 64 = 64. A shift that drives the column to -1 gives y = -64, which SourceBitmap refuses.
    const int r = entry.m_bGiant ? std::min(std::max(entry.m_nGiantScale, 1), 16) : 1;
    const int nPerRow = 16 / r;
    const int nCell = 32 * r;
    p->bCharaExc = true;
    SetSource(p, 2 * d + nDirection, FloorMod(e, nPerRow) * nCell, FloorDiv(e, nPerRow) * nCell, nCell, nCell);
    // The source stays nCell square, and DrawCell shrinks it into the 32 or 16 pixel target.
    SetCellTarget(p, bHalf);
    return true;
}

const cBitmap* SourceBitmap(const GRAPHICCELL& cell)
{
    const cVector<cBitmap>& bitmaps = cell.bCharaExc ? CharaExcBitmaps : ProjectBitmaps;
    // The index must exist and the bitmap must have a DC. The source rectangle must also lie
    // wholly inside the bitmap; otherwise nothing is drawn.
    if (static_cast<unsigned>(cell.nBitmap) >= static_cast<unsigned>(bitmaps.GetSize())) return nullptr;
    const cBitmap& bitmap = bitmaps.At(cell.nBitmap);
    if (!bitmap.GetDC()) return nullptr;
    if (cell.sx < 0 || cell.sy < 0 || cell.sx + cell.sw > bitmap.GetWidth() || cell.sy + cell.sh > bitmap.GetHeight())
        return nullptr;
    return &bitmap;
}

void DrawCell(cBitmap* pDst, int x, int y, const GRAPHICCELL& cell)
{
    const cBitmap* pSrc = SourceBitmap(cell);
    if (!pSrc) return;
    // Equal sizes are copied as they are; otherwise the source is scaled. A full-size shot (16 to
    // 16) is copied, while a half-size block (32 to 16) is stretched.
    if (cell.sw == cell.dw && cell.sh == cell.dh)
        pDst->Blt(x + cell.dx, y + cell.dy, cell.dw, cell.dh, pSrc, cell.sx, cell.sy, FALSE);
    else
        pDst->StretchBlt(x + cell.dx, y + cell.dy, cell.dw, cell.dh, pSrc, cell.sx, cell.sy, cell.sw, cell.sh, FALSE);
}

}  // namespace

bool GetGraphicCell(int nKind, int nSource, int nGraphic, int nColumn, const cEdChara* pChara, BOOL bHalf,
                    GRAPHICCELL* pOut)
{
    *pOut = GRAPHICCELL();
    const int d = nGraphic;
    // Graphic 0 and negative numbers name nothing.
    if (d <= 0) return false;
    switch (nSource) {
    case kSourceBlock:
        SetSource(pOut, kBmpBlock, 32 * (d / kRowsPerColumn), 32 * (d % kRowsPerColumn), 32, 32);
        SetCellTarget(pOut, bHalf);
        return true;
    case kSourceChara:
        if (!GetCharaSheetCell(nKind, d, nColumn, pChara, pOut)) return false;
        SetCellTarget(pOut, bHalf);
        return true;
    case kSourceItem:
        // Full-size items take 32 x 32 cells whose columns are 64 pixels apart. Half-size items
        // come from their own bitmap of 16 x 16 cells. Both use 15 rows per column.
        if (bHalf) *pOut = {false, kBmpItemMini, 32 * (d / 15), 16 * (d % 15), 16, 16, 16, 0, 16, 16};
        else *pOut = {false, kBmpItem, 64 * (d / 15), 32 * (d % 15), 32, 32, 0, 0, 32, 32};
        return true;
    case kSourceShot:
        // Shots are 16 x 16 cells with 30 rows per column. At full size they are centred unscaled
        // at (8, 8). At half size they shrink to 8 x 8 at (20, 4), the centre of the top-right
        // quarter (centre 24, 8).
        if (bHalf) *pOut = {false, kBmpShot, 32 * (d / 30), 16 * (d % 30), 16, 16, 20, 4, 8, 8};
        else *pOut = {false, kBmpShot, 32 * (d / 30), 16 * (d % 30), 16, 16, 8, 8, 16, 16};
        return true;
    case kSourceCharaExc:
        return GetCharaExcCell(nKind, d, nColumn, pChara, bHalf, pOut);
    }
    return false;
}

bool GetMarkCell(int nMark, BOOL bHalf, GRAPHICCELL* pOut)
{
    *pOut = GRAPHICCELL();
    // A negative mark names nothing; mark 0 is a real cell.
    if (nMark < 0) return false;
    SetSource(pOut, kBmpMark, 32 * (nMark / kRowsPerColumn), 32 * (nMark % kRowsPerColumn), 32, 32);
    SetCellTarget(pOut, bHalf);
    return true;
}

void DrawPaletteGraphic(cBitmap* pDst, int x, int y, int nKind, int nSource, int nGraphic, int nColumn,
                        const cEdChara* pChara, BOOL bMark, int nMark, BOOL bHalf)
{
    // A non-zero graphic that names nothing still gets its mark drawn.
    if (nGraphic == 0) return;  // an empty entry shows not even its mark
    GRAPHICCELL cell;
    if (GetGraphicCell(nKind, nSource, nGraphic, nColumn, pChara, bHalf, &cell)) DrawCell(pDst, x, y, cell);
    if (bMark) DrawMarkGraphic(pDst, x, y, nMark, bHalf);
}

void DrawBlockGraphic(cBitmap* pDst, int x, int y, const cEdBlock* pBlock, BOOL bHalf)
{
    // A block's frame serves as the sheet column, where a chara uses its graphic offset.
    DrawPaletteGraphic(pDst, x, y, kGraphicKindBlock, pBlock->m_nGraphicSet, pBlock->m_nGraphic, pBlock->m_nFrame,
                       nullptr, pBlock->m_nMarkShow != 0, pBlock->m_nMark, bHalf);
}

void DrawCharaGraphic(cBitmap* pDst, int x, int y, const cEdChara* pChara, BOOL bHalf)
{
    DrawPaletteGraphic(pDst, x, y, kGraphicKindChara, pChara->m_nGraphicSet, pChara->m_nGraphic,
                       pChara->m_nGraphicOffset, pChara, pChara->m_nMarkShow != 0, pChara->m_nMark, bHalf);
}

void DrawItemGraphic(cBitmap* pDst, int x, int y, const cEdItem* pItem, BOOL bHalf)
{
    DrawPaletteGraphic(pDst, x, y, kGraphicKindItem, pItem->m_nGraphicSet, pItem->m_nGraphic, pItem->m_nFrame, nullptr,
                       pItem->m_nMarkShow != 0, pItem->m_nMark, bHalf);
}

void DrawMarkGraphic(cBitmap* pDst, int x, int y, int nMark, BOOL bHalf)
{
    GRAPHICCELL cell;
    if (GetMarkCell(nMark, bHalf, &cell)) DrawCell(pDst, x, y, cell);
}
