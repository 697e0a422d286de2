/*
 * Keeps a stack of cursor entries for nested menus and moves only its top entry. Push and Pop
 * decide whether a new level inherits, starts from zero or hands back a cursor. MoveGrid steps a
 * two-axis index with wrap-around. MoveList steps one index through a scrolling list window. Both
 * then recompute the entry's pixel position from its indices.
 */
#include "cursorstack.h"

#include <algorithm>

void cCursorStack::Reset()
{
    m_vEntries.assign(1, CURSORENTRY{});
}

CURSORENTRY* cCursorStack::Below()
{
    const int nSize = m_vEntries.GetSize();
    return nSize >= 2 ? &m_vEntries.At(nSize - 2) : nullptr;
}

void cCursorStack::Push(int nMode)
{
    m_vEntries.push_back(CURSORENTRY{});
    // Other modes leave the new top zeroed.
    if (nMode == 1 && m_vEntries.GetSize() >= 2) Top() = *Below();
}

void cCursorStack::Pop(int nMode)
{
    // The bottom entry is never removed.
    if (m_vEntries.GetSize() < 2) return;
    const CURSORENTRY removed = Top();
    m_vEntries.pop_back();
    // With nMode 1 the uncovered entry is left as it was.
    if (nMode == 0) Top() = CURSORENTRY{};
    else if (nMode == 2) Top() = removed;
}

void cCursorStack::MoveGrid(const short* pKeys, int x0, int y0, int dx, int dy, int nCount0, int nCount1)
{
    if (nCount0 < 0 || nCount1 < 0) return;
    CURSORENTRY& top = Top();
    const short nKeys = *pKeys;
    if (nKeys & CURSOR_KEY_LEFT) --top.nIndex[0];
    else if (nKeys & CURSOR_KEY_RIGHT) ++top.nIndex[0];
    if (nKeys & CURSOR_KEY_UP) --top.nIndex[1];
    else if (nKeys & CURSOR_KEY_DOWN) ++top.nIndex[1];
    const int anCounts[2] = {nCount0, nCount1};
    // Out-of-range indices wrap to the far end; for example, with nCount0 4, index −1 becomes 3
    // and index 4 becomes 0.
    for (int i = 1; i >= 0; --i) {
        if (top.nIndex[i] < 0) top.nIndex[i] = anCounts[i] - 1;
        else if (top.nIndex[i] >= anCounts[i]) top.nIndex[i] = 0;
    }
    top.x = x0 + dx * top.nIndex[0];
    top.y = y0 + dy * top.nIndex[1];
}

void cCursorStack::MoveList(const short* pKeys, BOOL bSecond, int* pTop, int nBase, int nStep, int nFixed,
                            int nVisible, int nTotal, BOOL bPaging)
{
    CURSORENTRY& top = Top();
    int& r = top.nIndex[bSecond ? 1 : 0];
    int& t = *pTop;
    const short nKeys = *pKeys;
    if (nKeys & CURSOR_KEY_UP) {
        // Moving up from the first visible row scrolls up by one: r 5 and t 5 become r 4 and t 4.
        if (r - t < 1) --t;
        --r;
    } else if (nKeys & CURSOR_KEY_DOWN) {
        // Moving down from the last visible row scrolls down: with nVisible 10, t 0 and r 9 become
        // t 1 and r 10.
        if (r - t >= nVisible - 1) ++t;
        ++r;
    }
    const int nLast = nTotal - nVisible;
    if (bPaging) {
        if (nKeys & CURSOR_KEY_RIGHT) {
            if (t == nLast) {
                r = nTotal - 1;
            } else {
                // A page is nVisible − 1 rows, so the last row of one page stays visible as the
                // first row of the next.
                t += nVisible - 1;
                r += nVisible - 1;
            }
        } else if (nKeys & CURSOR_KEY_LEFT) {
            if (t != 0) {
                t -= nVisible - 1;
                r -= nVisible - 1;
            } else {
                r = 0;
            }
        }
    }
    // Both values are clamped: r to 0..nTotal−1 and t to 0..nTotal−nVisible. For example, nTotal
    // 25 and nVisible 10 cap t at 15, and t is 0 when the list fits.
    r = std::max(0, std::min(r, nTotal - 1));
    t = std::max(0, std::min(t, std::max(nLast, 0)));
    const int nAlong = nBase + nStep * (r - t);
    if (bSecond) {
        top.x = nFixed;
        top.y = nAlong;
    } else {
        top.x = nAlong;
        top.y = nFixed;
    }
}
