// Small records used by the record scheme tests.
#pragma once

#include "record.h"

// The layout of the scheme's worked example: a byte, a short, an int array and a string.
class cExampleRecord : public cRecord {
    RECORD_LAYOUTS(cExampleRecord)

public:
    BYTE m_b = 7;
    short m_s = -2;
    int m_an[2] = {1, 2};
    cString m_str = "ab";

    void RegisterFields(int) override
    {
        ResetFields();
        AddByte(&m_b);
        AddShort(&m_s);
        AddInt(m_an, 2);
        AddString(&m_str);
    }
    bool operator==(const cExampleRecord& o) const { return RecordsEqual(*this, o); }
};

// A record whose layout changed over versions: a double and a string added at 200, an int
// dropped at 300 (older files keep it in the sink), and an upgrade rule for files below 200.
class cVersionedRecord : public cRecord {
    RECORD_LAYOUTS(cVersionedRecord)

public:
    int m_nA = 1;
    double m_dNew = 2.5;
    cString m_strName = "def";
    cString m_strNew = "new";

    void RegisterFields(int nVersion) override
    {
        ResetFields();
        AddInt(&m_nA);
        if (nVersion < 300) AddInt(&g_nDummyInt);
        if (nVersion >= 200) AddDouble(&m_dNew);
        AddString(&m_strName);
        if (nVersion >= 200) AddString(&m_strNew);
    }
    void Read(cFileReader& file) override
    {
        cRecord::Read(file);
        if (g_nReadVersion < 200) m_nA *= 10;
    }
    bool operator==(const cVersionedRecord& o) const { return RecordsEqual(*this, o); }
};

// A record with further parts after its generic part: a sub-list, a list read in place,
// an optional block and plain int and byte lists.
class cHolderRecord : public cRecord {
    RECORD_LAYOUTS(cHolderRecord)

public:
    int m_nValue = 5;
    cVector<cVersionedRecord> m_vFresh;
    cVector<cVersionedRecord> m_vInPlace;
    cOptPtr<cVersionedRecord> m_optBlock;
    cVector<int> m_vn;
    cVector<BYTE> m_vb;

    void RegisterFields(int) override
    {
        ResetFields();
        AddInt(&m_nValue);
    }
    void Read(cFileReader& file) override
    {
        cRecord::Read(file);
        ReadVector(m_vFresh, file);
        m_vInPlace.Read(file);
        m_optBlock.Read(file);
        m_vn.Read(file);
        m_vb.Read(file);
    }
    void Write(cFileWriter& file) override
    {
        cRecord::Write(file);
        WriteVector(m_vFresh, file);
        m_vInPlace.Write(file);
        m_optBlock.Write(file);
        m_vn.Write(file);
        m_vb.Write(file);
    }
};
