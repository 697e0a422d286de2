// The hits between forces in one sub-step: shots against characters, characters against
// characters, and shots against shots. Objects of one force never hit each other.
#include <algorithm>
#include <iterator>

#include "actor_globals.h"
#include "object_boxes.h"
#include "item.h"
#include "scene_stage.h"
#include "shot_obj.h"
#include "sound_request.h"
#include "stage.h"

namespace {

constexpr char kTrigCharaHit = 4;
constexpr char kTrigShotHit = 7;
constexpr int kInvinciblePassShots = 2;  // "ON (ショットがすり抜ける)"

// The keys of the damage immunity's attacker memory: characters by their serial, shots by
// a key of their own that no character serial takes.
int AttackerKey(const cChara& chara)
{
    return chara.m_nSerial;
}

int AttackerKey(const cShotObj& shot)
{
    return -1 - shot.m_nSerial;
}

bool HasContactAttack(const cChara& chara)
{
    return chara.m_Entry.m_nBodyPower > 0;
}

// A touch between two characters that neither start a flow on it nor deal contact damage
// changes nothing.
bool ReactsToTouch(const cChara& chara)
{
    return HasContactAttack(chara) || chara.HasFlowsOn(kTrigCharaHit);
}

bool DoesNothingOnHit(const cShotObj& shot)
{
    return shot.m_Shot.m_nPower == 0 && shot.m_Shot.m_nImpact == 0 && shot.m_Shot.m_nItemSrc == 0;
}

// Calls fn(T&) for the objects of group that may overlap box, in list order, until fn
// answers true: those near it in grid, or every object without a grid.
template <class T, class Fn>
void ForEachNear(cBucketGrid<T>* pGrid, cList<T*>& group, const CONTACTBOX& box, Fn fn)
{
    if (pGrid) {
        pGrid->ForEach(box, fn);
        return;
    }
    for (T* p : group) {
        if (fn(*p)) return;
    }
}

}  // namespace

int cSceneStage::HitPass()
{
    const unsigned nStep = static_cast<unsigned>(m_nSubStep - 1);
    if (nStep < m_SubStepOn.size() && m_SubStepOn[nStep]) {
        if (const int r = ShotsAgainstCharas()) return r;
    }
    if (const int r = CharasAgainstCharas()) return r;
    ShotsAgainstShots();
    return 0;
}

int cSceneStage::ShotsAgainstCharas()
{
    const bool bOnScreenOnly = g_Stage.m_bNoDamageOffScreen != 0;
    m_Grids.NewHitPass();
    for (int s = 0; s < kForceCount; ++s) {
        cList<cShotObj*>& shots = m_ShotGroups.At(s);
        for (auto itShot = shots.begin(); itShot != shots.end();) {
            cShotObj& shot = **itShot++;
            if (bOnScreenOnly && !shot.m_nScreenState) continue;
            bool bVanishes = false;
            int nResult = 0;
            // One character against the shot: true when the pass ends with nResult.
            const auto hit = [&](cChara& chara) {
                if (bOnScreenOnly && !chara.m_nScreenState) return false;
                if (!chara.m_bActive || chara.m_bDead || chara.m_Entry.m_nInvincible == kInvinciblePassShots) return false;
                if (!BoxesOverlap(BoxOf(chara.m_ShotBox), HitBoxOf(shot)) || shot.HasHit(&chara)) return false;
                chara.FireTrigger(kTrigShotHit);
                const int nKey = AttackerKey(shot);
                if (DoesNothingOnHit(shot) || chara.IsHitBlocked(nKey)) return false;
                const int bZero = chara.TakeShotDamage(shot);
                chara.RememberHit(nKey);
                if (bZero) {
                    if (chara.m_bCom) RequestSE(kSeEnemyDeath);
                    if ((nResult = Kill(chara)) != 0) return true;
                } else {
                    RequestSE(kSeDamage);
                }
                // A sword and a piercing shot hit each character once; another shot goes.
                if (shot.IsSword() || shot.m_Shot.m_bPassChara) {
                    shot.m_HitCharas.push_back(&chara);
                } else {
                    bVanishes = true;
                }
                const cEdItem* pItem = cEdItem::FindItem(shot.m_Shot.m_nItemSrc, shot.m_Shot.m_nItemIdx);
                if (pItem && !g_Players.empty()) nResult = ItemEffectOfEntry(*pItem, g_Players.front());
                return nResult != 0;
            };
            for (int c = 0; c < kForceCount; ++c) {
                if (c == s) continue;
                cList<cChara*>& group = m_CharaGroups.At(c);
                ForEachNear(m_Grids.ShotTargets(c, group), group, HitBoxOf(shot), hit);
                if (nResult) return nResult;
            }
            if (bVanishes) RemoveShot(&shot);
        }
    }
    return 0;
}

