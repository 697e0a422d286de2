/*
 * Walks player 1's per-key run history backward to test a sequence of key conditions. A cKeyWalk
 * keeps one cursor per key (the run index and the frames left in it). Holds tests one condition at
 * the cursors, and ShiftBack and ShiftForward move all cursors together in time. MatchKeyConds
 * checks the conditions from last to first, stepping the cursors back by S after each one.
 * MatchKeysNow and FirstHeldDirection read only run 0, the most recent run.
 */
#include "key_conds.h"

#include "actor_globals.h"
#include "condition.h"
#include "input_state.h"
#include "scene_stage.h"

namespace {

enum { kKeyOff, kKeyPressed, kKeyReleased };
enum { kJudgeAll, kJudgeAny, kJudgeOne };

// kJudgeAll needs no misses, kJudgeAny at least one hit and kJudgeOne exactly one hit; an unknown
// judge always holds.
bool JudgeHolds(int nJudge, int nHits, int nMisses)
{
    switch (nJudge) {
    case kJudgeAll: return nMisses == 0;
    case kJudgeAny: return nHits > 0;
    case kJudgeOne: return nHits == 1;
    default: return true;
    }
}

// Per key: the run at the cursor and the frames left in it.
struct CURSOR {
    int nRun;
    int nLeft;
};

class cKeyWalk {
public:
    explicit cKeyWalk(const cInputState& input) : m_Input(input)
    {
        for (int k = 0; k < kHistoryKeys; ++k) m_Cursor[k] = {0, input.m_History[k][0].nLength};
    }

    // Tests one key condition at the cursors; lowers S to the frames left of each hit.
    bool Holds(const cEdKeyCond& cond, bool bMirror, int& S) const
    {
        int nHits = 0, nMisses = 0;
        for (int i = 0; i < kHistoryKeys && i < cond.m_vKey.GetSize(); ++i) {
            const int nFlag = cond.m_vKey[i];
            if (nFlag == kKeyOff) continue;
            const int k = bMirror ? MirroredKey(i) : i;
            if (KeyMatches(k, nFlag, cond)) {
                ++nHits;
                const int f = m_Cursor[k].nLeft;
                // S keeps the smallest frames-left among hits, with 0 meaning unset: hits with 5
                // and 3 left give 3.
                if (S == 0 || f < S) S = f;
                if (cond.m_nJudge == kJudgeAny) break;
            } else {
                ++nMisses;
            }
        }
        return JudgeHolds(cond.m_nJudge, nHits, nMisses);
    }

    void ShiftBack(int n)
    {
        for (int k = 0; k < kHistoryKeys; ++k) {
            CURSOR& c = m_Cursor[k];
            // Going back eats the frames left and spills into older runs. With 2 left and n 5, the
            // cursor moves one run older with that run's length minus 3. A cursor landing exactly
            // on a run's start moves on to the older run if the key has one.
            c.nLeft -= n;
            while (c.nLeft < 0) {
                if (c.nRun + 1 >= kKeyHistoryRuns) break;
                ++c.nRun;
                c.nLeft += Length(k, c.nRun);
            }
            if (c.nLeft == 0 && c.nRun + 1 < m_Input.m_nRuns[k] && c.nRun + 1 < kKeyHistoryRuns) {
                ++c.nRun;
                c.nLeft = Length(k, c.nRun);
            }
        }
    }

    void ShiftForward(int n)
    {
        for (int k = 0; k < kHistoryKeys; ++k) {
            CURSOR& c = m_Cursor[k];
            c.nLeft += n;
            // Pours frames back toward newer runs; run 0 absorbs any excess, so its frames left
            // may exceed its length.
            while (c.nRun > 0 && Length(k, c.nRun) < c.nLeft) {
                c.nLeft -= Length(k, c.nRun);
                --c.nRun;
            }
        }
    }

private:
    // Swaps key indices 1 and 2, 5 and 7, and 6 and 8; the other keys map to themselves.
    static int MirroredKey(int i)
    {
        switch (i) {
        case 1: return 2;
        case 2: return 1;
        case 5: return 7;
        case 7: return 5;
        case 6: return 8;
        case 8: return 6;
        default: return i;
        }
    }

