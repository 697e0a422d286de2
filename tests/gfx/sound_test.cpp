/*
 * Exercises WAV reading, the blend-table loader and the DirectSound wrapper against files written
 * into a temporary folder that is the current folder during each test. MakeWave and Format build
 * RIFF files byte by byte, so each case can change one field: format tag, fmt size, claimed
 * against held data, or form type. DirectSoundTest opens DirectSound on a small popup window
 * before each test and closes it after. The last test also shows that DS_UnInit releases the last
 * table loaded and that later calls return without making buffers.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "circle.h"
#include "file_bytes.h"
#include "sound.h"
#include "surface.h"
#include "temp_folder.h"
#include "wait_until.h"
#include "wavefile.h"

namespace {

// A RIFF WAVE file: a "fmt " chunk of the given bytes, then a "data" chunk that claims
// nClaimed bytes and holds nHeld bytes.
Bytes MakeWave(const Bytes& format, int nClaimed, int nHeld, const char* pszForm = "WAVE")
{
    // The body starts with the form type, so the RIFF size counts everything from the form through
    // the data.
    ByteWriter body;
    body.Raw(Bytes(pszForm, pszForm + 4));
    body.Raw(Bytes{'f', 'm', 't', ' '}).Int(static_cast<int32_t>(format.size())).Raw(format);
    // RIFF chunks are padded to an even length; the pad byte is not counted in the chunk's size.
    if (format.size() % 2) body.Byte(0);
    body.Raw(Bytes{'d', 'a', 't', 'a'}).Int(nClaimed);
    // An 8-bit square wave: 16 bytes at 188, then 16 at 68, around the silence value 128.
    for (int i = 0; i < nHeld; ++i) body.Byte(static_cast<uint8_t>(128 + (i % 32 < 16 ? 60 : -60)));
    ByteWriter file;
    // The RIFF size is the body's size, that is every byte after the size field.
    file.Raw(Bytes{'R', 'I', 'F', 'F'}).Int(static_cast<int32_t>(body.Get().size())).Raw(body.Get());
    return file.Get();
}

// PCM (or another tag) format fields, padded with extra bytes to nSize.
Bytes Format(int nTag, int nSize = 16, int nRate = 22050)
{
    ByteWriter w;
    // Tag, 1 channel, rate, bytes per second equal to the rate (8-bit mono), block align 1, 8 bits
    // per sample.
    w.Short(static_cast<int16_t>(nTag)).Short(1).Int(nRate).Int(nRate).Short(1).Short(8);
    Bytes bytes = w.Get();
    bytes.resize(static_cast<size_t>(nSize), 0);
    // cbSize counts the bytes past the 18-byte structure, e.g. 40 gives 22; its high byte stays 0
    // from the resize.
    if (nSize >= 18) bytes[16] = static_cast<uint8_t>(nSize - 18);  // cbSize
    return bytes;
}

class SoundFiles : public ::testing::Test {
protected:
    // m_folder is declared first, so it is made before m_current makes it the current folder.
    SoundFiles() : m_current(m_folder.Path()) {}
    TempFolder m_folder;
    ScopedCurrentFolder m_current;
};

}  // namespace

TEST_F(SoundFiles, WaveChunksAreBoundedByTheFile)
{
    struct Case {
        const char* name;
        Bytes bytes;
        BOOL ok;
    } cases[] = {
        {"pcm16.wav", MakeWave(Format(1), 100, 100), TRUE},
        {"pcm18.wav", MakeWave(Format(1, 18), 100, 100), TRUE},
        {"pcm40.wav", MakeWave(Format(1, 40), 64, 64), TRUE},
        {"extensible.wav", MakeWave(Format(0xFFFE, 40), 64, 64), FALSE},
        {"adpcm.wav", MakeWave(Format(2, 20), 64, 64), FALSE},
        {"shortfmt.wav", MakeWave(Format(1, 14), 64, 64), FALSE},
        {"bigdata.wav", MakeWave(Format(1), 0x7FFFFF00, 64), FALSE},
        {"truncated.wav", MakeWave(Format(1), 100, 50), FALSE},
        {"notwave.wav", MakeWave(Format(1), 64, 64, "AVI "), FALSE},
        {"empty.wav", Bytes(), FALSE},
    };
    for (const Case& c : cases) {
        WriteAllBytes(c.name, c.bytes);
        WAVEDATA wave;
        EXPECT_EQ(ReadWaveFile(c.name, &wave), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(wave.wfx.wFormatTag, WAVE_FORMAT_PCM);
            EXPECT_EQ(wave.wfx.nSamplesPerSec, 22050u);
            // cbSize comes back as 0 even when the file's fmt chunk held 40 bytes.
            EXPECT_EQ(wave.wfx.cbSize, 0);
            EXPECT_NE(wave.pData, nullptr);
            EXPECT_GT(wave.dwSize, 0u);
        } else {
            // A failed read leaves pData null, and FreeWaveData below is called for failed reads
            // too.
            EXPECT_EQ(wave.pData, nullptr) << c.name;
        }
        FreeWaveData(&wave);
        EXPECT_EQ(wave.pData, nullptr);
    }
    WAVEDATA wave;
    EXPECT_FALSE(ReadWaveFile("absent.wav", &wave));
}

TEST_F(SoundFiles, BlendTableIsReadInDirectDrawOnly)
{
    std::vector<BYTE> table(65536, 0xEE);
    Bytes bytes(65536);
    // Byte i is i / 256 + i % 256, cut to 8 bits, so entry 256 * 3 + 4 holds 3 + 4 = 7.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i / 256 + i % 256);
    WriteAllBytes("hbt00.dat", bytes);
    WriteAllBytes("short.dat", Bytes(10, 1));

    g_DD = DDSTATE();
    EXPECT_TRUE(DDLoadBlendTable(table.data(), "hbt00.dat"));
    EXPECT_EQ(table[256 * 3 + 4], 7);
    EXPECT_FALSE(DDLoadBlendTable(table.data(), "absent.dat"));
    // A 10-byte file loads; the table keeps its bytes past it.
    EXPECT_TRUE(DDLoadBlendTable(table.data(), "short.dat"));
    EXPECT_EQ(table[9], 1);
    // Entry 10 still holds hbt00.dat's value, 0 + 10.
    EXPECT_EQ(table[10], 10);
    EXPECT_EQ(table[256 * 3 + 4], 7);

    // Direct3D: true and the table untouched.
    D3DSTATE d3d = {};
    g_DD.nMode = kModeDirect3D;
    g_DD.pD3D = &d3d;
    std::vector<BYTE> untouched(65536, 0xEE);
    EXPECT_TRUE(DDLoadBlendTable(untouched.data(), "hbt00.dat"));
    EXPECT_EQ(untouched[256 * 3 + 4], 0xEE);
    g_DD = DDSTATE();
}

class DirectSoundTest : public SoundFiles {
protected:
    void SetUp() override
    {
        // The STATIC class is built in, so the popup needs no class of its own.
        m_hWnd = CreateWindowA("STATIC", "sound", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hWnd, nullptr);
        // One second of 8-bit mono sound, so that a played buffer is still sounding when looked at.
        WriteAllBytes("tone.wav", MakeWave(Format(1), 22050, 22050));
        // Claims 90000 data bytes but holds 100, so loading it fails.
        WriteAllBytes("damaged.wav", MakeWave(Format(1), 90000, 100));
        ASSERT_TRUE(DS_Init(m_hWnd, 22050, 8, 1));
    }
    void TearDown() override
    {
        DS_UnInit();
        DestroyWindow(m_hWnd);
    }

    static DWORD Status(const DSSOUNDDATA& sound, int i)
    {
        DWORD dwStatus = 0;
        sound.ppBuffers[i]->GetStatus(&dwStatus);
        return dwStatus;
    }

    HWND m_hWnd = nullptr;
};

TEST_F(DirectSoundTest, DuplicatesPlayInTurn)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DS_LoadSound(&sound, "tone.wav", 3, 0));
    ASSERT_EQ(sound.nCount, 3);
    EXPECT_STREQ(sound.szFile, "tone.wav");
    // nNext names the buffer for the next play and wraps after the third, 1, 2, 0, 1.
    const int expectedNext[] = {1, 2, 0, 1};
    for (int n : expectedNext) {
        DS_Play(&sound, 0);
        EXPECT_EQ(sound.nNext, n);
    }
    // All three are still playing, because the tone lasts one second.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Status(sound, i) & DSBSTATUS_PLAYING) << i;
    // The play position moves on (the mixer's thread may come late on a loaded machine).
    DWORD dwFirst = 0, dwLater = 0;
    sound.ppBuffers[1]->GetCurrentPosition(&dwFirst, nullptr);
    WaitUntil([&] {
        sound.ppBuffers[1]->GetCurrentPosition(&dwLater, nullptr);
        return dwLater != dwFirst;
    }, 10000);
    EXPECT_GT(dwLater, dwFirst);
    DS_ReleaseSound(&sound);
    // Releasing sets ppBuffers to null.
    EXPECT_EQ(sound.ppBuffers, nullptr);
}

TEST_F(DirectSoundTest, VolumesAreClamped)
{
    DSSOUNDDATA sound = {};
    ASSERT_TRUE(DS_LoadSound(&sound, "tone.wav", 1, -300));
    EXPECT_EQ(DS_GetVolume(&sound, 0), -300);
    struct Case {
        int volume;
        BOOL relative;
        int result;
    } cases[] = {{-12000, FALSE, -10000}, {500, FALSE, 0}, {-300, FALSE, -300}, {-500, TRUE, -800},
                 {-9500, TRUE, -10000}};
    for (const Case& c : cases) {
        EXPECT_EQ(DS_SetVolume(&sound, 0, c.volume, c.relative), c.result);
        EXPECT_EQ(DS_GetVolume(&sound, 0), c.result);
    }
    // The sound has one buffer, so index 1 returns 0.
    EXPECT_EQ(DS_SetVolume(&sound, 1, -100, FALSE), 0);  // no such buffer
    DS_ReleaseSound(&sound);
}

TEST_F(DirectSoundTest, TableLoadsWhatItCanWithTheMasterVolume)
{
    cVector<SOUNDDESC> list(3);
    snprintf(list[0].szFile, MAX_PATH, "tone.wav");
    list[0].nCount = 1;
    list[0].nVolume = -500;
    snprintf(list[1].szFile, MAX_PATH, "damaged.wav");
    list[1].nCount = 1;
    snprintf(list[2].szFile, MAX_PATH, "tone.wav");
    list[2].nCount = 3;
    cVector<DSSOUNDDATA> table(3);
    // The damaged file is the one entry that fails and keeps null buffers; the others load.
    EXPECT_EQ(DS_LoadSoundTable(table, list, -2000), 1);
    // With a master volume of -2000, entry 0 plays at -2000, not at its own -500.
    EXPECT_EQ(DS_GetVolume(&table[0], 0), -2000);
    EXPECT_EQ(table[1].ppBuffers, nullptr);
    EXPECT_EQ(table[2].nCount, 3);

    // Cursor sounds: one for a left/right key, one more for up/down.
    const short keys[1] = {1 | 4};
    PlayCursorSE(keys, 3, 2);
    // The first call takes two plays of sound 2, moving nNext from 0 to 2; the second takes one,
    // wrapping 2 to 0.
    EXPECT_EQ(table[2].nNext, 2);
    PlayCursorSE(keys, 2, 2);
    EXPECT_EQ(table[2].nNext, 0);

    // With master volume 0 every sound keeps its own.
    for (DSSOUNDDATA& sound : table) DS_ReleaseSound(&sound);
    cVector<DSSOUNDDATA> own(3);
    DS_LoadSoundTable(own, list, 0);
    EXPECT_EQ(DS_GetVolume(&own[0], 0), -500);

    // Closing DirectSound releases the remembered table; afterwards nothing happens.
    DS_UnInit();
    // DS_UnInit releases the table DS_LoadSoundTable loaded last, here own.
    EXPECT_EQ(own[0].ppBuffers, nullptr);
    EXPECT_FALSE(DS_IsReady());
    DSSOUNDDATA later = {};
    // After DS_UnInit, loading returns TRUE without making buffers, and play, volume and duplicate
    // calls do nothing.
    EXPECT_TRUE(DS_LoadSound(&later, "tone.wav", 1, 0));
    EXPECT_EQ(later.ppBuffers, nullptr);
    DS_Play(&later, 0);
    EXPECT_EQ(DS_SetVolume(&later, 0, -100, FALSE), 0);
    EXPECT_EQ(DS_GetVolume(&later, 0), 0);
    IDirectSoundBuffer* pDup = nullptr;
    EXPECT_TRUE(DS_DuplicateBuffer(&pDup, nullptr));
}
