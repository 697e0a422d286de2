/*
 * Tests BuildStreamBuffer, which reads a MIDI image from a read position and writes 12-byte stream
 * events (delta, stream id, event) into a fixed buffer. It returns the bytes recorded, the next
 * read position and a count of dropped events. The cases cover short, tempo, no-op and end-marker
 * encoding, sysex as a padded long event, a long song split over two calls that resume at the
 * returned position, and a sysex too large for any buffer.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "midi_bytes.h"
#include "midiconvert.h"
#include "midistream.h"

namespace {

// 24000 bytes hold exactly 2000 short events of 12 bytes, which the long-song test relies on.
const size_t kBufferSize = 24000;

struct StreamEvent {
    DWORD nDelta, nStreamId, nEvent;
};

// The 12-byte event at byte nOffset of a buffer.
StreamEvent EventAt(const MidiBytes& buffer, size_t nOffset)
{
    StreamEvent e;
    // memcpy reads the event without assuming the offset is aligned for DWORD access.
    memcpy(&e, buffer.data() + nOffset, sizeof(e));
    return e;
}

struct Built {
    STREAMBUFFERRESULT result;
    MidiBytes buffer;
};

Built Build(const MidiBytes& image, size_t nReadPos)
{
    // The 0xCC fill lets a test see which bytes the builder overwrote, including the zeroing after
    // the last event.
    Built b{{}, MidiBytes(kBufferSize, 0xCC)};
    b.result = BuildStreamBuffer(image.data(), image.size(), nReadPos, b.buffer.data(), kBufferSize);
    return b;
}

}  // namespace

TEST(MidiStream, ShortTempoAndEndEvents)
{
    // Expected encodings: the tempo becomes type 0x01 with the 0x07A120 value, a name at delta 0
    // yields nothing, a marker with a delta becomes a 0x02 no-op carrying that delta, and the end
    // marker gets the 0x40 callback flag.
    const MidiBytes image = Image({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                                   0x10, 0x90, 0x3C, 0x64,
                                   0x20, 0xC1, 0x05,
                                   0x00, 0xFF, 0x03, 0x01, 'T',   // a name at delta 0: nothing
                                   0x30, 0xFF, 0x06, 0x01, 'M',   // a marker with a delta: no-op
                                   0x00, 0xE0, 0x00, 0x40});
    const Built b = Build(image, kMidiImageHeaderSize);
    const struct {
        DWORD nDelta, nEvent;
    } expected[] = {
        {0x00, 0x0107A120}, {0x10, 0x00643C90}, {0x20, 0x000005C1}, {0x30, 0x02000000}, {0x00, 0x004000E0},
        {0x00, 0x40002FFF},
    };
    // Six events of 12 bytes each give 72 bytes.
    ASSERT_EQ(b.result.nBytesRecorded, sizeof(expected) / sizeof(expected[0]) * 12);
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i) {
        const StreamEvent e = EventAt(b.buffer, i * 12);
        EXPECT_EQ(e.nDelta, expected[i].nDelta) << i;
        EXPECT_EQ(e.nStreamId, 0u) << i;
        EXPECT_EQ(e.nEvent, expected[i].nEvent) << i;
    }
    EXPECT_EQ(b.result.nReadPos, image.size());
    EXPECT_EQ(b.buffer[b.result.nBytesRecorded], 0) << "the buffer is zeroed first";
    EXPECT_TRUE(IsStreamEndMarker(EventAt(b.buffer, b.result.nBytesRecorded - 12).nEvent));
}

TEST(MidiStream, SysexIsALongEventPaddedToFourBytes)
{
    const MidiBytes image = Image({0x05, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    const Built b = Build(image, kMidiImageHeaderSize);
    // A 12-byte header, the 6 sysex bytes padded to 8, then a 12-byte end marker: 32 bytes in all.
    ASSERT_EQ(b.result.nBytesRecorded, 12u + 8u + 12u);
    const StreamEvent e = EventAt(b.buffer, 0);
    EXPECT_EQ(e.nDelta, 5u);
    // 0x80 in the top byte marks a long event, and the low bits hold the unpadded length, 6.
    EXPECT_EQ(e.nEvent, 0x80000006u);
    EXPECT_EQ(MidiBytes(b.buffer.begin() + 12, b.buffer.begin() + 20),
              (MidiBytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x00}));
    EXPECT_EQ(EventAt(b.buffer, 20).nEvent, kStreamEndMarker);
}

TEST(MidiStream, LongSongAlternatesBuffersWithACallbackOnEachLastEvent)
{
    MidiBytes events;
    for (int i = 0; i < 2500; ++i) Append(events, {0x01, 0x90, static_cast<uint8_t>(i % 128), 0x40});
    const MidiBytes image = Image(events);

    const Built first = Build(image, kMidiImageHeaderSize);
    ASSERT_EQ(first.result.nBytesRecorded, kBufferSize) << "2000 short events fill the buffer";
    const StreamEvent last = EventAt(first.buffer, kBufferSize - 12);
    // The last event that fits carries the callback flag; its note is 1999 % 128 = 79. The event
    // before it has no flag.
    EXPECT_EQ(last.nEvent, 0x40000000u | 0x00400090u | ((1999 % 128) << 8));
    EXPECT_EQ(EventAt(first.buffer, kBufferSize - 24).nEvent & kStreamCallbackFlag, 0u);
    // Each source event is 4 bytes, so the read position stops after 2000 events past the header.
    EXPECT_EQ(first.result.nReadPos, kMidiImageHeaderSize + 2000 * 4);

    const Built second = Build(image, first.result.nReadPos);
    // The remaining 500 events plus the end marker give 501 × 12 = 6012 bytes.
    EXPECT_EQ(second.result.nBytesRecorded, 501u * 12) << "500 events and the end marker";
    EXPECT_EQ(EventAt(second.buffer, 0).nEvent, 0x00400090u | ((2000 % 128) << 8))
        << "the event that did not fit starts the next buffer";
    EXPECT_EQ(EventAt(second.buffer, 500 * 12).nEvent, kStreamEndMarker);
    EXPECT_EQ(second.result.nReadPos, image.size());
}

TEST(MidiStream, SysexThatFitsNoBufferIsDropped)
{
    MidiBytes events = {0x00, 0x90, 0x3C, 0x64};
    // The length 0x81 0xBB 0x40 is a variable-length number: (1 × 128 + 59) × 128 + 64 = 24000
    // data bytes, more than fits beside any header.
    MidiBytes big = {0x00, 0xF0, 0x81, 0xBB, 0x40};  // 24000 data bytes
    big.resize(big.size() + 24000, 0x11);
    Append(events, big);
    Append(events, {0x00, 0x80, 0x3C, 0x00});
    const MidiBytes image = Image(events);

    const Built first = Build(image, kMidiImageHeaderSize);
    EXPECT_EQ(first.result.nDropped, 0);
    // The first call stops before the sysex, so it records only the note-on, flagged 0x40 as the
    // buffer's last event, and no end marker.
    ASSERT_EQ(first.result.nBytesRecorded, 12u);
    EXPECT_EQ(EventAt(first.buffer, 0).nEvent, 0x40643C90u) << "the buffer ends before the sysex";

    const Built second = Build(image, first.result.nReadPos);
    // The second call starts at the sysex, skips it as one dropped event, and goes on to the
    // note-off.
    EXPECT_EQ(second.result.nDropped, 1);
    ASSERT_EQ(second.result.nBytesRecorded, 24u);
    EXPECT_EQ(EventAt(second.buffer, 0).nEvent, 0x00003C80u);
    EXPECT_EQ(EventAt(second.buffer, 12).nEvent, kStreamEndMarker);
}

TEST(MidiStream, EndMarkerIsToldApartFromOtherEvents)
{
    EXPECT_TRUE(IsStreamEndMarker(0x40002FFF));
    EXPECT_TRUE(IsStreamEndMarker(0x00002FFF));
    // A nonzero top byte (type 0x01, tempo) is not the end marker even with the same low bits;
    // 0x00 and 0x40 in the top byte both count.
    EXPECT_FALSE(IsStreamEndMarker(0x01002FFF)) << "a tempo of 0x2FFF";
    EXPECT_FALSE(IsStreamEndMarker(0x40643C90));
}
