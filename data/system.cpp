/*
 * Reads and writes the System record and brings files of older versions up to the current layout.
 * RegisterFields lists the scalar fields for a given version, and cRecord::Read/Write handle those
 * first; each Read and Write then handles the lists in one fixed order that the two must share.
 * Read checks g_nReadVersion to skip what older files lack, runs Upgrade for files before 410,
 * pads short lists from a default record and then clamps the BGM choices. Write always writes
 * every list, so a saved file has the current layout whatever version it was read from.
 */
#include "system.h"

#include "database.h"

// The one System record the program works on; its constructor fills it with a new project's
// defaults.
cEdSystem g_System;

// The order of the Add calls is the order of the values in the file; a field added in a later
// version is registered only when nVersion reaches it.
void cEdSysStatusItem::RegisterFields(int nVersion)
{
    ResetFields();
    AddInt(&m_bShow);
    AddInt(&m_bSymbol);
    AddString(&m_strCaption);
    AddInt(&m_nDigits);
    if (nVersion >= 204) AddInt(&m_bShowNumber);
}

void cEdSysStatusItem::Read(cFileReader& file)
{
    cRecord::Read(file);
    // Files before 204 hold no m_bShowNumber, so it is set to 1 after the read.
    if (g_nReadVersion < 204) m_bShowNumber = 1;
}

void cEdSysMenuItem::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_bShow);
    AddString(&m_strCaption);
}

// Every ranking starts with kRankingColumnCount column flags, all 0.
cEdSysRanking::cEdSysRanking() : m_bOn(0), m_vbColumns(kRankingColumnCount, 0) {}

void cEdSysRanking::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_bOn);
}

// The column flags follow the registered fields in the file; Write keeps the same order, so the
// two must change together.
void cEdSysRanking::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_vbColumns.Read(file);
}

void cEdSysRanking::Write(cFileWriter& file)
{
    cRecord::Write(file);
    m_vbColumns.Write(file);
}

void cEdSysIniItem::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nKind);
    AddString(&m_strKey);
    AddInt(&m_nDefault);
    AddString(&m_strDefault);
}

// Only the key, the kind and the number are set; m_strDefault keeps its value. SetText likewise
// leaves m_nDefault.
void cEdSysIniItem::SetNumber(const char* pszKey, int nNumber)
{
    m_strKey = pszKey;
    m_nKind = 0;
    m_nDefault = nNumber;
}

void cEdSysIniItem::SetText(const char* pszKey, const char* pszText)
{
    m_strKey = pszKey;
    m_nKind = 1;
    m_strDefault = pszText;
}

void cEdSystem::RegisterFields(int nVersion)
{
    ResetFields();
    AddString(&m_strTitle);
    if (nVersion >= 185) AddInt(&m_b1UpOnClear);
    AddInt(&m_nScorePer1Up);
    AddInt(&m_bHidePlacedOnPause);
    AddInt(&m_bSymbolImages);
    if (nVersion >= 205) AddInt(&m_nFont);
    if (nVersion >= 170) AddInt(&m_bEvenCharSpacing);
    if (nVersion >= 113) AddInt(&m_bTestFlowsAlways);
    if (nVersion >= 184) AddInt(&m_bReplayKeys);
    if (nVersion >= 157) AddInt(&m_bTitleImage);
    AddInt(&m_bStoryShareLives);
    if (nVersion >= 191) {
        AddInt(&m_bStoryMapOnDeath);
        AddInt(&m_bStoryLivesOnMap);
    }
    AddInt(&m_nChallengeWorlds);
    AddInt(&m_bChallengeAllWorlds);
    if (nVersion >= 167) {
        AddInt(&m_bStoryHiScore);
        AddInt(&m_bStoryTotalScore);
    }
    if (nVersion >= 188) AddInt(&m_bStoryRestoreVars);
    if (nVersion >= 224) AddInt(&m_bStoryRetry);
    if (nVersion >= 167) {
        AddInt(&m_bChallengeHiScore);
        AddInt(&m_bChallengeTotalScore);
    }
    if (nVersion >= 188) AddInt(&m_bChallengeRestoreVars);
    if (nVersion >= 224) AddInt(&m_bChallengeRetry);
    if (nVersion >= 188) AddInt(&m_bFreeRestoreVars);
    if (nVersion >= 192) AddInt(&m_bTestRestoreVars);
    if (nVersion >= 187) {
        AddInt(&m_nBmpColorDepth);
        AddByte(&m_byTransR);
        AddByte(&m_byTransG);
        AddByte(&m_byTransB);
    }
    if (nVersion >= 214) AddInt(&m_bCompatAutoScroll);
    // Files from 221 to 259 carry one value here that is read into g_nDummyInt and dropped;
    // version 260 has neither this value nor m_bCompatFlyingGiant.
    if (nVersion >= 221 && nVersion < 260) AddInt(&g_nDummyInt);
    if (nVersion >= 261) AddInt(&m_bCompatFlyingGiant);
    if (nVersion >= 272) AddInt(&m_bDeathEffectByCommand);
    if (nVersion >= 287) AddInt(&m_bInvincibleEffect);
    if (nVersion >= 289) AddInt(&m_bColorAnimation);
}

