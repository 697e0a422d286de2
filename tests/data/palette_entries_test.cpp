/*
 * Checks reading, writing, upgrading, validating and inheriting for single palette entries of the
 * three kinds. Hand-made entries join NumberedFields, where each fixed field holds its own 1-based
 * number, with EntryTail's lists. A field read into the wrong member therefore shows as a wrong
 * number, and a byte-exact RecordBytes round trip proves the write order. Upgrade cases use
 * ReadBackFromVersion to get an entry as read from a file of an older version. The fixture
 * enlarges the global database lists and the common palette so numbered values survive validation.
 */
#include <gtest/gtest.h>

#include "numbered_fields.h"
#include "project_state.h"
#include "record_bytes.h"

namespace {

// Widths of the registered fields in file order.
const std::vector<int> kBlockWidths = {1, 2, 1, 1, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 4, 1, 2, 1};
// Same rule as the block widths: each field reads back as its 1-based position, so for items the
// 17th and last width is m_nSound.
const std::vector<int> kItemWidths = {1, 2, 1, 1, 2, 2, 2, 1, 2, 1, 1, 1, 2, 1, 1, 1, 2};
const std::vector<int> kCharaWidths = {1, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1,
                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 2, 1, 4, 1, 2, 4, 1, 4, 1, 1, 2, 1, 1};

// The lists after the generic part of a hand-made entry: cell position, flags, conditions,
// and for charas the drop item before the flags and the flows after the conditions.
Bytes EntryTail(int nFlags, bool bChara, int nCommandsOrFlows)
{
    ByteWriter w;
    // Cell position 3, 4; the block case expects m_nX to read 3.
    w.Short(3).Short(4);
    // Only charas carry a drop item before the flags, written as -1.
    if (bChara) w.Int(-1);
    // Flag count, then one zero byte per flag; the entries use 11, 13 and 37 flags, the sizes of
    // the three kinds' inherit lists.
    w.Int(nFlags);
    for (int i = 0; i < nFlags; ++i) w.Byte(0);
    // A condition count of 0.
    w.Int(0);
    // A negative argument writes no count at all, which fits the block (-1). Items write a command
    // count and charas a flow count, both 0 here.
    if (nCommandsOrFlows >= 0) w.Int(nCommandsOrFlows);
    return w.Get();
}

Bytes Join(const Bytes& a, const Bytes& b)
{
    return ByteWriter().Raw(a).Raw(b).Get();
}

}  // namespace

class PaletteEntries : public ProjectStateTest {
protected:
    void SetUp() override
    {
        ProjectStateTest::SetUp();
        // Lists long enough that the numbered fields pass validation.
        g_Database.m_vAnimeSet.resize(100);
        g_Database.m_vCharaEffect.resize(100);
        g_Database.m_vSound.resize(100);
        g_CommonPalette.m_vBlock.resize(100);
        g_CommonPalette.m_vChara.resize(100);
        g_CommonPalette.m_vItem.resize(100);
    }
};

TEST_F(PaletteEntries, EachEntryKeepsTheFileOrderOfItsFields)
{
    // Block with 11 flags and no command list; m_bNoSummon is field 18, the last of the 18 block
    // widths.
    const Bytes block = Join(NumberedFields(kBlockWidths, {"岩"}), EntryTail(11, false, -1));
    cEdBlock b;
    ASSERT_EQ(LoadRecordBytes(b, 410, block), 1);
    EXPECT_EQ(b.m_nInheritIdx, 2);
    EXPECT_EQ(b.m_nGraphic, 5);
    EXPECT_EQ(b.m_nIgnoreForce, 13);
    EXPECT_EQ(b.m_nActionX, 15);
    EXPECT_EQ(b.m_bNoSummon, 18);
    EXPECT_EQ(b.m_nX, 3);
    EXPECT_STREQ(b.m_strName.GetStr(), "岩");
    // A byte-identical rewrite proves each member is written back at the position it was read
    // from.
    EXPECT_EQ(RecordBytes(b), block);

    const Bytes item = Join(NumberedFields(kItemWidths, {"コイン"}), EntryTail(13, false, 0));
    cEdItem i;
    ASSERT_EQ(LoadRecordBytes(i, 410, item), 1);
    EXPECT_EQ(i.m_bShowOnTake, 14);
    EXPECT_EQ(i.m_nTakeType, 15);
    EXPECT_EQ(i.m_nSound, 17);
    EXPECT_EQ(RecordBytes(i), item);

    const Bytes chara = Join(NumberedFields(kCharaWidths, {"勇者"}), EntryTail(37, true, 0));
    cEdChara c;
    ASSERT_EQ(LoadRecordBytes(c, 410, chara), 1);
    EXPECT_EQ(c.m_nStartEffectMode, 20);
    EXPECT_EQ(c.m_nInvincibleFx, 33);
    EXPECT_EQ(c.m_bScrollSync, 36);
    EXPECT_EQ(c.m_nBodyHitRange, 42);
    EXPECT_EQ(c.m_nDefense, 46);
    EXPECT_EQ(c.m_nActJudge, 53);
    EXPECT_EQ(c.m_nDropItem, -1);
    EXPECT_EQ(RecordBytes(c), chara);
}

