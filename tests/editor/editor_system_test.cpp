// The real Editor's system settings sheet on a copy of the sample: one table of edits over
// the six pages, applied with OK and read back from data\System.dat; the enable rules with
// the values that disabled controls keep; Cancel writing nothing; a save that fails being
// reported while the old file stays; a renamed System.ini key honoured by the Game's reader.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <algorithm>
#include <string>
#include <vector>

#include "editor_driver.h"
#include "editor_on_sample.h"
#include "file_bytes.h"
#include "sample.h"
#include "system.h"
#include "system_ini.h"
#include "temp_folder.h"

namespace {

class EditorSystemTest : public EditorOnSample {
protected:
    static std::string SystemPath() { return *s_pFolder / "data\\System.dat"; }
    static cEdSystem SavedSystem()
    {
        cEdSystem system;
        EXPECT_TRUE(system.Load(SystemPath().c_str()));
        return system;
    }
    // The record's file form, for comparing two records.
    static Bytes FileForm(cEdSystem& system)
    {
        const std::string path = *s_pFolder / "expected.dat";
        EXPECT_TRUE(system.Save(path.c_str()));
        Bytes bytes = ReadAllBytes(path);
        DeleteFileA(path.c_str());
        return bytes;
    }

    HWND Open() { return OpenSheet(40122, "システムの設定"); }
    // Shows the page of that caption ("1" .. "6").
    static HWND Page(HWND hSheet, const std::string& caption)
    {
        HWND hPage = ShowPage(hSheet, caption[0] - '1');
        EXPECT_EQ(WindowText(hPage), caption);
        return hPage;
    }
};

enum Action { kType, kClick, kChoose };

// One edit on a page and what it does to the record.
struct SystemEdit {
    const char* pszPage;
    int nId;
    Action action;
    const char* pszText;  // typed text
    int nItem;            // chosen item
    std::function<void(cEdSystem&)> expect;
};

const SystemEdit kEdits[] = {
    {"1", 1317, kType, "ゲームのタイトル", 0, [](cEdSystem& s) { s.m_strTitle.Set("ゲームのタイトル"); }},
    {"1", 1318, kClick, "", 0, [](cEdSystem& s) { s.m_bHidePlacedOnPause ^= 1; }},
    {"1", 1454, kChoose, "", 3, [](cEdSystem& s) { s.m_nFont = 3; }},
    {"1", 1362, kClick, "", 0, [](cEdSystem& s) { s.m_bColorAnimation ^= 1; }},
    {"2", 1321, kType, "7", 0, [](cEdSystem& s) { s.m_vnLives.At(0) = 7; }},
    {"2", 1328, kClick, "", 0, [](cEdSystem& s) { s.m_vbInfiniteLives.At(1) ^= 1; }},
    {"2", 1336, kType, "12", 0, [](cEdSystem& s) { s.m_nChallengeWorlds = 12; }},
    {"2", 1342, kClick, "", 0, [](cEdSystem& s) { s.m_vRanking.At(2).m_bOn ^= 1; }},
    {"2", 1333, kClick, "", 0, [](cEdSystem& s) { s.m_vRanking.At(1).m_vbColumns.At(1) ^= 1; }},
    {"2", 1360, kClick, "", 0, [](cEdSystem& s) { s.m_bTestRestoreVars ^= 1; }},
    {"3", 1408, kClick, "", 0, [](cEdSystem& s) { s.m_vbStock.At(22) ^= 1; }},
    {"3", 1409, kChoose, "", 1, [](cEdSystem& s) { s.m_nBmpColorDepth = 1; }},
    {"3", 1412, kType, "77", 0, [](cEdSystem& s) { s.m_byTransG = 77; }},
    {"3", 1405, kType, "wave\\rank.wav", 0, [](cEdSystem& s) { s.m_vstrSE.At(16).Set("wave\\rank.wav"); }},
    {"3", 1404, kChoose, "", 1, [](cEdSystem& s) { s.m_vnBgm.At(3) = 1; }},
    {"3", 1456, kClick, "", 0, [](cEdSystem& s) { s.m_vbBgmLoop.At(3) ^= 1; }},
    // Captions hold 5 and 8 double-byte characters; more is cut.
    {"4", 1002, kType, "あいうえおか", 0, [](cEdSystem& s) { s.m_vStatus.At(0).m_strCaption.Set("あいうえお"); }},
    {"4", 1372, kType, "2", 0, [](cEdSystem& s) { s.m_vStatus.At(4).m_nDigits = 2; }},
    {"4", 1391, kClick, "", 0, [](cEdSystem& s) { s.m_vStatus.At(3).m_bShowNumber ^= 1; }},
    {"4", 1023, kType, "タイトルへ戻るよ", 0, [](cEdSystem& s) { s.m_vMapMenu.At(3).m_strCaption.Set("タイトルへ戻るよ"); }},
    {"4", 1383, kClick, "", 0, [](cEdSystem& s) { s.m_vTitleMenu.At(6).m_bShow ^= 1; }},
    {"4", 1366, kClick, "", 0, [](cEdSystem& s) { s.m_bTitleImage ^= 1; }},
    {"5", 1375, kType, "せかいせかいせかいせ", 0, [](cEdSystem& s) { s.m_vstrTerms.At(0).Set("せかいせかいせか"); }},
    {"5", 1391, kType, "保存先", 0, [](cEdSystem& s) { s.m_vstrTerms.At(16).Set("保存先"); }},
    {"5", 1402, kType, "F3で登録", 0, [](cEdSystem& s) { s.m_vstrTerms.At(27).Set("F3で登録"); }},
    {"6", 1418, kType, "D3D", 0, [](cEdSystem& s) { s.m_vIni.At(0).m_strKey.Set("D3D"); }},
    {"6", 1428, kType, "16", 0, [](cEdSystem& s) { s.m_vIni.At(2).m_nDefault = 16; }},
    {"6", 1433, kType, "stg4\\a.stg4", 0, [](cEdSystem& s) { s.m_vIni.At(5).m_strDefault.Set("stg4\\a.stg4"); }},
};

TEST_F(EditorSystemTest, OkStoresEveryPageIntoSystemDat)
{
    cEdSystem expected = SavedSystem();
    HWND hSheet = Open();
    for (const SystemEdit& edit : kEdits) {
        HWND hPage = Page(hSheet, edit.pszPage);
        switch (edit.action) {
        case kType: SetItemText(hPage, edit.nId, edit.pszText); break;
        case kClick: ClickItem(hPage, edit.nId); break;
        case kChoose: ChooseComboItem(hPage, edit.nId, edit.nItem); break;
        }
        edit.expect(expected);
    }
    CloseSheet(hSheet, PSBTN_OK);
    cEdSystem saved = SavedSystem();
    EXPECT_EQ(FileForm(saved), FileForm(expected));
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());

