// Flow groups keep "常時" flows of one group from piling up; group 0 is none.
#pragma once

#include "flow.h"

// The flow's group, 1..26; 0 for none and for a group number outside the table.
inline int FlowGroupOf(const cEdFlow& flow)
{
    return flow.m_nGroup < 27 ? flow.m_nGroup : 0;
}

enum eTrigger {
    kTriggerAlways = 0,
    kTriggerDeath = 3,
    kTriggerStageStart = 18,
};
