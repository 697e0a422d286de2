/*
 * Keeps a kind for each slot and a device flag for each channel, sized by Init and SetChannels.
 * File names are written into caller-owned arrays at fixed strides. SetFile sets a slot's kind
 * from its extension. Play dispatches by kind to PlayOgg or PlayMidi, stops the other player on
 * success, and stops both players on failure. SetChannels, SetFile, Play and Stop do nothing
 * before Init, and UnInit returns the object to that state.
 */
#include "music.h"

#include <cstring>

#include "paths.h"
#include "report.h"

const char* GetMusicFileExt(const char* pszFile)
{
    // Only the file-name part is searched, so a dot in a folder name, as in "a.b\\c", gives "".
    const char* pszName = pszFile + FindFileNamePos(pszFile);
    const char* pszDot = strrchr(pszName, '.');
    return pszDot ? pszDot + 1 : "";
}

int cMusic::Init(int nChannels, char* pOggNames, char* pMidNames, int nSlots)
{
    UnInit();
    m_bInit = true;
    m_MidiList.Clear();
    const int nResult = m_Vox.Init(m_pszVoxLibrary);
    if (!nResult) WriteDebugLog("m_Vox.Init失敗！");
    SetChannels(nChannels);
    m_pOggNames = pOggNames;
    m_pMidNames = pMidNames;
    // A count of zero or less, or a null name array, gives no slots, and SetFile then refuses
    // every slot.
    m_nSlots = nSlots > 0 && pOggNames && pMidNames ? nSlots : 0;
    m_vKinds.assign(static_cast<size_t>(m_nSlots), MUSICKIND_ANY);
    m_nCurrentSlot = -1;
    return nResult;
}

int cMusic::SetChannels(int n)
{
    if (!m_bInit) return 0;
    if (n < 0) n = 0;
    m_MidiList.Resize(n);
    m_Vox.Create(n);
    m_vDevices.assign(static_cast<size_t>(n), MUSICFLAG_NONE);
    return 1;
}

int cMusic::SetFile(int nSlot, const char* pszFile)
{
    if (!m_bInit) return 1;
    if (!IsSlot(nSlot) || !pszFile) return 0;
    const size_t nLength = strlen(pszFile);
    // The length must be below 260 so that the name and its terminator fit the smaller Ogg slot.
    // The same limit holds for the 264-byte MIDI slot.
    if (nLength >= static_cast<size_t>(kOggNameSize)) return 0;
    const char* pszExt = GetMusicFileExt(pszFile);
    if (!*pszExt) {
        OggName(nSlot)[0] = '\0';
        MidName(nSlot)[0] = '\0';
        m_vKinds.At(nSlot) = MUSICKIND_ANY;
        return 0;
    }
    if (!strcmp(pszExt, "mid") || !strcmp(pszExt, "MID")) {
        char* pszMid = MidName(nSlot);
        memcpy(pszMid, pszFile, nLength + 1);
        // The extension is overwritten in place, so "SONG.MID" is stored as "SONG.mid". Both
        // extensions are three bytes, so the length stays the same.
        memcpy(pszMid + (pszExt - pszFile), "mid", 3);
        m_vKinds.At(nSlot) = MUSICKIND_MIDI;
        return 1;
    }
    if (!strcmp(pszExt, "ogg") || !strcmp(pszExt, "OGG")) {
        memcpy(OggName(nSlot), pszFile, nLength + 1);
        m_vKinds.At(nSlot) = MUSICKIND_OGG;
        return 1;
    }
    memcpy(OggName(nSlot), pszFile, nLength + 1);
    memcpy(MidName(nSlot), pszFile, nLength + 1);
    m_vKinds.At(nSlot) = MUSICKIND_ANY;
    return 0;
}

int cMusic::PlayOgg(int nChannel, int nSlot, BOOL bLoop)
{
    if (!m_Vox.Play(nChannel, OggName(nSlot), bLoop)) return 0;
    m_vDevices.At(nChannel) = MUSICFLAG_OGG;
    return 1;
}

int cMusic::PlayMidi(int nChannel, int nSlot, BOOL bLoop)
{
    if (!m_MidiList.Play(nChannel, MidName(nSlot), bLoop)) return 0;
    m_vDevices.At(nChannel) = MUSICFLAG_MIDI;
    // The Ogg player is stopped only after MIDI has started, so a failed MIDI start leaves the Ogg
    // music playing until Play's failure path.
    m_Vox.Stop();
    return 1;
}

int cMusic::Play(int nChannel, int nSlot, BOOL bLoop, BOOL bPauseMidi, BOOL bForce)
{
    if (!m_bInit) return 1;
    if (nSlot == m_nCurrentSlot && !bForce) return 1;
    m_nCurrentSlot = nSlot;
    const MUSICKIND kind = m_vKinds.At(nSlot);
    if (IsSlot(nSlot)) {
        switch (kind) {
        case MUSICKIND_ANY:
            // bPauseMidi reaches StopAll only for kind MUSICKIND_ANY; kind MUSICKIND_OGG always
            // passes FALSE.
            if (PlayOgg(nChannel, nSlot, bLoop)) {
                m_MidiList.StopAll(bPauseMidi);
                return 1;
            }
            if (PlayMidi(nChannel, nSlot, bLoop)) return 1;
            break;
        case MUSICKIND_OGG:
            if (PlayOgg(nChannel, nSlot, bLoop)) {
                m_MidiList.StopAll(FALSE);
                return 1;
            }
            break;
        case MUSICKIND_MIDI:
            if (PlayMidi(nChannel, nSlot, bLoop)) return 1;
            break;
        }
    }
    // Clearing the current slot means the next Play of this slot is tried again rather than
    // skipped by the check above.
    m_vDevices.At(nChannel) = MUSICFLAG_NONE;
    m_nCurrentSlot = -1;
    m_Vox.Stop();
    m_MidiList.StopAll(FALSE);
    return 0;
}

void cMusic::Stop()
{
    if (!m_bInit) return;
    m_MidiList.StopAll(FALSE);
    m_Vox.Stop();
}

void cMusic::UnInit()
{
    if (!m_bInit) return;
    m_Vox.ReleasePlayers();
    m_MidiList.Clear();
    m_vKinds.clear();
    m_vDevices.clear();
    m_nSlots = 0;
    m_nCurrentSlot = -1;
    m_bInit = false;
}
