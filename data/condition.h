// Conditions (a comparison on a variable, a character state or a distance) and key
// conditions (a pattern of pressed and released keys with a timing window).
#pragma once

#include "record.h"

class cEdCond : public cRecord {
    RECORD_LAYOUTS(cEdCond)

public:
    BYTE m_nKind;  // 0 none, 1..7 the condition kinds
    BYTE m_nLeftType;
    BYTE m_nLeftVarClass;
    BYTE m_nLeftWhose;
    BYTE m_nLeftState;
    short m_nVar;
    BYTE m_nRightType;
    int m_nValue;
    int m_nRandMin;
    int m_nRandMax;
    BYTE m_nRightWhose;
    BYTE m_nRightState;
    BYTE m_nRightVarClass;
    short m_nRightVar;
    BYTE m_nCompare;
    BYTE m_bPercent;
    BYTE m_nShape;

    cEdCond() { Clear(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    // Conditions need no checks; owners call it as they validate.
    void Validate() {}
    bool operator==(const cEdCond& o) const { return RecordsEqual(*this, o); }

private:
    void Upgrade();
};

class cEdKeyCond : public cRecord {
    RECORD_LAYOUTS(cEdKeyCond)

public:
    cVector<BYTE> m_vKey;  // per key of the key table: 0 not tested, 1 pressed, 2 released
    BYTE m_bFrontBack;
    short m_nPressMin;  // sixtieths of a second
    short m_nPressMax;
    BYTE m_bPressEndless;
    BYTE m_nJudge;

    cEdKeyCond() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdKeyCond& o) const { return RecordsEqual(*this, o) && m_vKey == o.m_vKey; }
};
