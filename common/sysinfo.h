// Facts about the machine for the report file: operating system, DirectX, processor,
// memory, disk and (Game, DirectDraw mode) video memory.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "cstring.h"

struct IDirectDraw7;

struct CPUINFO {
    char szBrand[256];
    char szVendor[256];
    int bMMX, bSSE, bSSE2, b3DNow, b3DNowExt;
    double dClock;  // Hz
};

// Version text "a.bb.cc.dddd" to second part * 256 + third part; 0 without two dots.
int ParseDirectXVersion(const char* pszText);
// The registry's DirectX version as ParseDirectXVersion gives it; 0 when unreadable.
int GetDirectXVersion();

// Names the system described by info; each output may be null.
void DescribeWindowsVersion(const OSVERSIONINFOA& info, cString* pText, int* pnMajor, int* pnMinor);
void GetWindowsVersion(cString* pText, int* pnMajor, int* pnMinor);
int IsWindowsVersionAtLeast(int nMajor, int nMinor);

void GetCpuInfo(CPUINFO* pInfo);
// Busy-waits one second and returns the time-stamp counter's rate in Hz.
double MeasureCpuClock();

void GetMemoryStatus(MEMORYSTATUS* pStatus);
unsigned GetFreeMemory();
// Free bytes on the drive of pszRoot (null: the current drive), at most 2147483647; 0 on failure.
int GetDiskFreeBytes(const char* pszRoot);
int GetProcessorCount();

// What the system report shows, gathered once.
struct SYSTEMREPORT {
    cString strOs;
    int nDirectX;
    CPUINFO cpu;
    MEMORYSTATUS mem;
    int nDiskFree;
};
std::vector<std::string> FormatSystemReport(const SYSTEMREPORT& report);
// Appends the system report lines; 0 when the report cannot be opened.
int WriteSystemReport();
// Appends the video lines when pDD is the DirectDraw object of DirectDraw mode; null: nothing.
int WriteVideoReport(IDirectDraw7* pDD);

// Each program's first step: trace off, the report emptied (its name made absolute against
// the start folder), the version line and the system report. 0 when the report cannot be
// created: the program then ends at once.
int BeginProgramReport(const char* pszReportName, const char* pszTraceName);
