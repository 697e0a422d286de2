// Standard MIDI File reading: the header check, and the merge of every track of a format 0
// or 1 file into one time-ordered track, kept as an in-memory format-0 file image.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

// A variable-length number (7 bits a byte, most significant first, high bit = more follows)
// of at most 4 bytes, read from at most nAvailable bytes. Returns the bytes used; 0 when the
// number is longer than 4 bytes or runs past nAvailable.
int ReadVarLen(const BYTE* p, size_t nAvailable, DWORD* pValue);
// Writes n in 1 to 4 bytes; values above 0x0FFFFFFF write nothing and give 0.
int WriteVarLen(BYTE* p, DWORD n);

// The bytes before the first event of an image: "MThd", 6, format 0, 1 track, division,
// "MTrk" and the track length.
const size_t kMidiImageHeaderSize = 22;

enum class eMidiCheck {
    Ok,
    NotStandard,     // no "MThd" or "MTrk" where expected, or damaged track data
    BadHeaderLength, // the header chunk is not 6 bytes long
    Format2,
    FormatAbove2,
};

// Checks and converts a whole file. On Ok, *pImage holds the format-0 image: every event
// with its own status byte (no running status) and one end-of-track event at the latest end
// time of all tracks. Events of equal time keep the order of their tracks.
eMidiCheck ConvertMidiFile(const BYTE* pFile, size_t nSize, std::vector<BYTE>* pImage);
