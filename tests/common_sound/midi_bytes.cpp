/*
 * Builds Standard MIDI File byte images for the tests out of chunks, each a four-letter ID
 * followed by a 32-bit big-endian length and the body.
 */
#include "midi_bytes.h"

#include "file_bytes.h"

namespace {

void AppendBigEndian(MidiBytes& out, uint32_t n, int nBytes)
{
    // Writes the most significant byte first; for example, 480 in 2 bytes gives 0x01 0xE0.
    for (int i = nBytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
}

MidiBytes Chunk(const char* pszId, const MidiBytes& body)
{
    MidiBytes out(pszId, pszId + 4);
    // The length counts only the body, not the ID or the length field itself.
    AppendBigEndian(out, static_cast<uint32_t>(body.size()), 4);
    Append(out, body);
    return out;
}

}  // namespace

void Append(MidiBytes& to, const MidiBytes& bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

MidiBytes Smf(int nFormat, const std::vector<MidiBytes>& tracks, int nDivision)
{
    MidiBytes header;
    // Format, track count and division take 2 bytes each, which makes a 6-byte header body.
    AppendBigEndian(header, nFormat, 2);
    AppendBigEndian(header, static_cast<uint32_t>(tracks.size()), 2);
    AppendBigEndian(header, nDivision, 2);
    MidiBytes out = Chunk("MThd", header);
    for (const MidiBytes& track : tracks) Append(out, Chunk("MTrk", track));
    return out;
}

MidiBytes WithEnd(MidiBytes events)
{
    Append(events, {0x00, 0xFF, 0x2F, 0x00});
    return events;
}

MidiBytes Track(std::initializer_list<uint8_t> events)
{
    return WithEnd(MidiBytes(events));
}

MidiBytes Image(const MidiBytes& events, int nDivision)
{
    MidiBytes body = events;
    Append(body, {0x00, 0xFF, 0x2F, 0x00});
    // A fixed header: length 6, format 0, one track; only the division varies.
    MidiBytes out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    AppendBigEndian(out, nDivision, 2);
    Append(out, Chunk("MTrk", body));
    return out;
}

void WriteMidiFile(const std::string& path, const MidiBytes& bytes)
{
    WriteAllBytes(path, bytes);
}
