// The boxes the contact and hit tests compare: an object's own box, a character's hit box
// definitions and a shot's hit box.
#pragma once

#include "character.h"
#include "contact_box.h"
#include "game_obj.h"
#include "shot_obj.h"

inline CONTACTBOX BoxOf(const cGameObj& o)
{
    return {o.m_dX, o.m_dY, o.m_dX2, o.m_dY2};
}

inline CONTACTBOX BoxOf(const HITBOXDEF& b)
{
    return {b.dLeft, b.dTop, b.dRight, b.dBottom};
}

inline CONTACTBOX HitBoxOf(const cShotObj& shot)
{
    return {shot.m_dHitL, shot.m_dHitT, shot.m_dHitR, shot.m_dHitB};
}
