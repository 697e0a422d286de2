// The player character. Its own update, jump and item handling come with the player logic;
// here: its input and its place against the scroll axes.
#pragma once

#include "character.h"

class cInputState;

// What the stage engine keeps on the player about the block under it and the items it
// touches.
struct PLAYERBLOCKSTATE {
    int m_bNoJump = 0;           // the block under the player forbids jumping ("ジャンプ禁止")
    int m_nBlockAction = 0;      // the running block action: 3 speed factor, 4 left, 5 right
    double m_dBlockValue = 0.0;  // its factor (3) or its speed per sub-step (4, 5)
    int m_nBlockSteps = 0;       // sub-steps the block action still applies
    int m_nBlockItemWait = 0;    // sub-steps before a block's item can be taken again
    cList<int> m_TouchedItems;   // serials of the items the player touches
    HITBOXDEF m_ItemBox;         // the player's box against items
};

class cPlayer : public cChara, public PLAYERBLOCKSTATE {
public:
    cInputState* m_pInput = nullptr;

    cPlayer() = default;
    cPlayer(const cPlayer& o) : cChara(o), PLAYERBLOCKSTATE(o), m_pInput(o.m_pInput) {}
    cPlayer& operator=(const cPlayer& o)
    {
        cChara::operator=(o);
        PLAYERBLOCKSTATE::operator=(o);
        m_pInput = o.m_pInput;
        return *this;
    }

    // Set-up from the stage's player entry (its scale 0 becomes 1 in the entry itself) at
    // the placement centre (dX, dY): sizes from the stage's player hit ranges, its input, its
    // flying mode and scale, facing and flows.
    void Init(int nIndex, cEdChara* pEntry, double dX, double dY);
    // The flying mode ("飛行" 0-3) with every size that depends on it; bScale applies the
    // entry's scale to them.
    void SetFlyMode(char nFly, BOOL bScale);
    using cGameObj::SetFlyMode;
    // The picture offset and the body size against blocks for the current flying flag.
    void GetBodySize(int* pOfsX, int* pOfsY, int* pW, int* pH) const;

    // The window follows the player on an axis without auto-scroll; then a flying player is
    // kept within the scroll limits, a walking one within the stage's own area.
    int LimitX() override;
    int LimitY() override;
};
