/*
 * Tests the options record and the options screen's entry helpers. The record tests run Save and
 * LoadOptions against files in a TempFolder that each test creates: the defaults and their exact
 * bytes, a read-back, values out of range set back on load, and files that are missing or damaged.
 * The entry tests check the stepping rule that wraps each value within its range, and the text
 * shown for each entry.
 */
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "input.h"
#include "option.h"
#include "option_entries.h"
#include "temp_folder.h"

namespace {

// The whole file that Save writes for a default cOption, compared byte for byte; it ends with the
// default name "aaa" and a zero byte.
const Bytes kDefaultBytes = {0x9A, 0x01, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0,
                             0,    0,    0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 'a', 'a', 'a', 0};

TEST(Option, DefaultsAndTheirFile)
{
    TempFolder folder;
    cOption option;
    EXPECT_EQ(option.m_nPalette, 0);
    EXPECT_EQ(option.m_bMusic, 1);
    EXPECT_EQ(option.m_nVolume, 7);
    EXPECT_EQ(option.m_nRankingMode, 0);
    EXPECT_STREQ(option.m_strName.GetStr(), "aaa");
    // Volume 7 maps to -150. The last test shows that 0 maps to -10000, 10 maps to 0, and an
    // out-of-range 11 maps to the same -150 as the default.
    EXPECT_EQ(VolumeLevel(option.m_nVolume), -150);
    ASSERT_TRUE(option.Save((folder / "Option.dat").c_str()));
    EXPECT_EQ(ReadAllBytes(folder / "Option.dat"), kDefaultBytes);
}

TEST(Option, EmptyNameAndReadBack)
{
    TempFolder folder;
    cOption option;
    option.m_nPalette = 23;
    option.m_bMusic = 0;
    option.m_nVolume = 10;
    option.m_nRankingMode = 3;
    option.m_strName.Set("");
    ASSERT_TRUE(option.Save((folder / "Option.dat").c_str()));
    const Bytes bytes = ReadAllBytes(folder / "Option.dat");
    // With an empty name the file is 32 bytes, 4 fewer than the default file, and byte 28 holds 1
    // where the default file holds 4.
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(bytes[28], 1);
    cOption read;
    ASSERT_TRUE(read.LoadOptions((folder / "Option.dat").c_str()));
    EXPECT_EQ(read.m_nPalette, 23);
    EXPECT_EQ(read.m_bMusic, 0);
    EXPECT_EQ(read.m_nVolume, 10);
    EXPECT_EQ(read.m_nRankingMode, 3);
    EXPECT_STREQ(read.m_strName.GetStr(), "");
}

TEST(Option, OutOfRangeValuesAreSetOnLoad)
{
    TempFolder folder;
    struct Case {
        int nPalette, nMusic, nVolume, nMode;
        int nPaletteOut, nMusicOut, nVolumeOut, nModeOut;
    };
    // The first case is one past each top (palette 0 to 23, music 0 to 1, volume 0 to 10, mode 0
    // to 3) and the second is -1 everywhere. Both come back as the defaults 0, 1, 7 and 0, yet the
    // name "bob" still loads, so an out-of-range field is reset on its own and does not make the
    // file refused.
    for (const Case& c : {Case{24, 5, 11, 4, 0, 1, 7, 0}, Case{-1, -1, -1, -1, 0, 1, 7, 0}}) {
        const Bytes bytes = ByteWriter().Int(300).Int(4).Int(c.nPalette).Int(c.nMusic).Int(c.nVolume).Int(c.nMode)
                                .Int(1).Str("bob").Get();
        WriteAllBytes(folder / "Option.dat", bytes);
        cOption read;
        ASSERT_TRUE(read.LoadOptions((folder / "Option.dat").c_str()));
        EXPECT_EQ(read.m_nPalette, c.nPaletteOut);
        EXPECT_EQ(read.m_bMusic, c.nMusicOut);
        EXPECT_EQ(read.m_nVolume, c.nVolumeOut);
        EXPECT_EQ(read.m_nRankingMode, c.nModeOut);
        EXPECT_STREQ(read.m_strName.GetStr(), "bob");
    }
    EXPECT_EQ(VolumeLevel(0), -10000);
    EXPECT_EQ(VolumeLevel(10), 0);
    EXPECT_EQ(VolumeLevel(11), -150);
}

TEST(Option, MissingOrDamagedFilesKeepTheDefaults)
{
    TempFolder folder;
    // The three damaged files: one cut to two bytes, one whose last field is 999999, and one whose
    // second field is negative.
    const Bytes damaged[] = {
        Bytes{0x9A, 0x01},
        ByteWriter().Int(410).Int(4).Int(3).Int(0).Int(2).Int(1).Int(1).Int(999999).Get(),
        ByteWriter().Int(410).Int(-4).Get(),
    };
    cOption option;
    EXPECT_FALSE(option.LoadOptions((folder / "none.dat").c_str()));
    for (const Bytes& bytes : damaged) {
        WriteAllBytes(folder / "Option.dat", bytes);
        // A fresh cOption for each file, so the defaults checked below show that a refused load
        // leaves no partly read values behind.
        cOption read;
        EXPECT_FALSE(read.LoadOptions((folder / "Option.dat").c_str()));
        EXPECT_EQ(read.m_nPalette, 0);
        EXPECT_EQ(read.m_bMusic, 1);
        EXPECT_EQ(read.m_nVolume, 7);
        EXPECT_STREQ(read.m_strName.GetStr(), "aaa");
    }
}

TEST(OptionEntries, UpAndDownWrapAroundEachEntrysRange)
{
    struct Case {
        int nEntry, nFrom;
        short nKeys;
        int nTo;
    };
    // Up past the top wraps to the minimum and down past the minimum wraps to the top; otherwise
    // each key steps by one, as in palette 5 up to 6 and volume 7 down to 6. With both keys,
    // volume 10 goes up to 0 and then down to 10 again.
    const Case cases[] = {
        {kOptionPalette, 23, kDirUp, 0},   {kOptionPalette, 0, kDirDown, 23}, {kOptionPalette, 5, kDirUp, 6},
        {kOptionMusic, 1, kDirUp, 0},      {kOptionMusic, 0, kDirDown, 1},    {kOptionVolume, 0, kDirDown, 10},
        {kOptionVolume, 10, kDirUp, 0},    {kOptionVolume, 7, kDirDown, 6},   {kOptionRankingMode, 3, kDirUp, 0},
        {kOptionRankingMode, 0, kDirDown, 3},
        // Both in one frame: up first, then down, as the frame tests them.
        {kOptionVolume, 10, kDirUp | kDirDown, 10}, {kOptionVolume, 4, 0, 4},
    };
    for (const Case& c : cases) {
        cOption option;
        const OPTIONVALUE value = OptionValueOf(option, c.nEntry);
        // Only entries that hold a number have a pointer; the name and back entries give null, as
        // checked after the loop.
        ASSERT_NE(value.pnValue, nullptr) << c.nEntry;
        EXPECT_EQ(StepOptionValue(c.nFrom, value.nMin, value.nMax, c.nKeys), c.nTo) << c.nEntry << " " << c.nFrom;
    }
    cOption option;
    EXPECT_EQ(OptionValueOf(option, kOptionName).pnValue, nullptr);
    EXPECT_EQ(OptionValueOf(option, kOptionBack).pnValue, nullptr);
    // The pointer is the address of the option's own field, so a value changed through it lands in
    // the record itself.
    EXPECT_EQ(OptionValueOf(option, kOptionVolume).pnValue, &option.m_nVolume);
}

TEST(OptionEntries, ValueTexts)
{
    cOption option;
    option.m_nPalette = 12;
    option.m_bMusic = 0;
    option.m_nRankingMode = 2;
    option.m_strName.Set("XYZ");
    EXPECT_STREQ(OptionValueText(option, kOptionPalette).GetStr(), "12");
    EXPECT_STREQ(OptionValueText(option, kOptionMusic).GetStr(), "OFF");
    // The volume was not set, so its text is that of the default 7; the back entry has an empty
    // text.
    EXPECT_STREQ(OptionValueText(option, kOptionVolume).GetStr(), "7");
    EXPECT_STREQ(OptionValueText(option, kOptionRankingMode).GetStr(), "自動登録（登録名入力）");
    EXPECT_STREQ(OptionValueText(option, kOptionName).GetStr(), "XYZ");
    EXPECT_STREQ(OptionValueText(option, kOptionBack).GetStr(), "");
    option.m_bMusic = 1;
    option.m_nRankingMode = 3;
    EXPECT_STREQ(OptionValueText(option, kOptionMusic).GetStr(), "ON");
    EXPECT_STREQ(OptionValueText(option, kOptionRankingMode).GetStr(), "自動登録（登録名固定）");
}

}  // namespace
