// Starting a game: a new story, free play of a stage file, and the game thread's choice of a
// stage file through the window thread (request 1026).
#pragma once

#include <windows.h>

#include "cstring.h"

// A new story: a fresh progress record for one player on the world map's start cell, lap 0,
// with the story's lives (999999 when they are infinite).
void StartStoryGame();
// Free play of a stage file (nFlag: the newest build of its base name): a fresh progress
// record, the stage loaded, world and stage 1, the free lives (999999 when infinite or for a
// stage file played directly) and the path kept relative to the current folder as the stage
// stem. 0 when the stage cannot be loaded (the loader reported why) or the current folder
// cannot be read.
int StartStageGame(const char* pszPath, int nFlag);
// The stage file of challenge world nWorld (from 1) before its build is added:
// data\stg4\cWW-1.stg4 with the world in two digits.
cString ChallengeStagePath(int nWorld);
// Challenge world nWorld from the newest build of its stage file: the stage loaded, then the
// progress record named after the file, on the world's first stage with the challenge lives
// (999999 when they are infinite). 0 when no build of the file loads (the record unchanged).
int StartChallengeWorld(int nWorld);
// The game thread asks the window thread for a stage file and waits: 1 when one was chosen
// and loaded, 0 when cancelled or it could not be played.
int ChooseStageFile();
// The window thread's request 1026: the stage-file dialog in data\stg4\, the chosen file
// started in free play. 1 when it was loaded.
int ChooseStageRequest(WPARAM wParam);
