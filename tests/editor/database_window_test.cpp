// The database window inside the test program: the pure rules (row texts, the sample
// graphic's ranges, the name taken from a file name), and the sheet itself on the global
// databases: its tabs, the record lists' numbering and limits, a new basic anime set, the
// special-bitmap kind's ranges, the preview's timing stepped through DrawPage, the effect
// type tables of the character and screen effect pages, the effect and sword type pages'
// limits and the file-name rule of every page with a file.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "anime_set_page.h"
#include "bitmap.h"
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
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != FALSE; }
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
    EXPECT_EQ(tabs, (std::vector<std::string>{"基本アニメセット", "アニメ", "キャラの専用bmp", "ソードタイプ", "エフェクト",
                                              "キャラエフェクト", "画面エフェクト", "ピクチャー", "効果音", "BGM"}));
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
        const std::vector<std::string> rows = Rows(ShowTab(cDatabaseSheet::kTabBgm), IDC_BGM_LIST);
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
    HWND hPage = ShowTab(cDatabaseSheet::kTabBgm);
    Command(hPage, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Rows(hPage, IDC_BGM_LIST).size(), 1000u);
    Command(hPage, IDC_DB_CLEAR, BN_CLICKED);
    g_Database.m_vBgm.resize(998);
    Close();
    Open();
    hPage = ShowTab(cDatabaseSheet::kTabBgm);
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

    ShowTab(cDatabaseSheet::kTabCharaBmp);
    EXPECT_FALSE(DatabasePreviewShown());
    const int nFrame = g_AnimePreview.GetFrame();
    pSheet->DrawPage(TRUE);
    EXPECT_EQ(g_AnimePreview.GetFrame(), nFrame);
}


cEdScrEffect ScrEffect(int nType, std::initializer_list<int> params)
{
    cEdScrEffect effect;
    effect.m_nType = nType;
    std::copy(params.begin(), params.end(), effect.m_anParam);
    return effect;
}

// What the five parameter slots show: texts, labels, enables and ranges.
struct SLOTS {
    std::vector<std::string> values, labels;
    std::vector<bool> enabled;
    std::vector<std::pair<int, int>> ranges;
};
SLOTS ReadSlots(HWND hPage)
{
    static const int kEdits[] = {IDC_PARAM1, IDC_PARAM2, IDC_PARAM3, IDC_PARAM4, IDC_PARAM5};
    static const int kSpins[] = {IDC_PARAM1_SPIN, IDC_PARAM2_SPIN, IDC_PARAM3_SPIN, IDC_PARAM4_SPIN, IDC_PARAM5_SPIN};
    static const int kLabels[] = {IDC_PARAM1_LABEL, IDC_PARAM2_LABEL, IDC_PARAM3_LABEL, IDC_PARAM4_LABEL, IDC_PARAM5_LABEL};
    SLOTS slots;
    for (int k = 0; k < kEffectParamCount; ++k) {
        char szText[64] = "";
        GetDlgItemTextA(hPage, kEdits[k], szText, sizeof(szText));
        slots.values.push_back(szText);
        GetDlgItemTextA(hPage, kLabels[k], szText, sizeof(szText));
        slots.labels.push_back(szText);
        slots.enabled.push_back(IsWindowEnabled(GetDlgItem(hPage, kEdits[k])) != FALSE);
        int nMin = 0, nMax = 0;
        SendDlgItemMessageA(hPage, kSpins[k], UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin), reinterpret_cast<LPARAM>(&nMax));
        slots.ranges.push_back({nMin, nMax});
    }
    return slots;
}

