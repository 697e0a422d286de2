// Window message 1030: which music slot a request plays, from which file, looped or not,
// and whether a slot already playing starts again.
#pragma once

#include <windows.h>

#include <string>

#include "database.h"
#include "system.h"

enum eBgmAction { kBgmNothing, kBgmStop, kBgmPlay };

struct BGMREQUEST {
    eBgmAction action;
    int nSlot;
    std::string file;
    BOOL bLoop;
    BOOL bRestart;
};

// wParam 0 title, 1 story, 2 challenge, 3 options (the System record's BGM list), 4 the
// stage's own (lParam = Bgm index, 0 stops all music). A Bgm index 0 plays nothing: the
// music stops. Between the world map (1) and the save menu (2) the story music goes on.
BGMREQUEST MakeBgmRequest(WPARAM wParam, LPARAM lParam, int nScene, int nPrevScene, BOOL bStageLoop,
                          const cEdSystem& system, const cEdDatabase& database);
