// The anime page: the free-standing animation patterns of the Anime database, each edited in
// the pattern dialog, with an animated preview of the selected record.
#pragma once

#include "anime_sample_page.h"

class cAnimePage : public cAnimeSamplePage<cEdAnime> {
public:
    cAnimePage(cDlg* pParent, cModelessList* pList);
    void DrawPreview(BOOL bAdvance) override;

protected:
    int OnPageCommand(WPARAM wParam) override;
    void AfterStore() override { SetPreviewAnime(m_Edit); }

private:
    void EditPattern();
};
