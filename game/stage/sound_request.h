// Sound requests of the game thread: the window thread plays the sound (message 1029 to
// the main window).
#pragma once

#include <windows.h>

constexpr unsigned kMsgPlaySound = 1029;
// Music requests (message 1030); wParam 4 plays the stage's own music lParam.
constexpr unsigned kMsgPlayBgm = 1030;
constexpr WPARAM kBgmOfStage = 4;

// Rows of the System's sound list the stage requests.
enum eSystemSound {
    kSeCursor = 0,
    kSeDecide = 1,
    kSeCancel = 2,
    kSeRefusal = 3,
    kSeMenuCall = 4,
    kSeSave = 5,
    kSePageSwitch = 6,
    kSeDamage = 7,
    kSePlayerDeath = 8,
    kSeEnemyDeath = 9,
    kSeExtraLife = 15,
    kSeRanking = 16,
};

// System sound nSe (a row of the System's sound list).
void RequestSE(int nSe);
// Sound nSoundId of the Sound database (1-based); nothing for 0.
void RequestDbSE(short nSoundId);
