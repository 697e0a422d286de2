// The real Editor's condition dialogs on a copy of the sample project: on a common palette
// chara's flow page a new condition is cancelled and takes its row back; one condition of each
// type is inserted with typed values, saved and read back as typed; a key condition is
// inserted, OK, the sheet applied and the common palette saved: the file holds it as its dialog
// showed it; a cancelled edit of it changes no byte of the file. A common block's data sheet
// and a common item's two pages are saved in the same way, a value past its range clamped.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "chara_sheet_ids.h"
#include "condition.h"
#include "editor_common_palette.h"
#include "editor_driver.h"
#include "file_bytes.h"
#include "palette.h"
#include "sample.h"
#include "saved_project_records.h"
#include "sample_records.h"
#include "stage.h"
#include "temp_folder.h"
#include "window_search.h"

namespace {

constexpr UINT kCmdCharaLayer = 40055;
constexpr UINT kCmdSaveCommon = 40129;
constexpr int kFlier = 3;  // the sample's computer chara: one flow without conditions

// The sheet's buttons.
enum : int {
    kOk = 1000,
    kCancel = 1001,
};

int AnswerBoxes(const std::string& caption)
{
    if (caption == "終了確認") return IDYES;
    if (caption == "保存確認") return IDNO;
    if (caption == "エラー" || caption == "警告") return IDOK;
    return 0;
}

// A condition's record as a palette file holds it.
Bytes CondRecord(const cEdCond& cond, const std::string& scratch)
{
    cFileWriter file;
    if (!file.OpenRaw(scratch.c_str())) return {};
    cEdCond copy = cond;
    copy.Write(file);
    if (!file.Close()) return {};
    return ReadAllBytes(scratch);
}

class EditorCondTest : public ::testing::Test {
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

