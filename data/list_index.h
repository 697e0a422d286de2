// Checks of list indexes read from files. An index compares as unsigned: a negative one is
// out of range like one at or past the end.
#pragma once

#include <cstddef>

inline bool IndexOutside(int nIndex, size_t nSize)
{
    return nIndex < 0 || static_cast<size_t>(nIndex) >= nSize;
}

// The entry an out-of-range index is reset to where the first usable entry is wanted:
// entry 1, which exists only when the list has at least two entries; else entry 0.
inline int FirstEntryOf(size_t nSize)
{
    return nSize >= 2 ? 1 : 0;
}