TEST_F(PaletteEntries, ShotGraphicsOfOlderFilesMoveUpByOne)
{
    // For version 218 with graphic set 3, graphic 5 moves up to 6 but 119 stays. Set 2, and
    // version 219, leave the graphic unchanged. The same rule is checked for all three entry
    // kinds.
    struct Case {
        int nVersion, nSet, nGraphic, nRead;
    } const cases[] = {
        {218, 3, 5, 6}, {218, 3, 119, 119}, {218, 2, 10, 10}, {219, 3, 5, 5},
    };
    for (const Case& c : cases) {
        cEdBlock block;
        block.m_nGraphicSet = static_cast<BYTE>(c.nSet);
        block.m_nGraphic = static_cast<short>(c.nGraphic);
        EXPECT_EQ(ReadBackFromVersion(block, c.nVersion).m_nGraphic, c.nRead) << "block " << c.nVersion;
        cEdChara chara;
        chara.m_nGraphicSet = static_cast<BYTE>(c.nSet);
        chara.m_nGraphic = static_cast<short>(c.nGraphic);
        EXPECT_EQ(ReadBackFromVersion(chara, c.nVersion).m_nGraphic, c.nRead) << "chara " << c.nVersion;
        cEdItem item;
        item.m_nGraphicSet = static_cast<BYTE>(c.nSet);
        item.m_nGraphic = static_cast<short>(c.nGraphic);
        EXPECT_EQ(ReadBackFromVersion(item, c.nVersion).m_nGraphic, c.nRead) << "item " << c.nVersion;
    }
}

TEST_F(PaletteEntries, CharaUpgradesOfOlderFiles)
{
    // Version 205 maps body hit range 2 to 3 and keeps 1, version 206 keeps 2, and version 200
    // reads 3 as 0. m_nInvincibleFx, written as 0, reads 1 from the older versions and 0 only at
    // 285.
    struct Case {
        int nVersion, nBodyHitRange, nBodyHitRangeRead, nInvincibleFxRead;
    } const cases[] = {
        {205, 1, 1, 1}, {205, 2, 3, 1}, {206, 2, 2, 1}, {200, 3, 0, 1}, {285, 2, 2, 0},
    };
    for (const Case& c : cases) {
        cEdChara chara;
        chara.m_nGraphic = 1;
        chara.m_nBodyHitRange = static_cast<BYTE>(c.nBodyHitRange);
        chara.m_nInvincibleFx = 0;
        const cEdChara read = ReadBackFromVersion(chara, c.nVersion);
        EXPECT_EQ(read.m_nBodyHitRange, c.nBodyHitRangeRead) << c.nVersion;
        EXPECT_EQ(read.m_nInvincibleFx, c.nInvincibleFxRead) << c.nVersion;
    }

    // A file before 168 with 34 flags: the three groups added since are inserted as set, each
    // at its position in the layout of its version, so the later inserts move the earlier.
    cEdChara old;
    old.m_nGraphic = 1;
    old.m_nDefense = 50;
    old.m_bScrollSync = 1;
    old.m_bbInherit.assign(34, 0);
    old.m_bbInherit[33] = 1;
    const cEdChara read = ReadBackFromVersion(old, 167);
    ASSERT_EQ(read.m_bbInherit.size(), 37u);
    // Set after the upgrade: 21, 25 and 29 from the inserted groups, and 36, where the old last
    // flag 33 ends up after three inserts.
    for (size_t i = 0; i < 37; ++i) EXPECT_EQ(read.m_bbInherit[i], (i == 21 || i == 25 || i == 29 || i == 36) ? 1 : 0) << i;
    // A version 167 file reads m_nDefense and m_bScrollSync as 0, although they were written as 50
    // and 1.
    EXPECT_EQ(read.m_nDefense, 0);
    EXPECT_EQ(read.m_bScrollSync, 0);
}

