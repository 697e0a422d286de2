// The sample's sounds through the programs' own readers: the WAVE files into DirectSound,
// the MIDI tune through the MIDI reader, the Ogg tune through Vox.dll.
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "midiconvert.h"
#include "sample_fixture.h"
#include "sound.h"
#include "vox.h"
#include "wavefile.h"

namespace {

using SampleSounds = SampleProjectFixture;

// Each name is read as wave\<name>.wav.
const char* const kWaves[] = {"cursor", "decide", "cancel", "error", "damage", "clear", "jump", "pickup", "free"};

TEST_F(SampleSounds, WaveFilesArePcm22050Mono8BitAndLoadIntoDirectSound)
{
    // A failed DS_Init does not stop the file-format checks. Only the DirectSound loads are left
    // out.
    const bool bSound = DS_Init(m_hWnd, 22050, 8, 1) != FALSE;
    for (const char* pszName : kWaves) {
        const std::string path = std::string("wave\\") + pszName + ".wav";
        SCOPED_TRACE(path);
        const Bytes b = ReadAllBytes(path);
        // A canonical PCM WAVE header takes 44 bytes, so the file must hold sample data beyond it.
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ(b[16], 16);  // a 16-byte "fmt " chunk
        WAVEDATA wave;
        ASSERT_TRUE(ReadWaveFile(path.c_str(), &wave));
        EXPECT_EQ(wave.wfx.wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(wave.wfx.nSamplesPerSec, 22050u);
        EXPECT_EQ(wave.wfx.wBitsPerSample, 8);
        EXPECT_EQ(wave.wfx.nChannels, 1);
        EXPECT_GT(wave.dwSize, 500u);
        FreeWaveData(&wave);
        if (!bSound) continue;
        DSSOUNDDATA sound = {};
        EXPECT_TRUE(DS_LoadSound(&sound, path.c_str(), 2, 0));
        DS_ReleaseSound(&sound);
    }
    if (bSound) DS_UnInit();
    // The skip is reported only after the loop, so the format checks have already run and counted.
    if (!bSound) GTEST_SKIP() << "no DirectSound device";
}

TEST_F(SampleSounds, TheMidiTunePassesTheReader)
{
    const Bytes b = ReadAllBytes("bgm\\stage.mid");
    ASSERT_GT(b.size(), 40u);
    // The track chunk must follow straight after the 14-byte header chunk.
    EXPECT_EQ(std::string(b.begin() + 14, b.begin() + 18), "MTrk");
    // The format is a big-endian word at offsets 8 and 9, so its low byte sits at 9.
    EXPECT_EQ(b[9], 0);  // format 0
    // The file must end with the end-of-track meta event.
    EXPECT_EQ(Bytes(b.end() - 3, b.end()), (Bytes{0xFF, 0x2F, 0x00}));
    std::vector<BYTE> image;
    EXPECT_EQ(ConvertMidiFile(b.data(), b.size(), &image), eMidiCheck::Ok);
    // Exactly one meta event before the end: the tempo.
    int nMeta = 0;
    // The scan starts at 22, past the 14-byte header and the 8-byte track chunk header. It counts
    // FF 51 and FF 2F pairs.
    for (size_t i = 22; i + 1 < b.size(); ++i) nMeta += b[i] == 0xFF && (b[i + 1] == 0x51 || b[i + 1] == 0x2F);
    EXPECT_EQ(nMeta, 2);
}

TEST_F(SampleSounds, TheOggTunePlaysThroughVox)
{
    // Drops the path's last nine characters and puts Vox.dll in their place, so the library is
    // taken from the same folder as that file.
    const std::string library = TitleOggBesideProgram().substr(0, TitleOggBesideProgram().size() - 9) + "Vox.dll";
    cVox vox;
    ASSERT_EQ(vox.Init(library.c_str()), 1);
    ASSERT_EQ(vox.Create(1), 1);
    EXPECT_EQ(vox.Play(0, "bgm\\title.ogg", FALSE), 1);
    // Playback is stopped at once; the test only checks that it starts.
    vox.Stop();
    EXPECT_EQ(vox.Release(), 1);
}

}  // namespace
