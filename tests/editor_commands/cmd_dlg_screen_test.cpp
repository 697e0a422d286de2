// The command dialogs of kinds 32 to 36 (screen colour, background, sound, BGM, code) on
// their real templates, driven through their controls: the defaults OK stores, Cancel
// keeping a command byte-identical, clamping, the colour rules and swatch, the sound and
// music previews and their errors, and the code check.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cmd_dlg_fixture.h"
#include "comboitems.h"
#include "command_layout.h"
#include "database.h"
#include "editor_globals.h"
#include "editor_records.h"
#include "inputdlg_ids.h"
#include "message_box_watcher.h"
#include "stage.h"
#include "temp_folder.h"
#include "test_audio.h"
#include "valinfo.h"

namespace {

// Sizes a database list to the entries given and sets the name and path of each one in order.
template <class T>
void Entries(cVector<T>& list, const std::vector<std::pair<const char*, std::string>>& entries)
{
    list.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        list[i].m_strName.Set(entries[i].first);
        list[i].m_strPath.Set(entries[i].second.c_str());
    }
}

// Adds to the command dialog fixture sound and BGM lists, each with an unnamed entry 0, one
// playable test file and one path in the temporary folder that the shown code never creates, plus
// three-entry common and stage variable lists.
class ScreenCmdDlgTest : public CmdDlgTest {
protected:
    void SetUp() override
    {
        CmdDlgTest::SetUp();
        m_stageVars = g_Stage.m_vValInfo;
        m_strMissing = m_folder / "missing.MID";
        Entries(g_Database.m_vSound, {{"", ""}, {"tone", TestAudioPath("tone.wav")}, {"lost", m_strMissing}});
        Entries(g_Database.m_vBgm, {{"", ""}, {"theme", TestAudioPath("tone.ogg")}, {"lost", m_folder / "lost.ogg"}});
        // Entry 0 of each variable list stays unnamed; entries 1 and 2 read "common1", "common2",
        // "stage1" and "stage2".
        g_vValInfo.resize(3);
        g_Stage.m_vValInfo.resize(3);
        for (size_t i = 1; i < 3; ++i) {
            g_vValInfo[i].m_strName.Format("common%d", static_cast<int>(i));
            g_Stage.m_vValInfo[i].m_strName.Format("stage%d", static_cast<int>(i));
        }
    }
    void TearDown() override
    {
        g_Stage.m_vValInfo = m_stageVars;
        CmdDlgTest::TearDown();
    }
    // A key pressed on a track bar: it moves and tells the dialog as it does for a user.
    void Key(WORD wId, UINT vk)
    {
        SendMessageA(Item(wId), WM_KEYDOWN, vk, 0);
        SendMessageA(Item(wId), WM_KEYUP, vk, 0);
    }

    // The folder outlives each test; both missing paths point into it.
    TempFolder m_folder;
    std::string m_strMissing;
    cVector<cEdValInfo> m_stageVars;
};

struct ScreenKindCase {
    int nKind;
    std::vector<int> params;  // stored by OK on a new command, which runs in parallel
    const char* pszSummary;
    WORD wTypedEdit;  // 0: none
    std::string typed;
    // Reads the stored value the typed text ends up as, compared with nClamped.
    std::function<int(const cEdCommand&)> read;
    int nClamped;
};

TEST_F(ScreenCmdDlgTest, EveryKindStoresItsDefaultsKeepsACancelledCommandAndClampsTyping)
{
    // param(k) builds a reader for m_vParam[k].
    const auto param = [](int k) { return [k](const cEdCommand& c) { return c.m_vParam[static_cast<size_t>(k)]; }; };
    const ScreenKindCase cases[] = {
        {32, {0, 0, 0, 0, 0, 0, 0, 1}, "P-0 ◆ 画面の色を変更 ◆ R0 G0 B0 0%", 1113, "1500", param(kColorTime), 999},
        {32, {0, 0, 0, 0, 0, 0, 0, 1}, nullptr, 1208, "0", param(kColorFlashes), 1},
        {33, {1, 0}, "P-0 ◆ 背景の変更 ◆ 1番 を 表示", 1259, "9", param(kBackgroundNo), 8},
        {34, {1}, "P-0 ◆ 効果音の再生 ◆ tone", 0, "", nullptr, 0},
        {35, {1, 0}, "P-0 ◆ BGMの再生 ◆ theme", 0, "", nullptr, 0},
        {36, {}, "P-0 ◆ コードの実行 ◆ ", 1377, "v1 = " + std::string(115, '1'),
         [](const cEdCommand& c) { return static_cast<int>(c.m_strText.Std().size()); }, 100},
    };
    for (const ScreenKindCase& kc : cases) {
        // Each case becomes the fixture's row: a parallel command of that kind with exactly the
        // listed parameters is what OK on a new command must store.
        KindRow row;
        row.expected.m_nKind = static_cast<BYTE>(kc.nKind);
        row.expected.m_bParallel = 1;
        row.expected.m_vParam.assign(kc.params.begin(), kc.params.end());
        row.pszSummary = kc.pszSummary;
        row.wTypedEdit = kc.wTypedEdit;
        row.typed = kc.typed;
        row.read = kc.read;
        row.nClamped = kc.nClamped;
        CheckKindRow(row);
    }
}

