// Sound effects over DirectSound: each sound is a WAVE file read once into a static buffer,
// with duplicates so that it can sound several times at once. Without a DirectSound object
// every operation except DS_Init returns at once.
#pragma once

#include <windows.h>
#include <dsound.h>

#include "containers.h"

// One loaded sound; all zero means "not loaded".
struct DSSOUNDDATA {
    char szFile[MAX_PATH];
    IDirectSoundBuffer** ppBuffers;  // [0] the buffer, the others its duplicates
    int nCount;
    int nNext;                       // the buffer the next DS_Play uses
};

// One sound the Game asks for.
struct SOUNDDESC {
    char szFile[MAX_PATH];
    int nCount;
    int nVolume;  // DirectSound volume; 0 keeps the buffer's own
    int bFlag;
};

BOOL DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels);
void DS_UnInit();
int DS_LoadSoundTable(cVector<DSSOUNDDATA>& table, const cVector<SOUNDDESC>& list, int nVolume);
BOOL DS_LoadSound(DSSOUNDDATA* p, const char* pszFile, int nCount, int nVolume);
void DS_ReleaseSound(DSSOUNDDATA* p);
BOOL DS_CreateBuffer(IDirectSoundBuffer** pp, const char* pszFile);
void DS_Play(DSSOUNDDATA* p, DWORD dwFlags);
// Clamped to -10000 .. 0 and returned; 0 without DirectSound or buffer.
int DS_SetVolume(DSSOUNDDATA* p, int nIndex, int nVolume, BOOL bRelative);
int DS_GetVolume(DSSOUNDDATA* p, int nIndex);
BOOL DS_DuplicateBuffer(IDirectSoundBuffer** ppDup, IDirectSoundBuffer* pOrig);
// Plays sound nSe once for a left/right key (nAxes bit 0) and once for up/down (bit 1).
void PlayCursorSE(const short* pKeys, int nAxes, int nSe);
// Whether DirectSound is up (DS_Init succeeded and DS_UnInit has not run).
bool DS_IsReady();
