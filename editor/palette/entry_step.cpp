/*
 * Wrap-around index stepping and the "No." label text used by the entry pages' ← and → buttons.
 */
#include "entry_step.h"

#include "ctrl.h"
#include "cstring.h"

// Example: *p = 3, delta +1, range 1..3 gives 1; a delta of -1 from 1 gives 3.
int AddWrap(int* p, int nDelta, int nMin, int nMax)
{
    *p += nDelta;
    if (*p < nMin) *p = nMax;
    else if (*p > nMax) *p = nMin;
    return *p;
}

void SetNoText(cCtrl& label, int nNumber)
{
    cString text;
    text.Format("No.%d", nNumber);
    SetWindowTextA(label.GetHwnd(), text.GetStr());
}
