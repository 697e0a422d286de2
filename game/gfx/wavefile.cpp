/*
 * Loads a PCM WAVE file into a WAVEDATA through the multimedia file functions. ReadWaveFile resets
 * the record, opens the file and hands the handle to ReadChunks, which finds the WAVE form, copies
 * the "fmt " chunk into the format union and reads the "data" chunk into a new buffer. The handle
 * is then closed, and on failure any partial buffer is freed, so a false result leaves pData null
 * and dwSize 0.
 */
#include "wavefile.h"

#include <algorithm>
#include <new>

namespace {

bool ReadChunks(HMMIO h, WAVEDATA* p)
{
    // The size taken here later bounds the data chunk. The second seek rewinds so that the form
    // search starts at the top.
    const LONG nFileSize = mmioSeek(h, 0, SEEK_END);
    if (nFileSize < 0 || mmioSeek(h, 0, SEEK_SET) != 0) return false;
    MMCKINFO riff = {};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) return false;
    MMCKINFO chunk = {};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    if (chunk.cksize < 16) return false;
    const LONG nFormat = static_cast<LONG>(std::min<DWORD>(chunk.cksize, sizeof(p->abyFormat)));
    if (mmioRead(h, reinterpret_cast<HPSTR>(p->abyFormat), nFormat) != nFormat) return false;
    if (p->wfx.wFormatTag != WAVE_FORMAT_PCM) return false;
    p->wfx.cbSize = 0;  // PCM carries nothing beyond the common fields
    if (mmioAscend(h, &chunk, 0) != MMSYSERR_NOERROR) return false;
    chunk = MMCKINFO();
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(h, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    // The offset is checked first so the subtraction cannot wrap. With a 1000-byte file and data
    // at 44, a chunk claiming 2000 bytes is refused before anything is allocated.
    if (chunk.dwDataOffset > static_cast<DWORD>(nFileSize) || chunk.cksize > nFileSize - chunk.dwDataOffset)
        return false;
    // An empty data chunk still gets a one-byte buffer, so a null pointer means only that the
    // allocation failed.
    p->pData = new (std::nothrow) BYTE[chunk.cksize ? chunk.cksize : 1];
    if (!p->pData) return false;
    p->dwSize = chunk.cksize;
    return mmioRead(h, reinterpret_cast<HPSTR>(p->pData), static_cast<LONG>(chunk.cksize)) ==
           static_cast<LONG>(chunk.cksize);
}

}  // namespace

BOOL ReadWaveFile(const char* pszFile, WAVEDATA* p)
{
    *p = WAVEDATA();
    HMMIO h = mmioOpenA(const_cast<LPSTR>(pszFile), nullptr, MMIO_READ | MMIO_ALLOCBUF);
    if (!h) return FALSE;
    const bool bRead = ReadChunks(h, p);
    mmioClose(h, 0);
    if (!bRead) FreeWaveData(p);
    return bRead;
}

void FreeWaveData(WAVEDATA* p)
{
    delete[] p->pData;
    p->pData = nullptr;
    p->dwSize = 0;
}
