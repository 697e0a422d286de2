/*
 * Keeps one DirectSound object, its primary buffer and the current sound table in file-scope
 * state, which DS_Init sets up and DS_UnInit tears down. DS_LoadSoundTable records the table and
 * list, then loads each empty entry through DS_LoadSound. DS_LoadSound reads the WAVE into one
 * static buffer with DS_CreateBuffer and clones it with DS_DuplicateBuffer. DS_Play takes an
 * entry's buffers in turn so overlapping plays do not cut each other off. BufferAt turns a missing
 * object, entry or bad index into a null buffer for the volume calls.
 */
#include "sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "report.h"
#include "wavefile.h"

namespace {

IDirectSound* g_pDirectSound = nullptr;
IDirectSoundBuffer* g_pPrimary = nullptr;
HWND g_hSoundWnd = nullptr;
cVector<DSSOUNDDATA>* g_pSoundTable = nullptr;
const cVector<SOUNDDESC>* g_pSoundList = nullptr;

IDirectSoundBuffer* BufferAt(DSSOUNDDATA* p, int nIndex)
{
    // A null result covers no DirectSound, no entry, an unloaded entry and an index outside
    // 0..nCount-1.
    if (!g_pDirectSound || !p || !p->ppBuffers || nIndex < 0 || nIndex >= p->nCount) return nullptr;
    return p->ppBuffers[nIndex];
}

}  // namespace

bool DS_IsReady()
{
    return g_pDirectSound != nullptr;
}

