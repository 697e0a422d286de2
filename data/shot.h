// The shot and summon block of the commands that put new objects into a running stage:
// shot, sword, and block, chara and item summons.
#pragma once

#include "record.h"

class cEdShot : public cRecord {
    RECORD_LAYOUTS(cEdShot)

public:
    BYTE m_nCount;
    BYTE m_nFormation;
    short m_anFormParam[3];
    BYTE m_nDir;
    BYTE m_bAimTarget;
    short m_nAngle;
    short m_nAngleClone;
    BYTE m_bMirrorTurn;
    short m_nSpread;
    BYTE m_bPosByAngle;
    BYTE m_nCloneCount;
    short m_nOffsetX;
    short m_nOffsetXClone;
    short m_nOffsetY;
    short m_nOffsetYClone;
    BYTE m_bMirrorX;
    BYTE m_bMirrorY;
    short m_nGraphic;
    BYTE m_nZ;
    BYTE m_bTransparent;
    BYTE m_bSameForce;
    BYTE m_nForce;
    BYTE m_nReserved1;
    BYTE m_nScale;  // 1..10; stored bytes 0x80..0xFF count as negative
    BYTE m_nReserved2;
    BYTE m_nMoveType;  // shot: movement type; sword: SwordType database index
    short m_anMoveParam[3];
    BYTE m_bScrollSync;
    short m_nSpeed;
    short m_nSpeedClone;
    BYTE m_bAccel;
    short m_nAccel;
    short m_nAccelClone;
    BYTE m_bRange;
    short m_nRange;
    short m_nRangeClone;
    BYTE m_bNoVanishAtEnd;
    BYTE m_bLifetime;
    short m_nLifetime;
    short m_nLifetimeClone;
    BYTE m_bPassBlock;
    BYTE m_bPassChara;
    BYTE m_bVanishOnShot;
    BYTE m_nVanishValue;
    int m_nPower;
    short m_nReserved3;
    signed char m_nImpact;
    short m_nEffect;
    BYTE m_nItemSrc;  // 0 none, 1 common palette, 2 stage palette
    short m_nItemIdx;
    BYTE m_nBlockMode;
    BYTE m_nSummonSrc;  // 0 common palette, 1 stage palette
    short m_nSummonIdx;
    BYTE m_nSummonForce;
    BYTE m_bFailOnPlayer;
    BYTE m_bFailOnEnemy;
    BYTE m_bNoScore;
    BYTE m_bFaceOpposite;

    cEdShot() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    // Every field, the formation and movement parameters with all three of their values:
    // a changed second or third parameter is a change.
    bool operator==(const cEdShot& o) const;
    bool operator!=(const cEdShot& o) const { return !(*this == o); }
};
