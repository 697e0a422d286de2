/*
 * Checks the binary record forms of the action blocks (movement, shot, condition, key condition
 * and flow) as the project loader reads and writes them. Each test builds a block, or hand-builds
 * its bytes with ByteWriter, and reads it through LoadRecordBytes or ReadBackFromVersion at a
 * chosen file version before comparing fields. The version tables show which fields older formats
 * lack and which stored values the loader renumbers or overrides on upgrade. The last test checks
 * that vocabulary lookups outside their tables return an empty row instead of reading past the
 * table.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "action_vocab.h"

#include "flow.h"
#include "numbered_fields.h"
#include "project_state.h"
#include "record_bytes.h"

namespace {

// Widths of the movement block's 32 fields in file order.
const std::vector<int> kMoveWidths = {1, 1, 2, 2, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1,
                                      1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 2, 2, 1, 2, 8, 1};
// Widths of the shot block's 58 fields in file order (-3: three shorts).
const std::vector<int> kShotWidths = {1, 1, -3, 1, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2, 2, 1, 1, 2, 1, 1,
                                      1, 1, 1, 1, 1, 1, -3, 1, 2, 2, 1, 2, 2, 2, 1, 2, 1, 1, 2, 2,
                                      1, 1, 1, 1, 4, 2, 1, 2, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1};

}  // namespace

// An empty fixture over ProjectStateTest. The shot tests resize g_Database.m_vEffect through the
// shared project state.
class ActionRecords : public ProjectStateTest {};

TEST_F(ActionRecords, MovementBlockKeepsTheFileOrderOfItsFields)
{
    // NumberedFields fills field i, counted from 1, with the value i at its given width. Each
    // field read back therefore equals its position in file order: m_bMirrorTurn is field 5 and
    // m_dTurnFactor is field 31.
    const Bytes bytes = NumberedFields(kMoveWidths);
    cEdMove move;
    ASSERT_EQ(LoadRecordBytes(move, 410, bytes), 1);
    EXPECT_EQ(move.m_bMirrorTurn, 5);
    EXPECT_EQ(move.m_bKeepFacing, 20);
    EXPECT_EQ(move.m_nDistanceUnit, 26);
    EXPECT_EQ(move.m_dTurnFactor, 31.0);
    EXPECT_EQ(move.m_bNoMoveAnime, 32);
    // Writing the loaded block must reproduce the input exactly, which proves the reader and
    // writer share one field order.
    EXPECT_EQ(RecordBytes(move), bytes);

    cEdMove fresh;
    const Bytes defaults = RecordBytes(fresh);
    ASSERT_EQ(defaults.size(), bytes.size());
    // The 4 skips the leading int before the fields, and the widths 1, 1, 2, 2 of fields 1 to 4
    // add 6, so offset 10 is field 5. A fresh block writes 1 there.
    EXPECT_EQ(defaults[4 + 6], 1);  // m_bMirrorTurn after two bytes and two shorts
    double dFactor;
    // The offset counts back from the end over a 4-byte tail, the 1-byte last field and the 8-byte
    // double (field 31). With the widths summing to 52 bytes, that puts it at 60 - 13 = 47. A
    // fresh block's turn factor is 1.0.
    memcpy(&dFactor, &defaults[defaults.size() - 4 - 1 - 8], 8);
    EXPECT_EQ(dFactor, 1.0);
}

TEST_F(ActionRecords, MovementBlockFromOlderFilesGetsTheOldBehaviour)
{
    // Each row gives the version a block is read as and the values expected for the four fields
    // that older versions lack. A lacking field reads as 0, even m_bMirrorTurn whose fresh default
    // is 1. The stored value is taken from 158, 160 and 162 onwards.
    struct Case {
        int nVersion;
        int bMirrorTurn, nDistanceUnit, bKeepFacing, bNoMoveAnime;
    } const cases[] = {
        {157, 0, 0, 0, 0},
        {158, 1, 0, 0, 0},
        {160, 1, 1, 0, 0},
        {162, 1, 1, 1, 1},
        {410, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        cEdMove written;
        // The written block holds 1 in each upgraded field, and m_bMirrorTurn is already 1 by
        // default. A 1 read back means the field came from the file; a 0 means the loader supplied
        // it.
        written.m_nDistanceUnit = written.m_bKeepFacing = written.m_bNoMoveAnime = 1;
        // A negative speed checks that a field present in every version comes through with its
        // sign.
        written.m_nSpeed = -33;
        const cEdMove read = ReadBackFromVersion(written, c.nVersion);
        EXPECT_EQ(read.m_bMirrorTurn, c.bMirrorTurn) << c.nVersion;
        EXPECT_EQ(read.m_nDistanceUnit, c.nDistanceUnit) << c.nVersion;
        EXPECT_EQ(read.m_bKeepFacing, c.bKeepFacing) << c.nVersion;
        EXPECT_EQ(read.m_bNoMoveAnime, c.bNoMoveAnime) << c.nVersion;
        EXPECT_EQ(read.m_nSpeed, -33) << c.nVersion;
    }
}

TEST_F(ActionRecords, ShotBlockKeepsTheFileOrderOfItsFields)
{
    // Writing resets an m_nEffect that is not below the effect table's size to 0 (see the
    // validation test below). The table is grown to 100 so the value 48 of that field survives the
    // round trip.
    g_Database.m_vEffect.resize(100);
    const Bytes bytes = NumberedFields(kShotWidths);
    cEdShot shot;
    ASSERT_EQ(LoadRecordBytes(shot, 410, bytes), 1);
    // A -3 entry is one numbered field written as three shorts. The group at field 3 therefore
    // reads 3 in its last element, and the group at field 27 gives m_anMoveParam[1] == 27.
    EXPECT_EQ(shot.m_anFormParam[2], 3);
    EXPECT_EQ(shot.m_nScale, 24);
    EXPECT_EQ(shot.m_anMoveParam[1], 27);
    EXPECT_EQ(shot.m_nRange, 34);
    EXPECT_EQ(shot.m_bRange, 35);
    EXPECT_EQ(shot.m_nPower, 45);
    EXPECT_EQ(shot.m_nImpact, 47);
    EXPECT_EQ(shot.m_nEffect, 48);
    EXPECT_EQ(shot.m_bFailOnPlayer, 52);
    EXPECT_EQ(shot.m_bFailOnEnemy, 53);
    EXPECT_EQ(shot.m_nSummonSrc, 54);
    EXPECT_EQ(shot.m_nSummonIdx, 55);
    EXPECT_EQ(shot.m_bFaceOpposite, 58);
    EXPECT_EQ(RecordBytes(shot), bytes);

    // Blocks differing only in a later parameter value are different blocks.
    cEdShot other = shot;
    EXPECT_TRUE(other == shot);
    // Changing only a later array element must make the blocks compare unequal, so equality looks
    // past the first element of each parameter array.
    other.m_anFormParam[2] = 0;
    EXPECT_FALSE(other == shot);
    other = shot;
    other.m_anMoveParam[1] = 0;
    EXPECT_FALSE(other == shot);
}

TEST_F(ActionRecords, ShotBlockUpgradesAndValidation)
{
    // Each row has the version, move type, stored scroll sync, then the expected scroll sync,
    // fail-on-enemy, acceleration and mirror-turn flags. Before 211, m_bFailOnEnemy reads 1
    // although 0 was written, and acceleration survives only from 213. m_bMirrorTurn reads 0 at
    // 157 and 1 from 196. A stored scroll sync of 1 on type 8 reads 0 at 211 but is kept at 212.
    struct Case {
        int nVersion;
        int nMoveType;
        int bScrollSyncStored;
        int bScrollSync, bFailOnEnemy, bAccel, bMirrorTurn;
    } const cases[] = {
        {157, 5, 0, 1, 1, 0, 0},
        {196, 4, 0, 1, 1, 0, 1},
        {211, 7, 0, 1, 0, 0, 1},  // registered from 211, then overwritten by the rule below 212
        {211, 8, 1, 0, 0, 0, 1},
        {212, 8, 1, 1, 0, 0, 1},
        {213, 1, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        cEdShot written;
        written.m_nMoveType = static_cast<BYTE>(c.nMoveType);
        written.m_bScrollSync = static_cast<BYTE>(c.bScrollSyncStored);
        // The written values (fail-on-player 1, fail-on-enemy 0, acceleration on with amount 5)
        // are chosen so that each upgrade step that overrides one of them shows up as a difference
        // on read.
        written.m_bFailOnPlayer = 1;
        written.m_bFailOnEnemy = 0;
        written.m_bAccel = 1;
        written.m_nAccel = 5;
        const cEdShot read = ReadBackFromVersion(written, c.nVersion);
        EXPECT_EQ(read.m_bScrollSync, c.bScrollSync) << c.nVersion;
        EXPECT_EQ(read.m_bFailOnEnemy, c.bFailOnEnemy) << c.nVersion;
        EXPECT_EQ(read.m_bAccel, c.bAccel) << c.nVersion;
        // Wherever the loader clears m_bAccel, it also clears the amount m_nAccel to 0.
        EXPECT_EQ(read.m_nAccel, c.bAccel ? 5 : 0) << c.nVersion;
        EXPECT_EQ(read.m_bMirrorTurn, c.bMirrorTurn) << c.nVersion;
    }

    // Writing validates the block in place. Scales 0, 0x80 and 0xFF all become 1, and an effect
    // index equal to the table's size (one past its last entry) becomes 0.
    for (BYTE nScale : {0, 0x80, 0xFF}) {
        cEdShot shot;
        shot.m_nScale = nScale;
        shot.m_nEffect = static_cast<short>(g_Database.m_vEffect.size());
        RecordBytes(shot);
        EXPECT_EQ(shot.m_nScale, 1);
        EXPECT_EQ(shot.m_nEffect, 0);
    }
}

TEST_F(ActionRecords, ConditionLayoutsOfOlderVersions)
{
    // Version 100: two 16-bit values after the value, consumed and dropped.
    const Bytes v100 = ByteWriter().Int(7).Byte(3).Int(-7).Short(11).Short(12).Byte(2).Byte(9).Byte(4).Int(0).Get();
    // The version-100 bytes are a leading int, kind 3, value -7, two shorts the loader skips, then
    // compare 2, percent 9, shape 4 and a trailing int. m_nRandMin and m_nVar are absent from this
    // form and read as 0.
    cEdCond old;
    ASSERT_EQ(LoadRecordBytes(old, 100, v100), 1);
    EXPECT_EQ(old.m_nKind, 3);
    EXPECT_EQ(old.m_nValue, -7);
    EXPECT_EQ(old.m_nRandMin, 0);
    EXPECT_EQ(old.m_nVar, 0);
    EXPECT_EQ(old.m_nCompare, 2);
    EXPECT_EQ(old.m_bPercent, 9);
    EXPECT_EQ(old.m_nShape, 4);

    // Version 42 has no percent byte: the next byte is the shape.
    const Bytes v42 = ByteWriter().Int(6).Byte(7).Int(1).Short(0).Short(0).Byte(1).Byte(6).Int(0).Get();
    // This form is one byte shorter than version 100's, so the reader must take the shape from the
    // byte right after compare. m_bPercent keeps 0.
    cEdCond older;
    ASSERT_EQ(LoadRecordBytes(older, 42, v42), 1);
    EXPECT_EQ(older.m_nShape, 6);
    EXPECT_EQ(older.m_bPercent, 0);
}

TEST_F(ActionRecords, ConditionUpgradesRenumberKindsAndStates)
{
    // Each row writes a condition, reads it as the given version, and expects kind, left-hand
    // state and compare. At 150 a character state 12 becomes 14, at 180 state 7 becomes 8, at 205
    // state 6 becomes 7, and at 210 it stays 6. Kind 5 read at 150 turns into kind 7.
    struct Case {
        int nVersion;
        int nKind, nLeftType, nLeftWhose, nLeftState, nCompare;
        int nKindRead, nLeftStateRead, nCompareRead;
    } const cases[] = {
        {150, 4, 0, 0, 12, 0, 4, 14, 0},  // both renumberings of the state table
        {150, 4, 0, 2, 12, 0, 4, 12, 0},  // system states are not renumbered
        {150, 4, 1, 0, 12, 0, 4, 12, 0},  // a variable on the left
        {180, 4, 0, 1, 7, 0, 4, 8, 0},    // only the renumbering of 203
        {150, 5, 0, 0, 9, 0, 7, 9, 0},    // kind 5 became the distance condition
        {160, 6, 0, 0, 2, 1, 6, 2, 0},    // "on a block" toggles its comparison
        {161, 6, 0, 0, 2, 1, 6, 2, 1},
        {205, 5, 0, 0, 6, 0, 5, 7, 0},
        {210, 5, 0, 0, 6, 0, 5, 6, 0},
    };
    for (const Case& c : cases) {
        cEdCond written;
        written.m_nKind = static_cast<BYTE>(c.nKind);
        written.m_nLeftType = static_cast<BYTE>(c.nLeftType);
        written.m_nLeftWhose = static_cast<BYTE>(c.nLeftWhose);
        written.m_nLeftState = static_cast<BYTE>(c.nLeftState);
        written.m_nCompare = static_cast<BYTE>(c.nCompare);
        const cEdCond read = ReadBackFromVersion(written, c.nVersion);
        EXPECT_EQ(read.m_nKind, c.nKindRead) << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(read.m_nLeftState, c.nLeftStateRead) << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(read.m_nCompare, c.nCompareRead) << c.nVersion << " kind " << c.nKind;
    }
}

TEST_F(ActionRecords, KeyConditionRoundTripAndShortKeyLists)
{
    cEdKeyCond key;
    key.m_vKey[1] = 1;
    key.m_vKey[18] = 2;
    key.m_nPressMin = 3;
    key.m_nPressMax = 999;
    key.m_bPressEndless = 1;
    key.m_nJudge = 2;
    const Bytes bytes = RecordBytes(key);
    // The size is a leading int, 7 bytes of fields, an int, the key count int, and one byte for
    // each of the 19 keys. A round trip must then give an equal block.
    EXPECT_EQ(bytes.size(), 4u + 7 + 4 + 4 + 19);
    cEdKeyCond read;
    ASSERT_EQ(LoadRecordBytes(read, 410, bytes), 1);
    EXPECT_TRUE(read == key);

    // A damaged list of three keys keeps them and gets the other keys untested.
    const Bytes shortList = ByteWriter().Int(5).Byte(0).Short(1).Short(2).Byte(0).Byte(0).Int(0).Int(3).Byte(2).Byte(1).Byte(2).Get();
    // The stored count is 3, followed by three key bytes. The loader keeps them and pads the list
    // to 19, giving 0 to each added key, so m_vKey[2] is the third stored byte, 2.
    ASSERT_EQ(LoadRecordBytes(read, 410, shortList), 1);
    ASSERT_EQ(read.m_vKey.size(), 19u);
    EXPECT_EQ(read.m_vKey[2], 2);
    EXPECT_EQ(read.m_vKey[3], 0);
}

TEST_F(ActionRecords, FlowLayoutAndTriggerUpgrades)
{
    cEdFlow fresh;
    // These are the exact bytes of a default flow: a leading 8, eight field bytes of which only
    // the seventh is nonzero (3), and four zero ints.
    EXPECT_EQ(RecordBytes(fresh), ByteWriter().Int(8).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0).Byte(3).Byte(0)
                                      .Int(0).Int(0).Int(0).Int(0).Get());

    // Each row gives version, trigger and group as written, then as read. At 131, triggers 11 and
    // 10 become 14 and 12 and the group is cleared to 0. At 132, trigger 11 becomes 13. At 163,
    // trigger 5 becomes 7 while 0 stays. From 164 on, both values are kept.
    struct Case {
        int nVersion, nTrigger, nGroup, nTriggerRead, nGroupRead;
    } const cases[] = {
        {131, 11, 4, 14, 0}, {131, 10, 4, 12, 0}, {132, 11, 4, 13, 0},
        {163, 5, 3, 7, 3},   {162, 0, 3, 0, 3},   {164, 5, 3, 5, 3},
    };
    for (const Case& c : cases) {
        cEdFlow written;
        written.m_nTrigger = static_cast<BYTE>(c.nTrigger);
        written.m_nGroup = static_cast<BYTE>(c.nGroup);
        const cEdFlow read = ReadBackFromVersion(written, c.nVersion);
        EXPECT_EQ(read.m_nTrigger, c.nTriggerRead) << c.nVersion << " trigger " << c.nTrigger;
        EXPECT_EQ(read.m_nGroup, c.nGroupRead) << c.nVersion << " trigger " << c.nTrigger;
    }
}

TEST_F(ActionRecords, VocabularyLookupsOutsideTheirTablesGiveTheNoneRow)
{
    // TableText returns the row at an index inside the table and an empty string outside it. Index
    // 19 still yields text, while 20 and -1 yield the empty string.
    EXPECT_STREQ(TableText(g_apszTriggers, kTriggerCount, 19), "なし（フローの操作コマンドで実行）");
    EXPECT_STREQ(TableText(g_apszTriggers, kTriggerCount, 20), "");
    EXPECT_STREQ(TableText(g_apszCondKinds, kCondKindCount, -1), "");
    EXPECT_STREQ(TableText(g_apszDirections, kDirectionCount, 12), "入力方向");
    // InputDirectionRow turns a direction number and a flag into a row of g_apszDirections.
    // Direction 0 gives different rows for true and false, and 19 still lands on a valid row.
    EXPECT_STREQ(g_apszDirections[InputDirectionRow(0, true)], "右");
    EXPECT_STREQ(g_apszDirections[InputDirectionRow(0, false)], "左");
    EXPECT_STREQ(g_apszDirections[InputDirectionRow(6, true)], "左下");
    EXPECT_STREQ(g_apszDirections[InputDirectionRow(3, false)], "上");
    EXPECT_STREQ(g_apszDirections[InputDirectionRow(19, false)], "左");
    EXPECT_STREQ(GetFormationParam(3, 1).pszLabel, "列の数");
    // A descriptor asked for an unknown formation, move type or command kind comes back as an
    // empty row. For a command kind, that row also has a parameter count of 0.
    EXPECT_STREQ(GetFormationParam(6, 0).pszLabel, "");
    EXPECT_EQ(GetMoveTypeParam(8, 0).nDefault, 4);
    EXPECT_STREQ(GetMoveTypeParam(255, 0).pszLabel, "");
    EXPECT_STREQ(GetCommandKind(0, 36).pszName, "コードの実行");
    EXPECT_STREQ(GetCommandKind(0, 37).pszName, "");
    EXPECT_EQ(GetCommandKind(0, 37).nParamCount, 0);
    EXPECT_STREQ(GetCommandKind(1, 1).pszName, "フローの変更");
    EXPECT_STREQ(GetCommandKind(1, 9).pszName, "アイテムの取得");
    EXPECT_STREQ(GetCommandKind(1, 22).pszName, "");
}
