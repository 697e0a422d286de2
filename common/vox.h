// The program's side of Vox.dll: the library loaded at run time and one Ogg Vorbis player
// object per music channel, of which at most one plays.
#pragma once

#include <windows.h>

#include <vector>

#include "voxapi.h"

class cVox {
public:
    cVox() = default;
    ~cVox() { Release(); }
    cVox(const cVox&) = delete;
    cVox& operator=(const cVox&) = delete;

    // Lets go of the players; loads the library unless one is loaded (a loaded one is kept:
    // each unloading leaves some of the library's own runtime memory behind) and finds
    // "CreateVox". On failure the error box "oggの初期化に失敗！" and 0.
    int Init(const char* pszLibrary = "Vox.dll");
    // Replaces the players by n new ones; 0 without the library, or (after the out-of-memory
    // box) when the library makes no player.
    int Create(int n);
    // Stops the playing player, then loads the file into player nIndex and plays it (looping
    // endlessly with bLoop); 0 when the name is empty, nIndex has no player or Load fails.
    int Play(int nIndex, const char* pszFile, BOOL bLoop);
    void Stop();
    // Stops and releases every player; the library stays loaded.
    void ReleasePlayers();
    // Releases every player and unloads the library; 0 when no library was loaded.
    int Release();

    // The index of the playing player, -1 when none.
    int GetPlaying() const { return m_nPlaying; }
    bool IsLoaded() const { return m_hModule != nullptr; }

private:
    HMODULE m_hModule = nullptr;
    CREATEVOX m_pfnCreate = nullptr;
    std::vector<VOXPLAYER*> m_players;
    int m_nPlaying = -1;
};