TEST_F(PaletteEntries, ValidationOfEntries)
{
    // An empty block writes block type 0 and no summon protection, and equals any empty block.
    cEdBlock empty;
    empty.m_bNoSummon = 1;
    empty.m_strName = "x";
    RecordBytes(empty);
    EXPECT_EQ(empty.m_nBlockType, 0);
    EXPECT_EQ(empty.m_bNoSummon, 0);
    EXPECT_TRUE(empty == cEdBlock());

    // Anime set 3 is outside a 3-entry list and becomes 1. Start effect -1 and death effect 2,
    // outside a 2-entry list, become 0, and scale 0x90 becomes 1.
    g_Database.m_vAnimeSet.resize(3);
    g_Database.m_vCharaEffect.resize(2);
    cEdChara chara;
    chara.m_nGraphic = 1;
    chara.m_nAnimeSet = 3;
    chara.m_nStartEffect = -1;
    chara.m_nDeathEffect = 2;
    chara.m_nScale = 0x90;
    chara.m_vFlow.resize(2);
    chara.m_vFlow[1].m_vCmd.resize(1);
    chara.Validate();
    EXPECT_EQ(chara.m_nAnimeSet, 1);
    EXPECT_EQ(chara.m_nStartEffect, 0);
    EXPECT_EQ(chara.m_nDeathEffect, 0);
    EXPECT_EQ(chara.m_nScale, 1);
    EXPECT_EQ(chara.m_vFlow.size(), 1u);  // the flow with nothing in it is gone
    // With one anime set, index 1 is out of range and falls to 0.
    g_Database.m_vAnimeSet.resize(1);
    chara.m_nAnimeSet = 1;
    chara.Validate();
    EXPECT_EQ(chara.m_nAnimeSet, 0);

    cEdItem item;
    item.m_nGraphic = 1;
    // A sound index equal to the list size is one past its end, and writing the item resets it to
    // 0.
    item.m_nSound = static_cast<short>(g_Database.m_vSound.size());
    RecordBytes(item);
    EXPECT_EQ(item.m_nSound, 0);

    // References into the palettes: outside the list, source and index both become 0.
    cEdBlock block;
    block.m_nGraphic = 1;
    block.m_nInheritSrc = 2;
    block.m_nInheritIdx = 2;
    block.m_nItemSrc = 1;
    block.m_nItemIdx = -3;
    block.Validate();
    // Item references are checked by ValidateItemRef, separately from Validate.
    block.ValidateItemRef();
    EXPECT_EQ(block.m_nInheritSrc, 0);
    EXPECT_EQ(block.m_nInheritIdx, 0);
    EXPECT_EQ(block.m_nItemSrc, 0);
    EXPECT_EQ(block.m_nItemIdx, 0);
}

TEST_F(PaletteEntries, InheritanceCopiesTheFlaggedGroupsFromEitherPalette)
{
    // Common block 3 is the parent. Flags 2 and 8 together bring the graphic, graphic set, frame,
    // action and action X, while m_bFront and m_vCond keep the child's values.
    cEdBlock& commonBlock = g_CommonPalette.m_vBlock[3];
    commonBlock.m_nGraphic = 40;
    commonBlock.m_nGraphicSet = 1;
    commonBlock.m_nFrame = 2;
    commonBlock.m_nAction = 4;
    commonBlock.m_nActionX = 30;
    commonBlock.m_bFront = 1;
    commonBlock.m_vCond.resize(2);

    cEdBlock block;
    block.m_nGraphic = 7;
    block.m_nInheritSrc = 1;
    block.m_nInheritIdx = 3;
    block.m_bbInherit[2] = 1;
    block.m_bbInherit[8] = 1;
    block.ApplyInherit();
    EXPECT_EQ(block.m_nGraphic, 40);
    EXPECT_EQ(block.m_nGraphicSet, 1);
    EXPECT_EQ(block.m_nFrame, 2);
    EXPECT_EQ(block.m_nAction, 4);
    EXPECT_EQ(block.m_nActionX, 30);
    EXPECT_EQ(block.m_bFront, 0);        // flag 3 is not set
    EXPECT_TRUE(block.m_vCond.empty());  // nor flag 1

    // From the stage palette; an empty parent flow list leaves one default flow.
    cEdChara& stageChara = m_stage.m_vChara[1];
    stageChara.m_nGraphic = 9;
    stageChara.m_nHp = 500;
    stageChara.m_nGroup = 12;
    stageChara.m_bGroup = 1;
    cEdChara chara;
    chara.m_nInheritSrc = 2;
    chara.m_nInheritIdx = 1;
    chara.m_vFlow.resize(3);
    // With these flags set, HP and both group fields come from stage chara 1. The flow list takes
    // the parent's empty one, which leaves one default flow.
    for (size_t nFlag : {23, 33, 36}) chara.m_bbInherit[nFlag] = 1;
    chara.ApplyInherit();
    EXPECT_EQ(chara.m_nHp, 500);
    EXPECT_EQ(chara.m_nGroup, 12);
    EXPECT_EQ(chara.m_bGroup, 1);
    ASSERT_EQ(chara.m_vFlow.size(), 1u);
    EXPECT_TRUE(chara.m_vFlow[0] == cEdFlow());

    // Flag 12 replaces the whole command list with a copy of the parent's.
    cEdItem& stageItem = m_stage.m_vItem[1];
    stageItem.m_vCmd.resize(2);
    stageItem.m_vCmd[1].m_nKind = 4;
    stageItem.m_nSound = 5;
    cEdItem item;
    item.m_nInheritSrc = 2;
    item.m_nInheritIdx = 1;
    item.m_vCmd.resize(5);
    item.m_bbInherit[12] = 1;
    item.ApplyInherit();
    ASSERT_EQ(item.m_vCmd.size(), 2u);
    EXPECT_EQ(item.m_vCmd[1].m_nKind, 4);
    // The parent's sound of 5 is not taken, because only flag 12 is set.
    EXPECT_EQ(item.m_nSound, 0);
}

