// The selection cursors of nested menus and editing modes: one entry per level, the top
// entry being the cursor of the menu in front.
#pragma once

#include <windows.h>

#include "containers.h"

struct CURSORENTRY {
    int nIndex[2];  // column or list position, row or second list position
    int x, y;       // pixel position
};

// Direction bits of the key word given to the move operations.
enum {
    CURSOR_KEY_LEFT = 1,
    CURSOR_KEY_RIGHT = 2,
    CURSOR_KEY_UP = 4,
    CURSOR_KEY_DOWN = 8,
};

class cCursorStack {
public:
    cCursorStack() { Reset(); }

    // Exactly one zeroed entry.
    void Reset();
    // Appends a new top: with nMode 1 (and an entry below) a copy of that entry, else zero.
    void Push(int nMode);
    // With two or more entries removes the top; the new top is zeroed (nMode 0), kept (1)
    // or overwritten with the removed entry (2).
    void Pop(int nMode);
    // Moves the top entry in a grid of nCount0 x nCount1 cells, wrapping at the edges, and
    // sets its pixel position to (x0 + dx * index 0, y0 + dy * index 1).
    void MoveGrid(const short* pKeys, int x0, int y0, int dx, int dy, int nCount0, int nCount1);
    // Moves index 0 (or index 1 with bSecond) through a list of nTotal items of which
    // nVisible are shown from *pTop, scrolling to keep it visible; bPaging lets left and right
    // turn pages. The pixel position runs along the list from nBase in steps of nStep.
    void MoveList(const short* pKeys, BOOL bSecond, int* pTop, int nBase, int nStep, int nFixed,
                  int nVisible, int nTotal, BOOL bPaging);

    CURSORENTRY& Top() { return m_vEntries.At(m_vEntries.GetSize() - 1); }
    // The entry below the top, null when there is only one entry.
    CURSORENTRY* Below();
    int GetDepth() const { return m_vEntries.GetSize(); }

private:
    cVector<CURSORENTRY> m_vEntries;
};
