/*
 * Keeps a character's life cycle, its links and its placement. Construction sizes the flow-group
 * and variable vectors; CopyChara drops the old links, copies every field, then points the flows
 * at the copy's own entry and registers it with its target; Reset refills a character from a
 * palette entry for a fresh start. Targeting runs both ways: SetTarget keeps this character in its
 * target's m_vTargetedBy list, and Unlink, run on destruction and before a copy, clears both
 * directions and the shots aiming here. The placement helpers turn cells into stage dots and then
 * apply the scale and limits, while the contact helpers snap the position to 32-dot rows.
 */
#include "character.h"

#include <algorithm>

#include "actor_globals.h"
#include "database.h"
#include "map_cell.h"
#include "numeric.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "shot_obj.h"
#include "stage_values.h"
#include "system.h"

cChara::cChara()
    : m_vGroupBusy(kFlowGroupSlots), m_vGroupEnded(kFlowGroupSlots), m_vGroupStarted(kFlowGroupSlots),
      m_vVars(kCharaVarCount)
{
}

// Delegating to the default constructor sizes the vectors before CopyChara fills them.
cChara::cChara(const cChara& o) : cChara()
{
    CopyChara(o);
}

cChara& cChara::operator=(const cChara& o)
{
    if (this != &o) CopyChara(o);
    return *this;
}

cChara::~cChara()
{
    Unlink();
}

void cChara::Unlink()
{
    SetTarget(nullptr);
    // These are cleared directly rather than through SetTarget, which would edit this list while
    // it is being walked.
    for (cChara* p : m_vTargetedBy) p->m_pTarget = nullptr;
    m_vTargetedBy.clear();
    while (!m_vAimingShots.empty()) m_vAimingShots.back()->SetTarget(nullptr);
}

