// Hit damage by body contact and by shots, and the two layers of damage immunity.
#include <algorithm>

#include "character.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_values.h"

namespace {

// Trigger numbers passed to FireTrigger: 1 when a non-zero power lands, 2 when the hit carries an
// impact.
enum { kTriggerDamaged = 1, kTriggerImpact = 2 };

// Damage of a power against a defence: a positive power loses the defence (never below 0),
// a power of 0 or less is taken as it is (a negative power heals).
int DamageOf(int nPower, int nDefense)
{
    if (nPower <= 0) return nPower;
    // Computed in 64 bits so that a large power minus a negative defence cannot overflow, then
    // kept to 0..999999: power 50 against defence 80 gives 0.
    const long long d = static_cast<long long>(nPower) - nDefense;
    return static_cast<int>(std::max(0LL, std::min(d, 999999LL)));
}

BOX BoxOf(double dLeft, double dTop, double dRight, double dBottom)
{
    return {static_cast<int>(dLeft), static_cast<int>(dTop), static_cast<int>(dRight), static_cast<int>(dBottom)};
}

BOX BoxOf(const HITBOXDEF& box)
{
    return BoxOf(box.dLeft, box.dTop, box.dRight, box.dBottom);
}

}  // namespace

void cChara::StartImmunity()
{
    // The stage's invincibility time is multiplied by g_nSubSteps, so m_nImmune counts sub-steps.
    m_nImmune = (m_bCom ? g_Stage.m_nEnemyInvincible : g_Stage.m_nPlayerInvincible) * g_nSubSteps;
}

void cChara::RememberHit(int nKey)
{
    StartImmunity();
    const int nTime = m_bCom ? g_Stage.m_nEnemySameCharaInvincible : g_Stage.m_nPlayerSameCharaInvincible;
    // A per-attacker entry can outlive the general immunity; IsHitBlocked then blocks only hits
    // with that key.
    m_HitMemory.push_back({nKey, nTime * g_nSubSteps});
}

void cChara::TickImmunity()
{
    if (m_nImmune > 0) --m_nImmune;
    for (ATTACKMEMORY& entry : m_HitMemory) --entry.nSteps;
    // Entries are decremented first and dropped at 0, so an entry of 3 is gone after the third
    // call.
    m_HitMemory.remove_if([](const ATTACKMEMORY& entry) { return entry.nSteps <= 0; });
}

int cChara::IsHitBlocked(int nKey) const
{
    if (m_nImmune > 0) return 1;
    for (const ATTACKMEMORY& entry : m_HitMemory) {
        if (entry.nKey == nKey) return 1;
    }
    return 0;
}

int cChara::TakeContactDamage(const cChara& attacker)
{
    const int nPower = attacker.m_Entry.m_nBodyPower;
    // ChangeHP receives the negated damage, so a negative power becomes a gain; its result is
    // returned as bZero.
    const int bZero = ChangeHP(-DamageOf(nPower, m_Entry.m_nDefense), FALSE, TRUE);
    if (attacker.m_Entry.m_nBodyEffect != 0)
        g_pStageScene->m_EffectList.emplace_back(attacker.m_Entry.m_nBodyEffect, BoxOf(m_BodyBox),
                                                 BoxOf(attacker.m_BodyBox), attacker.Scale());
    ImpactFromBody(attacker);
    // The damage trigger follows the raw power, so a hit fully absorbed by defence still fires it.
    if (nPower != 0) FireTrigger(kTriggerDamaged);
    if (attacker.m_Entry.m_nBodyImpact != 0) FireTrigger(kTriggerImpact);
    return bZero;
}

int cChara::TakeShotDamage(const cShotObj& shot)
{
    const int nPower = shot.m_Shot.m_nPower;
    const int bZero = ChangeHP(-DamageOf(nPower, m_Entry.m_nDefense), FALSE, TRUE);
    if (shot.m_Shot.m_nEffect != 0)
        g_pStageScene->m_EffectList.emplace_back(shot.m_Shot.m_nEffect, BoxOf(m_ShotBox),
                                                 BoxOf(shot.m_dHitL, shot.m_dHitT, shot.m_dHitR, shot.m_dHitB),
                                                 static_cast<signed char>(shot.m_Shot.m_nScale));
    ImpactFromShot(shot);
    if (nPower != 0) FireTrigger(kTriggerDamaged);
    if (shot.m_nImpact != 0) FireTrigger(kTriggerImpact);
    return bZero;
}
