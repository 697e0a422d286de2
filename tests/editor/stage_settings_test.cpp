// The stage settings' and test play's pure logic: hidden widths, the memory figures, row and
// label texts, the undo depth of the stage options, and how the Game program is recognised.
#include <gtest/gtest.h>

#include <string>

#include "beside_program.h"
#include "editor_records.h"
#include "message_box_watcher.h"
#include "stage.h"
#include "stage_basic_page.h"
#include "stage_edit_state.h"
#include "stage_hitbox_page.h"
#include "stage_option_dlg.h"
#include "stage_vocab.h"
#include "temp_folder.h"
#include "test_play.h"
#include "wait_until.h"

namespace {

TEST(StageSettingsLogic, HiddenWidthsPerSide)
{
    struct Case {
        int w, h, l, r, t, b;
        HIDDENWIDTHS expected;
    };
    const Case kCases[] = {
        {30, 15, 0, 25, 0, 14, {{0, 4, 0, 0}}},
        {30, 15, 0, 40, 0, 14, {{0, 0, 0, 0}}},    // the right limit is taken as w - 1
        {40, 30, 30, 39, 20, 20, {{20, 0, 15, 9}}},  // left at most w - 20, top at most h - 15
        {5, 3, 0, 4, 0, 2, {{0, 0, 0, 0}}},        // a typed size below the minimum shows no negative width
    };
    for (const Case& c : kCases) {
        const HIDDENWIDTHS got = ComputeHiddenWidths(c.w, c.h, c.l, c.r, c.t, c.b);
        for (int k = 0; k < kEdgeCount; ++k) EXPECT_EQ(c.expected.anCells[k], got.anCells[k]) << c.w << "x" << c.h << " side " << k;
    }
}

TEST(StageSettingsLogic, MemoryFiguresInSixtyFourBits)
{
    // 512 x 512 at depth 9 needs more than 32 bits can count.
    const unsigned long long nLevel = cStageEditState::HistoryLevelSize(512, 512);
    const unsigned long long nCurrent = cStageEditState::HistoryLevelSize(32, 15);
    const unsigned long long nAvailable = 16ULL << 30;
    const STAGEMEMORY memory = ComputeStageMemory(512, 512, 32, 15, nAvailable);
    EXPECT_EQ(2 * nLevel, memory.nNeed);
    EXPECT_EQ(nCurrent + nAvailable, memory.nLimit);
    EXPECT_EQ(static_cast<long long>((nCurrent + nAvailable - 2 * nLevel) / nLevel), memory.nLevelsThatFit);
    EXPECT_GT(memory.nLevelsThatFit, 9);
    EXPECT_STREQ("", FormatUndoWarning(memory, 9).GetStr());
    char szExpected[64];
    snprintf(szExpected, sizeof(szExpected), "%9llu KB\r\n%9llu KB\r\n", 2 * nLevel / 1024, (nCurrent + nAvailable) / 1024);
    EXPECT_STREQ(szExpected, FormatStageMemory(memory).GetStr());

    // The history takes whole rows: width 5 counts as a pitch of 8.
    EXPECT_EQ(2 * cStageEditState::HistoryLevelSize(8, 3), ComputeStageMemory(5, 3, 32, 15, 0).nNeed);
    // Less than the new size needs: no level fits, and the depth is warned about.
    const STAGEMEMORY tight = ComputeStageMemory(512, 512, 32, 15, nLevel);
    EXPECT_EQ(0, tight.nLevelsThatFit);
    EXPECT_STREQ("※元に戻せる回数 9 → 0", FormatUndoWarning(tight, 9).GetStr());
}

TEST(StageSettingsLogic, BackgroundRowsAndHitBoxLabels)
{
    cEdStageBack back;
    back.m_bUseColor = 1;
    cString text;
    StageBackRowText(&text, 0, &back);
    EXPECT_STREQ("○ 色番号16", text.GetStr());
    back.m_bUseColor = 0;
    back.m_bShown = 0;
    back.m_strPicture.Set("bmp\\back\\Hills.bmp");
    StageBackRowText(&text, 0, &back);
    EXPECT_STREQ("‐ bmp\\back\\Hills.bmp", text.GetStr());

    EXPECT_STREQ(" (16,24,下)", HitBoxLabelSuffix(HITSIZE{16, 24}, 1).GetStr());
    EXPECT_STREQ(" (16,16,中)", HitBoxLabelSuffix(HITSIZE{16, 16}, 0).GetStr());
    EXPECT_STREQ(" (12,8)", HitBoxLabelSuffix(HITSIZE{12, 8}, -1).GetStr());
    // The hit-level combo's item 10 (value 10) and the precision's first item (value 0).
    EXPECT_STREQ("レベル10 (速度制限=600)", g_apszHitLevels[10 - 1]);
    EXPECT_STREQ("最大 (当たり判定レベルと同じ)", g_apszShotPrecisions[0]);
}

TEST(StageSettingsLogic, UndoDepthOfTheStageOptions)
{
    MessageBoxWatcher boxes(IDOK);
    cEdStage& stage = g_Stage;
    stage.SetDefault();
    stage.m_nUndoCount = 9;  // raised from 1 with no memory to spare
    EXPECT_EQ(0, ApplyUndoDepth(stage, 1, 0));
    EXPECT_EQ(1, stage.m_nUndoCount);
    ASSERT_TRUE(WaitUntil([&] { return !boxes.Seen().empty(); }, 30000)) << "no box";
    ASSERT_EQ(1u, boxes.Seen().size());
    EXPECT_EQ("メモリ不足により、「元に戻せる回数」が変更できませんでした！", boxes.Seen()[0].text);

    stage.m_nUndoCount = 3;
    EXPECT_EQ(1, ApplyUndoDepth(stage, 1, 1ULL << 30));
    EXPECT_EQ(3, StageEditState.HistoryDepth());
    stage.m_nUndoCount = 0;  // lowered to 0: no history
    EXPECT_EQ(1, ApplyUndoDepth(stage, 3, 0));
    EXPECT_EQ(0, StageEditState.HistoryDepth());
    stage.SetDefault();
}

TEST(TestPlayLogic, EndNoticeNeedsAnIntAndAPointer)
{
    int nOne = 1, nZero = 0;
    const COPYDATASTRUCT end = {0, sizeof(int), &nOne};
    const COPYDATASTRUCT started = {1, sizeof(int), &nOne};
    const COPYDATASTRUCT zero = {0, sizeof(int), &nZero};
    const COPYDATASTRUCT shortData = {0, 2, &nOne};
    const COPYDATASTRUCT noPointer = {0, sizeof(int), nullptr};
    EXPECT_TRUE(IsGameEndNotice(&end));
    EXPECT_FALSE(IsGameEndNotice(&started));
    EXPECT_FALSE(IsGameEndNotice(&zero));
    EXPECT_FALSE(IsGameEndNotice(&shortData));
    EXPECT_FALSE(IsGameEndNotice(&noPointer));
    EXPECT_FALSE(IsGameEndNotice(nullptr));
}

std::wstring StringOne(const std::string& path)
{
    HMODULE hModule = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!hModule) return L"(not loaded)";
    const std::wstring text = LoadStringResource(hModule, 1);
    FreeLibrary(hModule);
    return text;
}

