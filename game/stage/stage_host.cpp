/*
 * Supplies the default host the global pointer starts at, with its one input state and the live
 * stage.
 */
#include "stage_host.h"

#include "stage.h"

namespace {
cStageHost s_NoHost;
}  // namespace

cStageHost* g_pStageHost = &s_NoHost;

cVector<cInputState>& cStageHost::Inputs()
{
    return m_Inputs;
}

cEdStage& cStageHost::LoadedStage()
{
    return g_Stage;
}
