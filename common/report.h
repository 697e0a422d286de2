// The report file (always written: version, system report, error lines) and the debug
// trace (written only while switched on). Each line opens, writes and closes its file.
#pragma once

#include <windows.h>

// Creates or empties the report file and keeps its path; 0 when it cannot be created.
int InitReport(const char* pszPath);
// Appends one formatted line; 0 when the report cannot be opened (the line is lost).
int WriteReport(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// Appends one formatted line to the report and passes it to the debug trace.
int WriteReportDebug(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// Appends several prepared lines in one opening of the report; 0 when it cannot be opened.
int WriteReportLines(const char* const* ppszLines, int nCount);

// Switches the trace on or off and keeps its path.
void InitDebugLog(BOOL bEnable, const char* pszPath);
// Whether the debug trace is switched on.
bool IsDebugLogOn();
// While the trace is on: the first line of the run empties the file, later lines append.
void WriteDebugLog(const char* pszText);
void WriteDebugLogf(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Game: traces the text, then posts WM_CLOSE to hWnd.
void LogAndClose(HWND hWnd, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
