// Which objects take part in a sub-step: appearance conditions and the on-screen flags.
#include "actor_globals.h"
#include "conditions.h"
#include "scene_stage.h"
#include "shot_obj.h"

void cSceneStage::ActivityPass()
{
    // Only the first player is set here, always active and with screen state 1.
    if (!g_Players.empty()) {
        g_Players.front().m_bActive = 1;
        g_Players.front().m_nScreenState = 1;
    }
    for (cComChara& chara : g_CharaList) {
        chara.m_bActive = IsCharaPresent(chara) ? 1 : 0;
        // An absent character or item gets state 0 without calling IsOnScreen.
        chara.m_nScreenState = chara.m_bActive ? chara.IsOnScreen() : 0;
    }
    for (cItemObj& item : g_ItemList) {
        item.m_bActive = IsItemPresent(item) ? 1 : 0;
        item.m_nScreenState = item.m_bActive ? item.IsOnScreen() : 0;
    }
    // Shots have no presence test: every shot is active.
    for (cShotObj& shot : m_ShotList) {
        shot.m_bActive = 1;
        shot.m_nScreenState = shot.IsOnScreen();
    }
}
