#include "window_search.h"

namespace {

struct Search {
    DWORD dwProcessId;
    const char* pszClass;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND hWnd, LPARAM lParam)
{
    Search* pSearch = reinterpret_cast<Search*>(lParam);
    // Each query of another process's window is a round trip to the window server: the
    // class is asked only of the process's own windows.
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != pSearch->dwProcessId) return TRUE;
    char szClass[64] = {};
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    if (lstrcmpA(szClass, pSearch->pszClass) == 0) pSearch->found.push_back(hWnd);
    return TRUE;
}

}  // namespace

std::vector<HWND> FindTopLevelWindows(DWORD dwProcessId, const char* pszClass)
{
    Search search = {dwProcessId, pszClass, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
