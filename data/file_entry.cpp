#include "file_entry.h"

void cEdFileEntry::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    if (nVersion >= 151) AddInt(&m_bSameAsFile);
    AddString(&m_strPath);
}

void cEdFileEntry::Read(FILE* fp)
{
    cRecord::Read(fp);
    ClearOldSameAsFileFlag(m_bSameAsFile);
}
