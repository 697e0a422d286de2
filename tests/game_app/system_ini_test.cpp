/*
 * Tests reading System.ini and choosing the screen mode. GetSystemIniDefaults loads a SYSTEMINI
 * from a list of cEdSysIniItem records, and ReadSystemIniBytes then overwrites it from the text,
 * matching each key by its position in that list. The reader returns 1 when the text ends properly
 * and 0 otherwise, keeping whatever values it read before. ComputeScreenMode turns the settings,
 * together with the machine's processor count, desktop depth and Windows version, into the back
 * end, window state, depth, VSync and show command to use, plus an error text or null.
 */
#include <gtest/gtest.h>

#include <string>

#include "system_ini.h"

namespace {

// One text to read, the result expected from the reader, and the SYSTEMINI fields expected
// afterwards, starting from the defaults.
struct IniCase {
    const char* pszName;
    std::string text;
    int nResult;
    int nDirect3D, nWindowMode, nBpp, nVSync, nShowFps;
    const char* pszFreeStage;
};

// The System record's items: defaults 1, 0, 0, 2, 1, "".
cVector<cEdSysIniItem> DefaultItems() { return cEdSystem().m_vIni; }

class SystemIniReader : public ::testing::TestWithParam<IniCase> {};

TEST_P(SystemIniReader, ReadsTheValuesAndTheEnd)
{
    const IniCase& c = GetParam();
    SYSTEMINI ini;
    // The defaults come first, so any key the text lacks or refuses keeps its default in the
    // expected values.
    GetSystemIniDefaults(&ini, DefaultItems());
    EXPECT_EQ(ReadSystemIniBytes(c.text.data(), c.text.size(), &ini, DefaultItems()), c.nResult);
    EXPECT_EQ(ini.nDirect3D, c.nDirect3D);
    EXPECT_EQ(ini.nWindowMode, c.nWindowMode);
    EXPECT_EQ(ini.nBpp, c.nBpp);
    EXPECT_EQ(ini.nVSync, c.nVSync);
    EXPECT_EQ(ini.nShowFps, c.nShowFps);
    EXPECT_STREQ(ini.szFreeStage, c.pszFreeStage);
}

// The length of 25 keeps the bytes after the embedded NUL. The reader takes the NUL as the end,
// with result 1, so the WindowMode line after it keeps its default of 0.
const std::string kNul("Direct3D=0\n\0WindowMode=1\n", 25);

// Worked cases: blanks and tabs inside a name are dropped, so "Direct 3D" still sets Direct3D; "x"
// reads as 0 and "+3" as 3; 99999999999 clamps to 2147483647; a value stops at a slash or a blank,
// giving "data" and 32; a one-character FreeStage is ignored; an "Exit" without a line feed
// returns 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SystemIniReader,
    ::testing::Values(
        IniCase{"Plain", "Direct3D=0\nWindowMode=1\nBpp=16\nVSync=1\nShowFps=0\nFreeStage=a.stg4\nExit\n", 1, 0, 1,
                16, 1, 0, "a.stg4"},
        // The blank after "=" ends the value at once; the 1 is then read as a name.
        IniCase{"BlanksAroundEquals", "Direct3D = 1\nWindowMode=1\nExit\n", 1, 0, 1, 0, 2, 1, ""},
        IniCase{"NoExit", "Direct3D=0\nWindowMode=1\n", 0, 0, 1, 0, 2, 1, ""},
        IniCase{"ExitWithoutLineFeed", "Direct3D=0\nExit", 0, 0, 0, 0, 2, 1, ""},
        // A carriage return ends a value (a value with one could never name a file).
        IniCase{"CarriageReturnEndsTheValue", "WindowMode=1\r\nFreeStage=ab\r\nExit\r\n", 1, 1, 1, 0, 2, 1, "ab"},
        IniCase{"BlankInsideTheName", "Direct 3D=0\nW\tindowMode=1\nExit\n", 1, 0, 1, 0, 2, 1, ""},
        IniCase{"SignsAndNoDigits", "Bpp=-16\nVSync=x\nShowFps=+3\nExit\n", 1, 1, 0, -16, 0, 3, ""},
        IniCase{"NumbersClampedToInt", "Bpp=99999999999\nVSync=-99999999999\nExit\n", 1, 1, 0, 2147483647,
                -2147483647 - 1, 1, ""},
        IniCase{"LaterLinesWin", "Bpp=16\nBpp=32\nExit\n", 1, 1, 0, 32, 2, 1, ""},
        IniCase{"SlashEndsTheValue", "FreeStage=data/stg4/a.stg4\nExit\n", 1, 1, 0, 0, 2, 1, "data"},
        IniCase{"OneCharacterStageIgnored", "FreeStage=a\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        IniCase{"NulEnds", kNul, 1, 0, 0, 0, 2, 1, ""},
        IniCase{"CaseSensitiveNames", "direct3d=0\nExit\n", 1, 1, 0, 0, 2, 1, ""},
        IniCase{"CommentAfterValue", "Bpp=32 ; colours\nExit\n", 1, 1, 0, 32, 2, 1, ""}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return info.param.pszName; });

// Renaming item 1 to "Fenster" and item 5 to "Buehne" also changes their defaults. "WindowMode=1"
// no longer matches anything, while "Fenster=7" sets nWindowMode because slot 1 holds the window
// mode.
TEST(SystemIni, RenamedKeysAreReadByPositionAndOldNamesIgnored)
{
    cVector<cEdSysIniItem> items = DefaultItems();
    items[1].SetNumber("Fenster", 0);
    items[5].SetText("Buehne", "start.stg4");
    SYSTEMINI ini;
    GetSystemIniDefaults(&ini, items);
    EXPECT_STREQ(ini.szFreeStage, "start.stg4");
    const std::string text = "WindowMode=1\nFenster=7\nExit\n";
    EXPECT_EQ(ReadSystemIniBytes(text.data(), text.size(), &ini, items), 1);
    EXPECT_EQ(ini.nWindowMode, 7);
}

// A name or value past 2047 bytes is refused as a whole: the key whose first 2047 bytes it
// holds does not take it, and the following lines are still read.
TEST(SystemIni, OverLongNamesAndValuesAreRefusedWithoutLosingTheLines)
{
    // Worked trace: the first name is 2048 bytes (the 2047 K's plus X), so it is refused and
    // Direct3D is not set to 0. The 3000-digit Bpp value is refused and Bpp stays 0. ShowFps is
    // read as 0, and the exact 2047-byte key then sets Direct3D to 5.
    cVector<cEdSysIniItem> items = DefaultItems();
    const std::string longKey(2047, 'K');
    items[0].SetNumber(longKey.c_str(), 1);
    SYSTEMINI ini;
    GetSystemIniDefaults(&ini, items);
    const std::string text = longKey + "X=0\nBpp=" + std::string(3000, '1') + "\nShowFps=0\n" + longKey + "=5\nExit\n";
    EXPECT_EQ(ReadSystemIniBytes(text.data(), text.size(), &ini, items), 1);
    EXPECT_EQ(ini.nBpp, 0);
    EXPECT_EQ(ini.nShowFps, 0);
    EXPECT_EQ(ini.nDirect3D, 5);
}

TEST(SystemIni, MissingFileFails)
{
    SYSTEMINI ini;
    // A path that cannot be opened makes the reader return 0.
    EXPECT_EQ(ReadSystemIni("no such folder\\System.ini", &ini, DefaultItems()), 0);
}

// Inputs are the settings and machine facts described before the cases, and outputs are the mode
// chosen. A null pszError means the mode is accepted.
struct ModeCase {
    const char* pszName;
    SCREENMODEINPUT in;
    int nDirect3D, bWindowed, nBpp, nVSync, nShowCmd;
    const char* pszError;
};

// These texts are compared byte for byte with pszError, so any change to the messages must be made
// in both places.
const char kWindow32[] = "画面モードが不正です！\nウインドウモードでは画面の色を32ビットにして下さい！";
const char kMatch[] = "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
const char kGeneral[] = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";

// In the cases, DirectDraw full screen always reports SW_SHOWMAXIMIZED, and a window keeps the
// given show command. With C at 0 in full screen, DirectDraw runs at 8 bits; one processor turns a
// Direct3D request into DirectDraw at 32 bits.
class ScreenMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ScreenMode, FollowsTheRules)
{
    const ModeCase& c = GetParam();
    const SCREENMODE m = ComputeScreenMode(c.in);
    EXPECT_EQ(m.nDirect3D, c.nDirect3D);
    EXPECT_EQ(m.bWindowed, c.bWindowed);
    EXPECT_EQ(m.nBpp, c.nBpp);
    EXPECT_EQ(m.nVSync, c.nVSync);
    EXPECT_EQ(m.nShowCmd, c.nShowCmd);
    if (c.pszError) EXPECT_STREQ(m.pszError, c.pszError);
    else EXPECT_EQ(m.pszError, nullptr);
}

