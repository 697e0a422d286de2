/*
 * Checks the project options record: what a new one holds, the exact bytes it writes now, and how
 * files of older versions load into it. OldPrjOptionFile builds such an older body by setting
 * g_nAppVersion to that version for the write, then appending by hand the blocks that version
 * stored, and each test loads it through LoadRecordBytes with the same version word. Fields a
 * version did not store are set to values other than their defaults, so a loaded default shows
 * they were not read. The ProjectStateTest fixture puts the global records back after each test.
 */
#include <gtest/gtest.h>

#include "project_state.h"
#include "record_bytes.h"
#include "windowpos.h"

namespace {

// A project options file as a build of nVersion wrote it: the generic part in that layout,
// the default entries (from 120), the window placements (71 to 129) and the flag vectors
// that version stored.
Bytes OldPrjOptionFile(cEdPrjOption& o, int nVersion)
{
    TempFolder folder;
    const std::string path = folder / "old.dat";
    // g_nAppVersion decides the layout the write uses, so it is swapped for the write and put back
    // once the file is closed.
    const int nAppVersion = g_nAppVersion;
    g_nAppVersion = nVersion;
    cFileWriter file;
    file.Open(path.c_str());
    // The qualified call runs the base cRecord::Write and not a cEdPrjOption override, so the
    // version-dependent blocks below are written here to match nVersion.
    o.cRecord::Write(file);
    if (nVersion >= 120) {
        o.m_DefaultBlock.Write(file);
        o.m_DefaultChara.Write(file);
        o.m_DefaultItem.Write(file);
    }
    if (nVersion >= 71 && nVersion < 130) {
        // Eleven placements, each with its own position, for versions 71 to 129 only.
        for (int i = 0; i < 11; ++i) {
            cEdWindowPos pos;
            pos.Set(i, i, 100, 100);
            pos.Write(file);
        }
    }
    for (int s = 0; s < kInheritSettingCount; ++s) {
        // Common-to-placed vectors are written only from 70, the other settings' from 50: version
        // 60 writes the stage and stage-to-placed vectors, version 50 writes both of them, version
        // 49 writes none.
        if (s == kInheritCommonToPlaced ? nVersion < 70 : nVersion < 50) continue;
        for (int k = 0; k < kEntryKindCount; ++k) o.InheritFlags(s, k).Write(file);
    }
    file.Close();
    g_nAppVersion = nAppVersion;
    const Bytes all = ReadAllBytes(path);
    // The first four bytes are dropped to leave a body; LoadRecordBytes puts the version word back
    // in front.
    return Bytes(all.begin() + 4, all.end());
}

// The indices of the set flags, so a flag vector can be compared as a short list: {0, 1, 0, 1}
// gives {1, 3}.
std::vector<int> SetFlags(const cVector<BYTE>& flags)
{
    std::vector<int> set;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) set.push_back(static_cast<int>(i));
    }
    return set;
}

}  // namespace

class ProjectOptions : public ProjectStateTest {};

