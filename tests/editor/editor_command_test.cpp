// The real Editor's command palette on a copy of the sample project: on a common palette
// chara's flow page commands are inserted through the palette (a ショット and a 直線移動, each
// with one value typed; a ピクチャーの表示 and a グラフィックの変更; a メッセージ and a
// ステータスの操作), OK, the sheet applied and the common palette saved: the file holds the commands as their dialogs showed them, and their
// rows read their summaries.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "editor_common_palette.h"
#include "palette.h"

namespace {

constexpr UINT kCmdCharaLayer = 40055;
constexpr int kFlier = 3;  // the sample's computer chara: one flow of two commands

int Number(HWND hDlg, int nId) { return std::stoi(ControlText(GetDlgItem(hDlg, nId))); }

class EditorCommandTest : public EditorCommonPaletteTest {
protected:
    void SetUp() override { StartOnPalette(kCmdCharaLayer, "[コモン]キャラパレット", 1304); }
    void Ok(HWND hDlg) { EditorCommonPaletteTest::Ok(hDlg, m_hSheet); }

    // The flier's sheet on its action-flow page, the first command row selected; the page.
    HWND OpenFlowPage() { return OpenEntryPage(kFlier, "キャラデータ", 3); }
    // OK on the sheet, the common palette saved, the Editor closed and the file read back.
    void ApplySaveAndLoad(cEdPalette* pSaved)
    {
        ASSERT_NO_FATAL_FAILURE(CloseSheetAndSave(IDOK));
        EXPECT_EQ(0, m_pEditor->Close());
        ASSERT_TRUE(pSaved->LoadFile(CommonPalettePath().c_str()));
    }
};

TEST_F(EditorCommandTest, InsertedCommandsAreSavedAsTheirDialogsShowedThem)
{
    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hCommands = GetDlgItem(hPage, 1095);

    // A shot of graphic 31 before the first command (an edit near the top: the shot dialog is
    // taller than the test display).
    HWND hShot = InsertThrough(hPage, 1277, "ショット");
    ASSERT_NE(nullptr, hShot) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(hShot, GetDlgItem(hShot, 1036), "31"));
    std::map<int, int> shot;
    for (int id : {1113, 1036, 1118, 1065, 1069, 1256}) shot[id] = Number(hShot, id);
    Ok(hShot);
    // A straight movement of 7 tenths before the old first command, now row 1.
    HWND hLine = InsertThrough(hPage, 1268, "直線移動");
    ASSERT_NE(nullptr, hLine) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(hLine, GetDlgItem(hLine, 1113), "7"));
    std::map<int, int> line;
    for (int id : {1113, 1118, 1122, 1139}) line[id] = Number(hLine, id);
    Ok(hLine);
    ASSERT_EQ(5, SendBounded(hCommands, LB_GETCOUNT, 0, 0));  // four commands and the end row
    const std::string shotRow = ListRow(hCommands, 0), lineRow = ListRow(hCommands, 1);

    cEdPalette saved;
    ASSERT_NO_FATAL_FAILURE(ApplySaveAndLoad(&saved));
    const cVector<cEdCommand>& cmds = saved.m_vChara.At(kFlier).m_vFlow.At(0).m_vCmd;
    ASSERT_EQ(4, cmds.GetSize());
    const cEdCommand& s = cmds.At(0);
    ASSERT_EQ(11, s.m_nKind);
    ASSERT_TRUE(static_cast<bool>(s.m_pShot));
    EXPECT_EQ(shot[1113], s.m_nTime);
    EXPECT_EQ(31, s.m_pShot->m_nGraphic);
    EXPECT_EQ(shot[1036], s.m_pShot->m_nGraphic);
    EXPECT_EQ(shot[1118], s.m_pShot->m_nSpeed);
    EXPECT_EQ(shot[1065], s.m_pShot->m_nPower);
    EXPECT_EQ(shot[1069], s.m_pShot->m_nCount);
    EXPECT_EQ(shot[1256], s.m_pShot->m_nZ);
    EXPECT_EQ("1 ◆ ショット ◆ 直進A 数1(0) 前 速20 威1 直進", shotRow);
    const cEdCommand& l = cmds.At(1);
    ASSERT_EQ(2, l.m_nKind);
    ASSERT_TRUE(static_cast<bool>(l.m_pMove));
    EXPECT_EQ(7, l.m_nTime);
    EXPECT_EQ(line[1118], l.m_pMove->m_nSpeed);
    EXPECT_EQ(line[1122], l.m_pMove->m_nDistance);
    EXPECT_EQ(200, l.m_pMove->m_nInertiaMax);
    EXPECT_EQ("7 ◆ 直線移動 ◆ 前 時7 速10", lineRow);
}

