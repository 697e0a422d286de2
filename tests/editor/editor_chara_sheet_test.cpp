// The real Editor's chara data sheet on a copy of the sample project: a common palette chara
// opened from its palette window, a field typed on each settings page, a flow's timing chosen
// and a command copied and pasted on the flow page, OK, the common palette saved: the file
// holds what the pages showed. Cancel leaves the file as it was.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "editor_driver.h"
#include "file_bytes.h"
#include "palette.h"
#include "sample.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

constexpr UINT kCmdCharaLayer = 40055;
constexpr UINT kCmdSaveCommon = 40129;
constexpr int kFlier = 3;  // the sample's computer chara: one flow of two commands

int AnswerSheetBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;
}

HWND FindTitled(DWORD dwProcessId, const std::string& title)
{
    for (HWND hWnd : FindTopLevelWindows(dwProcessId, "#32770"))
        if (WindowText(hWnd) == title) return hWnd;
    return nullptr;
}

class EditorCharaSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteSample(m_Folder.Path().c_str(), TitleOggBesideProgram().c_str()).bOk);
        ASSERT_TRUE(m_Original.LoadFile(CommonPath().c_str()));
        m_pEditor.reset(new EditorProcess(m_Folder.Path(), AnswerSheetBoxes));
        m_hStage = m_pEditor->StageWindow();
        ASSERT_NE(m_hStage, nullptr);
        SetForegroundWindow(m_hStage);
        SendCommand(m_hStage, kCmdCharaLayer);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            m_hPalette = FindTitled(m_pEditor->Id(), "[コモン]キャラパレット");
            return m_hPalette && IsWindowVisible(m_hPalette);
        }));
    }

    // A right click on entry n of the palette window opens its sheet.
    HWND OpenEntry(int n)
    {
        const RECT rc = ClientRectOnScreen(GetDlgItem(m_hPalette, 1006));
        const POINT pt = {rc.left + (n % 8) * 32 + 16, rc.top + (n / 8) * 32 + 16};
        MouseAt(m_hPalette, pt, MOUSEEVENTF_RIGHTDOWN);
        MouseAt(m_hPalette, pt, MOUSEEVENTF_RIGHTUP);
        return m_pEditor->WaitForWindow("#32770", "キャラデータ");
    }
    static HWND ShowPage(HWND hSheet, int nPage)
    {
        SendBounded(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        Sync(hSheet);
        return reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    void CloseWith(HWND hSheet, int nButton)
    {
        Click(hSheet, GetDlgItem(hSheet, nButton));
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            PostMessageA(m_hStage, WM_NULL, 0, 0);
            return !IsWindow(hSheet);
        })) << DescribeBoxes(m_pEditor->Boxes());
        Sync(m_hStage);
    }
    void SaveAndEnd()
    {
        SendCommand(m_hStage, kCmdSaveCommon);
        EXPECT_EQ(0, m_pEditor->Close());
    }
    std::string CommonPath() { return m_Folder / "data\\CommonPalette.cplt4"; }

    TempFolder m_Folder;
    cEdPalette m_Original;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hPalette = nullptr;
};

TEST_F(EditorCharaSheetTest, OkWritesWhatThePagesShowed)
{
    HWND hSheet = OpenEntry(kFlier);
    ASSERT_NE(nullptr, hSheet) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_FALSE(IsWindowEnabled(m_hPalette));
    SetForegroundWindow(hSheet);
    Sync(hSheet);

    // Page 1: a common palette entry offers only "継承しない", so the source choice is off.
    HWND hPage = ShowPage(hSheet, 0);
    EXPECT_EQ("No.3", WindowText(GetDlgItem(hPage, 1023)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, 1268)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, 1269)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, 1044)));  // a computer chara has conditions
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 1261), "5"));
    EXPECT_EQ("5", ControlText(GetDlgItem(hPage, 1261)));

    hPage = ShowPage(hSheet, 1);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 1256), "6"));

    // Page 3: HP typed as 0 stores 1.
    hPage = ShowPage(hSheet, 2);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 1061), "0"));

    // Page 4: a timing other than "常時" sets the group to "-" and locks it; the first
    // command copied and pasted before itself.
    hPage = ShowPage(hSheet, 3);
    ChooseItem(hSheet, GetDlgItem(hPage, 1089), 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, 1097)));
    HWND hCommands = GetDlgItem(hPage, 1095);
    const RECT rcList = ClientRectOnScreen(hCommands);
    MouseAt(hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTDOWN);
    MouseAt(hSheet, POINT{rcList.left + 20, rcList.top + 6}, MOUSEEVENTF_LEFTUP);
    PressKey(hSheet, 'C', VK_CONTROL);
    PressKey(hSheet, 'V', VK_CONTROL);
    EXPECT_EQ(4, SendBounded(hCommands, LB_GETCOUNT, 0, 0));  // three commands and the end row

    // Back on page 1 the flow page's edits are in its copy; OK writes them.
    ShowPage(hSheet, 0);
    CloseWith(hSheet, IDOK);
    EXPECT_TRUE(IsWindowEnabled(m_hPalette));
    SaveAndEnd();

    cEdPalette saved;
    ASSERT_TRUE(saved.LoadFile(CommonPath().c_str()));
    ASSERT_EQ(m_Original.m_vChara.size(), saved.m_vChara.size());
    cEdChara expected = m_Original.m_vChara[kFlier];
    expected.m_nForce = 5;
    expected.m_nZ = 6;
    expected.m_nHp = 1;
    cEdFlow& flow = expected.m_vFlow[0];
    flow.m_nTrigger = 1;
    flow.m_nGroup = 0;
    flow.m_vCmd.insert(flow.m_vCmd.begin(), flow.m_vCmd[0]);
    EXPECT_TRUE(expected == saved.m_vChara[kFlier]);
    EXPECT_EQ(5, saved.m_vChara[kFlier].m_nForce);
    EXPECT_EQ(6, saved.m_vChara[kFlier].m_nZ);
    EXPECT_EQ(1, saved.m_vChara[kFlier].m_nHp);
    EXPECT_EQ(1, saved.m_vChara[kFlier].m_vFlow[0].m_nTrigger);
    EXPECT_EQ(3u, saved.m_vChara[kFlier].m_vFlow[0].m_vCmd.size());
    for (size_t i = 0; i < saved.m_vChara.size(); ++i) {
        if (i == kFlier) continue;
        EXPECT_TRUE(m_Original.m_vChara[i] == saved.m_vChara[i]) << "entry " << i;
    }
    EXPECT_EQ(1u, m_pEditor->Boxes().size()) << DescribeBoxes(m_pEditor->Boxes());  // the exit question
}

