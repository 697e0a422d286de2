// The sentence of a condition in every condition list: its kind, then what it compares, in
// the owner words of the open sheet. A value outside its table (a damaged file) prints an
// empty word, a variable outside its list "?"; nothing is read outside a table.
#pragma once

#include "condition.h"
#include "cstring.h"

// The item text of a condition list (the row is not read); *pOut is replaced.
void MakeCondText(cString* pOut, int nRow, const cEdCond* pCond);
// The same with the owner words given.
void MakeCondSentence(cString& out, const cEdCond& cond, const char* const* ppszOwners);
