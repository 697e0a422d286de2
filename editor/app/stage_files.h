// Moving the open stage (g_Stage, with the path and flags of StageEditState) between the
// Editor and its files: opening, saving in place or under a chosen name, stage palette files
// and the common palette. pOwner owns the dialogs and the wait window (may be null).
#pragma once

#include "dlg.h"

// The extension of this build's stage files, "stg4_410".
const char* CurrentStageExt();
// Asks for a stage file and reads it into g_Stage; 1 when it was opened. A file that cannot
// be read leaves the open stage as it was (the loader names the file).
int OpenStage(cDlg* pOwner);
// Saves the stage: in place when it has this build's extension and bOverwrite, else under a
// name asked for (a stage of an older build gets this build's name proposed, and its old file
// is then moved, kept or deleted by the project option). 1 when saved or nothing needed
// saving; 0 when the dialog was cancelled or the write failed (the previous file is kept,
// the stage stays marked changed).
int SaveStage(cDlg* pOwner, BOOL bOverwrite);
// Asks for a stage palette file and replaces the stage's palette with it; 1 when loaded.
int LoadStagePalette(cDlg* pOwner);
int SaveStagePalette(cDlg* pOwner);
// Writes data\CommonPalette.cplt4; 1 on success, else 0 after a message.
int SaveCommonPalette();
