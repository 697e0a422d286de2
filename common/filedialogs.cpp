/*
 * Wraps the common open and save dialogs and the shell folder browser. Each call builds its filter
 * with MakeFilter, fills the dialog record around the caller's buffer and holds a
 * FullScreenPaletteGuard while the dialog runs. OpenFileDialog hands a multi-selection to
 * SplitMultiSelection, and BrowseFileIntoEdit chains OpenFileDialog with MakeRelativePath before
 * it writes the edit.
 */
#include "filedialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cstring>
#include <string>

#include "ddstate.h"
#include "paths.h"
#include "sysinfo.h"

namespace {

// Returning 0 leaves every message to the dialog's default processing. Giving any hook makes
// Windows 6.0 and later show the older Explorer-style dialog.
UINT_PTR CALLBACK DoNothingHook(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

// "desc\0pattern\0\0"; a pattern without "*." gets it in front of each of its parts.
std::string MakeFilter(const char* pszDescription, const char* pszPattern)
{
    // Parts are split at ';' and empty ones are skipped, so "stg4_*;*.bmp" becomes
    // "*.stg4_*;*.bmp" and ";;x" becomes "*.x".
    std::string pattern;
    std::string part;
    for (const char* p = pszPattern;; ++p) {
        if (*p && *p != ';') {
            part += *p;
            continue;
        }
        if (!part.empty()) {
            if (!pattern.empty()) pattern += ';';
            pattern += part.compare(0, 2, "*.") == 0 ? part : "*." + part;
            part.clear();
        }
        if (!*p) break;
    }
    std::string filter = pszDescription;
    filter += '\0';
    filter += pattern;
    filter += '\0';
    filter += '\0';
    return filter;
}

// Over a full-screen 256-colour display, palette entry 0 is black while a dialog is up.
class FullScreenPaletteGuard {
public:
    FullScreenPaletteGuard()
    {
        // Active only when the display state is initialised, full-screen, 8 bits per pixel and has
        // a palette, and entry 0 could be read; otherwise nothing is changed or restored.
        m_bActive = g_DD.bInitialised && !g_DD.bWindowed && g_DD.nBitsPerPixel == 8 && g_DD.pPalette &&
                    SUCCEEDED(g_DD.pPalette->GetEntries(0, 0, 1, &m_saved));
        if (!m_bActive) return;
        PALETTEENTRY black = {0, 0, 0, 0};
        g_DD.pPalette->SetEntries(0, 0, 1, &black);
    }
    // Puts back the entry saved at construction, so the palette is restored when the guarded
    // dialog call returns.
    ~FullScreenPaletteGuard()
    {
        if (m_bActive) g_DD.pPalette->SetEntries(0, 0, 1, &m_saved);
    }
    bool Active() const { return m_bActive; }

private:
    bool m_bActive = false;
    PALETTEENTRY m_saved = {};
};

}  // namespace

// The buffer holds null-terminated strings that end at an empty one or at nBuf. A single string is
// already a full path; several are a folder followed by names, so "C:\dir", "a.txt", "b.txt" gives
// "C:\dir\a.txt" and "C:\dir\b.txt".
void SplitMultiSelection(const char* pszBuf, int nBuf, cVector<cString>* pOut)
{
    std::vector<std::string> pieces;
    int i = 0;
    while (i < nBuf && pszBuf[i]) {
        const int nStart = i;
        while (i < nBuf && pszBuf[i]) ++i;
        pieces.emplace_back(pszBuf + nStart, static_cast<size_t>(i - nStart));
        ++i;
    }
    if (pieces.empty()) return;
    if (pieces.size() == 1) {
        pOut->push_back(cString(pieces[0]));
        return;
    }
    for (size_t k = 1; k < pieces.size(); ++k) pOut->push_back(cString(pieces[0] + "\\" + pieces[k]));
}

int OpenFileDialog(HWND hOwner, char* pszBuf, int nBuf, const char* pszInitDir, const char* pszTitle,
                   const char* pszFilter, const char* pszPattern, BOOL bMulti, cVector<cString>* pOut)
{
    // Zeroing the buffer starts the dialog with no file name and leaves nulls after the returned
    // names for SplitMultiSelection.
    memset(pszBuf, 0, static_cast<size_t>(nBuf));
    const std::string filter = MakeFilter(pszFilter, pszPattern);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = pszBuf;
    ofn.nMaxFile = static_cast<DWORD>(nBuf);
    ofn.lpstrInitialDir = pszInitDir;
    ofn.lpstrTitle = pszTitle;
    // OFN_NOCHANGEDIR keeps the current folder as it was, and BrowseFileIntoEdit makes its
    // relative path against that folder.
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (bMulti) ofn.Flags |= OFN_ALLOWMULTISELECT;
    FullScreenPaletteGuard palette;
    if (palette.Active() && IsWindowsVersionAtLeast(6, 0)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = DoNothingHook;
    }
    if (!GetOpenFileNameA(&ofn)) return 0;
    if (pOut) SplitMultiSelection(pszBuf, nBuf, pOut);
    return 1;
}

int SaveFileDialog(HWND hOwner, char* pszBuf, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                   const char* pszPattern, const char* pszDefExt, BOOL bKeep)
{
    // Without bKeep the name starts empty; the last byte is always cleared so that a kept text
    // ends inside the MAX_PATH buffer.
    if (!bKeep) memset(pszBuf, 0, MAX_PATH);
    pszBuf[MAX_PATH - 1] = '\0';
    const std::string filter = MakeFilter(pszFilter, pszPattern);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = pszBuf;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = pszInitDir;
    ofn.lpstrTitle = pszTitle;
    ofn.lpstrDefExt = pszDefExt;
    // The flag word carries OFN_ENABLEHOOK, so the do-nothing hook is always given: without
    // a hook the dialog would not open.
    ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK |
                OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    ofn.lpfnHook = DoNothingHook;
    FullScreenPaletteGuard palette;
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

namespace {

int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED) {
        SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
    } else if (uMsg == BFFM_SELCHANGED) {
        // The status line follows the selection; an item with no file-system path leaves it
        // unchanged.
        char szPath[MAX_PATH] = {};
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), szPath))
            SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(szPath));
    }
    return 0;
}

}  // namespace