    // The flier's sheet on its action-flow page; the page.
    HWND OpenFlowPage()
    {
        MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, kFlier), MOUSEEVENTF_RIGHTDOWN);
        MouseAt(m_hPalette, PaletteEntryPoint(m_hPalette, kFlier), MOUSEEVENTF_RIGHTUP);
        m_hSheet = m_pEditor->WaitForWindow("#32770", "キャラデータ");
        if (!m_hSheet) return nullptr;
        SetForegroundWindow(m_hSheet);
        SendBounded(m_hSheet, PSM_SETCURSEL, 3, 0);
        Sync(m_hSheet);
        return reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // Insert on the condition list, then the type's button of "条件"; the type's page.
    HWND InsertCondition(HWND hPage, int nTypeButton, const char* pszCaption)
    {
        Click(m_hSheet, GetDlgItem(hPage, IDC_FLOW_COND_INSERT));
        HWND hChoose = m_pEditor->WaitForWindow("#32770", "条件");
        if (!hChoose) return nullptr;
        PostMessageA(GetDlgItem(hChoose, nTypeButton), BM_CLICK, 0, 0);
        return m_pEditor->WaitForWindow("#32770", pszCaption);
    }
    // A dialog button's own click; waits until the dialog is gone.
    void Press(HWND hDlg, int nButton)
    {
        PostMessageA(GetDlgItem(hDlg, nButton), BM_CLICK, 0, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
        Sync(m_hSheet);
    }
    // OK on the sheet, the common palette saved; the file's path.
    std::string ApplyAndSave()
    {
        Click(m_hSheet, GetDlgItem(m_hSheet, IDOK));
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(m_hSheet); })) << DescribeBoxes(m_pEditor->Boxes());
        SendCommand(m_hStage, kCmdSaveCommon);
        return m_Folder / "data\\CommonPalette.cplt4";
    }
    int Rows(HWND hPage, int nList) { return static_cast<int>(SendItemBounded(hPage, nList, LB_GETCOUNT, 0, 0)); }
    // The common palette window that the layer command shows.
    HWND ShowCommonPalette(UINT nLayerCommand, const char* pszTitle)
    {
        SendCommand(m_hStage, nLayerCommand);
        HWND hPalette = nullptr;
        EXPECT_TRUE(EditorProcess::WaitUntil([&] {
            hPalette = FindDialogTitled(m_pEditor->Id(), pszTitle);
            return hPalette && IsWindowVisible(hPalette);
        }));
        return hPalette;
    }
    // The sheet of palette entry n (a right click) on page nPage (from 0); the page.
    HWND OpenSheetPage(HWND hPalette, int nEntry, const char* pszSheet, int nPage)
    {
        if (!m_hSheet || !IsWindow(m_hSheet)) {
            MouseAt(hPalette, PaletteEntryPoint(hPalette, nEntry), MOUSEEVENTF_RIGHTDOWN);
            MouseAt(hPalette, PaletteEntryPoint(hPalette, nEntry), MOUSEEVENTF_RIGHTUP);
            m_hSheet = m_pEditor->WaitForWindow("#32770", pszSheet);
            if (!m_hSheet) return nullptr;
            SetForegroundWindow(m_hSheet);
        }
        SendBounded(m_hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
        Sync(m_hSheet);
        return reinterpret_cast<HWND>(SendBounded(m_hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // Cancel on the sheet; waits until it is gone.
    void CancelSheet()
    {
        PostMessageA(m_hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        ASSERT_TRUE(EditorProcess::WaitUntil([&] {
            PostMessageA(m_hStage, WM_NULL, 0, 0);
            return !IsWindow(m_hSheet);
        })) << DescribeBoxes(m_pEditor->Boxes());
        Sync(m_hStage);
    }
    // Cancel on the sheet, then the common palette saved and the Editor ended.
    void CancelSaveAndEnd()
    {
        ASSERT_NO_FATAL_FAILURE(CancelSheet());
        SendCommand(m_hStage, kCmdSaveCommon);
        EXPECT_EQ(0, m_pEditor->Close());
    }

    TempFolder m_Folder;
    std::unique_ptr<EditorProcess> m_pEditor;
    HWND m_hStage = nullptr;
    HWND m_hPalette = nullptr;
    HWND m_hSheet = nullptr;
};

TEST_F(EditorCondTest, KeyConditionIsSavedAsShownAndCancelsChangeNothing)
{
    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    // A new status condition cancelled: its row goes again.
    HWND hCond = InsertCondition(hPage, 1270, "ステータス条件");
    ASSERT_NE(nullptr, hCond) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ(2, Rows(hPage, IDC_FLOW_COND_LIST));
    Press(hCond, kCancel);
    EXPECT_EQ(1, Rows(hPage, IDC_FLOW_COND_LIST));

    // A key condition: ← and Z pressed, the first frame raised past the last pulls it up.
    Click(m_hSheet, GetDlgItem(hPage, IDC_FLOW_KEY_INSERT));
    HWND hKey = m_pEditor->WaitForWindow("#32770", "キー条件");
    ASSERT_NE(nullptr, hKey) << DescribeBoxes(m_pEditor->Boxes());
    for (int id : {1089, 1091, 1106, 1107}) EXPECT_EQ("--", ItemTextCp932(hKey, id));
    ChooseComboItem(hKey, 1091, 1);  // ← 押
    ChooseComboItem(hKey, 1099, 1);  // Z 押
    ASSERT_TRUE(TypeInto(hKey, GetDlgItem(hKey, 1109), "10"));
    ASSERT_TRUE(TypeInto(hKey, GetDlgItem(hKey, 1038), "30"));
    EXPECT_EQ("30", ControlText(GetDlgItem(hKey, 1109)));
    Press(hKey, kOk);
    EXPECT_EQ(2, Rows(hPage, IDC_FLOW_KEY_LIST));
    const std::string path = ApplyAndSave();
    const Bytes before = ReadAllBytes(path.c_str());
    {
        cEdPalette saved;
        ASSERT_TRUE(saved.LoadFile(path.c_str()));
        const cEdFlow& flow = saved.m_vChara.At(kFlier).m_vFlow.At(0);
        EXPECT_EQ(0, flow.m_vCond.GetSize());
        ASSERT_EQ(1, flow.m_vKeyCond.GetSize());
        const cEdKeyCond& key = flow.m_vKeyCond.At(0);
        ASSERT_EQ(19, key.m_vKey.GetSize());
        for (int i = 0; i < 19; ++i) EXPECT_EQ(i == 1 || i == 11 ? 1 : 0, key.m_vKey[i]) << i;
        EXPECT_EQ(30, key.m_nPressMin);
        EXPECT_EQ(30, key.m_nPressMax);
    }

    // The saved key condition edited, changed and cancelled; the sheet applied and saved again.
    hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    SendItemBounded(hPage, IDC_FLOW_KEY_LIST, LB_SETCURSEL, 0, 0);
    SendBounded(hPage, WM_COMMAND, MAKEWPARAM(IDC_FLOW_KEY_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(hPage, IDC_FLOW_KEY_LIST)));
    Sync(hPage);
    Click(m_hSheet, GetDlgItem(hPage, IDC_FLOW_KEY_EDIT));
    hKey = m_pEditor->WaitForWindow("#32770", "キー条件");
    ASSERT_NE(nullptr, hKey) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ("30", ControlText(GetDlgItem(hKey, 1038)));
    ChooseComboItem(hKey, 1091, 0);
    ASSERT_TRUE(TypeInto(hKey, GetDlgItem(hKey, 1038), "5"));
    Press(hKey, kCancel);
    ApplyAndSave();
    EXPECT_EQ(0, m_pEditor->Close());
    EXPECT_EQ(before, ReadAllBytes(path.c_str()));
}

// One condition of each type inserted on the flier's flow page with real input: each row reads
// as its page showed it and each record is saved as typed (a value past its range clamped);
// an edit of one that opens its page directly and is cancelled changes no byte of the file.
TEST_F(EditorCondTest, EveryConditionTypeIsSavedAsTypedAndACancelledEditChangesNothing)
{
    struct CondCase {
        int nButton;
        const char* pszPage;
        std::function<void(HWND)> fill;
        const char* pszRow;
        std::function<void(cEdCond&)> expect;
    };
    auto type = [](HWND h, int nId, const char* pszText) { ASSERT_TRUE(TypeInto(h, GetDlgItem(h, nId), pszText)); };
    const CondCase kCases[] = {
        {1267, "コモン変数条件",
         [&](HWND h) {
             ChooseComboItem(h, 1045, 2);
             type(h, 1046, "-42");
             ChooseComboItem(h, 1048, 1);
         },
         "コモン変数条件 ： 「003 」 が -42 でない",
         [](cEdCond& c) {
             c.m_nVar = 3;
             c.m_nValue = -42;
             c.m_nCompare = 1;
         }},
        {1268, "ステージ変数条件",
         [&](HWND h) {
             type(h, 1046, "1234567");  // -999999 .. 999999
             ChooseComboItem(h, 1048, 2);
         },
         "ステージ変数条件 ： 「001 」 が 999999 以上",
         [](cEdCond& c) {
             c.m_nVar = 1;
             c.m_nValue = 999999;
             c.m_nCompare = 2;
         }},
        {1269, "キャラ変数条件",
         [&](HWND h) {
             ChooseComboItem(h, 1429, 4);
             type(h, 1046, "12");
             ChooseComboItem(h, 1048, 5);
         },
         "キャラ変数条件 ： キャラ変数 「5 キャラ変数-5」が 12 より下",
         [](cEdCond& c) {
             c.m_nVar = 5;
             c.m_nValue = 12;
             c.m_nCompare = 5;
         }},
        {1270, "ステータス条件",
         [&](HWND h) {
             ChooseComboItem(h, 1401, 1);  // HP
             type(h, 1403, "100");
             Click(h, GetDlgItem(h, 1175));  // ％で指定
             ChooseComboItem(h, 1407, 2);
         },
         "ステータス条件 ： 自分 の HP が 100% 以上",
         [](cEdCond& c) {
             c.m_nLeftState = 1;
             c.m_nVar = 1;
             c.m_nRightVar = 1;
             c.m_nValue = 100;
             c.m_bPercent = 1;
             c.m_nCompare = 2;
         }},
        {1271, "ステータス条件2",
         [&](HWND h) {
             ChooseComboItem(h, 1173, 4);  // 巨大化, whose values are stored from 1
             ChooseComboItem(h, 1397, 2);
         },
         "ステータス条件2 ： 自分 の 巨大化 が ×9 である",
         [](cEdCond& c) {
             c.m_nLeftState = 5;
             c.m_nVar = 3;
         }},
        {1272, "ステータス条件3",
         [&](HWND h) {
             ChooseComboItem(h, 11174, 1);
             ChooseComboItem(h, 1173, 3);
             ChooseComboItem(h, 1048, 1);
         },
         "ステータス条件3 ： ターゲット が 画面内にいる でないなら",
         [](cEdCond& c) {
             c.m_nLeftWhose = 1;
             c.m_nLeftState = 3;
             c.m_nCompare = 1;
         }},
        {1273, "距離条件",
         [&](HWND h) {
             type(h, 1183, "25");
             ChooseComboItem(h, 1049, 3);
             ChooseComboItem(h, 1048, 1);
         },
         "距離条件 ： 縦 25 外",
         [](cEdCond& c) {
             c.m_nValue = 25;
             c.m_nShape = 3;
             c.m_nCompare = 1;
         }},
    };
    constexpr int kCaseCount = static_cast<int>(sizeof(kCases) / sizeof(kCases[0]));

    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hList = GetDlgItem(hPage, IDC_FLOW_COND_LIST);
    for (int i = 0; i < kCaseCount; ++i) {
        const CondCase& c = kCases[i];
        SCOPED_TRACE(c.pszPage);
        HWND hCond = InsertCondition(hPage, c.nButton, c.pszPage);
        ASSERT_NE(nullptr, hCond) << DescribeBoxes(m_pEditor->Boxes());
        c.fill(hCond);
        ASSERT_TRUE(IsWindow(hCond)) << "the Editor ended while the page was edited";
        Click(hCond, GetDlgItem(hCond, kOk));
        ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hCond); }));
        Sync(m_hSheet);
        EXPECT_EQ(c.pszRow, ListRow(hList, i));
    }
    EXPECT_EQ(kCaseCount + 1, Rows(hPage, IDC_FLOW_COND_LIST));
    const std::string path = ApplyAndSave();
    const Bytes before = ReadAllBytes(path.c_str());
    {
        cEdPalette saved;
        ASSERT_TRUE(saved.LoadFile(path.c_str()));
        const cVector<cEdCond>& conds = saved.m_vChara.At(kFlier).m_vFlow.At(0).m_vCond;
        ASSERT_EQ(kCaseCount, conds.GetSize());
        const std::string scratch = m_Folder / "cond.bin";
        for (int i = 0; i < kCaseCount; ++i) {
            SCOPED_TRACE(kCases[i].pszPage);
            cEdCond expected;
            expected.m_nKind = static_cast<BYTE>(i + 1);
            kCases[i].expect(expected);
            EXPECT_EQ(CondRecord(expected, scratch), CondRecord(conds.At(i), scratch));
        }
    }
    // The status condition (自分, HP, 定数 100, ％, 以上) as the file holds it.
    const Bytes kStatusRecord = {0x11, 0x00, 0x00, 0x00, 0x04, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x01, 0x00, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_NE(before.end(), std::search(before.begin(), before.end(), kStatusRecord.begin(), kStatusRecord.end()));

    // The common-variable condition edited: its page opens without the type buttons; every
    // field changed, then cancelled.
    hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    hList = GetDlgItem(hPage, IDC_FLOW_COND_LIST);
    const RECT rcList = ClientRectOnScreen(hList);
    const int nRowHeight = static_cast<int>(SendBounded(hList, LB_GETITEMHEIGHT, 0, 0));
    MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + nRowHeight / 2}, MOUSEEVENTF_LEFTDOWN);
    MouseAt(m_hSheet, POINT{rcList.left + 20, rcList.top + nRowHeight / 2}, MOUSEEVENTF_LEFTUP);
    Click(m_hSheet, GetDlgItem(hPage, IDC_FLOW_COND_EDIT));
    HWND hCond = m_pEditor->WaitForWindow("#32770", "コモン変数条件");
    ASSERT_NE(nullptr, hCond) << DescribeBoxes(m_pEditor->Boxes());
    HWND hChoose = FindDialogTitled(m_pEditor->Id(), "条件");
    EXPECT_TRUE(!hChoose || !IsWindowVisible(hChoose));
    EXPECT_EQ("-42", ControlText(GetDlgItem(hCond, 1046)));
    ChooseComboItem(hCond, 1045, 0);
    type(hCond, 1046, "8");
    ChooseComboItem(hCond, 1048, 0);
    Click(hCond, GetDlgItem(hCond, kCancel));
    ASSERT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hCond); }));
    Sync(m_hSheet);
    EXPECT_EQ(kCases[0].pszRow, ListRow(hList, 0));
    ApplyAndSave();
    EXPECT_EQ(0, m_pEditor->Close());
    EXPECT_EQ(before, ReadAllBytes(path.c_str()));
}

