// HP and SP changes with their gauges, impacts and the knock-back slide.
#include <cmath>

#include "character.h"
#include "shot_obj.h"
#include "stage_values.h"

namespace {

// A gain is cut to what is missing to the maximum; the value stays within 0 .. nMax.
// Answers the amount as applied.
int AddWithinMaximum(int& nValue, int nAmount, int nMax)
{
    // Only a gain is cut here, not a loss, so the bottom clamp can stop the value short of the
    // answer: value 30, max 100: +90 answers +70 and leaves 100; -50 leaves 0 but answers -50.
    if (nAmount > nMax - nValue) nAmount = nMax - nValue;
    // The sum is taken in 64 bits so that it cannot wrap before the clamps.
    long long n = static_cast<long long>(nValue) + nAmount;
    if (n > nMax) n = nMax;
    if (n < 0) n = 0;
    nValue = static_cast<int>(n);
    return nAmount;
}

}  // namespace

int cChara::ChangeHP(int nAmount, BOOL bForce, BOOL bShowGauge)
{
    // Unless forced, a loss or a zero change is dropped while the entry's invincible value is set,
    // and the HP stays as it is.
    if (!bForce && nAmount <= 0 && m_Entry.m_nInvincible != 0) return 0;
    nAmount = AddWithinMaximum(m_nHP, nAmount, m_Entry.m_nHp);
    // Reaching 0 answers 1 and shows no gauge.
    if (m_nHP <= 0) {
        m_nHP = 0;
        return 1;
    }
    if (bShowGauge) ShowHPGauge(nAmount);
    return 0;
}

int cChara::ChangeSP(int nAmount, BOOL bShowGauge)
{
    nAmount = AddWithinMaximum(m_nSP, nAmount, m_Entry.m_nSp);
    // Answers 1, with no gauge, when the entry's SP maximum is 0 or less; the value is already
    // clamped to 0 by then.
    if (m_Entry.m_nSp <= 0) return 1;
    if (bShowGauge) ShowSPGauge(nAmount);
    return 0;
}

namespace {

void ShowGauge(GAUGEVIEW& gauge, int nValue, int nMax, int nChange)
{
    // With no change or no maximum nothing is shown, which also keeps the divisions below off
    // zero.
    if (nChange == 0 || nMax <= 0) return;
    gauge.nCounter = 120;
    // Bar and marker are in units of 50: 30 of 120 HP gives a bar of 12, and a change of -15 gives
    // a marker of -6.25 with a step of a sixtieth of it.
    gauge.nBar = nValue * 50 / nMax;
    gauge.dMarker = static_cast<double>(nChange) * 50 / nMax;
    gauge.dMarkerStep = gauge.dMarker / 60;
}

// The knock-back speed of one axis for a split strength d: it decays by 1/D per update
// step, so the slide is 16 dots per unit of strength.
double KnockSpeed(double d)
{
    if (d == 0.0) return 0.0;
    const double D = g_dSubSteps;
    // Solves D v² + v = 32|d|, the distance covered by a speed that falls by 1/D per step; with D
    // = 1 and d = 1, v ≈ 5.18.
    const double v = (std::sqrt(1 + 128 * D * std::fabs(d)) - 1) / (2 * D);
    return d < 0 ? -v : v;
}

bool Opposes(double dSpeed, double dKnock)
{
    return (dSpeed > 1e-8 && dKnock < -1e-8) || (dSpeed < -1e-8 && dKnock > 1e-8);
}

void DecayToZero(double& dSpeed)
{
    const double dStep = 1.0 / g_dSubSteps;
    if (dSpeed > 0) dSpeed = dSpeed > dStep ? dSpeed - dStep : 0.0;
    else if (dSpeed < 0) dSpeed = -dSpeed > dStep ? dSpeed + dStep : 0.0;
}

}  // namespace

void cChara::ShowHPGauge(int nChange)
{
    ShowGauge(m_HPGauge, m_nHP, m_Entry.m_nHp, nChange);
}

void cChara::ShowSPGauge(int nChange)
{
    ShowGauge(m_SPGauge, m_nSP, m_Entry.m_nSp, nChange);
}

void cChara::ApplyImpact(signed char nStrength, double dDirX, double dDirY)
{
    if (nStrength == 0) return;
    const int nResist = m_Entry.m_nImpactResist;
    // Resistance pulls the strength toward 0 without crossing it, then the result is capped at 20:
    // 15 with resistance 5 gives 10, and -3 with resistance 5 gives 0.
    int nPower = nStrength;
    if (nPower < 0) {
        nPower += nResist;
        if (nPower < -20) nPower = -20;
        if (nPower > 0) nPower = 0;
    } else {
        nPower -= nResist;
        if (nPower < 0) nPower = 0;
        if (nPower > 20) nPower = 20;
    }
    // The power is split in proportion to the direction, so the sizes of the two parts sum to it:
    // direction (3, -1) with power 8 gives 6 and -2.
    const double S = std::fabs(dDirX) + std::fabs(dDirY);
    if (S == 0.0) {
        m_dKnockX = m_dKnockY = 0.0;
    } else {
        m_dKnockX = KnockSpeed(dDirX * nPower / S);
        m_dKnockY = KnockSpeed(dDirY * nPower / S);
    }
    // Own movement against the knock-back is dropped, so it cannot cancel the knock-back.
    if (Opposes(m_dMoveX, m_dKnockX)) m_dMoveX = 0.0;
    if (Opposes(m_dMoveY, m_dKnockY)) m_dMoveY = 0.0;
    if (Opposes(m_dVY, m_dKnockY)) m_dVY = 0.0;
    m_bKnock = 1;
}

void cChara::ImpactFromBody(const cChara& attacker)
{
    // The vertical part counts only for a flyer or an attacker falling at least at the threshold
    // speed.
    const bool bVertical = attacker.m_Entry.m_nFly != 0 ||
                           attacker.m_dVY >= g_StageValues.nFallThreshold * g_StageValues.dGravity;
    ApplyImpact(attacker.m_Entry.m_nBodyImpact, attacker.m_dVX, bVertical ? attacker.m_dVY : 0.0);
}

void cChara::ImpactFromShot(const cShotObj& shot)
{
    if (shot.m_bMovesBySpeed) ApplyImpact(shot.m_nImpact, shot.m_dVX, shot.m_dVY);
    else ApplyImpact(shot.m_nImpact, shot.GetDirSign(), 0.0);
}

void cChara::ApplyKnockY()
{
    if (m_dKnockY != 0.0) {
        if (m_bFly) m_dVY += m_dKnockY;
        else if (m_dKnockY > 0 && IsOnGround()) m_dKnockY = 0.0;
        else m_dVY = m_dVY - m_dPrevKnockY + m_dKnockY;
    }
    m_dPrevKnockY = m_dKnockY;
}

void cChara::DecayKnockX()
{
    DecayToZero(m_dKnockX);
}

void cChara::DecayKnockY()
{
    DecayToZero(m_dKnockY);
}
