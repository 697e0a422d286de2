#include <gtest/gtest.h>

#include <memory>

#include "message_box_watcher.h"
#include "stage_fixture.h"
#include "stage_load.h"
#include "test_window.h"

namespace {

// A stage test in a project folder that is the current folder; g_Stage restored after.
class StageLoad : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_saved = g_Stage;
        m_pCurrent.reset(new ScopedCurrentFolder(m_folder.Path()));
        for (const char* pszFolder : {"data", "data\\stg4", "data\\work"}) CreateDirectoryA(pszFolder, nullptr);
    }
    void TearDown() override
    {
        m_pCurrent.reset();
        g_Stage = m_saved;
        StageTest::TearDown();
    }

    // A stage file whose time limit tells which copy was read.
    Bytes StageWithTimeLimit(int nTimeLimit, int nVersion = 410)
    {
        cEdStage stage;
        stage.m_nTimeLimit = nTimeLimit;
        return SaveBytes(stage, nVersion);
    }

    std::unique_ptr<ScopedCurrentFolder> m_pCurrent;
    cEdStage m_saved;
};

const char kStage[] = "data\\stg4\\ソード.stg4_410";
const char kBackup[] = "data\\work\\ソード.stg4_410";

}  // namespace

TEST_F(StageLoad, ACutFileIsRepairedFromItsBackup)
{
    const Bytes good = StageWithTimeLimit(111);
    const Bytes cut(good.begin(), good.end() - 10);
    WriteAllBytes(kStage, cut);
    WriteAllBytes(kBackup, good);
    MessageBoxWatcher watcher(IDOK);
    ASSERT_EQ(LoadStage(kStage, FALSE, nullptr), 1);
    EXPECT_EQ(g_Stage.m_nTimeLimit, 111);
    EXPECT_FALSE(FileExists(kBackup));
    EXPECT_EQ(ReadAllBytes(kStage), good);
    EXPECT_EQ(ReadAllBytes("data\\work\\ソード.stg4_410.damaged"), cut);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "ファイルの復旧");
    EXPECT_NE(seen[0].text.find("破損ファイル data\\stg4\\ソード.stg4_410 を復旧しました！"), std::string::npos);
}

TEST_F(StageLoad, ACutFileWithoutBackupIsKeptAndFailsItsLoad)
{
    const Bytes good = StageWithTimeLimit(111);
    const Bytes cut(good.begin(), good.end() - 10);
    WriteAllBytes(kStage, cut);
    g_Stage.m_nTimeLimit = 42;
    MessageBoxWatcher watcher(IDOK);
    EXPECT_EQ(LoadStage(kStage, FALSE, nullptr), 0);
    EXPECT_EQ(g_Stage.m_nTimeLimit, 42);
    EXPECT_EQ(ReadAllBytes(kStage), cut);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "エラー");
    EXPECT_EQ(seen[0].text, "ステージファイル data\\stg4\\ソード.stg4_410 の読み込みに失敗しました！");

    // A file that cannot be opened fails the same way.
    EXPECT_EQ(LoadStage("data\\stg4\\none.stg4_410", FALSE, nullptr), 0);
    EXPECT_EQ(watcher.Seen().size(), 2u);
}

TEST_F(StageLoad, OnlyStageFilesOf174OrLaterAreRepaired)
{
    // A version-173 file without its marker is not repaired, even with a copy at hand.
    Bytes v173 = StageWithTimeLimit(5, 173);
    v173.resize(v173.size() - 4);
    WriteAllBytes(kStage, v173);
    WriteAllBytes(kBackup, StageWithTimeLimit(6));
    MessageBoxWatcher watcher(IDOK);
    EXPECT_EQ(CheckStageFile(kStage), 1);
    EXPECT_EQ(ReadAllBytes(kStage), v173);
    EXPECT_TRUE(FileExists(kBackup));

    // Nor is a file that is no stage file at all (its first word is no build number).
    const Bytes text = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'};
    WriteAllBytes(kStage, text);
    EXPECT_EQ(CheckStageFile(kStage), 1);
    EXPECT_EQ(ReadAllBytes(kStage), text);
    EXPECT_TRUE(FileExists(kBackup));
    EXPECT_TRUE(watcher.Seen().empty());
}

TEST_F(StageLoad, TheNewestBuildsFileIsLoadedAndSettingsHandedOver)
{
    WriteAllBytes("data\\stg4\\ソード.stg4_400", StageWithTimeLimit(400, 400));
    WriteAllBytes(kStage, StageWithTimeLimit(410));
    cEdStage settings;
    ASSERT_EQ(LoadStage("data\\stg4\\ソード.stg4", TRUE, &settings), 1);
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), kStage);
    EXPECT_EQ(g_Stage.m_nTimeLimit, 410);
    EXPECT_EQ(settings.m_nTimeLimit, 410);
    EXPECT_TRUE(settings.m_vBlock.empty() && settings.m_vPltChara.empty());
    EXPECT_EQ(settings.m_vValInfo.size(), 255u);
    EXPECT_EQ(LoadStage("data\\stg4\\none.stg4", TRUE, &settings), 0);

    // An absolute path inside the project folder becomes relative.
    char szFull[MAX_PATH];
    GetFullPathNameA(kStage, MAX_PATH, szFull, nullptr);
    ASSERT_EQ(LoadStage(szFull, FALSE, nullptr), 1);
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), kStage);
}

