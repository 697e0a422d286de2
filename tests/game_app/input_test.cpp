#include <gtest/gtest.h>

#include <vector>

#include "file_bytes.h"
#include "input.h"
#include "report_fixture.h"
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

// Key configuration files in a fresh folder, with their report lines.
class KeyConfigFile : public ReportFixture {};

TEST_F(KeyConfigFile, ShortFileAndDefaults)
{
    TempFolder& folder = m_folder;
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
    // A short file is taken as far as it goes into a zeroed record.
    WriteAllBytes(folder / "KeyConfig.dat", ByteWriter().Int(0).Short(0x400).Short(0).Get());
    EXPECT_EQ(ReadKeyConfig((folder / "KeyConfig.dat").c_str(), &config), 1);
    EXPECT_EQ(config.aKeys[0].nDevice, 0);
    EXPECT_EQ(config.aKeys[0].wCode, 0x400);
    EXPECT_EQ(config.aKeys[1].wCode, 0);
    EXPECT_EQ(config.nCount, 4);
    EXPECT_EQ(config.bUseConfig, 0);
}

TEST_F(KeyConfigFile, CountsAreClampedAndUnknownDevicesReported)
{
    TempFolder& folder = m_folder;
    struct Case {
        int nCount, nJoysticks, nDevice;
        int nExpectedCount, nExpectedJoysticks;
        bool bReported;
    };
    const Case cases[] = {
        {12, 1, 8, 12, 1, false}, {4, 0, 8, 4, 0, false}, {13, 1, 8, 12, 1, true}, {3, 1, 8, 4, 1, true},
        {12, 17, 8, 12, 16, true}, {12, -1, 8, 12, 0, true}, {12, 2, 1, 12, 2, false}, {12, 1, 1, 12, 1, true},
        {12, 1, -1, 12, 1, true},
    };
    for (const Case& c : cases) {
        ByteWriter bytes;
        for (int i = 0; i < 12; ++i) bytes.Int(i == 5 ? c.nDevice : 8).Short('A').Short(0);
        bytes.Int(c.nCount).Int(c.nJoysticks).Int(1);
        const std::string path = folder / "KeyConfig.dat";
        WriteAllBytes(path, bytes.Get());
        const size_t nLines = ReportLines().size();
        KEYCONFIG config;
        ASSERT_EQ(ReadKeyConfig(path.c_str(), &config), 1);
        EXPECT_EQ(config.nCount, c.nExpectedCount) << c.nCount;
        EXPECT_EQ(config.nJoysticks, c.nExpectedJoysticks) << c.nJoysticks;
        EXPECT_EQ(config.bUseConfig, 1);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_EQ(lines.size(), nLines + (c.bReported ? 1 : 0)) << c.nCount << " " << c.nJoysticks << " " << c.nDevice;
        if (c.bReported) {
            EXPECT_NE(lines.back().find(path), std::string::npos);
        }
    }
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

namespace {

// Fed devices: the keys held down and the joystick's answer.
std::vector<int> s_keysDown;
bool s_bJoystick = false;
JOYINFOEX s_joystick = {};

BOOL FedKeyDown(int nVirtualKey)
{
    for (int nKey : s_keysDown)
        if (nKey == nVirtualKey) return TRUE;
    return FALSE;
}

MMRESULT WINAPI FedJoystick(UINT, LPJOYINFOEX pInfo)
{
    if (!s_bJoystick) return JOYERR_UNPLUGGED;
    *pInfo = s_joystick;
    return JOYERR_NOERROR;
}

class FedInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_KeyConfig;
        SetDefaultKeyConfig(&g_KeyConfig);
        s_keysDown.clear();
        s_bJoystick = false;
        s_joystick = {};
        s_joystick.dwXpos = s_joystick.dwYpos = 32768;
        const INPUTDEVICES fed = {FedKeyDown, FedJoystick};
        SetInputDevices(&fed);
        m_input.SetDefaultJoyButtons();
    }
    void TearDown() override
    {
        SetInputDevices(nullptr);
        g_KeyConfig = m_saved;
    }
    void Frame()
    {
        if (g_KeyConfig.bUseConfig) m_input.ReadConfigured(1, 60);
        else m_input.ReadFixed(0, 3, 60);
    }

    cInputState m_input;
    KEYCONFIG m_saved;
};

}  // namespace

TEST_F(FedInput, WithoutJoystickAReleasedKeyReadsClearOnTheNextFrame)
{
    s_keysDown = {VK_LEFT, 'X'};
    Frame();
    EXPECT_EQ(m_input.m_nDir, kDirLeft);
    EXPECT_EQ(m_input.m_nNumpad, 4);
    EXPECT_EQ(m_input.m_nButtons, 2);
    s_keysDown.clear();  // the joystick's retry now runs
    Frame();
    EXPECT_EQ(m_input.m_nDir, 0);
    EXPECT_EQ(m_input.m_nNumpad, 5);
    EXPECT_EQ(m_input.m_nButtons, 0);
}

TEST_F(FedInput, JoystickAxesAndButtons)
{
    s_bJoystick = true;
    struct Case {
        DWORD dwX, dwY;
        int nDir, nNumpad;
    };
    const Case cases[] = {
        {10000, 32768, kDirLeft, 4}, {10001, 32768, 0, 5},          {55534, 32768, 0, 5},
        {55535, 32768, kDirRight, 6}, {32768, 10000, kDirUp, 2},    {32768, 55535, kDirDown, 8},
        {0, 65535, kDirLeft | kDirDown, 7},
    };
    for (const Case& c : cases) {
        s_joystick.dwXpos = c.dwX;
        s_joystick.dwYpos = c.dwY;
        Frame();
        EXPECT_EQ(m_input.m_nDir, c.nDir) << c.dwX << "," << c.dwY;
        EXPECT_EQ(m_input.m_nNumpad, c.nNumpad) << c.dwX << "," << c.dwY;
    }
    // A joystick direction wins over the keys; the keys count when it gives none.
    s_joystick.dwXpos = 0;
    s_joystick.dwYpos = 32768;
    s_keysDown = {VK_RIGHT};
    Frame();
    EXPECT_EQ(m_input.m_nDir, kDirLeft);
    s_joystick.dwXpos = 32768;
    s_joystick.dwButtons = 4;
    Frame();
    EXPECT_EQ(m_input.m_nDir, kDirRight);
    EXPECT_EQ(m_input.m_nButtons, 4);
}

TEST_F(FedInput, AConfigurationInUseMovesWithItsKeys)
{
    const WORD keys[12] = {'J', 'L', 'I', 'K', 'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
    for (int i = 0; i < 12; ++i) g_KeyConfig.aKeys[i].wCode = keys[i];
    for (int bUse : {1, 0}) {
        g_KeyConfig.bUseConfig = bUse;
        s_keysDown = {'J', 'I'};
        Frame();
        EXPECT_EQ(m_input.m_nDir, bUse ? (kDirLeft | kDirUp) : 0) << bUse;
        s_keysDown = {VK_RIGHT};
        Frame();
        EXPECT_EQ(m_input.m_nDir, bUse ? 0 : kDirRight) << bUse;
    }
}
