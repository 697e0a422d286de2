// The database window inside the test program: the pure rules (row texts, the sample
// graphic's ranges, the name taken from a file name), and the sheet itself on the global
// databases: its tabs, the record lists' numbering and limits, a new basic anime set, the
// special-bitmap kind's ranges and the preview's timing stepped through DrawPage.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "anime_set_page.h"
#include "database.h"
#include "database_ids.h"
#include "database_rules.h"
#include "database_sheet.h"
#include "editor_globals.h"
#include "message_box_watcher.h"
#include "saved_project_records.h"

namespace {

TEST(DatabaseRules, RowTexts)
{
    cEdAnimeFrame frame;
    frame.m_nFrame = 3;
    frame.m_nTime = 10;
    frame.m_bExecCommand = 1;
    cString text;
    AnimeFrameItemText(&text, 0, &frame);
    EXPECT_EQ(text.Std(), "実行 3-10");
    frame.m_bExecCommand = 0;
    AnimeFrameItemText(&text, 0, &frame);
    EXPECT_EQ(text.Std(), "3-10");
    const cEdAnimeSet set;
    AnimeStateItemText(&text, 0, &set.m_vStates.At(0));
    EXPECT_EQ(text.Std(), "立ち ×1");
}

TEST(DatabaseRules, NameFollowsTheFileName)
{
    const struct {
        const char* pszPath;
        int nResult;
        const char* pszName;
    } kCases[] = {
        {"bmp\\chara_sp\\Boss01.bmp", 1, "Boss01"},
        {"bgm\\Stage1.ogg", 1, "Stage1"},
        {"bgm\\\x95\x5c.mid", 1, "\x95\x5c"},  // a trail byte 0x5C is no folder separator
        {"bgm.old\\Stage1", 0, "old"},           // no extension: the name stays
        {"", 0, "old"},
    };
    for (const auto& c : kCases) {
        cString name("old");
        EXPECT_EQ(NameFromFilePath(c.pszPath, &name), c.nResult) << c.pszPath;
        EXPECT_EQ(name.Std(), c.pszName) << c.pszPath;
    }
}

TEST(DatabaseRules, SampleGraphicRangesByKind)
{
    const struct {
        int nKind, nCharaExc;
        BOOL bStart;
        int nStartMax, nNumberMax;
        BOOL bPick;
    } kCases[] = {
        {1, 5, TRUE, 19, 119, TRUE},  {4, 5, TRUE, 239, 4, FALSE}, {4, 1, TRUE, 239, 1, FALSE},
        {0, 5, FALSE, -1, 119, TRUE}, {2, 5, FALSE, -1, 119, TRUE}, {3, 5, FALSE, -1, 119, TRUE},
    };
    for (const auto& c : kCases) {
        const SAMPLERULE rule = GetSampleRule(c.nKind, c.nCharaExc);
        EXPECT_EQ(rule.bStartEnabled, c.bStart) << c.nKind;
        EXPECT_EQ(rule.nStartMax, c.nStartMax) << c.nKind;
        EXPECT_EQ(rule.nNumberMax, c.nNumberMax) << c.nKind;
        EXPECT_EQ(rule.bPickEnabled, c.bPick) << c.nKind;
    }
}

void Pump(cModelessList* pList)
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (pList->TranslateMsg(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

template <class T>
cVector<T> Named(int n, const char* pszPrefix)
{
    cVector<T> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v.At(i).m_strName.Format("%s%d", pszPrefix, i);
    return v;
}

class DatabaseWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (DatabaseWindow()) Close();
        EXPECT_TRUE(m_errors.Seen().empty());
    }
    cDatabaseSheet* Open()
    {
        OpenDatabaseWindow(nullptr, &m_list);
        Pump(&m_list);
        EXPECT_NE(DatabaseWindow(), nullptr);
        return DatabaseWindow();
    }
    void Close()
    {
        PostMessageA(DatabaseWindow()->GetHwnd(), PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        for (int i = 0; i < 100 && DatabaseWindow(); ++i) {
            PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);  // the list looks at the closed sheet
            Pump(&m_list);
        }
        EXPECT_EQ(DatabaseWindow(), nullptr);
    }
    HWND ShowTab(int nPosition)
    {
        HWND hSheet = DatabaseWindow()->GetHwnd();
        SendMessageA(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPosition), 0);
        Pump(&m_list);
        return reinterpret_cast<HWND>(SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    static void Command(HWND hPage, int nId, int nCode)
    {
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(GetDlgItem(hPage, nId)));
    }
    static std::vector<std::string> Rows(HWND hPage, int nListId)
    {
        std::vector<std::string> rows;
        HWND hList = GetDlgItem(hPage, nListId);
        const int n = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char szText[256] = "";
            SendMessageA(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szText));
            rows.push_back(szText);
        }
        return rows;
    }
    static std::string Text(HWND hPage, int nId)
    {
        char szText[256] = "";
        GetDlgItemTextA(hPage, nId, szText, sizeof(szText));
        return szText;
    }
    static std::pair<int, int> SpinRange(HWND hPage, int nSpinId)
    {
        int nMin = 0, nMax = 0;
        SendDlgItemMessageA(hPage, nSpinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin), reinterpret_cast<LPARAM>(&nMax));
        return {nMin, nMax};
    }

    SavedProjectRecords m_saved;
    cModelessList m_list;
    MessageBoxWatcher m_errors{IDOK, "エラー"};
};

