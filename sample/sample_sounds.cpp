/*
 * Builds the sample's sounds in memory as byte vectors paired with project-relative paths; nothing
 * here writes to disk. Render turns a list of Notes into unsigned 8-bit samples, WaveFile wraps
 * those samples in a RIFF WAVE header, and AddSampleWaves chains the two for each effect.
 * StageMidi assembles a one-track MIDI file the same way. RIFF fields go out little-endian through
 * Put16 and Put32, while the MIDI lengths are written big-endian inline.
 */
#include "sample_sounds.h"

#include <cstring>

namespace {

// The rate sets the header fields, the sample count of each note and the phase step.
constexpr int kRate = 22050;

void Put32(std::vector<uint8_t>& v, uint32_t n)
{
    // Bytes go out lowest first, as RIFF requires.
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(n >> (8 * i)));
}
void Put16(std::vector<uint8_t>& v, uint16_t n)
{
    v.push_back(static_cast<uint8_t>(n));
    v.push_back(static_cast<uint8_t>(n >> 8));
}
void PutTag(std::vector<uint8_t>& v, const char* psz)
{
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(psz[i]));
}

// RIFF WAVE with a 16-byte "fmt " chunk.
std::vector<uint8_t> WaveFile(const std::vector<uint8_t>& samples)
{
    std::vector<uint8_t> v;
    PutTag(v, "RIFF");
    // The 36 covers "WAVE", the 24-byte "fmt " chunk and the 8-byte data header. The pad byte
    // counts too: 881 samples give 36 + 881 + 1 = 918.
    Put32(v, static_cast<uint32_t>(36 + samples.size() + samples.size() % 2));
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);      // PCM
    Put16(v, 1);      // mono
    Put32(v, kRate);
    // Mono 8-bit audio means one byte per frame, so the byte rate equals the sample rate and the
    // block align is 1.
    Put32(v, kRate);  // bytes per second
    Put16(v, 1);      // block align
    Put16(v, 8);      // bits per sample
    PutTag(v, "data");
    Put32(v, static_cast<uint32_t>(samples.size()));
    v.insert(v.end(), samples.begin(), samples.end());
    // Chunks must have even length, so an odd sample count gets a pad byte. The data size above
    // still counts only the samples, and 0x80 is the silent midpoint of unsigned 8-bit audio.
    if (samples.size() % 2) v.push_back(0x80);
    return v;
}

// One note of a sound: a square or a noise wave, its pitch sliding from one frequency to
// another, its volume falling to nothing. Integer arithmetic only, so every build writes
// the same bytes.
struct Note {
    int nStartHz;
    int nEndHz;  // 0: noise
    int nMs;
    int nVolume;  // 1 … 100
};

std::vector<uint8_t> Render(std::initializer_list<Note> notes)
{
    std::vector<uint8_t> out;
    // The noise state restarts on each call and carries across its notes, so each sound is the
    // same on every run.
    uint32_t nNoise = 12345;
    for (const Note& n : notes) {
        // A 40 ms note gives 22050 · 40 / 1000 = 882 samples. A zero count skips the loop, so the
        // envelope never divides by zero.
        const int nCount = kRate * n.nMs / 1000;
        // The phase restarts at each note, so every note begins on the low half of its wave.
        uint32_t nPhase = 0;  // 16.16 fixed point, one period = 65536
        int nLevel = 1;
        for (int i = 0; i < nCount; ++i) {
            // The volume falls linearly from nVolume at the first sample to nVolume / nCount,
            // usually 0, at the last.
            const int nEnvelope = n.nVolume * (nCount - i) / nCount;  // 0 … 100
            if (n.nEndHz == 0) {
                // The level is held for three samples between random draws, which lowers the
                // noise's pitch.
                if (i % 3 == 0) {
                    nNoise = nNoise * 1103515245u + 12345u;
                    nLevel = (nNoise >> 16) & 1 ? 1 : -1;
                }
            } else {
                // The pitch slides linearly. For the jump (300 to 900 Hz over 3307 samples), i =
                // 1653 gives 300 + 600 · 1653 / 3307 = 599 Hz.
                const int nHz = n.nStartHz + (n.nEndHz - n.nStartHz) * i / nCount;
                // The step is one period (65536) times Hz / rate: 1200 Hz gives 3566. Bit 15 flips
                // every half period, and since the period is a power of two, wrapping the 32-bit
                // phase does no harm.
                nPhase += static_cast<uint32_t>(nHz) * 65536u / kRate;
                nLevel = (nPhase & 0x8000) ? 1 : -1;
            }
            // The ·100/100 cancels, so the sample is 128 ± the envelope: from 28 to 228 at volume
            // 100.
            out.push_back(static_cast<uint8_t>(128 + nLevel * 100 * nEnvelope / 100));
        }
    }
    return out;
}

}  // namespace

