/*
 * Turns the format-0 image into MIDI stream buffers. Each image event becomes a 12-byte record of
 * delta time, stream id and event word, followed by the bytes of any long message, padded to four.
 * BuildStreamBuffer reads from a position until the buffer is full, the end-of-track is written,
 * or the image proves damaged. It returns where reading stopped, so the next buffer continues
 * there.
 */
#include "midistream.h"

#include <cstring>

#include "midiconvert.h"

namespace {

// One image event, ready to be written.
struct StreamEvent {
    DWORD nDelta;
    DWORD nEvent;            // event word; 0 for an event that writes nothing
    BYTE nLongStatus;        // a long message: its status byte, then its data
    const BYTE* pLongData;   // null for other events
    size_t nLongBytes;       // status and data
    size_t nImageBytes;      // bytes the event takes in the image
    bool bEnd;
};

size_t Padded(size_t n)
{
    // Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
    return (n + 3) & ~static_cast<size_t>(3);
}

size_t StreamSize(const StreamEvent& e)
{
    if (!e.nEvent) return 0;
    // For example, a sysex with 5 data bytes has 6 long bytes, padded to 8, so the record takes 20
    // bytes.
    return 12 + (e.pLongData ? Padded(e.nLongBytes) : 0);
}

// Reads the event at p; false when the image is damaged there (it is then read no further).
bool ReadImageEvent(const BYTE* p, const BYTE* pEnd, StreamEvent* pEvent)
{
    StreamEvent e{};
    const BYTE* pStart = p;
    int nUsed = ReadVarLen(p, pEnd - p, &e.nDelta);
    // At least the status byte must follow the delta.
    if (!nUsed || pEnd - p <= nUsed) return false;
    p += nUsed;
    const BYTE nStatus = *p++;
    if (nStatus == 0xF0 || nStatus == 0xF7 || nStatus == 0xFF) {
        BYTE nType = 0;
        if (nStatus == 0xFF) {
            if (p >= pEnd) return false;
            nType = *p++;
        }
        DWORD nLength = 0;
        nUsed = ReadVarLen(p, pEnd - p, &nLength);
        // The length must fit in what is left after the length's own bytes.
        if (!nUsed || nLength > static_cast<size_t>(pEnd - p - nUsed)) return false;
        p += nUsed;
        const BYTE* pData = p;
        p += nLength;
        if (nStatus != 0xFF) {
            // The status byte goes with the data: one long message of 1 + length bytes.
            e.nLongStatus = nStatus;
            e.pLongData = pData;
            e.nLongBytes = 1 + nLength;
            e.nEvent = kStreamLongFlag | static_cast<DWORD>(e.nLongBytes);
        } else if (nType == 0x2F) {
            e.nEvent = kStreamEndMarker;
            e.bEnd = true;
        } else if (nType == 0x51 && nLength == 3) {
            e.nEvent = kStreamTempo | (pData[0] << 16) | (pData[1] << 8) | pData[2];
        } else if (e.nDelta) {
            e.nEvent = kStreamNop;
        }
    } else {
        const size_t nDataBytes = (nStatus >= 0xC0 && nStatus <= 0xDF) ? 1 : 2;
        if (static_cast<size_t>(pEnd - p) < nDataBytes) return false;
        // A short message is packed low byte first: 90 3C 40 gives 0x403C90.
        e.nEvent = nStatus | (p[0] << 8);
        if (nDataBytes == 2) e.nEvent |= p[1] << 16;
        p += nDataBytes;
    }
    e.nImageBytes = p - pStart;
    *pEvent = e;
    return true;
}

}  // namespace

bool IsStreamEndMarker(DWORD nEvent)
{
    // The low 24 bits must match the end marker's, the long flag must be clear and bits 24 to 29
    // must be zero; bits outside these tests are ignored.
    return (nEvent & 0x00FFFFFF) == (kStreamEndMarker & 0x00FFFFFF) && !(nEvent & kStreamLongFlag) &&
           (nEvent & 0x3F000000) == 0;
}

STREAMBUFFERRESULT BuildStreamBuffer(const BYTE* pImage, size_t nImageEnd, size_t nReadPos, BYTE* pBuffer,
                                     size_t nBufferSize)
{
    // Zeroing leaves the stream id word and any padding at 0.
    memset(pBuffer, 0, nBufferSize);
    STREAMBUFFERRESULT result{0, nReadPos, 0};
    BYTE* pLastEvent = nullptr;
    while (result.nReadPos < nImageEnd) {
        StreamEvent e;
        if (!ReadImageEvent(pImage + result.nReadPos, pImage + nImageEnd, &e)) {
            // Damage ends all reading: the position jumps to the end, so no later buffer reads
            // past it.
            result.nReadPos = nImageEnd;
            break;
        }
        const size_t nSize = StreamSize(e);
        if (nSize > nBufferSize - result.nBytesRecorded) {
            // An event larger than an empty buffer can never fit, so it is skipped and counted
            // rather than stopping every fill here.
            if (result.nBytesRecorded == 0) {
                ++result.nDropped;
                result.nReadPos += e.nImageBytes;
                continue;
            }
            // A buffer that stops early marks its last event for a callback, so the player hears
            // when to fill the next buffer.
            if (pLastEvent) {
                DWORD nEvent;
                memcpy(&nEvent, pLastEvent + 8, 4);
                nEvent |= kStreamCallbackFlag;
                memcpy(pLastEvent + 8, &nEvent, 4);
            }
            break;
        }
        result.nReadPos += e.nImageBytes;
        // Events that write nothing still advance the read position.
        if (!nSize) continue;
        BYTE* pOut = pBuffer + result.nBytesRecorded;
        const DWORD words[3] = {e.nDelta, 0, e.nEvent};
        memcpy(pOut, words, 12);
        if (e.pLongData) {
            pOut[12] = e.nLongStatus;
            memcpy(pOut + 13, e.pLongData, e.nLongBytes - 1);
        }
        result.nBytesRecorded += nSize;
        pLastEvent = pOut;
        // Nothing after the end-of-track is read.
        if (e.bEnd) break;
    }
    return result;
}
