// The commands that act on the run of the stage: the flow operation, the stage clear, the
// warp and the choice of target.
#include <algorithm>

#include "actor_globals.h"
#include "aiming.h"
#include "character.h"
#include "command.h"
#include "command_layout.h"
#include "flow.h"
#include "map_cell.h"
#include "move.h"
#include "move_commands.h"
#include "numeric.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "worldmap.h"

namespace {

// Operation codes as read from the flow-operation parameters; an unknown code changes nothing.
enum { kFlowStart, kFlowEnd, kFlowPause, kFlowResume, kFlowDelete, kFlowDisable };
enum { kFlowsThis, kFlowsOthers, kFlowsById };
enum { kClearNext, kClearByNumber, kClearWorld };
enum { kWarpByDir, kWarpFromTarget, kWarpToPoint };
enum { kWarpRelative, kWarpAbsolute, kWarpScreen };
enum { kTargetPlayer, kTargetSelf, kTargetNearest, kTargetWithId };
// Codes 4 and 5 have no entry, so they, like any other unlisted code, move nothing in MoveByDir.
enum { kDirLeft = 2, kDirRight, kDirUp = 6, kDirDown, kDirUpLeft, kDirDownLeft, kDirUpRight, kDirDownRight };

void OperateFlow(cChara& chara, cFlowInst& inst, int nOp)
{
    // The flow instance's serial is the key for the animations it started on the character.
    const int nKey = static_cast<int>(inst.m_nSerial);
    // End, pause, delete and disable set m_bBreak; start and resume do not. Delete only marks the
    // instance and the character for deletion here.
    switch (nOp) {
    case kFlowStart: inst.Start(); break;
    case kFlowEnd:
        inst.Stop(chara);
        chara.RemoveAnimes(nKey);
        inst.m_bBreak = 1;
        break;
    case kFlowPause:
        inst.Pause();
        chara.StopAnimes(nKey);
        inst.m_bBreak = 1;
        break;
    case kFlowResume:
        inst.Resume();
        chara.ResumeAnimes(nKey);
        break;
    case kFlowDelete:
        chara.m_bFlowsToDelete = 1;
        inst.m_bDelete = 1;
        inst.m_bBreak = 1;
        break;
    case kFlowDisable:
        inst.Disable(chara);
        chara.RemoveAnimes(nKey);
        inst.m_bBreak = 1;
        break;
    default: break;
    }
}

// Moves x and y by d in the direction code, each axis followed by its limit.
void MoveByDir(cChara& chara, int nDir, double d)
{
    double dx = 0.0, dy = 0.0;
    switch (nDir) {
    case kDirLeft: dx = -d; break;
    case kDirRight: dx = d; break;
    case kDirUp: dy = -d; break;
    case kDirDown: dy = d; break;
    // Diagonals scale each axis by kInvSqrt2, so the path length stays d. For d = 16, each axis
    // moves by about 11.31.
    case kDirUpLeft: dx = dy = -d * kInvSqrt2; break;
    case kDirDownLeft: dx = -d * kInvSqrt2; dy = d * kInvSqrt2; break;
    case kDirUpRight: dx = d * kInvSqrt2; dy = -d * kInvSqrt2; break;
    case kDirDownRight: dx = dy = d * kInvSqrt2; break;
    default: break;
    }
    // Only an axis that actually moved is limited.
    if (dx != 0.0) {
        chara.m_dX += dx;
        chara.LimitX();
    }
    if (dy != 0.0) {
        chara.m_dY += dy;
        chara.LimitY();
    }
}

// The searches of "ターゲットの設定" with the command's switches.
struct SEARCH {
    BOOL bById;
    char nId;
    BOOL bExclSerial, bExclInv1, bExclInv2, bExclBlock;
    int nSerial;
};

// Unpacks the SEARCH switches into NearestChara's parameters.
cChara* Nearest(int x, int y, const cList<cChara*>& list, int nMode, const SEARCH& s)
{
    return NearestChara(x, y, list, nMode, s.bById, s.nId, s.bExclSerial, s.bExclInv1, s.bExclInv2, s.bExclBlock,
                        s.nSerial);
}

// Unpacks the SEARCH switches into FindChara's parameters.
cChara* Find(const cList<cChara*>& list, const SEARCH& s)
{
    return FindChara(list, s.bById, s.nId, s.bExclSerial, s.bExclInv1, s.bExclInv2, s.bExclBlock, s.nSerial);
}

}  // namespace

