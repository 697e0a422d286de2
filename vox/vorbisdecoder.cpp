/*
 * Wraps one stb_vorbis handle. Open closes any previous file and rejects files with no channels or
 * no rate. Decode and Rewind report nothing done without an open file.
 */
#include "vorbisdecoder.h"

#include <stb/stb_vorbis.h>

bool cVorbisDecoder::Open(const char* pszFile)
{
    Close();
    int nError = 0;
    m_pFile = stb_vorbis_open_filename(pszFile, &nError, nullptr);
    if (!m_pFile) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(m_pFile);
    // Files with more than two channels are decoded down to stereo output; for example, six
    // channels give two.
    m_nChannels = info.channels >= 2 ? 2 : 1;
    m_nSampleRate = static_cast<int>(info.sample_rate);
    if (info.channels < 1 || m_nSampleRate <= 0) {
        Close();
        return false;
    }
    return true;
}

void cVorbisDecoder::Close()
{
    if (m_pFile) stb_vorbis_close(m_pFile);
    m_pFile = nullptr;
}

int cVorbisDecoder::Decode(short* pOut, int nFrames)
{
    if (!m_pFile) return 0;
    // stb_vorbis counts the buffer in shorts, so nFrames is scaled by the channels; its result is
    // frames per channel.
    return stb_vorbis_get_samples_short_interleaved(m_pFile, m_nChannels, pOut, nFrames * m_nChannels);
}

bool cVorbisDecoder::Rewind()
{
    return m_pFile && stb_vorbis_seek_start(m_pFile) != 0;
}
