// An item on a running stage. Its entry, placing, drawing and commands come with the item
// logic.
#pragma once

#include "game_obj.h"
#include "item.h"

class cPlayer;

class cItemObj : public cGameObj {
public:
    cEdItem m_Entry;      // its own copy of its palette entry
    int m_bCondHeld = 0;  // the appearance conditions held once (with the entry's latch switch)

    cItemObj() = default;
    cItemObj(const cItemObj&) = default;
    cItemObj& operator=(const cItemObj&) = default;

    // Runs the item's commands for the player in order: the first non-zero result (1 the
    // stage is cleared), or 2 as soon as the player's HP is below 1.
    int RunEffect(cPlayer& player) const;
};