TEST_F(ScreenCmdDlgTest, RestoringTheColourDisablesTheSlidersAndClearsTheFlash)
{
    cEdCommand cmd;
    Open(cmd, 32, 1);
    const WORD sliders[] = {1245, 1246, 1247, 1251};
    // The flash count 1208 is open only while 1248 is ticked.
    EXPECT_FALSE(Enabled(1208));
    Tick(1248, 1);
    EXPECT_TRUE(Enabled(1208));

    // Restoring the colour locks all four sliders and their value edits, each edit 3 below its
    // slider (1245 and 1242) except the strength's, 1250 below 1251; it also clears and locks
    // 1248, and leaves the time 1113 open.
    Tick(1241, 1);
    for (WORD id : sliders) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(Enabled(id - (id == 1251 ? 1 : 3))) << "the value edit of " << id;
    }
    EXPECT_FALSE(Enabled(1248));
    EXPECT_EQ(0, Checked(1248));
    EXPECT_FALSE(Enabled(1208));
    EXPECT_TRUE(Enabled(1113));

    // Unticking reopens the sliders and 1248 but does not tick 1248 again, so the flash count
    // stays locked.
    Tick(1241, 0);
    for (WORD id : sliders) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1248));
    EXPECT_EQ(0, Checked(1248));
    EXPECT_FALSE(Enabled(1208));

    Tick(1241, 1);
    ASSERT_EQ(IDOK, Ok());
    // The restore is stored with kColorInstant 0, as the cleared 1248 showed.
    EXPECT_EQ(1, cmd.m_vParam[kColorRestore]);
    EXPECT_EQ(0, cmd.m_vParam[kColorInstant]);
    EXPECT_EQ("P-0 ◆ 画面の色を変更 ◆ 元に戻す", Summary(cmd));
}

TEST_F(ScreenCmdDlgTest, TheSwatchShowsTheSlidersColour)
{
    cEdCommand cmd;
    cmd.m_vParam = {200, 10, 90, 40, 0, 5, 1, 3};
    Open(cmd, 32, 0);
    EXPECT_EQ("200", Text(1242));
    EXPECT_EQ("10", Text(1243));
    // The swatch is the dialog's 32 by 32 preview bitmap, read by its pixels.
    cBitmap& swatch = m_pDlg->Preview()->GetWork();
    ASSERT_EQ(32, swatch.GetWidth());
    ASSERT_EQ(32, swatch.GetHeight());
    // The centre pixel already carries the stored RGB on opening, before any slider is moved.
    EXPECT_EQ(RGB(200, 10, 90), GetPixel(swatch.GetDC(), 16, 16)) << "the stored colour at once";

    // Home and End move a trackbar to its ends: red to 0, green to 255, blue to 0.
    Key(1245, VK_HOME);
    Key(1246, VK_END);
    Key(1247, VK_HOME);
    Key(1251, VK_PRIOR);  // the strength does not colour the swatch
    EXPECT_EQ("0", Text(1242));
    EXPECT_EQ("255", Text(1243));
    EXPECT_EQ("30", Text(1250)) << "one page of 10 down from 40";
    // Two opposite corners are read as well as the centre, so the whole swatch takes the colour.
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(swatch.GetDC(), 0, 0));
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(swatch.GetDC(), 31, 31));

    // Page Down raises blue by one page of 30, from 0 to 30.
    Key(1247, VK_NEXT);  // one page of 30 up
    EXPECT_EQ(RGB(0, 255, 30), GetPixel(swatch.GetDC(), 16, 16));
    ASSERT_EQ(IDOK, Ok());
    // Only red, green, blue and the strength changed; the other four stored values are kept as
    // they were.
    EXPECT_EQ((cVector<int>{0, 255, 30, 30, 0, 5, 1, 3}), cmd.m_vParam);
    EXPECT_EQ("15 ◆ 画面の色を変更 ◆ R0 G255 B30 30% 瞬間表示 × 3", Summary(cmd));
}

