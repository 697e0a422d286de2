/*
 * Tests the MCI preview helpers against a real waveaudio device opened on a test tone. The fixture
 * opens one entry through MciInit and MciOpenAll, and reads the device mode straight through
 * MCI_STATUS. The tests cover playing, pausing, resuming and stopping, refusing unsupported files,
 * rewriting a MIDI suffix, and the no-op behaviour of data that was never initialised.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "mcisound.h"
#include "midi_bytes.h"
#include "temp_folder.h"
#include "test_audio.h"

namespace {

// The preview data set up as the Editor does: one waveaudio entry.
class MciPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // MciInit must come before MciOpenAll; the last test shows that data skipping it does
        // nothing.
        MciInit(&m_mci);
        m_wave = TestAudioPath("tone.wav");
        const char* files[] = {m_wave.c_str(), nullptr};
        ASSERT_TRUE(MciOpenAll(&m_mci, "waveaudio", files));
        ASSERT_EQ(m_mci.entries.size(), 1u);
    }
    void TearDown() override { MciUnInit(&m_mci); }

    // Asks MCI for the mode of entry 0's device, such as play, pause or stop.
    DWORD Mode()
    {
        MCI_STATUS_PARMS status = {};
        status.dwItem = MCI_STATUS_MODE;
        mciSendCommandA(m_mci.entries[0].parms.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM,
                        reinterpret_cast<DWORD_PTR>(&status));
        return static_cast<DWORD>(status.dwReturn);
    }
    int PlayFile(const std::string& path)
    {
        // The path is copied into a writable buffer because MciPlayFile may rewrite it in place,
        // as the MIDI suffix test shows.
        strcpy(m_szPath, path.c_str());
        return MciPlayFile(nullptr, &m_mci, 0, m_szPath, 0);
    }

    MCISOUNDDATA m_mci;
    std::string m_wave;
    char m_szPath[MAX_PATH] = "";
    TempFolder m_folder;
};

}  // namespace

TEST_F(MciPreview, WavePlaysPausesResumesAndStops)
{
    EXPECT_NE(m_mci.entries[0].parms.wDeviceID, 0u) << "the start-up file was opened";
    ASSERT_EQ(PlayFile(m_wave), 1);
    // nPlaying holds the index of the entry that is playing, and -1 once it has been paused or
    // stopped.
    EXPECT_EQ(m_mci.nPlaying, 0);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));

    // TRUE pauses, so MciPlay with TRUE can resume; FALSE stops fully.
    MciStop(&m_mci, TRUE);
    EXPECT_EQ(m_mci.nPlaying, -1);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PAUSE));
    MciPlay(nullptr, &m_mci, 0, FALSE, TRUE, 0);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));

    MciStop(&m_mci, FALSE);
    EXPECT_EQ(m_mci.nPlaying, -1);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_STOP));
}

TEST_F(MciPreview, OtherFilesAreRefusedAndStopNothing)
{
    ASSERT_EQ(PlayFile(m_wave), 1);
    // Refused files return 0 and leave the wave still playing.
    EXPECT_EQ(PlayFile(m_folder / "music.ogg"), 0);
    EXPECT_EQ(PlayFile(m_folder / "noext"), 0);
    EXPECT_EQ(m_mci.nPlaying, 0);
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));
    EXPECT_EQ(MciPlayFile(nullptr, &m_mci, 1, m_szPath, 0), 0) << "entry 1 does not exist";
}

TEST_F(MciPreview, MidiSuffixIsRewrittenAndTheSequencerTried)
{
    const std::string midi = m_folder / "song.MID";
    WriteMidiFile(midi, Smf(0, {Track({0x00, 0x90, 0x3C, 0x64})}));
    ASSERT_EQ(PlayFile(m_wave), 1);
    const int nResult = PlayFile(midi);
    EXPECT_STREQ(m_szPath, (m_folder / "song.mid").c_str());
    // Opening the sequencer may fail, so both outcomes are accepted; after a failure the entry's
    // device ID is 0.
    if (nResult) {
        EXPECT_EQ(m_mci.entries[0].strDeviceType, "sequencer");
    } else {
        EXPECT_EQ(m_mci.entries[0].parms.wDeviceID, 0u) << "the entry is zero after a failed open";
    }
    EXPECT_EQ(PlayFile(m_wave), 1) << "the next wave preview opens waveaudio again";
    EXPECT_EQ(m_mci.entries[0].strDeviceType, "waveaudio");
    EXPECT_EQ(Mode(), static_cast<DWORD>(MCI_MODE_PLAY));
}

TEST(MciPreviewOff, UninitialisedPreviewAnswersYesAndDoesNothing)
{
    MCISOUNDDATA mci;
    char szPath[MAX_PATH] = "a.wav";
    // Data that never went through MciInit answers 1 and opens nothing.
    EXPECT_EQ(MciPlayFile(nullptr, &mci, 0, szPath, 0), 1);
    const char* files[] = {"a.wav", nullptr};
    EXPECT_TRUE(MciOpenAll(&mci, "waveaudio", files));
    EXPECT_TRUE(mci.entries.empty());
}
