/*
 * Sets a player up from its stage entry. The entry's scale 0 is written back as 1 before Reset,
 * and the body sizes come from GetBodySize. Then the player's input is bound, the fly mode, scale
 * and facing are applied, the block state is cleared and the flows are built.
 */
#include "player.h"

#include "stage_host.h"
#include "stage_values.h"

void cPlayer::Init(int nIndex, cEdChara* pEntry, double dX, double dY)
{
    if (pEntry->m_nScale == 0) pEntry->m_nScale = 1;
    Reset(pEntry, dX, dY, 0);
    int nOfsX, nOfsY, w, h;
    GetBodySize(&nOfsX, &nOfsY, &w, &h);
    cGameObj::Init(nIndex, pEntry->m_nControl, pEntry->m_nPlayerNo, pEntry->m_nForce, pEntry->m_nGraphic, nullptr, 0,
                   nOfsX, nOfsY, w, h, 32, 32, 1, 0, 0);
    m_pInput = &g_pStageHost->Inputs().At(pEntry->m_nPlayerNo);
    SetFlyMode(pEntry->m_nFly, FALSE);
    SetScale(Scale(), 1);
    m_nDir = pEntry->m_bFaceRight ? 1 : 0;
    m_nBlockAction = 0;
    m_dBlockValue = 0.0;
    m_dBlockRate = 4.0 / g_dSubSteps;
    m_nBlockSteps = 0;
    m_bStopJump = 0;
    m_bNoJump = 0;
    m_TouchedItems.clear();
    // Flows are built last, from the facing set above.
    BuildFlows(m_Entry.m_vFlow, m_nDir, FALSE, 0);
}