    int Length(int k, int nRun) const { return m_Input.m_History[k][nRun].nLength; }

    bool KeyMatches(int k, int nFlag, const cEdKeyCond& cond) const
    {
        const CURSOR& c = m_Cursor[k];
        const KEYHISTORY& run = m_Input.m_History[k][c.nRun];
        if (nFlag == kKeyPressed) {
            if (!run.bPressed) return false;
            // A press must belong to this run, with its frames left inside [m_nPressMin,
            // m_nPressMax], or merely non-zero when endless.
            return cond.m_bPressEndless ? c.nLeft > 0 : cond.m_nPressMin <= c.nLeft && c.nLeft <= cond.m_nPressMax;
        }
        if (nFlag == kKeyReleased) return !run.bPressed && c.nLeft > 0;
        return false;
    }

    const cInputState& m_Input;
    CURSOR m_Cursor[kHistoryKeys];
};

}  // namespace

BOOL MatchKeyConds(const cVector<cEdKeyCond*>& conds, int nTolerance)
{
    if (conds.empty()) return TRUE;
    if (g_Players.empty() || !g_Players.front().m_pInput) return FALSE;
    const cChara* pCur = g_pStageScene ? g_pStageScene->m_pCurChara : nullptr;
    // With no scene or no current character, nothing is mirrored.
    const bool bFacingLeft = pCur && pCur->m_nDir == 0;
    cKeyWalk walk(*g_Players.front().m_pInput);
    const int nLast = conds.GetSize() - 1;
    int S = 0;
    for (int i = nLast; i >= 0; --i) {
        const cEdKeyCond& cond = *conds[i];
        const bool bMirror = cond.m_bFrontBack && bFacingLeft;
        bool bHolds = walk.Holds(cond, bMirror, S);
        if (!bHolds) {
            // The last condition must hold now; earlier ones may search up to nTolerance frames
            // further back.
            if (i == nLast || nTolerance <= 0) return FALSE;
            int nBack = 0;
            while (!bHolds && nBack < nTolerance) {
                walk.ShiftBack(1);
                ++nBack;
                bHolds = walk.Holds(cond, bMirror, S);
            }
            if (!bHolds) {
                // After a failed search, the cursors return and move one frame newer for a final
                // try.
                walk.ShiftForward(nBack);
                walk.ShiftForward(1);
                if (!walk.Holds(cond, bMirror, S)) return FALSE;
            }
        }
        // Steps back past the matched part before the preceding condition is tested.
        if (i > 0) walk.ShiftBack(S);
    }
    return TRUE;
}

BOOL MatchKeysNow(const cInputState& input, const cEdKeyCond& cond)
{
    int nHits = 0, nMisses = 0;
    for (int i = 0; i < kHistoryKeys && i < cond.m_vKey.GetSize(); ++i) {
        const int nFlag = cond.m_vKey[i];
        if (nFlag == kKeyOff) continue;
        const bool bPressed = input.m_History[i][0].bPressed != 0;
        const bool bHit = (nFlag == kKeyPressed && bPressed) || (nFlag == kKeyReleased && !bPressed);
        if (bHit) {
            ++nHits;
            if (cond.m_nJudge == kJudgeAny) break;
        } else {
            ++nMisses;
        }
    }
    return JudgeHolds(cond.m_nJudge, nHits, nMisses);
}

int FirstHeldDirection(const cInputState& input)
{
    for (int k = 0; k < kDirectionKeys; ++k) {
        if (input.m_History[k][0].bPressed) return k;
    }
    // A held key 0 also returns 0.
    return 0;
}
