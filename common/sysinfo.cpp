/*
 * Gathers facts about the machine and appends them to the report as lines of text.
 * WriteSystemReport fills one SYSTEMREPORT from the registry, the version call, CPUID with a
 * one-second clock measurement, the memory status and the disk's free space. FormatSystemReport
 * turns it into lines, and WriteLines hands them to WriteReportLines in one opening of the report.
 * BeginProgramReport runs first, since it creates the report that the lines are appended to. A
 * DirectX, disk or clock query that fails leaves 0 in its line.
 */
#include "sysinfo.h"

#include <cpuid.h>
#include <ddraw.h>
#include <x86intrin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report.h"
#include "version.h"

int ParseDirectXVersion(const char* pszText)
{
    const char* pFirstDot = strchr(pszText, '.');
    if (!pFirstDot) return 0;
    const char* pSecondDot = strchr(pFirstDot + 1, '.');
    if (!pSecondDot) return 0;
    // atoi stops at the next dot, so "4.09.00.0904" gives 9 * 256 + 0 = 2304, which the report
    // prints with %x as 900.
    return atoi(pFirstDot + 1) * 256 + atoi(pSecondDot + 1);
}

int GetDirectXVersion()
{
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\DirectX", 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return 0;
    char szText[64] = {};
    // One byte is held back so the zeroed buffer stays terminated even when the stored value has
    // no NUL; a value too long for it fails the query and gives 0.
    DWORD dwSize = sizeof(szText) - 1;
    DWORD dwType = 0;
    const LONG lResult = RegQueryValueExA(hKey, "Version", nullptr, &dwType, reinterpret_cast<BYTE*>(szText), &dwSize);
    RegCloseKey(hKey);
    if (lResult != ERROR_SUCCESS || dwType != REG_SZ) return 0;
    return ParseDirectXVersion(szText);
}

namespace {

const char* NameNtVersion(DWORD dwMajor, DWORD dwMinor)
{
    switch (dwMajor) {
    case 3: return "Windows NT 3.51";
    case 4: return "Windows NT 4.0";
    case 5:
        if (dwMinor == 0) return "Windows 2000";
        if (dwMinor == 1) return "Windows XP";
        if (dwMinor == 2) return "Windows XP Professional x64 Edition ?";
        return "";
    case 6:
        if (dwMinor == 0) return "Windows Vista";
        if (dwMinor == 1) return "Windows 7";
        return "";
    default: return "";
    }
}

}  // namespace

void DescribeWindowsVersion(const OSVERSIONINFOA& info, cString* pText, int* pnMajor, int* pnMinor)
{
    const char* pszName = "";
    int nMajor = static_cast<int>(info.dwMajorVersion);
    int nMinor = static_cast<int>(info.dwMinorVersion);
    switch (info.dwPlatformId) {
    // Platforms 0 and 1 are given major 1, so an IsWindowsVersionAtLeast check against a major of
    // 2 or more fails on them.
    case 0:
        pszName = "Windows 3.1";
        nMajor = 1;
        nMinor = 0;
        break;
    case 1:
        if (info.dwMinorVersion == 0) pszName = "Windows 95";
        else if (info.dwMinorVersion == 10) pszName = "Windows 98";
        else if (info.dwMinorVersion == 90) pszName = "Windows Me";
        nMajor = 1;
        break;
    case 2:
        pszName = NameNtVersion(info.dwMajorVersion, info.dwMinorVersion);
        break;
    default:
        // Any other platform counts as 5.1, with an empty name.
        nMajor = 5;
        nMinor = 1;
        break;
    }
    if (pText) {
        // One byte larger and zeroed, so the copy is terminated even when the service pack field
        // is full.
        char szServicePack[sizeof(info.szCSDVersion) + 1] = {};
        memcpy(szServicePack, info.szCSDVersion, sizeof(info.szCSDVersion));
        pText->Format("%s %s PID %d Build %d", pszName, szServicePack, static_cast<int>(info.dwPlatformId),
                      static_cast<int>(info.dwBuildNumber));
    }
    if (pnMajor) *pnMajor = nMajor;
    if (pnMinor) *pnMinor = nMinor;
}

void GetWindowsVersion(cString* pText, int* pnMajor, int* pnMinor)
{
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    GetVersionExA(&info);
    DescribeWindowsVersion(info, pText, pnMajor, pnMinor);
}

