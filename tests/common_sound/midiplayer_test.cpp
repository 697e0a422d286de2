/*
 * Tests how the MIDI player handles files it cannot use. Files that give no image each leave
 * exactly one report line and a player that ignores Play and Stop. When the machine has no MIDI
 * output device, a valid file still gives an image, but the open fails and only that failure is
 * reported. The fixture supplies the scratch folder and the report file, ReportLines reads the
 * file back, and InitReport empties it between cases.
 */
#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "midiplayer.h"
#include "report.h"
#include "report_fixture.h"

namespace {

class MidiPlayer : public ReportFixture {
protected:
    std::string FilePath(const char* pszName) { return m_folder / pszName; }
};

}  // namespace

TEST_F(MidiPlayer, FilesThatGiveNoImageAreReportedAndThePlayerDoesNothing)
{
    // A header of format 2, which Init rejects by its format.
    WriteMidiFile(FilePath("f2.mid"), Smf(2, {Track({})}));
    // A track whose note-on stops before its velocity byte, so the data ends mid-event.
    WriteMidiFile(FilePath("cut.mid"), Smf(0, {MidiBytes{0x00, 0x90, 0x3C}}));
    WriteMidiFile(FilePath("long.mid"), [] {
        MidiBytes f = Smf(0, {Track({})});
        // Byte 7 is the low byte of the header chunk's big-endian length, so the header now claims
        // 8 bytes instead of 6.
        f[7] = 8;
        return f;
    }());
    const struct {
        const char* pszName;
        const char* pszLine;
    } cases[] = {
        {"missing.mid", "Create ファイルが開けません"},
        {"f2.mid", "Init 対応フォーマットが2でない"},
        {"cut.mid", "Init 標準MIDIでない(4)"},
        {"long.mid", "Init 標準MIDIでない(6)"},
    };
    for (const auto& c : cases) {
        const std::string path = FilePath(c.pszName);
        {
            // The inner scope destroys the player before the report is read, so anything it logs
            // on teardown is counted too.
            cMidiPlayer player(path.c_str());
            EXPECT_FALSE(player.HasImage());
            EXPECT_FALSE(player.IsReady());
            player.Play(TRUE);
            player.Stop(0);
            EXPECT_EQ(player.GetState(), cMidiPlayer::STOPPED);
        }
        EXPECT_EQ(ReportLines(), std::vector<std::string>{"Midi " + path + " " + c.pszLine}) << c.pszName;
        // Reopening the report clears the file so the next case sees only its own line.
        InitReport(m_reportPath.c_str());
    }
}

// Without a MIDI output device (as under Wine) the stream cannot open: one report line,
// and the player does nothing more.
TEST_F(MidiPlayer, WithoutADeviceOnlyTheOpenFailureIsReported)
{
    if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "this machine has a MIDI output device";
    const std::string path = FilePath("song.mid");
    WriteMidiFile(path, Smf(0, {Track({0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00})}));
    {
        cMidiPlayer player(path.c_str());
        EXPECT_TRUE(player.HasImage());
        EXPECT_FALSE(player.IsReady());
        player.Play(TRUE);
        player.Stop(1);
        player.Stop(0);
    }
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 1u);
    // 10 + path.size() is the length of "Midi " (5) plus the path plus " Open" (5), so only that
    // prefix is compared and the rest of the line may vary.
    EXPECT_EQ(lines[0].compare(0, 10 + path.size(), "Midi " + path + " Open"), 0) << lines[0];
}
