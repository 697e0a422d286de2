// Replays as functions: the run coding of the input, the replay file's bytes, reading it
// back (also damaged files), the proposed file names, the slots and the F1/F2 rules.
#include <gtest/gtest.h>

#include <vector>

#include "actor_globals.h"
#include "game_globals.h"
#include "game_wnd.h"
#include "input.h"
#include "recordfile.h"
#include "replay_requests.h"
#include "scene.h"
#include "stage_fixture.h"
#include "system.h"
#include "test_window.h"

namespace {

// RecordFrame takes the frame as two words, direction first, then buttons.
void Record(cReplayInput& input, short nDir, short nButtons)
{
    const short words[2] = {nDir, nButtons};
    input.RecordFrame(words);
}

// The frames a replay plays until it reports its end.
std::vector<std::pair<short, short>> PlayAll(cReplayInput& input)
{
    std::vector<std::pair<short, short>> frames;
    short words[2];
    while (input.PlayFrame(words) == 0 && frames.size() < 100000) frames.emplace_back(words[0], words[1]);
    return frames;
}

TEST(ReplayInput, RunsOfTheTwoChannelsAndPlayback)
{
    cReplayInput input;
    std::vector<std::pair<short, short>> recorded;
    // The direction stays the same while the buttons alternate between 0 and 1. Each channel is
    // run-coded on its own, so the direction is one run of 100 and the buttons are 100 runs of 1.
    for (int i = 0; i < 100; ++i) {
        Record(input, kDirRight, static_cast<short>(i % 2));
        recorded.emplace_back(kDirRight, i % 2);
    }
    EXPECT_EQ(input.m_vDirValues, (cVector<short>{kDirRight}));
    EXPECT_EQ(input.m_vDirCounts, (cVector<DWORD>{100}));
    EXPECT_EQ(input.m_vButtonValues.size(), 100u);
    EXPECT_EQ(input.m_vButtonCounts, cVector<DWORD>(100, 1));
    // n recorded frames play exactly n frames, then the end.
    EXPECT_EQ(PlayAll(input), recorded);
    short words[2];
    // Past the last frame PlayFrame returns 1; ResetPlayback rewinds, so the same 100 frames play
    // again.
    EXPECT_EQ(input.PlayFrame(words), 1);
    input.ResetPlayback();
    EXPECT_EQ(PlayAll(input).size(), 100u);

    // A run of count 0 lasts one frame.
    cReplayInput zero;
    // Values 1 and 2 with counts 0 and 2 play 1 once and 2 twice. The button run of 3 spans both
    // direction runs, so 3 frames play in all.
    zero.m_vDirValues = {1, 2};
    zero.m_vDirCounts = {0, 2};
    zero.m_vButtonValues = {8};
    zero.m_vButtonCounts = {3};
    EXPECT_EQ(PlayAll(zero), (std::vector<std::pair<short, short>>{{1, 8}, {2, 8}, {2, 8}}));

    cReplayInput empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty replay ends at once: the first call already returns 1.
    EXPECT_EQ(empty.PlayFrame(words), 1);
}

// Replay files in a fresh folder, with the Game's stage form; the Game's records are put
// back afterwards.
class ReplayFiles : public StageTest {
protected:
    void SetUp() override
    {
        // Keeps the globals that these tests overwrite, so that TearDown can put them back before
        // the base fixture tears down.
        StageTest::SetUp();
        m_stage = g_Stage;
        m_loaded = g_StageLoaded;
        m_save = g_SaveData;
        m_replay = g_Replay;
        m_prevReplay = g_PrevReplay;
    }
    void TearDown() override
    {
        g_Stage = m_stage;
        g_StageLoaded = m_loaded;
        g_SaveData = m_save;
        g_Replay = m_replay;
        g_PrevReplay = m_prevReplay;
        StageTest::TearDown();
    }
    // g_Stage becomes a stage read in the Game's form (a player at column 3, row 4 when
    // asked), g_StageLoaded its settings.
    void LoadGameStage(int nTimeLimit, bool bPlayer = true)
    {
        // The stage is written in the Grids form and read back in the Lists form, the form the
        // Game reads.
        SetStageForm(eStageForm::Grids);
        cEdStage stage;
        stage.m_nTimeLimit = nTimeLimit;
        cEdChara player = Chara(1, 0);
        if (bPlayer) stage.PutCharaAt(stage.CellIndex(3, 4), player);
        const Bytes bytes = SaveBytes(stage);
        SetStageForm(eStageForm::Lists);
        ASSERT_EQ(LoadBytes(g_Stage, bytes), 1);
        // g_StageLoaded keeps the settings as the stage was loaded; a replay file stores these and
        // not the values g_Stage reaches during the try.
        g_StageLoaded.CopySettings(g_Stage, TRUE);
    }
    // What a record writes, without a version word.
    template <class F>
    Bytes WrittenBytes(F write)
    {
        const std::string path = m_folder / "part.bin";
        // The file is opened raw, so the bytes carry no version word and can be spliced into the
        // expected files below.
        cFileWriter file;
        EXPECT_TRUE(file.OpenRaw(path.c_str()));
        write(file);
        EXPECT_EQ(file.Close(), 1);
        return ReadAllBytes(path);
    }
    cReplayInput ThreeFrames()
    {
        cReplayInput input;
        // Three frames: direction left, left, right and buttons 0, 0, 1, so each channel has two
        // runs with counts 2 and 1.
        input.m_nSeed = 0x12345678;
        Record(input, kDirLeft, 0);
        Record(input, kDirLeft, 0);
        Record(input, kDirRight, 1);
        return input;
    }

