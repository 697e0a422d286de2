// The player's progress as the characters read and change it: the common variables, the
// score and the lives. The front end's full progress record grows from this.
#pragma once

#include "containers.h"

constexpr int kCommonVarCount = 256;
constexpr int kInfiniteLives = 999999;

class cSaveData {
public:
    cVector<int> m_vCommonVars;
    int m_nStartLives = 0;  // lives a stage starts with; 999999 infinite
    int m_nLives = 0;       // 0..99; 999999 infinite
    int m_nScore = 0;       // 0..999999

    cSaveData() { Reset(); }
    // A new game: common variables 0, no score, the starting lives.
    void Reset();
};
