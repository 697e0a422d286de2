/*
 * Checks the class and index, then lets the string input dialog edit the name in place, in the
 * global common list or in the open stage's list, and records what the change requires.
 */
#include "variable_rename.h"

#include "editor_records.h"
#include "inputdlg.h"
#include "list_index.h"
#include "project_paths.h"
#include "stage.h"
#include "stage_edit_state.h"

int RenameVariable(cDlg* pParent, cModelessList* pList, cCtrl* pOwner, int nClass, int nVar, BOOL bSaveCommon)
{
    if (nClass != 0 && nClass != 1) return 0;
    cVector<cEdValInfo>& variables = nClass == 0 ? g_vValInfo : g_Stage.m_vValInfo;
    // Index 0 is refused just like an index past the end of the list.
    if (nVar < 1 || IndexOutside(nVar, variables.size())) {
        MessageBeep(MB_OK);
        return 0;
    }
    cString& name = variables[static_cast<size_t>(nVar)].m_strName;
    if (InputString(pParent, pList, &name, 12, TRUE, "変数名の入力", pOwner, 0) != IDOK) return 0;
    if (nClass == 0 && bSaveCommon) SaveValInfoFile(g_vValInfo, kGValInfoPath);
    // The stage's names change at once, whatever the dialog's own answer: the stage is modified.
    if (nClass == 1) StageEditState.m_bStageChanged = 1;
    return IDOK;
}
