// Keeping a project file that could not be read before anything is written over it.
#pragma once

// When pszPath exists, moves it to data\work\ under its own name with ".damaged" appended
// (replacing an older kept copy). Returns false when the file exists but could not be moved:
// the caller must then not write over it.
bool KeepDamagedFile(const char* pszPath);

// Moves pszPath to "<pszPath>.damaged" in its own folder (replacing an older kept copy), for
// the player's files. false when it could not.
bool KeepDamagedFileBeside(const char* pszPath);

// A player's file (save, ranking) that does not read: set aside beside itself with its
// report line, and one box "<path> が破損しています！"; the caller goes on as if it were missing.
void SetAsideDamagedPlayerFile(const char* pszPath);

// Copies pszPath to data\work\ under its own name with ".damaged" appended (replacing an
// older kept copy), for a repair that then replaces the file. false when it could not.
bool CopyDamagedFile(const char* pszPath);
