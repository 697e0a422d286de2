// Reading a stage file into the live stage: the end-marker check that repairs a file a
// crash left half-written, and the read itself on the loader thread while the calling
// thread keeps taking its messages.
#pragma once

#include <windows.h>

#include "stage.h"
#include "thread.h"

// The loader thread; stopping it waits for its read to end.
extern cThread thLoad;

// A stage file of version 174 or later must end with the end marker. One that does not was
// cut short while being overwritten: when data\work\ holds the copy the save moved there,
// that copy replaces it in one move (the damaged file is kept as data\work\<name>.damaged)
// and the user is told. Without a copy, or when the move fails, the file stays as it is and
// the read that follows fails. Always 1: the read decides.
int CheckStageFile(const char* pszPath);

// Reads the stage file (with bFindNewest the newest build's file of that base name) into
// g_Stage on the loader thread. Messages arriving meanwhile are dropped; a WM_QUIT ends
// the wait with 0. 1 when g_Stage now holds the file; with pOut, pOut then receives its
// settings without entries. On a failed read the message names the file and g_Stage is
// unchanged.
int LoadStage(const char* pszPath, BOOL bFindNewest, cEdStage* pOut);
