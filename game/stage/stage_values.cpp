#include "stage_values.h"

int g_nSubSteps = 1;
double g_dSubSteps = 1.0;
STAGEVALUES g_StageValues;

void SetSubSteps(int nSubSteps)
{
    g_nSubSteps = nSubSteps < 1 ? 1 : nSubSteps;
    g_dSubSteps = g_nSubSteps;
}
