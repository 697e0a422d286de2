/*
 * Keeps a list of MCI devices, each opened on one file, and plays at most one of them at a time,
 * tracked by nPlaying. MciInit must run first: until bInit is set, every call returns at once
 * without touching MCI. MciPlayFile picks the device type from the file suffix. ChangeSound then
 * reopens the chosen entry, and MciPlay starts it after stopping whatever was playing.
 */
#include "mcisound.h"

#include <cstring>

#include "music.h"
#include "report.h"

namespace {

bool IsEntry(const MCISOUNDDATA* p, int nIndex)
{
    // Every index into entries goes through this check, including the -1 that nPlaying holds when
    // nothing plays.
    return nIndex >= 0 && static_cast<size_t>(nIndex) < p->entries.size();
}

// Opens the entry's device for its type and file; the entry is zeroed when that fails.
bool OpenEntry(MCISOUNDENTRY& entry, const char* pszDeviceType, const char* pszFile)
{
    entry.strDeviceType = pszDeviceType;
    entry.strFile = pszFile;
    // The block is zeroed before it is pointed at the entry's own strings, so wDeviceID stays 0
    // unless the open succeeds.
    entry.parms = MCI_OPEN_PARMSA{};
    entry.parms.lpstrDeviceType = entry.strDeviceType.c_str();
    entry.parms.lpstrElementName = entry.strFile.c_str();
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&entry.parms)) ==
        0)
        return true;
    // The reset leaves wDeviceID at 0, which the close loops read as a device that is not open.
    entry = MCISOUNDENTRY{};
    return false;
}

// Closes the entry's device; its open parameters are zeroed, so no stale id is closed again.
MCIERROR CloseEntry(MCISOUNDENTRY& entry)
{
    const MCIERROR mr = mciSendCommandA(entry.parms.wDeviceID, MCI_CLOSE, 0, 0);
    entry = MCISOUNDENTRY{};
    return mr;
}

}  // namespace

void MciInit(MCISOUNDDATA* p)
{
    p->bInit = TRUE;
    p->nPlaying = -1;
}

void MciUnInit(MCISOUNDDATA* p)
{
    MciCloseAll(p);
    p->bInit = FALSE;
}

BOOL MciOpenAll(MCISOUNDDATA* p, const char* pszDeviceType, const char** ppFiles)
{
    if (!p->bInit) return TRUE;
    // Earlier devices are closed and the list is emptied, so the entries end up one per name of
    // ppFiles, in order.
    MciCloseAll(p);
    for (const char** ppFile = ppFiles; *ppFile; ++ppFile) {
        p->entries.emplace_back();
        OpenEntry(p->entries.back(), pszDeviceType, *ppFile);
    }
    p->nPlaying = -1;
    return TRUE;
}

void MciCloseAll(MCISOUNDDATA* p)
{
    if (!p->bInit) return;
    for (MCISOUNDENTRY& entry : p->entries)
        if (entry.parms.wDeviceID) CloseEntry(entry);
    p->entries.clear();
    p->nPlaying = -1;
}

BOOL ChangeSound(MCISOUNDDATA* p, int nIndex, const char* pszDeviceType, const char* pszFile)
{
    if (!p->bInit) return TRUE;
    if (!IsEntry(p, nIndex)) return FALSE;
    MciStop(p, FALSE);
    if (!strcmp(pszDeviceType, "sequencer")) {
        for (MCISOUNDENTRY& entry : p->entries)
            if (entry.parms.wDeviceID) CloseEntry(entry);
    } else if (p->entries[nIndex].parms.wDeviceID) {
        // A failed close is only logged; the entry is zeroed and reopened anyway.
        if (CloseEntry(p->entries[nIndex])) WriteDebugLogf("MCI_CLOSE失敗！ %d", nIndex);
    }
    if (!OpenEntry(p->entries[nIndex], pszDeviceType, pszFile)) {
        WriteDebugLogf("ChangeSound失敗！ %s", pszFile);
        return FALSE;
    }
    return TRUE;
}

void MciPlay(HWND hNotify, MCISOUNDDATA* p, int nIndex, BOOL bNotify, BOOL bResume, DWORD dwFrom)
{
    if (!p->bInit || !IsEntry(p, nIndex)) return;
    // Whatever was playing is stopped and rewound, not paused, before the new play starts.
    if (p->nPlaying >= 0) MciStop(p, FALSE);
    MCI_PLAY_PARMS play = {};
    DWORD dwFlags = 0;
    // Without MCI_FROM the device continues from its current position, which is where a pausing
    // MciStop left it.
    if (!bResume) {
        dwFlags |= MCI_FROM;
        play.dwFrom = dwFrom;
    }
    if (bNotify) {
        dwFlags |= MCI_NOTIFY;
        play.dwCallback = reinterpret_cast<DWORD_PTR>(hNotify);
    }
    // nPlaying is set whatever the play command returned, so a later MciStop sends its command to
    // this entry.
    mciSendCommandA(p->entries[nIndex].parms.wDeviceID, MCI_PLAY, dwFlags, reinterpret_cast<DWORD_PTR>(&play));
    p->nPlaying = nIndex;
}

void MciStop(MCISOUNDDATA* p, BOOL bPause)
{
    if (!p->bInit || !IsEntry(p, p->nPlaying)) return;
    const MCIDEVICEID id = p->entries[p->nPlaying].parms.wDeviceID;
    if (!bPause) {
        const MCIERROR mr = mciSendCommandA(id, MCI_STOP, 0, 0);
        WriteDebugLogf(mr ? "Stop失敗！ mr = %8x stop =%d" : "Stop成功！ mr = %8x stop =%d", static_cast<unsigned>(mr),
                       p->nPlaying);
        // The device is sought back to its start after the stop.
        mciSendCommandA(id, MCI_SEEK, MCI_SEEK_TO_START, 0);
    } else {
        mciSendCommandA(id, MCI_PAUSE, 0, 0);
    }
    // The entry is cleared for a pause too, so a second MciStop does nothing; resuming needs
    // MciPlay with bResume.
    p->nPlaying = -1;
}

int MciPlayFile(HWND hNotify, MCISOUNDDATA* p, int nIndex, char* pszFile, DWORD dwFrom)
{
    if (!p->bInit) return 1;
    // The extension points into the caller's buffer, which is why pszFile is not const: a "MID"
    // suffix is overwritten in place.
    char* pszExt = const_cast<char*>(GetMusicFileExt(pszFile));
    const char* pszDeviceType = nullptr;
    BOOL bNotify = FALSE;
    if (!strcmp(pszExt, "mid") || !strcmp(pszExt, "MID")) {
        memcpy(pszExt, "mid", 3);
        pszDeviceType = "sequencer";
        // Only MIDI asks MCI to notify hNotify when play ends.
        bNotify = TRUE;
    } else if (!strcmp(pszExt, "wav") || !strcmp(pszExt, "WAV")) {
        pszDeviceType = "waveaudio";
    } else {
        return 0;
    }
    if (!ChangeSound(p, nIndex, pszDeviceType, pszFile)) return 0;
    MciPlay(hNotify, p, nIndex, bNotify, FALSE, dwFrom);
    return 1;
}