TEST(TestPlayLogic, StringOneOfThePrograms)
{
    EXPECT_EQ(L"GAME", StringOne(BesideTestProgram("Game.exe")));
    EXPECT_EQ(L"", StringOne(BesideTestProgram("Editor.exe")));
    EXPECT_EQ(L"TOOL", StringOne(BesideTestProgram("StringProbe.exe")));
}

// Only the Game is found among several programs, whatever its name; without it, or with
// automatic search off and a configured path that does not exist, nothing is.
TEST(TestPlayLogic, FindsTheGameAmongThePrograms)
{
    TempFolder folder;
    ASSERT_TRUE(CopyFileA(BesideTestProgram("Editor.exe").c_str(), (folder / "Editor.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(BesideTestProgram("StringProbe.exe").c_str(), (folder / "Aaa.exe").c_str(), FALSE));
    ScopedCurrentFolder current(folder.Path());
    const int bFindGame = g_PrjOption.m_bFindGame;
    const cString gamePath = g_PrjOption.m_strGamePath;
    g_PrjOption.m_bFindGame = 1;
    char szPath[MAX_PATH] = "x";
    EXPECT_EQ(0, FindGameProgram(szPath));
    EXPECT_STREQ("", szPath);

    ASSERT_TRUE(CopyFileA(BesideTestProgram("Game.exe").c_str(), (folder / "Zgame.exe").c_str(), FALSE));
    cVector<cString> names;
    ASSERT_EQ(1, ListExeFiles(names));
    EXPECT_EQ(3, names.GetSize());
    EXPECT_EQ(1, FindGameProgram(szPath));
    EXPECT_STREQ("Zgame.exe", szPath);

    g_PrjOption.m_bFindGame = 0;
    g_PrjOption.m_strGamePath.Set("Missing.exe");
    EXPECT_EQ(0, FindGameProgram(szPath));
    EXPECT_STREQ("", szPath);
    g_PrjOption.m_strGamePath.Set("Aaa.exe");  // a configured path is taken as it is
    EXPECT_EQ(1, FindGameProgram(szPath));
    EXPECT_STREQ("Aaa.exe", szPath);
    g_PrjOption.m_bFindGame = bFindGame;
    g_PrjOption.m_strGamePath = gamePath;
}

}  // namespace
