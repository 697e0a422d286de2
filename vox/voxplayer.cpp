// Vox.dll: Ogg Vorbis player objects made by "CreateVox". Each player decodes its file on a
// thread of its own and feeds the sound to waveOut, going back to the start of the file at
// its end as often as the loop count asks.
#include <windows.h>
#include <mmsystem.h>
#include <process.h>

#include <atomic>
#include <vector>

#include "vorbisdecoder.h"
#include "voxapi.h"

namespace {

// Four buffers of 100 ms each keep about 400 ms of sound queued at waveOut.
const int kBuffers = 4;
const int kBufferMs = 100;

class cVoxPlayer : public VOXPLAYER {
public:
    cVoxPlayer();
    ~cVoxPlayer();

    bool Load(const char* pszFile);
    void Play();
    void Stop();
    void Reset();
    void SetLoopCount(int nCount) { m_nLoopCount = nCount; }
    bool IsPlaying() const { return m_bPlaying; }
    int GetPassesPlayed() const { return m_nPasses; }

private:
    static unsigned __stdcall ThreadMain(void* pParam);
    void Run();
    // Fills up to nFrames frames, going back to the start at the end while loops are left.
    // Returns the frames written; sets m_bEnded when the last pass is decoded.
    int Decode(short* pOut, int nFrames);

    cVorbisDecoder m_decoder;
    // These are atomic because the caller's thread sets the loop count and reads the passes and
    // the playing flag while the player thread uses them.
    std::atomic<int> m_nLoopCount{0};
    std::atomic<int> m_nPasses{0};
    std::atomic<bool> m_bPlaying{false};
    std::atomic<bool> m_bStopRequested{false};
    // Set by Decode on the player thread; Play clears it before starting the thread.
    bool m_bEnded = false;
    HANDLE m_hWake;  // waveOut's buffer-done signal, and the stop request
    HANDLE m_hThread = nullptr;
};

bool __stdcall OpLoad(VOXPLAYER* p, const char* pszFile) { return static_cast<cVoxPlayer*>(p)->Load(pszFile); }
void __stdcall OpPlay(VOXPLAYER* p) { static_cast<cVoxPlayer*>(p)->Play(); }
void __stdcall OpStop(VOXPLAYER* p) { static_cast<cVoxPlayer*>(p)->Stop(); }
void __stdcall OpReset(VOXPLAYER* p) { static_cast<cVoxPlayer*>(p)->Reset(); }
void __stdcall OpSetLoopCount(VOXPLAYER* p, int nCount) { static_cast<cVoxPlayer*>(p)->SetLoopCount(nCount); }
bool __stdcall OpIsPlaying(VOXPLAYER* p) { return static_cast<cVoxPlayer*>(p)->IsPlaying(); }
int __stdcall OpGetPassesPlayed(VOXPLAYER* p) { return static_cast<cVoxPlayer*>(p)->GetPassesPlayed(); }
void __stdcall OpRelease(VOXPLAYER* p) { delete static_cast<cVoxPlayer*>(p); }

// One table shared by all players; the ops cast back to cVoxPlayer, which holds for the players
// CreateVox makes.
const VOXOPS s_ops = {OpLoad, OpPlay, OpStop, OpReset, OpSetLoopCount, OpIsPlaying, OpGetPassesPlayed,
                      {nullptr, nullptr}, OpRelease};

cVoxPlayer::cVoxPlayer()
{
    pOps = &s_ops;
    // Auto-reset, so each buffer-done signal or stop request wakes the loop once; a null event
    // makes Play refuse to start.
    m_hWake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
}

cVoxPlayer::~cVoxPlayer()
{
    // Stops before closing the event, since the thread waits on it.
    Stop();
    CloseHandle(m_hWake);
}

bool cVoxPlayer::Load(const char* pszFile)
{
    // Stops first because the thread reads the decoder; Open then closes any previous file.
    Stop();
    return pszFile && m_decoder.Open(pszFile);
}

void cVoxPlayer::Reset()
{
    // With the decoder closed, Play does nothing until another Load.
    Stop();
    m_decoder.Close();
    m_nLoopCount = 0;
    m_nPasses = 0;
}

void cVoxPlayer::Play()
{
    // A second Play starts over: Stop joins the old thread and rewinds the file.
    Stop();
    if (!m_decoder.IsOpen() || !m_hWake) return;
    m_nPasses = 0;
    // Set before the thread starts, so it sees a fresh pass count and no stale end or stop.
    m_bEnded = false;
    m_bStopRequested = false;
    m_bPlaying = true;
    m_hThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, ThreadMain, this, 0, nullptr));
    if (!m_hThread) m_bPlaying = false;
}

