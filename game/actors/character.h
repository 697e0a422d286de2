// The base of every character on a running stage: its own copy of its palette entry with
// the action program, the running flows, the target and the characters linked to it, the
// statuses, the character variables, the contact flags, the knock-back state and gauges.
#pragma once

#include "chara.h"
#include "effect_inst.h"
#include "flow_inst.h"
#include "game_obj.h"
#include "run_anime.h"

class cItemObj;
class cMapCell;
class cShotObj;
struct DDSURFACEDATA;
struct PICSRC;

constexpr int kFlowGroupSlots = 27;  // group 0 (none) and 1..26
constexpr int kCharaVarCount = 9;

struct GAUGEVIEW {
    int nCounter = 0;       // frames the gauge stays visible
    double dMarker = 0.0;   // change marker length in gauge units
    double dMarkerStep = 0.0;
    int nBar = 0;           // bar length in gauge units of 50
};

struct HITBOXDEF {
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
    int nLeft = 0, nTop = 0, nW = 0, nH = 0;              // scaled, from the hit box's top-left
    int nBaseLeft = 0, nBaseTop = 0, nBaseW = 0, nBaseH = 0;

    // Left and right (top and bottom) in stage dots from the object's x (y), truncated first.
    void PlaceX(double x);
    void PlaceY(double y);
    // The current offsets and size are the scale-1 ones times nScale.
    void Scale(int nScale);
};

struct ATTACKMEMORY {
    int nKey;
    int nSteps;
};

class cChara : public cGameObj {
public:
    cChara* m_pTarget = nullptr;
    cVector<cChara*> m_vTargetedBy;
    cVector<cShotObj*> m_vAimingShots;
    cEdChara m_Entry;
    int m_nFlowSerial = 0;
    cVector<cFlowInst> m_vFlows;
    // Bit t is set when one of m_vFlows starts on trigger t (bit 31 also stands for every
    // trigger from 31 up): a trigger no flow has fires nothing. Kept by NoteFlowTriggers.
    unsigned m_nFlowTriggers = 0;
    cVector<unsigned char> m_vGroupBusy;
    cVector<unsigned char> m_vGroupEnded;
    cVector<unsigned char> m_vGroupStarted;
    int m_bGroupEnded = 0;
    int m_bFlowsToDelete = 0;
    double m_dHomeX = 0.0, m_dHomeY = 0.0;
    int m_bMoved = 0;
    double m_dKnockX = 0.0, m_dKnockY = 0.0;
    int m_bKnock = 0;
    double m_dPrevKnockY = 0.0;
    int m_bNoGravity = 0;
    int m_nLastBlockSide = -1;
    int m_nInBlock = 0;  // 2: a summoned block was put over it
    int m_bAir = 0;
    int m_bJumpCut = 0;
    int m_bJump = 0;
    int m_bStopJump = 0;
    int m_nAirTime = 0;
    cMapCell* m_pFootCell = nullptr;
    cMapCell* m_pLastFootCell = nullptr;
    cMapCell* m_pPrevFootCell = nullptr;
    int m_nFlyChangeCount = 0;
    int m_bDead = 0;
    int m_nDeadFrames = 0;
    int m_bHitL = 0, m_bHitR = 0, m_bHitU = 0, m_bHitD = 0;
    int m_bLeftBlockChara = 0;
    int m_bOnBlockChara = 0;
    int m_nRideSerial = 0;
    double m_RideBox[4] = {};
    double m_SavedBox[4] = {};
    int m_nHP = 0;
    GAUGEVIEW m_HPGauge;
    int m_nSP = 0;
    GAUGEVIEW m_SPGauge;
    cVector<int> m_vVars;
    int m_nImmune = 0;
    cList<ATTACKMEMORY> m_HitMemory;
    cList<RUNANIME> m_RunAnimes;
    cEffectInst m_CharaEffect;
    int m_bVanish = 0;
    int m_bCondHeld = 0;  // the appearance conditions held once (with the entry's latch switch)
    int m_nSight = 0;
    HITBOXDEF m_BodyBox, m_ShotBox;