int BrowseFolder(HWND hOwner, char* pszPath, const char* pszInitial, const char* pszTitle)
{
    memset(pszPath, 0, MAX_PATH);
    char szInitial[MAX_PATH] = {};
    // An initial folder too long for the buffer is dropped; one that fits is made a full path
    // before the browser selects it.
    if (pszInitial && strlen(pszInitial) < MAX_PATH) {
        strcpy(szInitial, pszInitial);
        MakeFullPath(szInitial);
    }
    // COM is released only when this call succeeded, so a thread already set up in another mode is
    // left as it was.
    const HRESULT hrCom = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    BROWSEINFOA bi = {};
    bi.hwndOwner = hOwner;
    bi.lpszTitle = pszTitle;
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    bi.lpfn = BrowseCallback;
    bi.lParam = reinterpret_cast<LPARAM>(szInitial);
    int nResult = 0;
    if (LPITEMIDLIST pidl = SHBrowseForFolderA(&bi)) {
        // Returns 1 only when the chosen item converts to a path; the item list is freed either
        // way.
        nResult = SHGetPathFromIDListA(pidl, pszPath) ? 1 : 0;
        CoTaskMemFree(pidl);
    }
    if (SUCCEEDED(hrCom)) CoUninitialize();
    return nResult;
}

int BrowseFileIntoEdit(HWND hDlg, WORD wEditId, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                       const char* pszPattern)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(hDlg, szPath, sizeof(szPath), pszInitDir, pszTitle, pszFilter, pszPattern, FALSE, nullptr))
        return 0;
    // A path that cannot be made relative leaves the edit untouched.
    if (!MakeRelativePath(szPath)) return 0;
    SetDlgItemTextA(hDlg, wEditId, szPath);
    return 1;
}
