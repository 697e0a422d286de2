// Hand-made Standard MIDI Files for the tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using MidiBytes = std::vector<uint8_t>;

// "MThd" chunk with the given format, track count and division, then the track chunks
// (each "MTrk", its length and its bytes).
MidiBytes Smf(int nFormat, const std::vector<MidiBytes>& tracks, int nDivision = 480);
// A track chunk's bytes followed by the end of track FF 2F 00 at delta 0.
MidiBytes Track(std::initializer_list<uint8_t> events);
MidiBytes WithEnd(MidiBytes events);
// A format-0 image as the converter writes it, from its events (without the end event).
MidiBytes Image(const MidiBytes& events, int nDivision = 480);
void Append(MidiBytes& to, const MidiBytes& bytes);
// Writes the bytes to a file.
void WriteMidiFile(const std::string& path, const MidiBytes& bytes);