void cChara::SetTarget(cChara* pTarget)
{
    if (m_pTarget) {
        cVector<cChara*>& v = m_pTarget->m_vTargetedBy;
        // Every occurrence of this character leaves the old target's list.
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    m_pTarget = pTarget;
    // The list check keeps this character from being listed twice.
    if (m_pTarget && !IsInCharaList(m_pTarget->m_vTargetedBy, this)) m_pTarget->m_vTargetedBy.push_back(this);
}

void cChara::CopyState(const cGameObj& o)
{
    // Only the base object's state is copied here; the character fields stay as they are.
    cGameObj::CopyState(o);
}

void cChara::CopyChara(const cChara& o)
{
    if (this == &o) return;
    // Unlinking first means that no other character or shot still points here once the fields are
    // overwritten.
    Unlink();
    cGameObj::CopyState(o);
    m_Entry = o.m_Entry;
    m_nFlowSerial = o.m_nFlowSerial;
    m_vFlows = o.m_vFlows;
    m_vGroupBusy = o.m_vGroupBusy;
    m_vGroupEnded = o.m_vGroupEnded;
    m_vGroupStarted = o.m_vGroupStarted;
    m_bGroupEnded = o.m_bGroupEnded;
    m_bFlowsToDelete = o.m_bFlowsToDelete;
    m_dHomeX = o.m_dHomeX;
    m_dHomeY = o.m_dHomeY;
    m_bMoved = o.m_bMoved;
    m_dKnockX = o.m_dKnockX;
    m_dKnockY = o.m_dKnockY;
    m_bKnock = o.m_bKnock;
    m_dPrevKnockY = o.m_dPrevKnockY;
    m_bNoGravity = o.m_bNoGravity;
    m_nLastBlockSide = o.m_nLastBlockSide;
    m_nInBlock = o.m_nInBlock;
    m_bAir = o.m_bAir;
    m_bJumpCut = o.m_bJumpCut;
    m_bJump = o.m_bJump;
    m_bStopJump = o.m_bStopJump;
    m_nAirTime = o.m_nAirTime;
    m_pFootCell = o.m_pFootCell;
    m_pLastFootCell = o.m_pLastFootCell;
    m_pPrevFootCell = o.m_pPrevFootCell;
    m_nFlyChangeCount = o.m_nFlyChangeCount;
    m_bDead = o.m_bDead;
    m_nDeadFrames = o.m_nDeadFrames;
    m_bHitL = o.m_bHitL;
    m_bHitR = o.m_bHitR;
    m_bHitU = o.m_bHitU;
    m_bHitD = o.m_bHitD;
    m_bLeftBlockChara = o.m_bLeftBlockChara;
    m_bOnBlockChara = o.m_bOnBlockChara;
    m_nRideSerial = o.m_nRideSerial;
    std::copy(o.m_RideBox, o.m_RideBox + 4, m_RideBox);
    std::copy(o.m_SavedBox, o.m_SavedBox + 4, m_SavedBox);
    m_nHP = o.m_nHP;
    m_HPGauge = o.m_HPGauge;
    m_nSP = o.m_nSP;
    m_SPGauge = o.m_SPGauge;
    m_vVars = o.m_vVars;
    m_nImmune = o.m_nImmune;
    m_HitMemory = o.m_HitMemory;
    m_RunAnimes = o.m_RunAnimes;
    m_CharaEffect = o.m_CharaEffect;
    m_bVanish = o.m_bVanish;
    m_bCondHeld = o.m_bCondHeld;
    m_nSight = o.m_nSight;
    m_BodyBox = o.m_BodyBox;
    m_ShotBox = o.m_ShotBox;
    // The flows point into this character's own entry copy; the links are this character's.
    RelinkFlows();
    // The copy registers itself in the target's list as a character of its own.
    SetTarget(o.m_pTarget);
}

void cChara::Reset(const cEdChara* pEntry, double dHomeX, double dHomeY, int nClone)
{
    m_nClone = static_cast<short>(nClone);
    // The same unlinking as Unlink, except that the old target is left to SetTarget below.
    for (cChara* p : m_vTargetedBy) p->m_pTarget = nullptr;
    m_vTargetedBy.clear();
    while (!m_vAimingShots.empty()) m_vAimingShots.back()->SetTarget(nullptr);
    // The default target is the first player, or none when there are no players.
    SetTarget(g_Players.empty() ? nullptr : &g_Players.front());

    m_nFlowSerial = 0;
    // assign both resizes these vectors and zeroes them.
    m_vGroupBusy.assign(kFlowGroupSlots, 0);
    m_vGroupEnded.assign(kFlowGroupSlots, 0);
    m_vGroupStarted.assign(kFlowGroupSlots, 0);
    m_bGroupEnded = m_bFlowsToDelete = 0;
    m_dHomeX = dHomeX;
    m_dHomeY = dHomeY;

    m_dKnockX = m_dKnockY = m_dPrevKnockY = 0.0;
    m_bKnock = 0;
    m_bNoGravity = 0;
    m_bJumpCut = m_bJump = m_bStopJump = 0;
    m_nAirTime = 0;
    m_pFootCell = m_pLastFootCell = m_pPrevFootCell = nullptr;
    m_nFlyChangeCount = 0;
    m_bDead = 0;
    m_nDeadFrames = 0;
    ClearContacts();
    m_bLeftBlockChara = m_bOnBlockChara = 0;
    m_nRideSerial = 0;
    m_nLastBlockSide = -1;
    m_nInBlock = 0;
    m_bAir = 1;

    // HP and SP are 0 without an entry; in that case the previous entry stays and is read below.
    m_nHP = m_nSP = 0;
    m_HPGauge = GAUGEVIEW();
    m_SPGauge = GAUGEVIEW();
    m_vVars.assign(kCharaVarCount, 0);
    if (pEntry) {
        m_Entry = *pEntry;
        m_nHP = m_Entry.m_nHp;
        m_nSP = m_Entry.m_nSp;
    }

    m_bAutoScrollSync = m_Entry.m_bScrollSync;
    // Sight is kept in dots: a range of 5 gives 80.
    m_nSight = m_Entry.m_nSightRange * 16;
    // A stop ease of 50 gives 0.5 divided by the stage's brake divisor.
    m_dBrake = m_Entry.m_nStopEase * 0.01 / g_StageValues.dBrakeDivisor;

    m_bVanish = 0;
    m_CharaEffect.Clear();
    if (m_Entry.m_nStartEffect != 0) {
        m_CharaEffect.Start(m_Entry.m_nStartEffect, m_Entry.m_nStartEffectMode, m_Entry.m_bStartEffectLoop);
    }

    m_nImmune = 0;
    m_HitMemory.clear();
    // Forcing rebuilds the animations even when the set number is unchanged.
    SetAnimeSet(m_Entry.m_nAnimeSet, TRUE);
    m_RunAnimes.clear();
}

void cChara::SetBodyBox(BOOL bBottom, int w, int h)
{
    // The box is centred on the 32-dot cell's middle, shifted by the picture offset: width 20 with
    // offset 0 gives left 6; a height of 20 gives top 12 when bottom-aligned and 6 when centred.
    // The base values keep the scale-1 box.
    m_BodyBox.nLeft = m_BodyBox.nBaseLeft = 16 - m_nPicOfsX - (w >> 1);
    m_BodyBox.nTop = m_BodyBox.nBaseTop = bBottom ? 32 - m_nPicOfsY - h : 16 - m_nPicOfsY - (h >> 1);
    m_BodyBox.nW = m_BodyBox.nBaseW = w;
    m_BodyBox.nH = m_BodyBox.nBaseH = h;
}

void cChara::SetAnimeSet(int nSet, BOOL bForce)
{
    if (!bForce && nSet == m_Entry.m_nAnimeSet) return;
    m_Entry.m_nAnimeSet = static_cast<short>(nSet);
    const cEdAnimeSet& set = g_Database.m_vAnimeSet.At(static_cast<short>(nSet));
    cVector<cVector<ANIMEFRAME>> animes;
    animes.reserve(set.m_vStates.size());
    for (const cEdAnime& anime : set.m_vStates) {
        cVector<ANIMEFRAME> frames;
        frames.reserve(anime.m_vFrames.size() + 1);
        // Each frame's time is multiplied by 6, and a loop marker ends every animation.
        for (const cEdAnimeFrame& pattern : anime.m_vFrames) frames.push_back({pattern.m_nFrame, pattern.m_nTime * 6, 1});
        frames.push_back({ANIME_LOOP, 0, 1});
        animes.push_back(frames);
    }
    // The current animation index is kept and restarted on the new frames.
    const int nAnime = m_Anime.GetAnime();
    m_Anime.SetAnimations(animes);
    m_Anime.RestartAnime(nAnime, TRUE);
}

void cChara::PlaceAtCell(int nCol, int nRow)
{
    PlaceAtCellX(nCol);
    PlaceAtCellY(nRow);
}

void cChara::PlaceAtCellX(int nCol)
{
    // The position is computed at scale 1, and KeepCenterXOnScale then moves it to the current
    // scale.
    m_dX = (nCol + 10) * 32 + m_nBasePicOfsX + 0.5;
    KeepCenterXOnScale(Scale(), 1);
    LimitX();
}

void cChara::PlaceAtCellY(int nRow)
{
    m_dY = (nRow + 10) * 32 + m_nBasePicOfsY;
    KeepBaseOnScale(Scale(), 1);
    LimitY();
}

void cChara::KeepBaseOnScale(int nNew, int nOld)
{
    if (nNew == nOld) return;
    // The y moves up by the growth in height so the base stays put: scale 1 to 2 with picture
    // height 32 and offset 0 moves it up 32.
    if (g_System.m_bCompatFlyingGiant) m_dY -= (nNew - nOld) * m_nBaseH;
    else m_dY -= (nNew - nOld) * (m_nBasePicH - m_nBasePicOfsY);
    LimitY();
}

void cChara::SetCenter(int x, int y)
{
    SetCenterX(x);
    SetCenterY(y);
}

void cChara::WarpTo(int x, int y, cCmdInst* pState)
{
    SetCenter(x, y);
    if (pState) pState->m_dVX = pState->m_dVY = 0.0;
}

void cChara::SetCenterX(int x)
{
    // Only the difference to the current screen centre is added, so the fraction of the position
    // is kept.
    m_dX += x - (m_rcScreen.left + m_nPicW / 2);
    LimitX();
}

void cChara::WarpToX(int x, cCmdInst* pState)
{
    SetCenterX(x);
    if (pState) pState->m_dVX = pState->m_dVY = 0.0;
}

void cChara::SetCenterY(int y)
{
    m_dY += y - (m_rcScreen.top + m_nPicH / 2);
    LimitY();
}

void cChara::WarpToY(int y, cCmdInst* pState)
{
    SetCenterY(y);
    if (pState) pState->m_dVX = pState->m_dVY = 0.0;
}

void cChara::StopFalling()
{
    m_dVY = 0.0;
    m_dMoveY = 0.0;
    m_nAirTime = 0;
    m_bAir = m_bJumpCut = m_bJump = 0;
    m_bKnock = 0;
    // The jump stop is cleared only when m_bCom is set.
    if (m_bCom) m_bStopJump = 0;
}

void cChara::LandOnBlock()
{
    StopFalling();
    m_bHitD = 1;
    // The bottom is moved just above its 32-dot row: a bottom at 100 moves up by 5, to 95.
    m_dY -= (DoubleToInt(m_dY2) & 31) + 1;
    LimitY();
    FireTrigger(9);
    FireTrigger(13);
    FireTrigger(15);
}

void cChara::HitCeiling()
{
    m_bJumpCut = m_bJump = 1;
    m_bHitU = 1;
    m_bStopJump = 1;
    m_dVY = 0.0;
    m_dMoveY = 0.0;
    // The top moves down to the next 32-dot row: 70 goes to 96, and a top already on a row, such
    // as 64, also goes to 96.
    m_dY += 32 - (DoubleToInt(m_dY) & 31);
    LimitY();
    FireTrigger(9);
    FireTrigger(13);
    FireTrigger(14);
}

void cChara::LeaveBlockChara(BOOL bMark)
{
    m_bOnBlockChara = 0;
    // A running vertical knock-back keeps its speed.
    if (m_dKnockY == 0.0) m_dVY = 0.0;
    if (bMark) m_bLeftBlockChara = 1;
}

int cChara::IsOnGround() const
{
    // Grounded means the foot cell hits for this character's cell key, or the character rides a
    // block character.
    return (m_pFootCell && m_pFootCell->GetHitAttr(m_nCellKey)) || m_bOnBlockChara;
}

void cChara::ApplyCharaGravity()
{
    // A negative, upward knock-back suspends gravity, as do flying, riding and the step's
    // no-gravity flag.
    if (m_bFly || m_bOnBlockChara || m_bNoGravity || m_dKnockY < 0) return;
    m_dVY += g_StageValues.dGravity;
}

void cChara::SaveBox()
{
    m_SavedBox[0] = m_dX;
    m_SavedBox[1] = m_dY;
    m_SavedBox[2] = m_dX2;
    m_SavedBox[3] = m_dY2;
}

void cChara::RestoreBox()
{
    m_dX = m_SavedBox[0];
    m_dY = m_SavedBox[1];
    m_dX2 = m_SavedBox[2];
    m_dY2 = m_SavedBox[3];
}

void cChara::ResetGroupStarts()
{
    // Clears only the start marks of this step; the busy and ended marks stay.
    for (cFlowInst& inst : m_vFlows) inst.m_bStartedNow = 0;
    std::fill(m_vGroupStarted.begin(), m_vGroupStarted.end(), 0);
}
