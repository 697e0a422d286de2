// The picture of a palette entry in a 32 x 32 cell, from the project pictures: for the stage
// view and the palette windows. Values read from files never reach a picture unchecked: a
// reference that names no picture draws nothing.
#pragma once

#include "bitmap.h"
#include "block.h"
#include "chara.h"
#include "item.h"

enum : int { kGraphicKindBlock = 0, kGraphicKindChara = 1, kGraphicKindItem = 2 };

// Graphic sources of a picture reference.
enum : int {
    kSourceBlock = 0,
    kSourceChara = 1,
    kSourceItem = 2,
    kSourceShot = 3,
    kSourceCharaExc = 4,
};

// Where a picture comes from and where it goes in the cell.
struct GRAPHICCELL {
    bool bCharaExc = false;  // nBitmap indexes CharaExcBitmaps, else ProjectBitmaps
    int nBitmap = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int dx = 0, dy = 0, dw = 0, dh = 0;  // relative to the cell's top-left corner
};

// The source cell of a picture reference, full size or half size (16 x 16 in the cell's
// top-right quarter); false when it names nothing (graphic 0, an unknown source, a sheet or
// database entry that does not exist, a facing other than 0 or 1). Charas move the column
// by their AnimeSet shifts; special pictures read their size from the Bmp_CharaExc database.
bool GetGraphicCell(int nKind, int nSource, int nGraphic, int nColumn, const cEdChara* pChara, BOOL bHalf,
                    GRAPHICCELL* pOut);
bool GetMarkCell(int nMark, BOOL bHalf, GRAPHICCELL* pOut);

void DrawPaletteGraphic(cBitmap* pDst, int x, int y, int nKind, int nSource, int nGraphic, int nColumn,
                        const cEdChara* pChara, BOOL bMark, int nMark, BOOL bHalf);
void DrawBlockGraphic(cBitmap* pDst, int x, int y, const cEdBlock* pBlock, BOOL bHalf);
void DrawCharaGraphic(cBitmap* pDst, int x, int y, const cEdChara* pChara, BOOL bHalf);
void DrawItemGraphic(cBitmap* pDst, int x, int y, const cEdItem* pItem, BOOL bHalf);
void DrawMarkGraphic(cBitmap* pDst, int x, int y, int nMark, BOOL bHalf);
