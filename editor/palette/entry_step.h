// Stepping through a palette's entries with ← and →, and the "No.%d" label of the entry
// being edited.
#pragma once

#include <windows.h>

class cCtrl;

// *p += nDelta; a result below nMin becomes nMax and one above nMax becomes nMin. Returns *p.
int AddWrap(int* p, int nDelta, int nMin, int nMax);

// The static control's text: "No.%d" of the number.
void SetNoText(cCtrl& label, int nNumber);
