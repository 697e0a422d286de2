/*
 * Writes the report and the debug trace as text files, reopening the file for every write, with
 * one mutex around all their state and file access. InitReport creates or empties the report and
 * keeps its path; each later line opens it, seeks to its end and appends. The formatting entry
 * points build their line before taking the lock, then go through WriteReportLines or
 * WriteDebugLog.
 */
#include "report.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "cstring.h"

namespace {

std::mutex s_mutex;  // keeps lines of different threads whole
std::string s_reportPath;
std::string s_tracePath;
bool s_bDebug = false;
bool s_bTraceStarted = false;

// Appends lines to an existing text file; false when it cannot be opened.
bool AppendLines(const std::string& path, const char* const* ppszLines, int nCount)
{
    // Mode r+t opens only a file that exists, so a report removed after InitReport created it
    // takes no more lines.
    FILE* fp = fopen(path.c_str(), "r+t");
    if (!fp) return false;
    fseek(fp, 0, SEEK_END);
    for (int i = 0; i < nCount; ++i) {
        fputs(ppszLines[i], fp);
        fputc('\n', fp);
    }
    fclose(fp);
    return true;
}

void WriteDebugLogLocked(const char* pszText)
{
    if (!s_bDebug) return;
    FILE* fp = nullptr;
    if (!s_bTraceStarted) {
        fp = fopen(s_tracePath.c_str(), "wt");
        // Marked started only when the open succeeded, so a failed first open is tried again with
        // wt by the next line.
        s_bTraceStarted = fp != nullptr;
    } else {
        fp = fopen(s_tracePath.c_str(), "r+t");
        if (fp) fseek(fp, 0, SEEK_END);
    }
    if (!fp) return;
    fputs(pszText, fp);
    fputc('\n', fp);
    fclose(fp);
}

}  // namespace

int InitReport(const char* pszPath)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    FILE* fp = fopen(pszPath, "wt");
    if (!fp) return 0;
    fclose(fp);
    s_reportPath = pszPath;
    return 1;
}

int WriteReportLines(const char* const* ppszLines, int nCount)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_reportPath.empty()) return 0;
    return AppendLines(s_reportPath, ppszLines, nCount) ? 1 : 0;
}

int WriteReport(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string line = FormatStringV(pszFormat, args);
    va_end(args);
    const char* p = line.c_str();
    return WriteReportLines(&p, 1);
}

int WriteReportDebug(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string line = FormatStringV(pszFormat, args);
    va_end(args);
    const char* p = line.c_str();
    // WriteReportLines has let the lock go before WriteDebugLog takes it again; std::mutex is not
    // recursive, so one call inside the other's lock would deadlock.
    const int nResult = WriteReportLines(&p, 1);
    WriteDebugLog(p);
    return nResult;
}

void InitDebugLog(BOOL bEnable, const char* pszPath)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_bDebug = bEnable != FALSE;
    s_tracePath = pszPath ? pszPath : "";
    // The next trace line empties the file again, even when the path is unchanged.
    s_bTraceStarted = false;
}

bool IsDebugLogOn()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_bDebug;
}

void WriteDebugLog(const char* pszText)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    WriteDebugLogLocked(pszText);
}

void WriteDebugLogf(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string line = FormatStringV(pszFormat, args);
    va_end(args);
    WriteDebugLog(line.c_str());
}

void LogAndClose(HWND hWnd, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string line = FormatStringV(pszFormat, args);
    va_end(args);
    WriteDebugLog(line.c_str());
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
}