void cEdSystem::Read(cFileReader& file)
{
    cRecord::Read(file);
    m_vbStock.Read(file);
    ReadVector(m_vStatus, file);
    m_vnLives.Read(file);
    // Lists missing from older files are skipped here and filled later by Upgrade or
    // PadListsToTheirSizes: infinite lives before 191, rankings before 186, BGM loop flags before
    // 202.
    if (g_nReadVersion >= 191) m_vbInfiniteLives.Read(file);
    if (g_nReadVersion >= 186) ReadVector(m_vRanking, file);
    m_vstrTerms.Read(file);
    m_vstrSE.Read(file);
    m_vnBgm.Read(file);
    if (g_nReadVersion >= 202) m_vbBgmLoop.Read(file);
    ReadVector(m_vTitleMenu, file);
    ReadVector(m_vMapMenu, file);
    ReadVector(m_vOptionMenu, file);
    ReadVector(m_vIni, file);
    // Upgrade runs before the padding, so its inserts act on the lists as they were read, and
    // padding then fills whatever is still short.
    if (g_nReadVersion < 410) Upgrade();
    PadListsToTheirSizes();
    CheckBgm();
}

void cEdSystem::Write(cFileWriter& file)
{
    // Clamped before writing, so no BGM index beyond the current Bgm database is stored.
    CheckBgm();
    cRecord::Write(file);
    m_vbStock.Write(file);
    WriteVector(m_vStatus, file);
    m_vnLives.Write(file);
    m_vbInfiniteLives.Write(file);
    WriteVector(m_vRanking, file);
    m_vstrTerms.Write(file);
    m_vstrSE.Write(file);
    m_vnBgm.Write(file);
    m_vbBgmLoop.Write(file);
    WriteVector(m_vTitleMenu, file);
    WriteVector(m_vMapMenu, file);
    WriteVector(m_vOptionMenu, file);
    WriteVector(m_vIni, file);
}

void cEdSystem::CheckBgm()
{
    // Comparing as unsigned also catches negative values: -1 becomes 0xFFFFFFFF, which is at least
    // the count, so it becomes 0. With an empty Bgm database every entry becomes 0.
    const unsigned nBgmCount = static_cast<unsigned>(g_Database.m_vBgm.size());
    for (int& nBgm : m_vnBgm) {
        if (static_cast<unsigned>(nBgm) >= nBgmCount) nBgm = 0;
    }
}

namespace {

// The list keeps its size: entries from k on move up by one (the last is dropped) and entry
// k takes the value.
template <class T>
void InsertAt(cVector<T>& v, size_t k, T value)
{
    // A position at or past the end changes nothing. Example: {a, b, c, d} with k = 1 and x gives
    // {a, x, b, c}.
    if (k >= v.size()) return;
    for (size_t i = v.size() - 1; i > k; --i) v[i] = v[i - 1];
    v[k] = value;
}

// Lists that a damaged file left short get the missing entries of a new record.
template <class T>
void PadFrom(cVector<T>& v, const cVector<T>& defaults)
{
    // Only adds entries; a list already as long as the defaults, or longer, is left as it is.
    for (size_t i = v.size(); i < defaults.size(); ++i) v.push_back(defaults[i]);
}

}  // namespace

