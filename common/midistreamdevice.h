// The MIDI stream calls of the MIDI player, on the MIDI mapper through winmm. The tests give
// the player a stand-in device that records what is queued.
#pragma once

#include <windows.h>
#include <mmsystem.h>

class cMidiStreamDevice {
public:
    virtual ~cMidiStreamDevice() = default;
    // One stream whose callbacks are posted to the thread nThreadId.
    virtual MMRESULT Open(HMIDISTRM* phStream, DWORD nThreadId) = 0;
    virtual MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD nDivision) = 0;
    virtual MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Restart(HMIDISTRM hStream) = 0;
    virtual MMRESULT Stop(HMIDISTRM hStream) = 0;
    virtual MMRESULT Pause(HMIDISTRM hStream) = 0;
    virtual MMRESULT Reset(HMIDISTRM hStream) = 0;
    virtual MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
    virtual MMRESULT Close(HMIDISTRM hStream) = 0;
};

// The system's MIDI mapper.
cMidiStreamDevice& MidiMapperStream();