TEST_F(StageLoad, MessagesArrivingDuringTheReadAreDroppedAndQuitEndsTheWait)
{
    // A stage large enough that the read takes a while.
    cEdStage big;
    big.SetSize(256, 256, 0, 0);
    for (cEdBlock& block : big.m_vBlock) block.m_nGraphic = 3;
    WriteAllBytes(kStage, SaveBytes(big));

    PostMessageA(m_hWnd, WM_APP + 7, 0, 0);
    ASSERT_EQ(LoadStage(kStage, FALSE, nullptr), 1);
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, m_hWnd, WM_APP + 7, WM_APP + 7, PM_REMOVE));
    EXPECT_EQ(g_Stage.m_nWidth, 256);

    g_Stage.SetDefault();
    PostQuitMessage(3);
    EXPECT_EQ(LoadStage(kStage, FALSE, nullptr), 0);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));  // consumed
    EXPECT_FALSE(thLoad.RunPending());  // the read was waited for
}

namespace {

// A window that is always to be painted again: each paint watches the live stage for 2 ms.
struct PaintWatch {
    int nWidth = 0;
    const void* pBlocks = nullptr;
    int nPaints = 0;
    bool bChanged = false;  // the stage was not the one before the read during a paint
};
PaintWatch s_watch;

LRESULT CALLBACK WatchingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg != WM_PAINT) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    const DWORD dwStart = GetTickCount();
    do {
        if (g_Stage.m_nWidth != s_watch.nWidth || g_Stage.m_vBlock.data() != s_watch.pBlocks) s_watch.bChanged = true;
    } while (GetTickCount() - dwStart < 2);
    ++s_watch.nPaints;
    EndPaint(hWnd, &ps);
    InvalidateRect(hWnd, nullptr, FALSE);
    return 0;
}

}  // namespace

// Paint requests are handled while the loader thread reads, and each sees the stage as it
// was: the read is taken over once the loader has ended. A close request that the read of a
// damaged file posts (a record with more fields than its build registers) is dropped with the
// other messages of the read, also when the read ended while a paint was handled.
TEST_F(StageLoad, PaintsDuringTheReadSeeTheStageAsItWasAndTheReadsCloseRequestIsDropped)
{
    cEdStage big;
    big.SetSize(256, 256, 0, 0);
    for (cEdBlock& block : big.m_vBlock) block.m_nGraphic = 3;
    WriteAllBytes(kStage, SaveBytes(big));
    Bytes surplus = SaveBytes(big);
    ++surplus[4];  // the stage record's count of fixed fields
    WriteAllBytes("data\\stg4\\surplus.stg4_410", surplus);
    TestWindow window("StageLoadWatching", WatchingProc);
    ASSERT_NE(window.Get(), nullptr);
    ShowWindow(window.Get(), SW_SHOWNOACTIVATE);
    g_Stage.SetDefault();
    auto watch = [&] {
        s_watch = PaintWatch();
        s_watch.nWidth = g_Stage.m_nWidth;
        s_watch.pBlocks = g_Stage.m_vBlock.data();
        InvalidateRect(window.Get(), nullptr, FALSE);
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        g_Stage.SetDefault();
        watch();
        ASSERT_EQ(LoadStage(kStage, FALSE, nullptr), 1);
        EXPECT_GT(s_watch.nPaints, 0);
        EXPECT_FALSE(s_watch.bChanged);
        EXPECT_EQ(g_Stage.m_nWidth, 256);
    }

    MessageBoxWatcher boxes(IDOK);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        watch();
        EXPECT_EQ(LoadStage("data\\stg4\\surplus.stg4_410", FALSE, nullptr), 0);
        EXPECT_FALSE(s_watch.bChanged);
        EXPECT_EQ(TakePostedCloses(), 0);
        ASSERT_TRUE(IsWindow(m_hWnd));  // not closed by a request dispatched meanwhile
    }
    EXPECT_EQ(boxes.Seen().size(), 2u);
    int nSurplusLines = 0;
    for (const std::string& line : ReportLines()) nSurplusLines += line.find("err V[") != std::string::npos;
    EXPECT_EQ(nSurplusLines, 2);
}

