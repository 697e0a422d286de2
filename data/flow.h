// A flow: when its trigger occurs and its conditions and key conditions hold, its commands
// run in order.
#pragma once

#include "command.h"
#include "condition.h"

class cEdFlow : public cRecord {
    RECORD_LAYOUTS(cEdFlow)

public:
    BYTE m_nId;     // 0 "-", 1..26 "A".."Z"
    BYTE m_nGroup;  // 0 "-", 1..26 "a".."z"
    BYTE m_bTestOnly;
    cVector<cEdCond> m_vCond;
    BYTE m_nJudge;
    BYTE m_bLatch;
    BYTE m_nTrigger;
    BYTE m_nKeyEase;
    BYTE m_bHoldRepeat;
    cVector<cEdKeyCond> m_vKeyCond;
    cVector<cEdCommand> m_vCmd;

    cEdFlow() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    void ValidatePaletteRefs();
    bool IsEmpty() const { return m_vCond.empty() && m_vKeyCond.empty() && m_vCmd.empty(); }
    bool operator==(const cEdFlow& o) const;
    bool operator!=(const cEdFlow& o) const { return !(*this == o); }

    // Erases every test-play-only flow, keeping the order of the others.
    static void RemoveTestOnly(cVector<cEdFlow>& vFlow);
    // Reads a flow list, dropping test-play-only flows where the program does so.
    static void ReadFlowList(cVector<cEdFlow>& vFlow, cFileReader& file);
};