TEST_F(ScreenCmdDlgTest, AChosenSoundPlaysAtOnceAndAMissingOneIsReported)
{
    // The sound preview is opened with the one wave file, so a chosen playable sound has a slot to
    // play in.
    MciInit(&g_SoundPreview);
    const std::string wave = TestAudioPath("tone.wav");
    const char* apszFiles[] = {wave.c_str(), nullptr};
    ASSERT_TRUE(MciOpenAll(&g_SoundPreview, "waveaudio", apszFiles));
    // The watcher answers IDOK to each message box titled "エラー" and records it, so an error does
    // not block the dialog.
    MessageBoxWatcher boxes(IDOK, "エラー");

    cEdCommand cmd;
    Open(cmd, 34, 1);
    EXPECT_EQ("001 tone", Text(1131));
    // Opening shows the stored first sound without playing it; nPlaying -1 means nothing is
    // playing.
    EXPECT_EQ(-1, g_SoundPreview.nPlaying) << "opening plays nothing";
    Select(1131, 1);  // "002 lost": its file is missing
    EXPECT_EQ(1u, boxes.Seen().size());
    EXPECT_TRUE(IsWindow(m_hDlg));
    EXPECT_EQ(m_strMissing, g_Database.m_vSound[2].m_strPath.Std()) << "the preview leaves the path as it was";
    Select(1131, 0);
    // Choosing the playable sound plays its slot 0 at once.
    EXPECT_EQ(0, g_SoundPreview.nPlaying);
    // Choosing the missing sound again reports a second error, yet OK still stores it as entry 2,
    // the row index plus one.
    Select(1131, 1);
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ(2, cmd.m_vParam[0]);

    const std::vector<SeenMessageBox> seen = boxes.Seen();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("読み込み失敗！", seen[0].text);
    MciUnInit(&g_SoundPreview);
}

TEST_F(ScreenCmdDlgTest, TheBgmPreviewPlaysTheChoiceAndEndsWithTheDialog)
{
    // Static buffers are handed to g_Music.Init, and they outlast the call.
    static char szOgg[kOggNameSize], szMid[kMidNameSize];
    g_Music.Init(1, szOgg, szMid, 1);
    ASSERT_TRUE(g_Music.IsInitialised()) << "Vox.dll beside the test";
    MessageBoxWatcher boxes(IDOK, "エラー");
    const auto playing = [] { return g_Music.GetVox().GetPlaying() != -1; };
    // The three ways the dialog can end: OK, Cancel (1001) and the system close; each must stop
    // the preview.
    const std::function<void()> exits[] = {[this] { EXPECT_EQ(IDOK, Ok()); }, [this] { Click(1001); },
                                           [this] { SendMessageA(m_hDlg, WM_SYSCOMMAND, SC_CLOSE, 0); }};
    for (const std::function<void()>& leave : exits) {
        cEdCommand cmd;
        Open(cmd, 35, 1);
        // Entry 0 stops the music, so pressing the preview 1309 plays nothing.
        Select(11222, 0);  // "BGMの停止"
        Click(1309);
        EXPECT_FALSE(playing());
        Select(11222, 1);
        Click(1309);
        EXPECT_TRUE(playing());
        // The playable BGM is an ogg on channel 0, slot 0.
        EXPECT_EQ(MUSICFLAG_OGG, g_Music.GetChannelDevice(0));
        EXPECT_EQ(0, g_Music.GetCurrentSlot());
        leave();
        EXPECT_FALSE(IsWindow(m_hDlg));
        EXPECT_FALSE(playing());
    }
    // None of the three playable runs showed an error box.
    EXPECT_TRUE(boxes.Seen().empty());

    cEdCommand cmd;
    Open(cmd, 35, 1);
    // The missing BGM reports one error at the preview, and the dialog stays open.
    Select(11222, 2);  // its file is missing
    Click(1309);
    const std::vector<SeenMessageBox> seen = boxes.Seen();
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ("読み込み失敗！", seen[0].text);
    EXPECT_TRUE(IsWindow(m_hDlg));
    Click(1001);
    g_Music.UnInit();
}

TEST_F(ScreenCmdDlgTest, CodeIsCheckedOnOk)
{
    MessageBoxWatcher boxes(IDOK, "エラー");
    cEdCommand cmd;
    Open(cmd, 36, 1);
    // The variable combos of the code dialog list from entry 1, like the others.
    EXPECT_EQ("001 common1", Text(1045));
    EXPECT_EQ("001 stage1", Text(1049));
    // An unbalanced bracket is refused at OK: the dialog stays open, the text is not stored, and
    // one error box appears.
    Type(1377, "hp = (hp + 10");
    Click(1000);
    EXPECT_TRUE(IsWindow(m_hDlg));
    EXPECT_TRUE(cmd.m_strText.IsEmpty());
    ASSERT_EQ(1u, boxes.Seen().size());

    Type(1377, "hp = hp + 10");
    ASSERT_EQ(IDOK, Ok());
    EXPECT_EQ("hp = hp + 10", cmd.m_strText.Std());
    EXPECT_EQ("P-0 ◆ コードの実行 ◆ hp = hp + 10", Summary(cmd));
    // The accepted code adds no box to the one already seen.
    EXPECT_EQ(1u, boxes.Seen().size());
}

