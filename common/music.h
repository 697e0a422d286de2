// Background music of both programs. A piece is addressed by a slot, which holds a file
// name for the Ogg player (Vox.dll) and one for the MIDI player, and a kind that says which
// player to use. The name arrays belong to the caller; the manager writes into them.
#pragma once

#include <windows.h>

#include "containers.h"
#include "midilist.h"
#include "vox.h"

// Which player a slot uses.
enum MUSICKIND {
    MUSICKIND_ANY = 0,   // Ogg first, then MIDI
    MUSICKIND_OGG = 1,
    MUSICKIND_MIDI = 2,
};

// What plays on a channel.
enum MUSICFLAG {
    MUSICFLAG_NONE = 0,
    MUSICFLAG_OGG = 1,
    MUSICFLAG_MIDI = 2,
};

// Bytes per slot in the caller's name arrays.
const int kOggNameSize = 260;
const int kMidNameSize = 264;

// The text after the last '.' of the file name part; "" when there is none.
const char* GetMusicFileExt(const char* pszFile);

class cMusic {
public:
    explicit cMusic(const char* pszVoxLibrary = "Vox.dll") : m_pszVoxLibrary(pszVoxLibrary) {}
    ~cMusic() { UnInit(); }
    cMusic(const cMusic&) = delete;
    cMusic& operator=(const cMusic&) = delete;

    // Makes nChannels channels and nSlots slots (kind MUSICKIND_ANY) over the caller's name
    // arrays (nSlots x 260 and nSlots x 264 bytes). When Vox.dll cannot be used the result is
    // 0, but channels and slots are made all the same: MIDI music still plays.
    int Init(int nChannels, char* pOggNames, char* pMidNames, int nSlots);
    int SetChannels(int n);
    // Binds a file to a slot by its extension: "mid"/"MID" MIDI (stored as .mid), "ogg"/"OGG"
    // Ogg, any other both names with kind MUSICKIND_ANY (0), none clears the slot (0). A name
    // that does not fit the slot, or a slot out of range, is refused (0).
    int SetFile(int nSlot, const char* pszFile);
    // Starts the slot's music on the channel; nothing (1) when the slot is already current
    // and bForce is 0. 0 when no player could start it: nothing plays then.
    int Play(int nChannel, int nSlot, BOOL bLoop, BOOL bPauseMidi, BOOL bForce);
    void Stop();
    // Stops the music and lets go of the players; Vox.dll stays loaded for the next Init
    // until the object ends.
    void UnInit();

    bool IsInitialised() const { return m_bInit; }
    int GetCurrentSlot() const { return m_nCurrentSlot; }
    MUSICKIND GetSlotKind(int nSlot) const { return m_vKinds.At(nSlot); }
    MUSICFLAG GetChannelDevice(int nChannel) const { return m_vDevices.At(nChannel); }
    const cVox& GetVox() const { return m_Vox; }

private:
    bool IsSlot(int nSlot) const { return nSlot >= 0 && nSlot < m_nSlots; }
    char* OggName(int nSlot) { return m_pOggNames + static_cast<size_t>(nSlot) * kOggNameSize; }
    char* MidName(int nSlot) { return m_pMidNames + static_cast<size_t>(nSlot) * kMidNameSize; }
    int PlayOgg(int nChannel, int nSlot, BOOL bLoop);
    int PlayMidi(int nChannel, int nSlot, BOOL bLoop);

    const char* m_pszVoxLibrary;
    bool m_bInit = false;
    cVox m_Vox;
    char* m_pOggNames = nullptr;
    cMidiList m_MidiList;
    char* m_pMidNames = nullptr;
    int m_nSlots = 0;
    int m_nCurrentSlot = -1;
    cVector<MUSICKIND> m_vKinds;
    cVector<MUSICFLAG> m_vDevices;
};
