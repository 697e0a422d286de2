/*
 * Sets up a movement setting and its version-dependent layout: fields added in versions 158, 159
 * and 162 are registered only for files at least that new. Read then resets those fields for files
 * older than that, overriding the SetDefault values.
 */
#include "move.h"

void cEdMove::SetDefault()
{
    Clear();
    m_nSpeed = 10;
    m_bTargetX = 1;
    m_bTargetY = 1;
    m_bStopAtTarget = 1;
    m_bMirrorTurn = 1;
    m_bMirrorX = 1;
    m_bMirrorY = 0;
    // A factor of 1.0 leaves the turn unscaled by default.
    m_dTurnFactor = 1.0;
    m_bTurnReverses = 1;
}

void cEdMove::RegisterFields(int nVersion)
{
    ResetFields();
    AddByte(&m_nDirType);
    AddByte(&m_nDir);
    AddShort(&m_nAngle);
    AddShort(&m_nAngleClone);
    if (nVersion >= 158) AddByte(&m_bMirrorTurn);
    AddByte(&m_bTargetX);
    AddByte(&m_bTargetY);
    AddShort(&m_nTargetX);
    AddShort(&m_nTargetY);
    AddShort(&m_nTargetXDot);
    AddShort(&m_nTargetYDot);
    AddByte(&m_nTargetType);
    AddByte(&m_bStopAtTarget);
    AddByte(&m_bNoMoveX);
    AddByte(&m_bNoMoveY);
    AddByte(&m_bMirrorX);
    AddByte(&m_bMirrorY);
    AddByte(&m_bTurnReverses);
    AddByte(&m_bNoJitter);
    if (nVersion >= 162) AddByte(&m_bKeepFacing);
    AddByte(&m_nSpecType);
    AddShort(&m_nSpeed);
    AddShort(&m_nSpeedClone);
    AddShort(&m_nDistance);
    AddShort(&m_nDistanceClone);
    if (nVersion >= 159) AddByte(&m_nDistanceUnit);
    AddShort(&m_nRadius);
    AddShort(&m_nRadiusClone);
    AddByte(&m_bInertia);
    AddShort(&m_nInertiaMax);
    AddDouble(&m_dTurnFactor);
    if (nVersion >= 162) AddByte(&m_bNoMoveAnime);
}

void cEdMove::Read(cFileReader& file)
{
    cRecord::Read(file);
    // Fields an older file lacks get the behaviour of that build, not the new defaults.
    const int v = g_nReadVersion;
    // SetDefault gives m_bMirrorTurn 1; a file before 158 gets 0 instead.
    if (v < 158) m_bMirrorTurn = 0;
    if (v < 159) m_nDistanceUnit = 0;
    // Both fields were added in 162, so both are cleared together for older files.
    if (v < 162) m_bKeepFacing = m_bNoMoveAnime = 0;
}
