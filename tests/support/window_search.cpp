#include "window_search.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// What never changes for a window: its process and its class.
struct WindowIdentity {
    DWORD dwProcessId;
    std::string className;
};

struct Search {
    DWORD dwProcessId;
    const char* pszClass;
    std::vector<HWND> found;
};

// Each query of another process's window is a round trip to the window server, and the
// watchers search many times a second: each window is asked once. A window handle carries a
// use count, so a new window never answers with the identity of one that is gone; a window
// already gone answers process 0 and is not kept.
WindowIdentity IdentityOf(HWND hWnd)
{
    // Never destroyed: a watcher thread may still search while the program ends.
    static std::mutex& mutex = *new std::mutex;
    static auto& known = *new std::unordered_map<HWND, WindowIdentity>;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = known.find(hWnd);
        if (it != known.end()) return it->second;
    }
    WindowIdentity identity = {0, {}};
    GetWindowThreadProcessId(hWnd, &identity.dwProcessId);
    char szClass[64] = {};
    if (!identity.dwProcessId || !GetClassNameA(hWnd, szClass, sizeof(szClass))) return identity;
    identity.className = szClass;
    std::lock_guard<std::mutex> lock(mutex);
    known.emplace(hWnd, identity);
    return identity;
}

BOOL CALLBACK Collect(HWND hWnd, LPARAM lParam)
{
    Search* pSearch = reinterpret_cast<Search*>(lParam);
    const WindowIdentity identity = IdentityOf(hWnd);
    if (identity.dwProcessId == pSearch->dwProcessId && identity.className == pSearch->pszClass)
        pSearch->found.push_back(hWnd);
    return TRUE;
}

}  // namespace

std::vector<HWND> FindTopLevelWindows(DWORD dwProcessId, const char* pszClass)
{
    Search search = {dwProcessId, pszClass, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
