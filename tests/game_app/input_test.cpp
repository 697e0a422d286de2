#include <gtest/gtest.h>

#include <vector>

#include "file_bytes.h"
#include "input.h"
#include "temp_folder.h"

namespace {

TEST(Input, RepeatPassesAHeldDirectionOnFrames1_19_25_31)
{
    cInputState input;
    input.SetRepeat(18, 6);
    std::vector<int> passed;
    for (int nFrame = 1; nFrame <= 31; ++nFrame) {
        input.m_nDir = kDirLeft | kDirUp;
        input.RepeatKeys();
        if (input.m_nDir == (kDirLeft | kDirUp)) passed.push_back(nFrame);
        else EXPECT_EQ(input.m_nDir, 0) << nFrame;
    }
    EXPECT_EQ(passed, (std::vector<int>{1, 19, 25, 31}));
    // Let go and press again: passed at once.
    input.m_nDir = 0;
    input.RepeatKeys();
    input.m_nDir = kDirRight;
    input.RepeatKeys();
    EXPECT_EQ(input.m_nDir, kDirRight);
}

TEST(Input, LatchPassesAPressOnceAndIgnoresASecondButtonUntilAllAreReleased)
{
    cInputState input;
    const WORD frames[] = {1, 1, 3, 2, 0, 2};
    const WORD expected[] = {1, 0, 0, 0, 0, 2};
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); ++i) {
        input.m_nButtons = frames[i];
        input.LatchButtons(0);
        EXPECT_EQ(input.m_nButtons, expected[i]) << i;
    }
    // Buttons outside the mask pass untouched.
    input.m_nButtons = 0;
    input.LatchButtons(0);
    input.m_nButtons = 4 | 1;
    input.LatchButtons(3);
    EXPECT_EQ(input.m_nButtons, 5);
    input.m_nButtons = 4 | 1;
    input.LatchButtons(3);
    EXPECT_EQ(input.m_nButtons, 4);
}

TEST(Input, KeyConfigurationFileShortFileAndDefaults)
{
    TempFolder folder;
    KEYCONFIG config;
    SetDefaultKeyConfig(&config);
    EXPECT_EQ(config.aKeys[0].wCode, VK_LEFT);
    EXPECT_EQ(config.aKeys[4].wCode, 'Z');
    EXPECT_EQ(config.aKeys[11].wCode, 'F');
    EXPECT_EQ(config.aKeys[11].nDevice, 8);
    EXPECT_EQ(config.nCount, 12);
    EXPECT_EQ(config.nJoysticks, 1);
    EXPECT_EQ(config.bUseConfig, 0);

    EXPECT_EQ(ReadKeyConfig((folder / "none.dat").c_str(), &config), 0);
    // A short file is taken as far as it goes; the rest stays.
    WriteAllBytes(folder / "KeyConfig.dat", ByteWriter().Int(0).Short(0x400).Short(0).Get());
    EXPECT_EQ(ReadKeyConfig((folder / "KeyConfig.dat").c_str(), &config), 1);
    EXPECT_EQ(config.aKeys[0].nDevice, 0);
    EXPECT_EQ(config.aKeys[0].wCode, 0x400);
    EXPECT_EQ(config.aKeys[1].wCode, VK_RIGHT);
    EXPECT_EQ(config.nCount, 12);
}

TEST(Input, JoystickAxisCodes)
{
    JOYINFOEX info = {};
    info.dwXpos = 10000;
    info.dwYpos = 55535;
    EXPECT_TRUE(TestJoyAxis(&info, 0x100));
    EXPECT_FALSE(TestJoyAxis(&info, 0x200));
    EXPECT_FALSE(TestJoyAxis(&info, 0x400));
    EXPECT_TRUE(TestJoyAxis(&info, 0x800));
    info.dwXpos = 10001;
    EXPECT_FALSE(TestJoyAxis(&info, 0x100));
    EXPECT_FALSE(TestJoyAxis(&info, 0x1000));
}

}  // namespace