int IsWindowsVersionAtLeast(int nMajor, int nMinor)
{
    int nRunningMajor = 0, nRunningMinor = 0;
    GetWindowsVersion(nullptr, &nRunningMajor, &nRunningMinor);
    return (nRunningMajor > nMajor || (nRunningMajor == nMajor && nRunningMinor >= nMinor)) ? 1 : 0;
}

void GetCpuInfo(CPUINFO* pInfo)
{
    // Zeroed first, so the flags of leaves the processor lacks read 0 and the strings end after
    // the bytes the leaves fill.
    memset(pInfo, 0, sizeof(*pInfo));
    unsigned a, b, c, d;
    // __get_cpuid_max toggles the ID flag first: 0 means no CPUID instruction.
    if (__get_cpuid_max(0, nullptr) >= 1) {
        __cpuid(0, a, b, c, d);
        // Leaf 0 gives the vendor name in EBX, EDX, ECX order.
        memcpy(pInfo->szVendor + 0, &b, 4);
        memcpy(pInfo->szVendor + 4, &d, 4);
        memcpy(pInfo->szVendor + 8, &c, 4);
        __cpuid(1, a, b, c, d);
        pInfo->bMMX = (d >> 23) & 1;
        pInfo->bSSE = (d >> 25) & 1;
        pInfo->bSSE2 = (d >> 26) & 1;
    }
    const unsigned uMaxExtended = __get_cpuid_max(0x80000000u, nullptr);
    if (uMaxExtended >= 0x80000001u) {
        __cpuid(0x80000001u, a, b, c, d);
        pInfo->b3DNow = (d >> 31) & 1;
        pInfo->b3DNowExt = (d >> 30) & 1;
    }
    if (uMaxExtended >= 0x80000004u) {
        unsigned* pBrand = reinterpret_cast<unsigned*>(pInfo->szBrand);
        // Leaves 0x80000002 to 0x80000004 give 16 bytes each, 48 in all, and the zeroed rest of
        // szBrand terminates them.
        for (unsigned uLeaf = 0; uLeaf < 3; ++uLeaf) {
            __cpuid(0x80000002u + uLeaf, a, b, c, d);
            pBrand[uLeaf * 4 + 0] = a;
            pBrand[uLeaf * 4 + 1] = b;
            pBrand[uLeaf * 4 + 2] = c;
            pBrand[uLeaf * 4 + 3] = d;
        }
    }
    pInfo->dClock = MeasureCpuClock();
}

double MeasureCpuClock()
{
    LARGE_INTEGER t0, t1, t2, freq;
    QueryPerformanceCounter(&t0);
    // Two reads in a row measure the cost of one QueryPerformanceCounter call, which is then
    // subtracted from the elapsed count.
    QueryPerformanceCounter(&t1);
    const unsigned long long c0 = __rdtsc();
    const DWORD dwStart = GetTickCount();
    // The unsigned difference stays right across a wrap of GetTickCount; the coarse tick sets only
    // the length of the wait, while the rate is taken from the performance counter.
    while (GetTickCount() - dwStart < 1000) {
    }
    QueryPerformanceCounter(&t2);
    const unsigned long long c1 = __rdtsc();
    QueryPerformanceFrequency(&freq);
    const double dTicks = static_cast<double>((t2.QuadPart - t1.QuadPart) - (t1.QuadPart - t0.QuadPart));
    if (dTicks <= 0 || freq.QuadPart == 0) return 0;
    // Cycles over seconds: 3,000,000,000 cycles in a measured 1.0 s give 3e9 Hz, which the report
    // shows as 3000.
    return static_cast<double>(c1 - c0) / (dTicks / static_cast<double>(freq.QuadPart));
}

void GetMemoryStatus(MEMORYSTATUS* pStatus)
{
    pStatus->dwLength = sizeof(MEMORYSTATUS);
    GlobalMemoryStatus(pStatus);
}

unsigned GetFreeMemory()
{
    MEMORYSTATUS status;
    GetMemoryStatus(&status);
    return static_cast<unsigned>(status.dwAvailPhys);
}

