/*
 * Tests cInputState's per-frame steps and the key configuration reader. The first tests set m_nDir
 * and m_nButtons by hand and call the repeat, latch, run ring and condition history steps
 * directly, checking the words they leave behind. KeyConfigFile writes KeyConfig.dat byte by byte
 * and checks clamping and report lines. FedInput swaps the devices for a fake key list and
 * joystick through SetInputDevices, so Frame reads the words as a game frame would, through
 * ReadConfigured or ReadFixed depending on g_KeyConfig.bUseConfig.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "file_bytes.h"
#include "input.h"
#include "report_fixture.h"
#include "temp_folder.h"

namespace {

TEST(Input, RepeatPassesAHeldDirectionOnFrames1_19_25_31)
{
    cInputState input;
    // With SetRepeat(18, 6) a held direction passes on its first frame, again 18 frames later and
    // then every 6 frames, so frames 1, 19, 25 and 31 out of 31.
    input.SetRepeat(18, 6);
    std::vector<int> passed;
    for (int nFrame = 1; nFrame <= 31; ++nFrame) {
        input.m_nDir = kDirLeft | kDirUp;
        // The direction is set again before every call because RepeatKeys clears m_nDir on the
        // frames it holds back.
        input.RepeatKeys();
        if (input.m_nDir == (kDirLeft | kDirUp)) passed.push_back(nFrame);
        else EXPECT_EQ(input.m_nDir, 0) << nFrame;
    }
    EXPECT_EQ(passed, (std::vector<int>{1, 19, 25, 31}));
    // Let go and press again: passed at once.
    input.m_nDir = 0;
    // One frame with no direction resets the repeat count, so the next press passes at once.
    input.RepeatKeys();
    input.m_nDir = kDirRight;
    input.RepeatKeys();
    EXPECT_EQ(input.m_nDir, kDirRight);
}

TEST(Input, LatchPassesAPressOnceAndIgnoresASecondButtonUntilAllAreReleased)
{
    cInputState input;
    // Bit 1 passes on its first frame; held, or joined by bit 2 (index 2), nothing passes; bit 2
    // alone stays blocked until the all-released index 4, and passes at index 5.
    const WORD frames[] = {1, 1, 3, 2, 0, 2};
    const WORD expected[] = {1, 0, 0, 0, 0, 2};
    for (size_t i = 0; i < sizeof(frames) / sizeof(frames[0]); ++i) {
        input.m_nButtons = frames[i];
        input.LatchButtons(0);
        EXPECT_EQ(input.m_nButtons, expected[i]) << i;
    }
    // Buttons outside the mask pass untouched.
    input.m_nButtons = 0;
    // A release first clears the latch left by the loop above.
    input.LatchButtons(0);
    input.m_nButtons = 4 | 1;
    // Mask 3 latches bits 1 and 2 only: bit 4 passes on every frame while held bit 1 passes once,
    // so 5 and then 4.
    input.LatchButtons(3);
    EXPECT_EQ(input.m_nButtons, 5);
    input.m_nButtons = 4 | 1;
    input.LatchButtons(3);
    EXPECT_EQ(input.m_nButtons, 4);
}

TEST(Input, KeypadCodeOfEachDirectionWord)
{
    // Left wins over right and up over down.
    const int expected[16] = {5, 4, 6, 4, 2, 1, 3, 1, 8, 7, 9, 7, 2, 1, 3, 1};
    // Direction bits are 1 left, 2 right, 4 up and 8 down; the code is a keypad digit with 5
    // neutral, 4 left, 6 right, 2 up and 8 down, so word 9 (left and down) gives 7 and word 3
    // gives 4.
    for (WORD w = 0; w < 16; ++w) EXPECT_EQ(DirToNumpad(w), expected[w]) << w;
}

TEST(Input, MenuFramesRepeatAndLatchDecideAndCancelOnly)
{
    cInputState input;
    input.SetRepeat(18, 6);
    // Decide and cancel (bits 1 and 2) are latched while bit 4 passes each frame, so 4|1 with 1
    // still held gives 4; the held down direction passes only on the first frame, the next repeat
    // being 18 frames away.
    const int buttons[] = {1, 1, 4 | 1, 4, 0, 2};
    const int expected[] = {1, 0, 4, 4, 0, 2};
    for (size_t i = 0; i < sizeof(buttons) / sizeof(buttons[0]); ++i) {
        input.m_nDir = kDirDown;
        input.m_nButtons = buttons[i];
        input.RefreshMenuInput();
        EXPECT_EQ(input.m_nButtons, expected[i]) << i;
        EXPECT_EQ(input.m_nDir, i == 0 ? kDirDown : 0) << i;
    }
    input.ClearDir();
    input.ClearButtons();
    // Clearing leaves the keypad code at 5, the neutral digit, not 0.
    EXPECT_EQ(input.m_nDir, 0);
    EXPECT_EQ(input.m_nNumpad, 5);
    EXPECT_EQ(input.m_nButtons, 0);
}

// A played frame keeps held keys: the words stay as read, the keypad code follows the word.
TEST(Input, PlayedFramesKeepTheWordsAndDeriveTheRest)
{
    cInputState input;
    // Both the run rings and the condition histories start empty so the 30 frames form a single
    // run in each.
    input.ClearRuns();
    input.ResetConditionHistory();
    for (int i = 0; i < 30; ++i) {
        // Left, right and down together: the word keeps all three bits, while the keypad code
        // resolves left over right and gives 7.
        input.m_nDir = kDirLeft | kDirRight | kDirDown;
        input.m_nButtons = 1;
        input.UpdateDerivedWords();
        EXPECT_EQ(input.m_nDir, kDirLeft | kDirRight | kDirDown);
        EXPECT_EQ(input.m_nButtons, 1);
    }
    EXPECT_EQ(input.m_nNumpad, 7);
    EXPECT_EQ(input.m_aRuns[kChannelDir][input.m_anRunIndex[kChannelDir]].nFrames, 30);
    // Index kDirectionKeys + 1 is the history of button bit 1, the first button, Z in the default
    // keys.
    EXPECT_EQ(input.m_History[kDirectionKeys + 1][0].nLength, 30);  // Z
}

TEST(Input, RunRingsAndValueAgo)
{
    cInputState input;
    input.ClearRuns();
    // Left for three frames, then no direction with button 2 for two, so the direction ring gets a
    // left run of 3 after a neutral run of 2.
    const int dirs[] = {kDirLeft, kDirLeft, kDirLeft, 0, 0};
    for (int nDir : dirs) {
        input.m_nDir = nDir;
        input.m_nButtons = nDir ? 0 : 2;
        input.PushRuns();
    }
    struct Case {
        int nChannel, nFrames;
        WORD wValue;
    };
    const Case cases[] = {{kChannelDir, 0, 0},     {kChannelDir, 1, 0},     {kChannelDir, 2, kDirLeft},
                          {kChannelDir, 4, kDirLeft}, {kChannelDir, 5, 0},     {kChannelButtons, 0, 2},
                          {kChannelButtons, 2, 0}, {kChannelButtons, 100, 2}};
    // ValueAgo counts back from the newest frame: 0 and 1 are the neutral frames, 2 to 4 the left
    // run, and 5 lies past both runs and reads 0.
    for (const Case& c : cases) EXPECT_EQ(input.ValueAgo(c.nChannel, c.nFrames), c.wValue) << c.nChannel << "/" << c.nFrames;
    EXPECT_EQ(input.m_anRunIndex[kChannelDir], 2);  // run 0 {0, 0} from the clear, then left, then none

    // Frames further back than the ring's 32 runs come round to the newest run again (the
    // button channel above has two runs and 30 empty ones).
    // 40 changes of one frame each: the ring keeps the last 32.
    for (int i = 0; i < 40; ++i) {
        input.m_nDir = i % 2 ? kDirUp : kDirDown;
        input.PushRuns();
    }
    // Each of the 40 changes advances the index by one from 2, wrapping at 32, so it ends at 10.
    EXPECT_EQ(input.m_anRunIndex[kChannelDir], (2 + 40) % 32);
    EXPECT_EQ(input.ValueAgo(kChannelDir, 0), kDirUp);
    // The last change (i = 39) was up, so 31 frames back is the oldest kept run, down, and 32
    // wraps to the newest.
    EXPECT_EQ(input.ValueAgo(kChannelDir, 31), kDirDown);
    EXPECT_EQ(input.ValueAgo(kChannelDir, 32), kDirUp);

    // A run's frames stop at the int range.
    input.m_aRuns[kChannelDir][input.m_anRunIndex[kChannelDir]].nFrames = INT_MAX - 1;
    // Two more up frames would take the run to INT_MAX + 1; the second push holds it at INT_MAX.
    input.PushRuns();
    input.PushRuns();
    EXPECT_EQ(input.m_aRuns[kChannelDir][input.m_anRunIndex[kChannelDir]].nFrames, INT_MAX);
    // INT_MAX - 1 frames back is still inside the up run; INT_MAX reaches the down run before it.
    EXPECT_EQ(input.ValueAgo(kChannelDir, INT_MAX - 1), kDirUp);
    EXPECT_EQ(input.ValueAgo(kChannelDir, INT_MAX), kDirDown);

    // Clearing resets both indexes and empties every slot, so the button channel reads 0 again.
    input.ClearRuns();
    EXPECT_EQ(input.m_anRunIndex[kChannelDir], 0);
    EXPECT_EQ(input.m_anRunIndex[kChannelButtons], 0);
    EXPECT_EQ(input.ValueAgo(kChannelButtons, 0), 0);
    EXPECT_EQ(input.m_aRuns[kChannelButtons][31].nFrames, 0);
}

TEST(Input, ConditionHistoriesFollowTheWords)
{
    // Per direction word the direction keys held (neutral, ←, →, ↑, ↓, ←↑, ←↓, →↑, →↓, any).
    struct Case {
        int nDir;
        const char* pszKeys;
    };
    // One digit per direction key in the order listed above; words with opposite keys together (3
    // is left and right, 13 left, up and down) set only the last, any, digit.
    const Case cases[] = {{0, "1000000000"},  {1, "0100000001"},  {2, "0010000001"}, {4, "0001000001"},
                          {8, "0000100001"},  {5, "0000010001"},  {9, "0000001001"}, {6, "0000000101"},
                          {10, "0000000011"}, {3, "0000000001"},  {13, "0000000001"}};
    for (const Case& c : cases) {
        cInputState input;
        // A fresh state per case so each word's history starts from the reset.
        input.ResetConditionHistory();
        input.m_nDir = c.nDir;
        input.UpdateConditionHistory();
        for (int k = 0; k < kDirectionKeys; ++k)
            EXPECT_EQ(input.m_History[k][0].bPressed, c.pszKeys[k] - '0') << c.nDir << " key " << k;
    }
    cInputState input;
    input.ResetConditionHistory();
    for (int k = 0; k < kHistoryKeys; ++k) {
        // After the reset each key's run count is already kKeyHistoryRuns and slot 31 holds a run
        // of zero length.
        EXPECT_EQ(input.m_nRuns[k], kKeyHistoryRuns);
        EXPECT_EQ(input.m_History[k][31].nLength, 0);
    }
    // Buttons: neutral, then one key per button bit.
    input.m_nButtons = 0x81;
    // 0x81 presses the action keys for bits 0x01 and 0x80, keys 1 and 8; two updates make their
    // pressed runs two frames long.
    input.UpdateConditionHistory();
    input.UpdateConditionHistory();
    for (int a = 0; a < kActionKeys; ++a)
        EXPECT_EQ(input.m_History[kDirectionKeys + a][0].bPressed, a == 1 || a == 8 ? 1 : 0) << a;
    // Z held 2 frames after 1... the reset's released run of 0 frames is kept behind it.
    const KEYHISTORY* z = input.m_History[kDirectionKeys + 1];
    EXPECT_EQ(z[0].nLength, 2);
    EXPECT_EQ(z[1].bPressed, 0);
    EXPECT_EQ(z[1].nLength, 0);
    // A still key adds frames to its run; the released run of neutral grows from the reset.
    EXPECT_EQ(input.m_History[kDirectionKeys][0].bPressed, 0);
    EXPECT_EQ(input.m_History[kDirectionKeys][0].nLength, 2);
    // 40 changes keep 32 runs, newest first.
    for (int i = 0; i < 40; ++i) {
        input.m_nButtons = i % 2;
        // Alternating 0 and 1 toggles button 1 each frame; i = 39 leaves it pressed, and with one
        // run per frame the 32nd run back, slot 31, is a release.
        input.UpdateConditionHistory();
    }
    EXPECT_EQ(z[0].bPressed, 1);
    EXPECT_EQ(z[0].nLength, 1);
    EXPECT_EQ(z[31].bPressed, 0);
    // The run count stays at the maximum once the history is full.
    EXPECT_EQ(input.m_nRuns[kDirectionKeys + 1], kKeyHistoryRuns);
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
    // Defaults: twelve keys, the twelfth on device 8, one joystick, and bUseConfig off.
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
    // Fields past the file's end come from the zeroed record and are then clamped: a count of 0 is
    // raised to the minimum, 4, and bUseConfig stays 0.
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
    // Counts are clamped to 4 to 12 and joysticks to 0 to 16, each value out of range adding one
    // report line; device 1 passes with two joysticks but is reported with one, and -1 is
    // reported.
    const Case cases[] = {
        {12, 1, 8, 12, 1, false}, {4, 0, 8, 4, 0, false}, {13, 1, 8, 12, 1, true}, {3, 1, 8, 4, 1, true},
        {12, 17, 8, 12, 16, true}, {12, -1, 8, 12, 0, true}, {12, 2, 1, 12, 2, false}, {12, 1, 1, 12, 1, true},
        {12, 1, -1, 12, 1, true},
    };
    for (const Case& c : cases) {
        ByteWriter bytes;
        // Twelve key records of device, code and a zero short, with the sixth key's device under
        // test, then count, joysticks and a third int of 1, after which bUseConfig reads 1.
        for (int i = 0; i < 12; ++i) bytes.Int(i == 5 ? c.nDevice : 8).Short('A').Short(0);
        bytes.Int(c.nCount).Int(c.nJoysticks).Int(1);
        const std::string path = folder / "KeyConfig.dat";
        WriteAllBytes(path, bytes.Get());
        // The line count before the read, so only the lines this read adds are compared.
        const size_t nLines = ReportLines().size();
        KEYCONFIG config;
        ASSERT_EQ(ReadKeyConfig(path.c_str(), &config), 1);
        EXPECT_EQ(config.nCount, c.nExpectedCount) << c.nCount;
        EXPECT_EQ(config.nJoysticks, c.nExpectedJoysticks) << c.nJoysticks;
        EXPECT_EQ(config.bUseConfig, 1);
        const std::vector<std::string> lines = ReportLines();
        ASSERT_EQ(lines.size(), nLines + (c.bReported ? 1 : 0)) << c.nCount << " " << c.nJoysticks << " " << c.nDevice;
        if (c.bReported) {
            // The report names the file it came from.
            EXPECT_NE(lines.back().find(path), std::string::npos);
        }
    }
}

TEST(Input, JoystickAxisCodes)
{
    JOYINFOEX info = {};
    info.dwXpos = 10000;
    info.dwYpos = 55535;
    // Codes 0x100, 0x200, 0x400 and 0x800 are left, right, up and down: X 10000 counts as left, Y
    // 55535 as down, and X 10001 no longer as left.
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

// Stands in for the key-state query: a key is down only while it is listed in s_keysDown.
BOOL FedKeyDown(int nVirtualKey)
{
    for (int nKey : s_keysDown)
        if (nKey == nVirtualKey) return TRUE;
    return FALSE;
}

// Stands in for the joystick query: unplugged unless s_bJoystick is set, otherwise s_joystick is
// copied out.
MMRESULT WINAPI FedJoystick(UINT, LPJOYINFOEX pInfo)
{
    if (!s_bJoystick) return JOYERR_UNPLUGGED;
    *pInfo = s_joystick;
    return JOYERR_NOERROR;
}

// Installs the fake devices and the default key configuration for each test, and puts the saved
// configuration back afterwards.
class FedInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_KeyConfig;
        SetDefaultKeyConfig(&g_KeyConfig);
        s_keysDown.clear();
        s_bJoystick = false;
        s_joystick = {};
        // Both axes start at 32768, between the thresholds, so a plugged joystick gives no
        // direction until a test moves it.
        s_joystick.dwXpos = s_joystick.dwYpos = 32768;
        const INPUTDEVICES fed = {FedKeyDown, FedJoystick};
        // TearDown passes nullptr here again before the next test runs.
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
        // The branch a game frame takes: the configured keys when bUseConfig is set, otherwise the
        // fixed keys.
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
    // The second frame must read all clear, with nothing kept over from the first.
    Frame();
    EXPECT_EQ(m_input.m_nDir, 0);
    EXPECT_EQ(m_input.m_nNumpad, 5);
    EXPECT_EQ(m_input.m_nButtons, 0);
}

TEST_F(FedInput, LeftAndRightTogetherOnTheKeyboardSetBothBits)
{
    s_keysDown = {VK_LEFT, VK_RIGHT};
    Frame();
    EXPECT_EQ(m_input.m_nDir, kDirLeft | kDirRight);
    EXPECT_EQ(m_input.m_nNumpad, 5);
    // A played frame derives the keypad code from the word, as a replay does.
    m_input.UpdateDerivedWords();
    // The keyboard read leaves 5 for left with right, while UpdateDerivedWords recomputes the code
    // from the word and gives 4, left winning.
    EXPECT_EQ(m_input.m_nNumpad, 4);
}

TEST_F(FedInput, JoystickAxesAndButtons)
{
    s_bJoystick = true;
    struct Case {
        DWORD dwX, dwY;
        int nDir, nNumpad;
    };
    // The thresholds include their ends: X up to 10000 is left, from 55535 right, and values
    // between such as 10001 or 55534 are centred; Y uses the same limits for up and down.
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
    // The joystick held left overrides the right key; once centred, the key's right comes through
    // and joystick button bits 4 read as button 4.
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
