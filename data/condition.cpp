#include "condition.h"

#include "action_vocab.h"

void cEdCond::RegisterFields(int nVersion)
{
    ResetFields();
    AddByte(&m_nKind);
    AddInt(&m_nValue);
    if (nVersion >= 110) {
        AddInt(&m_nRandMin);
        AddInt(&m_nRandMax);
        AddByte(&m_nLeftWhose);
        AddByte(&m_nLeftState);
        AddByte(&m_nLeftType);
        AddByte(&m_nLeftVarClass);
        AddShort(&m_nVar);
        AddByte(&m_nRightType);
        AddByte(&m_nRightWhose);
        AddByte(&m_nRightState);
        AddByte(&m_nRightVarClass);
        AddShort(&m_nRightVar);
    } else {
        // Two 16-bit values of older builds, no longer kept.
        AddShort(&g_sDummyShort);
        AddShort(&g_sDummyShort);
    }
    AddByte(&m_nCompare);
    if (nVersion >= 43) AddByte(&m_bPercent);
    AddByte(&m_nShape);
}

void cEdCond::Read(cFileReader& file)
{
    cRecord::Read(file);
    if (g_nReadVersion < 410) Upgrade();
    Validate();
}

void cEdCond::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
}

namespace {

// The character state table grew by one row at the given position: a stored row of a
// character (not the system) at or past it moves up.
void ShiftCharaState(BYTE nWhose, BYTE& nState, int nFrom)
{
    if (nWhose != 2 && nState >= nFrom) ++nState;
}

}  // namespace

void cEdCond::Upgrade()
{
    const int v = g_nReadVersion;
    if (v < 160 && m_nKind >= 5) m_nKind = static_cast<BYTE>(m_nKind + 2);
    if (v <= 160 && m_nKind == 6 && m_nLeftState == 2 && m_nCompare <= 1) m_nCompare ^= 1;
    for (int nFrom : {v < 168 ? 10 : 0, v < 203 ? 5 : 0}) {
        if (nFrom == 0 || m_nKind != 4) continue;
        if (m_nLeftType == 0) ShiftCharaState(m_nLeftWhose, m_nLeftState, nFrom);
        if (m_nRightType == 2) ShiftCharaState(m_nRightWhose, m_nRightState, nFrom);
    }
    if (v < 210 && m_nKind == 5) ShiftCharaState(m_nLeftWhose, m_nLeftState, 6);
}

void cEdKeyCond::SetDefault()
{
    Clear();
    m_vKey.assign(kKeyCount, 0);
}

void cEdKeyCond::RegisterFields(int)
{
    ResetFields();
    AddByte(&m_bFrontBack);
    AddShort(&m_nPressMin);
    AddShort(&m_nPressMax);
    AddByte(&m_bPressEndless);
    AddByte(&m_nJudge);
}

void cEdKeyCond::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_vKey.clear();
    m_vKey.Read(file);
    // The Game tests every key by its position: a short list gets the missing keys untested.
    if (m_vKey.size() < kKeyCount) m_vKey.resize(kKeyCount, 0);
}

void cEdKeyCond::Write(cFileWriter& file)
{
    cRecord::Write(file);
    m_vKey.Write(file);
}