// Both effect pages over the vocabulary: a real change of type presets the new type's
// defaults; focus and the list's opening and closing do not; a selected record shows its
// own values, clamped only by its own type's ranges; "新規" shows type 1.
TEST_F(DatabaseWindowTest, EffectTypesRelabelRangeAndPreset)
{
    g_Database.m_vCharaEffect.resize(2);
    g_Database.m_vCharaEffect.At(1).m_nType = 1;  // 破裂
    g_Database.m_vScrEffect = {ScrEffect(0, {}), ScrEffect(1, {10, 0, 0, 640, 0}), ScrEffect(8, {5, 3, 0, 0, 0}),
                               ScrEffect(12, {100, 1000, 5, -100, 50}), ScrEffect(8, {5, 20000, 0, 0, 0}),
                               ScrEffect(20, {1, 2, 3, 4, 5})};
    Open();
    const auto pick = [](HWND hPage, int nType) {
        SendDlgItemMessageA(hPage, IDC_EFFECT_TYPE, CB_SETCURSEL, static_cast<WPARAM>(nType - 1), 0);
        Command(hPage, IDC_EFFECT_TYPE, CBN_SELCHANGE);
    };
    const auto select = [&](HWND hPage, int nListId, int nRow) {
        SendDlgItemMessageA(hPage, nListId, LB_SETSEL, FALSE, -1);
        SendDlgItemMessageA(hPage, nListId, LB_SETSEL, TRUE, nRow);
        SendDlgItemMessageA(hPage, nListId, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), 0);
        Command(hPage, nListId, LBN_SELCHANGE);
    };
    const std::vector<bool> all(5, true);

    HWND hChara = ShowTab(cDatabaseSheet::kTabCharaEffect);
    pick(hChara, 6);  // 破裂 → 点滅
    SLOTS slots = ReadSlots(hChara);
    EXPECT_EQ(slots.values, (std::vector<std::string>{"10", "2", "0", "0", "0"}));
    EXPECT_EQ(slots.enabled, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(slots.labels, (std::vector<std::string>{"実行時間(1/10s)", "点滅間隔(1/60s)", "", "", ""}));
    EXPECT_EQ(Text(hChara, IDC_EFFECT_NOTE), "Direct3D有効時：速い\nDirect3D無効時：速い");
    for (int nCode : {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP, CBN_KILLFOCUS}) Command(hChara, IDC_EFFECT_TYPE, nCode);
    EXPECT_EQ(ReadSlots(hChara).values, slots.values);
    // The colour-change type shows the swatch in the chosen colour of the project palette.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(hChara, IDC_EFFECT_SWATCH)));
    g_BmpPalette.palette[100] = RGBQUAD{30, 60, 90, 0};
    pick(hChara, 13);
    EXPECT_EQ(ReadSlots(hChara).ranges[3], std::make_pair(16, 207));
    SetDlgItemTextA(hChara, IDC_PARAM4, "100");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(hChara, IDC_EFFECT_SWATCH)));
    HDC hdc = GetDC(GetDlgItem(hChara, IDC_EFFECT_SWATCH));
    EXPECT_EQ(GetPixel(hdc, 5, 5), RGB(90, 60, 30));
    ReleaseDC(GetDlgItem(hChara, IDC_EFFECT_SWATCH), hdc);
    Command(hChara, IDC_DB_NEW, BN_CLICKED);
    slots = ReadSlots(hChara);
    EXPECT_EQ(slots.labels, (std::vector<std::string>{"実行時間(1/10s)", "開始位置(dot)", "終了位置(dot)", "", ""}));
    EXPECT_EQ(slots.ranges[2], std::make_pair(0, 999));

    HWND hScr = ShowTab(cDatabaseSheet::kTabScrEffect);
    pick(hScr, 9);  // 移動 → 回転
    EXPECT_EQ(ReadSlots(hScr).values, (std::vector<std::string>{"10", "0", "1440", "0", "0"}));
    pick(hScr, 1);
    EXPECT_EQ(ReadSlots(hScr).values, (std::vector<std::string>{"10", "0", "0", "640", "0"}));
    EXPECT_EQ(Text(hScr, IDC_EFFECT_NOTE), "Direct3D有効時：\nDirect3D無効時：");
    select(hScr, IDC_SCREFFECT_LIST, 1);  // 点滅
    select(hScr, IDC_SCREFFECT_LIST, 2);  // レンズ: its own values, not those clamped by 点滅
    slots = ReadSlots(hScr);
    EXPECT_EQ(slots.values, (std::vector<std::string>{"100", "1000", "5", "-100", "50"}));
    EXPECT_EQ(slots.enabled, all);
    EXPECT_EQ(slots.ranges, (std::vector<std::pair<int, int>>{{1, 9999}, {0, 1500}, {0, 1500}, {-320, 320}, {-240, 240}}));
    for (int nCode : {CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}) Command(hScr, IDC_EFFECT_TYPE, nCode);
    EXPECT_EQ(ReadSlots(hScr).values, slots.values);
    select(hScr, IDC_SCREFFECT_LIST, 3);  // 点滅 beyond its range: clamped by its own type
    EXPECT_EQ(ReadSlots(hScr).values[1], "9999");
    pick(hScr, 13);
    EXPECT_EQ(Text(hScr, IDC_EFFECT_NOTE), "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ");
    // A type outside the table (a damaged file) is shown as no effect.
    select(hScr, IDC_SCREFFECT_LIST, 4);
    slots = ReadSlots(hScr);
    EXPECT_EQ(slots.enabled, std::vector<bool>(5, false));
    EXPECT_EQ(slots.labels, std::vector<std::string>(5, ""));
    EXPECT_EQ(Text(hScr, IDC_EFFECT_NOTE), "");
    Command(hScr, IDC_DB_NEW, BN_CLICKED);
    slots = ReadSlots(hScr);
    EXPECT_EQ(slots.enabled, all);
    EXPECT_EQ(slots.ranges[3], std::make_pair(-640, 640));
    EXPECT_EQ(slots.values[0], "1");  // the record's 0 shown at the minimum
}

