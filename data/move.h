// The movement block of a movement-type command: direction or target, speed, time and
// distance, inertia, mirroring and facing rules.
#pragma once

#include "record.h"

class cEdMove : public cRecord {
    RECORD_LAYOUTS(cEdMove)

public:
    BYTE m_nDirType;
    BYTE m_nDir;  // direction table row; circle movement: rotation table row
    short m_nAngle;
    short m_nAngleClone;
    BYTE m_bMirrorTurn;
    BYTE m_bTargetX;
    BYTE m_bTargetY;
    short m_nTargetX;
    short m_nTargetY;
    short m_nTargetXDot;
    short m_nTargetYDot;
    BYTE m_nTargetType;
    BYTE m_bStopAtTarget;
    BYTE m_bNoMoveX;
    BYTE m_bNoMoveY;
    BYTE m_bMirrorX;
    BYTE m_bMirrorY;
    BYTE m_bTurnReverses;
    BYTE m_bNoJitter;
    BYTE m_bKeepFacing;
    BYTE m_nSpecType;
    short m_nSpeed;
    short m_nSpeedClone;
    short m_nDistance;
    short m_nDistanceClone;
    BYTE m_nDistanceUnit;
    short m_nRadius;
    short m_nRadiusClone;
    BYTE m_bInertia;
    short m_nInertiaMax;
    double m_dTurnFactor;
    BYTE m_bNoMoveAnime;

    cEdMove() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    bool operator==(const cEdMove& o) const { return RecordsEqual(*this, o); }
    bool operator!=(const cEdMove& o) const { return !(*this == o); }
};
