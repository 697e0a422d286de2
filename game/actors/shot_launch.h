// Launching shots and placing summons: the launch record of a volley, the resolved
// directions, the six formations and the summon commands.
#pragma once

#include <cstddef>

#include "action_vocab.h"
#include "containers.h"

class cChara;
class cCmdInst;
class cEdShot;
class cShotObj;

// Angles are degrees: 0 left, 90 up, 180 right, 270 down.
struct SHOTLAUNCH {
    short nClone = 0;
    double dSpeed = 0.0;  // dots per frame
    int nAngle = 0;       // the volley's angle offset
    int nRange = 0;       // half blocks
    int nLife = 0;        // tenths of a second
    double dVX = 0.0, dVY = 0.0;  // dots per frame
    int nX = 0, nY = 0;           // where the next object is created
    int nBaseX = 0, nBaseY = 0;
    int nStepX = 0, nStepY = 0;
    int nLaneStepX = 0, nLaneStepY = 0;
    int nW = 0, nH = 0;
    unsigned char nSwordByte = 0;
    int nOffsetX = 0, nOffsetY = 0;
    int nDir = 0;  // resolved direction code
};

typedef cList<cShotObj> SHOTLIST;

// Resolved direction codes and their angles.
enum { kDirLeft = 2, kDirRight = 3, kDirUp = 6, kDirDown = 7, kDirUpLeft = 8, kDirDownLeft = 9, kDirUpRight = 10,
       kDirDownRight = 11 };
// The block's "方向" against the user's facing and, for "入力方向", the start key of the
// running flow (neutral and "any direction" launch toward the facing).
int ResolveDirection(int nDir, int nUserDir, int nStartKey);
int DirectionAngle(int nResolved);
// The velocity of speed s in a resolved direction; (0, 0) for a code without one.
void DirectionVelocity(int nResolved, double s, double& vx, double& vy);
// Speed v at angle a degrees: (-v cos a, -v sin a).
void VelocityAtAngle(double v, double a, double& vx, double& vy);

// The "ショット" command: one volley per clone into the stage's shot list.
void FireShots(SHOTLIST& shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot);
void SummonBlocks(cChara* pUser, cCmdInst* pState, cEdShot* pShot);
void SummonCharas(cChara* pUser, cCmdInst* pState, cEdShot* pShot);
void SummonItems(cChara* pUser, cCmdInst* pState, cEdShot* pShot);

// The formations (shots is null for summons).
typedef void (*FORMATIONOP)(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
extern const FORMATIONOP FormationTable[kFormationCount];
// Runs the formation of the block; one outside the table creates nothing.
void RunFormation(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormStraightA(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormStraightB(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormSpread(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormThunder(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormBurst(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);
void FormSurround(SHOTLIST* shots, cChara* pUser, cCmdInst* pState, cEdShot* pShot, SHOTLAUNCH* pLaunch);

// The angle from the stage point (x, y) toward the user's target.
int AimAngle(int x, int y, cChara* pUser, cEdShot* pShot, SHOTLAUNCH* pLaunch);
// The base position at angle a around the user.
void PlaceAroundUser(SHOTLAUNCH* pLaunch, cChara* pUser, int a);
// One object at the record's position, by the kind of the command running in pState.
void SpawnLaunched(SHOTLIST* shots, SHOTLAUNCH* pLaunch, cChara* pUser, cCmdInst* pState, cEdShot* pShot);

// The most shots and swords the stage holds at once; past it nothing is created and the
// stage's report file gets one line per stage.
constexpr size_t kShotCap = 4000;
// 1 when one more shot may be added; otherwise reports once per stage.
int ShotRoomLeft(const SHOTLIST& shots);
