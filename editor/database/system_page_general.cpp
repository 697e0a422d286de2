// Pages 1 (title, switches, font) and 2 (play modes and rankings).
#include "system_ids.h"
#include "system_pages.h"

#include "comboitems.h"
#include "system.h"

namespace {

// Size in pixels of the font sample's bitmap; the constructor gives it to the bitmap control and
// Paint copies exactly this rectangle to the window.
constexpr int kSampleWidth = 430;
constexpr int kSampleHeight = 19;
// Mixes Latin letters, kana and kanji so the sample shows whether the chosen font draws
// double-byte text; Paint passes sizeof minus 1 bytes, the text without its terminating zero.
const char kFontSample[] = "abc ABC あいう 剣弾魔龍";

struct CheckRow {
    WORD wId;
    int* pValue;
};

// Page 2's three modes: lives edit and spin, "∞", and the ranking boxes (ON, then the five
// columns in the ranking's order).
struct ModeRow {
    WORD wLives, wLivesSpin, wInfinite;
    // Index 0 is the ranking's ON box and column c sits at 1 + c.
    WORD awRanking[1 + kRankingColumnCount];
};
// Row m binds index m of the lives, infinite-lives and ranking vectors; Rule walks the same rows.
const ModeRow kModes[3] = {
    {1321, 1322, 1327, {1325, 1326, 1323, 1324, 1350, 1351}},
    {1330, 1331, 1328, {1335, 1332, 1333, 1334, 1352, 1353}},
    {1337, 1338, 1344, {1342, 1339, 1340, 1341, 1354, 1355}},
};

}  // namespace

cSystemPage1::cSystemPage1(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE1, pParent, pList, TRUE)
{
    cEdSystem& s = g_System;
    // The table is a member so it outlives the combo box, as cCtrlCombo requires; MakeTextTable
    // keeps the empty end mark that the combo box's fill stops at.
    MakeTextTable(m_vFontNames, g_apszFontNames);
    BindString(1317, &s.m_strTitle, 30, TRUE);
    BindComboTable(IDC_SYS_FONT, &s.m_nFont, m_vFontNames);
    BindInt(IDC_SYS_SCORE_PER_1UP, 1328, &s.m_nScorePer1Up, 1, 999999);
    const CheckRow checks[] = {
        {1318, &s.m_bHidePlacedOnPause}, {1319, &s.m_bSymbolImages},      {1349, &s.m_bEvenCharSpacing},
        {1360, &s.m_bDeathEffectByCommand}, {IDC_SYS_1UP_ON_CLEAR, &s.m_b1UpOnClear}, {1344, &s.m_bTestFlowsAlways},
        {1356, &s.m_bReplayKeys},        {1358, &s.m_bCompatAutoScroll},  {1359, &s.m_bCompatFlyingGiant},
        {1361, &s.m_bInvincibleEffect},  {1362, &s.m_bColorAnimation},
    };
    for (const CheckRow& row : checks) BindCheck(row.wId, row.pValue);
    // One bitmap control for the font sample; Paint returns while this vector is empty.
    m_vBitmap.resize(1);
    m_vBitmap.At(0).m_Param.Set(IDC_SYS_FONT_SAMPLE, kSampleWidth, kSampleHeight);
}

void cSystemPage1::Rule()
{
    // Reads the checkbox, not the record, so the edit follows a click before it is applied.
    EnableItem(IDC_SYS_SCORE_PER_1UP, IsChecked(IDC_SYS_1UP_ON_CLEAR));
}

void cSystemPage1::Paint()
{
    if (m_vBitmap.empty()) return;
    cCtrlBitmap& sample = m_vBitmap.At(0).m_Ctrl;
    // Nothing is drawn unless both the work surface and the window have a device context.
    if (!sample.GetWork().GetDC() || !sample.GetWnd().GetDC()) return;
    // The font comes from the combo box's current selection, not m_nFont, so an unapplied choice
    // shows at once.
    const int nFont = static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_SYS_FONT, CB_GETCURSEL, 0, 0));
    HDC hDC = sample.GetWork().GetDC();
    sample.GetWork().Fill(RGB(0, 0, 0));
    // Height 0 leaves the height to the font mapper; width 16 and the Shift-JIS character set
    // serve the kana and kanji.
    HFONT hFont = CreateFontA(0, 16, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, GetFontName(nFont));
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, RGB(255, 255, 255));
    TextOutA(hDC, 0, 1, kFontSample, static_cast<int>(sizeof(kFontSample) - 1));
    // The old object goes back before the font is deleted, since GDI must not delete a font still
    // selected into a device context.
    SelectObject(hDC, hOld);
    DeleteObject(hFont);
    BitBlt(sample.GetWnd().GetDC(), 0, 0, kSampleWidth, kSampleHeight, hDC, 0, 0, SRCCOPY);
}

cSystemPage2::cSystemPage2(cDlg* pParent, cModelessList* pList) : cSystemPage(IDD_SYSTEM_PAGE2, pParent, pList, FALSE)
{
    cEdSystem& s = g_System;
    for (int m = 0; m < 3; ++m) {
        const ModeRow& row = kModes[m];
        BindInt(row.wLives, row.wLivesSpin, &s.m_vnLives.At(m), 1, 99);
        BindCheck(row.wInfinite, &s.m_vbInfiniteLives.At(m));
        cEdSysRanking& ranking = s.m_vRanking.At(m);
        BindCheck(row.awRanking[0], &ranking.m_bOn);
        for (int c = 0; c < kRankingColumnCount; ++c) BindCheck(row.awRanking[1 + c], &ranking.m_vbColumns.At(c));
    }
    BindInt(1336, 1343, &s.m_nChallengeWorlds, 1, 99);
    const CheckRow checks[] = {
        {IDC_SYS_SHARE_LIVES, &s.m_bStoryShareLives}, {IDC_SYS_MAP_ON_DEATH, &s.m_bStoryMapOnDeath},
        {IDC_SYS_LIVES_ON_MAP, &s.m_bStoryLivesOnMap}, {1345, &s.m_bStoryHiScore},
        {1346, &s.m_bStoryTotalScore},                {1349, &s.m_bStoryRestoreVars},
        {1361, &s.m_bStoryRetry},                     {1329, &s.m_bChallengeAllWorlds},
        {1347, &s.m_bChallengeHiScore},               {1348, &s.m_bChallengeTotalScore},
        {1357, &s.m_bChallengeRestoreVars},           {1362, &s.m_bChallengeRetry},
        {1359, &s.m_bFreeRestoreVars},                {1360, &s.m_bTestRestoreVars},
    };
    for (const CheckRow& row : checks) BindCheck(row.wId, row.pValue);
}

void cSystemPage2::Rule()
{
    for (const ModeRow& row : kModes) {
        // The lives edit is disabled while its ∞ box is checked, and a mode's ranking columns are
        // enabled only while its ON box is checked.
        EnableItem(row.wLives, !IsChecked(row.wInfinite));
        const BOOL bRanking = IsChecked(row.awRanking[0]);
        for (int c = 0; c < kRankingColumnCount; ++c) EnableItem(row.awRanking[1 + c], bRanking);
    }
    const BOOL bShared = IsChecked(IDC_SYS_SHARE_LIVES);
    for (WORD wId : {static_cast<WORD>(IDC_SYS_MAP_ON_DEATH), static_cast<WORD>(IDC_SYS_LIVES_ON_MAP)}) {
        EnableItem(wId, bShared);
        // Without shared lives the two story boxes are unchecked as well as disabled, so the next
        // Apply stores FALSE into both fields.
        if (!bShared) SetChecked(wId, FALSE);
    }
}
