/*
 * Tests the music manager over three slots whose Ogg and MIDI names live in arrays owned by the
 * fixture, which the manager writes into. SetFile picks the array by the file's suffix. Play
 * starts a slot through the Ogg library or the MIDI player, and a failed Play stops all music and
 * clears the current slot. Other cases check names or indexes that do not fit, that UnInit keeps
 * the Ogg library loaded, and that MIDI slots still work when the library cannot load.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "message_box_watcher.h"
#include "midi_bytes.h"
#include "music.h"
#include "report.h"
#include "report_fixture.h"
#include "test_audio.h"

namespace {

const int kSlots = 3;

// A music manager over name arrays of three slots, with the report file and main window of
// the fixture.
class Music : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Zeroing makes every unset slot an empty string, which several expectations compare
        // against.
        memset(m_szOgg, 0, sizeof(m_szOgg));
        memset(m_szMid, 0, sizeof(m_szMid));
        strcpy(m_szOgg[0], "bgm\\Title.ogg");
        strcpy(m_szMid[0], "bgm\\Title.mid");
    }
    void TearDown() override
    {
        // UnInit runs before the fixture's teardown, while the report file and window still exist.
        m_music.UnInit();
        ReportFixture::TearDown();
    }
    // Init receives the first name of each array and the slot count, so it reaches later slots
    // through the fixed row sizes.
    void Init(cMusic& music) { ASSERT_EQ(music.Init(1, m_szOgg[0], m_szMid[0], kSlots), 1); }

    char m_szOgg[kSlots][kOggNameSize];
    char m_szMid[kSlots][kMidNameSize];
    cMusic m_music;
};

}  // namespace

TEST_F(Music, SetFileBindsBySuffix)
{
    Init(m_music);
    // The suffix match ignores case, and a MIDI name is stored in lower case. An unknown suffix is
    // written to both arrays yet returns 0. No suffix, even with a dot in the folder name, clears
    // both names.
    const struct {
        const char* pszFile;
        int nResult;
        const char* pszOgg;
        const char* pszMid;
        MUSICKIND kind;
    } cases[] = {
        {"music\\a.MID", 1, "bgm\\Title.ogg", "music\\a.mid", MUSICKIND_MIDI},
        {"b.mid", 1, "bgm\\Title.ogg", "b.mid", MUSICKIND_MIDI},
        {"c.OGG", 1, "c.OGG", "bgm\\Title.mid", MUSICKIND_OGG},
        {"d.wav", 0, "d.wav", "d.wav", MUSICKIND_ANY},
        {"noext", 0, "", "", MUSICKIND_ANY},
        {"dir.v2\\noext", 0, "", "", MUSICKIND_ANY},
    };
    // Slot 0 is reset before each case so every case starts from the title names.
    for (const auto& c : cases) {
        strcpy(m_szOgg[0], "bgm\\Title.ogg");
        strcpy(m_szMid[0], "bgm\\Title.mid");
        EXPECT_EQ(m_music.SetFile(0, c.pszFile), c.nResult) << c.pszFile;
        EXPECT_STREQ(m_szOgg[0], c.pszOgg) << c.pszFile;
        EXPECT_STREQ(m_szMid[0], c.pszMid) << c.pszFile;
        EXPECT_EQ(m_music.GetSlotKind(0), c.kind) << c.pszFile;
    }
}

TEST_F(Music, SetFileRefusesWhatDoesNotFit)
{
    Init(m_music);
    // The name is exactly kOggNameSize characters long, leaving no room for the terminator, so it
    // is refused and the slot stays empty.
    const std::string longName = std::string(kOggNameSize - 4, 'x') + ".ogg";
    EXPECT_EQ(m_music.SetFile(1, longName.c_str()), 0);
    EXPECT_STREQ(m_szOgg[1], "");
    EXPECT_EQ(m_music.SetFile(kSlots, "a.ogg"), 0);
    EXPECT_EQ(m_music.SetFile(-1, "a.ogg"), 0);
    EXPECT_STREQ(m_szOgg[2], "");
    // Slot 0's MIDI name is unchanged, so the rejected indexes wrote nothing into the neighbouring
    // row.
    EXPECT_STREQ(m_szMid[0], "bgm\\Title.mid") << "nothing was written beside the slots";

    cMusic uninitialised;
    // An uninitialised manager accepts SetFile and Play and returns 1 from both.
    EXPECT_EQ(uninitialised.SetFile(0, "a.ogg"), 1);
    EXPECT_EQ(uninitialised.Play(0, 0, TRUE, FALSE, TRUE), 1);
}

TEST_F(Music, OggSlotPlaysAndTheCurrentSlotIsKeptWithoutForce)
{
    Init(m_music);
    ASSERT_EQ(m_music.SetFile(1, TestAudioPath("tone.ogg").c_str()), 1);
    EXPECT_EQ(m_music.Play(0, 1, TRUE, FALSE, FALSE), 1);
    EXPECT_EQ(m_music.GetChannelDevice(0), MUSICFLAG_OGG);
    EXPECT_EQ(m_music.GetCurrentSlot(), 1);
    EXPECT_EQ(m_music.GetVox().GetPlaying(), 0);

    m_music.Stop();
    EXPECT_EQ(m_music.GetVox().GetPlaying(), -1);
    // The slot is already current and force is FALSE, so Play returns 1 without starting anything.
    EXPECT_EQ(m_music.Play(0, 1, TRUE, FALSE, FALSE), 1) << "the current slot without force";
    EXPECT_EQ(m_music.GetVox().GetPlaying(), -1) << "nothing was started";
    EXPECT_EQ(m_music.Play(0, 1, TRUE, FALSE, TRUE), 1);
    EXPECT_EQ(m_music.GetVox().GetPlaying(), 0) << "force restarts the music";
    EXPECT_TRUE(ReportLines().empty());
}

// Under Wine there is no MIDI output device, so a MIDI file is read but cannot play.
TEST_F(Music, FailedPlayStopsEverythingAndForgetsTheSlot)
{
    if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "this machine has a MIDI output device";
    Init(m_music);
    const std::string midi = m_folder / "song.mid";
    WriteMidiFile(midi, Smf(0, {Track({0x00, 0x90, 0x3C, 0x64})}));
    ASSERT_EQ(m_music.SetFile(1, TestAudioPath("tone.ogg").c_str()), 1);
    ASSERT_EQ(m_music.Play(0, 1, TRUE, FALSE, FALSE), 1);

    // Kind 0: the Ogg name cannot be loaded, so the MIDI name is tried.
    strcpy(m_szOgg[2], (m_folder / "missing.ogg").c_str());
    strcpy(m_szMid[2], midi.c_str());
    // Slot 2 is set by hand and never marked by SetFile, so its Ogg name is tried first and then
    // its MIDI name, whose open fails.
    EXPECT_EQ(m_music.Play(0, 2, TRUE, FALSE, FALSE), 0);
    EXPECT_EQ(m_music.GetCurrentSlot(), -1);
    EXPECT_EQ(m_music.GetChannelDevice(0), MUSICFLAG_NONE);
    EXPECT_EQ(m_music.GetVox().GetPlaying(), -1);
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Midi " + midi + " Open", 0), 0u) << lines[0];

    // The failure cleared the current slot, so slot 1 plays again even without force.
    EXPECT_EQ(m_music.Play(0, 1, TRUE, FALSE, FALSE), 1) << "after a failure any slot starts";
    EXPECT_EQ(m_music.GetCurrentSlot(), 1);
}

TEST_F(Music, ARestartKeepsTheOggLibraryLoaded)
{
    // Unloading Vox.dll and loading it again left some of its memory behind each time (9 KB a
    // restart of a piece here): the restart that leaving the Game's options makes keeps it.
    Init(m_music);
    // The handle is taken before UnInit so the same module can be checked as still loaded
    // afterwards.
    const HMODULE hVox = GetModuleHandleA("Vox.dll");
    ASSERT_NE(hVox, nullptr);
    m_music.UnInit();
    EXPECT_EQ(GetModuleHandleA("Vox.dll"), hVox);
    Init(m_music);
    ASSERT_EQ(m_music.SetFile(1, TestAudioPath("tone.ogg").c_str()), 1);
    EXPECT_EQ(m_music.Play(0, 1, TRUE, FALSE, TRUE), 1);
    EXPECT_EQ(m_music.GetVox().GetPlaying(), 0);
}

TEST_F(Music, WithoutTheOggLibraryMidiSlotsStillWork)
{
    // The constructor names the Ogg library; with a missing one, Init returns 0 and shows exactly
    // one error box.
    cMusic music("NoSuchVox.dll");
    MessageBoxWatcher boxes;
    EXPECT_EQ(music.Init(1, m_szOgg[0], m_szMid[0], kSlots), 0);
    const std::vector<SeenMessageBox> seen = boxes.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "エラー");
    EXPECT_EQ(seen[0].text, "oggの初期化に失敗！");

    ASSERT_EQ(music.SetFile(0, TestAudioPath("tone.ogg").c_str()), 1);
    // An Ogg slot cannot play without the library and returns 0.
    EXPECT_EQ(music.Play(0, 0, TRUE, FALSE, TRUE), 0);
    const std::string midi = m_folder / "song.mid";
    WriteMidiFile(midi, Smf(0, {Track({0x00, 0x90, 0x3C, 0x64})}));
    ASSERT_EQ(music.SetFile(1, midi.c_str()), 1);
    const int nPlayed = music.Play(0, 1, TRUE, FALSE, TRUE);
    // The MIDI slot's result follows whether the machine has an output device.
    EXPECT_EQ(nPlayed, midiOutGetNumDevs() > 0 ? 1 : 0);
    EXPECT_FALSE(ReportLines().empty()) << "the MIDI player was tried";
    music.Stop();
    music.UnInit();
    EXPECT_FALSE(music.IsInitialised());
    EXPECT_EQ(TakePostedCloses(), 0);
}
