// The real Editor's group strip on a copy of the sample whose stage the test gives grouped
// charas: the boxes of exactly the groups in use are checked, clicks and the close box change
// nothing, Space reaches the stage-edit window, and the strip's placement goes through
// e_data\EditConfig.dat (a stored x of -200 comes back as 0).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editconfig.h"
#include "editor_driver.h"
#include "sample.h"
#include "sample_records.h"
#include "stage.h"
#include "temp_folder.h"

namespace {

const char kConfigPath[] = "e_data\\EditConfig.dat";

// Every box of the strip that is checked, by id.
std::vector<int> CheckedBoxes(HWND hStrip)
{
    std::vector<int> ids;
    for (HWND hChild = GetWindow(hStrip, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT))
        if (SendBounded(hChild, BM_GETCHECK, 0, 0) == BST_CHECKED) ids.push_back(GetDlgCtrlID(hChild));
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(EditorGroupStrip, ShowsTheGroupsInUseAndKeepsItsPlacement)
{
    TempFolder folder;
    ASSERT_TRUE(WriteSample(folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
    {
        cEdStage stage;
        ASSERT_TRUE(LoadProjectStage(folder.Path(), kSampleStagePath, &stage));
        struct Placed {
            int x, bGroup, nGroup;
        };
        const Placed placed[] = {{3, 1, 0}, {4, 1, 5}, {5, 1, 40}, {6, 1, 41}, {7, 1, 59}, {8, 0, 7}, {9, 1, 5}, {10, 1, 60}};
        for (const Placed& p : placed) {
            cEdChara chara;
            chara.m_nGraphic = 1;
            chara.m_bGroup = static_cast<BYTE>(p.bGroup);
            chara.m_nGroup = static_cast<short>(p.nGroup);
            stage.m_vChara.At(static_cast<size_t>(stage.CellIndex(p.x, 2))) = chara;
        }
        ASSERT_TRUE(stage.Save((folder / kSampleStagePath).c_str()));
        cEditConfig config;
        ASSERT_TRUE(config.Load((folder / kConfigPath).c_str()));
        cEdWindowPos& pos = config.m_aWindowPos[kWndGroupInfo];
        pos.Set(-200, 40, 300, 60);
        pos.m_bVisible = 1;
        ASSERT_TRUE(config.Save((folder / kConfigPath).c_str()));
    }

    EditorProcess editor(folder.Path());
    HWND hStage = editor.StageWindow();
    ASSERT_NE(hStage, nullptr);
    SendCommand(hStage, 40055);  // the chara layer
    HWND hStrip = editor.WaitForWindow("#32770", "キャラのグループ情報");
    ASSERT_NE(hStrip, nullptr);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return CheckedBoxes(hStrip).size() == 5; }));
    EXPECT_EQ(CheckedBoxes(hStrip), (std::vector<int>{1417, 1452, 1453, 1454, 1472}));
    EXPECT_EQ(WindowText(GetDlgItem(hStrip, 1453)), "0");
    EXPECT_EQ(WindowText(GetDlgItem(hStrip, 1472)), "59");
    RECT rc = {};
    GetWindowRect(hStrip, &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 40);

    // Clicks and the close box change nothing.
    ClickItem(hStrip, 1413);
    ClickItem(hStrip, 1453);
    SendBounded(hStrip, WM_CLOSE, 0, 0);
    Sync(hStrip);
    EXPECT_TRUE(IsWindowVisible(hStrip));
    EXPECT_EQ(CheckedBoxes(hStrip), (std::vector<int>{1417, 1452, 1453, 1454, 1472}));

    // Moved, then Space: the stage-edit window goes on to the item layer and the strip hides.
    SetWindowPos(hStrip, nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(hStrip);
    PressKey(hStrip, VK_SPACE);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindowVisible(hStrip); }));
    EXPECT_EQ(editor.Close(), 0);

    cEditConfig config;
    ASSERT_TRUE(config.Load((folder / kConfigPath).c_str()));
    const cEdWindowPos& pos = config.m_aWindowPos[kWndGroupInfo];
    EXPECT_EQ(pos.m_nX, 123);
    EXPECT_EQ(pos.m_nY, 45);
    EXPECT_EQ(pos.m_bValid, 1);
}

}  // namespace