// A common block's sheet, one field of each inherit group changed (a graphic number past its
// range), OK, saved and read back; a cancelled change leaves the saved file as it was.
TEST_F(EditorCondTest, BlockSheetSavesAFieldOfEachInheritGroupAndCancelChangesNothing)
{
    constexpr int kBlock = 2;
    HWND hBlocks = ShowCommonPalette(40054, "[コモン]ブロックパレット");  // the block layer
    ASSERT_NE(nullptr, hBlocks);
    auto openSheet = [&] { return OpenSheetPage(hBlocks, kBlock, "ブロックデータ", 0); };
    HWND hPage = openSheet();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1002), "テスト"));
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1036), "500"));  // 1 .. 119
    const bool bFront = SendItemBounded(hPage, 1181, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ClickItem(hPage, 1181);
    ChooseComboItem(hPage, 1259, 1);
    ChooseComboItem(hPage, 1255, 1);  // the conditions' rule
    ChooseComboItem(hPage, 1258, 1);
    ChooseComboItem(hPage, 1260, 2);  // the mark shown in the Editor only
    ChooseComboItem(hPage, 1262, 4);  // force 3
    ChooseComboItem(hPage, 1263, 1);  // ジャンプ takes its default X
    ChooseComboItem(hPage, 1270, 1);  // an item of the common palette
    ChooseComboItem(hPage, 12640, 1);
    const bool bNoSummon = SendItemBounded(hPage, 1182, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ClickItem(hPage, 1182);
    const std::string path = ApplyAndSave();
    const Bytes before = ReadAllBytes(path.c_str());
    {
        // Read as the project's common palette: the block's item refers to one of its items.
        SavedProjectRecords records;
        ASSERT_TRUE(g_CommonPalette.LoadFile(path.c_str()));
        const cEdBlock& b = g_CommonPalette.m_vBlock.At(kBlock);
        EXPECT_STREQ("テスト", b.m_strName.GetStr());
        EXPECT_EQ(119, b.m_nGraphic);
        EXPECT_EQ(bFront ? 0 : 1, b.m_bFront);
        EXPECT_EQ(1, b.m_nBlockType);
        EXPECT_EQ(1, b.m_nCondJudge);
        EXPECT_EQ(1, b.m_bTransparent);
        EXPECT_EQ(2, b.m_nMarkShow);
        EXPECT_EQ(3, b.m_nIgnoreForce);
        EXPECT_EQ(1, b.m_nAction);
        EXPECT_EQ(7, b.m_nActionX);
        EXPECT_EQ(1, b.m_nItemSrc);
        EXPECT_EQ(2, b.m_nItemIdx);
        EXPECT_EQ(bNoSummon ? 0 : 1, b.m_bNoSummon);
    }

    hPage = openSheet();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ("119", ControlText(GetDlgItem(hPage, 1036)));
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1036), "7"));
    ClickItem(hPage, 1181);
    CancelSaveAndEnd();
    EXPECT_EQ(before, ReadAllBytes(path.c_str()));
}

