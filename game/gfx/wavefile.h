// WAVE files read with the multimedia file functions, every size bounded by the file.
#pragma once

#include <windows.h>
#include <mmsystem.h>

struct WAVEDATA {
    union {
        WAVEFORMATEX wfx;
        BYTE abyFormat[20];  // the "fmt " chunk as far as 20 bytes
    };
    BYTE* pData = nullptr;   // the samples; owned until FreeWaveData
    DWORD dwSize = 0;        // bytes of samples
    WAVEDATA() : abyFormat() {}
};

// PCM only. False for a file that cannot be opened, has no "WAVE" form, a "fmt " chunk
// shorter than 16 bytes, another format, or a "data" chunk that the file cannot hold.
BOOL ReadWaveFile(const char* pszFile, WAVEDATA* p);
void FreeWaveData(WAVEDATA* p);
