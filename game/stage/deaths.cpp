// The deaths of the play step: a character killed, its consequences for the stage, the
// check of the HP that commands changed, and the removal of a character without a death.
#include <algorithm>

#include "actor_globals.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "sound_request.h"
#include "system.h"

void cSceneStage::UnlinkChara(cChara* pChara)
{
    for (cList<cChara*>& group : m_CharaGroups) group.remove(pChara);
    for (cShotObj& shot : m_ShotList) {
        cVector<const cChara*>& hits = shot.m_HitCharas;
        hits.erase(std::remove(hits.begin(), hits.end(), pChara), hits.end());
    }
    // Destroying it takes it out of its target's list and out of the characters and shots
    // aiming at it.
    g_CharaList.remove_if([pChara](const cComChara& c) { return &c == pChara; });
    m_Grids.Changed();
}

int cSceneStage::Kill(cChara& chara)
{
    if (!chara.m_bCom) return 2;
    if (chara.m_bDead) return 0;
    const cStageGrids::cPause pause(m_Grids);
    return chara.Die();
}

void cSceneStage::MissPlayer()
{
    RequestSE(kSePlayerDeath);
    if (!g_Players.empty() && g_Players.front().Die() == 1) {
        EndStage();
        m_nState = kStateResult;
    }
}

int cSceneStage::Defeat(cChara& chara)
{
    const int r = Kill(chara);
    if (r == 1) {
        EndStage();
        m_nState = kStateResult;
    } else if (r == 2) {
        MissPlayer();
    }
    return r;
}

int cSceneStage::HpCheck()
{
    if (!g_Players.empty() && g_Players.front().m_nHP <= 0 && !g_Players.front().m_bDead) {
        MissPlayer();
        return 1;
    }
    for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
        cComChara& chara = *it++;
        if (chara.m_bVanish) {
            UnlinkChara(&chara);
            continue;
        }
        // A character already dying keeps its death effect.
        if (chara.m_nHP > 0 || chara.m_bDead) continue;
        if (DefeatByCommand(chara) != 0) return 1;
    }
    return 0;
}

int cSceneStage::DefeatByCommand(cComChara& chara)
{
    const int r = Defeat(chara);
    if (g_System.m_bDeathEffectByCommand && r != 1) {
        RequestSE(kSeEnemyDeath);
    } else {
        UnlinkChara(&chara);
    }
    return r;
}
