// A Standard MIDI File played through a MIDI stream on the MIDI mapper. The file is read
// and merged into a format-0 image at load; while playing, two stream buffers alternate:
// reaching one buffer's last event (or getting a buffer back) makes the player's own thread
// fill the next one. Every problem is one report line naming the file, the step and the
// error text.
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <vector>

#include "cstring.h"
#include "midistreamdevice.h"
#include "thread.h"

class cMidiData {
public:
    virtual ~cMidiData() = default;

    // Reads and converts the file; without success there is no image.
    void Load(const char* pszFile);
    bool HasImage() const { return !m_image.empty(); }
    const std::vector<BYTE>& GetImage() const { return m_image; }
    const char* GetFileName() const { return m_strFile.GetStr(); }

protected:
    cString m_strFile;
    std::vector<BYTE> m_image;
};

class cMidiPlayer : public cMidiData {
public:
    // Loads the file and, when it converted, opens the stream with the start queued.
    explicit cMidiPlayer(const char* pszFile, cMidiStreamDevice& device = MidiMapperStream());
    ~cMidiPlayer() override;
    cMidiPlayer(const cMidiPlayer&) = delete;
    cMidiPlayer& operator=(const cMidiPlayer&) = delete;

    // True when the file converted and the stream opened: only then does the player act.
    bool IsReady() const { return m_hStream != nullptr; }
    // Starts or continues the music (a paused player goes on where it paused).
    void Play(BOOL bLoop);
    // bPause 0: stops and rewinds, the start queued again; bPause 1 while playing: pauses.
    void Stop(BOOL bPause);

    enum eState { STOPPED, PLAYING, PAUSED };
    eState GetState() const { return m_state; }

private:
    static const int kBuffers = 2;
    static const DWORD kBufferSize = 24000;

    void Open();
    void Close();
    void FillBuffer();
    // Called on the streaming thread when the driver reached an event with the callback flag.
    void OnPositionCallback(const MIDIHDR* pHeader);
    // Called on the streaming thread when the driver gave a buffer back: a callback handled
    // before the buffer was back could not refill it.
    void OnBufferDone();
    void ReportError(const char* pszStep, MMRESULT mr);
    static unsigned __stdcall StreamThread(void* pParam);

    cMidiStreamDevice& m_device;
    HMIDISTRM m_hStream = nullptr;
    MIDIHDR m_headers[kBuffers] = {};
    std::vector<BYTE> m_buffers[kBuffers];
    int m_nNextBuffer = 0;
    size_t m_nReadPos = 0;
    eState m_state = STOPPED;
    BOOL m_bLoop = FALSE;
    // The caller's thread (Play, Stop) and the streaming thread (callbacks) both fill
    // buffers and change the state: one lock keeps them apart. The driver posts its
    // callbacks as thread messages, so holding the lock over a stream call cannot deadlock.
    CRITICAL_SECTION m_lock;
    cThread m_thread;
};
