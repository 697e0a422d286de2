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
    int m_bFromSetup = 0; // built by the stage's set-up (active from the start)

    cItemObj() = default;
    cItemObj(const cItemObj&) = default;
    cItemObj& operator=(const cItemObj&) = default;

    // Takes a copy of the entry (its scale 0 becomes 1 in the entry itself) and sets the
    // object up with the stage's item hit box; an item of the set-up is active at once, any
    // other one takes the entry's scale.
    void SetEntry(int nSerial, cEdItem& entry, BOOL bFromSetup);
    // Puts the item on stage cell (col, row), its bottom kept for the entry's scale.
    void PlaceAtCell(int nCol, int nRow);
    // A scale change keeps the item's bottom where it was.
    void KeepBaseOnScale(int nNew, int nOld) override;

    // Runs the item's commands for the player in order: the first non-zero result (1 the
    // stage is cleared), or 2 as soon as the player's HP is below 1.
    int RunEffect(cPlayer& player) const;
};