void cVoxPlayer::Stop()
{
    if (m_hThread) {
        // The flag ends the loop, and the event wakes the thread at once instead of after its 100
        // ms wait.
        m_bStopRequested = true;
        SetEvent(m_hWake);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    m_bPlaying = false;
    // Leaves the decoder at its first sample for the next Play.
    m_decoder.Rewind();
}

unsigned __stdcall cVoxPlayer::ThreadMain(void* pParam)
{
    static_cast<cVoxPlayer*>(pParam)->Run();
    return 0;
}

int cVoxPlayer::Decode(short* pOut, int nFrames)
{
    const int nChannels = m_decoder.GetChannels();
    int nFilled = 0;
    // Starts true so the first end of file in a call may rewind. Two ends with no frames between
    // them end playback.
    bool bPassHadSound = true;
    while (nFilled < nFrames && !m_bEnded) {
        const int n = m_decoder.Decode(pOut + nFilled * nChannels, nFrames - nFilled);
        if (n > 0) {
            nFilled += n;
            bPassHadSound = true;
            continue;
        }
        // Each end of file counts a pass. With a loop count of 2, ends 1 and 2 rewind (1<=2, 2<=2)
        // and end 3 stops, so three passes are heard.
        const int nPasses = ++m_nPasses;
        const int nLoops = m_nLoopCount;
        const bool bLoop = nLoops == VOX_LOOP_ENDLESS || nPasses <= nLoops;
        // A file that gives no sound after going back would loop without end.
        if (!bLoop || !bPassHadSound || !m_decoder.Rewind()) m_bEnded = true;
        bPassHadSound = false;
    }
    return nFilled;
}

void cVoxPlayer::Run()
{
    const int nChannels = m_decoder.GetChannels();
    const int nRate = m_decoder.GetSampleRate();
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(nChannels);
    format.nSamplesPerSec = static_cast<DWORD>(nRate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(nChannels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    HWAVEOUT hOut = nullptr;
    // CALLBACK_EVENT makes waveOut set m_hWake whenever a buffer is done, the same event that Stop
    // sets.
    if (waveOutOpen(&hOut, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(m_hWake), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR) {
        m_bPlaying = false;
        return;
    }
    // At 44100 Hz this gives 4410 frames; a stereo buffer then holds 8820 samples, or 17640 bytes.
    const int nFramesPerBuffer = nRate * kBufferMs / 1000;
    std::vector<short> samples[kBuffers];
    WAVEHDR headers[kBuffers] = {};
    for (int i = 0; i < kBuffers; ++i) {
        samples[i].assign(static_cast<size_t>(nFramesPerBuffer) * nChannels, 0);
        headers[i].lpData = reinterpret_cast<LPSTR>(samples[i].data());
        headers[i].dwBufferLength = static_cast<DWORD>(samples[i].size() * sizeof(short));
        waveOutPrepareHeader(hOut, &headers[i], sizeof(WAVEHDR));
    }
    while (!m_bStopRequested) {
        bool bAnyQueued = false;
        for (WAVEHDR& header : headers) {
            // Refills each buffer that waveOut has handed back, until the last pass is decoded.
            if (!(header.dwFlags & WHDR_INQUEUE) && !m_bEnded) {
                const int nFrames = Decode(reinterpret_cast<short*>(header.lpData), nFramesPerBuffer);
                if (nFrames > 0) {
                    // A short final buffer plays only its decoded frames. Decode is always asked
                    // for a full buffer, so the length is set again on each refill.
                    header.dwBufferLength = static_cast<DWORD>(nFrames * nChannels * sizeof(short));
                    waveOutWrite(hOut, &header, sizeof(WAVEHDR));
                }
            }
            if (header.dwFlags & WHDR_INQUEUE) bAnyQueued = true;
        }
        // Ends only after the last queued buffer has played, so the tail of the sound is kept.
        if (m_bEnded && !bAnyQueued) break;
        // The 100 ms timeout makes the loop look at the buffers again even without a signal.
        WaitForSingleObject(m_hWake, kBufferMs);
    }
    // Returns all queued buffers to the program so they can be unprepared.
    waveOutReset(hOut);
    for (WAVEHDR& header : headers) waveOutUnprepareHeader(hOut, &header, sizeof(WAVEHDR));
    waveOutClose(hOut);
    // Cleared here so IsPlaying turns false once the sound has ended by itself.
    m_bPlaying = false;
}

}  // namespace

extern "C" __declspec(dllexport) VOXPLAYER* CreateVox()
{
    // With nothrow, a failed allocation returns null instead of throwing.
    return new (std::nothrow) cVoxPlayer();
}
