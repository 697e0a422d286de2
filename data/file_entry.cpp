/*
 * Registers an entry's name, path and, from version 151, same-as-file flag; reading then drops
 * that flag for older files.
 */
#include "file_entry.h"

void cEdFileEntry::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    if (nVersion >= 151) AddInt(&m_bSameAsFile);
    AddString(&m_strPath);
}

void cEdFileEntry::Read(cFileReader& file)
{
    cRecord::Read(file);
    ClearOldSameAsFileFlag(m_bSameAsFile);
}
