// The real Editor's database window on a copy of the sample: it opens from the stage-edit
// window's command in place of the other windows; OK saves what the pages show into all ten
// database files and leaves the files of databases not edited byte for byte as they were,
// Cancel writes nothing; the pattern and item dialogs, 参照 and 再生, the list's keys, pop-up
// menu, クリア and データ数 under real input; a file that cannot be written and a special
// bitmap that cannot be loaded are reported while the other files are still written.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>

#include "database.h"
#include "editor_driver.h"
#include "editor_on_sample.h"
#include "file_bytes.h"
#include "sample.h"
#include "temp_folder.h"

namespace {

class EditorDatabaseTest : public EditorOnSample {
protected:
    static std::string DataPath(const char* pszName) { return *s_pFolder / DatabaseDataPath(pszName); }

    std::map<std::string, Bytes> DatabaseFiles()
    {
        std::map<std::string, Bytes> files;
        cEdDatabase().ForEachList([&](auto&, const char* pszName, int) { files[pszName] = ReadAllBytes(DataPath(pszName)); });
        return files;
    }

    // Opens the window with the stage-edit window's command; the sheet.
    HWND Open()
    {
        SendCommand(m_hStage, 40063);
        HWND hSheet = s_pEditor->WaitForWindow("#32770", "データベース");
        EXPECT_NE(hSheet, nullptr);
        EXPECT_FALSE(IsWindowVisible(m_hStage));
        return hSheet;
    }
    // Shows the tab of that caption; its page.
    static HWND Page(HWND hSheet, const char* pszCaption)
    {
        HWND hTab = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETTABCONTROL, 0, 0));
        const int nTabs = static_cast<int>(SendBounded(hTab, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < nTabs; ++i) {
            SendBounded(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
            HWND hPage = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
            Sync(hPage);
            if (WindowText(hPage) == pszCaption) return hPage;
        }
        ADD_FAILURE() << pszCaption;
        return nullptr;
    }
    // Texts of the Editor's controls, read as UTF-16 across the processes.
    static std::string FromWide(const wchar_t* pszWide)
    {
        char szText[1024] = "";
        WideCharToMultiByte(932, 0, pszWide, -1, szText, sizeof(szText), nullptr, nullptr);
        return szText;
    }
    static std::string Text(HWND hWnd, int nId)
    {
        return ItemTextCp932(hWnd, nId);
    }
    static int Rows(HWND hWnd, int nListId)
    {
        return static_cast<int>(SendItemBounded(hWnd, nListId, LB_GETCOUNT, 0, 0));
    }
    static std::string Row(HWND hWnd, int nListId, int nRow)
    {
        wchar_t szWide[256] = L"";
        SendBoundedW(GetDlgItem(hWnd, nListId), LB_GETTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(szWide));
        return FromWide(szWide);
    }
    static POINT Centre(HWND hCtrl)
    {
        const RECT rc = ClientRectOnScreen(hCtrl);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    // A real click of the mouse on the control (a row of a list box when nRow is given).
    static void ClickReal(HWND hWnd, int nId, int nRow = -1, bool bRight = false)
    {
        HWND hCtrl = GetDlgItem(hWnd, nId);
        const POINT pt = nRow >= 0 ? ListRowPoint(hCtrl, nRow) : Centre(hCtrl);
        HWND hTop = GetAncestor(hWnd, GA_ROOT);
        SetForegroundWindow(hTop);
        MouseAt(hTop, pt, bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        MouseAt(hTop, pt, bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
    }
    // Clicks a button that opens a modal window of that caption; the window.
    HWND OpenModal(HWND hWnd, int nButton, const char* pszCaption)
    {
        PostMessageA(GetDlgItem(hWnd, nButton), BM_CLICK, 0, 0);
        return s_pEditor->WaitForWindow("#32770", pszCaption, 15000);
    }
    static void EndModal(HWND hDlg, int nButton)
    {
        PostMessageA(hDlg, WM_COMMAND, static_cast<WPARAM>(nButton), 0);
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    }
    static void SetText(HWND hPage, int nId, const char* pszText)
    {
        SendBounded(GetDlgItem(hPage, nId), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pszText));
        Sync(hPage);
    }
    static void Click(HWND hPage, int nId)
    {
        SendBounded(GetDlgItem(hPage, nId), BM_CLICK, 0, 0);
        Sync(hPage);
    }
    // Closes the sheet with one of its buttons and waits until the windows are back.
    void Close(HWND hSheet, int nButton)
    {
        PostMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hSheet); }, 15000));
        EXPECT_TRUE(EditorProcess::WaitUntil([&] { return IsWindowVisible(m_hStage) != FALSE; }));
        EXPECT_TRUE(IsWindowEnabled(m_hStage));
    }
    std::vector<SeenMessageBox> NewBoxes()
    {
        const std::vector<SeenMessageBox> boxes = s_pEditor->Boxes();
        return std::vector<SeenMessageBox>(boxes.begin() + static_cast<long>(m_nBoxes), boxes.end());
    }

};

