// A character's death: its death flows, its score, its drop item, the links to it cut, and
// its death effect.
#include <algorithm>

#include "actor_globals.h"
#include "character.h"
#include "scene_stage.h"

namespace {

constexpr char kTriggerDeath = 3;
constexpr int kScoreLimit = 999999;

}  // namespace

int cChara::Die()
{
    FireTrigger(kTriggerDeath);
    Update(1);
    const long long nScore = static_cast<long long>(g_SaveData.m_nScore) + m_Entry.m_nScore;
    g_SaveData.m_nScore = static_cast<int>(std::min<long long>(std::max<long long>(nScore, 0), kScoreLimit));
    const int nItemResult = g_Players.empty() ? 0 : g_pStageScene->ItemEffect(GetDropItem(), g_Players.front());
    // The stage is ending: the character stays as it is.
    if (g_pStageScene->m_nEndRequest == 1 || nItemResult == 1) return 1;
    Unlink();
    m_bDead = 1;
    m_CharaEffect.Start(m_Entry.m_nDeathEffect, m_Entry.m_nDeathEffectMode, 0);
    return 0;
}
