/*
 * Stores, checks and inherits item entries. Read takes the registered fields, then the cell
 * position, the inheritance flags, the conditions and the commands. It pads the flags to one per
 * group, upgrades old shot graphics and applies inheritance unless cNoInheritOnRead is active,
 * then validates. Write validates first and writes in the same order, so a written entry has its
 * references checked.
 */
#include "item.h"

#include "database.h"
#include "inherit.h"

const char* const g_apszTakeTypes[4] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};

void cEdItem::SetDefault()
{
    Clear();
    m_nX = m_nY = 0;
    // One flag per inheritable group, all clear: a new item inherits nothing.
    m_bbInherit.assign(kItemGroupCount, 0);
    m_nGraphicSet = 2;
    m_nGraphic = 0;
    m_bShowOnTake = 1;
    m_nScale = 1;
    m_nZ = 6;
}

void cEdItem::RegisterFields(int)
{
    ResetFields();
    AddByte(&m_nInheritSrc);
    AddShort(&m_nInheritIdx);
    AddString(&m_strName);
    AddByte(&m_nCondJudge);
    AddByte(&m_bCondLatch);
    AddShort(&m_nOffsetX);
    AddShort(&m_nOffsetY);
    AddShort(&m_nGraphic);
    AddByte(&m_nGraphicSet);
    AddShort(&m_nFrame);
    AddByte(&m_nZ);
    AddByte(&m_bTransparent);
    AddByte(&m_nMarkShow);
    AddShort(&m_nMark);
    AddByte(&m_bShowOnTake);
    AddByte(&m_nTakeType);
    AddByte(&m_nScale);
    AddShort(&m_nSound);
}

void cEdItem::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadCellPosition(file, m_nX, m_nY);
    m_bbInherit.clear();
    m_bbInherit.Read(file);
    // Flags are padded before ApplyInherit indexes them by group number.
    PadFlags(m_bbInherit, kItemGroupCount);
    ReadVector(m_vCond, file);
    ReadVector(m_vCmd, file);
    UpgradeShotGraphic(m_nGraphicSet, m_nGraphic);
    // Inheritance runs after the lists are read, so the copied groups 1 and 12 replace the lists
    // just loaded.
    if (!cNoInheritOnRead::Active()) ApplyInherit();
    Validate();
}

void cEdItem::Write(cFileWriter& file)
{
    Validate();
    cRecord::Write(file);
    WriteCellPosition(file, m_nX, m_nY);
    m_bbInherit.Write(file);
    WriteVector(m_vCond, file);
    WriteVector(m_vCmd, file);
}

void cEdItem::Validate()
{
    CheckPaletteRef<cEdItem>(m_nInheritSrc, m_nInheritIdx);
    CheckScale(m_nScale);
    // A sound index outside the sound list of g_Database becomes 0.
    if (IndexOutside(m_nSound, g_Database.m_vSound.size())) m_nSound = 0;
    for (cEdCond& cond : m_vCond) cond.Validate();
    for (cEdCommand& cmd : m_vCmd) cmd.Validate();
}

void cEdItem::ValidateCmdRefs()
{
    for (cEdCommand& cmd : m_vCmd) cmd.ValidatePaletteRefs();
}

void cEdItem::ApplyInherit()
{
    ApplyInheritFlags(*this, m_nInheritSrc, m_nInheritIdx, m_bbInherit, kItemGroupCount, CopyGroup);
}

// nGroup is the index of the flag in m_bbInherit; some groups copy several fields together, such
// as group 4 with graphic set, graphic and frame.
void cEdItem::CopyGroup(cEdItem& e, const cEdItem& p, int nGroup)
{
    switch (nGroup) {
    case 0: e.m_strName = p.m_strName; break;
    case 1: CopyConditionGroup(e, p); break;
    case 2: e.m_nOffsetX = p.m_nOffsetX; break;
    case 3: e.m_nOffsetY = p.m_nOffsetY; break;
    case 4:
        e.m_nGraphicSet = p.m_nGraphicSet;
        e.m_nGraphic = p.m_nGraphic;
        e.m_nFrame = p.m_nFrame;
        break;
    case 5: e.m_nZ = p.m_nZ; break;
    case 6: e.m_bTransparent = p.m_bTransparent; break;
    case 7: CopyMarkGroup(e, p); break;
    case 8: e.m_nScale = p.m_nScale; break;
    case 9: e.m_nTakeType = p.m_nTakeType; break;
    case 10: e.m_bShowOnTake = p.m_bShowOnTake; break;
    case 11: e.m_nSound = p.m_nSound; break;
    case 12: e.m_vCmd = p.m_vCmd; break;
    }
}

cEdItem* cEdItem::FindItem(unsigned char nSrc, short nIdx)
{
    cPaletteSource* pPalette = PaletteOfSource(nSrc);
    if (!pPalette) return nullptr;
    cVector<cEdItem>& list = pPalette->PaletteItems();
    // Unlike FindInheritParent, an out-of-range index leaves the source untouched and only gives
    // null.
    if (IndexOutside(nIdx, list.size())) return nullptr;
    return &list[static_cast<size_t>(nIdx)];
}

bool cEdItem::operator==(const cEdItem& o) const
{
    // Two entries whose graphic is 0 compare equal whatever their other fields hold.
    if (m_nGraphic == 0 && o.m_nGraphic == 0) return true;
    return RecordsEqual(*this, o) && m_bbInherit == o.m_bbInherit && m_vCond == o.m_vCond && m_vCmd == o.m_vCmd;
}
