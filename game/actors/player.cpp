#include "player.h"

#include <cmath>

#include "chara_step.h"
#include "command_layout.h"
#include "executors.h"
#include "input_state.h"
#include "key_conds.h"
#include "numeric.h"
#include "scene_stage.h"
#include "sound_request.h"
#include "stage_values.h"

namespace {

enum { kClampAreaBottom = 5, kClampMapBottom = 6 };
enum { kJumpFixed = 0, kJumpByKey = 1, kJumpByInertia = 2 };

// The height of an inertia jump: the maximum from the fast speed on, the minimum up to the
// slow one, in between in proportion to the speed over the fast speed.
int InertiaJumpHeight(const cVector<int>& p, double v)
{
    const double A = p.At(kJumpFastSpeed) / (g_dSubSteps * 10);
    const double B = p.At(kJumpSlowSpeed) / (g_dSubSteps * 10);
    const int nMax = p.At(kJumpMaxHeight), nMin = p.At(kJumpMinHeight);
    if (v >= A) return nMax;
    if (v <= B) return nMin;
    return DoubleToInt(nMin + (nMax - nMin) * v / A);
}

}  // namespace

int cPlayer::LimitX()
{
    g_pStageScene->m_ScrollX.Follow(m_dX, m_nW);
    return ClampX(m_bFly ? 0 : 1);
}

int cPlayer::LimitY()
{
    g_pStageScene->m_ScrollY.Follow(m_dY, m_nH);
    return ClampY(m_bFly ? 0 : 1);
}

int cPlayer::StepX()
{
    // A speed-change block running under the player speeds up (above 100 %) or brakes
    // (below) its inertial speed a little every step.
    double dChange = 0.0;
    if (m_nBlockSteps != 0 && m_nBlockAction == kActionSpeed)
        dChange = m_dBlockRate / g_dSubSteps / 60 * (m_dBlockValue - 1.0);
    AddOwnSpeedX(*this, dChange);
    MoveX(m_bFly ? 0 : 1);
    LimitX();
    return 0;
}

int cPlayer::StepY()
{
    AddOwnSpeedY(*this);
    const int nCode = MoveY(m_bFly ? 0 : 2);
    LimitY();
    if (!m_bFly && (nCode == kClampAreaBottom || nCode == kClampMapBottom)) return 7;
    return nCode;
}

int cPlayer::Update(int bDeathOnly)
{
    g_pStageScene->m_pCurChara = this;
    BeginCharaStep(*this);
    m_bJumpDone = 0;
    if (RunFlows(bDeathOnly)) return 1;
    cVector<cEdCommand> cmds;
    cmds.swap(m_vItemCmds);
    for (const cEdCommand& cmd : cmds) ApplyFlowChange(*this, cmd);
    ++m_nFrames;
    SettleIdleAnime(*this);
    if (!m_bJumpDone) {
        m_nJumpHold = 0;
        m_bJumpReady = 1;
        m_bStopJump = 0;
    }
    return 0;
}

void cPlayer::Jump(cCmdInst* pState)
{
    if (m_bFly || m_bJumpDone) return;
    cCmdInst& s = *pState;
    const cEdCommand& cmd = *s.m_pCmd;
    const cVector<int>& p = cmd.m_vParam;
    const int nType = p.At(kJumpHeightMode);
    const cFlowInst* pFlow = g_pStageScene->m_pCurFlow;
    const bool bKeys = pFlow && !pFlow->m_vKeyConds.empty();
    bool bHeld = true;
    if (nType == kJumpByKey || nType == kJumpByInertia)
        bHeld = bKeys && m_pInput && MatchKeysNow(*m_pInput, *pFlow->m_vKeyConds.back());
    if (nType == kJumpByInertia)
        s.m_dSpeed = JumpSpeed(static_cast<signed char>(InertiaJumpHeight(p, std::fabs(m_dMoveX))));

    const bool bMayRise = (!m_bJumpCut || m_bOnBlockChara) && m_bJumpReady && !m_bStopJump;
    if (bHeld && !m_bNoJump) {
        ++m_nJumpHold;
        if (m_nJumpHold >= s.m_nTotal) {
            // The rise ends at the command's time.
            if (bMayRise && (m_dVY < 0 || m_bOnBlockChara)) {
                m_bJumpCut = 1;
                m_bJumpReady = 0;
            }
        } else if (!m_bAir && m_nJumpHold <= g_nSubSteps && bMayRise && !m_bKnock && !s.m_bStarted) {
            m_bJump = 1;
            if (!m_bOnBlockChara) {
                m_dVY = s.m_dSpeed;
            } else if (g_pStageScene->m_nSubStep == 1) {
                // Off a carrier only once a frame, a little stronger.
                m_dVY = s.m_dSpeed * 1.02;
                m_bOnBlockChara = 0;
            }
            s.m_bStarted = 1;
            RequestDbSE(cmd.m_nSound);
        }
    } else {
        if (m_nJumpHold > 0 && m_nJumpHold < s.m_nTotal && !m_bJumpCut && !m_bStopJump && !m_bNoJump && !m_bKnock) {
            m_bOnBlockChara = 0;
            if (m_dVY < 0) m_dVY *= 0.3;
            m_bJumpCut = 1;
        }
        m_nJumpHold = 0;
        m_bJumpReady = 1;
        m_bStopJump = 0;
    }

    if (IsOnGround() && m_dVY >= 0 && (!bKeys || !bHeld)) {
        // Landed: without key conditions the same command jumps again; with them, once the
        // key is let go, the command ends.
        m_nJumpHold = 0;
        m_bJumpReady = 1;
        m_bStopJump = 0;
        m_bKnock = 0;
        s.m_bStarted = 0;
        if (bKeys) s.m_nLeft = 0;
    }
    m_bJumpDone = 1;
}
