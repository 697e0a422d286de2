/*
 * Defines the sword direction names, and the defaults, versioned field lists and reading of a
 * character's own bitmap and of sword types with their positions. Fields added by later file
 * versions are registered only for those versions, so older files leave them at their SetDefault
 * values. A sword type streams its registered fields first and its position vector after them, in
 * the same order for Read and Write.
 */
#include "bitmap_db.h"

#include "file_entry.h"

const char* const g_apszSwordDirections[] = {"前", "後", "上", "下", ""};

void cEdBmp_CharaExc::SetDefault()
{
    Clear();
    m_bGiant = 0;
    m_nGiantScale = 2;
}

void cEdBmp_CharaExc::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    // The flag exists only from version 152 on; Read then passes it to ClearOldSameAsFileFlag
    // after the fields are loaded.
    if (nVersion >= 152) AddInt(&m_bSameAsFile);
    AddString(&m_strPath);
    if (nVersion >= 172) {
        AddInt(&m_bGiant);
        AddInt(&m_nGiantScale);
    }
}

void cEdBmp_CharaExc::Read(cFileReader& file)
{
    cRecord::Read(file);
    ClearOldSameAsFileFlag(m_bSameAsFile);
}

void cEdSwordPos::SetDefault()
{
    Clear();
    m_bFlipX = 1;
}

void cEdSwordPos::RegisterFields(int nVersion)
{
    ResetFields();
    AddInt(&m_nOffsetX);
    AddInt(&m_nOffsetY);
    // Before version 138 the flip flags are absent and keep their defaults: FlipX 1, FlipY
    // unchanged from Clear.
    if (nVersion >= 138) {
        AddInt(&m_bFlipX);
        AddInt(&m_bFlipY);
    }
    AddInt(&m_nDir);
    AddInt(&m_nSrcX);
    AddInt(&m_nSrcY);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    AddInt(&m_nTime);
}

void cEdSwordType::SetDefault()
{
    Clear();
    // A new sword type starts with a single position that lasts one time unit.
    m_vPositions.assign(1, cEdSwordPos());
    m_vPositions[0].m_nTime = 1;
}

void cEdSwordType::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    if (nVersion >= 151) AddInt(&m_bSameAsFile);
    AddString(&m_strBmpLeft);
    AddString(&m_strBmpRight);
}

void cEdSwordType::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vPositions, file);
    ClearOldSameAsFileFlag(m_bSameAsFile);
}

void cEdSwordType::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vPositions, file);
}
