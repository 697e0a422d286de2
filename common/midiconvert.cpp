/*
 * Checks a Standard MIDI File header, parses each track chunk into events with absolute times, and
 * merges them into one format-0 image. ConvertMidiFile drives the work. ParseTrack expands running
 * status and drops each track's own end-of-track, and MergeTracks orders the events by time. The
 * image is then written with fresh deltas and a single end-of-track. The track length field is
 * filled in last, once the image size is known.
 */
#include "midiconvert.h"

#include <cstdint>
#include <cstring>

namespace {

struct MidiEvent {
    uint64_t nTime;
    BYTE nStatus;
    std::vector<BYTE> data;  // the bytes after the status, as in the file
};

DWORD ReadBigEndian(const BYTE* p, int nBytes)
{
    DWORD n = 0;
    // Multi-byte header fields are big-endian: the bytes 00 00 00 06 read as 6.
    for (int i = 0; i < nBytes; ++i) n = (n << 8) | p[i];
    return n;
}

void AppendBigEndian(std::vector<BYTE>& out, DWORD n, int nBytes)
{
    for (int i = nBytes - 1; i >= 0; --i) out.push_back(static_cast<BYTE>(n >> (8 * i)));
}

// Reads the events of one track chunk [p, pEnd) until FF 2F 00 or the chunk end. False
// when an event runs past the chunk or has no status.
bool ParseTrack(const BYTE* p, const BYTE* pEnd, std::vector<MidiEvent>* pEvents, uint64_t* pEndTime)
{
    uint64_t nTime = 0;
    // A value of 0 means there is no running status yet; a data byte before any channel status
    // makes the track invalid.
    BYTE nRunning = 0;
    while (p < pEnd) {
        DWORD nDelta = 0;
        int nUsed = ReadVarLen(p, pEnd - p, &nDelta);
        if (!nUsed) return false;
        p += nUsed;
        // Times are absolute from the track start, kept in 64 bits so that many large deltas
        // cannot overflow.
        nTime += nDelta;
        if (p >= pEnd) return false;
        BYTE nStatus = *p;
        if (nStatus >= 0x80) {
            ++p;
            // Only channel messages set the running status.
            if (nStatus < 0xF0) nRunning = nStatus;
        } else {
            if (!nRunning) return false;
            nStatus = nRunning;
        }
        // pData marks the bytes kept after the status: for a meta event its type, length and data;
        // for a sysex its length and data; for a channel message its data bytes.
        const BYTE* pData = p;
        if (nStatus == 0xFF) {
            if (p >= pEnd) return false;
            ++p;  // type
        }
        DWORD nLength = 0;
        if (nStatus == 0xF0 || nStatus == 0xF7 || nStatus == 0xFF) {
            nUsed = ReadVarLen(p, pEnd - p, &nLength);
            if (!nUsed) return false;
            p += nUsed;
        } else {
            // Program change (Cn) and channel pressure (Dn) carry one data byte, and every other
            // status here carries two.
            nLength = (nStatus >= 0xC0 && nStatus <= 0xDF) ? 1 : 2;
        }
        if (nLength > static_cast<size_t>(pEnd - p)) return false;
        p += nLength;
        // The track's own end-of-track is not kept, because after merging a single one is added at
        // the latest end time.
        if (nStatus == 0xFF && pData[0] == 0x2F) {
            *pEndTime = nTime;
            return true;
        }
        pEvents->push_back(MidiEvent{nTime, nStatus, std::vector<BYTE>(pData, p)});
    }
    *pEndTime = nTime;
    return true;
}

// Takes the earliest pending event over all tracks; of equal times the lower track first.
std::vector<const MidiEvent*> MergeTracks(const std::vector<std::vector<MidiEvent>>& tracks)
{
    std::vector<const MidiEvent*> merged;
    std::vector<size_t> next(tracks.size(), 0);
    for (;;) {
        int nBest = -1;
        for (size_t t = 0; t < tracks.size(); ++t) {
            if (next[t] >= tracks[t].size()) continue;
            // Strict less-than keeps the lower track on equal times, so events at one time follow
            // track order.
            if (nBest < 0 || tracks[t][next[t]].nTime < tracks[nBest][next[nBest]].nTime) nBest = static_cast<int>(t);
        }
        if (nBest < 0) return merged;
        // The pointers refer into tracks, which stays unchanged while the merged list is used.
        merged.push_back(&tracks[nBest][next[nBest]++]);
    }
}

}  // namespace