// Steps run in ascending version order, and a later step's positions assume the earlier steps have
// run. Each step that inserts first resizes the list to its current count, so the inserted entry
// pushes the later ones up and the last one drops off.
void cEdSystem::Upgrade()
{
    const int v = g_nReadVersion;
    if (v < 113) m_bTestFlowsAlways = 0;
    if (v < 157) m_bTitleImage = 0;
    if (v < 167) m_bStoryHiScore = m_bStoryTotalScore = m_bChallengeHiScore = m_bChallengeTotalScore = 1;
    if (v < 168) {
        m_vbStock.resize(kStockCount);
        InsertAt<BYTE>(m_vbStock, 16, 1);
    }
    if (v < 169) {
        m_vMapMenu.resize(kMapMenuCount);
        cEdSysMenuItem autoSave;
        autoSave.m_strCaption = "オートセーブ";
        InsertAt(m_vMapMenu, 1, autoSave);
        m_vstrTerms.resize(kTermCount);
        // The three texts are inserted at 12 in reverse, so they end at 12, 13 and 14 in the order
        // ON, OFF, message; the two inserts of the 181 step at 8 and 9 then move them to 14, 15
        // and 16, where g_apszTermDefaults has them.
        InsertAt(m_vstrTerms, 12, cString("保存先が不明です！一度は「セーブ」して下さい！"));
        InsertAt(m_vstrTerms, 12, cString("オートセーブＯＦＦ"));
        InsertAt(m_vstrTerms, 12, cString("オートセーブＯＮ"));
    }
    if (v < 170) m_bEvenCharSpacing = 0;
    if (v < 181) {
        for (size_t i = 0; i < kModeCount && i < m_vRanking.size(); ++i) {
            cVector<BYTE>& columns = m_vRanking[i].m_vbColumns;
            columns.resize(kRankingColumnCount);
            // Columns 3 and 4 (HP left and SP left) did not exist before 181 and start off.
            columns[3] = columns[4] = 0;
        }
        m_vstrTerms.resize(kTermCount);
        InsertAt(m_vstrTerms, 8, cString("残りHP"));
        InsertAt(m_vstrTerms, 9, cString("残りSP"));
    }
    if (v < 184) m_bReplayKeys = 1;
    if (v < 185) m_b1UpOnClear = 1;
    if (v < 187) {
        m_nBmpColorDepth = 0;
        m_byTransR = 0;
        m_byTransG = 177;
        m_byTransB = 0;
    }
    if (v < 188) m_bStoryRestoreVars = m_bChallengeRestoreVars = m_bFreeRestoreVars = 1;
    if (v < 191) {
        m_vbInfiniteLives.assign({0, 0, 0, 1});
        m_bStoryMapOnDeath = 0;
        m_bStoryLivesOnMap = 0;
    }
    if (v < 192) m_bTestRestoreVars = 1;
    if (v < 193) {
        m_vstrTerms.resize(kTermCount);
        InsertAt(m_vstrTerms, 22, cString("リトライ"));
        InsertAt(m_vstrTerms, 23, cString("マップへ戻る"));
    }
    if (v < 201) {
        m_vbStock.resize(kStockCount);
        InsertAt<BYTE>(m_vbStock, 14, 0);
    }
    if (v < 202) m_vbBgmLoop.assign(kSystemBgmCount, 1);
    if (v < 205) m_nFont = kDefaultFont;
    if (v < 210) {
        m_vbStock.resize(kStockCount);
        InsertAt<BYTE>(m_vbStock, 9, 0);
    }
    if (v < 214) m_bCompatAutoScroll = 1;
    if (v < 224) m_bStoryRetry = m_bChallengeRetry = 0;
    if (v < 261) m_bCompatFlyingGiant = 1;
    if (v < 272) m_bDeathEffectByCommand = 0;
    if (v < 286) {
        m_vIni.resize(kIniItemCount);
        // Copying entry 0 into position 0 shifts every old entry up by one; position 0 is then
        // overwritten with the Direct3D item. The old entry 2 is now entry 3, and a default of 3
        // or more there becomes 2.
        InsertAt(m_vIni, 0, m_vIni[0]);
        m_vIni[0].SetNumber("Direct3D", 1);
        if (m_vIni[3].m_nDefault >= 3) m_vIni[3].m_nDefault = 2;
    }
    if (v < 287) m_bInvincibleEffect = 1;
    // Colour animation starts on only for files whose colour depth is 0.
    if (v < 289) m_bColorAnimation = m_nBmpColorDepth == 0 ? 1 : 0;
}

// The default record is built here, so lists cut short take their missing tail from a new
// project's values; each ranking's column list is also padded with 0 flags up to
// kRankingColumnCount.
void cEdSystem::PadListsToTheirSizes()
{
    const cEdSystem defaults;
    PadFrom(m_vbStock, defaults.m_vbStock);
    PadFrom(m_vStatus, defaults.m_vStatus);
    PadFrom(m_vnLives, defaults.m_vnLives);
    PadFrom(m_vbInfiniteLives, defaults.m_vbInfiniteLives);
    PadFrom(m_vRanking, defaults.m_vRanking);
    for (cEdSysRanking& ranking : m_vRanking) {
        if (ranking.m_vbColumns.size() < kRankingColumnCount) ranking.m_vbColumns.resize(kRankingColumnCount, 0);
    }
    PadFrom(m_vstrTerms, defaults.m_vstrTerms);
    PadFrom(m_vstrSE, defaults.m_vstrSE);
    PadFrom(m_vnBgm, defaults.m_vnBgm);
    PadFrom(m_vbBgmLoop, defaults.m_vbBgmLoop);
    PadFrom(m_vTitleMenu, defaults.m_vTitleMenu);
    PadFrom(m_vMapMenu, defaults.m_vMapMenu);
    PadFrom(m_vOptionMenu, defaults.m_vOptionMenu);
    PadFrom(m_vIni, defaults.m_vIni);
}
