// Stepping through a palette's entries with ← and →, and the "No.%d" label of the entry
// being edited.
#pragma once

#include <windows.h>

#include "containers.h"
#include "list_index.h"

class cCtrl;

// *p += nDelta; a result below nMin becomes nMax and one above nMax becomes nMin. Returns *p.
int AddWrap(int* p, int nDelta, int nMin, int nMax);

// The static control's text: "No.%d" of the number.
void SetNoText(cCtrl& label, int nNumber);

// ← and → of an entry page: the page's copy written into the list copy at *pIndex, the
// index moved by nStep with wrap-around in 1 .. count - 1 (entry 0 is never reached),
// *ppRecord pointed at the new entry and *pIndex set; 0 when the list has no entry to step
// to (nothing changes then).
template <class T>
int StepEntryData(T** ppRecord, int* pIndex, int nStep, cVector<T>& list, const T& current)
{
    const int nCount = list.GetSize();
    if (nCount < 2) return 0;
    if (!IndexOutside(*pIndex, list.size())) list[static_cast<size_t>(*pIndex)] = current;
    AddWrap(pIndex, nStep, 1, nCount - 1);
    if (IndexOutside(*pIndex, list.size())) *pIndex = 1;  // an index that was outside the list
    *ppRecord = &list[static_cast<size_t>(*pIndex)];
    return 1;
}