TEST_F(DatabaseWindowTest, TabsAndTitle)
{
    cDatabaseSheet* pSheet = Open();
    char szTitle[64] = "";
    GetWindowTextA(pSheet->GetHwnd(), szTitle, sizeof(szTitle));
    EXPECT_STREQ(szTitle, "データベース");
    HWND hTab = reinterpret_cast<HWND>(SendMessageA(pSheet->GetHwnd(), PSM_GETTABCONTROL, 0, 0));
    std::vector<std::string> tabs;
    for (int i = 0; i < TabCtrl_GetItemCount(hTab); ++i) {
        char szText[64] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        item.cchTextMax = sizeof(szText);
        SendMessageA(hTab, TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        tabs.push_back(szText);
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"基本アニメセット", "アニメ", "キャラの専用bmp", "BGM"}));
}

// Entry 0 of a database that reserves it is not shown; rows are numbered to the digit count
// of the shown rows; the extra row ends the list; a database of entry 0 alone gains entry 1.
TEST_F(DatabaseWindowTest, RecordListsNumberTheShownRows)
{
    const std::string extra(64, '-');
    const struct {
        int nEntries;
        size_t nRows;
        const char* pszFirst;
        const char* pszLast;
    } kCases[] = {
        {12, 12, "01 b1", "11 b11"},
        {10, 10, "1 b1", "9 b9"},
        {1, 2, "1 ", "1 "},
    };
    for (const auto& c : kCases) {
        g_Database.m_vBgm = Named<cEdBgm>(c.nEntries, "b");
        if (c.nEntries == 1) g_Database.m_vBgm.At(0).m_strName.Set("");
        Open();
        const std::vector<std::string> rows = Rows(ShowTab(3), IDC_BGM_LIST);
        ASSERT_EQ(rows.size(), c.nRows) << c.nEntries;
        EXPECT_EQ(rows.front(), c.pszFirst) << c.nEntries;
        EXPECT_EQ(rows[rows.size() - 2], c.pszLast) << c.nEntries;
        EXPECT_EQ(rows.back(), extra);
        Close();
    }
    EXPECT_EQ(g_Database.m_vBgm.size(), 2u);  // padded in memory, even though cancelled

    g_Database.m_vAnimeSet = Named<cEdAnimeSet>(2, "s");  // no reserved entry: shown from 0
    Open();
    EXPECT_EQ(Rows(ShowTab(0), IDC_ANIMESET_LIST), (std::vector<std::string>{"1 s0", "2 s1", extra}));
}

