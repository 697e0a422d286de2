/*
 * Two helpers shared by the pages that name a file. BrowseEntryFile fills a path edit from the
 * file dialog. FollowFileName copies that path's file name into the name edit while the
 * same-as-file box is ticked.
 */
#include "file_entry_page.h"

#include "filedialogs.h"
#include "paths.h"

int BrowseEntryFile(HWND hPage, const FILEENTRYROW& row, WORD wPathId)
{
    char szPath[MAX_PATH] = "";
    if (!OpenFileDialog(hPage, szPath, sizeof(szPath), row.pszFolder, row.pszTitle, row.pszFilter, row.pszPattern, FALSE,
                        nullptr))
        return 1;
    // When MakeRelativePath fails, the edit keeps its old text and the caller gets 0.
    if (!MakeRelativePath(szPath)) return 0;
    SetDlgItemTextA(hPage, wPathId, szPath);
    return 1;
}

int FollowFileName(HWND hPage, WORD wPathId)
{
    if (IsDlgButtonChecked(hPage, IDC_ENTRY_SAME_AS_FILE) != BST_CHECKED) return 0;
    char szPath[MAX_PATH] = "";
    GetDlgItemTextA(hPage, wPathId, szPath, sizeof(szPath));
    cString name;
    // A path that yields no name leaves the name edit as it is, but still reports the box ticked.
    if (!NameFromFilePath(szPath, &name)) return 1;
    char szShown[MAX_PATH] = "";
    GetDlgItemTextA(hPage, IDC_DB_NAME, szShown, sizeof(szShown));
    // Only a new name is set: the edit reports every text it is given as a change.
    if (name.Std() != szShown) SetDlgItemTextA(hPage, IDC_DB_NAME, name.GetStr());
    return 1;
}
