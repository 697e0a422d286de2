#include "shot_obj.h"

#include <algorithm>

#include "character.h"
#include "numeric.h"

cShotObj::cShotObj(const cShotObj& o) : cGameObj(o)
{
    *this = o;
}

cShotObj& cShotObj::operator=(const cShotObj& o)
{
    if (this == &o) return *this;
    cGameObj::operator=(o);
    m_nGroup = o.m_nGroup;
    m_nImpact = o.m_nImpact;
    m_bMovesBySpeed = o.m_bMovesBySpeed;
    m_nHitOfsX = o.m_nHitOfsX;
    m_nHitOfsY = o.m_nHitOfsY;
    m_nHitW = o.m_nHitW;
    m_nHitH = o.m_nHitH;
    m_dHitL = o.m_dHitL;
    m_dHitT = o.m_dHitT;
    m_dHitR = o.m_dHitR;
    m_dHitB = o.m_dHitB;
    m_Shot = o.m_Shot;
    m_bShotPic = o.m_bShotPic;
    m_HitCharas = o.m_HitCharas;
    m_pTarget = nullptr;
    SetTarget(o.m_pTarget);
    return *this;
}

cShotObj::~cShotObj()
{
    SetTarget(nullptr);
}

void cShotObj::SetTarget(cChara* pTarget)
{
    if (m_pTarget) {
        cVector<cShotObj*>& v = m_pTarget->m_vAimingShots;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    m_pTarget = pTarget;
    if (m_pTarget) m_pTarget->m_vAimingShots.push_back(this);
}

int cShotObj::HasHit(const cChara* pChara) const
{
    return std::find(m_HitCharas.begin(), m_HitCharas.end(), pChara) != m_HitCharas.end();
}

void cShotObj::UpdateHitBoxX()
{
    m_dHitL = DoubleToInt(m_dX) + m_nHitOfsX;
    m_dHitR = m_dHitL + m_nHitW - 1;
}

void cShotObj::UpdateHitBoxY()
{
    m_dHitT = DoubleToInt(m_dY) + m_nHitOfsY;
    m_dHitB = m_dHitT + m_nHitH - 1;
}