    cEdStage m_stage, m_loaded;
    cSaveData m_save;
    cReplayInput m_replay, m_prevReplay;
};

TEST_F(ReplayFiles, TheFileHoldsTheStageAsLoadedTheInputAndTheSnapshot)
{
    LoadGameStage(77);
    // The file must still carry 77 from g_StageLoaded, as the read-back checks.
    g_Stage.m_nTimeLimit = 12;  // changed by a command during the try
    cReplayInput input = ThreeFrames();
    cSaveData start;
    start.m_nScore = 4321;
    const std::string path = m_folder / "a.rpl4_410";
    ASSERT_EQ(input.SaveReplay(path.c_str(), &g_Stage, &g_StageLoaded, &start), 1);

    const Bytes stage = WrittenBytes([&](cFileWriter& file) { g_Stage.WriteReplayStage(file, g_StageLoaded); });
    const Bytes snapshot = WrittenBytes([&](cFileWriter& file) { start.Write(file); });
    ASSERT_GE(stage.size(), 4u);
    // The stage part ends with a four-byte marker; the damaged case below flips a bit in it.
    EXPECT_EQ(Bytes(stage.end() - 4, stage.end()), (Bytes{0x15, 0xCD, 0x5B, 0x07}));
    // After the version word and the stage come three ints holding the seed. Then each list is
    // written as its length followed by its items: the direction values, the button values, and
    // then the two lists of counts (2 and 1 each). The snapshot of the save data comes last.
    const Bytes expected = ByteWriter()
                               .Int(410)
                               .Raw(stage)
                               .Int(1).Int(0x12345678).Int(0)
                               .Int(2).Short(kDirLeft).Short(kDirRight)
                               .Int(2).Short(0).Short(1)
                               .Int(2).Int(2).Int(1)
                               .Int(2).Int(2).Int(1)
                               .Raw(snapshot)
                               .Get();
    const Bytes file = ReadAllBytes(path);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0x9A, 0x01, 0x00, 0x00}));
    EXPECT_EQ(file, expected);

    // Read back into fresh records: the settings as loaded, the input, the snapshot; saved
    // again, the same bytes.
    cEdStage readStage, readSettings;
    cSaveData readSave;
    cReplayInput readInput;
    ASSERT_EQ(readInput.LoadReplay(path.c_str(), &readStage, &readSettings, &readSave), kReplayLoaded);
    EXPECT_EQ(readStage.m_nTimeLimit, 77);
    EXPECT_EQ(readStage.m_vChara.size(), 1u);
    EXPECT_EQ(readSettings.m_nTimeLimit, 77);
    EXPECT_TRUE(readSettings.m_vChara.empty());
    EXPECT_EQ(readSave.m_nScore, 4321);
    EXPECT_EQ(readInput.m_nSeed, 0x12345678);
    // Left plays as 1 and right as 2, matching the three recorded frames.
    EXPECT_EQ(PlayAll(readInput), (std::vector<std::pair<short, short>>{{1, 0}, {1, 0}, {2, 1}}));
    const std::string again = m_folder / "b.rpl4_410";
    ASSERT_EQ(readInput.SaveReplay(again.c_str(), &readStage, &readSettings, &readSave), 1);
    // Saving what was read gives the same bytes, so nothing is lost on the way through.
    EXPECT_EQ(ReadAllBytes(again), file);
}