namespace {

// The Game's rules: stages read as lists, damaged files and stages without a player refused.
class GameStageLoad : public StageLoad {
protected:
    void TearDown() override
    {
        SetStageLoadRules(eStageLoadRules::Editor);
        StageLoad::TearDown();
    }
    // Saves a stage (with a player at column 3, row 4 when asked) in the Editor's form, then
    // takes on the Game's form and rules.
    Bytes PlayableStage(int nTimeLimit, bool bPlayer = true)
    {
        cEdStage stage;
        stage.m_nTimeLimit = nTimeLimit;
        cEdChara player = Chara(1, 0);
        if (bPlayer) stage.PutCharaAt(stage.CellIndex(3, 4), player);
        const Bytes bytes = SaveBytes(stage);
        SetStageForm(eStageForm::Lists);
        SetStageLoadRules(eStageLoadRules::Game);
        return bytes;
    }
};

int s_nDispatched = 0;

LRESULT CALLBACK CountingProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_APP + 7) ++s_nDispatched;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

}  // namespace

TEST_F(GameStageLoad, APlayableStageIsReadAndMessagesAreDispatched)
{
    WriteAllBytes(kStage, PlayableStage(77));
    TestWindow window("StageLoadCounting", CountingProc);
    ASSERT_NE(window.Get(), nullptr);
    s_nDispatched = 0;
    PostMessageA(window.Get(), WM_APP + 7, 0, 0);
    cEdStage settings;
    ASSERT_EQ(LoadStage(kStage, FALSE, &settings), 1);
    EXPECT_EQ(s_nDispatched, 1);
    EXPECT_EQ(g_Stage.m_nTimeLimit, 77);
    ASSERT_EQ(g_Stage.m_vChara.size(), 1u);
    EXPECT_EQ(g_Stage.m_vChara[0].m_nX, 3);
    EXPECT_EQ(settings.m_nTimeLimit, 77);
    EXPECT_TRUE(settings.m_vChara.empty());
}

TEST_F(GameStageLoad, FindNewestTakesAnOlderBuildsFile)
{
    cEdStage old;
    cEdChara player = Chara(1, 0);
    old.m_nTimeLimit = 300;
    old.PutCharaAt(5, player);
    WriteAllBytes("data\\stg4\\ソード.stg4_300", SaveBytes(old, 300));
    SetStageForm(eStageForm::Lists);
    SetStageLoadRules(eStageLoadRules::Game);
    cEdStage settings;
    ASSERT_EQ(LoadStage("data\\stg4\\ソード.stg4", TRUE, &settings), 1);
    EXPECT_STREQ(g_Stage.m_strLoadPath.GetStr(), "data\\stg4\\ソード.stg4_300");
    EXPECT_EQ(settings.m_nTimeLimit, 300);
}

// Each refused file: its message, 0, the file byte-identical, data\work\ untouched and the
// settings copy as it was.
TEST_F(GameStageLoad, DamagedFilesAndStagesWithoutPlayerAreRefused)
{
    const Bytes good = PlayableStage(111);
    const Bytes noPlayer = PlayableStage(112, false);
    struct Case {
        const char* pszName;
        Bytes bytes;
        const char* pszMessage;
    };
    const std::string damaged = "ステージファイル data\\stg4\\ソード.stg4_410 が破損しています！";
    const Case cases[] = {
        {"cut", Bytes(good.begin(), good.end() - 10), damaged.c_str()},
        {"wrong marker", [&] { Bytes b = good; b.back() ^= 1; return b; }(), damaged.c_str()},
        {"version and half a marker", {0x9A, 0x01, 0x00, 0x00, 0x15, 0xCD}, damaged.c_str()},
        {"half a version word", {0x9A, 0x01}, damaged.c_str()},
        {"no player", noPlayer, "主人公が配置されていないのでプレイできません！"},
    };
    WriteAllBytes(kBackup, good);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        WriteAllBytes(kStage, c.bytes);
        cEdStage settings;
        settings.m_nTimeLimit = 5;
        MessageBoxWatcher watcher(IDOK);
        EXPECT_EQ(LoadStage(kStage, FALSE, &settings), 0);
        EXPECT_EQ(settings.m_nTimeLimit, 5);
        EXPECT_EQ(ReadAllBytes(kStage), c.bytes);
        EXPECT_EQ(ReadAllBytes(kBackup), good);
        EXPECT_FALSE(FileExists("data\\work\\ソード.stg4_410.damaged"));
        const std::vector<SeenMessageBox> seen = watcher.Seen();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, "エラー");
        EXPECT_EQ(seen[0].text, c.pszMessage);
    }
}

TEST_F(GameStageLoad, APathOfMaxPathBytesIsAReadFailure)
{
    PlayableStage(1);
    const std::string path = "data\\stg4\\" + std::string(MAX_PATH, 'a');
    MessageBoxWatcher watcher(IDOK);
    EXPECT_EQ(LoadStage(path.c_str(), TRUE, nullptr), 0);
    const std::vector<SeenMessageBox> seen = watcher.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "ステージファイル " + path + " の読み込みに失敗しました！");
}
