// The real Editor's item commands on a copy of the sample project: on a common palette
// item's page 2 a メッセージ, a ステータスの操作 and a フローの変更 with one nested flow are
// inserted through the item command palette. OK and the common palette saved: the file holds
// the commands as their dialogs showed them, and page 2's rows read their summaries. The same
// edits cancelled on the sheet leave the saved file byte for byte as it was.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <fstream>
#include <iterator>
#include <string>

#include "editor_common_palette.h"
#include "palette.h"

namespace {

constexpr UINT kCmdItemLayer = 40056;
constexpr int kCoin = 2;  // the sample's common item without commands

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What the dialogs showed as they were confirmed.
struct Shown {
    std::string messageText;
    std::string statusValue;
    int nFlowTiming = -1;
};

class EditorItemCommandTest : public EditorCommonPaletteTest {
protected:
    void SetUp() override { StartOnPalette(kCmdItemLayer, "[コモン]アイテムパレット", 1288); }

    // The coin's sheet on page 2, its end row selected; the page.
    HWND OpenCommandPage() { return OpenEntryPage(kCoin, "アイテムデータ", 1); }

    // The three commands inserted, each dialog confirmed with OK; what they showed.
    void InsertThreeCommands(HWND hPage, Shown* pShown)
    {
        // A message shown for a time without pausing: it runs beside the item's other commands.
        HWND hMessage = InsertThrough(hPage, 1270, "メッセージ");
        ASSERT_NE(nullptr, hMessage) << DescribeBoxes(m_pEditor->Boxes());
        ASSERT_TRUE(TypeInto(hMessage, GetDlgItem(hMessage, 1002), "いただき"));
        ChooseComboItem(hMessage, 1233, 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hMessage, 1231)));
        ClickItem(hMessage, 1231);
        pShown->messageText = ItemTextCp932(hMessage, 1002);
        ASSERT_NO_FATAL_FAILURE(Ok(hMessage, m_hSheet));

        // The HP of the chara that took the item set to 25.
        HWND hStatus = InsertThrough(hPage, 1273, "ステータスの操作");
        ASSERT_NE(nullptr, hStatus) << DescribeBoxes(m_pEditor->Boxes());
        ChooseComboItem(hStatus, 1401, 1);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hStatus, 11180)));
        ASSERT_TRUE(TypeInto(hStatus, GetDlgItem(hStatus, 1403), "25"));
        pShown->statusValue = ControlText(GetDlgItem(hStatus, 1403));
        ASSERT_NO_FATAL_FAILURE(Ok(hStatus, m_hSheet));

        // 追加 of one flow: "フローの設定" shows one default flow, given the timing 3.
        HWND hFlow = InsertThrough(hPage, 1267, "フローの変更");
        ASSERT_NE(nullptr, hFlow) << DescribeBoxes(m_pEditor->Boxes());
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hFlow, 1096)));
        PostMessageA(GetDlgItem(hFlow, 1179), BM_CLICK, 0, 0);
        HWND hFlowData = m_pEditor->WaitForWindow("#32770", "フローデータ");
        ASSERT_NE(nullptr, hFlowData) << DescribeBoxes(m_pEditor->Boxes());
        EXPECT_EQ(2, SendItemBounded(hFlowData, 1082, LB_GETCOUNT, 0, 0));  // one flow and the end row
        ChooseComboItem(hFlowData, 1089, 3);
        pShown->nFlowTiming = static_cast<int>(SendItemBounded(hFlowData, 1089, CB_GETCURSEL, 0, 0));
        ASSERT_NO_FATAL_FAILURE(Ok(hFlowData, hFlow));
        ASSERT_NO_FATAL_FAILURE(Ok(hFlow, m_hSheet));
    }
};

TEST_F(EditorItemCommandTest, InsertedItemCommandsAreSavedAsTheirDialogsShowedThem)
{
    HWND hPage = OpenCommandPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    Shown shown;
    ASSERT_NO_FATAL_FAILURE(InsertThreeCommands(hPage, &shown));
    HWND hCommands = GetDlgItem(hPage, 1095);
    ASSERT_EQ(4, SendBounded(hCommands, LB_GETCOUNT, 0, 0));  // three commands and the end row
    const std::string messageRow = ListRow(hCommands, 0), statusRow = ListRow(hCommands, 1),
                      flowRow = ListRow(hCommands, 2);
    ASSERT_NO_FATAL_FAILURE(CloseSheetAndSave(IDOK));
    EXPECT_EQ(0, m_pEditor->Close());

    cEdPalette saved;
    ASSERT_TRUE(saved.LoadFile(CommonPalettePath().c_str()));
    const cVector<cEdCommand>& cmds = saved.m_vItem.At(kCoin).m_vCmd;
    ASSERT_EQ(3, cmds.GetSize());

    const cEdCommand& m = cmds.At(0);
    EXPECT_EQ(1, m.m_bItemCmd);
    ASSERT_EQ(4, m.m_nKind);
    EXPECT_EQ("いただき", shown.messageText);
    EXPECT_STREQ("いただき", m.m_strText.GetStr());
    EXPECT_EQ((cVector<int>{0, 0, 0, 0, 0, 1, 2, 30, 0, 0}), m.m_vParam);
    EXPECT_EQ(1, m.m_bParallel);
    EXPECT_EQ("P-30 ◆ メッセージ ◆ いただき", messageRow);

    const cEdCommand& st = cmds.At(1);
    EXPECT_EQ(1, st.m_bItemCmd);
    ASSERT_EQ(7, st.m_nKind);
    ASSERT_EQ(18, st.m_vParam.GetSize());
    EXPECT_EQ(1, st.m_vParam[4]);
    EXPECT_EQ("25", shown.statusValue);
    EXPECT_EQ(25, st.m_vParam[7]);
    EXPECT_EQ("P-0 ◆ ステータスの操作 ◆ 自分 の HP を ＝ 25", statusRow);

    const cEdCommand& f = cmds.At(2);
    EXPECT_EQ(1, f.m_bItemCmd);
    ASSERT_EQ(1, f.m_nKind);
    EXPECT_EQ((cVector<int>{0, 0}), f.m_vParam);  // 追加, 全て削除
    ASSERT_EQ(1, f.m_vFlow.GetSize());
    EXPECT_EQ(shown.nFlowTiming, f.m_vFlow.At(0).m_nTrigger);
    // The dialog shows neither time nor parallel flag: the row reads what the record holds.
    EXPECT_EQ(std::string(f.m_bParallel == 1 ? "P-0" : "0") + " ◆ フローの変更 ◆", flowRow);
}

TEST_F(EditorItemCommandTest, CancelledItemCommandsLeaveTheSavedPaletteAsItWas)
{
    SaveCommonPalette();
    const std::string before = FileBytes(CommonPalettePath());
    ASSERT_FALSE(before.empty());
    HWND hPage = OpenCommandPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    Shown shown;
    ASSERT_NO_FATAL_FAILURE(InsertThreeCommands(hPage, &shown));
    ASSERT_NO_FATAL_FAILURE(CloseSheetAndSave(IDCANCEL));
    EXPECT_EQ(0, m_pEditor->Close());
    EXPECT_TRUE(before == FileBytes(CommonPalettePath()));
}

}  // namespace
