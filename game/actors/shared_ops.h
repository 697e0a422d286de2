// Small operations shared by conditions, status operations, commands, shots and items.
#pragma once

#include <windows.h>

#include "containers.h"

class cChara;
class cGameObj;
class cShotObj;

// √2 and 1/√2 as the diagonal speeds, the warp and the character effects use them.
constexpr double kSqrt2 = 1.4142135623730951;
constexpr double kInvSqrt2 = 0.7071067811865476;

// The first player, then the first placed character, whose serial is nKey; null if none.
cGameObj* FindCharaById(int nKey);
BOOL IsInCharaList(const cVector<cChara*>& list, const cChara* p);
// The comparison operators of conditions: 0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <; others false.
BOOL CompareByOp(int a, int b, int nOp);
// a x nPercent / 100 rounded half away from zero; formed in 64 bits and clamped to the int
// range, so large author values never overflow.
int PercentOf(int a, int nPercent);
// Appends a copy of the shot to the stage's shot list and the stored copy to its group.
void AddShotToStage(cList<cShotObj>& shots, cShotObj shot);