// Inputs: D, W, B, V, C, processors, desktop depth, Windows major, show command.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScreenMode,
    ::testing::Values(
        ModeCase{"D3DFull", {1, 0, 32, 1, 0, 2, 24, 6, 1}, 1, 0, 32, 1, 1, nullptr},
        ModeCase{"D3DWindow32", {1, 1, 0, 1, 0, 2, 32, 6, 1}, 1, 1, 32, 0, 1, nullptr},
        ModeCase{"D3DWindowDesktop16", {1, 1, 32, 0, 0, 2, 16, 6, 1}, 1, 1, 32, 0, 1, kWindow32},
        ModeCase{"D3DFull16", {1, 0, 16, 0, 0, 2, 32, 6, 1}, 1, 0, 16, 0, 1, kGeneral},
        ModeCase{"DD256Full8", {0, 0, 0, 0, 0, 2, 32, 6, 1}, 0, 0, 8, 0, SW_SHOWMAXIMIZED, nullptr},
        ModeCase{"DD256Window8", {0, 1, 8, 0, 0, 2, 8, 6, 1}, 0, 1, 8, 0, 1, kGeneral},
        ModeCase{"DD256Window16Matches", {0, 1, 16, 0, 0, 2, 16, 6, 1}, 0, 1, 16, 0, 1, nullptr},
        ModeCase{"DD256Window16Differs", {0, 1, 16, 0, 0, 2, 32, 6, 1}, 0, 1, 16, 0, 1, kMatch},
        ModeCase{"DDFullColourFull0", {0, 0, 0, 0, 1, 2, 32, 6, 1}, 0, 0, 32, 0, SW_SHOWMAXIMIZED, nullptr},
        ModeCase{"DDFullColourFull16", {0, 0, 16, 0, 1, 2, 32, 6, 1}, 0, 0, 16, 0, SW_SHOWMAXIMIZED, kGeneral},
        ModeCase{"DDFullColourWindow16", {0, 1, 16, 0, 1, 2, 16, 6, 1}, 0, 1, 16, 0, 1, kMatch},
        // Bpp 0 in a window takes the desktop's depth: 24 bits is refused.
        ModeCase{"DDWindowDesktop24", {0, 1, 0, 0, 0, 2, 24, 6, 1}, 0, 1, 24, 0, 1, kGeneral},
        // One processor: DirectDraw at 32 bits.
        ModeCase{"OneProcessor", {1, 0, 0, 1, 0, 1, 32, 6, 1}, 0, 0, 32, 1, SW_SHOWMAXIMIZED, nullptr},
        // VSync 2 in full screen: off from Windows 6 on, on before; a window forces it off.
        ModeCase{"VSyncAutoVista", {1, 0, 32, 2, 0, 2, 32, 6, 1}, 1, 0, 32, 0, 1, nullptr},
        ModeCase{"VSyncAutoXp", {1, 0, 32, 2, 0, 2, 32, 5, 1}, 1, 0, 32, 1, 1, nullptr},
        ModeCase{"WindowForcesVSyncOff", {1, 1, 32, 1, 0, 2, 32, 5, 5}, 1, 1, 32, 0, 5, nullptr}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.pszName; });

}  // namespace
