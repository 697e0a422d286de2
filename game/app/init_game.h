// Start-up and shutdown of the Game, both on the window thread.
#pragma once

#include <windows.h>

#include "cstring.h"

// From the hidden main window to the first frame; false ends the Game (exit code 0).
bool InitGame(const char* pszCmdLine, int nCmdShow);
// The data play runs on, from the project folder: the databases with their frame tables and
// the System. Empty when read, else the text of the failure.
cString LoadPlayData();
// The music manager over the Game's music files when the player's options have music on;
// with music off it stays uninitialised and music requests play nothing.
void StartMusicIfOn();
// Releases what InitGame made; anything never made is passed over.
void UnInitGame();

extern int g_nWindowed;
extern int g_nScreenBpp;
extern int g_bPresentByCopy;
extern int g_bStartStage;  // the Game started with a stage file
