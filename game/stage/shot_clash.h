// Shots of two forces meeting: which of them vanish by their "ショットに当たると消滅" switches
// and "消滅値".
#pragma once

#include <windows.h>

struct SHOTCLASH {
    bool bFirstVanishes;   // the shot of the lower force, removed after all its opponents
    bool bSecondVanishes;  // the shot of the higher force, removed at once
};

// Neither vanishes on shots: nothing. Both: the lower-force shot vanishes when the other's
// value is not smaller, the other when its value is not larger, so equal values remove
// both. Only one: that one.
SHOTCLASH ClashShots(BOOL bFirstVanishes, int nFirstValue, BOOL bSecondVanishes, int nSecondValue);
