// The input state of one player: the held direction and button bits and, per key, the
// history of its runs (pressed or released, length in frames), newest first.
#pragma once

#include "containers.h"

struct KEYHISTORY {
    int bPressed;
    int nLength;  // frames
};

constexpr int kKeyHistoryRuns = 32;
constexpr int kDirectionKeys = 10;  // neutral, ←, →, ↑, ↓, ←↑, ←↓, →↑, →↓, any
constexpr int kActionKeys = 9;      // neutral, Z, X, C, V, A, S, D, F
constexpr int kHistoryKeys = kDirectionKeys + kActionKeys;

class cInputState {
public:
    int m_nDir = 0;      // 1 left, 2 right, 4 up, 8 down
    int m_nButtons = 0;  // 1 decide, 2 cancel, 4 third, 8 fourth
    // Per key, the runs newest first (run 0 is the current one), at most 32.
    KEYHISTORY m_History[kHistoryKeys][kKeyHistoryRuns] = {};
    int m_nRuns[kHistoryKeys] = {};

};

