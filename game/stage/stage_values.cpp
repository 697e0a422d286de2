/*
 * Holds the update steps per frame, their double form and the stage values, and fills them from a
 * stage record.
 */
#include "stage_values.h"

#include "stage.h"

int g_nSubSteps = 1;
double g_dSubSteps = 1.0;
STAGEVALUES g_StageValues;

void SetSubSteps(int nSubSteps)
{
    // Counts below 1 become 1.
    g_nSubSteps = nSubSteps < 1 ? 1 : nSubSteps;
    g_dSubSteps = g_nSubSteps;
}

void SetStageSteps(const cEdStage& stage)
{
    SetSubSteps(stage.m_nSubSteps);
    g_StageValues.dGravity = stage.m_dGravityPerStep2;
    g_StageValues.dSpeedLimit = stage.m_dMaxSpeedPerStep;
    g_StageValues.nFallOffLimit = stage.m_nSubSteps8;
}