// Each tab opened with a click shows the rows of its lists at once: no list is left with its
// drawing off.
TEST_F(EditorDatabaseTest, EveryTabShowsTheRowsOfItsListsWhenItOpens)
{
    HWND hSheet = Open();
    HWND hTab = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETTABCONTROL, 0, 0));
    const int nTabs = static_cast<int>(SendBounded(hTab, TCM_GETITEMCOUNT, 0, 0));
    ASSERT_EQ(10, nTabs);
    for (int i = nTabs - 1; i >= 0; --i) {
        ClickSheetTab(hSheet, i);
        HWND hPage = reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        Sync(hPage);
        SCOPED_TRACE(WindowText(hPage));
        int nLists = 0;
        for (HWND hCtrl = GetWindow(hPage, GW_CHILD); hCtrl; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT)) {
            char szClass[32] = "";
            GetClassNameA(hCtrl, szClass, sizeof(szClass));
            if (lstrcmpiA(szClass, "ListBox") != 0) continue;
            ++nLists;
            EXPECT_GT(SendBounded(hCtrl, LB_GETCOUNT), 0) << "list " << GetDlgCtrlID(hCtrl);
            EXPECT_TRUE(ShowsRows(hCtrl)) << "list " << GetDlgCtrlID(hCtrl) << " shows no row";
        }
        EXPECT_GT(nLists, 0);
    }
    Close(hSheet, PSBTN_CANCEL);
}