int ReadVarLen(const BYTE* p, size_t nAvailable, DWORD* pValue)
{
    DWORD n = 0;
    // Reading stops after 4 bytes or at nAvailable; for example, 81 00 gives 128 and returns 2.
    for (int i = 0; i < 4 && static_cast<size_t>(i) < nAvailable; ++i) {
        n = (n << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
            *pValue = n;
            return i + 1;
        }
    }
    return 0;
}

int WriteVarLen(BYTE* p, DWORD n)
{
    if (n > 0x0FFFFFFF) return 0;
    int nBytes = 1;
    while (nBytes < 4 && (n >> (7 * nBytes))) ++nBytes;
    for (int i = 0; i < nBytes; ++i) {
        const BYTE b = static_cast<BYTE>((n >> (7 * (nBytes - 1 - i))) & 0x7F);
        p[i] = i < nBytes - 1 ? (b | 0x80) : b;
    }
    return nBytes;
}

eMidiCheck ConvertMidiFile(const BYTE* pFile, size_t nSize, std::vector<BYTE>* pImage)
{
    pImage->clear();
    // The header is checked in stages so that each failure maps to its own code; the first track
    // chunk must start at byte 14.
    if (nSize < 8 || memcmp(pFile, "MThd", 4) != 0) return eMidiCheck::NotStandard;
    if (ReadBigEndian(pFile + 4, 4) != 6) return eMidiCheck::BadHeaderLength;
    if (nSize < 18) return eMidiCheck::NotStandard;
    const DWORD nFormat = ReadBigEndian(pFile + 8, 2);
    if (nFormat == 2) return eMidiCheck::Format2;
    if (nFormat > 2) return eMidiCheck::FormatAbove2;
    if (memcmp(pFile + 14, "MTrk", 4) != 0) return eMidiCheck::NotStandard;
    const DWORD nTracks = ReadBigEndian(pFile + 10, 2);
    const DWORD nDivision = ReadBigEndian(pFile + 12, 2);
    if (nTracks == 0) return eMidiCheck::NotStandard;

    // Each track is bounded by its chunk; the next chunk follows the chunk's length.
    std::vector<std::vector<MidiEvent>> tracks(nTracks);
    uint64_t nLatestEnd = 0;
    size_t nChunk = 14;
    for (DWORD t = 0; t < nTracks; ++t) {
        // nChunk never passes nSize, because each chunk length was checked against the remaining
        // bytes, so this subtraction cannot wrap.
        if (nSize - nChunk < 8) return eMidiCheck::NotStandard;
        const DWORD nLength = ReadBigEndian(pFile + nChunk + 4, 4);
        if (nLength > nSize - nChunk - 8) return eMidiCheck::NotStandard;
        const BYTE* pStart = pFile + nChunk + 8;
        uint64_t nEnd = 0;
        if (!ParseTrack(pStart, pStart + nLength, &tracks[t], &nEnd)) return eMidiCheck::NotStandard;
        if (nEnd > nLatestEnd) nLatestEnd = nEnd;
        nChunk += 8 + nLength;
    }
    // Appending to the last track puts the end after every other event of the latest time, because
    // MergeTracks takes lower tracks first on equal times.
    tracks.back().push_back(MidiEvent{nLatestEnd, 0xFF, {0x2F, 0x00}});

    std::vector<BYTE>& image = *pImage;
    // The header has length 6, format 0 and one track; the division is copied from the source
    // file.
    image.insert(image.end(), {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1});
    AppendBigEndian(image, nDivision, 2);
    // The four zero bytes at 18 to 21 hold the track length until it is known.
    image.insert(image.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 0});
    uint64_t nPrevious = 0;
    for (const MidiEvent* pEvent : MergeTracks(tracks)) {
        // A delta between merged events never exceeds the largest delta of one track.
        BYTE delta[4];
        const int nDeltaBytes = WriteVarLen(delta, static_cast<DWORD>(pEvent->nTime - nPrevious));
        nPrevious = pEvent->nTime;
        image.insert(image.end(), delta, delta + nDeltaBytes);
        image.push_back(pEvent->nStatus);
        image.insert(image.end(), pEvent->data.begin(), pEvent->data.end());
    }
    // For example, a 40-byte image gets a track length of 18.
    const DWORD nTrackLength = static_cast<DWORD>(image.size() - kMidiImageHeaderSize);
    for (int i = 0; i < 4; ++i) image[18 + i] = static_cast<BYTE>(nTrackLength >> (8 * (3 - i)));
    return eMidiCheck::Ok;
}
