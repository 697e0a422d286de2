/*
 * Runs a computer-controlled character each frame: it scales and places its hit boxes, tests its
 * action range and decides whether it is active, runs one update step, moves it on each axis,
 * makes it jump, and blinks the mark of the item it carries. CheckActionRange stores m_bInRange
 * and marks the character's group in groupFlags. IsActive reads both, so a character whose group
 * has a member marked in range is active even when it is out of range itself. StepX and StepY turn
 * the clamp codes of MoveX and MoveY into the character's own result codes.
 */
#include "com_chara.h"

#include "chara_step.h"
#include "command.h"
#include "pic_source.h"
#include "scene_stage.h"
#include "sound_request.h"

namespace {

// Codes that MoveX and MoveY return when a clamp stops the movement. StepX and StepY fold these
// into their own codes.
enum { kClampMapEdgeX = 3, kClampMapTop = 3, kClampAreaBottom = 5, kClampMapBottom = 6 };
enum { kJudgeOnceTrue = 1 };
// The blink counter runs 0 .. 95, and the mark is drawn only at 64 .. 95, so it is hidden for 64
// of every 96 frames.
constexpr int kBlinkHidden = 64, kBlinkPeriod = 96;

}  // namespace

void cComChara::ScaleHitBoxes(int nScale)
{
    // A block character ignores nScale: both boxes become its whole size at offset 0.
    if (m_Entry.m_bBlock) {
        for (HITBOXDEF* pBox : {&m_BodyBox, &m_ShotBox}) {
            pBox->nLeft = pBox->nTop = 0;
            pBox->nW = m_nW;
            pBox->nH = m_nH;
        }
        return;
    }
    m_BodyBox.Scale(nScale);
    m_ShotBox.Scale(nScale);
}

void cComChara::UpdateHitBoxX()
{
    m_BodyBox.PlaceX(m_dX);
    m_ShotBox.PlaceX(m_dX);
}

void cComChara::UpdateHitBoxY()
{
    m_BodyBox.PlaceY(m_dY);
    m_ShotBox.PlaceY(m_dY);
}

int cComChara::CheckActionRange(cVector<unsigned char>& groupFlags)
{
    // The result is kept in m_bInRange because IsActive reads it later.
    m_bInRange = IsOnScreenAxes(m_bFreeX, m_bFreeY);
    if (m_bInRange && m_Entry.m_bGroup) groupFlags.At(m_Entry.m_nGroup) = 1;
    return m_bInRange;
}

int cComChara::IsActive(const cVector<unsigned char>& groupFlags)
{
    const bool bGroup = m_Entry.m_bGroup && groupFlags.At(m_Entry.m_nGroup) != 0;
    // A walker in a jump or still falling from its last action keeps going out of range.
    const bool bAirborne = !m_bFly && (m_bJump || (m_bWasActive && m_bAir));
    if (!m_bInRange && !bGroup && !bAirborne) return 0;
    m_bWasActive = 1;
    // With action judge 1, the first activation frees both axes for every later range test.
    if (m_Entry.m_nActJudge == kJudgeOnceTrue) m_bFreeX = m_bFreeY = 1;
    UpdateScreenRect();
    return 1;
}

int cComChara::Update(int bDeathOnly)
{
    g_pStageScene->m_pCurChara = this;
    BeginCharaStep(*this);
    // A nonzero answer from the flows returns 1 at once and skips SettleIdleAnime.
    if (RunFlows(bDeathOnly)) return 1;
    SettleIdleAnime(*this);
    return 0;
}

int cComChara::StepX()
{
    AddOwnSpeedX(*this);
    const int nCode = MoveX(2);
    LimitX();
    // Map-edge clamp 3 is reported as 4; any other code passes through unchanged.
    return nCode == kClampMapEdgeX ? 4 : nCode;
}

int cComChara::StepY()
{
    AddOwnSpeedY(*this);
    const int nCode = MoveY(2);
    LimitY();
    // A flyer stopped at the map top (3) or bottom (6) reports 8. A walker stopped at the area
    // bottom (5) or map bottom (6) reports 7. For example, a walker with code 5 answers 7, and a
    // flyer with code 5 answers 5.
    if (m_bFly) return nCode == kClampMapTop || nCode == kClampMapBottom ? 8 : nCode;
    return nCode == kClampAreaBottom || nCode == kClampMapBottom ? 7 : nCode;
}

void cComChara::Jump(cCmdInst* pState)
{
    // There is no jump while in the air, while jumps are stopped, while knocked back, or while air
    // time remains.
    if (m_bAir || m_bStopJump || m_bKnock || m_nAirTime) return;
    RequestDbSE(pState->m_pCmd->m_nSound);
    m_dVY = pState->m_dSpeed;
    m_bJump = m_bJumpCut = 1;
    m_bOnBlockChara = 0;
}

void cComChara::DrawHeldItem(DDSURFACEDATA* lpDst)
{
    if (!HoldsItem() || !m_nScreenState || m_Entry.m_bTransparent || m_HeldItem.m_Entry.m_bTransparent) return;
    if (++m_nItemBlink == kBlinkPeriod) m_nItemBlink = 0;
    if (m_nItemBlink < kBlinkHidden) return;
    const cEdItem& item = m_HeldItem.m_Entry;
    // The mark is placed above the character's picture. For example, with m_nPicW 32, an item
    // m_nPicW of 32 and an item m_nPicH of 32, it is drawn at (left + 8, top - 16).
    DrawPaletteThumb(lpDst, m_rcScreen.left + (m_nPicW >> 1) - (m_HeldItem.m_nPicW >> 2),
                     m_rcScreen.top - (m_HeldItem.m_nPicH >> 1), item.m_nGraphicSet, item.m_nGraphic, item.m_nFrame);
}
