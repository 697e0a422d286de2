// Names of the entries that commands and conditions refer to by number: database entries,
// palette entries and variables. A number outside its list (a stale reference, or a damaged
// file) gives "?" instead of the guarded container's fatal report.
#pragma once

#include "containers.h"
#include "cstring.h"
#include "list_index.h"

constexpr char kMissingName[] = "?";

template <class T>
const char* EntryName(const cVector<T>& list, int nIndex)
{
    if (IndexOutside(nIndex, list.size())) return kMissingName;
    return list[static_cast<size_t>(nIndex)].m_strName.GetStr();
}

// The name of a common (nClass 0) or stage (nClass 1) variable.
const char* VariableName(int nClass, int nIndex);

// " 「%s %s」" with the number in three zero-padded digits and the name (pszAfter follows the
// closing bracket).
void AppendNumberedName(cString& out, int nNumber, const char* pszName, const char* pszAfter);