    // Leaves no pointer to this character in its target or in the characters that target it.
    ~cChara() override;
    void CopyState(const cGameObj& o) override;
    void KeepBaseOnScale(int nNew, int nOld) override;
    void SetCenter(int x, int y) override;
    void WarpTo(int x, int y, cCmdInst* pState) override;
    void SetCenterX(int x) override;
    void WarpToX(int x, cCmdInst* pState) override;
    void SetCenterY(int y) override;
    void WarpToY(int y, cCmdInst* pState) override;
    // Copies every character field, the entry, the lists and the flows; the copy's flows
    // and links point only into the copy, and it takes its own place in its target's list.
    virtual void CopyChara(const cChara& o);
    // The item the character hands to player 1 when it dies (a placed character's own).
    virtual cItemObj* GetDropItem() { return nullptr; }
    virtual int LimitX() { return 0; }
    virtual int LimitY() { return 0; }
    virtual int StepX() { return 0; }
    virtual int StepY() { return 0; }
    virtual int Update(int bDying) { return 0; }
    virtual void Jump(cCmdInst* pState) {}

    // Set-up and place
    void Reset(const cEdChara* pEntry, double dHomeX, double dHomeY, int nClone);
    void SetBodyBox(BOOL bBottom, int w, int h);
    void SetAnimeSet(int nSet, BOOL bForce);
    void PlaceAtCell(int nCol, int nRow);
    void PlaceAtCellX(int nCol);
    void PlaceAtCellY(int nRow);
    int Scale() const { return m_Entry.m_nScale < 1 ? 1 : m_Entry.m_nScale; }

    // Map and contacts
    // The fall ends: speed and acceleration down 0, on the ground, the jump state cleared.
    void StopFalling();
    void LandOnBlock();
    void HitCeiling();
    void LeaveBlockChara(BOOL bMark);
    int IsOnGround() const;
    void ApplyCharaGravity();
    void ClearContacts() { m_bHitL = m_bHitR = m_bHitU = m_bHitD = 0; }
    void SaveBox();
    void RestoreBox();

    // Statuses and impacts
    int ChangeHP(int nAmount, BOOL bForce, BOOL bShowGauge);
    int ChangeSP(int nAmount, BOOL bShowGauge);
    void ShowHPGauge(int nChange);
    void ShowSPGauge(int nChange);
    void ApplyImpact(signed char nStrength, double dDirX, double dDirY);
    void ImpactFromBody(const cChara& attacker);
    void ImpactFromShot(const cShotObj& shot);
    void ApplyKnockY();
    void DecayKnockX();
    void DecayKnockY();
    void SetTarget(cChara* pTarget);

    // Damage immunity: a general time after any damage, and per attacker key a time during
    // which that attacker cannot hit again (the stage's times, in steps).
    void StartImmunity();
    void RememberHit(int nKey);
    void TickImmunity();
    int IsImmune() const { return m_nImmune > 0; }
    int IsHitBlocked(int nKey) const;
    // Damage by a touching character or a shot: answers 1 when the HP reached 0. The hit
    // effect, the knock-back and the damage and impact triggers follow whatever the HP did.
    int TakeContactDamage(const cChara& attacker);
    int TakeShotDamage(const cShotObj& shot);

    // Flows
    void BuildFlows(cVector<cEdFlow>& flows, int nMirror, BOOL bInsert, unsigned nAt);
    void RelinkFlows();
    void NoteFlowTriggers();
    void RemoveFlow(int i);
    int RemoveFlowsById(char nId);
    void ReplaceFlows(const cVector<cFlowInst>& src);
    void DispatchCommand(cCmdInst& state);
    void RunAnimeSchedule();
    int RunFlows(BOOL bDying);
    void ResetGroupStarts();

    // Triggers and keys
    // Whether one of the flows starts on trigger nTrigger (from 31 up: on one of them).
    bool HasFlowsOn(char nTrigger) const
    {
        const unsigned nBit = static_cast<unsigned char>(nTrigger) < 31 ? static_cast<unsigned char>(nTrigger) : 31;
        return (m_nFlowTriggers >> nBit & 1) != 0;
    }
    void FireTrigger(char nTrigger);
    int CheckKeysForStart(cFlowInst& inst);

