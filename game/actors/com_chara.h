// A computer-controlled character placed in the stage or summoned: its set-up from a palette
// entry with the item it carries, and its action-range state.
#pragma once

#include "character.h"
#include "item_obj.h"

// What a placed character adds to the character base.
struct COMCHARASTATE {
    int m_bInRange = 0;    // its box lay inside its action range at the last test
    int m_bActiveNow = 0;  // active in this update step
    cItemObj m_HeldItem;   // the item it carries, while m_bHasItem
    int m_bHasItem = 0;
    int m_nItemBlink = 0;  // frame counter of the held item's mark
    int m_bFreeX = 0;      // the action range does not limit the horizontal position
    int m_bFreeY = 0;
    int m_bWasActive = 0;  // active at least once since set-up
};

class cComChara : public cChara, public COMCHARASTATE {
public:
    cComChara() = default;
    cComChara(const cComChara& o) : cChara(o), COMCHARASTATE(o) {}
    cComChara& operator=(const cComChara& o)
    {
        cChara::operator=(o);
        COMCHARASTATE::operator=(o);
        return *this;
    }

    // Set-up from a palette entry (its scale 0 becomes 1 in the entry itself): sizes and hit
    // boxes from the stage's enemy hit ranges, the scale, the carried item (pHeld, or none),
    // the action range, the first animation and the flows. (dX, dY) is the placement centre.
    void Init(int nIndex, cEdChara* pEntry, const cItemObj* pHeld, double dX, double dY, int nClone);

    const void* GetDropItem() const override { return m_bHasItem ? &m_HeldItem : nullptr; }
    // A computer-controlled character is kept inside the whole map.
    int LimitX() override { return ClampX(2); }
    int LimitY() override { return ClampY(2); }
};