int cSceneStage::CharasAgainstCharas()
{
    const bool bOnScreenOnly = g_Stage.m_bNoDamageOffScreen != 0;
    auto takesPart = [bOnScreenOnly](const cChara& c) {
        return c.m_bActive && !c.m_bDead && !c.m_Entry.m_bBlock && (!bOnScreenOnly || c.m_nScreenState);
    };
    // The damage of the attacker on the victim when it has a contact attack and the victim
    // is not immune to it: 1 when it was dealt, with bZero when the HP reached 0.
    auto strike = [](cChara& victim, const cChara& attacker, int& bZero) {
        if (!HasContactAttack(attacker) || victim.IsHitBlocked(AttackerKey(attacker))) return false;
        bZero = victim.TakeContactDamage(attacker);
        victim.RememberHit(AttackerKey(attacker));
        return true;
    };
    // Per force, whether one of its characters reacts to a touch (-1: not known yet). A death
    // runs commands that may change any character's flows and statuses.
    signed char anReacts[kForceCount];
    std::fill(std::begin(anReacts), std::end(anReacts), -1);
    const auto forceReacts = [&](int nForce) {
        if (anReacts[nForce] < 0) {
            const cList<cChara*>& group = m_CharaGroups.At(nForce);
            anReacts[nForce] = std::any_of(group.begin(), group.end(), [](const cChara* p) { return ReactsToTouch(*p); });
        }
        return anReacts[nForce] != 0;
    };
    const auto kill = [&](cChara& victim) {
        const int r = Kill(victim);
        std::fill(std::begin(anReacts), std::end(anReacts), -1);
        return r;
    };
    m_Grids.NewHitPass();
    for (int i = 0; i < kForceCount; ++i) {
        for (int j = i + 1; j < kForceCount; ++j) {
            if (!forceReacts(i) && !forceReacts(j)) continue;  // no touch between them does anything
            cList<cChara*>& seconds = m_CharaGroups.At(j);
            for (cChara* pA : m_CharaGroups.At(i)) {
                cChara& a = *pA;
                if (!takesPart(a) || (!ReactsToTouch(a) && !forceReacts(j))) continue;
                int nResult = 0;
                // A against one character of force j: true when the pass ends with nResult.
                const auto meet = [&](cChara& b) {
                    if (!takesPart(a) || !takesPart(b) || !BoxesOverlap(BoxOf(a.m_BodyBox), BoxOf(b.m_BodyBox))) return false;
                    a.FireTrigger(kTrigCharaHit);
                    b.FireTrigger(kTrigCharaHit);
                    int bZeroA = 0, bZeroB = 0;
                    const bool bHitA = strike(a, b, bZeroA);
                    const bool bHitB = strike(b, a, bZeroB);
                    if (!bHitA && !bHitB) return false;
                    RequestSE(kSeDamage);
                    for (cChara* pVictim : {&a, &b}) {
                        if (!(pVictim == &a ? bZeroA : bZeroB)) continue;
                        if (pVictim->m_bCom) RequestSE(kSeEnemyDeath);
                        if ((nResult = kill(*pVictim)) != 0) return true;
                    }
                    return false;
                };
                ForEachNear(m_Grids.Bodies(j, seconds), seconds, BoxOf(a.m_BodyBox), meet);
                if (nResult) return nResult;
            }
        }
    }
    return 0;
}
