/*
 * While a cCallTrace lives, Record replaces executor slot 1 and appends one token per call; the
 * destructor restores the saved executor. File statics hand the trace and stage to the static
 * Record.
 */
#include "trace.h"

namespace {
cCallTrace* s_pTrace = nullptr;
const cActorStage* s_pStage = nullptr;
}  // namespace

cCallTrace::cCallTrace(const cActorStage& stage) : m_pfnSaved(g_aCommandExecutors[1])
{
    s_pTrace = this;
    s_pStage = &stage;
    g_aCommandExecutors[1] = Record;
}

cCallTrace::~cCallTrace()
{
    g_aCommandExecutors[1] = m_pfnSaved;
    s_pTrace = nullptr;
}

void cCallTrace::Record(cChara& chara, cCmdInst& state)
{
    const cFlowInst& flow = *g_pStageScene->m_pCurFlow;
    // The command number is state's offset in the current flow's m_vCmds, and the call number
    // counts down from m_nTotal.
    const int nCmd = static_cast<int>(&state - &flow.m_vCmds[0]);
    if (!s_pTrace->m_strTrace.empty()) s_pTrace->m_strTrace += ' ';
    s_pTrace->m_strTrace += std::to_string(s_pStage->m_nStep) + ':' + std::to_string(flow.m_nIndex) + '.' +
                            std::to_string(nCmd) + '#' + std::to_string(state.m_nTotal - state.m_nLeft);
}
