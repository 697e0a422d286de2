// A shot or a sword on the running stage: set up from the command's shot block and a launch
// record, moved by its speeds, acceleration and trajectory, tested against block cells and
// drawn from the shot sheets or the sword pictures.
#pragma once

#include "action_vocab.h"
#include "game_obj.h"
#include "shot.h"

class cChara;
struct DDSURFACEDATA;
struct SHOTLAUNCH;

enum { kCmdShot = 11, kCmdSword = 12, kCmdBlockSummon = 13, kCmdCharaSummon = 14, kCmdItemSummon = 15 };

// The scale of a shot block: "巨大化" of 0 or below (a stored byte 0x80..0xFF counts as
// negative) is 1.
int ShotScale(const cEdShot& shot);

class cShotObj : public cGameObj {
public:
    int m_nGroup = 0;             // object group (the force) of the stage scene
    signed char m_nImpact = 0;    // impact strength on a hit
    int m_bMovesBySpeed = 1;      // the shot moves by its speeds (a sword's facing gives the impact)
    cChara* m_pTarget = nullptr;  // the character it aims at
    // The box against characters: scaled offset and size, the same at scale 1, and the
    // stage-dot edges.
    int m_nHitOfsX = 0, m_nHitOfsY = 0, m_nHitW = 0, m_nHitH = 0;
    int m_nBaseHitOfsX = 0, m_nBaseHitOfsY = 0, m_nBaseHitW = 0, m_nBaseHitH = 0;
    double m_dHitL = 0.0, m_dHitT = 0.0, m_dHitR = 0.0, m_dHitB = 0.0;
    cEdShot m_Shot;  // the shot block copied from the command

    int m_nUser = 0;        // serial of the character that fired it
    int m_bShotPic = 0;     // 1 shot, 0 sword
    cVector<const cChara*> m_HitCharas;  // characters it already hit (a piercing shot, a sword)
    int m_nRangeLeft = 0;   // update steps until the range is covered
    int m_nLifeLeft = 0;    // update steps of life
    int m_nTick = 0;        // trajectory steps; for a sword, steps of the current position
    int m_nSwordPos = 0;
    double m_dAccel = 0.0;  // acceleration along the motion before it is split
    double m_dTrajSpeed = 0.0;
    double m_dBaseVX = 0.0, m_dBaseVY = 0.0;  // the shot's own velocity
    int m_bAccel = 0;
    int m_nTurnStep = 0, m_nEndStep = 0;
    int m_bTrajDone = 0;
    double m_dWavePhase = 0.0;
    double m_dWaveSin = 0.0, m_dWaveCos = 0.0;

    cShotObj() = default;
    // A copy aims at the same target and takes its own place in that target's list.
    cShotObj(const cShotObj& o);
    cShotObj& operator=(const cShotObj& o);
    // Leaves no pointer to this shot in its target's list.
    ~cShotObj() override;

    void ScaleHitBoxes(int nScale) override;
    void KeepBaseOnScale(int nNew, int nOld) override;
    void UpdateHitBoxX() override;
    void UpdateHitBoxY() override;
    void SetTarget(cChara* pTarget);
    int IsSword() const { return m_bShotPic == 0; }
    int HasHit(const cChara* pChara) const;

    // nKind: 11 shot or 12 sword. A "巨大化" of 0 or below in the command's own block
    // becomes 1.
    void Setup(int nSerial, cChara* pUser, int nKind, cEdShot* pShot, const SHOTLAUNCH* pLaunch);
    // One update step before the motion: 1 when the object must go now.
    int Update();
    int StepX();
    int StepY();
    // Keeps the shot on the map: 3 when it was clamped, else 0.
    int ClampXInMap();
    // 1 when the shot touches a block cell that stops it.
    int HitsBlock() const;
    void Draw(DDSURFACEDATA* lpDst, BOOL bHold);
    // Follows the user through the sword positions: 1 when the last one is over or the user
    // is gone.
    int UpdateSword();
    // The acceleration's components along the direction (vx, vy).
    void SplitAccel(double* pAX, double* pAY, double vx, double vy) const;

    // The trajectories, one step each, and one homing step towards a character. Flying
    // straight changes nothing.
    void TrajStraight() {}
    void TrajAimPlayer();
    void TrajAimNearest();
    void TrajAimTarget();
    void TrajHomePlayer();
    void TrajHomeNearest();
    void TrajHomeTarget();
    void TrajWave();
    void TrajFall();
    void HomeStep(cChara* pTarget);

private:
    void CopyOwnFields(const cShotObj& o);
    void StartTrajectory();
    int TrajSteps(int nHbl) const;
    void AimedVelocity(double& vx, double& vy, cChara* pTarget);
    void AimOnce(cChara* (cShotObj::*pfnFind)());
    void HomeAlong(cChara* (cShotObj::*pfnFind)());
    cChara* FindPlayer();
    cChara* FindNearest();
    cChara* FindTarget();
    void StopAtRangeEnd();
};

typedef void (cShotObj::*TRAJECTORYOP)();
// One operation per movement type 0..9; type 0 does nothing.
extern const TRAJECTORYOP TrajectoryTable[kMoveTypeCount];