TEST_F(ReplayFiles, AReplayOlderThan173HasNoSnapshot)
{
    LoadGameStage(55);
    cReplayInput input = ThreeFrames();
    // Version 172 is set while the stage and input are written, so both come out in the old form;
    // it is set back to 410 before the load.
    g_nAppVersion = 172;
    const Bytes stage = WrittenBytes([&](cFileWriter& file) { g_Stage.WriteReplayStage(file, g_StageLoaded); });
    const Bytes inputBytes = WrittenBytes([&](cFileWriter& file) { input.Write(file); });
    g_nAppVersion = 410;
    // Before 173 a stage has no end marker.
    const std::string path = m_folder / "old.rpl4_172";
    // The stage's last four bytes, its end marker, are cut off, and no snapshot follows the input.
    WriteAllBytes(path, ByteWriter().Int(172).Raw(Bytes(stage.begin(), stage.end() - 4)).Raw(inputBytes).Get());
    g_SaveData.m_nScore = 99;
    cReplayInput read;
    ASSERT_EQ(read.LoadReplay(path.c_str(), &g_Stage, &g_StageLoaded, &g_SaveData), kReplayLoaded);
    // With no snapshot in the file, the save data keeps its score of 99.
    EXPECT_EQ(g_SaveData.m_nScore, 99);
    EXPECT_EQ(g_StageLoaded.m_nTimeLimit, 55);
    EXPECT_EQ(read.m_vDirValues.size(), 2u);
}