// The sample's heart item, one field of each inherit group on both pages changed (offsets past
// their range; the command list is the item command test's), OK, saved and read back; a
// cancelled change leaves the saved file as it was.
TEST_F(EditorCondTest, ItemSheetSavesAFieldOfEachInheritGroupAndCancelChangesNothing)
{
    constexpr int kHeart = 1;
    HWND hItems = ShowCommonPalette(40056, "[コモン]アイテムパレット");  // the item layer
    ASSERT_NE(nullptr, hItems);
    auto openSheet = [&] { return OpenSheetPage(hItems, kHeart, "アイテムデータ", 0); };
    auto secondPage = [&] { return OpenSheetPage(hItems, kHeart, "アイテムデータ", 1); };
    HWND hPage = openSheet();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1002), "テスト"));
    ChooseComboItem(hPage, 1255, 1);  // the conditions' rule
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1040), "900"));  // -640 .. 640
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1048), "-700"));
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1036), "50"));
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1256), "3"));
    ChooseComboItem(hPage, 1258, 1);
    ChooseComboItem(hPage, 1260, 2);
    HWND hPage2 = secondPage();
    ASSERT_NE(nullptr, hPage2);
    ChooseComboItem(hPage2, 1266, 2);  // sizes are stored from 1
    ChooseComboItem(hPage2, 1265, 1);
    const bool bShowOnTake = SendItemBounded(hPage2, 1177, BM_GETCHECK, 0, 0) == BST_CHECKED;
    ClickItem(hPage2, 1177);
    ChooseComboItem(hPage2, 1131, 0);  // no sound
    const std::string path = ApplyAndSave();
    const Bytes before = ReadAllBytes(path.c_str());
    {
        cEdPalette saved;
        ASSERT_TRUE(saved.LoadFile(path.c_str()));
        const cEdItem& item = saved.m_vItem.At(kHeart);
        EXPECT_STREQ("テスト", item.m_strName.GetStr());
        EXPECT_EQ(1, item.m_nCondJudge);
        EXPECT_EQ(640, item.m_nOffsetX);
        EXPECT_EQ(-640, item.m_nOffsetY);
        EXPECT_EQ(50, item.m_nGraphic);
        EXPECT_EQ(3, item.m_nZ);
        EXPECT_EQ(1, item.m_bTransparent);
        EXPECT_EQ(2, item.m_nMarkShow);
        EXPECT_EQ(3, item.m_nScale);
        EXPECT_EQ(1, item.m_nTakeType);
        EXPECT_EQ(bShowOnTake ? 0 : 1, item.m_bShowOnTake);
        EXPECT_EQ(0, item.m_nSound);
    }

    hPage = openSheet();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    EXPECT_EQ("640", ControlText(GetDlgItem(hPage, 1040)));
    ASSERT_TRUE(TypeInto(m_hSheet, GetDlgItem(hPage, 1040), "-20"));
    hPage2 = secondPage();
    ChooseComboItem(hPage2, 1266, 0);
    CancelSaveAndEnd();
    EXPECT_EQ(before, ReadAllBytes(path.c_str()));
}

