// Player input: the keyboard and joysticks read once per frame into two words per player
// (directions and buttons), the menu auto-repeat, the one-shot button latch, and the key
// configuration file user_data\KeyConfig.dat.
#pragma once

#include <windows.h>

// Direction word bits.
enum : WORD { kDirLeft = 1, kDirRight = 2, kDirUp = 4, kDirDown = 8 };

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

// 1 when the file could be opened; a short file is taken as far as it goes.
int ReadKeyConfig(const char* pszPath, KEYCONFIG* pConfig);
void SetDefaultKeyConfig(KEYCONFIG* pConfig);
// Whether a joystick axis code holds for the position.
BOOL TestJoyAxis(const JOYINFOEX* pInfo, WORD wCode);

class cInputState {
public:
    WORD m_wDir = 0;      // direction bits
    WORD m_wButtons = 0;  // bit n = button n + 1
    WORD m_wDirHistory = 0;
    int m_nNumpad = 5;
    int m_nRepeatLR = 0;
    int m_nRepeatUD = 0;
    int m_nRepeatDelay = 0;
    int m_nRepeatInterval = 0;
    BOOL m_bLatch = FALSE;
    WORD m_awJoyButtons[8] = {};
    BOOL m_bJoyOk = FALSE;
    int m_nJoyRetry = 0;

    void SetDefaultJoyButtons();
    void SetRepeat(int nDelay, int nInterval);
    // The fixed keys and one joystick; 0 when the key configuration is in use.
    int ReadFixed(int nJoystick, int nSources, int nRetry);
    // Every key through its configured device; 0 when the configuration is not in use.
    int ReadConfigured(int nPlayers, int nRetry);
    // Menu auto-repeat of the direction word.
    void RepeatKeys();
    // Of the buttons in nMask (0: all eight) only a new press passes, once.
    void LatchButtons(int nMask);

private:
    // Polls joystick j when due; TRUE with *pInfo filled when it answered.
    BOOL PollJoystick(UINT nJoystick, int nRetry, JOYINFOEX* pInfo);
};

// The Game's key configuration.
extern KEYCONFIG g_KeyConfig;
