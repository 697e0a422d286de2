// The effect page: the Effect entries, each a bitmap under bmp\effect\ cut into cells of one
// size, the enlarge flag and the frames (cell and display time), each edited in the frame
// dialog "アニメ".
#pragma once

#include "effect_db.h"
#include "file_entry_page.h"
#include "item_list_page.h"

class cEffectFrameDlg : public cItemDlg {
public:
    cEffectFrameDlg(UINT nTemplateId, cDlg* pParent, int nMode, cModelessList* pList, cCtrl* pOwner, int nOwnerParam);
};

class cEffectPage : public cItemListPage<cFileEntryPage<cEdEffect>, cEdEffectFrame, cEffectFrameDlg> {
public:
    cEffectPage(cDlg* pParent, cModelessList* pList);

protected:
    // The name follows the file only once a command has reached the page.
    void Rule() override;
};
