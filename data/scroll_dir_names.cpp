/*
 * Rebuilds the table from empty, so repeated calls leave exactly two entries with default ranges.
 */
#include "scroll_dir_names.h"

cVector<SCROLLDIRNAME> g_vScrollDirNames;

void InitScrollDirNames()
{
    g_vScrollDirNames.clear();
    for (const char* pszName : {"横スクロール", "縦スクロール"}) {
        SCROLLDIRNAME entry;
        entry.strName.Set(pszName);
        g_vScrollDirNames.push_back(entry);
    }
}