// A new effect has a 32 x 32 cell and only the end row; sizes are clamped to the screen;
// the name follows the file only after the first command. A new sword type has one
// position; "挿入" at 99 positions opens no dialog.
TEST_F(DatabaseWindowTest, EffectAndSwordTypeLimits)
{
    cEdEffect named;
    named.m_strName.Set("keep");
    named.m_strPath.Set("bmp\\effect\\Spark.bmp");
    named.m_bSameAsFile = 1;
    g_Database.m_vEffect = {cEdEffect(), named};
    cEdSwordType full;
    full.m_vPositions.resize(99);
    g_Database.m_vSwordType = {full};
    Open();
    HWND hEffect = ShowTab(cDatabaseSheet::kTabEffect);
    EXPECT_EQ(Text(hEffect, IDC_DB_NAME), "keep");
    EXPECT_TRUE(Enabled(hEffect, IDC_DB_NAME));
    Command(hEffect, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Text(hEffect, IDC_EFFECT_WIDTH), "32");
    EXPECT_EQ(Text(hEffect, IDC_EFFECT_HEIGHT), "32");
    EXPECT_EQ(Rows(hEffect, IDC_EFFECT_FRAMES), (std::vector<std::string>{std::string(64, '-')}));
    SetDlgItemTextA(hEffect, IDC_EFFECT_WIDTH, "641");
    SetDlgItemTextA(hEffect, IDC_EFFECT_HEIGHT, "481");
    const cEdEffect& stored = static_cast<cDatabasePage<cEdEffect>*>(DatabaseWindow()->Page(cDatabaseSheet::kTabEffect))
                                  ->Work().back();
    EXPECT_EQ(stored.m_nWidth, 640);
    EXPECT_EQ(stored.m_nHeight, 480);
    Command(hEffect, IDC_EFFECT_DELETE, BN_CLICKED);  // no frame: nothing to delete

    HWND hSword = ShowTab(cDatabaseSheet::kTabSwordType);
    EXPECT_EQ(Rows(hSword, IDC_SWORD_POSITIONS).size(), 100u);
    Command(hSword, IDC_SWORD_INSERT, BN_CLICKED);  // refused with a beep, no dialog to answer
    EXPECT_EQ(Rows(hSword, IDC_SWORD_POSITIONS).size(), 100u);
    Command(hSword, IDC_DB_NEW, BN_CLICKED);
    EXPECT_EQ(Rows(hSword, IDC_SWORD_POSITIONS), (std::vector<std::string>{"前(0,0) 横0 縦0 時間1", std::string(64, '-')}));
    EXPECT_EQ(Rows(hSword, IDC_SWORD_LIST).front(), "1 ");
}

// "ファイル名と同じ" on every page with a file: the name follows each keystroke of the path
// once it has an extension, and the name edit is disabled while the box is ticked.
TEST_F(DatabaseWindowTest, NameFollowsThePathOnEveryFilePage)
{
    const struct {
        int nTab;
        int nPathId;
        const char* pszPath;
        const char* pszName;
    } kCases[] = {
        {cDatabaseSheet::kTabPicture, IDC_ENTRY_PATH, "bmp\\picture\\Title.bmp", "Title"},
        {cDatabaseSheet::kTabSound, IDC_ENTRY_PATH, "wave\\Jump.wav", "Jump"},
        {cDatabaseSheet::kTabEffect, IDC_ENTRY_PATH, "bmp\\effect\\Spark.bmp", "Spark"},
        {cDatabaseSheet::kTabSwordType, IDC_SWORD_LEFT, "bmp\\sword\\Blade.bmp", "Blade"},
        {cDatabaseSheet::kTabCharaBmp, IDC_ENTRY_PATH, "bmp\\chara_sp\\Boss01.bmp", "Boss01"},
        {cDatabaseSheet::kTabBgm, IDC_ENTRY_PATH, "bgm\\Stage1.ogg", "Stage1"},
    };
    Open();
    for (const auto& c : kCases) {
        HWND hPage = ShowTab(c.nTab);
        SetDlgItemTextA(hPage, IDC_DB_NAME, "old");
        CheckDlgButton(hPage, IDC_ENTRY_SAME_AS_FILE, BST_CHECKED);
        Command(hPage, IDC_ENTRY_SAME_AS_FILE, BN_CLICKED);
        EXPECT_FALSE(Enabled(hPage, IDC_DB_NAME)) << c.pszName;
        const std::string path = c.pszPath;
        const size_t nDot = path.rfind('.');
        SetDlgItemTextA(hPage, c.nPathId, path.substr(0, nDot).c_str());  // no extension yet
        EXPECT_EQ(Text(hPage, IDC_DB_NAME), "old") << c.pszName;
        SetDlgItemTextA(hPage, c.nPathId, path.substr(0, nDot + 2).c_str());
        EXPECT_EQ(Text(hPage, IDC_DB_NAME), c.pszName) << c.pszName;
        SetDlgItemTextA(hPage, c.nPathId, c.pszPath);
        EXPECT_EQ(Text(hPage, IDC_DB_NAME), c.pszName) << c.pszName;
        CheckDlgButton(hPage, IDC_ENTRY_SAME_AS_FILE, BST_UNCHECKED);
        Command(hPage, IDC_ENTRY_SAME_AS_FILE, BN_CLICKED);
        EXPECT_TRUE(Enabled(hPage, IDC_DB_NAME)) << c.pszName;
        EXPECT_EQ(Text(hPage, IDC_DB_NAME), c.pszName) << c.pszName;
    }
}

}  // namespace
