// Turning a shot block into objects: the directions, the volleys of a shot command, the
// summons, the angle toward the target and the creation of each launched object.
#include "shot_launch.h"

#include <cmath>

#include "actor_globals.h"
#include "aiming.h"
#include "character.h"
#include "flow_inst.h"
#include "game_random.h"
#include "numeric.h"
#include "palette.h"
#include "portable_math.h"
#include "scene_stage.h"
#include "shared_ops.h"
#include "shot_obj.h"
#include "stage.h"
#include "stage_values.h"

namespace {

constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// Direction-key history index of the flow's start key -> resolved code; neutral (0) and
// "any direction" (9) launch toward the facing.
int StartKeyDirection(int nStartKey, int nUserDir)
{
    static const int kByKey[] = {-1, kDirLeft, kDirRight, kDirUp, kDirDown, kDirUpLeft, kDirDownLeft, kDirUpRight,
                                 kDirDownRight};
    if (nStartKey >= 1 && nStartKey <= 8) return kByKey[nStartKey];
    return nUserDir == 1 ? kDirRight : kDirLeft;
}

bool ScrollsByItself(const cScrollAxis& axis)
{
    return axis.dSpeed != 0.0 && !axis.bAtEdge;
}

// The volley's angle: "角度のズレ" plus nCloneSteps per-clone values, turned round for a user
// facing right when asked, plus a random spread when "分散角度" is set.
int VolleyAngle(const cEdShot& shot, const cChara& user, int nCloneSteps)
{
    int a = shot.m_nAngle + shot.m_nAngleClone * nCloneSteps;
    if (shot.m_bMirrorTurn && user.m_nDir == 1) a = 360 - a;
    const int d = shot.m_nSpread;
    if (d != 0) a += GameRand() % (2 * d + 1) - d;
    return a;
}

// "発射位置のズレ" of clone i, negated for a user facing right when its switch is on.
void VolleyOffsets(SHOTLAUNCH& l, const cEdShot& shot, const cChara& user, int i)
{
    const bool bRight = user.m_nDir == 1;
    l.nOffsetX = DoubleToInt(shot.m_nOffsetX + static_cast<double>(shot.m_nOffsetXClone) * i);
    l.nOffsetY = DoubleToInt(shot.m_nOffsetY + static_cast<double>(shot.m_nOffsetYClone) * i);
    if (bRight && shot.m_bMirrorX) l.nOffsetX = -l.nOffsetX;
    if (bRight && shot.m_bMirrorY) l.nOffsetY = -l.nOffsetY;
}

int StartKeyOfCurrentFlow()
{
    const cFlowInst* pFlow = g_pStageScene->m_pCurFlow;
    return pFlow ? pFlow->m_nStartKey : 0;
}

// The common set-up of a summon: one volley of clone 0 at speed 1 with no angle.
void PrepareSummon(SHOTLAUNCH& l, cChara* pUser, cEdShot* pShot, int nSize)
{
    l.nW = l.nH = nSize;
    l.nDir = ResolveDirection(pShot->m_nDir, pUser->m_nDir, StartKeyOfCurrentFlow());
    l.dSpeed = 1.0;
    pUser->UpdateScreenRect();
    VolleyOffsets(l, *pShot, *pUser, 0);
}

// The palette list a summon takes its entry from: 0 the common palette, else the stage's.
const cVector<cEdBlock>& SummonBlockList(const cEdShot& shot)
{
    return shot.m_nSummonSrc == 0 ? g_CommonPalette.m_vBlock : g_Stage.m_vPltBlock;
}

const cVector<cEdChara>& SummonCharaList(const cEdShot& shot)
{
    return shot.m_nSummonSrc == 0 ? g_CommonPalette.m_vChara : g_Stage.m_vPltChara;
}

const cVector<cEdItem>& SummonItemList(const cEdShot& shot)
{
    return shot.m_nSummonSrc == 0 ? g_CommonPalette.m_vItem : g_Stage.m_vPltItem;
}

// The entry of the summon's index, or null past the list (a negative index included).
template <class T>
const T* SummonEntry(const cVector<T>& list, const cEdShot& shot)
{
    const int nIndex = shot.m_nSummonIdx;
    if (nIndex < 0 || nIndex >= list.GetSize()) return nullptr;
    return &list[static_cast<size_t>(nIndex)];
}

int EntryScale(BYTE nScale)
{
    const int n = static_cast<signed char>(nScale);
    return n < 1 ? 1 : n;
}

}  // namespace

int ResolveDirection(int nDir, int nUserDir, int nStartKey)
{
    const bool bRight = nUserDir == 1;
    switch (nDir) {
    case 0: return bRight ? kDirRight : kDirLeft;
    case 1: return bRight ? kDirLeft : kDirRight;
    case 4: return bRight ? kDirDown : kDirUp;
    case 5: return bRight ? kDirUp : kDirDown;
    case 12: return StartKeyDirection(nStartKey, nUserDir);
    default: return nDir >= 2 && nDir <= 11 ? nDir : (bRight ? kDirRight : kDirLeft);
    }
}

