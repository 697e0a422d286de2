// The Editor's preview of sound files (WAVE and MIDI) through the Media Control Interface:
// a small list of opened MCI devices, one of which may be playing.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <string>
#include <vector>

struct MCISOUNDENTRY {
    MCI_OPEN_PARMSA parms;  // all zero when the device is not open
    std::string strDeviceType;
    std::string strFile;
};

struct MCISOUNDDATA {
    BOOL bInit = FALSE;
    std::vector<MCISOUNDENTRY> entries;
    int nPlaying = -1;  // the playing entry, -1 when none
};

void MciInit(MCISOUNDDATA* p);
void MciUnInit(MCISOUNDDATA* p);
// Opens one device of pszDeviceType per name of the null-ended list ppFiles; an entry whose
// open fails stays zero. TRUE (at once when not initialised).
BOOL MciOpenAll(MCISOUNDDATA* p, const char* pszDeviceType, const char** ppFiles);
void MciCloseAll(MCISOUNDDATA* p);
// Stops the preview and reopens entry nIndex with the file (for "sequencer" every device is
// closed first); FALSE when it cannot be opened or nIndex has no entry.
BOOL ChangeSound(MCISOUNDDATA* p, int nIndex, const char* pszDeviceType, const char* pszFile);
// Plays entry nIndex from dwFrom (bResume: from where it was paused), notifying hNotify at
// the end when bNotify.
void MciPlay(HWND hNotify, MCISOUNDDATA* p, int nIndex, BOOL bNotify, BOOL bResume, DWORD dwFrom);
// bPause 0: stops and rewinds; 1: pauses. Nothing is playing afterwards.
void MciStop(MCISOUNDDATA* p, BOOL bPause);
// Plays a .wav ("waveaudio") or .mid ("sequencer", with an end notification; a "MID" suffix
// is rewritten to "mid" in pszFile) on entry nIndex; 0 for other files or when the file
// cannot be opened.
int MciPlayFile(HWND hNotify, MCISOUNDDATA* p, int nIndex, char* pszFile, DWORD dwFrom);