TEST_F(EditorDatabaseTest, CancelWritesNoFile)
{
    const std::map<std::string, Bytes> before = DatabaseFiles();
    HWND hSheet = Open();
    HWND hAnimeSet = Page(hSheet, "基本アニメセット");
    SetText(hAnimeSet, 1002, "取り消す");
    Click(hAnimeSet, 1066);
    for (const char* pszTab : {"アニメ", "キャラの専用bmp", "ソードタイプ", "エフェクト", "キャラエフェクト", "画面エフェクト",
                               "ピクチャー", "効果音", "BGM"}) {
        HWND hPage = Page(hSheet, pszTab);
        SetText(hPage, 1002, "取り消す");
        Click(hPage, 1066);
    }
    Close(hSheet, PSBTN_CANCEL);
    EXPECT_EQ(DatabaseFiles(), before);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

TEST_F(EditorDatabaseTest, OkSavesWhatThePagesShow)
{
    const std::map<std::string, Bytes> before = DatabaseFiles();
    HWND hSheet = Open();
    HWND hAnimeSet = Page(hSheet, "基本アニメセット");
    SetText(hAnimeSet, 1002, "歩き");
    SetText(hAnimeSet, 1201, "3");
    HWND hBgm = Page(hSheet, "BGM");
    const int nShown = static_cast<int>(SendItemBounded(hBgm, 1198, LB_GETCOUNT, 0, 0)) - 1;
    Click(hBgm, 1066);
    Click(hBgm, 14390);
    SetText(hBgm, 1003, "bgm\\Stage1.ogg");
    EXPECT_EQ(ItemTextBounded(hBgm, 1002), "Stage1");
    Close(hSheet, PSBTN_OK);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());

    cVector<cEdAnimeSet> sets;
    ASSERT_EQ(LoadDatabaseFile(sets, DataPath("AnimeSet.dat").c_str()), 1);
    ASSERT_GE(sets.size(), 1u);
    EXPECT_STREQ(sets[0].m_strName.GetStr(), "歩き");
    EXPECT_EQ(sets[0].m_nFlyShift, 3);
    cVector<cEdBgm> bgms;
    ASSERT_EQ(LoadDatabaseFile(bgms, DataPath("Bgm.dat").c_str()), 1);
    ASSERT_EQ(bgms.GetSize(), nShown + 2);
    EXPECT_STREQ(bgms.back().m_strName.GetStr(), "Stage1");
    EXPECT_STREQ(bgms.back().m_strPath.GetStr(), "bgm\\Stage1.ogg");
    EXPECT_EQ(bgms.back().m_bSameAsFile, 1);
    // Every file is written, from version 410 on; those of the databases not edited hold
    // the same bytes as before.
    for (const auto& file : DatabaseFiles()) {
        ASSERT_GE(file.second.size(), 4u) << file.first;
        EXPECT_EQ(file.second[0] | file.second[1] << 8, 410) << file.first;
        if (file.first != "AnimeSet.dat" && file.first != "Bgm.dat") {
            EXPECT_EQ(file.second, before.at(file.first)) << file.first;
        }
    }
}

// The pattern dialog works on a copy: Cancel keeps the frames; the last frame is never
// deleted; opened for a state of a basic anime set it offers no command box.
TEST_F(EditorDatabaseTest, PatternDialogCancelLastFrameAndCommandBox)
{
    HWND hSheet = Open();
    HWND hAnime = Page(hSheet, "アニメ");
    HWND hDlg = OpenModal(hAnime, 1226, "アニメパターン");
    ASSERT_NE(hDlg, nullptr);
    const int nRows = Rows(hDlg, 1206);
    ASSERT_GE(nRows, 2);  // at least one frame and the end row
    ClickReal(hDlg, 1066);  // 挿入
    EXPECT_EQ(Rows(hDlg, 1206), nRows + 1);
    EndModal(hDlg, 1001);

    hDlg = OpenModal(hAnime, 1226, "アニメパターン");
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(Rows(hDlg, 1206), nRows);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hDlg, 1201)));
    for (int i = 0; i < nRows; ++i) {
        ClickReal(hDlg, 1206, 0);
        ClickReal(hDlg, 1067);  // 削除
    }
    EXPECT_EQ(Rows(hDlg, 1206), 2);  // the last frame stays
    EndModal(hDlg, 1001);

    HWND hAnimeSet = Page(hSheet, "基本アニメセット");
    hDlg = OpenModal(hAnimeSet, 1067, "アニメパターン");
    ASSERT_NE(hDlg, nullptr);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hDlg, 1201)));
    EndModal(hDlg, 1001);
    Close(hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

// "参照" offers bgm\ and stores the chosen file relative to the project folder, the name
// following it; "再生" plays an Ogg file, reports a missing file and does nothing for an
// empty path.
TEST_F(EditorDatabaseTest, BrowseAndPlayMusic)
{
    HWND hSheet = Open();
    HWND hBgm = Page(hSheet, "BGM");
    ClickReal(hBgm, 1198, 0);
    ClickReal(hBgm, 14390);
    EXPECT_EQ(ItemCheckBounded(hBgm, 14390), BST_CHECKED);
    HWND hFiles = OpenModal(hBgm, 1055, "BGMの選択");
    ASSERT_NE(hFiles, nullptr);
    // The file name box: an edit inside the combo box of an extended combo box.
    HWND hNameEdit = FindWindowExA(FindWindowExA(GetDlgItem(hFiles, 1148), nullptr, "ComboBox", nullptr), nullptr, "Edit", nullptr);
    ASSERT_NE(hNameEdit, nullptr);
    SendBounded(hNameEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("stage.mid"));
    EndModal(hFiles, IDOK);
    Sync(hBgm);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
    EXPECT_EQ(Text(hBgm, 1003), "bgm\\stage.mid");
    EXPECT_EQ(Text(hBgm, 1002), "stage");
    EXPECT_EQ(Row(hBgm, 1198, 0), "1 stage");
    SetText(hBgm, 1003, "bgm\\title.ogg");
    ClickReal(hBgm, 1309);
    Sync(hBgm);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());

    SetText(hBgm, 1003, "bgm\\none.ogg");
    ClickReal(hBgm, 1309);
    ASSERT_TRUE(s_pEditor->WaitForBoxes(m_nBoxes + 1));
    EXPECT_EQ(NewBoxes().back().text, "読み込み失敗！");
    SetText(hBgm, 1003, "");
    ClickReal(hBgm, 1309);
    Sync(hBgm);
    EXPECT_EQ(NewBoxes().size(), 1u) << DescribeBoxes(NewBoxes());
    Close(hSheet, PSBTN_CANCEL);
}