int DirectionAngle(int nResolved)
{
    static const int kAngles[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
    return nResolved >= 0 && nResolved < 12 ? kAngles[nResolved] : 0;
}

void DirectionVelocity(int nResolved, double s, double& vx, double& vy)
{
    const double k = kInvSqrt2 * s;
    switch (nResolved) {
    case kDirLeft: vx = -s; vy = 0; break;
    case kDirRight: vx = s; vy = 0; break;
    case kDirUp: vx = 0; vy = -s; break;
    case kDirDown: vx = 0; vy = s; break;
    case kDirUpLeft: vx = -k; vy = -k; break;
    case kDirDownLeft: vx = -k; vy = k; break;
    case kDirUpRight: vx = k; vy = -k; break;
    case kDirDownRight: vx = k; vy = k; break;
    default: vx = vy = 0; break;
    }
}

void VelocityAtAngle(double v, double a, double& vx, double& vy)
{
    vx = -v * PortableCos(a * kDegToRad);
    vy = -v * PortableSin(a * kDegToRad);
}

void RunFormation(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch)
{
    if (pShot->m_nFormation >= kFormationCount) return;
    FormationTable[pShot->m_nFormation](shots, pUser, pState, pShot, pLaunch);
}

void FireShots(SHOTLIST& shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot)
{
    SHOTLAUNCH l;
    l.nW = l.nH = 16 * ShotScale(*pShot);
    l.nDir = ResolveDirection(pShot->m_nDir, pUser->m_nDir, StartKeyOfCurrentFlow());
    if (pUser->m_bCom) {
        pUser->UpdateScreenRect();
        if (pUser->m_pTarget && pUser->m_pTarget->m_bCom) pUser->m_pTarget->UpdateScreenRect();
    }
    l.nAngle = VolleyAngle(*pShot, *pUser, 0);
    l.dSpeed = pShot->m_nSpeed * 0.1;
    l.nRange = pShot->m_nRange;
    l.nLife = pShot->m_nLifetime;
    for (int i = 0; i <= pShot->m_nCloneCount; ++i) {
        l.nClone = static_cast<short>(i);
        VolleyOffsets(l, *pShot, *pUser, i);
        RunFormation(&shots, pUser, pState, pShot, &l);
        l.dSpeed += pShot->m_nSpeedClone * 0.1;
        l.nAngle = VolleyAngle(*pShot, *pUser, i + 1);
        l.nRange += pShot->m_nRangeClone;
        l.nLife += pShot->m_nLifetimeClone;
    }
}

void SummonCharas(cChara* pUser, cCmdInst* pState, cEdShot* pShot)
{
    const cEdChara* pEntry = SummonEntry(SummonCharaList(*pShot), *pShot);
    // A full list takes nothing: no formation is run for objects it would refuse.
    if (!pEntry || pEntry->m_nControl != 1 || !g_pStageScene->RoomForSummonedChara()) return;
    SHOTLAUNCH l;
    PrepareSummon(l, pUser, pShot, 32 * EntryScale(pEntry->m_nScale));
    RunFormation(nullptr, pUser, pState, pShot, &l);
}

void SummonItems(cChara* pUser, cCmdInst* pState, cEdShot* pShot)
{
    const cEdItem* pEntry = SummonEntry(SummonItemList(*pShot), *pShot);
    if (!pEntry || !g_pStageScene->RoomForSummonedItem()) return;
    SHOTLAUNCH l;
    PrepareSummon(l, pUser, pShot, 32 * EntryScale(pEntry->m_nScale));
    RunFormation(nullptr, pUser, pState, pShot, &l);
}

void SummonBlocks(cChara* pUser, cCmdInst* pState, cEdShot* pShot)
{
    if (!SummonEntry(SummonBlockList(*pShot), *pShot)) return;
    SHOTLAUNCH l;
    PrepareSummon(l, pUser, pShot, 32);
    if (pShot->m_nBlockMode == 2) g_pStageScene->m_SummonedCells.clear();
    RunFormation(nullptr, pUser, pState, pShot, &l);
}

int AimAngle(int x, int y, cChara* pUser, cEdShot* pShot, SHOTLAUNCH* pLaunch)
{
    cChara* pTarget = pUser->m_pTarget;
    if (!pTarget) return pUser->m_nDir == 1 ? 180 : 0;
    const cSceneStage& scene = *g_pStageScene;
    const int sx = DoubleToInt(scene.m_ScrollX.dPos), sy = DoubleToInt(scene.m_ScrollY.dPos);
    const int tcx = pTarget->m_rcScreen.left + (pTarget->m_nPicW >> 1);
    const int tcy = pTarget->m_rcScreen.top + (pTarget->m_nPicH >> 1);
    if ((ScrollsByItself(scene.m_ScrollX) || ScrollsByItself(scene.m_ScrollY)) && !pShot->m_bScrollSync &&
        pTarget->m_bAutoScrollSync) {
        // The aim leads a target that drifts with the screen: the shot's own motion decides.
        cShotObj probe;
        probe.Setup(0, pUser, kCmdShot, pShot, pLaunch);
        const double dSpeed =
            (pShot->m_nSpeed + pShot->m_nSpeedClone * pLaunch->nClone) * 0.1 / g_dSubSteps;
        double vx = 0, vy = 0;
        int face = 0;
        AimAt(vx, vy, face, pTarget, x - sx, y - sy, tcx, tcy, dSpeed, FALSE, TRUE, FALSE);
        pLaunch->dSpeed = std::sqrt(vx * vx + vy * vy) * g_dSubSteps;
        return DoubleToInt(PortableAtan2(vy, vx) * kRadToDeg + 180);
    }
    const int dx = sx + tcx - x, dy = sy + tcy - y;
    return DoubleToInt(PortableAtan2(dy, dx) * kRadToDeg + 180 + 0.5);
}

void PlaceAroundUser(SHOTLAUNCH* pLaunch, cChara* pUser, int a)
{
    const RECT& rc = pUser->m_rcScreen;
    const int W = pUser->m_nPicW, H = pUser->m_nPicH, w = pLaunch->nW, h = pLaunch->nH;
    const double X = g_pStageScene->m_ScrollX.dPos, Y = g_pStageScene->m_ScrollY.dPos;
    const double phi = (a + 225) * kDegToRad;
    const double s = PortableSin(phi), c = PortableCos(phi);
    const double r = kInvSqrt2 * (rc.bottom - rc.top + 1 - (H >> 1) + (h >> 1));
    const double t = kInvSqrt2 * (rc.right - rc.left + 1 - (W >> 1) + (w >> 1));
    pLaunch->nBaseX = DoubleToInt(rc.left + (W >> 1) + X + r * s + t * c - (w >> 1));
    pLaunch->nBaseY = DoubleToInt(rc.top + (H >> 1) + Y + t * s - r * c - (h >> 1));
}

int ShotRoomLeft(const SHOTLIST& shots)
{
    return UnderCap(shots.size(), kShotCap, g_pStageScene->m_bShotCapReported, "ショット") ? 1 : 0;
}

void SpawnLaunched(SHOTLIST* shots, SHOTLAUNCH* pLaunch, cChara* pUser, cCmdInst* pState, cEdShot* pShot)
{
    cSceneStage& scene = *g_pStageScene;
    switch (pState->m_pCmd->m_nKind) {
    case kCmdShot: {
        if (!shots || !ShotRoomLeft(*shots)) return;
        cShotObj shot;
        shot.Setup(scene.m_nShotSerial, pUser, kCmdShot, pShot, pLaunch);
        AddShotToStage(*shots, shot);
        ++scene.m_nShotSerial;
        // A copy keeps the target it was given and sits in that target's list; only the
        // movement types that aim at the user's target keep it.
        cShotObj& stored = shots->back();
        if (stored.m_Shot.m_nMoveType != 3 && stored.m_Shot.m_nMoveType != 6) stored.SetTarget(nullptr);
        return;
    }
    case kCmdBlockSummon: {
        scene.SummonBlock(pLaunch->nX, pLaunch->nY, *pShot, SummonBlockList(*pShot).At(pShot->m_nSummonIdx));
        return;
    }
    case kCmdCharaSummon: {
        const cEdChara& entry = SummonCharaList(*pShot).At(pShot->m_nSummonIdx);
        const int nDir = pShot->m_bFaceOpposite ? 1 - pUser->m_nDir : pUser->m_nDir;
        // The faction: 1 the user's, 2 the block's; 0 and any other choice the entry's own.
        int nForce = entry.m_nForce;
        if (pShot->m_nSummonForce == 1) nForce = pUser->m_Entry.m_nForce;
        else if (pShot->m_nSummonForce == 2) nForce = pShot->m_nForce;
        scene.SummonChara(g_CharaList, pLaunch->nX, pLaunch->nY, nForce, nDir, *pShot, entry, &scene.m_nCharaSerial);
        return;
    }
    case kCmdItemSummon: {
        const cEdItem& entry = SummonItemList(*pShot).At(pShot->m_nSummonIdx);
        scene.SummonItem(g_ItemList, pLaunch->nX, pLaunch->nY, *pShot, entry, &scene.m_nItemSerial);
        return;
    }
    default: return;
    }
}
