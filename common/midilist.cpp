/*
 * Owns one heap-allocated MIDI player per channel slot. Starting music on any channel pauses and
 * deletes every existing player first, so at most one player exists after Play.
 */
#include "midilist.h"

#include <cstring>

#include "music.h"

void cMidiList::Resize(int nChannels)
{
    if (nChannels < 0) nChannels = 0;
    // Players in slots past the new size are deleted before the list shrinks.
    for (size_t i = nChannels; i < m_players.size(); ++i) delete m_players[i];
    m_players.resize(static_cast<size_t>(nChannels), nullptr);
}

void cMidiList::DeletePlayers()
{
    for (cMidiPlayer*& pPlayer : m_players) {
        delete pPlayer;
        pPlayer = nullptr;
    }
}

void cMidiList::Clear()
{
    DeletePlayers();
    m_players.clear();
}

void cMidiList::StopAll(BOOL bPause)
{
    for (cMidiPlayer* pPlayer : m_players)
        if (pPlayer) pPlayer->Stop(bPause);
}

int cMidiList::Play(int nChannel, const char* pszFile, BOOL bLoop)
{
    StopAll(TRUE);
    DeletePlayers();
    // Nothing is created for other extensions, and the earlier players are already gone.
    if (strcmp(GetMusicFileExt(pszFile), "mid") != 0) return 0;
    cMidiPlayer* pPlayer = new cMidiPlayer(pszFile);
    cMidiPlayer*& pSlot = m_players.At(nChannel);
    delete pSlot;
    pSlot = pPlayer;
    // A player whose file did not convert, or that found no MIDI device, plays nothing.
    if (!pPlayer->IsReady()) return 0;
    pPlayer->Play(bLoop);
    return 1;
}
