// Renaming a common or stage variable from a dialog's variable combo ("_" beside it).
#pragma once

#include "dlg.h"

// Asks for a new name of variable nVar of the class (0 common, 1 stage) with the string
// input "変数名の入力" (12 double-byte characters). With bSaveCommon a new common name is
// written to data\GValInfo.dat at once; a new stage name marks the stage modified. A variable
// outside its list (none chosen, or an empty list) beeps. IDOK when the name was changed.
int RenameVariable(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nClass, int nVar, BOOL bSaveCommon);
