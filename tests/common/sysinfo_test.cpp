/*
 * Checks the system report helpers: turning DirectX version text into a packed number, naming the
 * Windows version from its platform and version numbers, formatting the report lines, clamping
 * free disk space to an int, reading CPU details, and writing the video lines through a DirectDraw
 * object. The CPU, disk, DirectX and DirectDraw tests read the machine running them, so their
 * expectations depend on that host.
 */
#include <gtest/gtest.h>
#include <ddraw.h>

#include "file_bytes.h"
#include "report.h"
#include "sysinfo.h"
#include "temp_folder.h"

TEST(SystemReport, DirectXVersionTextGivesSecondAndThirdParts)
{
    // The second part becomes the high byte and the third the low byte: 09 and 00 give 0x900, and
    // 08 and 01 give 0x801.
    EXPECT_EQ(ParseDirectXVersion("4.09.00.0904"), 0x900);
    EXPECT_EQ(ParseDirectXVersion("4.08.01.0881"), 0x801);
    // Text with no third part yields 0, as does an empty string.
    EXPECT_EQ(ParseDirectXVersion("4.09"), 0);
    EXPECT_EQ(ParseDirectXVersion(""), 0);
    // The prefix provides the version value of the DirectX key.
    EXPECT_EQ(GetDirectXVersion(), 0x900);
}

TEST(SystemReport, WindowsVersionNamesFollowPlatformAndNumbers)
{
    // Each case holds the info fields fed in, the full text expected, and the major and minor
    // numbers reported back.
    struct Case {
        DWORD dwPlatform, dwMajor, dwMinor;
        const char* pszText;
        int nMajor, nMinor;
    };
    // Platform 0 always reports 1.0, platform 1 reports major 1 with the real minor, and platform
    // 3 reports 5.1. Combinations without a name still get the "  PID n Build n" tail.
    const Case cases[] = {
        {0, 3, 11, "Windows 3.1  PID 0 Build 1234", 1, 0},
        {1, 4, 10, "Windows 98  PID 1 Build 1234", 1, 10},
        {1, 4, 3, "  PID 1 Build 1234", 1, 3},
        {2, 5, 1, "Windows XP  PID 2 Build 1234", 5, 1},
        {2, 5, 2, "Windows XP Professional x64 Edition ?  PID 2 Build 1234", 5, 2},
        {2, 6, 1, "Windows 7  PID 2 Build 1234", 6, 1},
        {2, 10, 0, "  PID 2 Build 1234", 10, 0},
        {3, 9, 9, "  PID 3 Build 1234", 5, 1},
    };
    for (const Case& c : cases) {
        OSVERSIONINFOA info = {};
        info.dwPlatformId = c.dwPlatform;
        info.dwMajorVersion = c.dwMajor;
        info.dwMinorVersion = c.dwMinor;
        info.dwBuildNumber = 1234;
        cString text;
        // Starting both at -1 makes a call that left an output untouched fail the comparison.
        int nMajor = -1, nMinor = -1;
        DescribeWindowsVersion(info, &text, &nMajor, &nMinor);
        EXPECT_STREQ(text.GetStr(), c.pszText);
        EXPECT_EQ(nMajor, c.nMajor);
        EXPECT_EQ(nMinor, c.nMinor);
    }
    // szCSDVersion is placed between the name and the PID. Null pointers for the number outputs
    // must be accepted.
    OSVERSIONINFOA sp = {};
    sp.dwPlatformId = 2;
    sp.dwMajorVersion = 5;
    sp.dwBuildNumber = 2195;
    lstrcpyA(sp.szCSDVersion, "Service Pack 4");
    cString text;
    DescribeWindowsVersion(sp, &text, nullptr, nullptr);
    EXPECT_STREQ(text.GetStr(), "Windows 2000 Service Pack 4 PID 2 Build 2195");
}

TEST(SystemReport, LinesHaveTheirFormatsAndDiskSpaceIsClamped)
{
    // The values sit on edges. A clock just under 3e9 prints 2999, so it is truncated to MHz. 256
    // MB plus 600 KB of free memory prints 257MB, so free figures are not truncated. 2147483647
    // bytes of disk prints 2048MB.
    SYSTEMREPORT r = {};
    r.strOs = "Windows XP Service Pack 3 PID 2 Build 2600";
    r.nDirectX = 0x900;
    lstrcpyA(r.cpu.szVendor, "GenuineIntel");
    lstrcpyA(r.cpu.szBrand, "Test CPU");
    r.cpu.dClock = 2999999999.0;
    r.mem.dwTotalPhys = 512u << 20;
    r.mem.dwAvailPhys = (256u << 20) + (600u << 10);
    r.mem.dwTotalVirtual = 2047u << 20;
    r.mem.dwAvailVirtual = 1000u << 20;
    r.nDiskFree = 2147483647;
    const std::vector<std::string> expected = {
        "OS : Windows XP Service Pack 3 PID 2 Build 2600",
        "DirectX : 900",
        "CPU : GenuineIntel Test CPU 2999",
        "Mem Total : 512.000MB",
        "Mem Free : 257MB",
        "Vir Total : 2047.000MB",
        "Vir Free : 1000MB",
        "HD Free : 2048MB",
    };
    // The whole vector is compared, so the order and the count of the lines are checked as well.
    EXPECT_EQ(FormatSystemReport(r), expected);
}

TEST(SystemReport, DiskFreeBytesAreClampedToAnInt)
{
    // Whatever the real free space is, the result must be positive and no larger than INT_MAX.
    const int nFree = GetDiskFreeBytes(nullptr);
    EXPECT_GT(nFree, 0);
    EXPECT_LE(nFree, 2147483647);
}

TEST(SystemReport, CpuInfoReadsVendorFlagsAndClock)
{
    CPUINFO info;
    GetCpuInfo(&info);
    // A CPUID vendor string is 12 characters long. The MMX, SSE2 and 100 MHz checks assume a
    // modern x86 host.
    EXPECT_EQ(strlen(info.szVendor), 12u);
    EXPECT_EQ(info.bMMX, 1);
    EXPECT_EQ(info.bSSE2, 1);
    EXPECT_GT(info.dClock, 1e8);
}

TEST(SystemReport, VideoLinesComeFromTheDirectDrawObject)
{
    TempFolder folder;
    const std::string path = folder / "Report.txt";
    ASSERT_EQ(InitReport(path.c_str()), 1);
    // Without a DirectDraw object the call returns 0 and writes nothing to the report file.
    EXPECT_EQ(WriteVideoReport(nullptr), 0);
    EXPECT_TRUE(ReadLines(path).empty());

    IDirectDraw7* pDD = nullptr;
    ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&pDD), IID_IDirectDraw7, nullptr), DD_OK);
    // The file is read after Release. It must hold exactly three lines, with these prefixes and in
    // this order.
    EXPECT_EQ(WriteVideoReport(pDD), 1);
    pDD->Release();
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("VRAM Total : ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("VRAM Free : ", 0), 0u);
    EXPECT_EQ(lines[2].rfind("RR : ", 0), 0u);
}