TEST_F(ProjectOptions, NewOptionsAndTheirFileForm)
{
    cEdPrjOption o;
    EXPECT_EQ(o.m_DefaultBlock.m_nGraphic, 1);
    EXPECT_EQ(o.m_DefaultChara.m_nGraphic, 1);
    EXPECT_EQ(o.m_DefaultItem.m_nGraphic, 1);
    EXPECT_EQ(SetFlags(o.InheritFlags(kInheritStage, kEntryChara)), std::vector<int>());
    const cVector<BYTE>& chara = o.InheritFlags(kInheritCommonToPlaced, kEntryChara);
    ASSERT_EQ(chara.size(), 37u);
    // Of the 37 chara flags only 4, 5, 33 and 35 start clear.
    for (size_t i = 0; i < 37; ++i) EXPECT_EQ(chara[i], (i == 4 || i == 5 || i == 33 || i == 35) ? 0 : 1) << i;
    EXPECT_EQ(o.InheritFlags(kInheritStageToPlaced, kEntryItem), o.InheritFlags(kInheritCommonToPlaced, kEntryItem));
    EXPECT_EQ(o.InheritFlags(kInheritCommonToPlaced, kEntryBlock).size(), 11u);
    EXPECT_EQ(o.InheritFlags(kInheritCommonToPlaced, kEntryBlock)[1], 0);

    o.m_strGamePath = "Game.exe";
    o.m_nOldStageFile = 2;
    ByteWriter expected;
    // Five fields: the three source arrays, the find flag and the old-file handling.
    expected.Int(5).Int(0).Int(0).Int(0).Int(1).Int(1).Int(1).Int(2).Int(2).Int(2).Int(1).Int(2).Int(1).Str("Game.exe");
    // The three default entries follow in their own record form.
    expected.Raw(RecordBytes(o.m_DefaultBlock)).Raw(RecordBytes(o.m_DefaultChara)).Raw(RecordBytes(o.m_DefaultItem));
    // Each flag vector is written as its count followed by one byte per flag.
    for (const cVector<BYTE>& flags : o.m_vbInherit) {
        expected.Int(flags.GetSize());
        for (BYTE b : flags) expected.Byte(b);
    }
    const Bytes bytes = RecordBytes(o);
    EXPECT_EQ(bytes, expected.Get());

    cEdPrjOption read;
    // A path other than "" before the load, so the round trip shows the path was read from the
    // file.
    read.m_strGamePath = "x";
    ASSERT_EQ(LoadRecordBytes(read, 410, bytes), 1);
    EXPECT_EQ(RecordBytes(read), bytes);
}

TEST_F(ProjectOptions, Version87InsertsTheNewGroupsInOrder)
{
    cEdPrjOption old;
    for (int s = 0; s < kInheritSettingCount; ++s) {
        // Every flag starts clear, so each set flag after the load can only come from the
        // conversion of a version-87 file.
        old.InheritFlags(s, kEntryBlock).assign(10, 0);
        old.InheritFlags(s, kEntryChara).assign(37, 0);
        old.InheritFlags(s, kEntryItem).assign(12, 0);
    }
    // Set to 2 although the load must give 0, showing the value is not taken from a file this old.
    old.m_nOldStageFile = 2;
    cEdPrjOption o;
    // Version 87 is below 120, so the file holds no default entries, but it does hold the window
    // placements and every flag vector.
    ASSERT_EQ(LoadRecordBytes(o, 87, OldPrjOptionFile(old, 87)), 1);
    for (int s : {kInheritCommonToPlaced, kInheritStageToPlaced}) {
        // Only the two placed settings get set flags from the conversion; the stage setting's
        // vectors grow to 11 and 13 entries with nothing set.
        EXPECT_EQ(SetFlags(o.InheritFlags(s, kEntryBlock)), std::vector<int>({5})) << s;
        EXPECT_EQ(SetFlags(o.InheritFlags(s, kEntryChara)), std::vector<int>({3, 15, 21, 25, 29})) << s;
        EXPECT_EQ(SetFlags(o.InheritFlags(s, kEntryItem)), std::vector<int>({7})) << s;
    }
    for (int k = 0; k < kEntryKindCount; ++k) EXPECT_EQ(SetFlags(o.InheritFlags(kInheritStage, k)), std::vector<int>()) << k;
    EXPECT_EQ(o.InheritFlags(kInheritStage, kEntryBlock).size(), 11u);
    EXPECT_EQ(o.InheritFlags(kInheritStage, kEntryItem).size(), 13u);
    EXPECT_EQ(o.m_nOldStageFile, 0);
    // The default entries came from the default constructor: version 87 has none stored.
    EXPECT_EQ(o.m_DefaultChara.m_nGraphic, 1);
}

