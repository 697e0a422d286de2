/*
 * Reads, writes and compares the shot block. RegisterFields gives the stored field order of each
 * version; fields newer than a file are left out. Read fills those fields from others or with
 * fixed values, then validates; Write validates before storing, so a written file has scale and
 * effect index corrected.
 */
#include "shot.h"

#include <cstring>

#include "database.h"
#include "list_index.h"

void cEdShot::SetDefault()
{
    Clear();
    m_bSameForce = 1;
    m_bMirrorTurn = 1;
    m_bMirrorX = 1;
    m_bMirrorY = 0;
    m_nScale = 1;
}

void cEdShot::RegisterFields(int nVersion)
{
    ResetFields();
    AddByte(&m_nCount);
    AddByte(&m_nFormation);
    AddShort(m_anFormParam, 3);
    AddByte(&m_nDir);
    AddByte(&m_bAimTarget);
    AddShort(&m_nAngle);
    AddShort(&m_nAngleClone);
    // Fields added in later versions are registered only for the versions that store them; Read
    // sets them for older files.
    if (nVersion >= 158) AddByte(&m_bMirrorTurn);
    AddShort(&m_nSpread);
    AddByte(&m_bPosByAngle);
    AddByte(&m_nCloneCount);
    AddShort(&m_nOffsetX);
    AddShort(&m_nOffsetXClone);
    AddShort(&m_nOffsetY);
    AddShort(&m_nOffsetYClone);
    AddByte(&m_bMirrorX);
    AddByte(&m_bMirrorY);
    AddShort(&m_nGraphic);
    AddByte(&m_nZ);
    AddByte(&m_bTransparent);
    AddByte(&m_bSameForce);
    AddByte(&m_nForce);
    AddByte(&m_nReserved1);
    AddByte(&m_nScale);
    AddByte(&m_nReserved2);
    AddByte(&m_nMoveType);
    AddShort(m_anMoveParam, 3);
    if (nVersion >= 211) AddByte(&m_bScrollSync);
    AddShort(&m_nSpeed);
    AddShort(&m_nSpeedClone);
    if (nVersion >= 213) {
        AddByte(&m_bAccel);
        AddShort(&m_nAccel);
        AddShort(&m_nAccelClone);
    }
    AddShort(&m_nRange);
    AddByte(&m_bRange);
    AddShort(&m_nRangeClone);
    AddByte(&m_bNoVanishAtEnd);
    AddByte(&m_bLifetime);
    AddShort(&m_nLifetime);
    AddShort(&m_nLifetimeClone);
    AddByte(&m_bPassBlock);
    AddByte(&m_bPassChara);
    AddByte(&m_bVanishOnShot);
    AddByte(&m_nVanishValue);
    AddInt(&m_nPower);
    AddShort(&m_nReserved3);
    AddByte(&m_nImpact);
    AddShort(&m_nEffect);
    AddByte(&m_nItemSrc);
    AddShort(&m_nItemIdx);
    AddByte(&m_nBlockMode);
    AddByte(&m_bFailOnPlayer);
    if (nVersion >= 197) AddByte(&m_bFailOnEnemy);
    AddByte(&m_nSummonSrc);
    AddShort(&m_nSummonIdx);
    AddByte(&m_nSummonForce);
    AddByte(&m_bNoScore);
    AddByte(&m_bFaceOpposite);
}

void cEdShot::Read(cFileReader& file)
{
    cRecord::Read(file);
    const int v = g_nReadVersion;
    // Older files lack the flag and get 0, not the default 1.
    if (v < 158) m_bMirrorTurn = 0;
    // The single old flag guarded both cases.
    if (v < 197) m_bFailOnEnemy = m_bFailOnPlayer;
    // Movement types 4 to 7 get scroll sync on, all others off.
    if (v < 212) m_bScrollSync = (m_nMoveType >= 4 && m_nMoveType <= 7) ? 1 : 0;  // the homing types
    if (v < 213) {
        m_bAccel = 0;
        m_nAccel = 0;
        m_nAccelClone = 0;
    }
    Validate();
}

void cEdShot::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
}

void cEdShot::Validate()
{
    // Read as signed: a stored 200 counts as -56 and, like 0, resets to 1.
    if (static_cast<signed char>(m_nScale) <= 0) m_nScale = 1;
    // An effect index that IndexOutside rejects for the effect database's size resets to 0, so an
    // emptied database also sends every index to 0.
    if (IndexOutside(m_nEffect, g_Database.m_vEffect.size())) m_nEffect = 0;
}

bool cEdShot::operator==(const cEdShot& o) const
{
    return RecordsEqual(*this, o) && memcmp(m_anFormParam, o.m_anFormParam, sizeof(m_anFormParam)) == 0 &&
           memcmp(m_anMoveParam, o.m_anMoveParam, sizeof(m_anMoveParam)) == 0;
}