    // The Game looks for the renamed key and no longer for the old one.
    SYSTEMINI ini;
    GetSystemIniDefaults(&ini, saved.m_vIni);
    EXPECT_EQ(ini.nBpp, 16);
    EXPECT_STREQ(ini.szFreeStage, "stg4\\a.stg4");
    const std::string text = "Direct3D=1\nD3D=0\nExit\n";
    EXPECT_EQ(ReadSystemIniBytes(text.data(), text.size(), &ini, saved.m_vIni), 1);
    EXPECT_EQ(ini.nDirect3D, 0);
}

// Disabled controls keep the values they show and store them.
TEST_F(EditorSystemTest, EnableRulesKeepTheValuesOfDisabledControls)
{
    cEdSystem expected = SavedSystem();
    HWND hSheet = Open();
    HWND hPage1 = Page(hSheet, "1");
    if (ItemCheckBounded(hPage1, 1357) != BST_CHECKED) ClickItem(hPage1, 1357);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage1, 1327)));
    SetItemText(hPage1, 1327, "4321");
    ClickItem(hPage1, 1357);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage1, 1327)));
    expected.m_b1UpOnClear = 0;
    expected.m_nScorePer1Up = 4321;

    HWND hPage2 = Page(hSheet, "2");
    if (ItemCheckBounded(hPage2, 1320) != BST_CHECKED) ClickItem(hPage2, 1320);
    ClickItem(hPage2, 1356);
    if (ItemCheckBounded(hPage2, 1358) != BST_CHECKED) ClickItem(hPage2, 1358);
    ClickItem(hPage2, 1320);
    for (int nId : {1356, 1358}) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage2, nId)));
        EXPECT_EQ(ItemCheckBounded(hPage2, nId), BST_UNCHECKED);
    }
    expected.m_bStoryShareLives = expected.m_bStoryMapOnDeath = expected.m_bStoryLivesOnMap = 0;
    if (ItemCheckBounded(hPage2, 1344) != BST_CHECKED) ClickItem(hPage2, 1344);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage2, 1337)));
    expected.m_vbInfiniteLives.At(2) = 1;
    if (ItemCheckBounded(hPage2, 1335) == BST_CHECKED) ClickItem(hPage2, 1335);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage2, 1332)));
    expected.m_vRanking.At(1).m_bOn = 0;

    HWND hPage3 = Page(hSheet, "3");
    SetItemText(hPage3, 1414, "200");
    ChooseComboItem(hPage3, 1409, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage3, 1414)));
    ChooseComboItem(hPage3, 1409, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage3, 1414)));
    ChooseComboItem(hPage3, 1409, 0);
    expected.m_nBmpColorDepth = 0;
    expected.m_byTransB = 200;

    HWND hPage4 = Page(hSheet, "4");
    if (ItemCheckBounded(hPage4, 1361) != BST_CHECKED) ClickItem(hPage4, 1361);
    if (ItemCheckBounded(hPage4, 1362) == BST_CHECKED) ClickItem(hPage4, 1362);
    SetItemText(hPage4, 1003, "点数");
    ClickItem(hPage4, 1362);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage4, 1003)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage4, 1363)));
    ClickItem(hPage4, 1361);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage4, 1362)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage4, 1363)));
    expected.m_vStatus.At(1).m_bShow = 0;
    expected.m_vStatus.At(1).m_bSymbol = 1;
    expected.m_vStatus.At(1).m_strCaption.Set("点数");
    if (ItemCheckBounded(hPage4, 1384) == BST_CHECKED) ClickItem(hPage4, 1384);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage4, 1017)));
    expected.m_vOptionMenu.At(0).m_bShow = 0;

    CloseSheet(hSheet, PSBTN_OK);
    cEdSystem saved = SavedSystem();
    EXPECT_EQ(FileForm(saved), FileForm(expected));
}

