#include "player.h"

#include "body_box.h"
#include "stage_host.h"

namespace {

void ScaleBox(HITBOXDEF& box, int nScale)
{
    box.nLeft *= nScale;
    box.nTop *= nScale;
    box.nW *= nScale;
    box.nH *= nScale;
}

}  // namespace

void cPlayer::Init(int nIndex, cEdChara* pEntry, double dX, double dY)
{
    if (pEntry->m_nScale == 0) pEntry->m_nScale = 1;
    Reset(pEntry, dX, dY, 0);
    int nOfsX, nOfsY, w, h;
    GetBodySize(&nOfsX, &nOfsY, &w, &h);
    cGameObj::Init(nIndex, pEntry->m_nControl, pEntry->m_nPlayerNo, pEntry->m_nForce, pEntry->m_nGraphic, nullptr, 0,
                   nOfsX, nOfsY, w, h, 32, 32, 1, 0, 0);
    m_pInput = &g_pStageHost->Inputs().At(pEntry->m_nPlayerNo);
    SetFlyMode(static_cast<char>(pEntry->m_nFly), FALSE);
    SetScale(Scale(), 1);
    m_nDir = pEntry->m_bFaceRight ? 1 : 0;
    m_nBlockAction = 0;
    m_dBlockValue = 0.0;
    m_nBlockSteps = 0;
    m_bStopJump = 0;
    m_bNoJump = 0;
    m_TouchedItems.clear();
    BuildFlows(m_Entry.m_vFlow, m_nDir, FALSE, 0);
}

void cPlayer::GetBodySize(int* pOfsX, int* pOfsY, int* pW, int* pH) const
{
    const cEdStage& stage = g_Stage;
    const HITSIZE& size = m_bFly ? stage.m_PlayerFlyBlock : stage.m_PlayerWalkBlock;
    *pW = size.nWidth;
    *pH = size.nHeight;
    BodyOffset(size, m_bFly ? stage.m_nPlayerBlockPosFly : stage.m_nPlayerBlockPosWalk, pOfsX, pOfsY);
}

void cPlayer::SetFlyMode(char nFly, BOOL bScale)
{
    const cEdStage& stage = g_Stage;
    m_Entry.m_nFly = static_cast<BYTE>(nFly);
    const int bWasFlying = m_bFly;
    cGameObj::SetFlyMode(nFly);
    if (m_bFly != bWasFlying) m_nFlyChangeCount = 2;
    if (bWasFlying && !m_bFly) m_dVX = m_dVY = m_dMoveX = m_dMoveY = 0.0;

    int nOfsX, nOfsY, w, h;
    GetBodySize(&nOfsX, &nOfsY, &w, &h);
    m_nW = m_nBaseW = w;
    m_nH = m_nBaseH = h;
    m_nPicOfsX = m_nBasePicOfsX = nOfsX;
    m_nPicOfsY = m_nBasePicOfsY = nOfsY;
    m_nPicW = m_nBasePicW = 32;
    m_nPicH = m_nBasePicH = 32;

    SetBodyBoxByRange(*this, m_Entry.m_nBodyHitRange, m_bFly ? stage.m_PlayerFlyChara : stage.m_PlayerWalkChara,
                      m_bFly ? stage.m_nPlayerCharaPosFly : stage.m_nPlayerCharaPosWalk, stage.m_PlayerShot,
                      stage.m_PlayerShotChara);
    CentreBox(m_ShotBox, stage.m_PlayerShot, nOfsX, nOfsY);
    CentreBox(m_ItemBox, stage.m_PlayerItem, nOfsX, nOfsY);

    if (bScale) {
        const int s = Scale();
        m_nW = m_nBaseW * s;
        m_nH = m_nBaseH * s;
        m_nPicOfsX = m_nBasePicOfsX * s;
        m_nPicOfsY = m_nBasePicOfsY * s;
        m_nPicW = m_nBasePicW * s;
        m_nPicH = m_nBasePicH * s;
        for (HITBOXDEF* pBox : {&m_BodyBox, &m_ShotBox, &m_ItemBox}) ScaleBox(*pBox, s);
    }
}
