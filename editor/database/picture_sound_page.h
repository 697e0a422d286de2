// The picture page (bitmaps under bmp\picture\, no preview) and the sound page (wave files
// under wave\, played once through the Editor's sound preview with "再生").
#pragma once

#include "file_entry.h"
#include "file_entry_page.h"

class cPicturePage : public cFileEntryPage<cEdPicture> {
public:
    cPicturePage(cDlg* pParent, cModelessList* pList);
};

class cSoundPage : public cFileEntryPage<cEdSound> {
public:
    cSoundPage(cDlg* pParent, cModelessList* pList);

protected:
    int OnPageCommand(WPARAM wParam) override;
};