TEST_F(ScreenCmdDlgTest, TheHelpsExamplesPassTheCheck)
{
    cEdCommand cmd;
    Open(cmd, 36, 1);
    std::vector<std::string> examples;
    // Walks the dialog's child windows; each text that begins with "例" and holds "： " gives the
    // code after that separator.
    for (HWND h = GetWindow(m_hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char sz[256] = {};
        GetWindowTextA(h, sz, sizeof(sz));
        const std::string text = sz;
        const std::string mark = "例";
        const size_t colon = text.find("： ");
        if (text.compare(0, mark.size(), mark) == 0 && colon != std::string::npos)
            examples.push_back(text.substr(colon + std::string("： ").size()));
    }
    // Three such examples must be found, or the loop below would check nothing.
    ASSERT_EQ(3u, examples.size());
    MessageBoxWatcher boxes(IDOK, "エラー");
    for (const std::string& code : examples) {
        // Each example is typed into a reopened command and must pass OK without an error box.
        Open(cmd, 36, 0);
        Type(1377, code.c_str());
        EXPECT_EQ(IDOK, Ok()) << code;
    }
    EXPECT_TRUE(boxes.Seen().empty());
}

// Answers the string input "変数名の入力" with a name once it opens on this process.
class NameAnswer {
public:
    // m_thread is declared last, so m_name and m_bStop are built before the thread starts running
    // Run.
    explicit NameAnswer(std::string name) : m_name(std::move(name)), m_thread([this] { Run(); }) {}
    ~NameAnswer()
    {
        // The destructor stops the polling and waits for the thread, so an answer made in a block
        // ends with that block.
        m_bStop = true;
        m_thread.join();
    }

private:
    void Run()
    {
        // Polls every 10 ms until the input window with that caption is shown, then answers once
        // and stops.
        while (!m_bStop) {
            HWND hInput = FindWindowA(nullptr, "変数名の入力");
            if (hInput && IsWindowVisible(hInput)) {
                SetDlgItemTextA(hInput, IDC_INPUT_EDIT, m_name.c_str());
                // The OK press is posted rather than sent, so the worker does not wait on the UI
                // thread, which is inside the input's own message loop.
                PostMessageA(hInput, WM_COMMAND, MAKEWPARAM(IDC_INPUT_OK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(hInput, IDC_INPUT_OK)));
                return;
            }
            Sleep(10);
        }
    }

    std::string m_name;
    // Written by the destructor and read by the worker, hence atomic.
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

TEST_F(ScreenCmdDlgTest, RenamingACommonVariableWritesItsFileAndAStageVariableNothing)
{
    // The current folder is the temporary one, so the written data\GValInfo.dat lands there.
    ScopedCurrentFolder here(m_folder.Path());
    CreateDirectoryA("data", nullptr);
    cEdCommand cmd;
    Open(cmd, 36, 1);
    // Row 1 is "002 common2", so the rename changes the common entry 2.
    Select(1045, 1);
    {
        NameAnswer answer("あたらしい");
        // The click returns only after the worker's posted OK has closed the name input.
        Click(1378);
    }
    EXPECT_EQ("002 あたらしい", Text(1045));
    cVector<cEdValInfo> written;
    ASSERT_TRUE(LoadValInfoFile(written, "data\\GValInfo.dat"));
    EXPECT_STREQ("あたらしい", written.at(2).m_strName.GetStr());
    DeleteFileA("data\\GValInfo.dat");

    {
        NameAnswer answer("べつ");
        Click(1051);
    }
    EXPECT_EQ("001 べつ", Text(1049));
    EXPECT_STREQ("べつ", g_Stage.m_vValInfo[1].m_strName.GetStr());
    // 0xFFFFFFFF is INVALID_FILE_ATTRIBUTES: the file is absent.
    EXPECT_EQ(0xFFFFFFFF, GetFileAttributesA("data\\GValInfo.dat"));
    Click(1001);
    // Cancel leaves the code text empty after both renames.
    EXPECT_TRUE(cmd.m_strText.IsEmpty());
}

}  // namespace