// The record list's keys and pop-up menu act on the rows under the user's hand; "クリア"
// clears every selected record; "データ数" clamps a count past the maximum.
TEST_F(EditorDatabaseTest, ListKeysMenuClearAndCount)
{
    HWND hSheet = Open();
    HWND hBgm = Page(hSheet, "BGM");
    HWND hList = GetDlgItem(hBgm, 1198);
    ASSERT_EQ(Row(hBgm, 1198, 0), "1 タイトル");
    ASSERT_EQ(Row(hBgm, 1198, 1), "2 ステージ");
    ClickReal(hBgm, 1198, 0);
    PressKey(hList, VK_DELETE);
    EXPECT_EQ(Row(hBgm, 1198, 0), "1 ");
    EXPECT_EQ(Text(hBgm, 1003), "");

    // A right click selects its row and opens the menu; its last item clears the record.
    ClickReal(hBgm, 1198, 1, true);
    HWND hMenu = s_pEditor->WaitForWindow("#32768", "");
    ASSERT_NE(hMenu, nullptr);
    EXPECT_EQ(SendBounded(hList, LB_GETCARETINDEX, 0, 0), 1);
    PressKey(hMenu, VK_UP);
    PressKey(hMenu, VK_RETURN);
    // The menu reads the keys as input, after the messages sent to the page.
    EditorProcess::WaitUntil([&] { return !IsWindowVisible(hMenu) && Row(hBgm, 1198, 1) == "2 "; });
    EXPECT_EQ(Row(hBgm, 1198, 1), "2 ");

    // Two named records, both selected (the second with Shift held), cleared at once.
    SetText(hBgm, 1002, "B");
    ClickReal(hBgm, 1198, 0);
    SetText(hBgm, 1002, "A");
    PressKey(hList, VK_DOWN, VK_SHIFT);
    ClickReal(hBgm, 1056);
    EXPECT_EQ(Row(hBgm, 1198, 0), "1 ");
    EXPECT_EQ(Row(hBgm, 1198, 1), "2 ");

    HWND hCount = OpenModal(hBgm, 11071, "データ数");
    ASSERT_NE(hCount, nullptr);
    SendBounded(GetDlgItem(hCount, 1003), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1000"));
    EndModal(hCount, 1000);
    Sync(hBgm);
    EXPECT_EQ(Rows(hBgm, 1198), 1000);  // 999 records and the end row
    Close(hSheet, PSBTN_CANCEL);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

// Every page's record name holds at most 12 characters, a double-byte one counting as one:
// 12 double-byte characters are taken whole, 13 single-byte ones are not.
TEST_F(EditorDatabaseTest, RecordNamesHoldTwelveCharacters)
{
    const struct {
        const char* pszPage;
        int nListId;
    } kPages[] = {{"アニメ", 1160},     {"基本アニメセット", 1159}, {"キャラの専用bmp", 1054}, {"ソードタイプ", 1207},
                  {"エフェクト", 1158}, {"キャラエフェクト", 1157}, {"画面エフェクト", 1224},  {"ピクチャー", 1232},
                  {"効果音", 1057},     {"BGM", 1198}};
    // The name in row 0 ("1 name") and its length in characters.
    auto shownName = [](HWND hPage, int nListId, int* pnChars) {
        const std::string row = Row(hPage, nListId, 0);
        const std::string name = row.substr(std::min(row.size(), row.find(' ') + 1));
        *pnChars = MultiByteToWideChar(932, 0, name.c_str(), static_cast<int>(name.size()), nullptr, 0);
        return name;
    };
    HWND hSheet = Open();
    for (const auto& page : kPages) {
        HWND hPage = Page(hSheet, page.pszPage);
        ASSERT_NE(hPage, nullptr);
        int nChars = 0;
        SetText(hPage, 1002, "あいうえおかきくけこさし");
        EXPECT_EQ("あいうえおかきくけこさし", shownName(hPage, page.nListId, &nChars)) << page.pszPage;
        SetText(hPage, 1002, "abcdefghijklm");
        const std::string name = shownName(hPage, page.nListId, &nChars);
        EXPECT_LE(nChars, 12) << page.pszPage << ": " << name;
    }
    Close(hSheet, PSBTN_CANCEL);
}

// The sword type, effect, character and screen effect, picture and sound pages: a sword
// position, an effect frame, effect types changed with their defaults, a picture path and a
// sound name, saved by OK as the pages showed them.
TEST_F(EditorDatabaseTest, OkSavesTheEffectPictureSoundAndSwordPages)
{
    HWND hSheet = Open();
    HWND hSword = Page(hSheet, "ソードタイプ");
    ClickReal(hSword, 14390);
    EXPECT_EQ(ItemCheckBounded(hSword, 14390), BST_CHECKED);
    SetText(hSword, 1208, "bmp\\sword\\Blade.bmp");
    EXPECT_EQ(Text(hSword, 1002), "Blade");
    HWND hDlg = OpenModal(hSword, 1212, "ソードの位置");
    ASSERT_NE(hDlg, nullptr);
    SendBounded(GetDlgItem(hDlg, 1040), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("12"));
    SendItemBounded(hDlg, 1128, CB_SETCURSEL, 2, 0);
    EndModal(hDlg, 1000);
    Sync(hSword);
    EXPECT_EQ(Row(hSword, 1215, 0), "上(12,0) 横0 縦0 時間1");

    HWND hEffect = Page(hSheet, "エフェクト");
    hDlg = OpenModal(hEffect, 1227, "アニメ");
    ASSERT_NE(hDlg, nullptr);
    SendBounded(GetDlgItem(hDlg, 1202), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3"));
    SendBounded(GetDlgItem(hDlg, 1204), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("0"));
    EndModal(hDlg, 1000);
    Sync(hEffect);
    EXPECT_EQ(Row(hEffect, 1206, 0), "3-0");

    const auto pickType = [](HWND hPage, int nItem) {
        SendItemBounded(hPage, 1040, CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
        SendBounded(hPage, WM_COMMAND, MAKEWPARAM(1040, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(hPage, 1040)));
        Sync(hPage);
    };
    pickType(Page(hSheet, "キャラエフェクト"), 5);  // 点滅
    pickType(Page(hSheet, "画面エフェクト"), 8);    // 回転
    HWND hPicture = Page(hSheet, "ピクチャー");
    Click(hPicture, 1066);
    SetText(hPicture, 1002, "タイトル");
    SetText(hPicture, 1003, "bmp\\picture\\Title.bmp");
    HWND hSound = Page(hSheet, "効果音");
    SetText(hSound, 1002, "跳ぶ");
    Close(hSheet, PSBTN_OK);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());

    cEdDatabase saved;
    saved.ForEachList([&](auto& v, const char* pszName, int) { EXPECT_EQ(LoadDatabaseFile(v, DataPath(pszName).c_str()), 1); });
    ASSERT_EQ(saved.m_vSwordType.GetSize(), 1);
    const cEdSwordType& sword = saved.m_vSwordType.At(0);
    EXPECT_STREQ(sword.m_strName.GetStr(), "Blade");
    EXPECT_STREQ(sword.m_strBmpLeft.GetStr(), "bmp\\sword\\Blade.bmp");
    ASSERT_EQ(sword.m_vPositions.GetSize(), 1);
    EXPECT_EQ(sword.m_vPositions.At(0).m_nOffsetX, 12);
    EXPECT_EQ(sword.m_vPositions.At(0).m_nDir, 2);
    ASSERT_EQ(saved.m_vEffect.At(1).m_vFrames.GetSize(), 1);
    EXPECT_EQ(saved.m_vEffect.At(1).m_vFrames.At(0).m_nFrame, 3);
    EXPECT_EQ(saved.m_vEffect.At(1).m_vFrames.At(0).m_nTime, 0);
    const cEdCharaEffect& blink = saved.m_vCharaEffect.At(1);
    EXPECT_EQ(blink.m_nType, 6);
    EXPECT_EQ(std::vector<int>(blink.m_anParam, blink.m_anParam + 5), (std::vector<int>{10, 2, 0, 0, 0}));
    EXPECT_EQ(saved.m_vCharaEffect.At(0).m_nType, 0);
    const cEdScrEffect& turn = saved.m_vScrEffect.At(1);
    EXPECT_EQ(turn.m_nType, 9);
    EXPECT_EQ(std::vector<int>(turn.m_anParam, turn.m_anParam + 5), (std::vector<int>{10, 0, 1440, 0, 0}));
    EXPECT_STREQ(saved.m_vPicture.back().m_strName.GetStr(), "タイトル");
    EXPECT_STREQ(saved.m_vPicture.back().m_strPath.GetStr(), "bmp\\picture\\Title.bmp");
    EXPECT_STREQ(saved.m_vSound.At(1).m_strName.GetStr(), "跳ぶ");
}

// The item dialogs work on the item in place: "挿入" then Cancel leaves the list as it was,
// the only item is never deleted, and cancelling the position dialog keeps the position
// but for its flip X, which the dialog ticks as it opens.
TEST_F(EditorDatabaseTest, ItemDialogsCancel)
{
    HWND hSheet = Open();
    HWND hEffect = Page(hSheet, "エフェクト");
    const int nFrameRows = Rows(hEffect, 1206);
    HWND hDlg = OpenModal(hEffect, 1227, "アニメ");
    ASSERT_NE(hDlg, nullptr);
    ClickReal(hDlg, 1001);
    EXPECT_TRUE(EditorProcess::WaitUntil([&] { return !IsWindow(hDlg); }));
    Sync(hEffect);
    EXPECT_EQ(Rows(hEffect, 1206), nFrameRows);

    HWND hSword = Page(hSheet, "ソードタイプ");
    ASSERT_EQ(Rows(hSword, 1215), 2);
    hDlg = OpenModal(hSword, 1214, "ソードの位置");
    ASSERT_NE(hDlg, nullptr);
    EndModal(hDlg, 1001);
    Sync(hSword);
    EXPECT_EQ(Rows(hSword, 1215), 2);
    ClickReal(hSword, 1215, 0);
    ClickReal(hSword, 1213);  // 削除 of the only position: refused
    EXPECT_EQ(Rows(hSword, 1215), 2);

    hDlg = OpenModal(hSword, 1212, "ソードの位置");
    ASSERT_NE(hDlg, nullptr);
    SendItemBounded(hDlg, 1053, BM_SETCHECK, BST_UNCHECKED, 0);
    SendBounded(GetDlgItem(hDlg, 1113), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
    EndModal(hDlg, 1000);
    Sync(hSword);
    const std::string shown = Row(hSword, 1215, 0);
    EXPECT_EQ(shown.substr(shown.size() - 5), "時間7");
    hDlg = OpenModal(hSword, 1212, "ソードの位置");
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(SendItemBounded(hDlg, 1053, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendBounded(GetDlgItem(hDlg, 1113), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("9"));
    EndModal(hDlg, 1001);
    Sync(hSword);
    EXPECT_EQ(Row(hSword, 1215, 0), shown);
    SetText(hSword, 1002, "刀");  // the next store takes the position along
    Close(hSheet, PSBTN_OK);
    cVector<cEdSwordType> swords;
    ASSERT_EQ(LoadDatabaseFile(swords, DataPath("SwordType.dat").c_str()), 1);
    ASSERT_EQ(swords.At(0).m_vPositions.GetSize(), 1);
    EXPECT_EQ(swords.At(0).m_vPositions.At(0).m_nTime, 7);
    EXPECT_EQ(swords.At(0).m_vPositions.At(0).m_bFlipX, 1);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
}

// "再生" of the sound page plays through the Editor's sound preview; the extension is
// compared exactly, so "Wav" fails although the file exists; an empty path does nothing.
TEST_F(EditorDatabaseTest, SoundPreviewFailsOnAnInexactExtension)
{
    HWND hSheet = Open();
    HWND hSound = Page(hSheet, "効果音");
    SetText(hSound, 1003, "wave\\jump.wav");
    ClickReal(hSound, 1309);
    ClickReal(hSound, 1309);  // again: restarts
    SetText(hSound, 1003, "");
    ClickReal(hSound, 1309);
    Sync(hSound);
    EXPECT_TRUE(NewBoxes().empty()) << DescribeBoxes(NewBoxes());
    SetText(hSound, 1003, "wave\\jump.Wav");
    ClickReal(hSound, 1309);
    ASSERT_TRUE(s_pEditor->WaitForBoxes(m_nBoxes + 1));
    EXPECT_EQ(NewBoxes().back().text, "読み込み失敗！");
    Close(hSheet, PSBTN_CANCEL);
}

TEST_F(EditorDatabaseTest, FailedWriteAndMissingBitmapAreReportedTheOtherFilesAreWritten)
{
    // A folder in the file's place cannot be replaced.
    const std::string blocked = DataPath("Sound.dat");
    ASSERT_TRUE(DeleteFileA(blocked.c_str()));
    ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
    HWND hSheet = Open();
    HWND hCharaBmp = Page(hSheet, "キャラの専用bmp");
    SetText(hCharaBmp, 1002, "ボス");
    SetText(hCharaBmp, 1003, "bmp\\chara_sp\\Missing.bmp");
    Close(hSheet, PSBTN_OK);

    ASSERT_TRUE(s_pEditor->WaitForBoxes(m_nBoxes + 3));
    // The loader's message, the page's, then the failed save naming the file.
    std::string texts;
    for (const SeenMessageBox& box : NewBoxes()) texts += box.text + "\n";
    const size_t nLoad = texts.find("bmp\\chara_sp\\Missing.bmp の読み込みに失敗！");
    const size_t nMaking = texts.find("キャラの専用bmpの生成に失敗しました！");
    const size_t nSave = texts.find("data\\database\\Sound.dat");
    ASSERT_NE(nLoad, std::string::npos) << texts;
    ASSERT_NE(nMaking, std::string::npos) << texts;
    ASSERT_NE(nSave, std::string::npos) << texts;
    EXPECT_LT(nLoad, nMaking);
    EXPECT_LT(nMaking, nSave);
    EXPECT_TRUE(GetFileAttributesA(blocked.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    cVector<cEdBmp_CharaExc> bitmaps;
    ASSERT_EQ(LoadDatabaseFile(bitmaps, DataPath("Bmp_CharaExc.dat").c_str()), 1);
    ASSERT_GE(bitmaps.size(), 2u);
    EXPECT_STREQ(bitmaps[1].m_strPath.GetStr(), "bmp\\chara_sp\\Missing.bmp");
    RemoveDirectoryA(blocked.c_str());  // the next apply writes the file again
}

}  // namespace
