/*
 * Tests the stage file format and the stage's consistency rules. Stages are saved to byte vectors,
 * checked at fixed offsets, patched with SetIntAt or ByteWriter and loaded back. SaveBytes can
 * also write older version numbers, which drives the upgrade paths. Other tests cover rejecting
 * damaged input without touching the stage, links set during saving, keeping one player,
 * validation of derived physics values, palette inheritance and palette files. The last test
 * covers the list form used for play and replays. Some tests switch shared state (the project
 * options pointer, the common palette, the stage palette source and the stage form) before
 * loading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "action_vocab.h"
#include "inherit.h"
#include "record_bytes.h"
#include "stage_fixture.h"

namespace {

// Offsets in a stage file of this build: version, field count, the 98 fixed fields.
constexpr size_t kWidthAt = 8;
// The header is version and field count, then width, pitch and shift at 8, 12 and 16, which puts
// the height at 20.
constexpr size_t kHeightAt = 20;
constexpr size_t kHitLevelAt = 8 + 4 * 20 + 8;  // 20 ints and the gravity double before it
constexpr size_t kStringCountAt = 8 + 416;

// The field count at the head of a block entry's record part.
int BlockFieldCount()
{
    cEdBlock block;
    // Each record begins with its own field count, so the count is read from a default block's
    // record rather than written out here.
    return IntAt(RecordBytes(block), 0);
}

// The byte offset of the first occurrence of the int32 sequence.
size_t FindInts(const Bytes& bytes, std::initializer_list<int> ints)
{
    // The pattern uses the writer's own int encoding, so it matches the file layout byte for byte;
    // std::string::npos is the not-found result.
    const Bytes pattern = [&] {
        ByteWriter w;
        for (int n : ints) w.Int(n);
        return w.Get();
    }();
    const auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

// A stage with a bit of everything, placed entries at known cells.
cEdStage RichStage()
{
    cEdStage stage;
    stage.m_strName = "ソードの面";
    // Width 40 gives a pitch of 64, so the padding after each row is exercised. The block at (39,
    // 19) sits in the last visible cell, and the non-ASCII strings test string storage.
    stage.SetSize(40, 20, 0, 0);
    stage.m_nTimeLimit = 321;
    stage.m_dGravity = 0.7;
    stage.m_nHitLevel = 14;
    stage.m_abLimit[kEdgeRight] = 1;
    stage.m_anLimit[kEdgeRight] = 30;
    stage.m_EnemyShot = {7, 9};
    stage.m_vnRanking[2] = 0;
    stage.m_aVanish[kVanishItem].Set(1, 0, 1, 0, 3, 4, 5, 6);
    stage.m_vPltBlock.push_back(Block(5));
    stage.m_vPltBlock.back().m_strName = "岩";
    stage.m_vPltChara.push_back(Chara(9));
    stage.m_vBlock[static_cast<size_t>(stage.CellIndex(3, 2))] = Block(11);
    stage.m_vBlock[static_cast<size_t>(stage.CellIndex(39, 19))] = Block(12);
    stage.m_vChara[static_cast<size_t>(stage.CellIndex(1, 1))] = Chara(20, 0);
    stage.m_vItem[static_cast<size_t>(stage.CellIndex(0, 5))] = Item(30);
    stage.m_vBack[0].m_strPicture = "ソード.bmp";
    stage.m_vBack.push_back(cEdStageBack());
    stage.m_vBack[1].m_dSpeedX = -2.5;
    stage.m_vValInfo[254].m_strName = "残り鍵";
    return stage;
}

}  // namespace

TEST_F(StageTest, WrittenStageReadsBackEqualInItsLayout)
{
    cEdStage stage = RichStage();
    const Bytes bytes = SaveBytes(stage);

    // The version word and the field count of 98 are checked literally against what this build
    // writes.
    EXPECT_EQ(IntAt(bytes, 0), 410);
    EXPECT_EQ(IntAt(bytes, 4), 98);
    EXPECT_EQ(IntAt(bytes, kWidthAt), 40);
    EXPECT_EQ(IntAt(bytes, kWidthAt + 4), 64);  // pitch
    EXPECT_EQ(IntAt(bytes, kWidthAt + 8), 6);   // shift
    EXPECT_EQ(IntAt(bytes, kStringCountAt), 1);
    EXPECT_EQ(IntAt(bytes, bytes.size() - 4), kStageEndMarker);
    // The raw bytes are compared as well as the int value, so the marker's exact on-disk form is
    // part of the format.
    const Bytes marker = {0x15, 0xCD, 0x5B, 0x07};
    EXPECT_TRUE(std::equal(marker.begin(), marker.end(), bytes.end() - 4));
    // Only the two non-empty block cells are stored, in row-major order.
    EXPECT_NE(FindInts(bytes, {2, stage.CellIndex(3, 2), BlockFieldCount()}), std::string::npos);
    // The stored list is the count 2, then the cell index of (3, 2), then the block record's field
    // count. Saving also writes each stored block's column into m_nX, so the corner block reads
    // 39.
    EXPECT_EQ(stage.m_vBlock[static_cast<size_t>(stage.CellIndex(39, 19))].m_nX, 39);

    cEdStage read;
    ASSERT_EQ(LoadBytes(read, bytes), 1);
    EXPECT_STREQ(read.m_strName.GetStr(), "ソードの面");
    EXPECT_EQ(read.m_nWidth, 40);
    EXPECT_EQ(read.m_nTimeLimit, 321);
    EXPECT_EQ(read.m_anLimit[kEdgeRight], 30);
    EXPECT_EQ(read.m_EnemyShot.nHeight, 9);
    // Loading runs validation: hit level 14 gives 14 minus 10, that is 4 sub-steps, and gravity
    // per squared step is 0.7 / 16.
    EXPECT_EQ(read.m_nSubSteps, 4);
    EXPECT_DOUBLE_EQ(read.m_dGravityPerStep2, 0.7 / 16);
    EXPECT_EQ(read.m_vnRanking, stage.m_vnRanking);
    EXPECT_EQ(read.m_aVanish[kVanishItem], stage.m_aVanish[kVanishItem]);
    EXPECT_EQ(read.m_vPltBlock, stage.m_vPltBlock);
    EXPECT_EQ(read.m_vBlock, stage.m_vBlock);
    EXPECT_EQ(read.m_vChara, stage.m_vChara);
    EXPECT_EQ(read.m_vItem, stage.m_vItem);
    EXPECT_EQ(read.m_vBack, stage.m_vBack);
    EXPECT_EQ(read.m_vValInfo, stage.m_vValInfo);
    // Saving the loaded stage reproduces the same bytes, so the round trip loses nothing.
    EXPECT_EQ(SaveBytes(read), bytes);
}

TEST_F(StageTest, CharasOnItemCellsAreLinkedToTheStoredItem)
{
    struct Case {
        const char* pszName;
        BYTE nControl;
        BYTE bCarryItem;
        bool bItemOnCell;
        int nLink;
    };
    // Only a computer chara (control 1) that carries an item and stands on an item cell is linked.
    // The link is the item's index among stored items in scan order: (5, 0) and (0, 3) come before
    // (4, 3), so the link is 2. Every other case gets -1.
    const Case cases[] = {
        {"carrying computer chara on an item", 1, 1, true, 2},
        {"computer chara that does not carry", 1, 0, true, -1},
        {"carrying chara on a cell without item", 1, 1, false, -1},
        {"player on an item", 0, 1, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        cEdStage stage;
        // Two items before the chara's cell in scan order, one after.
        stage.m_vItem[static_cast<size_t>(stage.CellIndex(5, 0))] = Item(1);
        stage.m_vItem[static_cast<size_t>(stage.CellIndex(0, 3))] = Item(1);
        stage.m_vItem[static_cast<size_t>(stage.CellIndex(9, 9))] = Item(1);
        const size_t nCell = static_cast<size_t>(stage.CellIndex(4, 3));
        stage.m_vChara[nCell] = Chara(3, c.nControl);
        stage.m_vChara[nCell].m_bCarryItem = c.bCarryItem;
        if (c.bItemOnCell) stage.m_vItem[nCell] = Item(2);
        // The bytes are thrown away; the save is called for its side effect of setting m_nDropItem
        // on the stage.
        SaveBytes(stage);
        EXPECT_EQ(stage.m_vChara[nCell].m_nDropItem, c.nLink);
    }
}

TEST_F(StageTest, OlderFilesUpgrade)
{
    cEdStage stage;
    stage.m_PlayerWalkChara = {20, 26};
    stage.m_EnemyWalkChara = {11, 22};
    stage.m_bShowReady = 1;
    stage.m_nWheelDir = 1;

    // Version 154: no flying-versus-charas ranges, no READY field; the trailing marker is not read.
    cEdStage read;
    // Setting 1 beforehand shows that loading a version 154 file sets the wheel direction to 0
    // rather than keeping the old value.
    read.m_nWheelDir = 1;
    ASSERT_EQ(LoadBytes(read, SaveBytes(stage, 154)), 1);
    // With no flying ranges in the file, they are copied from the walking ranges (20 by 26 for the
    // player, height 22 for enemies); fields absent from that version get the defaults checked
    // below.
    EXPECT_EQ(read.m_PlayerFlyChara.nWidth, 20);
    EXPECT_EQ(read.m_PlayerFlyChara.nHeight, 26);
    EXPECT_EQ(read.m_EnemyFlyChara.nHeight, 22);
    EXPECT_EQ(read.m_nPlayerCharaPosWalk, 0);
    EXPECT_EQ(read.m_bShowReady, 0);
    EXPECT_EQ(read.m_bBgmLoop, 1);
    EXPECT_EQ(read.m_nPlayerBlockColor, 5);
    EXPECT_EQ(read.m_EnemyFlyBlock.nHeight, 30);
    EXPECT_EQ(read.m_nEnemyBlockPosFly, 1);
    EXPECT_EQ(read.m_nWheelDir, 0);
    // Re-saving always uses the current layout: 98 fields and the end marker.
    const Bytes written = SaveBytes(read);
    EXPECT_EQ(IntAt(written, 4), 98);
    EXPECT_EQ(IntAt(written, written.size() - 4), kStageEndMarker);

    // Version 172 files carry no end marker; 173 files do and it is read.
    Bytes v172 = SaveBytes(stage, 172);
    // The marker is cut off, because a version 172 file must load without one.
    v172.resize(v172.size() - 4);
    EXPECT_EQ(LoadBytes(read, v172), 1);
    EXPECT_EQ(LoadBytes(read, SaveBytes(stage, 173)), 1);

    // Version 180: ranking items get HP and SP left, both off.
    Bytes v180 = SaveBytes(stage, 180);
    // The ranking list is stored as a count of 5 followed by five ints, 24 bytes in all. It is
    // replaced below by a count of 3 with three ints.
    const size_t nRanking = FindInts(v180, {5, 1, 1, 1, 1, 1});
    ASSERT_NE(nRanking, std::string::npos);
    Bytes three(v180.begin(), v180.begin() + static_cast<long>(nRanking));
    const Bytes tail(v180.begin() + static_cast<long>(nRanking) + 24, v180.end());
    const Bytes shortList = ByteWriter().Int(3).Int(1).Int(1).Int(1).Get();
    three.insert(three.end(), shortList.begin(), shortList.end());
    three.insert(three.end(), tail.begin(), tail.end());
    ASSERT_EQ(LoadBytes(read, three), 1);
    // The loader pads the short list to five, and the two added items (HP and SP left) are 0.
    EXPECT_EQ(read.m_vnRanking, (cVector<int>{1, 1, 1, 0, 0}));
}

TEST_F(StageTest, OldBackgroundLayersKeepTheirDefaults)
{
    // Version 60: use colour, colour, in front, two speed ints that are dropped; the picture.
    cEdStageBack v60;
    ASSERT_EQ(LoadRecordBytes(v60, 60, ByteWriter().Int(5).Int(1).Int(40).Int(1).Int(7).Int(8).Int(1).Str("ソード.bmp").Get()),
              1);
    // The field count is 5 and the shown flag is not in the record, so m_bShown keeps its default
    // of 1. The two dropped speed ints leave both speeds at 0.1.
    EXPECT_EQ(v60.m_bShown, 1);
    EXPECT_EQ(v60.m_nColor, 40);
    EXPECT_DOUBLE_EQ(v60.m_dSpeedX, 0.1);
    EXPECT_DOUBLE_EQ(v60.m_dSpeedY, 0.1);
    EXPECT_STREQ(v60.m_strPicture.GetStr(), "ソード.bmp");

    // Version 61: speeds and auto-scroll, then two ints in the place of the offsets.
    cEdStageBack v61;
    ASSERT_EQ(LoadRecordBytes(v61, 61,
                              ByteWriter().Int(9).Int(0).Int(16).Int(0).Double(1.5).Double(-2.0).Int(1).Int(0).Int(3).Int(4)
                                  .Int(1).Str("").Get()),
              1);
    EXPECT_DOUBLE_EQ(v61.m_dSpeedX, 1.5);
    EXPECT_EQ(v61.m_bAutoX, 1);
    EXPECT_DOUBLE_EQ(v61.m_dOffsetX, 0.0);
    // Writing back always uses the current layout: the count, six ints, four doubles, an int and
    // the empty picture string come to 64 bytes.
    EXPECT_EQ(RecordBytes(v61).size(), 4u + 6 * 4 + 4 * 8 + 4 + 4);
}

TEST_F(StageTest, ShortPaletteListsGetTheProjectsDefaultEntryAndInheritance)
{
    // A file whose chara palette list holds entry 0 alone.
    cEdStage plain;
    // The search below requires a default stage to write its chara palette as a count of 2
    // followed by two identical default records; the count and both records are replaced by a
    // count of 1 and one record.
    Bytes bytes = SaveBytes(plain);
    cEdChara defaultChara;
    const Bytes entry = RecordBytes(defaultChara);
    Bytes twoEntries = ByteWriter().Int(2).Raw(entry).Raw(entry).Get();
    const auto at = std::search(bytes.begin(), bytes.end(), twoEntries.begin(), twoEntries.end());
    ASSERT_NE(at, bytes.end());
    const Bytes oneEntry = ByteWriter().Int(1).Raw(entry).Get();
    const size_t nAt = static_cast<size_t>(at - bytes.begin());
    bytes.erase(at, at + static_cast<long>(twoEntries.size()));
    bytes.insert(bytes.begin() + static_cast<long>(nAt), oneEntry.begin(), oneEntry.end());

    cEdPrjOption options;
    options.m_DefaultChara.m_strName = "既定キャラ";
    options.m_DefaultChara.m_nHp = 55;
    options.InheritSrc(kInheritStage, kEntryChara) = 1;
    options.InheritFlags(kInheritStage, kEntryChara).assign(kCharaGroupCount, 0);
    // Stage charas inherit from source 1 and only group 23 is flagged, so just the HP comes from
    // the common palette while the name comes from the project's default chara.
    options.InheritFlags(kInheritStage, kEntryChara)[23] = 1;  // the HP group
    g_CommonPalette.m_vChara.resize(2);
    g_CommonPalette.m_vChara[1].m_nHp = 99;
    g_pPrjOption = &options;

    cEdStage read;
    ASSERT_EQ(LoadBytes(read, bytes), 1);
    ASSERT_EQ(read.m_vPltChara.size(), 2u);
    const cEdChara& added = read.m_vPltChara[1];
    EXPECT_STREQ(added.m_strName.GetStr(), "既定キャラ");
    EXPECT_EQ(added.m_nInheritSrc, 1);
    EXPECT_EQ(added.m_nInheritIdx, 1);
    // The appended entry gets the inherit source and index 1, and HP 99 from common entry 1
    // overrides the default's 55.
    EXPECT_EQ(added.m_nHp, 99);  // inherited from common palette entry 1
}

TEST_F(StageTest, PlacingCharasKeepsOnePlayer)
{
    cEdStage stage;
    const int nOld = stage.CellIndex(2, 1), nNew = stage.CellIndex(7, 4);
    cEdChara player = Chara(4, 0), other = Chara(6, 0);
    other.m_bbInherit[1] = 1;
    // Placing a second player at nNew removes the one placed at nOld.
    stage.PutCharaAt(nOld, player);
    stage.PutCharaAt(nNew, other);
    EXPECT_EQ(other.m_bbInherit[1], 0);  // the kind is the placed chara's own
    int nColumn, nRow;
    EXPECT_EQ(stage.FindPlayer(&nColumn, &nRow), nNew);
    EXPECT_EQ(nColumn, 7);
    EXPECT_EQ(nRow, 4);
    EXPECT_EQ(stage.m_vChara[static_cast<size_t>(nOld)].m_nGraphic, 0);

    // Overwriting the player with another chara moves the player to the first empty cell.
    stage.m_vChara[0] = Chara(1);
    cEdChara enemy = Chara(8);
    stage.PutCharaAt(nNew, enemy);
    EXPECT_EQ(stage.FindPlayer(&nColumn, &nRow), 1);
    EXPECT_EQ(stage.m_vChara[1].m_nGraphic, 6);
    EXPECT_EQ(stage.m_vChara[static_cast<size_t>(nNew)].m_nGraphic, 8);

    // Two players placed by hand: all but the last in scan order go.
    stage.m_vChara[static_cast<size_t>(stage.CellIndex(0, 9))] = Chara(9, 0);
    stage.m_vChara[static_cast<size_t>(stage.CellIndex(19, 2))] = Chara(10, 0);
    // Scan order is row-major, so the players at cell 1 and at (19, 2) are removed and the one at
    // (0, 9) stays.
    stage.RemoveExtraPlayers();
    EXPECT_EQ(stage.FindPlayer(), stage.CellIndex(0, 9));
    EXPECT_EQ(stage.m_vChara[1].m_nGraphic, 0);
    EXPECT_EQ(stage.m_vChara[0].m_nGraphic, 1);
    EXPECT_TRUE(stage.HasPlayer());
    stage.m_vChara[static_cast<size_t>(stage.CellIndex(0, 9))] = cEdChara();
    EXPECT_FALSE(stage.HasPlayer());
    // With no player, FindPlayer returns -1 and also writes -1 to the column.
    EXPECT_EQ(stage.FindPlayer(&nColumn, &nRow), -1);
    EXPECT_EQ(nColumn, -1);
}

TEST_F(StageTest, DamagedFilesFailTheirLoadAndLeaveTheStageAlone)
{
    cEdStage source;
    const int nCell = source.CellIndex(13, 11);
    source.m_vBlock[static_cast<size_t>(nCell)] = Block(3);
    const Bytes good = SaveBytes(source);
    // The one placed block is found as count 1, cell index, field count; nPlaced + 4 is its cell
    // index.
    const size_t nPlaced = FindInts(good, {1, nCell, BlockFieldCount()});
    ASSERT_NE(nPlaced, std::string::npos);
    auto with = [&](size_t nOffset, int nValue) {
        Bytes b = good;
        SetIntAt(b, nOffset, nValue);
        return b;
    };
    struct Case {
        const char* pszName;
        Bytes bytes;
    };
    // Sizes from 20 to 512 are accepted. At width 20 the pitch is 32, so index 20 falls in row 0's
    // padding, and 32 * 15 is one past the last cell.
    const Case cases[] = {
        {"width below 20", with(kWidthAt, 19)},
        {"width above 512", with(kWidthAt, 513)},
        {"height below 15", with(kHeightAt, 14)},
        {"height above 512", with(kHeightAt, 0x7FFFFFFF)},
        {"negative cell index", with(nPlaced + 4, -1)},
        {"cell index past the grid", with(nPlaced + 4, 32 * 15)},
        {"cell index in a row's padding", with(nPlaced + 4, 20)},
        {"count the file cannot hold", with(nPlaced, 100000)},
        {"end marker missing", Bytes(good.begin(), good.end() - 4)},
        {"end marker wrong", with(good.size() - 4, 5)},
        {"cut in the middle", Bytes(good.begin(), good.begin() + static_cast<long>(nPlaced) + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Each damaged file is loaded over a rich stage, and the stage's saved bytes before and
        // after must match, proving the failed load changed nothing.
        cEdStage stage = RichStage();
        const Bytes before = SaveBytes(stage);
        EXPECT_EQ(LoadBytes(stage, c.bytes), 0);
        EXPECT_EQ(SaveBytes(stage), before);
    }
    // Each failure adds at least one report line, and none of them posts a close.
    EXPECT_GE(ReportLines().size(), std::size(cases));
    EXPECT_EQ(TakePostedCloses(), 0);
}

TEST_F(StageTest, ValidationMakesTheSettingsConsistent)
{
    struct Case {
        int nLevel;
        int nSubSteps;
        double dMaxSpeed;
    };
    // Levels 1 to 10 give that many sub-steps and a maximum speed of 6 times the level. Levels 11
    // to 19 give the level minus 10 sub-steps at speed 60. Level 0 behaves like 1 and level 25
    // like 19.
    const Case cases[] = {{1, 1, 6.0}, {10, 10, 60.0}, {11, 1, 60.0}, {19, 9, 60.0}, {0, 1, 6.0}, {25, 9, 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLevel);
        cEdStage stage;
        stage.m_nHitLevel = c.nLevel;
        stage.Validate();
        EXPECT_EQ(stage.m_nSubSteps, c.nSubSteps);
        EXPECT_EQ(stage.m_nSubSteps8, 8 * c.nSubSteps);
        EXPECT_DOUBLE_EQ(stage.m_dMaxSpeed, c.dMaxSpeed);
        EXPECT_DOUBLE_EQ(stage.m_dMaxSpeedPerStep, c.dMaxSpeed / c.nSubSteps);
        EXPECT_DOUBLE_EQ(stage.m_dGravityPerStep2, 0.4 / (c.nSubSteps * c.nSubSteps));
        // After validation, the level minus one indexes a non-empty hit-level name.
        EXPECT_STRNE(TableText(g_apszHitLevels, kHitLevelCount, stage.m_nHitLevel - 1), "");
    }
    // The level formula itself also serves levels of 20 and more.
    cEdStage high;
    // SetHitLevel is not clamped, so level 20 gives 20 sub-steps and a maximum speed of 120.
    high.SetHitLevel(20);
    EXPECT_EQ(high.m_nSubSteps, 20);
    EXPECT_DOUBLE_EQ(high.m_dMaxSpeed, 120.0);

    cEdStage stage;
    stage.m_anLimit[kEdgeLeft] = 10;
    stage.m_anLimit[kEdgeRight] = 30;
    stage.m_anLimit[kEdgeTop] = -2;
    stage.m_nBgm = 7;
    stage.m_vnRanking.resize(2);
    stage.m_vPltItem.clear();
    // The out-of-range right limit resets the horizontal pair to 0 and 19, the negative top limit
    // is left as it is, BGM 7 becomes 0, the ranking is padded to five and the empty item palette
    // gets two entries.
    stage.Validate();
    EXPECT_EQ(stage.m_anLimit[kEdgeLeft], 0);
    EXPECT_EQ(stage.m_anLimit[kEdgeRight], 19);
    EXPECT_EQ(stage.m_anLimit[kEdgeTop], -2);
    EXPECT_EQ(stage.m_nBgm, 0);
    EXPECT_EQ(stage.m_vnRanking.size(), 5u);
    EXPECT_EQ(stage.m_vPltItem.size(), 2u);
}

TEST_F(StageTest, PlacedEntriesInheritFromTheirOwnStagesPalette)
{
    cEdStage stage;
    cEdBlock parent = Block(40);
    parent.m_strName = "親";
    stage.m_vPltBlock.push_back(parent);  // entry 1
    cEdBlock child = Block(1);
    child.m_nInheritSrc = 2;
    child.m_nInheritIdx = 1;
    child.m_bbInherit[0] = 1;  // the name
    const size_t nCell = static_cast<size_t>(stage.CellIndex(4, 4));
    stage.m_vBlock[nCell] = child;
    cEdStage other;  // the live stage has no such entry
    // The live palette source has no entry 1, so the result below shows that a placed entry with
    // source 2 reads its own stage's palette.
    SetStagePaletteSource(&other);
    stage.ApplyInheritBlocks();
    EXPECT_STREQ(stage.m_vBlock[nCell].m_strName.GetStr(), "親");
    stage.m_vPltBlock[1].m_strName = "改";
    // ApplyStageInheritBlocks picks up the edited parent name and leaves the palette source
    // pointer as set.
    stage.ApplyStageInheritBlocks();
    EXPECT_STREQ(stage.m_vBlock[nCell].m_strName.GetStr(), "改");
    EXPECT_EQ(GetStagePaletteSource(), &other);

    cEdStage read;
    ASSERT_EQ(LoadBytes(read, SaveBytes(stage)), 1);
    EXPECT_STREQ(read.m_vBlock[nCell].m_strName.GetStr(), "改");
    // The palette source is pointed back at g_Stage.
    SetStagePaletteSource(&g_Stage);
}

TEST_F(StageTest, StagePaletteFiles)
{
    cEdStage stage;
    stage.m_vPltBlock.push_back(Block(8));
    stage.m_vPltChara.push_back(Chara(9));
    stage.m_vPltChara.back().m_strName = "行\r\n";
    const std::string path = m_folder / "ソード.plt4";
    // A palette file starts with the version word and then the block list's count of 2.
    ASSERT_EQ(stage.SavePalette(path.c_str()), 1);
    const Bytes bytes = ReadAllBytes(path);
    EXPECT_EQ(IntAt(bytes, 0), 410);
    EXPECT_EQ(IntAt(bytes, 4), 2);  // the block list's count follows the version word

    cEdStage read;
    const int nCell = read.CellIndex(1, 1);
    cEdChara placed = Chara(2);
    placed.m_nInheritSrc = 2;
    placed.m_nInheritIdx = 1;
    placed.m_bbInherit[9] = 1;  // the graphic
    read.m_vChara[static_cast<size_t>(nCell)] = placed;
    // Passing TRUE reapplies inheritance, so the placed chara that inherits its graphic from stage
    // entry 1 takes graphic 9.
    ASSERT_EQ(read.LoadPalette(path.c_str(), TRUE), 1);
    EXPECT_EQ(read.m_vPltBlock.size(), 2u);
    // After the round trip, the name's "\r\n" comes back as "\n".
    EXPECT_STREQ(read.m_vPltChara[1].m_strName.GetStr(), "行\n");
    EXPECT_EQ(read.m_vChara[static_cast<size_t>(nCell)].m_nGraphic, 9);  // placed entries follow

    // A missing or damaged file changes nothing.
    EXPECT_EQ(read.LoadPalette((m_folder / "none.plt4").c_str(), FALSE), 0);
    WriteAllBytes(path, Bytes(bytes.begin(), bytes.end() - 3));
    // A file missing its last three bytes fails to load, and the palette keeps its two blocks.
    EXPECT_EQ(read.LoadPalette(path.c_str(), FALSE), 0);
    EXPECT_EQ(read.m_vPltBlock.size(), 2u);
    // A path into a folder that does not exist makes SavePalette return 0.
    EXPECT_EQ(read.SavePalette((m_folder / "no\\such\\folder.plt4").c_str()), 0);
}

TEST_F(StageTest, TheGameKeepsThePlacedEntriesAsLists)
{
    cEdStage edited = RichStage();
    const Bytes bytes = SaveBytes(edited);

    // In list form, loading keeps only the placed entries, each holding its own coordinates,
    // instead of full grids.
    SetStageForm(eStageForm::Lists);
    cEdStage played;
    Bytes badPitch = bytes;
    SetIntAt(badPitch, kWidthAt + 4, 0);  // the pitch follows the width whatever is stored
    ASSERT_EQ(LoadBytes(played, badPitch), 1);
    EXPECT_EQ(played.m_nPitch, 64);
    ASSERT_EQ(played.m_vBlock.size(), 2u);
    // Coordinates come from the stored cell index: the second block is the corner cell (39, 19).
    EXPECT_EQ(played.m_vBlock[1].m_nX, 39);
    EXPECT_EQ(played.m_vBlock[1].m_nY, 19);
    ASSERT_EQ(played.m_vChara.size(), 1u);
    int nColumn, nRow;
    // In list form FindPlayer returns the index within the list, 0 here, and the column and row
    // come from the entry.
    EXPECT_EQ(played.FindPlayer(&nColumn, &nRow), 0);
    EXPECT_EQ(nColumn, 1);
    EXPECT_EQ(nRow, 1);

    // Written as lists, every cell index 0; read back the same.
    const Bytes listBytes = SaveBytes(played);
    EXPECT_NE(FindInts(listBytes, {2, 0, BlockFieldCount()}), std::string::npos);
    cEdStage again;
    ASSERT_EQ(LoadBytes(again, listBytes), 1);
    EXPECT_EQ(again.m_vBlock, played.m_vBlock);

    // A replay keeps the settings as loaded with the entries as played.
    cEdStage loaded;
    // Passing TRUE copies the settings and background layers but leaves the placed entries and
    // palettes empty.
    loaded.CopySettings(played, TRUE);
    EXPECT_TRUE(loaded.m_vBlock.empty() && loaded.m_vPltBlock.empty() && loaded.m_vPltChara.empty());
    EXPECT_EQ(loaded.m_vBack, played.m_vBack);
    EXPECT_EQ(loaded.m_nTimeLimit, 321);
    // Changing the played stage after the copy shows which source each part of the replay takes.
    played.m_nTimeLimit = 5;
    played.m_vBack.clear();
    played.m_vBlock.pop_back();
    const std::string path = m_folder / "r.rpl4_410";
    cFileWriter file;
    ASSERT_TRUE(file.Open(path.c_str()));
    played.WriteReplayStage(file, loaded);
    ASSERT_EQ(file.Close(), 1);
    cEdStage replayed;
    ASSERT_EQ(replayed.LoadFile(path.c_str()), 1);
    EXPECT_EQ(replayed.m_nTimeLimit, 321);
    EXPECT_EQ(replayed.m_vBack.size(), 2u);
    // The replay takes the time limit and two layers from the loaded settings, and the single
    // remaining block from the played stage.
    EXPECT_EQ(replayed.m_vBlock.size(), 1u);

    // Entries outside the stage make the file damaged.
    played.m_vItem[0].m_nX = 45;
    EXPECT_EQ(LoadBytes(again, SaveBytes(played)), 0);
}
