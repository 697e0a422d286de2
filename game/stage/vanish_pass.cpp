// Characters and items that left the screen far enough by the stage's vanish ranges.
#include "actor_globals.h"
#include "area_out.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_vocab.h"

// Copies one vanish range's enable switch and margin for each edge into area-out settings.
AREAOUTSETTINGS VanishArea(int nKind)
{
    const cEdVanishRange& r = g_Stage.m_aVanish[nKind];
    AREAOUTSETTINGS s;
    s.bLeft = r.m_abEnable[kEdgeLeft];
    s.bRight = r.m_abEnable[kEdgeRight];
    s.bTop = r.m_abEnable[kEdgeTop];
    s.bBottom = r.m_abEnable[kEdgeBottom];
    s.nLeft = r.m_anMargin[kEdgeLeft];
    s.nRight = r.m_anMargin[kEdgeRight];
    s.nTop = r.m_anMargin[kEdgeTop];
    s.nBottom = r.m_anMargin[kEdgeBottom];
    return s;
}

// Living, active characters outside their range are unlinked. Block characters use the enemy-block
// range under m_bVanishBlockChara, and the others use the enemy range under m_bVanishChara. Items
// outside the item range are erased.
void cSceneStage::VanishPass()
{
    if (m_bVanishChara || m_bVanishBlockChara) {
        const AREAOUTSETTINGS walkers = VanishArea(kVanishEnemy);
        const AREAOUTSETTINGS blocks = VanishArea(kVanishEnemyBlock);
        for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
            // The iterator moves on before UnlinkChara runs, so the loop does not rely on the
            // current element staying in the list.
            cComChara& chara = *it++;
            if (chara.m_bDead || !chara.m_bActive) continue;
            const bool bOut = chara.m_Entry.m_bBlock ? m_bVanishBlockChara && chara.IsOutOfArea(blocks)
                                                     : m_bVanishChara && chara.IsOutOfArea(walkers);
            if (bOut) UnlinkChara(&chara);
        }
    }
    if (m_bVanishItem) {
        const AREAOUTSETTINGS items = VanishArea(kVanishItem);
        g_ItemList.remove_if([&items](const cItemObj& item) { return item.IsOutOfArea(items) != 0; });
    }
}
