/*
 * Makes and removes per-test folders under the system temporary folder, lists their files, and
 * switches the current folder for a scope. TempFolder's constructor picks a name from the process
 * id and a counter shared by all instances. Its destructor deletes the whole tree.
 * ScopedCurrentFolder saves the current folder when it is made and returns to it when it goes.
 */
#include "temp_folder.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

namespace {

// Deletes depth first because RemoveDirectoryA only removes an empty folder; failures are not
// reported, so removal simply goes as far as it can.
void RemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((path + "\\*").c_str(), &data);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = data.cFileName;
            if (name == "." || name == "..") continue;
            const std::string child = path + "\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                // A read-only attribute would make DeleteFileA fail, so it is cleared first.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(hFind, &data));
        FindClose(hFind);
    }
    RemoveDirectoryA(path.c_str());
}

}  // namespace

TempFolder::TempFolder()
{
    static std::atomic<int> s_counter{0};
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    for (;;) {
        char szName[64];
        // The process id keeps test programs running at once apart, and the atomic counter keeps
        // folders within one program apart, for example test_1234_0 and then test_1234_1.
        wsprintfA(szName, "test_%lu_%d", GetCurrentProcessId(), s_counter++);
        m_path = std::string(szTemp) + szName;
        if (CreateDirectoryA(m_path.c_str(), nullptr)) break;
        // Only a name in use is worth another try; any other failure would repeat for ever
        // (the tests then fail on the missing folder).
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

TempFolder::~TempFolder()
{
    RemoveTree(m_path);
}

std::vector<std::string> TempFolder::List() const
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA data;
    HANDLE hFind = FindFirstFileA((m_path + "\\*").c_str(), &data);
    if (hFind == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = data.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(hFind, &data));
    FindClose(hFind);
    // FindFirstFileA promises no order, so names are sorted to give comparable lists.
    std::sort(names.begin(), names.end());
    return names;
}

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& path)
{
    char szCurrent[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCurrent);
    m_previous = szCurrent;
    SetCurrentDirectoryA(path.c_str());
}

ScopedCurrentFolder::~ScopedCurrentFolder()
{
    SetCurrentDirectoryA(m_previous.c_str());
}