void ExecFlowOperation(cChara& chara, cCmdInst& s)
{
    const cVector<int>& p = s.m_pCmd->m_vParam;
    const int nOp = p.At(kFlowOpOperation);
    const int nWhich = p.At(kFlowOpWhich);
    const int nId = p.At(kFlowOpId);
    // Flows are told apart from the running one by address, so "this" picks at most one instance.
    const cFlowInst* pCurrent = g_pStageScene->m_pCurFlow;
    for (cFlowInst& inst : chara.m_vFlows) {
        bool bChosen = false;
        switch (nWhich) {
        case kFlowsThis: bChosen = &inst == pCurrent; break;
        case kFlowsOthers: bChosen = &inst != pCurrent; break;
        // A flow id of 0 never matches, even when the parameter asks for id 0.
        case kFlowsById: bChosen = inst.m_pFlow && inst.m_pFlow->m_nId != 0 && inst.m_pFlow->m_nId == nId; break;
        default: break;
        }
        if (bChosen) OperateFlow(chara, inst, nOp);
    }
}

void DoStageClear(cChara&, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    cSceneStage& scene = *g_pStageScene;
    switch (p.At(kClearDestination)) {
    // Any destination code other than next or by number sets the next stage to 0.
    case kClearNext: scene.m_nNextStage = g_SaveData.m_nStage + 1; break;
    case kClearByNumber: scene.m_nNextStage = p.At(kClearStageNo); break;
    default: scene.m_nNextStage = 0; break;
    }
    if (p.At(kClearWorldWarp)) {
        // Into the map on both sides: a stored column or row outside it never reaches the map.
        g_SaveData.m_nMapX = std::max(0, std::min(p.At(kClearWorldX), g_WorldMap.m_nWidth - 1));
        g_SaveData.m_nMapY = std::max(0, std::min(p.At(kClearWorldY), g_WorldMap.m_nHeight - 1));
        // The walker direction is reset whenever the world position is written.
        g_SaveData.m_nWalkerDir = 0;
    }
}

void DoWarp(cChara& chara, const cEdCommand& cmd)
{
    if (!cmd.m_pMove) return;
    const cEdMove& m = *cmd.m_pMove;
    // Kept so that a warp landing outside the stage or in a block can be undone.
    const double saved[4] = {chara.m_dX, chara.m_dY, chara.m_dX2, chara.m_dY2};
    // Distance in dots. A clone distance of 2 with 3 clones plus a base of 1 gives 7 times 16,
    // which is 112.
    const double d = (m.m_nDistanceClone * chara.m_nClone + m.m_nDistance) * 16.0;
    const cSceneStage& scene = *g_pStageScene;
    switch (m.m_nDirType) {
    case kWarpByDir: MoveByDir(chara, chara.ResolveDir(m.m_nDir), d); break;
    case kWarpFromTarget: {
        const cChara* pTarget = chara.m_pTarget;
        // Without a target, nothing has changed yet, and the screen rectangle is not recomputed.
        if (!pTarget) return;
        // Puts the character's picture centre on the target's picture centre, then moves it along
        // the target's resolved direction.
        chara.m_dX = pTarget->m_dX - pTarget->m_nPicOfsX + pTarget->m_nPicW / 2 + chara.m_nPicOfsX - chara.m_nPicW / 2;
        chara.m_dY = pTarget->m_dY - pTarget->m_nPicOfsY + pTarget->m_nPicH / 2 + chara.m_nPicOfsY - chara.m_nPicH / 2;
        chara.LimitX();
        chara.LimitY();
        MoveByDir(chara, pTarget->ResolveDir(m.m_nDir), d);
        break;
    }
    case kWarpToPoint: {
        // Cells are 32 dots, so cell 3 with dot 5 gives 101.
        int ox = m.m_nTargetX * 32 + m.m_nTargetXDot;
        int oy = m.m_nTargetY * 32 + m.m_nTargetYDot;
        // Mirroring applies when the character's direction is nonzero. It reaches the relative and
        // screen targets; the absolute target uses the raw cell and dot values.
        if (chara.m_nDir != 0 && m.m_bMirrorX) ox = -ox;
        if (chara.m_nDir != 0 && m.m_bMirrorY) oy = -oy;
        switch (m.m_nTargetType) {
        case kWarpRelative:
            chara.m_dX += ox;
            chara.m_dY += oy;
            break;
        case kWarpAbsolute:
            chara.PlaceAtCellX(m.m_nTargetX);
            chara.PlaceAtCellY(m.m_nTargetY);
            chara.m_dX += m.m_nTargetXDot;
            chara.m_dY += m.m_nTargetYDot;
            break;
        case kWarpScreen:
            // Screen coordinates become stage coordinates by adding the scroll position and the
            // character's picture offset.
            chara.m_dX = chara.m_nPicOfsX + scene.m_ScrollX.dPos + ox;
            chara.m_dY = chara.m_nPicOfsY + scene.m_ScrollY.dPos + oy;
            break;
        default: break;
        }
        chara.LimitX();
        chara.LimitY();
        break;
    }
    // An unknown direction type leaves the character untouched and skips the checks below.
    default: return;
    }
    chara.UpdateScreenRect();
    // The warp is kept only inside the stage and off blocks; a non-flying character then loses its
    // vertical speed.
    if (chara.IsInStage(FALSE) && !g_pStageScene->IsBlocked(chara)) {
        if (!chara.m_bFly) chara.m_dVY = 0.0;
        return;
    }
    chara.m_dX = saved[0];
    chara.m_dY = saved[1];
    chara.m_dX2 = saved[2];
    chara.m_dY2 = saved[3];
    // After all four coordinates are restored, limits and the screen rectangle are recomputed.
    chara.LimitY();
    chara.LimitX();
    chara.UpdateScreenRect();
}

