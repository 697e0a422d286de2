/*
 * Test fixture that sends the report to a file in the test's folder and sets a window of a plain
 * class, never shown, as g_hMainWnd, with the close style Post. TakePostedCloses counts and
 * removes the WM_CLOSE messages queued for that window.
 */
#include "report_fixture.h"

#include "file_bytes.h"
#include "mainwnd.h"
#include "record.h"
#include "report.h"

namespace {

LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

const char* RegisterTestClass()
{
    static const char kClass[] = "TestMainWindow";
    // The class is registered once and stays registered for the rest of the run, so later fixtures
    // reuse it.
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
        s_bRegistered = true;
    }
    return kClass;
}

}  // namespace

void ReportFixture::SetUp()
{
    m_reportPath = m_folder / "Report_Test.txt";
    ASSERT_EQ(InitReport(m_reportPath.c_str()), 1);
    m_hWnd = CreateWindowExA(0, RegisterTestClass(), "test", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    g_hMainWnd = m_hWnd;
    SetCloseStyle(eCloseStyle::Post);
}

void ReportFixture::TearDown()
{
    // The global is cleared before the window goes, and closes still queued are taken so the next
    // test starts without them.
    g_hMainWnd = nullptr;
    SetCloseStyle(eCloseStyle::Post);
    if (IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    TakePostedCloses();
}

std::vector<std::string> ReportFixture::ReportLines() const
{
    return ReadLines(m_reportPath);
}

int ReportFixture::TakePostedCloses()
{
    int nCount = 0;
    MSG msg;
    while (PeekMessageA(&msg, m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) ++nCount;
    return nCount;
}

void ReportFixture::ExpectDamagedLoad(cRecord& record, const char* pszName, const std::vector<uint8_t>& bytes)
{
    const std::string path = m_folder / pszName;
    WriteAllBytes(path, bytes);
    // The report is started again, so it holds only the lines of this load; exactly one is
    // expected, and it must name the file's path.
    InitReport(m_reportPath.c_str());
    EXPECT_EQ(record.Load(path.c_str()), 0);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
}
