/*
 * Builds and caches bucket grids over the stage's objects: each cached grid records the list it
 * was built from and the revision, shot revision and hit pass counters of that moment, and is
 * rebuilt on its next request when any of them differs. The block characters' grid also keeps a
 * serial-sorted index that FindBySerial searches, and the hit grids are kept per force in vectors
 * that grow on demand.
 */
#include "stage_grids.h"

#include <algorithm>

#include "actor_globals.h"
#include "object_boxes.h"

template <class T>
cStageGrids::BUILT<T>& cStageGrids::Slot(std::vector<BUILT<T>>& slots, int nForce)
{
    // A force past the end grows the vector: nForce 3 on an empty vector makes four default slots,
    // each marked unbuilt by its -1 counters.
    if (slots.size() <= static_cast<size_t>(nForce)) slots.resize(nForce + 1);
    return slots[nForce];
}

cBucketGrid<cComChara>* cStageGrids::BlockCharas(cList<cComChara>& list)
{
    if (!Usable() || !m_bBlockCharasStill) return nullptr;
    BUILT<cComChara>& b = m_BlockCharas;
    if (b.pSource != &list || b.nRevision != m_nRevision) {
        b.grid.Begin();
        m_BlockSerials.clear();
        for (cComChara& chara : list) {
            if (!chara.m_Entry.m_bBlock || chara.m_bDead || !chara.m_bActive) continue;
            // The ordinal is the index the character takes in the grid, read before Add raises
            // Count, so At(ordinal) returns that character.
            m_BlockSerials.emplace_back(chara.m_nSerial, b.grid.Count());
            b.grid.Add(&chara, BoxOf(chara));
        }
        b.grid.End();
        std::sort(m_BlockSerials.begin(), m_BlockSerials.end());
        b.pSource = &list;
        b.nRevision = m_nRevision;
    }
    return &b.grid;
}

cComChara* cStageGrids::FindBySerial(cList<cComChara>& list, int nSerial)
{
    if (const cBucketGrid<cComChara>* pGrid = BlockCharas(list)) {
        // The pair (nSerial, 0) sorts no later than any entry with that serial, because ordinals
        // start at 0, so lower_bound lands on nSerial's entry when there is one.
        const auto it = std::lower_bound(m_BlockSerials.begin(), m_BlockSerials.end(), std::make_pair(nSerial, 0));
        if (it != m_BlockSerials.end() && it->first == nSerial) return pGrid->At(it->second);
    }
    // Reached when no grid may be used now, or when the serial is not among the living, active
    // block characters.
    for (cComChara& chara : list) {
        if (chara.m_nSerial == nSerial) return &chara;
    }
    return nullptr;
}

// nShotRevision: the shots' revision for a grid of shots, 0 for one of characters.
template <class T, class Group, class BoxFn>
cBucketGrid<T>* cStageGrids::HitGrid(std::vector<BUILT<T>>& slots, int nForce, Group& group, long long nShotRevision,
                                     BoxFn boxOf)
{
    if (!Usable()) return nullptr;
    BUILT<T>& b = Slot(slots, nForce);
    if (b.pSource != &group || b.nRevision != m_nRevision || b.nShotRevision != nShotRevision ||
        b.nHitPass != m_nHitPass) {
        b.grid.Begin();
        for (T* p : group) b.grid.Add(p, boxOf(*p));
        b.grid.End();
        b.pSource = &group;
        b.nRevision = m_nRevision;
        b.nShotRevision = nShotRevision;
        b.nHitPass = m_nHitPass;
    }
    return &b.grid;
}

cBucketGrid<cChara>* cStageGrids::ShotTargets(int nForce, cList<cChara*>& group)
{
    return HitGrid(m_ShotTargets, nForce, group, 0, [](const cChara& c) { return BoxOf(c.m_ShotBox); });
}

cBucketGrid<cChara>* cStageGrids::Bodies(int nForce, cList<cChara*>& group)
{
    return HitGrid(m_Bodies, nForce, group, 0, [](const cChara& c) { return BoxOf(c.m_BodyBox); });
}

cBucketGrid<cShotObj>* cStageGrids::Shots(int nForce, cList<cShotObj*>& group)
{
    return HitGrid(m_Shots, nForce, group, m_nShotRevision, [](const cShotObj& shot) { return HitBoxOf(shot); });
}
