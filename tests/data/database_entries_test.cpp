/*
 * Pins the file forms of database entries (animations, character and screen effects, effects,
 * pictures, sounds, sword types, cEdBmp_CharaExc, animation sets and BGM) as RecordBytes writes
 * them. It also checks how LoadRecordBytes reads their older versions. Fresh entries are compared
 * byte for byte with ByteWriter sequences. Old-version bytes are loaded, and the defaults, cleared
 * flags and upgrades are then checked. The last test checks that effect parameter descriptors for
 * unknown types fall back to an empty row.
 */
#include <gtest/gtest.h>

#include "anime_db.h"
#include "bitmap_db.h"
#include "effect_db.h"
#include "file_entry.h"
#include "record_bytes.h"

TEST(DatabaseEntries, NewEntriesWriteTheirExactForms)
{
    cEdAnime anime;
    EXPECT_EQ(RecordBytes(anime), ByteWriter()
                                      .Int(3).Short(0).Byte(1).Short(0)
                                      .Int(1).Str("")
                                      .Int(1).Int(3).Int(0).Int(1).Int(0).Int(0)
                                      .Get());
    cEdCharaEffect chara;
    cEdScrEffect screen;
    const Bytes typed = ByteWriter().Int(2).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1).Str("").Get();
    // A fresh cEdCharaEffect and a fresh cEdScrEffect write the same bytes.
    EXPECT_EQ(RecordBytes(chara), typed);
    EXPECT_EQ(RecordBytes(screen), typed);

    cEdEffect effect;
    EXPECT_EQ(RecordBytes(effect), ByteWriter().Int(4).Int(0).Int(32).Int(32).Int(0).Int(2).Str("").Str("").Int(0).Get());

    cEdPicture picture;
    picture.m_strName = "A";
    picture.m_strPath = "bmp\\picture\\a.bmp";
    EXPECT_EQ(RecordBytes(picture), ByteWriter().Int(1).Int(0).Int(2).Str("A").Str("bmp\\picture\\a.bmp").Get());
    cEdSound sound;
    sound.m_strName = "A";
    sound.m_strPath = "bmp\\picture\\a.bmp";
    // A sound with the same name and path writes the same bytes as the picture, so the two share
    // one layout.
    EXPECT_EQ(RecordBytes(sound), RecordBytes(picture));

    cEdSwordType sword;
    ASSERT_EQ(sword.m_vPositions.size(), 1u);
    // The default sword type's single position is written between the three strings and the
    // trailing 0.
    EXPECT_EQ(RecordBytes(sword), ByteWriter()
                                      .Int(1).Int(0).Int(3).Str("").Str("").Str("")
                                      .Int(1).Int(10).Int(0).Int(0).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(1)
                                      .Int(0)
                                      .Get());

    cEdBmp_CharaExc own;
    EXPECT_EQ(RecordBytes(own), ByteWriter().Int(3).Int(0).Int(0).Int(2).Int(2).Str("").Str("").Get());

    cEdAnimeSet set;
    ASSERT_EQ(set.m_vStates.size(), 4u);
    EXPECT_STREQ(set.m_vStates[3].m_strName.GetStr(), "飛行移動");
    // The shift defaults are 4 and 8.
    EXPECT_EQ(set.m_nInvincibleShift, 4);
    EXPECT_EQ(set.m_nBlockShift, 8);
}

TEST(DatabaseEntries, AnimeSetUpgradesNameTheFlyingStates)
{
    auto state = [](const char* pszName) {
        // Each state built here must read back with m_vFrames[0].m_nFrame equal to 7.
        return ByteWriter().Int(0).Int(1).Str(pszName).Int(1).Int(3).Int(7).Int(2).Int(0).Int(0).Get();
    };
    // Version 120: four stored states, the last two renamed.
    cEdAnimeSet set120;
    ASSERT_EQ(LoadRecordBytes(set120, 120, ByteWriter()
                                               .Int(3).Int(1).Int(2).Int(3).Int(1).Str("S")
                                               .Int(4).Raw(state("A")).Raw(state("B")).Raw(state("C")).Raw(state("D"))
                                               .Get()),
              1);
    // At version 120 the third and fourth stored names, C and D, are replaced with fixed names
    // while their frames stay as stored. The fly shift 3 is read from the file.
    const char* const expected[] = {"A", "B", "飛行", "飛行移動"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_STREQ(set120.m_vStates[i].m_strName.GetStr(), expected[i]);
        EXPECT_EQ(set120.m_vStates[i].m_vFrames[0].m_nFrame, 7);
    }
    EXPECT_EQ(set120.m_nFlyShift, 3);

    // Version 118: two states and no fly shift; the set gets four states.
    cEdAnimeSet set118;
    // Version 118 stores no fly shift, so the 9 set beforehand must survive. The two missing
    // states are added with one frame each.
    set118.m_nFlyShift = 9;
    ASSERT_EQ(LoadRecordBytes(set118, 118,
                              ByteWriter().Int(2).Int(1).Int(2).Int(1).Str("S").Int(2).Raw(state("A")).Raw(state("B")).Get()),
              1);
    ASSERT_EQ(set118.m_vStates.size(), 4u);
    EXPECT_STREQ(set118.m_vStates[2].m_strName.GetStr(), "飛行");
    EXPECT_EQ(set118.m_vStates[3].m_vFrames.size(), 1u);
    EXPECT_EQ(set118.m_nFlyShift, 9);

    // A current file with too few states (damaged) still gives four.
    cEdAnimeSet damaged;
    // Even at the current version, a single stored state is padded to four, and state 1 gets its
    // default name.
    ASSERT_EQ(LoadRecordBytes(damaged, 410, ByteWriter().Int(3).Int(1).Int(2).Int(3).Int(1).Str("S").Int(1).Raw(state("A")).Get()),
              1);
    ASSERT_EQ(damaged.m_vStates.size(), 4u);
    EXPECT_STREQ(damaged.m_vStates[1].m_strName.GetStr(), "立ち移動");
}

