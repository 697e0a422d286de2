// Drawing of the world map and its chips, shared by the world-map window and its chip palette.
#pragma once

#include "bitmap.h"

class cEdWorldMap;

// Pictures of ProjectBitmaps: the chip sheet (five 32-dot chips per row) and the event sheet
// (one row per graphic: column 0 with a world number, column 1 without).
constexpr int kBmpWorldChips = 23;
constexpr int kBmpWorldEvents = 24;

// Chip nChip of the map's chip list at (x, y); nothing for an index outside the list.
void DrawWorldChip(cBitmap& dst, int x, int y, const cEdWorldMap& map, int nChip);
// The visible part of the world map (cx x cy dots from cell (nFirstX, nFirstY)) with its
// events, grid and cursor.
void DrawWorldMap(cBitmap& dst, int cx, int cy, int nFirstX, int nFirstY);
