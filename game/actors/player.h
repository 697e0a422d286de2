// The player character. Its own update, jump and item handling come with the player logic;
// here: its input and its place against the scroll axes.
#pragma once

#include "character.h"

class cInputState;

class cPlayer : public cChara {
public:
    cInputState* m_pInput = nullptr;

    cPlayer() = default;
    cPlayer(const cPlayer& o) : cChara(o), m_pInput(o.m_pInput) {}
    cPlayer& operator=(const cPlayer& o) { cChara::operator=(o); m_pInput = o.m_pInput; return *this; }

    // The window follows the player on an axis without auto-scroll; then a flying player is
    // kept within the scroll limits, a walking one within the stage's own area.
    int LimitX() override;
    int LimitY() override;
};
