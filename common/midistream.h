// Turns a part of a format-0 image (see midiconvert.h) into MIDI stream events: 12 bytes
// each {delta ticks, stream id 0, event word}, long messages followed by their bytes padded
// to a multiple of 4.
#pragma once

#include <windows.h>

#include <cstddef>

// Event words of the stream.
const DWORD kStreamCallbackFlag = 0x40000000;  // the driver reports reaching the event
const DWORD kStreamEndMarker = 0x40002FFF;     // end of the music: short FF 2F 00, reported
const DWORD kStreamLongFlag = 0x80000000;      // a long message of (word & 0xFFFFFF) bytes
const DWORD kStreamTempo = 0x01000000;         // a tempo change, microseconds per quarter
const DWORD kStreamNop = 0x02000000;           // does nothing but keep its delta time

// True when an event word is the end marker (with or without more flags).
bool IsStreamEndMarker(DWORD nEvent);

struct STREAMBUFFERRESULT {
    size_t nBytesRecorded;  // bytes of stream events written into the buffer
    size_t nReadPos;        // where the next buffer starts in the image
    int nDropped;           // events too long for an empty buffer, left out
};

// Builds one buffer from the events of pImage[nReadPos, nImageEnd): the buffer is zeroed,
// events are appended while they fit, and the buffer ends after the end marker or before the
// first event that does not fit (the last event written then gets the callback flag, and the
// next buffer starts with that event). An event that fits no buffer at all is dropped.
// Meta events other than tempo and end of track write nothing, or a no-op event when they
// carry a delta time, so that the time they stand for is kept.
STREAMBUFFERRESULT BuildStreamBuffer(const BYTE* pImage, size_t nImageEnd, size_t nReadPos, BYTE* pBuffer,
                                     size_t nBufferSize);