// Each refused file: its answer, one report line naming it for a damaged file, and the
// Game's records as they were.
TEST_F(ReplayFiles, DamagedReplaysAreRefusedAndChangeNothing)
{
    // The file without a player is saved first. The stage with time limit 88 then becomes the
    // Game's stage, and every refused load below must leave it as it is.
    LoadGameStage(0, false);
    cReplayInput input = ThreeFrames();
    cSaveData start;
    const std::string noPlayerPath = m_folder / "np.rpl4_410";
    ASSERT_EQ(input.SaveReplay(noPlayerPath.c_str(), &g_Stage, &g_StageLoaded, &start), 1);
    LoadGameStage(88);
    const std::string goodPath = m_folder / "good.rpl4_410";
    ASSERT_EQ(input.SaveReplay(goodPath.c_str(), &g_Stage, &g_StageLoaded, &start), 1);
    const Bytes good = ReadAllBytes(goodPath);
    // The 4 bytes of the version word plus the stage part give the offset where the replay's own
    // fields begin.
    const size_t nStageEnd =
        4 + WrittenBytes([&](cFileWriter& file) { g_Stage.WriteReplayStage(file, g_StageLoaded); }).size();
    const Bytes snapshot = WrittenBytes([&](cFileWriter& file) { start.Write(file); });

    struct Case {
        const char* pszName;
        Bytes bytes;
        eReplayLoad expected;
    };
    Bytes huge = good;
    // Offset 12 past the stage's end skips the three leading ints and lands on the length of the
    // direction values list.
    SetIntAt(huge, nStageEnd + 12, 0x7FFFFFFF);
    Bytes negative = good;
    SetIntAt(negative, nStageEnd + 12, -1);
    Bytes marker = good;
    marker[nStageEnd - 1] ^= 1;
    // The direction lists agree, with two values and two counts, but the button values list has
    // one item while its counts list has two.
    const Bytes uneven = ByteWriter()
                             .Raw(Bytes(good.begin(), good.begin() + static_cast<long>(nStageEnd)))
                             .Int(1).Int(7).Int(0)
                             .Int(2).Short(1).Short(2)
                             .Int(1).Short(0)
                             .Int(2).Int(1).Int(1)
                             .Int(2).Int(1).Int(1)
                             .Raw(snapshot)
                             .Get();
    const Case cases[] = {
        {"cut", Bytes(good.begin(), good.end() - 10), kReplayDamaged},
        {"count beyond the file", huge, kReplayDamaged},
        {"negative count", negative, kReplayDamaged},
        {"value and count lists differ", uneven, kReplayDamaged},
        {"stage without its marker", marker, kReplayDamaged},
        {"no player", ReadAllBytes(noPlayerPath), kReplayNoPlayer},
    };
    // g_Replay loads into itself. Its seed of 5 and its two direction values are checked after
    // each refusal, so a refused load must not change even the record that did the loading.
    g_Replay = ThreeFrames();
    g_Replay.m_nSeed = 5;
    g_SaveData.m_nScore = 123;
    const std::string path = m_folder / "r.rpl4_410";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteAllBytes(path, c.bytes);
        const size_t nLines = ReportLines().size();
        EXPECT_EQ(g_Replay.LoadReplay(path.c_str(), &g_Stage, &g_StageLoaded, &g_SaveData), c.expected);
        EXPECT_EQ(g_Stage.m_nTimeLimit, 88);
        EXPECT_EQ(g_Stage.m_vChara.size(), 1u);
        EXPECT_EQ(g_StageLoaded.m_nTimeLimit, 88);
        EXPECT_EQ(g_SaveData.m_nScore, 123);
        EXPECT_EQ(g_Replay.m_nSeed, 5);
        EXPECT_EQ(g_Replay.m_vDirValues.size(), 2u);
        const std::vector<std::string> lines = ReportLines();
        // Only damaged files are checked for a report line, and that line must contain the file's
        // path.
        if (c.expected == kReplayDamaged) {
            ASSERT_EQ(lines.size(), nLines + 1);
            EXPECT_NE(lines.back().find(path), std::string::npos);
        }
    }
    cReplayInput read;
    // A file that does not exist gives kReplayMissing, not kReplayDamaged.
    EXPECT_EQ(read.LoadReplay((m_folder / "none.rpl4_410").c_str(), &g_Stage, &g_StageLoaded, &g_SaveData),
              kReplayMissing);
    // A save that fails (the name is a folder's) leaves no file behind.
    const std::string folderName = m_folder / "dir.rpl4_410";
    // A folder with the file's name makes the save fail. The listings before and after show that
    // no file, partial or temporary, is left behind.
    ASSERT_TRUE(CreateDirectoryA(folderName.c_str(), nullptr));
    const std::vector<std::string> before = m_folder.List();
    EXPECT_EQ(input.SaveReplay(folderName.c_str(), &g_Stage, &g_StageLoaded, &start), 0);
    EXPECT_EQ(m_folder.List(), before);
}

