/*
 * Looks up variable names by class in the common or stage list, and formats a zero-padded number
 * with a name for command summaries.
 */
#include "entry_names.h"

#include "editor_records.h"
#include "numformat.h"
#include "stage.h"

const char* VariableName(int nClass, int nIndex)
{
    if (nClass == 0) return EntryName(g_vValInfo, nIndex);
    if (nClass == 1) return EntryName(g_Stage.m_vValInfo, nIndex);
    // Any class other than 0 or 1 gives the missing-name mark.
    return kMissingName;
}

void AppendNumberedName(cString& out, int nNumber, const char* pszName, const char* pszAfter)
{
    cString number;
    FormatZeroPadShort(number, static_cast<short>(nNumber), 3);
    FormatStr(out, " 「%s %s」%s", number.GetStr(), pszName, pszAfter);
}