// The previews leave the path as typed, and "なし" plays nothing and says nothing (whether a
// sound plays depends on the machine's sound device). The font sample follows the combo box
// (drawn) before any apply.
TEST_F(EditorSystemTest, PreviewsAndTheFontSample)
{
    HWND hSheet = Open();
    HWND hPage1 = Page(hSheet, "1");
    HWND hSample = GetDlgItem(hPage1, 1076);
    // The sample asks for a Shift-JIS face: where the machine has one such font every name
    // draws alike, so the test sees that the sample is drawn after a choice.
    ChooseComboItem(hPage1, 1454, 17);
    EXPECT_TRUE(WaitForPixels(hSample, 2, [](const std::vector<COLORREF>& sample) {
        return std::count(sample.begin(), sample.end(), RGB(255, 255, 255)) != 0 &&
               std::count(sample.begin(), sample.end(), RGB(0, 0, 0)) != 0;
    })) << "the sample shows no black text on white";

    HWND hPage3 = Page(hSheet, "3");
    SetItemText(hPage3, 1355, "wave\\cursor.ogg");
    ClickItem(hPage3, 1357);
    EXPECT_EQ(ItemTextCp932(hPage3, 1355), "wave\\cursor.ogg");
    const size_t nBoxes = NewBoxes().size();
    ChooseComboItem(hPage3, 1349, 0);
    ClickItem(hPage3, 1350);
    EXPECT_EQ(NewBoxes().size(), nBoxes) << DescribeBoxes(NewBoxes());
    CloseSheet(hSheet, PSBTN_CANCEL);
}

TEST_F(EditorSystemTest, CancelLeavesTheFileAsItWas)
{
    const Bytes before = ReadAllBytes(SystemPath());
    HWND hSheet = Open();
    SetItemText(Page(hSheet, "1"), 1317, "取り消す");
    ClickItem(Page(hSheet, "2"), 1320);
    ClickItem(Page(hSheet, "3"), 1327);
    SetItemText(Page(hSheet, "4"), 1007, "取り消す");
    SetItemText(Page(hSheet, "5"), 1376, "取り消す");
    SetItemText(Page(hSheet, "6"), 1419, "Fenster");
    CloseSheet(hSheet, PSBTN_CANCEL);
    EXPECT_EQ(ReadAllBytes(SystemPath()), before);

    // The record was not touched either: the next apply saves the same bytes.
    hSheet = Open();
    EXPECT_EQ(ItemTextCp932(Page(hSheet, "1"), 1317), SavedSystem().m_strTitle.Std());
    CloseSheet(hSheet, PSBTN_OK);
    EXPECT_EQ(ReadAllBytes(SystemPath()), before);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

TEST_F(EditorSystemTest, AFailedSaveIsReportedAndTheOldFileStays)
{
    const Bytes before = ReadAllBytes(SystemPath());
    const std::string path = SystemPath();
    // Read-only, and held open without leave to replace it (Wine replaces a read-only file).
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE hHeld = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hHeld, INVALID_HANDLE_VALUE);
    HWND hSheet = Open();
    SetItemText(Page(hSheet, "1"), 1317, "保存できない");
    CloseSheet(hSheet, PSBTN_OK);
    CloseHandle(hHeld);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadAllBytes(path), before);
    const std::vector<SeenMessageBox> boxes = NewBoxes();
    ASSERT_EQ(boxes.size(), 1u) << DescribeBoxes(boxes);
    EXPECT_EQ(boxes[0].text, "data\\System.dat の保存に失敗しました！");
}

}  // namespace
