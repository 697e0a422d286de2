// Sound requests of the game thread: the window thread plays the sound (message 1029 to
// the main window).
#pragma once

constexpr unsigned kMsgPlaySound = 1029;

// System sound nSe (a row of the System's sound list).
void RequestSE(int nSe);
// Sound nSoundId of the Sound database (1-based); nothing for 0.
void RequestDbSE(short nSoundId);
