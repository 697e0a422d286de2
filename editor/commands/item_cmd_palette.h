// The item command palette "コマンド" (item page 2's commands): one button per item command
// kind. Item kinds 2 .. 21 open the dialogs of character kinds 17 .. 36 on a command of the
// item set; item kind 1 "フローの変更" opens its own dialog, whose "フローの設定" edits the
// command's nested flows on the action-flow page in its flow-list mode.
#pragma once

#include "cmd_palette.h"

constexpr WORD kItemCmdPaletteTemplate = 216;

class cItemCmdPaletteDlg : public cCmdPaletteDlg {
public:
    cItemCmdPaletteDlg(UINT nTemplateId, cDlg* pParent, int nKind, const EDITITEMDATA* pRequest, cModelessList* pList,
                       cCtrl* pOwnerList, int nOwnerParam);
    ~cItemCmdPaletteDlg() override;

    // Without an open item data sheet nothing is opened and the result is 1.
    int RunCmdDlg(int nEntry, WORD wTemplateId, cModelessList* pList) override;
    // The item palette redraws no list of its parent.
    void Draw() override {}
};

// Item page 2's insert and edit: the item command palette on the list's selected row (see
// EditCommandInList); the palette is g_lpItemCmdPalette while it runs.
int EditItemCommandInList(cCtrlList<cEdCommand>& list, cVector<cEdCommand>& cmds, cModelessList* pList, BOOL bInsert);