TEST(DatabaseEntries, OlderFilesKeepDefaultsAndClearTheSameAsFileFlag)
{
    cEdAnime anime;
    // Version 54 stores no sample kind or frames, so m_nSampleKind keeps its default 1 and the
    // frame list stays empty.
    ASSERT_EQ(LoadRecordBytes(anime, 54, ByteWriter().Int(0).Int(1).Str("old").Int(0).Get()), 1);
    EXPECT_EQ(anime.m_nSampleKind, 1);
    EXPECT_TRUE(anime.m_vFrames.empty());

    cEdBmp_CharaExc own;
    // At version 152 the stored flag 1 is cleared to 0, and the giant fields keep their defaults,
    // 0 and 2.
    ASSERT_EQ(LoadRecordBytes(own, 152, ByteWriter().Int(1).Int(1).Int(2).Str("n").Str("p").Get()), 1);
    EXPECT_EQ(own.m_bSameAsFile, 0);
    EXPECT_EQ(own.m_bGiant, 0);
    EXPECT_EQ(own.m_nGiantScale, 2);

    cEdSwordType sword;
    // Each version-137 position is ten ints. It must read as offset X 5, direction 2, flip X 1,
    // flip Y 0 and time 9.
    const Bytes oldPosition = ByteWriter().Int(8).Int(5).Int(6).Int(2).Int(1).Int(2).Int(3).Int(4).Int(9).Int(0).Get();
    ASSERT_EQ(LoadRecordBytes(sword, 137,
                              ByteWriter().Int(0).Int(3).Str("s").Str("l").Str("r").Int(2).Raw(oldPosition).Raw(oldPosition).Get()),
              1);
    ASSERT_EQ(sword.m_vPositions.size(), 2u);
    for (const cEdSwordPos& position : sword.m_vPositions) {
        EXPECT_EQ(position.m_nOffsetX, 5);
        EXPECT_EQ(position.m_bFlipX, 1);
        EXPECT_EQ(position.m_bFlipY, 0);
        EXPECT_EQ(position.m_nDir, 2);
        EXPECT_EQ(position.m_nTime, 9);
    }

    cEdBgm bgm;
    ASSERT_EQ(LoadRecordBytes(bgm, 152, ByteWriter().Int(1).Int(1).Int(2).Str("b").Str("bgm\\b.ogg").Get()), 1);
    EXPECT_EQ(bgm.m_bSameAsFile, 0);
    // The written form equals the loaded bytes except for the second int, now 0, which is the
    // cleared flag.
    EXPECT_EQ(RecordBytes(bgm), ByteWriter().Int(1).Int(0).Int(2).Str("b").Str("bgm\\b.ogg").Get());

    cEdEffect effect;
    // At version 150 the effect reads width 16 and m_bAllowEnlarge 1.
    ASSERT_EQ(LoadRecordBytes(effect, 150, ByteWriter().Int(3).Int(16).Int(8).Int(1).Int(2).Str("e").Str("p").Int(0).Get()), 1);
    EXPECT_EQ(effect.m_nWidth, 16);
    EXPECT_EQ(effect.m_bAllowEnlarge, 1);
}

TEST(EffectVocabulary, DescriptorTablesFollowTheirTypes)
{
    // Type 0 of both effect kinds has no parameters, so every label is empty.
    for (int i = 0; i < kEffectParamCount; ++i) {
        EXPECT_STREQ(GetCharaEffectParam(0, i).pszLabel, "");
        EXPECT_STREQ(GetScrEffectParam(0, i).pszLabel, "");
    }
    EXPECT_EQ(GetCharaEffectParam(16, 1).nMin, 1);
    EXPECT_EQ(GetCharaEffectParam(16, 1).nMax, 1);
    const short expectedDefaults[kEffectParamCount] = {10, 1, 60, 0, 0};
    // The defaults of screen effect type 13 are checked one parameter at a time against this row.
    for (int i = 0; i < kEffectParamCount; ++i) EXPECT_EQ(GetScrEffectParam(13, i).nDefault, expectedDefaults[i]);
    EXPECT_STREQ(GetScrEffectParam(7, 1).pszLabel, "開始位置(dot)");
    EXPECT_EQ(GetScrEffectParam(1, 3).nMin, -640);

    // A type read from a file outside the table gives the "no effect" row.
    EXPECT_STREQ(GetCharaEffectParam(17, 0).pszLabel, "");
    EXPECT_STREQ(GetScrEffectParam(-1, 0).pszLabel, "");
    EXPECT_STREQ(GetScrEffectParam(1, 5).pszLabel, "");
    EXPECT_STREQ(g_apszCharaEffectNames[15], "ぼかし");
    // Index kScrEffectTypeCount, one past the named types, holds an empty string.
    EXPECT_STREQ(g_apszScrEffectNames[kScrEffectTypeCount], "");
}
