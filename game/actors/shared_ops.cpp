/*
 * Helpers shared by conditions, commands and shots: finding a character by serial, testing list
 * membership, applying a condition's comparison code, scaling by a percentage, and putting a shot
 * into the stage. Rounding in PercentOf goes half away from zero, so 7 at 50% is 3.5, then 4.0 and
 * 4, while -7 at 50% is -3.5, then -4.0 and -4.
 */
#include "shared_ops.h"

#include <algorithm>

#include "actor_globals.h"
#include "numeric.h"
#include "scene_stage.h"
#include "shot_obj.h"

cGameObj* FindCharaById(int nKey)
{
    for (cPlayer& player : g_Players) {
        if (player.m_nSerial == nKey) return &player;
    }
    for (cComChara& chara : g_CharaList) {
        if (chara.m_nSerial == nKey) return &chara;
    }
    return nullptr;
}

BOOL IsInCharaList(const cVector<cChara*>& list, const cChara* p)
{
    return std::find(list.begin(), list.end(), p) != list.end();
}

BOOL CompareByOp(int a, int b, int nOp)
{
    switch (nOp) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    default: return FALSE;
    }
}

int PercentOf(int a, int nPercent)
{
    const double d = static_cast<double>(static_cast<long long>(a) * nPercent) * 0.01;
    return DoubleToInt(d < 0 ? d - 0.5 : d + 0.5);
}

void AddShotToStage(cList<cShotObj>& shots, cShotObj shot)
{
    shots.push_back(shot);
    // The group gets the address of the element just appended, not of the parameter, so the
    // push_back must come first.
    g_pStageScene->m_ShotGroups.At(shot.m_nGroup).push_back(&shots.back());
}
