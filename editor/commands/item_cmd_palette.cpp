/*
 * Specialises the command palette for item page 2. It registers itself as the global item palette
 * for its lifetime and opens no command dialog without an item data sheet. The list edit runs
 * through the shared helper.
 */
#include "item_cmd_palette.h"

#include "edit_context.h"

cItemCmdPaletteDlg::cItemCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest,
                                       cModelessList* pList, cCtrl* pOwnerList, int nOwnerParam)
    : cCmdPaletteDlg(nTemplateId, pParent, nKind, pRequest, pList, pOwnerList, 1, nOwnerParam)
{
    g_lpItemCmdPalette = this;
}

cItemCmdPaletteDlg::~cItemCmdPaletteDlg()
{
    // The global is cleared only if it still points here, so a palette made later keeps its
    // registration.
    if (g_lpItemCmdPalette == this) g_lpItemCmdPalette = nullptr;
}

int cItemCmdPaletteDlg::RunCmdDlg(int nEntry, WORD wTemplateId, cModelessList* pList)
{
    if (!g_lpItemSheet) return 1;
    return cCmdPaletteDlg::RunCmdDlg(nEntry, wTemplateId, pList);
}

int EditItemCommandInList(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert)
{
    cDlg* pHolder = nullptr;
    return EditCommandInListWith<cItemCmdPaletteDlg>(list, cmds, pList, bInsert, kItemCmdPaletteTemplate, &pHolder, 0);
}
