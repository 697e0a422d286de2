/*
 * Defaults and file layouts of the effect database records. cEdEffect stores its frame list after
 * its own fields, and a typed effect stores its name, type and five parameters.
 */
#include "effect_db.h"

#include "file_entry.h"

void cEdEffectFrame::SetDefault()
{
    Clear();
    // A new frame shows for one tenth of a second, not zero.
    m_nTime = 1;
}

void cEdEffectFrame::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nFrame);
    AddInt(&m_nTime);
}

void cEdEffect::SetDefault()
{
    Clear();
    m_nWidth = 32;
    m_nHeight = 32;
    m_bAllowEnlarge = 0;
}

void cEdEffect::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strName);
    // m_bSameAsFile is only in files from version 151 on.
    if (nVersion >= 151) AddInt(&m_bSameAsFile);
    AddString(&m_strPath);
    AddInt(&m_nWidth);
    AddInt(&m_nHeight);
    AddInt(&m_bAllowEnlarge);
}

void cEdEffect::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vFrames, file);
    ClearOldSameAsFileFlag(m_bSameAsFile);
}

void cEdEffect::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vFrames, file);
}

void cEdTypedEffect::SetDefault()
{
    Clear();
    // New entries get type 1; ResetEffectNone gives entry 0 of each list type 0.
    m_nType = 1;
}

void cEdTypedEffect::RegisterFields(int)
{
    ResetFields();
    AddString(&m_strName);
    AddInt(&m_nType);
    AddInt(m_anParam, kEffectParamCount);
}
