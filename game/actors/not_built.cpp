/*
 * Counts calls by name in a fixed table of 64 entries, found by string comparison, and writes one
 * report line the first time each name is counted. The table keeps the caller's name pointer
 * rather than a copy of the string.
 */
#include "not_built.h"

#include <cstring>

#include "report.h"

namespace {

struct NOTBUILT {
    const char* pszWhat;
    int nCount;
    int bReported;
};

// A fixed table: counting never allocates while the stage runs.
NOTBUILT s_aNotBuilt[64];
int s_nNotBuilt = 0;

NOTBUILT* Find(const char* pszWhat)
{
    for (int i = 0; i < s_nNotBuilt; ++i) {
        if (std::strcmp(s_aNotBuilt[i].pszWhat, pszWhat) == 0) return &s_aNotBuilt[i];
    }
    return nullptr;
}

}  // namespace

void CountNotBuilt(const char* pszWhat)
{
    NOTBUILT* p = Find(pszWhat);
    if (!p) {
        // When 64 different names are already held, a new name is neither counted nor reported.
        if (s_nNotBuilt == static_cast<int>(sizeof(s_aNotBuilt) / sizeof(s_aNotBuilt[0]))) return;
        p = &s_aNotBuilt[s_nNotBuilt++];
        *p = {pszWhat, 0, 0};
    }
    ++p->nCount;
    if (!p->bReported) {
        p->bReported = 1;
        // bReported is set before writing, so later calls of the same name only raise its count.
        WriteReport("未実装の処理が呼ばれました: %s", pszWhat);
    }
}

int NotBuiltCount(const char* pszWhat)
{
    const NOTBUILT* p = Find(pszWhat);
    return p ? p->nCount : 0;
}

void ResetNotBuiltCounts()
{
    // Only the used count is cleared; old entries are overwritten when they are reused, so each
    // one starts again with count 0 and not reported.
    s_nNotBuilt = 0;
}