    // Running animations
    void RemoveAnimes(int nKey);
    void StopAnimes(int nKey);
    void ResumeAnimes(int nKey);
    // The frame value to draw: unless bHold every player advances one tick (a running
    // animation at its end marker leaves the list), then the running animation that wins,
    // or the base animation.
    int CurrentAnimeValue(BOOL bHold);
    // The entry's frame offset with the flying, block and invincible shifts; sets the
    // picture source's invincibility tint (Direct3D) or clears it.
    int GetFrameOffset(PICSRC* pSrc);

    // Drawing, once per frame. Drawing advances the effect and the gauges' counters, so it
    // runs alike whether or not the frame is shown; with bHold nothing advances.
    void Draw(DDSURFACEDATA* lpDst, BOOL bHold);
    // Only advances the effect (a transparent character); 1 when it ended.
    int StepCharaEffect(BOOL bHold);
    // A dying character: 1 once it can be removed.
    int DrawCharaEffect(DDSURFACEDATA* lpDst, BOOL bHold);
    void DrawHpGauge(DDSURFACEDATA* lpDst);
    void DrawSpGauge(DDSURFACEDATA* lpDst);
    void DrawGauge(DDSURFACEDATA* lpDst, GAUGEVIEW* pGauge, BOOL bSp);

    // The death: death flows, score, drop item, links cut, the death effect. 1 when the
    // stage is cleared by then (the character then stays as it is).
    int Die();

    // Movement (the kinematics of the movement commands and the player)
    int ResolveDir(int nCode) const;
    void VelocityByDir(double& vx, double& vy, int& face, double speed, int nCode) const;
    void VelocityByAngle(double& vx, double& vy, int& face, double speed, int nCode, short nAngle) const;
    void VelocityToPoint(double& vx, double& vy, int& face, double speed, int x, int y, const cEdMove& m,
                         int& steps);
    void StartMovement(cCmdInst& s, int nMirror);
    void GroundTurnStart(cCmdInst& s);
    void AvoidOffscreen(cCmdInst& s, const cEdMove& m) const;
    int ApplyMove(double vx, double vy, int face, cCmdInst& s, const cEdMove& m, BOOL bForceFace);
    // Homing on a point (screen coordinates): the state's velocity and facing request; on
    // arrival, with bStopAtTarget, the character is put on the point.
    void HomeOn(cCmdInst& s, cGameObj* target, double tx, double ty, BOOL bMoverSync, BOOL bStopAtTarget);
    void HomeOnX(cCmdInst& s, cGameObj* target, double tx, BOOL bMoverSync, BOOL bStopAtTarget);
    void HomeOnY(cCmdInst& s, cGameObj* target, double ty, BOOL bMoverSync, BOOL bStopAtTarget);
    // On both axes, or only the one the movement block does not fix.
    void HomeDispatch(cCmdInst& s, const cEdMove& m, cGameObj* target, double tx, double ty);
    double JumpSpeed(signed char nHbl) const;
    int JumpTime(signed char nHbl) const;

protected:
    cChara();
    // Copies are made through CopyChara.
    cChara(const cChara& o);
    cChara& operator=(const cChara& o);

private:
    void BuildAnimeSchedule(cFlowInst& inst) const;
    // The screen rectangle and the picture source of frame value nValue.
    void BuildPicSource(PICSRC& src, int nValue);
    // The handler of the running effect's kind; 1 when the effect ended (its index is
    // then 0).
    int RunCharaEffect(DDSURFACEDATA* lpDst, const PICSRC* pSrc, BOOL bHold);
    void DrawMark(DDSURFACEDATA* lpDst);
    void Unlink();
};

// Circle steps of the circle movement and the trajectories.
double CircleDX(int r, int k, double& phase, double step, double start);
double CircleDY(int r, int k, double& phase, double step, double start);
double JumpSteps(double v);
