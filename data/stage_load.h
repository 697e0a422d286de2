// Reading a stage file into the live stage: the end-marker check and the read itself on the
// loader thread while the calling thread keeps taking its messages. The Editor and the Game
// share both steps and differ in a few rules, which each program picks at start-up.
#pragma once

#include <windows.h>

#include "stage.h"
#include "thread.h"

// The loader thread; stopping it waits for its read to end.
extern cThread thLoad;

enum class eStageLoadRules {
    // The Editor's (the default): a file cut short is repaired from the copy in data\work\,
    // messages arriving during the read are dropped (paint requests are handled), also those
    // still queued when it has ended (a close request the read posted), a stage without a
    // player loads.
    Editor,
    // The Game's: a file cut short is refused and left as it is, messages arriving during the
    // read are dispatched, a stage without a player is refused.
    Game,
};
void SetStageLoadRules(eStageLoadRules rules);

// A stage file of version 174 or later must end with the end marker. One that does not was
// cut short while being overwritten. Under the Editor's rules, when data\work\ holds the copy
// the save moved there, that copy replaces it in one move (the damaged file is kept as
// data\work\<name>.damaged) and the user is told; without a copy, or when the move fails, the
// file stays as it is and the read that follows fails: always 1. Under the Game's rules such
// a file, and one too short to hold its version word and marker, is reported and refused: 0.
int CheckStageFile(const char* pszPath);

// Reads the stage file (with bFindNewest the newest build's file of that base name) on the
// loader thread into a record of its own, which g_Stage takes over on the calling thread once
// the read has ended: nothing the calling thread does meanwhile sees g_Stage change. The wait
// ends when the read ends, whatever messages are pending; a WM_QUIT arriving meanwhile ends it
// with 0 once the read has ended, g_Stage unchanged. 1 when g_Stage now holds the file; with
// pOut, pOut then receives its settings without entries. A path of MAX_PATH bytes or more, or
// a failed read, is reported with the file's name and answers 0, g_Stage then unchanged.
// Under the Game's rules a refused file or a stage without a player is reported and answers
// 0 with pOut untouched; closing the Game after that is the caller's choice.
int LoadStage(const char* pszPath, BOOL bFindNewest, cEdStage* pOut);
