// The input state of one player: the held direction and button bits, read from the
// keyboard and joysticks once per frame, with the menu auto-repeat and the one-shot button
// latch, a ring of the last 32 runs of each of the two words, and per key the history of its
// runs (pressed or released, length in frames), newest first.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "containers.h"

// One run of a word: its value and for how many frames it stayed.
struct KEYRUN {
    WORD wValue;
    int nFrames;
};

struct KEYHISTORY {
    int bPressed;
    int nLength;  // frames
};

constexpr int kKeyHistoryRuns = 32;
constexpr int kDirectionKeys = 10;  // neutral, ←, →, ↑, ↓, ←↑, ←↓, →↑, →↓, any
constexpr int kActionKeys = 9;      // neutral, Z, X, C, V, A, S, D, F
constexpr int kHistoryKeys = kDirectionKeys + kActionKeys;
constexpr int kWordRuns = 32;

// The two channels of the run rings.
enum : int { kChannelDir = 0, kChannelButtons = 1 };

class cInputState {
public:
    int m_nDir = 0;      // 1 left, 2 right, 4 up, 8 down
    int m_nButtons = 0;  // 1 decide, 2 cancel, 4 third, 8 fourth
    // Per key, the runs newest first (run 0 is the current one), at most 32.
    KEYHISTORY m_History[kHistoryKeys][kKeyHistoryRuns] = {};
    int m_nRuns[kHistoryKeys] = {};
    // Per word (direction, buttons) its last runs; the index is the newest.
    KEYRUN m_aRuns[2][kWordRuns] = {};
    int m_anRunIndex[2] = {};

    WORD m_wDirHistory = 0;  // the direction bits of the last four RepeatKeys, newest lowest
    int m_nNumpad = 5;       // keypad code of the directions: 5 none, -1 left, +1 right, -3 up, +3 down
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
    // Menu auto-repeat of the direction bits.
    void RepeatKeys();
    // Of the buttons in nMask (0: all eight) only a new press passes, once.
    void LatchButtons(int nMask);
    // Where a scene must ignore held keys.
    void ClearDir();
    void ClearButtons();

    // No direction or button held, no latch and no repeat running: a fresh menu.
    void ResetMenuState();
    // A menu frame: the auto-repeat, then decide and cancel pass once per press.
    void RefreshMenuInput();
    // A played frame, live or replayed: the keypad code, the run rings and the key histories
    // follow the two words.
    void UpdateDerivedWords();

    // The run rings: all runs {0, 0}; one frame more of each word.
    void ClearRuns();
    void PushRuns();
    // The value the channel's word had nFrames frames ago (0: now), looking back over the
    // 32 runs of the ring.
    WORD ValueAgo(int nChannel, int nFrames) const;
    // Every key history 32 runs {released, 0 frames}; one frame more of each key.
    void ResetConditionHistory();
    void UpdateConditionHistory();

private:
    // Polls the joystick when due; TRUE with *pInfo filled when it answered.
    BOOL PollJoystick(UINT nJoystick, int nRetry, JOYINFOEX* pInfo);
};