// A stage variable renamed from a new stage-variable condition that is then cancelled, and the
// sheet cancelled too: the name changed at once, so the stage is modified and its save writes it.
TEST_F(EditorCondTest, StageVariableRenameMarksTheStageModified)
{
    HWND hPage = OpenFlowPage();
    ASSERT_NE(nullptr, hPage) << DescribeBoxes(m_pEditor->Boxes());
    HWND hCond = InsertCondition(hPage, 1268, "ステージ変数条件");
    ASSERT_NE(nullptr, hCond) << DescribeBoxes(m_pEditor->Boxes());
    PostMessageA(GetDlgItem(hCond, 1050), BM_CLICK, 0, 0);  // "_": variable 1 renamed
    HWND hName = m_pEditor->WaitForWindow("#32770", "変数名の入力");
    ASSERT_NE(nullptr, hName) << DescribeBoxes(m_pEditor->Boxes());
    ASSERT_TRUE(TypeInto(hName, GetDlgItem(hName, 1003), "改名"));
    Press(hName, kOk);
    Press(hCond, kCancel);
    ASSERT_NO_FATAL_FAILURE(CancelSheet());
    SendCommand(m_hStage, 40077);  // 上書き保存
    cEdStage stage;
    ASSERT_TRUE(LoadProjectStage(m_Folder.Path(), kSampleStagePath, &stage));
    ASSERT_LT(1u, stage.m_vValInfo.size());
    EXPECT_STREQ("改名", stage.m_vValInfo.At(1).m_strName.GetStr()) << DescribeBoxes(m_pEditor->Boxes());
}

}  // namespace
