// Replays in the Game: the two recording slots (the current and the previous try, each with
// the progress record of its start), F1/F2 saving a slot while a stage runs, and the window
// thread's side of the requests 1027 (open a replay) and 1028 (save one).
#pragma once

#include <windows.h>

#include "cstring.h"
#include "replay_input.h"
#include "save_data.h"

// The slots: the current try and the previous one, each with its start snapshot. They are
// defined among the Game's global objects.
extern cReplayInput g_Replay;
extern cReplayInput g_PrevReplay;
extern cSaveData g_StageStartSave;
extern cSaveData g_PrevStageStartSave;

// A new try is set up: the previous slot takes the current one, the current one starts
// empty with the seed, its snapshot taken from g_SaveData.
void RotateReplaySlots(int nSeed);

// The file name proposed for a replay of the stage: user_data\rpl4\<stage name>_ij.rpl4_410,
// the first of _00 .. _08, _10 .. _88 (j counting first) that does not exist, else _88;
// reduced to the file name. Empty for an empty stage path.
void ProposeReplayName(char* pszOut, const char* pszStagePath);
// The save dialog with the proposed name; pszOut (MAX_PATH bytes) gets the path. FALSE
// when cancelled.
BOOL SelectReplaySavePath(char* pszOut, const char* pszStagePath);

// The game thread's F1 (the current try) or F2 (the previous try): asks the window thread to
// save that slot. Nothing while replaying or when the System keeps no replays; an empty
// slot gets the refusal sound at most once every 60 calls. 1 when a save was asked for.
int RequestReplaySave();
// The game thread asks the window thread for a replay to open: 1 when one was loaded into
// the current slot, g_Stage, g_StageLoaded and g_SaveData.
int RequestReplayOpen();

// Reads a replay file into the current slot, g_Stage, g_StageLoaded and g_SaveData, the
// path kept for its restarts: 1 when loaded, else 0 with the message in strError and
// nothing changed.
int OpenReplayFile(const char* pszPath, cString* pstrError);
// The window thread's requests 1027 and 1028 (wParam: the slot, 0 or 1): 1 when done, 0
// when cancelled or refused. A file that cannot be read or written is reported in a box
// and changes nothing.
int OpenReplayRequest(WPARAM wParam);
int SaveReplayRequest(WPARAM wParam);
