/*
 * Keeps the per-stage rankings: g_Ranking holds five lists of kRankPlaces entries, read and
 * written as records and drawn as a list panel or a result panel. Each list stays in rank order by
 * its m_nOrder. Insert places a result where FindPos puts it and drops the last place, so the size
 * never changes. LoadFor replaces the live ranking only after a whole file has been read;
 * otherwise it clears the ranking and sets a damaged file aside. The text helpers format values
 * for both panels: times as "mm:ss.hh" from hundredths, and numbers right-aligned by digit count.
 */
#include "ranking.h"

#include <algorithm>
#include <cstdio>

#include "actor_globals.h"
#include "blit.h"
#include "charcount.h"
#include "damaged_file.h"
#include "font.h"
#include "paths.h"
#include "pic_source.h"
#include "save_data.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_host.h"
#include "stage_pictures.h"
#include "status_window.h"
#include "system.h"

cRanking g_Ranking;

namespace {

// Files of version 180 and older held fewer item lists, and remaining HP and SP were not
// ordered larger first.
constexpr int kLastOldListVersion = 180;
// System texts: the items' labels (5 .. 9) and the hint of switching the shown item.
constexpr int kTextItemFirst = 5;
constexpr int kTextSwitchHint = 24;
constexpr int kTimeDigits = 8;  // "mm:ss.hh" counts as eight digits in the panels

cFont& PanelFont()
{
    // Both panels draw with game font 1.
    return g_pGameFonts[1];
}

// The 16 x 16 marker of Accessory.bmp at (x, y).
void DrawMarker(DDSURFACEDATA* lpDst, int x, int y)
{
    DDBltRect(lpDst, x, y, 16, 16, SysPicture(kSysPicAccessory), 16, 48, 1);
}

// Maps a ranking item to the last try's result in the save data; any index from 4 up gives SP.
int ResultValue(int nItem)
{
    const cSaveData& save = g_SaveData;
    switch (nItem) {
    case 0: return save.m_nResultScore;
    case 1: return save.m_nResultTimeLeft;
    case 2: return save.m_nResultClearTime;
    case 3: return save.m_nResultHP;
    default: return save.m_nResultSP;
    }
}

}  // namespace

void cRankEntry::RegisterFields(int)
{
    ResetFields();
    AddInt(&bRegistered);
    AddInt(&nValue);
    AddString(&strName);
}

void cRankList::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nOrder);
}

void cRankList::Read(cFileReader& file)
{
    cRecord::Read(file);
    // Entries are read after the record's own fields, in the same order Write uses.
    m_vEntries.Read(file);
}

void cRankList::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vEntries, file);
}

// Answers the first empty place, or the first entry strictly worse than nValue. For a larger-first
// list holding 500 and 300 followed by empty places, 300 answers 2, so a tie ranks below. A full
// list whose entries are all at least as good answers -1.
int cRankList::FindPos(int nValue) const
{
    for (int i = 0; i < m_vEntries.GetSize(); ++i) {
        const cRankEntry& e = m_vEntries[i];
        if (!e.bRegistered) return i;
        if (m_nOrder ? e.nValue < nValue : e.nValue > nValue) return i;
    }
    return -1;
}

void cRankList::Insert(const cString& strName, int nValue)
{
    const int nPos = FindPos(nValue);
    if (nPos < 0) return;
    cRankEntry entry;
    entry.bRegistered = 1;
    entry.strName = strName;
    entry.nValue = nValue;
    // Inserting and then popping the last entry keeps the list at its fixed size.
    m_vEntries.insert(m_vEntries.begin() + nPos, entry);
    m_vEntries.pop_back();
}

void cRankList::Normalize()
{
    cRecord::Clear();
    m_vEntries.resize(kRankPlaces);
}

