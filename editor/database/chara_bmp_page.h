// The character special bitmap page: the Bmp_CharaExc entries with their bitmap, the giant
// flag and size; applying reloads the Editor's special bitmaps.
#pragma once

#include "bitmap_db.h"
#include "file_entry_page.h"

class cCharaBmpPage : public cFileEntryPage<cEdBmp_CharaExc> {
public:
    cCharaBmpPage(cDlg* pParent, cModelessList* pList);
    void Apply() override;

protected:
    void Rule() override;
};