void AddSampleWaves(std::vector<SampleFile>& out)
{
    // Each note reads {start Hz, end Hz, ms, volume}.
    out.push_back({"wave\\cursor.wav", WaveFile(Render({{1200, 1200, 40, 50}}))});
    out.push_back({"wave\\decide.wav", WaveFile(Render({{880, 880, 60, 60}, {1320, 1320, 90, 60}}))});
    out.push_back({"wave\\cancel.wav", WaveFile(Render({{990, 990, 60, 60}, {660, 660, 90, 60}}))});
    out.push_back({"wave\\error.wav", WaveFile(Render({{180, 160, 200, 70}}))});
    // The damage sound starts with noise, since an end frequency of 0 selects noise, and then
    // slides down from 400 to 120 Hz.
    out.push_back({"wave\\damage.wav", WaveFile(Render({{0, 0, 60, 80}, {400, 120, 150, 70}}))});
    out.push_back({"wave\\clear.wav", WaveFile(Render({{523, 523, 120, 60}, {659, 659, 120, 60}, {784, 784, 120, 60},
                                                       {1047, 1047, 400, 60}}))});
    out.push_back({"wave\\jump.wav", WaveFile(Render({{300, 900, 150, 60}}))});
    out.push_back({"wave\\pickup.wav", WaveFile(Render({{1568, 1568, 50, 60}, {2093, 2093, 150, 60}}))});
    out.push_back({"wave\\free.wav", WaveFile(Render({{392, 392, 150, 50}, {523, 523, 150, 50}, {659, 659, 300, 50}}))});
}

SampleFile StageMidi()
{
    // Events of the one track: delta time, then the bytes.
    std::vector<uint8_t> track;
    // Deltas are variable-length numbers: 7 bits per byte, with the high bit set on every byte but
    // the last. buf collects the groups lowest first and is pushed in reverse, so 480 becomes 0x83
    // 0x60. Four bytes hold deltas of up to 28 bits.
    auto event = [&track](uint32_t nDelta, std::initializer_list<uint8_t> bytes) {
        uint8_t buf[4];
        int n = 0;
        buf[n++] = static_cast<uint8_t>(nDelta & 0x7F);
        while (nDelta >>= 7) buf[n++] = static_cast<uint8_t>(0x80 | (nDelta & 0x7F));
        while (n) track.push_back(buf[--n]);
        track.insert(track.end(), bytes);
    };
    event(0, {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // 500000 µs a quarter note: 120 per minute
    event(0, {0xC0, 80});                             // channel 1: square lead
    event(0, {0xC1, 33});                             // channel 2: bass
    static const uint8_t kMelody[] = {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 72};
    static const uint8_t kBass[] = {48, 53, 48, 55};
    for (int bar = 0; bar < 4; ++bar) {
        // The bass note starts on the second channel and is held through the four melody notes of
        // its bar.
        event(0, {0x91, kBass[bar], 90});
        for (int k = 0; k < 4; ++k) {
            const uint8_t nNote = kMelody[bar * 4 + k];
            event(0, {0x90, nNote, 100});
            // Each melody note lasts 480 ticks, one quarter note, so the next note-on follows at
            // delta 0.
            event(480, {0x80, nNote, 0});
        }
        // Ends the bass at the same moment as the bar's last melody note.
        event(0, {0x81, kBass[bar], 0});
    }
    event(0, {0xFF, 0x2F, 0x00});

    SampleFile file{"bgm\\stage.mid", {}};
    std::vector<uint8_t>& v = file.bytes;
    PutTag(v, "MThd");
    v.insert(v.end(), {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0});  // format 0, one track, 480 a quarter note
    PutTag(v, "MTrk");
    const uint32_t n = static_cast<uint32_t>(track.size());
    // The track length is written big-endian, unlike the RIFF fields.
    v.insert(v.end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                       static_cast<uint8_t>(n)});
    v.insert(v.end(), track.begin(), track.end());
    return file;
}