void cRankList::Draw(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nMark) const
{
    if (!lpDst) return;  // no screen to draw into
    cFont& font = PanelFont();
    font.DrawWindow(lpDst, x + 1, y + 1, 270, 350);
    font.Printf(lpDst, x, y, "ランキング    %s", SystemTerm(kTextItemFirst + nKind));
    // The value column's width comes from the first place's digit count, and each value is
    // right-aligned to it. With a width of 5, the value 300 is drawn at x + 16 * (9 + 5 - 3) = x +
    // 176.
    const int nWidth = nKind == kRankClearTime ? kTimeDigits : CountDigits(m_vEntries.At(0).nValue);
    for (int i = 0; i < m_vEntries.GetSize(); ++i) {
        const cRankEntry& e = m_vEntries[i];
        if (!e.bRegistered) continue;
        const int ry = y + 16 * (i + 1);
        font.Printf(lpDst, x + 16, ry, "%d", i + 1);
        font.Printf(lpDst, x + 64, ry, "%s", e.strName.GetStr());
        if (nKind == kRankClearTime) {
            cString time;
            TimeToText(&time, e.nValue);
            font.Printf(lpDst, x + 144, ry, "%s", time.GetStr());
        } else {
            font.Printf(lpDst, x + 16 * (9 + nWidth - CountDigits(e.nValue)), ry, "%d", e.nValue);
        }
    }
    // The switch hint appears only when the current record kind ranks at least two items.
    if (RankingItemCount(g_pStageHost->RecordKind()) >= 2) {
        const char* pszHint = SystemTerm(kTextSwitchHint);
        font.Draw(lpDst, x + 136 - 8 * GetCharCount(pszHint), y + 16 * (m_vEntries.GetSize() + 1), pszHint, FALSE);
    }
    if (nMark != -1) DrawMarker(lpDst, x, y + 16 * (nMark + 1));
}

void cRanking::Read(cFileReader& file)
{
    cRecord::Read(file);
    ReadVector(m_vLists, file);
    // Newer files are kept as read. Older ones are padded to five lists, and the HP and SP lists
    // are set to larger-first.
    if (g_nReadVersion > kLastOldListVersion) return;
    m_vLists.resize(kRankLists);
    m_vLists[3].m_nOrder = 1;
    m_vLists[4].m_nOrder = 1;
}

void cRanking::Write(cFileWriter& file)
{
    cRecord::Write(file);
    WriteVector(m_vLists, file);
}

void cRanking::Clear()
{
    // Only the clear-time list, index 2, ranks smaller values higher.
    static const int kOrders[kRankLists] = {1, 1, 0, 1, 1};
    cRecord::Clear();
    cRankList list;
    list.Normalize();
    m_vLists.assign(kRankLists, list);
    for (int i = 0; i < kRankLists; ++i) m_vLists[i].m_nOrder = kOrders[i];
}

BOOL cRanking::LoadFor(int nMode, const char* pszStage)
{
    char szPath[MAX_PATH];
    cFileReader file;
    if (!MakeRankingPath(szPath, nMode, pszStage) || !file.Open(szPath)) {
        Clear();
        return FALSE;
    }
    cRanking read;
    // The file is read into a temporary, and only a Close answer of 1 counts as a whole read that
    // replaces this ranking.
    read.Read(file);
    if (file.Close() == 1) {
        *this = read;
        return TRUE;
    }
    Clear();
    SetAsideDamagedPlayerFile(szPath);
    return FALSE;
}

BOOL cRanking::SaveFor(int nMode, const char* pszStage)
{
    char szPath[MAX_PATH];
    if (!MakeRankingPath(szPath, nMode, pszStage)) return FALSE;
    return Save(szPath) ? TRUE : FALSE;
}

void cRanking::DrawList(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nMark)
{
    m_vLists.At(nKind).Draw(lpDst, x, y, nKind, nMark);
}

BOOL MakeRankingPath(char* pszOut, int nMode, const char* pszStage)
{
    // Indexed by mode 0 to 2. The stage's file-name part is joined to "rkg" with no separator.
    static const char* const kFolders[] = {"user_data\\story\\", "user_data\\challenge\\", "user_data\\free\\"};
    if (nMode < 0 || nMode > 2) return FALSE;
    const char* pszName = pszStage + FindFileNamePos(pszStage);
    char szPath[MAX_PATH];
    const int nLength = snprintf(szPath, sizeof(szPath), "%s%s%s", kFolders[nMode], pszName, "rkg");
    // A truncated or failed format leaves pszOut untouched.
    if (nLength < 0 || nLength >= MAX_PATH) return FALSE;
    lstrcpynA(pszOut, szPath, MAX_PATH);
    return TRUE;
}

BOOL IsResultItemShown(int nItem)
{
    const cVector<int>& stageOn = g_Stage.m_vnRanking;
    if (nItem < 0 || nItem >= stageOn.GetSize() || !stageOn[nItem]) return FALSE;
    // Playing a stage file directly skips the record kind's columns.
    if (g_pStageHost->IsSingleStage()) return TRUE;
    const int nKind = g_pStageHost->RecordKind();
    if (nKind < 0 || nKind >= g_System.m_vRanking.GetSize()) return FALSE;
    const cVector<BYTE>& modeOn = g_System.m_vRanking[nKind].m_vbColumns;
    return nItem < modeOn.GetSize() && modeOn[nItem] ? TRUE : FALSE;
}

