/*
 * Checks that cEditConfig records round trip through RecordBytes and LoadRecordBytes, and that
 * older record versions load with defaults for the fields they lack. Writing a config also changes
 * it: some palette windows share their visible flag, so RecordBytes copies flags between windows,
 * as the first case observes before loading.
 */
#include <gtest/gtest.h>

#include "editconfig.h"
#include "record_bytes.h"

TEST(EditorSettings, RoundTripKeepsPlacementsAndSharesTheVisibleFlags)
{
    cEditConfig config;
    config.m_strLastStagePath = "data\\stg4\\a.stg4_410";
    config.m_aWindowPos[kWndStageEdit].Set(10, 20, 300, 200);
    config.m_aWindowPos[kWndStageBlockPalette].m_bVisible = 1;
    config.m_aWindowPos[kWndStageCharaPalette].m_bVisible = 0;
    config.m_aWindowPos[kWndCommonBlockPalette].m_bVisible = 0;
    const Bytes bytes = RecordBytes(config);
    // Writing set the stage chara palette's flag from 0 to 1, matching the stage block palette. It
    // also left the common item palette at 0, matching the common block palette.
    EXPECT_EQ(config.m_aWindowPos[kWndStageCharaPalette].m_bVisible, 1);
    EXPECT_EQ(config.m_aWindowPos[kWndCommonItemPalette].m_bVisible, 0);

    cEditConfig loaded;
    ASSERT_EQ(LoadRecordBytes(loaded, 410, bytes), 1);
    EXPECT_STREQ(loaded.m_strLastStagePath.GetStr(), "data\\stg4\\a.stg4_410");
    EXPECT_EQ(loaded.m_aWindowPos[kWndStageEdit].m_bValid, 1);
    EXPECT_EQ(loaded.m_aWindowPos[kWndStageEdit].m_nWidth, 300);
    // The loaded config re-serialises to the same bytes, so no field is lost or reordered.
    EXPECT_EQ(RecordBytes(loaded), bytes);
}

TEST(EditorSettings, OldFilesKeepTheDefaultsTheyLack)
{
    // Version 120: twelve ints, the discarded string, the last stage path, the output folder.
    ByteWriter v120;
    // Same layout as NumberedFields: a field count of 12, the fields, a string count of 3, then
    // the strings.
    v120.Int(12);
    for (int n : {2, 1, 0, 1, 1, 1, 1, 5, 1, 3, 4, 0}) v120.Int(n);
    v120.Int(3).Str("old").Str("data\\stg4\\x.stg4_120").Str("out");
    cEditConfig config;
    config.m_nResizeHorzDir = 1;
    ASSERT_EQ(LoadRecordBytes(config, 120, v120.Get()), 1);
    EXPECT_EQ(config.m_nBlockSheetPage, 2);
    // The old ints overwrite fields present in version 120, such as the preset m_nResizeHorzDir of
    // 1 now reading 0. Fields added later keep their defaults: status bar 20, toolbar 28 and the
    // template path.
    EXPECT_EQ(config.m_nResizeHorzDir, 0);
    EXPECT_EQ(config.m_nStatusBarHeight, 20);
    EXPECT_EQ(config.m_nToolbarRowHeight, 28);
    EXPECT_STREQ(config.m_strLastStagePath.GetStr(), "data\\stg4\\x.stg4_120");
    EXPECT_STREQ(config.m_strConvOutputFolder.GetStr(), "out");
    EXPECT_STREQ(config.m_strNewStageTemplate.GetStr(), "data\\stg4\\Default.stg4_***");
    // Version 120 stores no window placements, so every window stays invalid and visible.
    for (const cEdWindowPos& pos : config.m_aWindowPos) {
        EXPECT_EQ(pos.m_bValid, 0);
        EXPECT_EQ(pos.m_bVisible, 1);
    }

    // Version 130 has one more string after the palette file, read and dropped.
    cEditConfig saved;
    // Thirteen ints and five strings, with the fourth string being the one read and dropped.
    Bytes v130 = ByteWriter().Int(13).Int(2).Int(0).Int(0).Int(0).Int(0).Int(1).Int(1).Int(1).Int(0).Int(0).Int(1).Int(15).Int(0)
                     .Int(5).Str("last").Str("tmpl").Str("plt").Str("drop").Str("out").Get();
    // Version 130 does store placements: one default window record per editor window follows the
    // strings.
    for (int i = 0; i < kEditorWindowCount; ++i) v130 = ByteWriter().Raw(v130).Raw(RecordBytes(saved.m_aWindowPos[i])).Get();
    cEditConfig config130;
    ASSERT_EQ(LoadRecordBytes(config130, 130, v130), 1);
    EXPECT_EQ(config130.m_nNewStagePalette, 2);
    EXPECT_STREQ(config130.m_strNewStagePaletteFile.GetStr(), "plt");
    EXPECT_STREQ(config130.m_strConvOutputFolder.GetStr(), "out");
}
