// Work that belongs to parts of the interpreter not written yet (command executors,
// effects): it does nothing, but every call is counted by name, and the first call of
// each name in a run writes one line to the report file naming it.
#pragma once

void CountNotBuilt(const char* pszWhat);
int NotBuiltCount(const char* pszWhat);
// Forgets the counts and which names were reported: the next call of each name reports it
// again.
void ResetNotBuiltCounts();
