/*
 * Serialises a flow: the registered byte fields, then the condition, key-condition and command
 * lists, in the same order on read and write. Reading upgrades the trigger and group of older
 * files and then validates; writing validates before anything is written.
 */
#include "flow.h"

#include <algorithm>

void cEdFlow::SetDefault()
{
    Clear();
    m_nKeyEase = 3;
}

void cEdFlow::RegisterFields(int)
{
    ResetFields();
    AddByte(&m_nId);
    AddByte(&m_nGroup);
    AddByte(&m_bTestOnly);
    AddByte(&m_nJudge);
    AddByte(&m_bLatch);
    AddByte(&m_nTrigger);
    AddByte(&m_nKeyEase);
    AddByte(&m_bHoldRepeat);
}

void cEdFlow::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vCond, file);
    ReadVector(m_vKeyCond, file);
    ReadVector(m_vCmd, file);
    const int v = g_nReadVersion;
    // The upgrades compound in version order: in a version-131 file trigger 11 becomes 12 here,
    // then 14 below, and its group is cleared.
    if (v <= 131 && m_nTrigger >= 11) ++m_nTrigger;
    if (v < 163 && m_nTrigger != 0) m_nGroup = 0;
    if (v < 164 && m_nTrigger >= 5) m_nTrigger = static_cast<BYTE>(m_nTrigger + 2);
    Validate();
}

void cEdFlow::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    WriteVector(m_vCond, file);
    WriteVector(m_vKeyCond, file);
    WriteVector(m_vCmd, file);
}

void cEdFlow::Validate()
{
    for (cEdCond& cond : m_vCond) cond.Validate();
    for (cEdCommand& cmd : m_vCmd) cmd.Validate();
}

void cEdFlow::ValidatePaletteRefs()
{
    for (cEdCommand& cmd : m_vCmd) cmd.ValidatePaletteRefs();
}

bool cEdFlow::operator==(const cEdFlow& o) const
{
    return RecordsEqual(*this, o) && m_vCond == o.m_vCond && m_vKeyCond == o.m_vKeyCond && m_vCmd == o.m_vCmd;
}

void cEdFlow::RemoveTestOnly(cVector<cEdFlow>& vFlow)
{
    vFlow.erase(std::remove_if(vFlow.begin(), vFlow.end(), [](const cEdFlow& f) { return f.m_bTestOnly != 0; }),
                vFlow.end());
}

void cEdFlow::ReadFlowList(cVector<cEdFlow>& vFlow, cFileReader& file)
{
    ReadVector(vFlow, file);
    // Whether test-play-only flows are dropped rests on the global g_bDropTestOnlyFlows alone.
    if (g_bDropTestOnlyFlows) RemoveTestOnly(vFlow);
}