// A ピクチャーの表示 shown for 2.5 seconds and a new グラフィックの変更 as it opens.
TEST_F(EditorCommandTest, PictureAndGraphicCommandsAreSavedAsTheirDialogsShowedThem)
{
    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hCommands = GetDlgItem(hPage, 1095);

    HWND hPicture = InsertThrough(hPage, 1297, "ピクチャーの表示");
    ASSERT_NE(nullptr, hPicture) << DescribeBoxes(m_pEditor->Boxes());
    HWND hShowTime = GetDlgItem(hPicture, 1233);
    SendBounded(hShowTime, CB_SETCURSEL, 2, 0);
    SendBounded(hPicture, WM_COMMAND, MAKEWPARAM(1233, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hShowTime));
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(hPicture, 1113)));
    ASSERT_TRUE(TypeInto(hPicture, GetDlgItem(hPicture, 1113), "25"));
    Ok(hPicture);
    HWND hGraphic = InsertThrough(hPage, 1291, "グラフィックの変更");
    ASSERT_NE(nullptr, hGraphic) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ("キャラ", ControlText(GetDlgItem(hGraphic, 1254)));
    Ok(hGraphic);
    const std::string pictureRow = ListRow(hCommands, 0), graphicRow = ListRow(hCommands, 1);

    cEdPalette saved;
    ASSERT_NO_FATAL_FAILURE(ApplySaveAndLoad(&saved));
    const cVector<cEdCommand>& cmds = saved.m_vChara.At(kFlier).m_vFlow.At(0).m_vCmd;
    ASSERT_EQ(4, cmds.GetSize());
    const cEdCommand& p = cmds.At(0);
    ASSERT_EQ(31, p.m_nKind);
    // 一時停止 stays ticked as the first display time left it: the flow waits for the picture.
    EXPECT_EQ((cVector<int>{1, 0, 0, 0, 0, 0, 1, 100, 2, 25, 1}), p.m_vParam);
    EXPECT_EQ(0, p.m_bParallel);
    EXPECT_EQ(0, p.m_nTime);
    const cEdCommand& g = cmds.At(1);
    ASSERT_EQ(25, g.m_nKind);
    EXPECT_EQ((cVector<int>{1, 1, 0}), g.m_vParam);
    EXPECT_EQ(0u, pictureRow.find("25 ◆ ピクチャーの表示 ◆ ")) << pictureRow;
    EXPECT_EQ("P-0 ◆ グラフィックの変更 ◆", graphicRow);
}

TEST_F(EditorCommandTest, AMessageAndAStatusOperationAreSavedAsTheirDialogsShowedThem)
{
    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hCommands = GetDlgItem(hPage, 1095);
    // A message shown for a time without pausing: it runs beside the flow.
    HWND hMessage = InsertThrough(hPage, 1285, "メッセージ");
    ASSERT_NE(nullptr, hMessage) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(hMessage, GetDlgItem(hMessage, 1002), "こんにちは"));
    ChooseComboItem(hMessage, 1233, 2);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hMessage, 1231)));
    ClickItem(hMessage, 1231);
    Ok(hMessage);
    // HP of the chara itself set to 25.
    HWND hStatus = InsertThrough(hPage, 1288, "ステータスの操作");
    ASSERT_NE(nullptr, hStatus) << DescribeBoxes(m_pEditor->Boxes());
    ChooseComboItem(hStatus, 1401, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hStatus, 11180)));
    ASSERT_TRUE(TypeInto(hStatus, GetDlgItem(hStatus, 1403), "25"));
    Ok(hStatus);
    const std::string messageRow = ListRow(hCommands, 0), statusRow = ListRow(hCommands, 1);

    cEdPalette saved;
    ASSERT_NO_FATAL_FAILURE(ApplySaveAndLoad(&saved));
    const cVector<cEdCommand>& cmds = saved.m_vChara.At(kFlier).m_vFlow.At(0).m_vCmd;
    ASSERT_EQ(4, cmds.GetSize());
    const cEdCommand& m = cmds.At(0);
    ASSERT_EQ(19, m.m_nKind);
    EXPECT_STREQ("こんにちは", m.m_strText.GetStr());
    EXPECT_EQ((cVector<int>{0, 0, 0, 0, 0, 1, 2, 30, 0, 0}), m.m_vParam);
    EXPECT_EQ(1, m.m_bParallel);
    EXPECT_EQ("P-30 ◆ メッセージ ◆ こんにちは", messageRow);
    const cEdCommand& st = cmds.At(1);
    ASSERT_EQ(22, st.m_nKind);
    ASSERT_EQ(18, st.m_vParam.GetSize());
    EXPECT_EQ(1, st.m_vParam[4]);
    EXPECT_EQ(25, st.m_vParam[7]);
    EXPECT_EQ("P-0 ◆ ステータスの操作 ◆ 自分 の HP を ＝ 25", statusRow);
}

}  // namespace
