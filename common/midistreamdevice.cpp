/*
 * Implements the cMidiStreamDevice interface on winmm's stream calls for the MIDI mapper.
 * MidiMapperStream hands every caller the same instance, which holds no state, so each stream's
 * handle is kept by the caller. Prepare, Reset and Unprepare use the midiOut calls, which accept a
 * stream handle cast to HMIDIOUT.
 */
#include "midistreamdevice.h"

namespace {

// The handle from midiStreamOpen is also valid for the midiOut calls that take a header or reset
// the device.
HMIDIOUT AsOut(HMIDISTRM hStream)
{
    return reinterpret_cast<HMIDIOUT>(hStream);
}

class cMidiMapperStream : public cMidiStreamDevice {
public:
    MMRESULT Open(HMIDISTRM* phStream, DWORD nThreadId) override
    {
        // Without any MIDI output the mapper is not asked at all (Wine's can fail badly
        // then, once wave output has been used).
        if (midiOutGetNumDevs() == 0) return MIDIERR_NODEVICE;
        UINT nDevice = MIDI_MAPPER;
        // Opens one device, the mapper. With CALLBACK_THREAD, stream notifications are posted as
        // thread messages to nThreadId, so that thread needs a message loop.
        return midiStreamOpen(phStream, &nDevice, 1, nThreadId, 0, CALLBACK_THREAD);
    }
    MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD nDivision) override
    {
        // cbStruct must hold the structure's size. MIDIPROP_SET with MIDIPROP_TIMEDIV writes the
        // division instead of reading it.
        MIDIPROPTIMEDIV division = {sizeof(division), nDivision};
        return midiStreamProperty(hStream, reinterpret_cast<BYTE*>(&division), MIDIPROP_SET | MIDIPROP_TIMEDIV);
    }
    MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        return midiOutPrepareHeader(AsOut(hStream), pHeader, sizeof(MIDIHDR));
    }
    MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        return midiStreamOut(hStream, pHeader, sizeof(MIDIHDR));
    }
    MMRESULT Restart(HMIDISTRM hStream) override { return midiStreamRestart(hStream); }
    MMRESULT Stop(HMIDISTRM hStream) override { return midiStreamStop(hStream); }
    MMRESULT Pause(HMIDISTRM hStream) override { return midiStreamPause(hStream); }
    MMRESULT Reset(HMIDISTRM hStream) override { return midiOutReset(AsOut(hStream)); }
    MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) override
    {
        return midiOutUnprepareHeader(AsOut(hStream), pHeader, sizeof(MIDIHDR));
    }
    MMRESULT Close(HMIDISTRM hStream) override { return midiStreamClose(hStream); }
};

}  // namespace

cMidiStreamDevice& MidiMapperStream()
{
    // Created on the first call and destroyed at program exit.
    static cMidiMapperStream s_device;
    return s_device;
}
