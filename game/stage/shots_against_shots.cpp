// Shots against shots of other forces, and the removal of a shot from the stage.
#include "object_boxes.h"
#include "scene_stage.h"
#include "shot_clash.h"
#include "shot_obj.h"

// Removes the shot from its force group when the index is valid, then destroys it in the shot
// list. No pointer to it may be used afterwards.
void cSceneStage::RemoveShot(cShotObj* pShot)
{
    if (pShot->m_nGroup >= 0 && pShot->m_nGroup < m_ShotGroups.GetSize()) m_ShotGroups[pShot->m_nGroup].remove(pShot);
    m_ShotList.remove_if([pShot](const cShotObj& shot) { return &shot == pShot; });
    m_Grids.ShotsChanged();
}

void cSceneStage::ShotsAgainstShots()
{
    // One new hit pass serves every pair of forces in this call.
    m_Grids.NewHitPass();
    for (int i = 0; i < kForceCount; ++i) {
        for (int j = i + 1; j < kForceCount; ++j) {
            cList<cShotObj*>& firsts = m_ShotGroups.At(i);
            cList<cShotObj*>& seconds = m_ShotGroups.At(j);
            // The iterator moves on first, so removing the first shot at the end of its turn
            // leaves the loop valid.
            for (auto s = firsts.begin(); s != firsts.end();) {
                cShotObj* pFirst = *s++;
                bool bFirstVanishes = false;
                const auto clash = [&](cShotObj& second) {
                    if (!BoxesOverlap(HitBoxOf(*pFirst), HitBoxOf(second))) return false;
                    const cEdShot &a = pFirst->m_Shot, &b = second.m_Shot;
                    const SHOTCLASH c = ClashShots(a.m_bVanishOnShot, a.m_nVanishValue, b.m_bVanishOnShot, b.m_nVanishValue);
                    bFirstVanishes = bFirstVanishes || c.bFirstVanishes;
                    // The second shot is removed at once. The first is kept until all its
                    // opponents are checked, since it may still hit others; returning false lets
                    // the walk go on.
                    if (c.bSecondVanishes) RemoveShot(&second);
                    return false;
                };
                // When force j has a bucket grid, only nearby shots are checked; otherwise every
                // shot of that force is tried.
                if (cBucketGrid<cShotObj>* pGrid = m_Grids.Shots(j, seconds)) {
                    pGrid->ForEach(HitBoxOf(*pFirst), clash);
                } else {
                    for (auto t = seconds.begin(); t != seconds.end();) {
                        cShotObj& second = **t++;  // the shot may leave the list
                        clash(second);
                    }
                }
                if (bFirstVanishes) RemoveShot(pFirst);
            }
        }
    }
}
