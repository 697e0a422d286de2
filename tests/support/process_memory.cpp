#include "process_memory.h"

#include <psapi.h>

#include <cstdint>

::testing::AssertionResult ReadPrivateBytes(HANDLE hProcess, SIZE_T* pBytes)
{
    // The commit charge on Windows. Wine leaves PrivateUsage at 0 and counts here the pages the
    // process has written, on either side of its system calls: memory committed but never
    // written does not show.
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    if (!GetProcessMemoryInfo(hProcess, &pmc, sizeof(pmc)))
        return ::testing::AssertionFailure() << "GetProcessMemoryInfo failed, error " << GetLastError();
    if (pmc.PagefileUsage == 0) return ::testing::AssertionFailure() << "the process reports no private memory";
    *pBytes = pmc.PagefileUsage;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadCommittedPrivateBytes(HANDLE hProcess, SIZE_T* pBytes)
{
    // The regions of the address space from the bottom up, to the top (where the query fails
    // with ERROR_INVALID_PARAMETER, or a region ends at the end of the address range).
    SIZE_T nBytes = 0;
    uintptr_t at = 0;
    for (;;) {
        MEMORY_BASIC_INFORMATION region;
        if (VirtualQueryEx(hProcess, reinterpret_cast<const void*>(at), &region, sizeof(region)) != sizeof(region)) {
            const DWORD dwError = GetLastError();
            if (dwError == ERROR_INVALID_PARAMETER && at != 0) break;
            return ::testing::AssertionFailure() << "VirtualQueryEx failed at " << at << ", error " << dwError;
        }
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) nBytes += region.RegionSize;
        const uintptr_t next = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (next <= at) break;
        at = next;
    }
    if (nBytes == 0) return ::testing::AssertionFailure() << "the process has no committed private memory";
    *pBytes = nBytes;
    return ::testing::AssertionSuccess();
}
