#include <gtest/gtest.h>

#include "file_bytes.h"
#include "option.h"
#include "temp_folder.h"

namespace {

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
    const Bytes damaged[] = {
        Bytes{0x9A, 0x01},
        ByteWriter().Int(410).Int(4).Int(3).Int(0).Int(2).Int(1).Int(1).Int(999999).Get(),
        ByteWriter().Int(410).Int(-4).Get(),
    };
    cOption option;
    EXPECT_FALSE(option.LoadOptions((folder / "none.dat").c_str()));
    for (const Bytes& bytes : damaged) {
        WriteAllBytes(folder / "Option.dat", bytes);
        cOption read;
        EXPECT_FALSE(read.LoadOptions((folder / "Option.dat").c_str()));
        EXPECT_EQ(read.m_nPalette, 0);
        EXPECT_EQ(read.m_bMusic, 1);
        EXPECT_EQ(read.m_nVolume, 7);
        EXPECT_STREQ(read.m_strName.GetStr(), "aaa");
    }
}

}  // namespace
