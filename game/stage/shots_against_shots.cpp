// Shots against shots of other forces, and the removal of a shot from the stage.
#include "scene_stage.h"
#include "shot_clash.h"
#include "shot_obj.h"

namespace {

CONTACTBOX HitBoxOf(const cShotObj& shot)
{
    return {shot.m_dHitL, shot.m_dHitT, shot.m_dHitR, shot.m_dHitB};
}

}  // namespace

void cSceneStage::RemoveShot(cShotObj* pShot)
{
    if (pShot->m_nGroup >= 0 && pShot->m_nGroup < m_ShotGroups.GetSize()) m_ShotGroups[pShot->m_nGroup].remove(pShot);
    m_ShotList.remove_if([pShot](const cShotObj& shot) { return &shot == pShot; });
}

void cSceneStage::ShotsAgainstShots()
{
    for (int i = 0; i < kForceCount; ++i) {
        for (int j = i + 1; j < kForceCount; ++j) {
            cList<cShotObj*>& firsts = m_ShotGroups.At(i);
            cList<cShotObj*>& seconds = m_ShotGroups.At(j);
            for (auto s = firsts.begin(); s != firsts.end();) {
                cShotObj* pFirst = *s++;
                bool bFirstVanishes = false;
                for (auto t = seconds.begin(); t != seconds.end();) {
                    cShotObj* pSecond = *t++;
                    if (!BoxesOverlap(HitBoxOf(*pFirst), HitBoxOf(*pSecond))) continue;
                    const cEdShot &a = pFirst->m_Shot, &b = pSecond->m_Shot;
                    const SHOTCLASH clash = ClashShots(a.m_bVanishOnShot, a.m_nVanishValue, b.m_bVanishOnShot, b.m_nVanishValue);
                    bFirstVanishes = bFirstVanishes || clash.bFirstVanishes;
                    if (clash.bSecondVanishes) RemoveShot(pSecond);
                }
                if (bFirstVanishes) RemoveShot(pFirst);
            }
        }
    }
}
