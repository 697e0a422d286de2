/*
 * Defines the option tables of a block entry, and its reading, writing, validation, inheritance
 * and equality. Read loads the registered fields, cell position, inheritance flags and conditions
 * in that order, then applies inheritance from the parent palette entry unless cNoInheritOnRead is
 * active, and finally validates. Write validates first and writes in the same order. An entry with
 * graphic 0 counts as empty: Validate clears its block type and its no-summon flag, and operator==
 * treats any two empty entries as equal.
 */
#include "block.h"

#include "inherit.h"
#include "item.h"

const char* const g_apszInheritSources[4] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const g_apszBlockTypes[4] = {"当たらない", "当たる", "主人公が当たると即死", ""};
const char* const g_apszIgnoreForces[10] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
const char* const g_apszBlockActions[7] = {"なし",           "ジャンプ X=高さ(hbl)", "ジャンプ禁止",
                                           "移動速度変更 X=％", "左移動 X=移動速度",   "右移動 X=移動速度",
                                           ""};
const char* const g_apszItemSources[4] = {"なし", "コモンパレット", "ステージパレット", ""};

void cEdBlock::SetDefault()
{
    Clear();
    m_nX = m_nY = 0;
    m_nBlockType = 1;
    // One flag per field group, all 0 at first, so nothing is inherited until a flag is set.
    m_bbInherit.assign(kBlockGroupCount, 0);
    // -1 stands for no ignored force, unlike the 0..7 force numbers.
    m_nIgnoreForce = -1;
    m_nGraphic = 0;
}

void cEdBlock::RegisterFields(int)
{
    ResetFields();
    AddByte(&m_nInheritSrc);
    AddShort(&m_nInheritIdx);
    AddString(&m_strName);
    AddByte(&m_nCondJudge);
    AddByte(&m_bCondLatch);
    AddShort(&m_nGraphic);
    AddByte(&m_nGraphicSet);
    AddShort(&m_nFrame);
    AddByte(&m_bFront);
    AddByte(&m_bTransparent);
    AddByte(&m_nMarkShow);
    AddShort(&m_nMark);
    AddByte(&m_nBlockType);
    AddByte(&m_nIgnoreForce);
    AddByte(&m_nAction);
    AddInt(&m_nActionX);
    AddByte(&m_nItemSrc);
    AddShort(&m_nItemIdx);
    AddByte(&m_bNoSummon);
}

void cEdBlock::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadCellPosition(file, m_nX, m_nY);
    // Clearing first stops the read flags from being appended to the flags the entry already
    // holds; padding then ensures there are kBlockGroupCount flags even when the file holds fewer.
    m_bbInherit.clear();
    m_bbInherit.Read(file);
    PadFlags(m_bbInherit, kBlockGroupCount);
    ReadVector(m_vCond, file);
    // The graphic is upgraded before inheritance, so inherited fields are not touched by the
    // upgrade, and validation runs last on the final values.
    UpgradeShotGraphic(m_nGraphicSet, m_nGraphic);
    if (!cNoInheritOnRead::Active()) ApplyInherit();
    Validate();
}

void cEdBlock::Write(cFileWriter& file)
{
    // Validation runs before the fields are written, so the file holds the corrected values.
    Validate();
    cRecord::Write(file);
    WriteCellPosition(file, m_nX, m_nY);
    m_bbInherit.Write(file);
    WriteVector(m_vCond, file);
}

void cEdBlock::Validate()
{
    CheckPaletteRef<cEdBlock>(m_nInheritSrc, m_nInheritIdx);
    for (cEdCond& cond : m_vCond) cond.Validate();
    // An entry without a graphic is empty, so it must not act as a solid block or suppress
    // summons.
    if (m_nGraphic == 0) {
        m_nBlockType = 0;
        m_bNoSummon = 0;
    }
}

void cEdBlock::ValidateItemRef()
{
    CheckPaletteRef<cEdItem>(m_nItemSrc, m_nItemIdx);
}

void cEdBlock::ApplyInherit()
{
    ApplyInheritFlags(*this, m_nInheritSrc, m_nInheritIdx, m_bbInherit, kBlockGroupCount, CopyGroup);
}

void cEdBlock::CopyGroup(cEdBlock& e, const cEdBlock& p, int nGroup)
{
    // Group numbers 0..10 match the kBlockGroupCount flags; any other number copies nothing.
    switch (nGroup) {
    case 0: e.m_strName = p.m_strName; break;
    case 1: CopyConditionGroup(e, p); break;
    case 2:
        e.m_nGraphicSet = p.m_nGraphicSet;
        e.m_nGraphic = p.m_nGraphic;
        e.m_nFrame = p.m_nFrame;
        break;
    case 3: e.m_bFront = p.m_bFront; break;
    case 4: e.m_bTransparent = p.m_bTransparent; break;
    case 5: CopyMarkGroup(e, p); break;
    case 6: e.m_nBlockType = p.m_nBlockType; break;
    case 7: e.m_nIgnoreForce = p.m_nIgnoreForce; break;
    case 8:
        e.m_nAction = p.m_nAction;
        e.m_nActionX = p.m_nActionX;
        break;
    case 9:
        e.m_nItemSrc = p.m_nItemSrc;
        e.m_nItemIdx = p.m_nItemIdx;
        break;
    case 10: e.m_bNoSummon = p.m_bNoSummon; break;
    }
}

bool cEdBlock::operator==(const cEdBlock& o) const
{
    // Two empty entries compare equal even if their other fields differ, but an empty entry and a
    // non-empty one still go through the full comparison.
    if (m_nGraphic == 0 && o.m_nGraphic == 0) return true;
    return RecordsEqual(*this, o) && m_bbInherit == o.m_bbInherit && m_vCond == o.m_vCond;
}