TEST_F(EditorCharaSheetTest, CancelLeavesTheFileAsItWas)
{
    const Bytes before = ReadAllBytes(CommonPath());
    HWND hSheet = OpenEntry(kFlier);
    ASSERT_NE(nullptr, hSheet) << DescribeBoxes(m_pEditor->Boxes());
    HWND hPage = ShowPage(hSheet, 2);
    ASSERT_TRUE(TypeInto(hSheet, GetDlgItem(hPage, 1061), "77"));
    hPage = ShowPage(hSheet, 3);
    Click(hSheet, GetDlgItem(hPage, 1067));  // the flow is the last one: delete beeps, nothing goes
    EXPECT_EQ(2, SendBounded(GetDlgItem(hPage, 1082), LB_GETCOUNT, 0, 0));
    CloseWith(hSheet, IDCANCEL);
    SaveAndEnd();
    EXPECT_TRUE(before == ReadAllBytes(CommonPath()));
}

// The action-flow page keeps the rows chosen in its four lists when another page was shown
// between: the timing chosen then goes into the flow that was chosen.
TEST_F(EditorCharaSheetTest, FlowPageKeepsItsRowsAcrossPages)
{
    constexpr int kHero = 1;  // three flows of one key condition and one command each
    HWND hSheet = OpenEntry(kHero);
    ASSERT_NE(nullptr, hSheet) << DescribeBoxes(m_pEditor->Boxes());
    SetForegroundWindow(hSheet);
    HWND hPage = ShowPage(hSheet, 3);
    HWND hFlows = GetDlgItem(hPage, 1082), hKeys = GetDlgItem(hPage, 1094), hCmds = GetDlgItem(hPage, 1095);
    for (HWND hList : {hFlows, GetDlgItem(hPage, 1086), hKeys, hCmds}) EXPECT_TRUE(ShowsRows(hList)) << GetDlgCtrlID(hList);
    EXPECT_TRUE(ShowsRows(GetDlgItem(ShowPage(hSheet, 0), 1044)));  // the first page's conditions
    hPage = ShowPage(hSheet, 3);
    ClickListRow(hSheet, hFlows, 2);
    ClickListRow(hSheet, hKeys, 1);
    ClickListRow(hSheet, hCmds, 1);
    Sync(hSheet);
    ASSERT_GT(SendBounded(hFlows, LB_GETSEL, 2, 0), 0);
    ShowPage(hSheet, 0);
    hPage = ShowPage(hSheet, 3);
    EXPECT_GT(SendBounded(hFlows, LB_GETSEL, 2, 0), 0);
    EXPECT_EQ(0, SendBounded(hFlows, LB_GETSEL, 0, 0));
    EXPECT_GT(SendBounded(hKeys, LB_GETSEL, 1, 0), 0);
    EXPECT_GT(SendBounded(hCmds, LB_GETSEL, 1, 0), 0);
    ChooseItem(hSheet, GetDlgItem(hPage, 1089), 1);
    CloseWith(hSheet, IDOK);
    SaveAndEnd();

    cEdPalette saved;
    ASSERT_TRUE(saved.LoadFile(CommonPath().c_str()));
    const cEdChara& original = m_Original.m_vChara[kHero];
    ASSERT_EQ(3u, saved.m_vChara[kHero].m_vFlow.size());
    EXPECT_TRUE(original.m_vFlow[0] == saved.m_vChara[kHero].m_vFlow[0]);
    EXPECT_TRUE(original.m_vFlow[1] == saved.m_vChara[kHero].m_vFlow[1]);
    EXPECT_EQ(1, saved.m_vChara[kHero].m_vFlow[2].m_nTrigger);
}

}  // namespace
