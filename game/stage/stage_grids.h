// The grids of buckets the stage's contact and hit tests find their candidates in, and when
// they may be used. A grid holds the objects and their boxes as they were when it was
// built: any change to the objects' lists, a change of an object's size (a giant scale or
// the player's flying state, which another character's command may give it), a death (its
// death flow runs commands) and an item's effect on the player make every grid stale, and
// it is built again at its next use. Moves and warps are a character's own commands, run
// in its own step: the block characters' grid is used only from the end of the block
// characters' steps to the end of the sub-step, and the hit passes' grids only within one
// pass, in which nothing moves. Switched off, every test loops over all objects; the
// results are the same either way.
#pragma once

#include <windows.h>

#include <vector>

#include "bucket_grid.h"
#include "containers.h"

class cChara;
class cComChara;
class cShotObj;

class cStageGrids {
public:
    int m_bEnabled = 1;  // 0: the plain loops over every object

    // The objects' lists or an object's box changed; only the shots' (a shot went).
    void Changed() { ++m_nRevision; }
    void ShotsChanged() { ++m_nShotRevision; }
    // The block characters are about to move (FALSE) or have made their moves (TRUE) in
    // this sub-step.
    void SetBlockCharasStill(BOOL bStill)
    {
        m_bBlockCharasStill = bStill;
        Changed();
    }
    // While a character dies no grid is used: its death flow may move it.
    class cPause {
    public:
        explicit cPause(cStageGrids& grids) : m_Grids(grids) { ++m_Grids.m_nPaused; }
        ~cPause()
        {
            --m_Grids.m_nPaused;
            m_Grids.Changed();
        }
        cPause(const cPause&) = delete;
        cPause& operator=(const cPause&) = delete;

    private:
        cStageGrids& m_Grids;
    };

    // The living, active block characters of list by their boxes, in list order; null when
    // no grid may be used now.
    cBucketGrid<cComChara>* BlockCharas(cList<cComChara>& list);
    // The character of list with serial nSerial (serials are unique within a try), or null.
    cComChara* FindBySerial(cList<cComChara>& list, int nSerial);

    // A hit pass begins: its grids are built from the positions of now.
    void NewHitPass() { ++m_nHitPass; }
    // The characters of one force by their boxes against shots, or by their body boxes; the
    // shots of one force by their hit boxes. Null when no grid may be used now.
    cBucketGrid<cChara>* ShotTargets(int nForce, cList<cChara*>& group);
    cBucketGrid<cChara>* Bodies(int nForce, cList<cChara*>& group);
    cBucketGrid<cShotObj>* Shots(int nForce, cList<cShotObj*>& group);

private:
    // A grid and the state it was built in.
    template <class T>
    struct BUILT {
        cBucketGrid<T> grid;
        const void* pSource = nullptr;
        long long nRevision = -1;
        long long nShotRevision = -1;
        long long nHitPass = -1;
    };
    bool Usable() const { return m_bEnabled && m_nPaused == 0; }
    template <class T>
    static BUILT<T>& Slot(std::vector<BUILT<T>>& slots, int nForce);
    template <class T, class Group, class BoxFn>
    cBucketGrid<T>* HitGrid(std::vector<BUILT<T>>& slots, int nForce, Group& group, long long nShotRevision,
                            BoxFn boxOf);

    long long m_nRevision = 0;
    long long m_nShotRevision = 0;
    long long m_nHitPass = 0;
    int m_nPaused = 0;
    BOOL m_bBlockCharasStill = FALSE;
    BUILT<cComChara> m_BlockCharas;
    std::vector<std::pair<int, int>> m_BlockSerials;  // serial and ordinal, by serial
    std::vector<BUILT<cChara>> m_ShotTargets, m_Bodies;
    std::vector<BUILT<cShotObj>> m_Shots;
};