void DrawStageResult(DDSURFACEDATA* lpDst, int x, int y, const cVector<int>& positions)
{
    // Both widths start at 1. The window spans 16 * (value + label + 3); a 4-character label and
    // the 8-digit time give 240.
    int nShown = 0, nLabel = 1, nValue = 1;
    for (int k = 0; k < kRankLists; ++k) {
        if (!IsResultItemShown(k)) continue;
        ++nShown;
        nLabel = std::max(nLabel, GetCharCount(SystemTerm(kTextItemFirst + k)));
        nValue = std::max(nValue, k == kRankClearTime ? kTimeDigits : CountDigits(ResultValue(k)));
    }
    // Widths are measured first. Nothing is drawn when no item is shown or there is no surface.
    if (nShown == 0 || !lpDst) return;
    cFont& font = PanelFont();
    font.DrawWindow(lpDst, x, y, 16 * (nValue + nLabel + 3), 16 * nShown);
    int nRow = 0;
    for (int k = 0; k < kRankLists; ++k) {
        if (!IsResultItemShown(k)) continue;
        const int ry = y + 16 * nRow++;
        font.Printf(lpDst, x + 16, ry, "%s", SystemTerm(kTextItemFirst + k));
        if (k == kRankClearTime) {
            cString time;
            TimeToText(&time, ResultValue(k));
            font.Printf(lpDst, x + 32 + 16 * nLabel, ry, "%s", time.GetStr());
        } else {
            font.Printf(lpDst, x + 32 + 16 * nLabel, ry, "%d", ResultValue(k));
        }
        // A position of -1, or no entry for the item, means no place was reached.
        if (k < positions.GetSize() && positions[k] != -1) DrawMarker(lpDst, x, ry);
    }
}

int RankingItemCount(int nRecordKind)
{
    if (nRecordKind < 0 || nRecordKind >= g_System.m_vRanking.GetSize()) return 0;
    int nCount = 0;
    for (BYTE b : g_System.m_vRanking[nRecordKind].m_vbColumns) nCount += b ? 1 : 0;
    return nCount;
}

void TimeToText(cString* pOut, int nTime)
{
    // 12345 hundredths are 123 s, giving "02:03.45". Minutes use IntToText's minimum of two
    // digits, so they are never cut.
    const int nSeconds = nTime / 100;
    cString minutes, seconds, hundredths;
    IntToText(&minutes, nSeconds / 60, 2, TRUE, FALSE);
    IntToText(&seconds, nSeconds % 60, 2, TRUE, FALSE);
    IntToText(&hundredths, nTime % 100, 2, TRUE, FALSE);
    pOut->Format("%s:%s.%s", minutes.GetStr(), seconds.GetStr(), hundredths.GetStr());
}

void IntToText(cString* pOut, int nValue, int nMinDigits, BOOL bZeroPad, BOOL bPlus)
{
    const int nDigits = std::max(nMinDigits, CountDigits(nValue));
    // The magnitude in 64 bits, so that the most negative value has one too.
    long long nAbs = nValue < 0 ? -static_cast<long long>(nValue) : nValue;
    std::string digits(static_cast<size_t>(nDigits), '0');
    // Digits are filled from the right until the magnitude reaches 0, so the leading positions
    // stay '0'.
    for (int i = nDigits - 1; i >= 0 && nAbs > 0; --i, nAbs /= 10) digits[static_cast<size_t>(i)] = static_cast<char>('0' + nAbs % 10);
    if (!bZeroPad) {
        // Leading zeros turn to blanks, but the last digit is kept, so IntToText(7, 3) without
        // padding gives "  7" and 0 gives "0".
        for (size_t i = 0; i + 1 < digits.size() && digits[i] == '0'; ++i) digits[i] = ' ';
    }
    const char* pszSign = nValue < 0 ? "-" : bPlus ? "+" : "";
    pOut->Format("%s%s", pszSign, digits.c_str());
}

int CountDigits(int n)
{
    int nDigits = 1;
    while ((n /= 10) != 0 && nDigits < 10) ++nDigits;
    return nDigits;
}
