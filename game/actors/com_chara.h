// A computer-controlled character placed in the stage or summoned: its action range and
// group activation, its per-step update and moves, its jump and the item it holds.
#pragma once

#include "character.h"
#include "item_obj.h"

struct COMCHARASTATE {
    int m_bInRange = 0;     // its box lay inside its action range at the last range test
    int m_bActiveNow = 0;   // active in this update step (the stage writes IsActive here)
    cItemObj m_HeldItem;    // the item it holds and drops; none while its graphic is 0
    int m_nItemBlink = 0;   // frame counter of the held-item mark, 0..95
    int m_bFreeX = 0;       // the action range does not limit the horizontal position
    int m_bFreeY = 0;       // nor the vertical one
    int m_bWasActive = 0;   // it has been active at least once since set-up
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

    // A "ブロック" character's boxes follow its body; the others scale their base boxes.
    void ScaleHitBoxes(int nScale) override;
    void UpdateHitBoxX() override;
    void UpdateHitBoxY() override;
    cItemObj* GetDropItem() override { return HoldsItem() ? &m_HeldItem : nullptr; }
    // A computer-controlled character is kept inside the whole map.
    int LimitX() override { return ClampX(2); }
    int LimitY() override { return ClampY(2); }
    // 4: it stopped at the left or right end of the map (the stage removes it).
    int StepX() override;
    // 7: a walker fell out (a fall death); 8: a flyer stopped at the top or bottom of the map.
    int StepY() override;
    // 1 when the flows left it vanishing or dead.
    int Update(int bDeathOnly) override;
    // A computer-controlled jump has no key to hold: it rises at the command's speed once.
    void Jump(cCmdInst* pState) override;

    int HoldsItem() const { return m_HeldItem.m_Entry.m_nGraphic != 0; }
    // Whether its box lies inside its action range; marks its group's byte when it does. All
    // characters are tested before any is asked IsActive.
    int CheckActionRange(cVector<unsigned char>& groupFlags);
    int IsActive(const cVector<unsigned char>& groupFlags);
    // The mark of the held item over its head: 32 frames in every 96.
    void DrawHeldItem(DDSURFACEDATA* lpDst);
};
