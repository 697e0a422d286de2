// The key configuration file user_data\KeyConfig.dat and the direction bits of the input
// state.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "input_state.h"

// Direction word bits.
enum : WORD { kDirLeft = 1, kDirRight = 2, kDirUp = 4, kDirDown = 8 };
// Bits of the button word.
enum : WORD { kButtonDecide = 1, kButtonCancel = 2, kButtonThird = 4, kButtonFourth = 8 };

// One key assignment: device 8 is the keyboard (code = virtual key), otherwise a joystick
// number (code = button mask, or an axis code 0x100 .. 0x800 for the directions).
struct KEYASSIGN {
    int nDevice;
    WORD wCode;
    WORD wReserved;
};

// The 108 bytes of KeyConfig.dat: left, right, up, down, buttons 1 .. 8.
struct KEYCONFIG {
    KEYASSIGN aKeys[12];
    int nCount;       // entries in use; buttons = count - 4
    int nJoysticks;   // joysticks to poll
    int bUseConfig;   // 1: keys through the assignments; 0: the fixed keys
};
static_assert(sizeof(KEYCONFIG) == 108, "KeyConfig.dat holds 108 bytes");

const int kKeyboardDevice = 8;

// 1 when the file could be opened. A short file is taken as far as it goes into a zeroed
// record; counts are clamped (entries 4 .. 12, joysticks 0 .. 16), and a file with a value
// out of range, or a key on an unknown device, gets one report line naming it.
int ReadKeyConfig(const char* pszPath, KEYCONFIG* pConfig);
void SetDefaultKeyConfig(KEYCONFIG* pConfig);
// Whether a joystick axis code holds for the position.
BOOL TestJoyAxis(const JOYINFOEX* pInfo, WORD wCode);
// The keypad code of a direction word: 5 none, left 4 before right 6, then up -3 before
// down +3.
int DirToNumpad(WORD wDir);

// The devices the input states read: the keyboard and the joysticks. Tests feed their own.
struct INPUTDEVICES {
    BOOL (*pfnKeyDown)(int nVirtualKey);
    MMRESULT(WINAPI* pfnJoyGetPosEx)(UINT uJoyID, LPJOYINFOEX pInfo);
};
// nullptr puts back the real devices.
void SetInputDevices(const INPUTDEVICES* pDevices);
// Whether a key is down, on the keyboard the input states read.
BOOL IsKeyDown(int nVirtualKey);

// The Game's key configuration.
extern KEYCONFIG g_KeyConfig;
