#include "stage_host.h"

namespace {
cStageHost s_NoHost;
}  // namespace

cStageHost* g_pStageHost = &s_NoHost;

cVector<cInputState>& cStageHost::Inputs()
{
    return m_Inputs;
}