TEST_F(PaletteEntries, InheritanceFromOutsideTheListCopiesNothing)
{
    // Four common blocks make 3 the last valid parent index, so 5 and -1 fall outside the list.
    g_CommonPalette.m_vBlock.resize(4);
    struct Case {
        int nSrc, nIdx, nSrcAfterInherit, nSrcAfterValidate, nIdxAfterValidate;
    } const cases[] = {
        {1, 5, 0, 0, 5},  // the source is cleared and the index stays: validation finds source 0
        {1, -1, 0, 0, -1},
        {1, 3, 1, 1, 3},
        {3, 3, 3, 3, 3},  // an unknown source is treated as none
        {1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        g_CommonPalette.m_vBlock[3].m_nGraphic = 50;
        cEdBlock block;
        block.m_nGraphic = 1;
        block.m_nInheritSrc = static_cast<BYTE>(c.nSrc);
        block.m_nInheritIdx = static_cast<short>(c.nIdx);
        // Every block flag is set, so any copy from the parent would show as graphic 50.
        block.m_bbInherit.assign(11, 1);
        block.ApplyInherit();
        EXPECT_EQ(block.m_nInheritSrc, c.nSrcAfterInherit) << c.nSrc << " " << c.nIdx;
        EXPECT_EQ(block.m_nGraphic, c.nSrcAfterInherit == 1 && c.nIdx == 3 ? 50 : 1) << c.nSrc << " " << c.nIdx;
        block.Validate();
        EXPECT_EQ(block.m_nInheritSrc, c.nSrcAfterValidate) << c.nSrc << " " << c.nIdx;
        EXPECT_EQ(block.m_nInheritIdx, c.nIdxAfterValidate) << c.nSrc << " " << c.nIdx;
    }
}

TEST_F(PaletteEntries, ReadingAnEntryAppliesItsInheritance)
{
    g_CommonPalette.m_vItem[2].m_nGraphic = 33;
    g_CommonPalette.m_vItem[2].m_strName = "親";
    cEdItem item;
    item.m_nGraphic = 1;
    item.m_strName = "子";
    item.m_nInheritSrc = 1;
    item.m_nInheritIdx = 2;
    item.m_bbInherit[0] = 1;
    cEdItem read;
    // Reading runs the inheritance: flag 0 takes the parent's name, while the graphic, in another
    // group, stays 1.
    ASSERT_EQ(LoadRecordBytes(read, 410, RecordBytes(item)), 1);
    EXPECT_STREQ(read.m_strName.GetStr(), "親");
    EXPECT_EQ(read.m_nGraphic, 1);

    // Source 1 selects the common palette and 2 the stage. A negative index, an index past the
    // stage list, and source 0 all give nullptr.
    EXPECT_EQ(cEdItem::FindItem(1, 2), &g_CommonPalette.m_vItem[2]);
    EXPECT_EQ(cEdItem::FindItem(2, 1), &m_stage.m_vItem[1]);
    EXPECT_EQ(cEdItem::FindItem(2, 2), nullptr);
    EXPECT_EQ(cEdItem::FindItem(1, -1), nullptr);
    EXPECT_EQ(cEdItem::FindItem(0, 1), nullptr);
}