TEST_F(ReplayFiles, ProposedNamesCountTheSecondDigitFirst)
{
    ScopedCurrentFolder here(m_folder.Path());
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\rpl4", nullptr);
    char szName[MAX_PATH];
    ProposeReplayName(szName, "data\\stg4\\boss.");
    // The name comes from the stage path's last part, up to its dot, followed by a two-digit
    // number and the replay extension.
    EXPECT_STREQ(szName, "boss_00.rpl4_410");
    for (int j = 0; j <= 8; ++j) WriteAllBytes("user_data\\rpl4\\boss_0" + std::to_string(j) + ".rpl4_410", {});
    ProposeReplayName(szName, "data\\stg4\\boss.");
    // With 00 to 08 present, the next name proposed is 10, not 09.
    EXPECT_STREQ(szName, "boss_10.rpl4_410");
    for (int i = 1; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            WriteAllBytes("user_data\\rpl4\\boss_" + std::to_string(i) + std::to_string(j) + ".rpl4_410", {});
    ProposeReplayName(szName, "data\\stg4\\boss.");
    // With every name from 00 to 88 (each digit 0 to 8) present, 88 is proposed even though it
    // exists.
    EXPECT_STREQ(szName, "boss_88.rpl4_410");
    ProposeReplayName(szName, "data\\stg4.x\\ボス.stg4_410");
    // The dot in the folder's name is ignored; only the file name is cut at its own dot.
    EXPECT_STREQ(szName, "ボス_00.rpl4_410");
    ProposeReplayName(szName, "");
    EXPECT_STREQ(szName, "");
}

TEST_F(ReplayFiles, ANewTryRotatesTheSlots)
{
    g_Replay = ThreeFrames();
    g_StageStartSave.m_nScore = 1;
    g_SaveData.m_nScore = 2;
    // The current replay and the stage-start save move into the previous slots, the current save
    // becomes the new start save, and the current replay is emptied with the seed given.
    RotateReplaySlots(77);
    EXPECT_EQ(g_PrevReplay.m_nSeed, 0x12345678);
    EXPECT_EQ(g_PrevReplay.m_vDirValues.size(), 2u);
    EXPECT_EQ(g_PrevStageStartSave.m_nScore, 1);
    EXPECT_EQ(g_StageStartSave.m_nScore, 2);
    EXPECT_TRUE(g_Replay.IsEmpty());
    EXPECT_EQ(g_Replay.m_nSeed, 77);
}

// F1 and F2 on a window that notes the sounds and save requests it gets.
std::vector<std::pair<UINT, WPARAM>> s_requests;
std::vector<int> s_keysDown;

// Notes each sound and save request. It answers a save request as if the dialog had been
// confirmed, so that RequestReplaySave can finish.
LRESULT CALLBACK NotingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == kMsgPlaySound || uMsg == kMsgSaveReplay) s_requests.emplace_back(uMsg, wParam);
    if (uMsg == kMsgSaveReplay) {
        g_bDialogResult = 1;
        g_bDialogDone = 1;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Fed to SetInputDevices, so that a key counts as down only when it is listed in s_keysDown.
BOOL FedKeyDown(int nKey)
{
    for (int n : s_keysDown)
        if (n == nKey) return TRUE;
    return FALSE;
}

TEST_F(ReplayFiles, F1AndF2SaveASlotOrRefuseAnEmptyOne)
{
    TestWindow window("ReplayKeysNoting", NotingProc);
    ASSERT_NE(window.Get(), nullptr);
    g_hMainWnd = window.Get();
    const INPUTDEVICES fed = {FedKeyDown, nullptr};
    SetInputDevices(&fed);
    const int bReplayKeys = g_System.m_bReplayKeys;
    const int nMenuChoice = g_SceneManager.m_nMenuChoice;
    g_Replay.Reset();
    g_PrevReplay = ThreeFrames();
    g_System.m_bReplayKeys = 1;
    g_SceneManager.m_nMenuChoice = 3;
    s_keysDown.clear();
    // Sixty calls with no key held let any refusal wait left from earlier run out, so that the
    // first call with F1 held is refused with a sound.
    for (int i = 0; i < 60; ++i) RequestReplaySave();  // an earlier refusal's wait runs out
    s_requests.clear();
    s_keysDown = {VK_F1};
    int nAsked = 0;
    // g_Replay is empty, so F1 is refused. While the key is held, the refusal sound repeats once
    // every 60 calls, and no save is ever asked for.
    for (int i = 0; i < 120; ++i) nAsked += RequestReplaySave();
    EXPECT_EQ(nAsked, 0);
    using Requests = std::vector<std::pair<UINT, WPARAM>>;
    EXPECT_EQ(s_requests, (Requests{{kMsgPlaySound, 3}, {kMsgPlaySound, 3}}));  // calls 1 and 61

    s_requests.clear();
    s_keysDown = {VK_F2};
    // F2 saves the previous slot, which holds three frames: a sound, then the save request, and
    // the call returns 1.
    EXPECT_EQ(RequestReplaySave(), 1);
    EXPECT_EQ(s_requests, (Requests{{kMsgPlaySound, 1}, {kMsgSaveReplay, 1}}));

    // While replaying, or with replays off, F1 and F2 do nothing.
    s_requests.clear();
    g_SceneManager.m_nMenuChoice = 4;
    EXPECT_EQ(RequestReplaySave(), 0);
    g_SceneManager.m_nMenuChoice = 3;
    g_System.m_bReplayKeys = 0;
    EXPECT_EQ(RequestReplaySave(), 0);
    EXPECT_TRUE(s_requests.empty());

    // Puts back the globals this test changed and points the main window at the fixture's window
    // again.
    g_System.m_bReplayKeys = bReplayKeys;
    g_SceneManager.m_nMenuChoice = nMenuChoice;
    SetInputDevices(nullptr);
    g_hMainWnd = m_hWnd;
}

}  // namespace
