#include "process_memory.h"

#include <psapi.h>

::testing::AssertionResult ReadPrivateBytes(HANDLE hProcess, SIZE_T* pBytes)
{
    // The commit charge: what the process holds for itself. (Wine leaves PrivateUsage at 0 and
    // counts here the process's own memory in use, on either side of its system calls.)
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    if (!GetProcessMemoryInfo(hProcess, &pmc, sizeof(pmc)))
        return ::testing::AssertionFailure() << "GetProcessMemoryInfo failed, error " << GetLastError();
    if (pmc.PagefileUsage == 0) return ::testing::AssertionFailure() << "the process reports no private memory";
    *pBytes = pmc.PagefileUsage;
    return ::testing::AssertionSuccess();
}
