// Saving the open stage in place: the previous file survives a failed write, a saved stage
// leaves no backup behind, an unchanged stage is not written again.
#include <gtest/gtest.h>

#include <windows.h>

#include "file_bytes.h"
#include "message_box_watcher.h"
#include "stage.h"
#include "stage_edit_state.h"
#include "stage_files.h"
#include "temp_folder.h"

namespace {

// Each test runs in a fresh temporary folder. The stage is saved once with a player and its bytes
// are kept in m_Before. Then one block is changed and the stage marked as changed, so the next
// save has new content to write.
class StageSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stg4", nullptr);
        g_Stage.SetDefault();
        // Cell 0 holds a player (control 0).
        PutChara(0, 0);
        ASSERT_TRUE(g_Stage.Save(kPath));
        m_Before = ReadAllBytes(kPath);
        StageEditState.m_strStagePath.Set(kPath);
        StageEditState.m_bStageOpen = 1;
        g_Stage.m_vBlock.At(g_Stage.CellIndex(3, 4)).m_nGraphic = 7;
        StageEditState.m_bStageChanged = 1;
    }
    void TearDown() override
    {
        StageEditState.Reset();
        g_Stage.SetDefault();
    }

    void PutChara(int nCell, int nControl)
    {
        cEdChara& chara = g_Stage.m_vChara.At(nCell);
        chara.m_nGraphic = 1;
        chara.m_nControl = static_cast<BYTE>(nControl);
    }

    static constexpr const char* kPath = "data\\stg4\\Test.stg4_410";
    // Members are built in declaration order, so the folder exists before m_Current makes it
    // current, and the current folder is restored before the folder goes.
    TempFolder m_Folder;
    ScopedCurrentFolder m_Current{m_Folder.Path()};
    Bytes m_Before;
};

TEST_F(StageSaveTest, FailedWriteKeepsThePreviousFileAndTheChangedFlag)
{
    // With share mode 0 the handle blocks other opens of the file, which makes the save's write
    // fail while it is held.
    HANDLE hHeld = CreateFileA(kPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    {
        MessageBoxWatcher watcher(IDOK, "エラー");
        EXPECT_EQ(0, SaveStage(nullptr, TRUE));
        const std::vector<SeenMessageBox> seen = watcher.Seen();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("ステージファイル data\\stg4\\Test.stg4_410 の保存に失敗しました！", seen[0].text);
    }
    CloseHandle(hHeld);
    // After the failure the file still holds the old bytes and the stage still counts as changed.
    // Once the handle is closed the same call succeeds and clears the flag.
    EXPECT_EQ(m_Before, ReadAllBytes(kPath));
    EXPECT_EQ(1, StageEditState.m_bStageChanged);

    EXPECT_EQ(1, SaveStage(nullptr, TRUE));
    EXPECT_EQ(0, StageEditState.m_bStageChanged);
    EXPECT_NE(m_Before, ReadAllBytes(kPath));
    // The save leaves no copy behind in data\work.
    EXPECT_FALSE(FileExists("data\\work\\Test.stg4_410"));
    cEdStage read;
    ASSERT_TRUE(read.Load(kPath));
    EXPECT_EQ(7, read.m_vBlock.At(read.CellIndex(3, 4)).m_nGraphic);
}

TEST_F(StageSaveTest, UnchangedStageIsNotWrittenAgain)
{
    // With the flag clear, SaveStage returns 1 without writing, so the deleted file is not
    // recreated.
    StageEditState.m_bStageChanged = 0;
    ASSERT_TRUE(DeleteFileA(kPath));
    EXPECT_EQ(1, SaveStage(nullptr, TRUE));
    EXPECT_FALSE(FileExists(kPath));
}

TEST_F(StageSaveTest, StageIsSavedWithOnePlayerAfterTheWarning)
{
    g_Stage.m_vChara.At(0).m_nGraphic = 0;  // no player: warned, saved all the same
    {
        MessageBoxWatcher watcher(IDOK, "警告");
        EXPECT_EQ(1, SaveStage(nullptr, TRUE));
        const std::vector<SeenMessageBox> seen = watcher.Seen();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("警告", seen[0].caption);
    }
    // Two players are placed, yet the loaded file holds exactly one.
    PutChara(1, 0);
    PutChara(2, 0);
    StageEditState.m_bStageChanged = 1;
    EXPECT_EQ(1, SaveStage(nullptr, TRUE));
    cEdStage read;
    ASSERT_TRUE(read.Load(kPath));
    int nPlayers = 0;
    for (const cEdChara& c : read.m_vChara) nPlayers += c.m_nGraphic != 0 && c.m_nControl == 0;
    EXPECT_EQ(1, nPlayers);
}

}  // namespace
