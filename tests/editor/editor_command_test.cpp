// The real Editor's command palette on a copy of the sample project: on a common palette
// chara's flow page commands are inserted through the palette (a ショット and a 直線移動, each
// with one value typed; a ピクチャーの表示 and a グラフィックの変更), OK, the sheet applied and the
// common palette saved: the file holds the commands as their dialogs showed them, and their
// rows read their summaries.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "editor_driver.h"
#include "palette.h"
#include "sample.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

constexpr UINT kCmdCharaLayer = 40055;
constexpr UINT kCmdSaveCommon = 40129;
constexpr int kFlier = 3;  // the sample's computer chara: one flow of two commands

int AnswerBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;
}

// A row of a list box in the other process, read in UTF-16 (a cross-process ANSI read
// stops after the first character) and given back in the program's code page.
std::string ListRow(HWND hList, int nRow)
{
    wchar_t wsz[512] = L"";
    SendMessageW(hList, LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(wsz));
    char sz[1024] = "";
    WideCharToMultiByte(932, 0, wsz, -1, sz, sizeof(sz), nullptr, nullptr);
    return sz;
}

int Number(HWND hDlg, int nId) { return std::stoi(ControlText(GetDlgItem(hDlg, nId))); }

class EditorCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSample(m_Folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        SetForegroundWindow(m_hStage);
        SendCommand(m_hStage, kCmdCharaLayer);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            m_hPalette = FindDialogTitled(m_pEditor->Id(), "[コモン]キャラパレット");
            return m_hPalette && IsWindowVisible(m_hPalette);
        }));
    }

    // Inserts before the selected row through the palette's button; the kind's dialog.
    HWND InsertThrough(HWND hPage, int nButton, const char* pszCaption)
    {
        Click(m_hSheet, GetDlgItem(hPage, 1068));
        HWND hPalette = m_pEditor->WaitForWindow("#32770", "コマンド");
        if (!hPalette) return nullptr;
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPalette, 1304)));
        Click(hPalette, GetDlgItem(hPalette, nButton));
        return m_pEditor->WaitForWindow("#32770", pszCaption);
    }
    // The OK button's own click (the shot dialog is taller than the test display).
    void Ok(HWND hDlg)
    {
        PostMessageA(GetDlgItem(hDlg, 1000), BM_CLICK, 0, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
        Sync(m_hSheet);
    }

    // The flier's sheet on its action-flow page, the first command row selected; the page.
    HWND OpenFlowPage()
    {
        MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, kFlier), MOUSEEVENTF_RIGHTDOWN);
        MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, kFlier), MOUSEEVENTF_RIGHTUP);
        m_hSheet = m_pEditor->WaitForWindow("#32770", "キャラデータ");
        if (!m_hSheet) return nullptr;
        SetForegroundWindow(m_hSheet);
        SendMessageA(m_hSheet, PSM_SETCURSEL, 3, 0);
        Sync(m_hSheet);
        HWND hPage = reinterpret_cast<HWND>(SendMessageA(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        const RECT rcList = ClientRectOnScreen(GetDlgItem(hPage, 1095));
        MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTDOWN);
        MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTUP);
        return hPage;
    }
    // OK on the sheet, the common palette saved, the Editor closed and the file read back.
    void ApplySaveAndLoad(cEdPalette* pSaved)
    {
        Click(m_hSheet, GetDlgItem(m_hSheet, IDOK));
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hSheet); })) << DescribeBoxes(m_pEditor->Boxes());
        SendCommand(m_hStage, kCmdSaveCommon);
        EXPECT_EQ(0, m_pEditor->Close());
        ASSERT_TRUE(pSaved->LoadFile((m_Folder / "data\\CommonPalette.cplt4").c_str()));
    }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hPalette = nullptr;
    HWND m_hSheet = nullptr;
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
    ASSERT_EQ(5, SendMessageA(hCommands, LB_GETCOUNT, 0, 0));  // four commands and the end row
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
    SendMessageA(hShowTime, CB_SETCURSEL, 2, 0);
    SendMessageA(hPicture, WM_COMMAND, MAKEWPARAM(1233, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hShowTime));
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

}  // namespace
