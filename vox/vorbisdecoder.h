// Decoding of Ogg Vorbis files into 16-bit samples (stb_vorbis).
#pragma once

struct stb_vorbis;

class cVorbisDecoder {
public:
    cVorbisDecoder() = default;
    ~cVorbisDecoder() { Close(); }
    cVorbisDecoder(const cVorbisDecoder&) = delete;
    cVorbisDecoder& operator=(const cVorbisDecoder&) = delete;

    bool Open(const char* pszFile);
    void Close();
    bool IsOpen() const { return m_pFile != nullptr; }
    // Output channels (1 or 2) and samples per second of the open file.
    int GetChannels() const { return m_nChannels; }
    int GetSampleRate() const { return m_nSampleRate; }
    // Decodes up to nFrames frames (one sample per channel) into pOut; 0 at the end.
    int Decode(short* pOut, int nFrames);
    // Back to the first sample; false when the file cannot seek.
    bool Rewind();

private:
    stb_vorbis* m_pFile = nullptr;
    int m_nChannels = 0;
    int m_nSampleRate = 0;
};