TEST_F(DatabaseWindowTest, NewBeepsAtTheMaximum)
{
    g_Database.m_vBgm.resize(1000);
    Open();
    HWND hPage = ShowTab(3);
    Command(hPage, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Rows(hPage, IDC_BGM_LIST).size(), 1000u);
    Command(hPage, IDC_DB_CLEAR, BN_CLICKED);
    g_Database.m_vBgm.resize(998);
    Close();
    Open();
    hPage = ShowTab(3);
    Command(hPage, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Rows(hPage, IDC_BGM_LIST).size(), 999u);
}

TEST_F(DatabaseWindowTest, NewAnimeSetAndTheSpecialBitmapKind)
{
    g_Database.m_vBmpCharaExc.resize(5);
    Open();
    HWND hPage = ShowTab(0);
    Command(hPage, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Text(hPage, IDC_ANIMESET_INVINCIBLE), "4");
    EXPECT_EQ(Text(hPage, IDC_ANIMESET_BLOCK), "8");
    EXPECT_EQ(Text(hPage, IDC_ANIMESET_FLY), "0");
    EXPECT_EQ(Rows(hPage, IDC_ANIMESET_STATES),
              (std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}));

    SetDlgItemTextA(hPage, IDC_SAMPLE_START, "7");
    SendDlgItemMessageA(hPage, IDC_SAMPLE_KIND, CB_SETCURSEL, 4, 0);
    Command(hPage, IDC_SAMPLE_KIND, CBN_SELCHANGE);
    EXPECT_EQ(SpinRange(hPage, IDC_SAMPLE_NO_SPIN), std::make_pair(1, 4));
    EXPECT_EQ(SpinRange(hPage, IDC_SAMPLE_START_SPIN), std::make_pair(0, 239));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, IDC_SAMPLE_PICK)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_SAMPLE_START)));

    SendDlgItemMessageA(hPage, IDC_SAMPLE_KIND, CB_SETCURSEL, 0, 0);
    Command(hPage, IDC_SAMPLE_KIND, CBN_SELCHANGE);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, IDC_SAMPLE_START)));
    EXPECT_EQ(Text(hPage, IDC_SAMPLE_START), "7");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_SAMPLE_PICK)));
}

// Frames (2, 3 tenths) and (5, 1 tenth): the preview shows start + 2 for 18 ticks, start + 5
// for 6 ticks, and again; on a tab without a preview nothing advances.
TEST_F(DatabaseWindowTest, PreviewTimingStepsWithDrawPage)
{
    cEdAnime& anime = g_Database.m_vAnime.At(1);
    anime.m_vFrames.resize(2);
    anime.m_vFrames.At(0).m_nFrame = 2;
    anime.m_vFrames.At(0).m_nTime = 3;
    anime.m_vFrames.At(1).m_nFrame = 5;
    anime.m_vFrames.At(1).m_nTime = 1;
    cDatabaseSheet* pSheet = Open();
    HWND hPage = ShowTab(1);
    EXPECT_TRUE(DatabasePreviewShown());
    Command(hPage, IDC_ANIME_LIST, LBN_SELCHANGE);  // a command of the page loads its preview
    std::vector<int> values;
    for (int i = 0; i < 48; ++i) {
        pSheet->DrawPage(TRUE);
        values.push_back(g_AnimePreview.GetValue());
    }
    std::vector<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle) {
        expected.insert(expected.end(), 18, 2);
        expected.insert(expected.end(), 6, 5);
    }
    // The first value shown is the one loaded; the steps follow it.
    values.insert(values.begin(), 2);
    values.pop_back();
    EXPECT_EQ(values, expected);

    ShowTab(2);
    EXPECT_FALSE(DatabasePreviewShown());
    const int nFrame = g_AnimePreview.GetFrame();
    pSheet->DrawPage(TRUE);
    EXPECT_EQ(g_AnimePreview.GetFrame(), nFrame);
}

}  // namespace
