// The hit boxes that placed characters and the player take from the stage's hit ranges.
#pragma once

#include "character.h"
#include "stage.h"

// The body-contact box by the entry's "体当たりの当たり判定範囲": 0 the character range
// (charaSize, bottom-aligned when nCharaPos is "下"), 1 the shot range, 2 the shot's range against
// characters, 3 the 32 x 32 cell; any other value leaves the box as it was.
void SetBodyBoxByRange(cChara& chara, int nRange, const HITSIZE& charaSize, int nCharaPos, const HITSIZE& shot,
                       const HITSIZE& shotChara);
// A box of the size centred in the 32-dot picture cell, offsets from the body's corner.
void CentreBox(HITBOXDEF& box, const HITSIZE& size, int nPicOfsX, int nPicOfsY);
// The picture offset of a body of the size in the 32-dot cell: centred, or on the cell's
// bottom when nPos is "下".
void BodyOffset(const HITSIZE& size, int nPos, int* pOfsX, int* pOfsY);