TEST_F(ProjectOptions, OlderFilesWithoutSomeSourcesOrVectorsKeepTheDefaults)
{
    cEdPrjOption old;
    for (int k = 0; k < kEntryKindCount; ++k) {
        // Each source is given a value other than its default, so a loaded value equal to the
        // default marks a source that version did not store.
        old.InheritSrc(kInheritStage, k) = 1;
        old.InheritSrc(kInheritCommonToPlaced, k) = 0;
        old.InheritSrc(kInheritStageToPlaced, k) = 0;
    }
    old.m_bFindGame = 0;
    old.m_strGamePath = "old\\Game.exe";

    cEdPrjOption v60;
    ASSERT_EQ(LoadRecordBytes(v60, 60, OldPrjOptionFile(old, 60)), 1);
    EXPECT_EQ(v60.InheritSrc(kInheritStage, kEntryChara), 1);
    // The common-to-placed sources need version 70, so at 60 they keep their default of 1.
    EXPECT_EQ(v60.InheritSrc(kInheritCommonToPlaced, kEntryChara), 1);  // needs 70
    EXPECT_EQ(v60.InheritSrc(kInheritStageToPlaced, kEntryChara), 0);
    EXPECT_EQ(v60.InheritFlags(kInheritCommonToPlaced, kEntryBlock), cEdPrjOption().InheritFlags(kInheritCommonToPlaced, kEntryBlock));
    EXPECT_EQ(v60.InheritFlags(kInheritCommonToPlaced, kEntryChara).size(), 37u);
    EXPECT_STREQ(v60.m_strGamePath.GetStr(), "old\\Game.exe");
    EXPECT_EQ(v60.m_bFindGame, 0);

    cEdPrjOption v50;
    ASSERT_EQ(LoadRecordBytes(v50, 50, OldPrjOptionFile(old, 50)), 1);
    // At 50 neither the stage nor the stage-to-placed sources are read; they keep their defaults 0
    // and 2, though the flag vectors are stored.
    EXPECT_EQ(v50.InheritSrc(kInheritStage, kEntryBlock), 0);
    EXPECT_EQ(v50.InheritSrc(kInheritStageToPlaced, kEntryItem), 2);

    // Files from 120 to 129 hold the default entries and eleven window placements.
    old.m_DefaultItem.m_strName = "既定";
    // Written with all 13 flags set, yet read back at 125 with none set.
    old.m_DefaultItem.m_bbInherit.assign(13, 1);
    old.m_nOldStageFile = 1;
    cEdPrjOption v125;
    // The file holds 1 and the reader held 2 before loading; the 0 afterwards shows the load
    // resets a field the version does not store.
    v125.m_nOldStageFile = 2;
    ASSERT_EQ(LoadRecordBytes(v125, 125, OldPrjOptionFile(old, 125)), 1);
    EXPECT_STREQ(v125.m_DefaultItem.m_strName.GetStr(), "既定");
    EXPECT_EQ(SetFlags(v125.m_DefaultItem.m_bbInherit), std::vector<int>());
    EXPECT_STREQ(v125.m_strGamePath.GetStr(), "old\\Game.exe");
    EXPECT_EQ(v125.m_nOldStageFile, 0);  // not stored before 142
    EXPECT_EQ(v125.InheritFlags(kInheritStageToPlaced, kEntryChara).size(), 37u);
}

TEST_F(ProjectOptions, WindowPlacementsByVersionAndClamped)
{
    cEdWindowPos pos;
    pos.Set(10, 20, 300, 200);
    pos.m_bVisible = 0;
    struct Case {
        // Version 71 reads placements but not their valid flag; the visible flag is read only from
        // 122, so 121 keeps 1 while 122 reads the written 0.
        int nVersion, bValid, bVisible;
    } const cases[] = {{71, 0, 1}, {72, 1, 1}, {121, 1, 1}, {122, 1, 0}};
    for (const Case& c : cases) {
        const cEdWindowPos read = ReadBackFromVersion(pos, c.nVersion);
        EXPECT_EQ(read.m_bValid, c.bValid) << c.nVersion;
        EXPECT_EQ(read.m_bVisible, c.bVisible) << c.nVersion;
        EXPECT_EQ(read.m_nX, 10) << c.nVersion;
        EXPECT_EQ(read.m_nHeight, 200) << c.nVersion;
    }
    // Out-of-range positions written at the current version come back limited to the screen: x -5
    // becomes 0, y 5000 the full-screen height.
    pos.Set(-5, 5000, 300, 200);
    const cEdWindowPos clamped = ReadBackFromVersion(pos, 410);
    EXPECT_EQ(clamped.m_nX, 0);
    EXPECT_EQ(clamped.m_nY, GetSystemMetrics(SM_CYFULLSCREEN));
}