int GetDiskFreeBytes(const char* pszRoot)
{
    typedef BOOL(WINAPI * GetDiskFreeSpaceExAProc)(LPCSTR, PULARGE_INTEGER, PULARGE_INTEGER, PULARGE_INTEGER);
    HMODULE hKernel = GetModuleHandleA("kernel32.dll");
    if (!hKernel) return 0;
    // Looked up at run time, so a kernel32 without GetDiskFreeSpaceExA gives 0 instead of keeping
    // the program from loading.
    auto pfn = reinterpret_cast<GetDiskFreeSpaceExAProc>(
        reinterpret_cast<void*>(GetProcAddress(hKernel, "GetDiskFreeSpaceExA")));
    if (!pfn) return 0;
    ULARGE_INTEGER available, total, free;
    if (!pfn(pszRoot, &available, &total, &free)) return 0;
    // The bytes free to the caller, capped: 5 GiB gives 2147483647, shown as 2048MB.
    return available.QuadPart > 2147483647ull ? 2147483647 : static_cast<int>(available.QuadPart);
}

int GetProcessorCount()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return static_cast<int>(info.dwNumberOfProcessors);
}

std::vector<std::string> FormatSystemReport(const SYSTEMREPORT& r)
{
    const double dMB = 1024.0 * 1024.0;
    // Totals keep three decimals, while %3.f (width 3, no decimals) prints the free amounts as
    // whole megabytes.
    return {
        FormatString("OS : %s", r.strOs.GetStr()),
        FormatString("DirectX : %x", r.nDirectX),
        FormatString("CPU : %s %s %d", r.cpu.szVendor, r.cpu.szBrand, static_cast<int>(r.cpu.dClock * 1e-6)),
        FormatString("Mem Total : %.3fMB", r.mem.dwTotalPhys / dMB),
        FormatString("Mem Free : %3.fMB", r.mem.dwAvailPhys / dMB),
        FormatString("Vir Total : %.3fMB", r.mem.dwTotalVirtual / dMB),
        FormatString("Vir Free : %3.fMB", r.mem.dwAvailVirtual / dMB),
        FormatString("HD Free : %3.fMB", r.nDiskFree / dMB),
    };
}

namespace {

int WriteLines(const std::vector<std::string>& lines)
{
    std::vector<const char*> pointers;
    for (const std::string& line : lines) pointers.push_back(line.c_str());
    return WriteReportLines(pointers.data(), static_cast<int>(pointers.size()));
}

}  // namespace

int WriteSystemReport()
{
    SYSTEMREPORT r;
    GetWindowsVersion(&r.strOs, nullptr, nullptr);
    r.nDirectX = GetDirectXVersion();
    GetCpuInfo(&r.cpu);
    GetMemoryStatus(&r.mem);
    r.nDiskFree = GetDiskFreeBytes(nullptr);
    return WriteLines(FormatSystemReport(r));
}

int WriteVideoReport(IDirectDraw7* pDD)
{
    if (!pDD) return 0;
    DDSCAPS2 caps = {};
    caps.dwCaps = DDSCAPS_VIDEOMEMORY;
    // Each count starts at 0, so a query that fails leaves 0 in its line.
    DWORD dwTotal = 0, dwFree = 0, dwFrequency = 0;
    pDD->GetAvailableVidMem(&caps, &dwTotal, &dwFree);
    pDD->GetMonitorFrequency(&dwFrequency);
    const double dMB = 1024.0 * 1024.0;
    return WriteLines({
        FormatString("VRAM Total : %.3fMB", dwTotal / dMB),
        FormatString("VRAM Free : %.3fMB", dwFree / dMB),
        FormatString("RR : %u", static_cast<unsigned>(dwFrequency)),
    });
}

int BeginProgramReport(const char* pszReportName, const char* pszTraceName)
{
    // The trace is switched off with its path kept and its started mark cleared.
    InitDebugLog(FALSE, pszTraceName);
    char szReportPath[MAX_PATH];
    // A result of MAX_PATH or more is the size the path would need, so a path that does not fit
    // fails; the absolute path keeps every later reopening of the report on the same file if the
    // current folder changes.
    const DWORD dwLen = GetFullPathNameA(pszReportName, MAX_PATH, szReportPath, nullptr);
    if (dwLen == 0 || dwLen >= MAX_PATH) return 0;
    if (!InitReport(szReportPath)) return 0;
    WriteReport("App : ver %d", kBuildVersion);
    WriteSystemReport();
    return 1;
}
