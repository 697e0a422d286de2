/*
 * Reads statuses for the status operation and finds its variables and characters. Each reader
 * returns false for an unknown code and leaves nValue as it was. FindVariable maps scope 0 to the
 * saved common variables and scope 1 to the stage variables.
 */
#include "status_values.h"

#include "actor_globals.h"
#include "scene_stage.h"
#include "stage_values.h"

double BrakeOf(int nStopEase)
{
    // Stop ease in hundredths over the stage divisor: 50 with a divisor of 2 gives 0.25.
    return nStopEase * 0.01 / g_StageValues.dBrakeDivisor;
}

bool ReadCharaStatus(cChara& chara, int nStatus, int nVarIndex, int& nValue)
{
    const cEdChara& e = chara.m_Entry;
    switch (nStatus) {
    case kStatusVar: nValue = chara.m_vVars.At(nVarIndex); return true;
    case kStatusHP: nValue = chara.m_nHP; return true;
    case kStatusSP: nValue = chara.m_nSP; return true;
    case kStatusMaxHP: nValue = e.m_nHp; return true;
    case kStatusMaxSP: nValue = e.m_nSp; return true;
    // 8-bit fields are read as signed, matching how the operation writes them.
    case kStatusId: nValue = static_cast<signed char>(e.m_nCharaId); return true;
    case kStatusZ: nValue = static_cast<signed char>(e.m_nZ); return true;
    case kStatusMark: nValue = e.m_nMark; return true;
    case kStatusSight:
        // Computer characters refuse sight, which makes the operation skip.
        if (chara.m_bCom) return false;
        nValue = static_cast<signed char>(e.m_nSightRange);
        return true;
    case kStatusBodyPower: nValue = e.m_nBodyPower; return true;
    case kStatusBodyImpact: nValue = e.m_nBodyImpact; return true;
    case kStatusDefense: nValue = e.m_nDefense; return true;
    case kStatusImpactResist: nValue = static_cast<signed char>(e.m_nImpactResist); return true;
    case kStatusStopEase:
        // Reading stop ease also refreshes the reader's brake.
        chara.m_dBrake = BrakeOf(e.m_nStopEase);
        nValue = e.m_nStopEase;
        return true;
    case kStatusScore: nValue = e.m_nScore; return true;
    default: return false;
    }
}

bool ReadSystemStatus(int nStatus, int& nValue)
{
    const cSceneStage& scene = *g_pStageScene;
    switch (nStatus) {
    // No time limit reads as 0, as infinite lives do below.
    case kSysTime: nValue = scene.m_bNoTimeLimit ? 0 : scene.m_nTime; return true;
    case kSysScrollX: nValue = g_StageValues.nScrollSpeedX; return true;
    case kSysScrollY: nValue = g_StageValues.nScrollSpeedY; return true;
    case kSysScore: nValue = g_SaveData.m_nScore; return true;
    case kSysLives: nValue = g_SaveData.m_nLives == kInfiniteLives ? 0 : g_SaveData.m_nLives; return true;
    default: return false;
    }
}

int* FindVariable(int nScope, int nIndex)
{
    if (nScope == 0) return &g_SaveData.m_vCommonVars.At(nIndex);
    if (nScope == 1) return &g_pStageScene->m_StageVars.At(nIndex);
    return nullptr;
}

cChara* WhoseChara(cChara& chara, int nWhose)
{
    // Any code other than target means the character itself.
    return nWhose == kWhoseTarget ? chara.m_pTarget : &chara;
}
