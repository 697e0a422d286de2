// The project folder's paths: every file and folder the data model uses, relative to the
// project folder (the current folder of both programs).
#pragma once

#include <windows.h>

#include <string>

extern const char kDataFolder[];       // "data\"
extern const char kDefaultFolder[];    // "default\"
extern const char kOldStageFolder[];   // "data\stg4\old_ver\"
extern const char kWorkFolder[];       // "data\work\"
extern const char kEditConfigPath[];   // Editor only
extern const char kPrjOptionPath[], kPrjOptionDefaultPath[];
extern const char kCommonPalettePath[], kCommonPaletteDefaultPath[];
extern const char kGValInfoPath[], kGValInfoDefaultPath[];
extern const char kDefaultStagePath[], kDefaultStageDefaultPath[];  // "*** " is a build number
extern const char kWorldMapPath[], kWorldMapDefaultPath[];
extern const char kSystemPath[], kSystemDefaultPath[];
extern const char kStorySaveFolder[], kChallengeSaveFolder[], kFreeSaveFolder[];
extern const char kStorySavePrefix[];  // the Game appends the slot number
extern const char kChallengeSavePath[];
extern const char kOptionPath[];
extern const char kUserDataFolder[];
extern const char kKeyConfigPath[];

// File extensions.
extern const char kCommonPaletteExt[];  // "cplt4"
extern const char kStageExt[];          // "stg4"; a stage file's is "stg4_" and the build number
extern const char kStagePaletteExt[];   // "plt4"
extern const char kRankingExt[];        // "rkg"

// Choices of a chara entry's invincibility effect, and of a new stage's palette.
extern const char* const g_apszInvincibleColors[11];
extern const char* const g_apszNewStagePalettes[5];

// Creates the project folders in order, under base (a folder path ending in a backslash, or empty
// for the current folder); existing folders and failures are ignored.
void CreateProjectFolders(const std::string& base = "");
// Editor: "e_data" and "e_bmp", before the project folders.
void CreateEditorFolders(const std::string& base = "");

// Makes sure data\ exists: when it is missing and default\ exists, asks (owned by hOwner)
// and copies default\ to data\. 1 when data\ exists afterwards; a failed copy leaves no data\.
int CreateDefaultData(HWND hOwner);
