// An item on a running stage: its own copy of its palette entry, drawn with its mark.
#pragma once

#include "game_obj.h"
#include "item.h"

struct DDSURFACEDATA;

class cItemObj : public cGameObj {
public:
    cEdItem m_Entry;      // its own copy of its palette entry
    int m_bCondHeld = 0;  // the appearance conditions held once (with the entry's latch switch)

    cItemObj() = default;
    cItemObj(const cItemObj&) = default;
    cItemObj& operator=(const cItemObj&) = default;

    // Draws the item and its mark at its screen rectangle (nothing when transparent); the
    // animation advances unless bNoAdvance. Answers the "透明" flag.
    int Draw(DDSURFACEDATA* lpDst, BOOL bNoAdvance);
};
