// Test play: the Editor finds the Game program of the project folder, saves what the Game
// will read and starts it on the open stage or on the whole game. The Game reports its start
// and end through WM_COPYDATA to the frame; a Game that ends without its end notice is
// noticed from its process.
#pragma once

#include <windows.h>

#include <string>

#include "containers.h"
#include "cstring.h"

// The names of the *.exe files of the current folder in the order the folder lists them;
// 0 when the folder cannot be listed.
int ListExeFiles(cVector<cString>& names);
// String nId of the module's string table (user default language); empty when it has none.
std::wstring LoadStringResource(HMODULE hModule, UINT nId);
// The first exe of the current folder whose string 1 is "GAME". Each is opened as data only
// (nothing of it runs in the Editor), so programs of another architecture are found too.
// pszPath gets MAX_PATH bytes; 0 and an empty path when none is found.
int FindGameByResource(char* pszPath);
// Found as above when the project option says so, else the configured path when the file
// exists; 0 and an empty path otherwise.
int FindGameProgram(char* pszPath);

// Whether a WM_COPYDATA of the Game is its end notice: dwData 0 with a nonzero int. Data
// shorter than an int, or without a pointer, is no notice.
bool IsGameEndNotice(const COPYDATASTRUCT* pData);
// Starts watching the started Game's process (the handle is closed when it ends).
void WatchGameProcess(HANDLE hProcess);
// The Game has ended: the undo history is made again, the stage-edit window activated, and
// test play allowed again.
void EndTestPlay();
// The frame's timer while a Game runs: a Game process that has ended counts as the end notice.
void CheckGameProcess();
constexpr UINT_PTR kGameWatchTimer = 29;