void DoSetTarget(cChara& chara, const cEdCommand& cmd)
{
    const cVector<int>& p = cmd.m_vParam;
    // The character leaves the old target's targeted-by list first, so a search that finds nothing
    // still unregisters it.
    if (chara.m_pTarget) {
        cVector<cChara*>& by = chara.m_pTarget->m_vTargetedBy;
        by.erase(std::remove(by.begin(), by.end(), &chara), by.end());
    }
    // The character's own serial goes into the search so the not-self switch can exclude it.
    const SEARCH s = {p.At(kTargetById), static_cast<char>(p.At(kTargetCharaId)), p.At(kTargetNotSelf),
                      p.At(kTargetNotInvincibleHit), p.At(kTargetNotInvinciblePass), p.At(kTargetNotBlockChara),
                      chara.m_nSerial};
    cVector<cList<cChara*>>& groups = g_pStageScene->m_CharaGroups;
    const bool bAll = p.At(kTargetAllForces) != 0;
    cChara* pNew = nullptr;
    switch (p.At(kTargetWho)) {
    // The first player, or no target when there is none.
    case kTargetPlayer: pNew = g_Players.empty() ? nullptr : &g_Players[0]; break;
    case kTargetSelf: pNew = &chara; break;
    case kTargetNearest: {
        double cx = 0.0, cy = 0.0;
        chara.ScreenCentre(cx, cy);
        // Nearest is measured from the character's screen centre, rounded to ints.
        const int x = DoubleToInt(cx), y = DoubleToInt(cy);
        const int nMode = p.At(kTargetRange);
        // With all forces, each non-empty group gives its nearest match, and the nearest of those
        // winners is taken with the same switches.
        if (bAll) {
            cList<cChara*> candidates;
            for (const cList<cChara*>& group : groups) {
                if (group.empty()) continue;
                if (cChara* pFound = Nearest(x, y, group, nMode, s)) candidates.push_back(pFound);
            }
            pNew = Nearest(x, y, candidates, nMode, s);
        } else {
            pNew = Nearest(x, y, groups.At(p.At(kTargetForce)), nMode, s);
        }
        break;
    }
    case kTargetWithId:
        if (bAll) {
            for (const cList<cChara*>& group : groups) {
                if (group.empty()) continue;
                // The first non-empty group with a match wins, so group order decides.
                if ((pNew = Find(group, s)) != nullptr) break;
            }
        } else {
            pNew = Find(groups.At(p.At(kTargetForce)), s);
        }
        break;
    default: break;
    }
    chara.m_pTarget = pNew;
    // Registers with the new target without adding the same character twice.
    if (pNew && !IsInCharaList(pNew->m_vTargetedBy, &chara)) pNew->m_vTargetedBy.push_back(&chara);
}
