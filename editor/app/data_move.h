// Moving, copying and deleting a range of consecutive entries of a palette list in place.
// Entry 0 is never touched: every number is at least 1.
#pragma once

#include <algorithm>
#include <vector>

#include "containers.h"

enum : int { kMoveEntries = 0, kCopyInsertEntries = 1, kDeleteEntries = 2 };

// The entries nFrom .. nTo: moved to just before the entry that stood at nDest (to the end
// when nDest is the list's size), copied and inserted before nDest, or deleted (up to the end
// of the list). A first number above the last, or a move into its own range, changes nothing.
template <class T>
void MoveRange(cVector<T>& list, int nFrom, int nTo, int nDest, int nOperation)
{
    const int nSize = list.GetSize();
    if (nFrom < 1 || nDest < 1 || nFrom >= nSize) return;
    nTo = std::min(nTo, nSize - 1);
    const int n = nTo - nFrom + 1;
    if (n <= 0) return;
    const auto first = list.begin() + nFrom;
    const auto last = first + n;
    switch (nOperation) {
    case kMoveEntries: {
        if (nFrom <= nDest && nDest <= nTo + 1) return;
        std::vector<T> range(first, last);
        list.erase(first, last);
        const int nAt = std::min(nDest < nFrom ? nDest : nDest - n, list.GetSize());
        list.insert(list.begin() + nAt, range.begin(), range.end());
        break;
    }
    case kCopyInsertEntries: {
        std::vector<T> range(first, last);
        const int nAt = std::min(nDest, nSize);
        list.insert(list.begin() + nAt, range.begin(), range.end());
        break;
    }
    case kDeleteEntries: list.erase(first, last); break;
    default: break;
    }
}