BOOL DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels)
{
    if (FAILED(DirectSoundCreate(nullptr, &g_pDirectSound, nullptr))) {
        // Nulled so DS_IsReady stays false after a failed create.
        g_pDirectSound = nullptr;
        WriteDebugLog("DIRECTSOUNDCREATE_ERR!");
        return FALSE;
    }
    if (FAILED(g_pDirectSound->SetCooperativeLevel(hWnd, DSSCL_PRIORITY))) {
        WriteDebugLog("SETCOOPERATIVELEVEL_ERR!");
        DS_UnInit();
        return FALSE;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    // The primary buffer exists only to set the output format below.
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    if (FAILED(g_pDirectSound->CreateSoundBuffer(&desc, &g_pPrimary, nullptr))) {
        g_pPrimary = nullptr;
        WriteDebugLog("CREATESOUNDBUFFER_ERR!");
        DS_UnInit();
        return FALSE;
    }
    WAVEFORMATEX wfx = {};
    wfx.wFormatTag = WAVE_FORMAT_PCM;
    wfx.nChannels = static_cast<WORD>(nChannels);
    wfx.nSamplesPerSec = static_cast<DWORD>(nSamplesPerSec);
    // Example: 16-bit stereo gives a block of 2 * 2 = 4 bytes, so 44100 samples per second make
    // 176400 bytes per second.
    wfx.nBlockAlign = static_cast<WORD>(nBitsPerSample / 8 * nChannels);
    wfx.nAvgBytesPerSec = wfx.nBlockAlign * wfx.nSamplesPerSec;
    wfx.wBitsPerSample = static_cast<WORD>(nBitsPerSample);
    g_pPrimary->SetFormat(&wfx);
    g_hSoundWnd = hWnd;
    g_pSoundTable = nullptr;
    g_pSoundList = nullptr;
    return TRUE;
}

void DS_UnInit()
{
    if (!g_pDirectSound) return;
    // Sounds are released while g_pDirectSound is still set, because DS_ReleaseSound returns at
    // once without it.
    if (g_pSoundTable)
        for (DSSOUNDDATA& sound : *g_pSoundTable) DS_ReleaseSound(&sound);
    if (g_pPrimary) g_pPrimary->Release();
    g_pPrimary = nullptr;
    g_pDirectSound->Release();
    g_pDirectSound = nullptr;
    g_pSoundTable = nullptr;
    g_pSoundList = nullptr;
}

int DS_LoadSoundTable(cVector<DSSOUNDDATA>& table, const cVector<SOUNDDESC>& list, int nVolume)
{
    // The pointers are kept for PlayCursorSE and DS_UnInit, so the table must stay alive until the
    // next call or DS_UnInit.
    g_pSoundTable = &table;
    g_pSoundList = &list;
    // Only entries present in both the table and the list are loaded.
    const int nCount = std::min(table.GetSize(), list.GetSize());
    for (int i = 0; i < nCount; ++i) {
        // An entry already holding buffers is kept, so a second call loads only the new ones.
        if (table[i].ppBuffers) continue;
        const SOUNDDESC& desc = list[i];
        // A nonzero nVolume overrides the volume of every entry.
        DS_LoadSound(&table[i], desc.szFile, desc.nCount, nVolume ? nVolume : desc.nVolume);
    }
    return 1;
}

BOOL DS_LoadSound(DSSOUNDDATA* p, const char* pszFile, int nCount, int nVolume)
{
    // Without DirectSound this returns TRUE and leaves the entry untouched.
    if (!g_pDirectSound) return TRUE;
    *p = DSSOUNDDATA();
    // Each sound gets at least one buffer.
    nCount = std::max(nCount, 1);
    // Value-initialised, so unfilled slots stay null and DS_ReleaseSound skips them.
    p->ppBuffers = new (std::nothrow) IDirectSoundBuffer*[nCount]();
    if (!p->ppBuffers) {
        WriteDebugLogf("%sのメモリ確保失敗！", pszFile);
        return FALSE;
    }
    // The count is kept from the start so that a partly made entry is released whole.
    p->nCount = nCount;
    if (!DS_CreateBuffer(&p->ppBuffers[0], pszFile)) {
        // When the first buffer fails, no buffer exists, so only the array is freed and the entry
        // goes back to all zero.
        delete[] p->ppBuffers;
        *p = DSSOUNDDATA();
        return FALSE;
    }
    for (int i = 1; i < nCount; ++i) {
        // Duplicates share the first buffer's sound data.
        if (!DS_DuplicateBuffer(&p->ppBuffers[i], p->ppBuffers[0])) {
            WriteDebugLogf("%sのメモリ共用バッファの生成失敗！", pszFile);
            return FALSE;
        }
    }
    // A name longer than szFile is cut short.
    snprintf(p->szFile, sizeof(p->szFile), "%s", pszFile);
    if (nVolume != 0)
        for (int i = 0; i < nCount; ++i) DS_SetVolume(p, i, nVolume, FALSE);
    return TRUE;
}

void DS_ReleaseSound(DSSOUNDDATA* p)
{
    if (!g_pDirectSound || !p->ppBuffers) return;
    // Releases the duplicates from last to first, then the array.
    for (int i = p->nCount - 1; i >= 0; --i) {
        if (p->ppBuffers[i]) p->ppBuffers[i]->Release();
    }
    delete[] p->ppBuffers;
    p->ppBuffers = nullptr;
    // Zeroed so the entry reads as not loaded and can be loaded again.
    p->nCount = 0;
    p->nNext = 0;
}

BOOL DS_CreateBuffer(IDirectSoundBuffer** pp, const char* pszFile)
{
    if (!g_pDirectSound) return TRUE;
    WAVEDATA wave;
    if (!ReadWaveFile(pszFile, &wave)) {
        WriteDebugLogf("%s読み込み失敗！", pszFile);
        return FALSE;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                   DSBCAPS_GETCURRENTPOSITION2;
    // The buffer is exactly the size of the wave data.
    desc.dwBufferBytes = wave.dwSize;
    desc.lpwfxFormat = &wave.wfx;
    if (FAILED(g_pDirectSound->CreateSoundBuffer(&desc, pp, nullptr))) {
        *pp = nullptr;
        WriteDebugLogf("%s生成失敗！", pszFile);
        FreeWaveData(&wave);
        return FALSE;
    }
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    // Locks the whole buffer and copies no more than the smaller of the locked part and the data.
    if (SUCCEEDED((*pp)->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
        memcpy(p1, wave.pData, std::min(n1, wave.dwSize));
        (*pp)->Unlock(p1, n1, p2, n2);
    }
    FreeWaveData(&wave);
    return TRUE;
}

void DS_Play(DSSOUNDDATA* p, DWORD dwFlags)
{
    // The entry's nNext picks the buffer. A null p gives index 0, but BufferAt then returns null.
    IDirectSoundBuffer* pBuffer = BufferAt(p, p ? p->nNext : 0);
    if (!pBuffer) return;
    // Stopped and rewound, so a buffer still sounding starts again from its beginning.
    pBuffer->Stop();
    pBuffer->SetCurrentPosition(0);
    pBuffer->Play(0, 0, dwFlags);
    // Example with nCount 3: plays use buffers 0, 1, 2, 0, and so on.
    if (++p->nNext >= p->nCount) p->nNext = 0;
}

int DS_SetVolume(DSSOUNDDATA* p, int nIndex, int nVolume, BOOL bRelative)
{
    IDirectSoundBuffer* pBuffer = BufferAt(p, nIndex);
    if (!pBuffer) return 0;
    if (bRelative) {
        LONG nCurrent = 0;
        pBuffer->GetVolume(&nCurrent);
        // Relative volume adds to the current one. Example: current -500 and nVolume -300 give
        // -800.
        nVolume += nCurrent;
    }
    nVolume = std::clamp(nVolume, static_cast<int>(DSBVOLUME_MIN), static_cast<int>(DSBVOLUME_MAX));
    pBuffer->SetVolume(nVolume);
    return nVolume;
}

int DS_GetVolume(DSSOUNDDATA* p, int nIndex)
{
    IDirectSoundBuffer* pBuffer = BufferAt(p, nIndex);
    LONG nVolume = 0;
    // Returns 0 when there is no buffer.
    if (pBuffer) pBuffer->GetVolume(&nVolume);
    return nVolume;
}

BOOL DS_DuplicateBuffer(IDirectSoundBuffer** ppDup, IDirectSoundBuffer* pOrig)
{
    if (!g_pDirectSound) return TRUE;
    if (SUCCEEDED(g_pDirectSound->DuplicateSoundBuffer(pOrig, ppDup))) return TRUE;
    *ppDup = nullptr;
    return FALSE;
}

void PlayCursorSE(const short* pKeys, int nAxes, int nSe)
{
    if (!g_pDirectSound || !g_pSoundTable) return;
    // Only pKeys[0] is read: bits 0 and 1 for one axis, bits 2 and 3 for the other.
    const int nKeys = pKeys[0];
    if ((nAxes & 1) && (nKeys & (1 | 2))) DS_Play(&g_pSoundTable->At(nSe), 0);
    // When both axes fire, the sound plays twice, and the second call takes the entry's next
    // buffer.
    if ((nAxes & 2) && (nKeys & (4 | 8))) DS_Play(&g_pSoundTable->At(nSe), 0);
}
