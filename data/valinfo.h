// Display names of variables: the project's common variables (data\GValInfo.dat) and the
// stage variables kept in each stage file.
#pragma once

#include "record.h"

class cEdValInfo : public cRecord {
    RECORD_LAYOUTS(cEdValInfo)

public:
    cString m_strName;

    cEdValInfo() { Clear(); }
    void RegisterFields(int) override
    {
        ResetFields();
        AddString(&m_strName);
    }
    bool operator==(const cEdValInfo& o) const { return RecordsEqual(*this, o); }
};

// Reads the list (resized to the file's count); 0 when the file cannot be opened or is
// damaged, the list then unchanged.
int LoadValInfoFile(cVector<cEdValInfo>& v, const char* pszPath);
// Writes the list; 0 when it cannot be written (the old file is kept).
int SaveValInfoFile(const cVector<cEdValInfo>& v, const char* pszPath);
