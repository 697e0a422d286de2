// The graphic picker: a small modal dialog that shows one of the five graphic sheets and
// gives the number of the cell the author clicks. Cells are numbered by columns: 15 rows per
// column, 8 columns (0 … 119).
#pragma once

#include "dlg.h"

// The cell number at a point of the 256 x 480 sheet.
int GraphicCellAt(int x, int y);

// Shows sheet nSheet (0 … 4); IDOK with the picked number in *pResult, 0 when the dialog
// was closed.
int PickGraphic(int* pResult, int nSheet, cDlg* pParent, cCtrl* pOwner);
// The sheet of a graphic kind: kinds 1, 2 and 3 their own sheets, kind 4 (special
// pictures) no picker at all (0), every other kind the block sheet.
int PickGraphicByKind(int* pResult, int nKind, cDlg* pParent, cCtrl* pOwner);
