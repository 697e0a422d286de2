// The BGM page: the Bgm entries, each a MIDI or Ogg Vorbis file under bgm\, and "再生",
// which plays the selected entry's file in a loop through the music manager.
#pragma once

#include "file_entry.h"
#include "file_entry_page.h"

class cBgmPage : public cFileEntryPage<cEdBgm> {
public:
    cBgmPage(cDlg* pParent, cModelessList* pList);

protected:
    int OnPageCommand(WPARAM wParam) override;
};
