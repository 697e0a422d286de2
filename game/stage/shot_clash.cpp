/*
 * Decides which of two meeting shots vanish; values are compared only when both shots vanish on
 * shots.
 */
#include "shot_clash.h"

SHOTCLASH ClashShots(BOOL bFirstVanishes, int nFirstValue, BOOL bSecondVanishes, int nSecondValue)
{
    if (bFirstVanishes && bSecondVanishes) return {nSecondValue >= nFirstValue, nSecondValue <= nFirstValue};
    return {bFirstVanishes != FALSE, bSecondVanishes != FALSE};
}
