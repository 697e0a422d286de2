// The sword type page: the SwordType entries, each a left- and a right-facing bitmap under
// bmp\sword\ and its positions, each edited in the position dialog "ソードの位置". The name
// follows the left-facing bitmap.
#pragma once

#include "bitmap_db.h"
#include "file_entry_page.h"
#include "item_list_page.h"

class cSwordPosDlg : public cItemDlg {
public:
    cSwordPosDlg(UINT nTemplateId, cDlg* pParent, int nMode, cModelessList* pList, cCtrl* pOwner, int nOwnerParam);

private:
    cVector<cString> m_vDirections;
};

class cSwordTypePage : public cItemListPage<cDatabasePage<cEdSwordType>, cEdSwordPos, cSwordPosDlg> {
public:
    cSwordTypePage(cDlg* pParent, cModelessList* pList);

protected:
    int OnPageCommand(WPARAM wParam) override;
    void Rule() override;
};
