// A shot or sword object. Here only what the characters and the stage's shot list read:
// its group, its impact, its motion and its hit box.
#pragma once

#include "game_obj.h"
#include "shot.h"

class cChara;

class cShotObj : public cGameObj {
public:
    int m_nGroup = 0;             // object group (the force) of the stage scene
    signed char m_nImpact = 0;    // impact strength on a hit
    int m_bMovesBySpeed = 1;      // the shot moves by its speeds (else its facing gives the impact)
    cChara* m_pTarget = nullptr;  // the character it aims at
    int m_nHitOfsX = 0, m_nHitOfsY = 0, m_nHitW = 0, m_nHitH = 0;
    double m_dHitL = 0.0, m_dHitT = 0.0, m_dHitR = 0.0, m_dHitB = 0.0;
    cEdShot m_Shot;               // the shot block copied from the command: power, hit effect, scale
    int m_bShotPic = 0;           // 1 a shot, 0 a sword
    cVector<const cChara*> m_HitCharas;  // characters it already hit (a piercing shot, a sword)

    cShotObj() = default;
    // A copy aims at the same target and takes its own place in that target's list.
    cShotObj(const cShotObj& o);
    cShotObj& operator=(const cShotObj& o);
    // Leaves no pointer to this shot in its target's list.
    ~cShotObj() override;

    void UpdateHitBoxX() override;
    void UpdateHitBoxY() override;
    void SetTarget(cChara* pTarget);
    int IsSword() const { return m_bShotPic == 0; }
    int HasHit(const cChara* pChara) const;
};
