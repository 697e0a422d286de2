/*
 * Tests the MIDI variable-length number helpers and ConvertMidiFile. ConvertMidiFile merges the
 * tracks of a format 0 or 1 file into a single format-0 image, writing running status out in full
 * and placing one end event at the latest track end. It returns an eMidiCheck code, and every
 * refused file leaves the image empty.
 */
#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "midiconvert.h"

namespace {

eMidiCheck Convert(const MidiBytes& file, MidiBytes* pImage)
{
    return ConvertMidiFile(file.data(), file.size(), pImage);
}

}  // namespace

// Seven bits per byte, with the high bit marking a following byte: 0x80 becomes 0x81 0x00.
TEST(MidiVarLen, ReadAndWriteTheStandardExamples)
{
    const struct {
        uint32_t nValue;
        MidiBytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x100000, {0xC0, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        BYTE out[4] = {};
        ASSERT_EQ(WriteVarLen(out, c.nValue), static_cast<int>(c.bytes.size())) << c.nValue;
        EXPECT_EQ(MidiBytes(out, out + c.bytes.size()), c.bytes) << c.nValue;
        DWORD nRead = 0;
        EXPECT_EQ(ReadVarLen(c.bytes.data(), c.bytes.size(), &nRead), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(nRead, c.nValue);
    }
    BYTE out[4] = {};
    // 0x10000000 needs five bytes, and the writer allows at most four, so it returns 0.
    EXPECT_EQ(WriteVarLen(out, 0x10000000), 0);
    const BYTE tooLong[] = {0x81, 0x81, 0x81, 0x81, 0x01};
    DWORD nValue = 0;
    EXPECT_EQ(ReadVarLen(tooLong, sizeof(tooLong), &nValue), 0) << "five bytes";
    // Reading refuses a fifth byte, and also refuses a value that runs past the given length.
    EXPECT_EQ(ReadVarLen(tooLong, 2, &nValue), 0) << "runs past the bytes available";
}

TEST(MidiConvert, Format1TracksMergeInTimeOrderWithTrackOrderOnTies)
{
    const MidiBytes file = Smf(1, {
        Track({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,   // tempo at 0
               0x60, 0xFF, 0x06, 0x01, 'A'}),              // marker at 96
        Track({0x00, 0x90, 0x3C, 0x64,                     // note on at 0
               0x60, 0x3C, 0x00,                           // running status: note on at 96
               0x20, 0xC0, 0x05}),                         // program change at 128
        Track({0x60, 0x91, 0x40, 0x64,                     // note on at 96
               0x81, 0x00, 0x81, 0x40, 0x00}),             // note off at 224 (delta 128)
    });
    MidiBytes image;
    ASSERT_EQ(Convert(file, &image), eMidiCheck::Ok);
    // Merged by absolute time, and on ties by track order. At 96 the marker from track 0 comes
    // before the note-ons from tracks 1 and 2. Track 1's running-status note-on is written with
    // 0x90. The note-off at 224 is 0x60 after the program change at 128.
    EXPECT_EQ(image, Image({
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
        0x00, 0x90, 0x3C, 0x64,
        0x60, 0xFF, 0x06, 0x01, 'A',
        0x00, 0x90, 0x3C, 0x00,
        0x00, 0x91, 0x40, 0x64,
        0x20, 0xC0, 0x05,
        0x60, 0x81, 0x40, 0x00,
    }));
}

TEST(MidiConvert, EndOfTrackGoesToTheLatestEndOfAllTracks)
{
    // Track 0's end event has delta 0x83 0x60, so it ends at 480, later than track 1 ends.
    const MidiBytes file = Smf(1, {
        MidiBytes{0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0xFF, 0x2F, 0x00},  // ends at 480
        Track({0x10, 0x80, 0x3C, 0x00}),                                  // ends at 16
    });
    MidiBytes image;
    ASSERT_EQ(Convert(file, &image), eMidiCheck::Ok);
    const MidiBytes events = {0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00};
    MidiBytes expected = Image(events);
    // The end event carries the delta from 16 to 480 (464 = 0x83 0x50).
    expected.erase(expected.end() - 4, expected.end());
    Append(expected, {0x83, 0x50, 0xFF, 0x2F, 0x00});
    // Byte 21 is the low byte of the MTrk length, after the 14-byte header chunk and the 4-byte
    // ID; the two-byte delta adds one byte.
    expected[21] += 1;
    EXPECT_EQ(image, expected);
}

TEST(MidiConvert, RunningStatusSurvivesMetaEventsAndSysex)
{
    const MidiBytes file = Smf(0, {Track({0x00, 0x90, 0x3C, 0x64,
                                          0x00, 0xFF, 0x01, 0x01, 'x',
                                          0x00, 0xF0, 0x02, 0x7E, 0xF7,
                                          0x10, 0x3C, 0x00})});
    MidiBytes image;
    ASSERT_EQ(Convert(file, &image), eMidiCheck::Ok);
    // The final 0x3C 0x00 still runs on status 0x90 despite the meta and sysex events in between,
    // and is written out as 0x90 0x3C 0x00.
    EXPECT_EQ(image, Image({0x00, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0xF0, 0x02, 0x7E, 0xF7,
                            0x10, 0x90, 0x3C, 0x00}));
}

TEST(MidiConvert, RefusedFiles)
{
    MidiBytes longHeader = Smf(0, {Track({})});
    // Byte 7 is the low byte of the header length, which must be 6.
    longHeader[7] = 7;
    MidiBytes noMTrk = Smf(0, {Track({})});
    // Byte 14 is the first letter of the track chunk ID.
    noMTrk[14] = 'X';
    const struct {
        const char* pszName;
        MidiBytes file;
        eMidiCheck expected;
    } cases[] = {
        {"empty", {}, eMidiCheck::NotStandard},
        {"not MThd", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0, 'M', 'T', 'r', 'k'}, eMidiCheck::NotStandard},
        {"header length 7", longHeader, eMidiCheck::BadHeaderLength},
        {"format 2", Smf(2, {Track({})}), eMidiCheck::Format2},
        {"format 3", Smf(3, {Track({})}), eMidiCheck::FormatAbove2},
        {"no MTrk", noMTrk, eMidiCheck::NotStandard},
        {"no tracks", Smf(1, {}), eMidiCheck::NotStandard},
        {"fewer chunks than tracks", [] {
             MidiBytes f = Smf(1, {Track({})});
             // Byte 11 is the low byte of the track count, so two tracks are announced but only
             // one chunk follows.
             f[11] = 2;
             return f;
         }(), eMidiCheck::NotStandard},
        {"chunk longer than the file", [] {
             MidiBytes f = Smf(0, {Track({0x00, 0x90, 0x3C, 0x64})});
             f[21] += 1;
             return f;
         }(), eMidiCheck::NotStandard},
        {"event runs past the chunk", Smf(0, {MidiBytes{0x00, 0x90, 0x3C}}), eMidiCheck::NotStandard},
        {"sysex longer than the chunk", Smf(0, {MidiBytes{0x00, 0xF0, 0x7F, 0x01}}), eMidiCheck::NotStandard},
        {"meta longer than the chunk", Smf(0, {MidiBytes{0x00, 0xFF, 0x01, 0x05, 'a'}}), eMidiCheck::NotStandard},
        {"delta of five bytes", Smf(0, {Track({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64})}),
         eMidiCheck::NotStandard},
        {"data byte without a status", Smf(0, {Track({0x00, 0x3C, 0x64})}), eMidiCheck::NotStandard},
        {"data byte after a meta event only", Smf(0, {Track({0x00, 0xFF, 0x01, 0x00, 0x00, 0x3C, 0x64})}),
         eMidiCheck::NotStandard},
    };
    for (const auto& c : cases) {
        // The image starts non-empty so the test shows that a refusal clears it.
        MidiBytes image = {1};
        EXPECT_EQ(Convert(c.file, &image), c.expected) << c.pszName;
        EXPECT_TRUE(image.empty()) << c.pszName;
    }
}

TEST(MidiConvert, TrackWithoutEndEventEndsAtItsChunk)
{
    const MidiBytes file = Smf(1, {MidiBytes{0x00, 0x90, 0x3C, 0x64, 0x10, 0x80, 0x3C, 0x00},
                                   Track({0x05, 0xC0, 0x01})});
    MidiBytes image;
    ASSERT_EQ(Convert(file, &image), eMidiCheck::Ok);
    // Track 0 has no end event and ends at tick 16, the end of its chunk; the note-off comes 0x0B
    // after the program change at 5. The end event then carries delta 0, since tick 16 is the
    // latest end of all tracks.
    MidiBytes expected = Image({0x00, 0x90, 0x3C, 0x64, 0x05, 0xC0, 0x01, 0x0B, 0x80, 0x3C, 0x00});
    expected.erase(expected.end() - 4, expected.end());
    Append(expected, {0x00, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(image, expected);
}
