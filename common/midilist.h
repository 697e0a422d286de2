// The MIDI players of the music channels: one player pointer per channel, null when none.
#pragma once

#include <windows.h>

#include "containers.h"
#include "midiplayer.h"

class cMidiList {
public:
    cMidiList() = default;
    ~cMidiList() { Clear(); }
    cMidiList(const cMidiList&) = delete;
    cMidiList& operator=(const cMidiList&) = delete;

    // One entry per channel; new entries are null.
    void Resize(int nChannels);
    // Deletes every player and empties the list.
    void Clear();
    void StopAll(BOOL bPause);
    // Pauses and deletes every player, then plays the file (extension exactly "mid") on
    // nChannel; 0 when the file cannot be played.
    int Play(int nChannel, const char* pszFile, BOOL bLoop);

private:
    void DeletePlayers();

    cVector<cMidiPlayer*> m_players;
};
