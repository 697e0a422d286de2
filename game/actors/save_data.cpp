/*
 * Holds the player's saved progress. cSaveData and its stock, best and world records register
 * their fields, some only from a given file version, and read or write their vectors after those
 * fields. Read sets defaults for fields the file's version lacks. Validate clamps values against
 * the world map and system settings, both after reading and before writing. Stage play calls
 * SaveStageStart when a stage starts and RestoreStageStart after a miss or retry. StoreStock and
 * ApplyStock carry the character settings that the system flags name from one stage to the next.
 */
#include "save_data.h"

#include <algorithm>
#include <string>

#include "character.h"
#include "damaged_file.h"
#include "scene_stage.h"
#include "stage.h"
#include "stage_host.h"
#include "recordfile.h"
#include "system.h"
#include "worldmap.h"

// One header per slot, kept current by SaveSlot and LoadSlotInfos.
cVector<cSaveSlotInfo> g_SaveSlotInfo(kSaveSlotCount, cSaveSlotInfo());
const char* const g_pszChallengePath = "user_data\\challenge\\Challenge.dat";

void cSaveStock::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nHP);
    AddInt(&m_nSP);
    AddInt(&m_nTime);
    AddInt(&m_nLives);
    AddInt(&m_nBgm);
}

void cSaveStock::Read(cFileReader& file)
{
    // The character entry follows the registered fields in both Read and Write, so both must keep
    // this order.
    cRecord::Read(file);
    m_Chara.Read(file);
}

void cSaveStock::Write(cFileWriter& file)
{
    cRecord::Write(file);
    m_Chara.Write(file);
}

void cStageBest::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_nBest);
    AddString(&m_strStem);
}

void cWorldResult::RegisterFields(int)
{
    ResetFields();
    AddInt(&m_bCleared);
    AddInt(&m_nBest);
}

void cSaveData::RegisterFields(int nVersion)
{
    ResetFields();
    AddInt(&m_bStockStored);
    AddInt(&m_nMapX);
    AddInt(&m_nMapY);
    AddInt(&m_nPageSlot);
    AddInt(&m_nLap);
    AddInt(&m_nWorld);
    AddInt(&m_nStage);
    AddInt(&m_nStartLives);
    AddInt(&m_nLives);
    AddInt(&m_nScore);
    AddInt(&m_nResultScore);
    AddInt(&m_nTotalScore);
    AddInt(&m_nResultTimeLeft);
    AddInt(&m_nResultClearTime);
    // Fields are registered only from the version that has them. A version-181 file therefore has
    // no HP and SP result fields, and Read later sets those to 0.
    if (nVersion >= 182) {
        AddInt(&m_nResultHP);
        AddInt(&m_nResultSP);
    }
    AddInt(&m_bNumberedStages);
    AddInt(&m_nBgm);
    if (nVersion >= 166) AddInt(&m_bBgmLoop);
    if (nVersion >= 194) AddInt(&m_nWalkerDir);
    if (nVersion >= 190) AddInt(&m_bBackToMap);
    if (nVersion >= 191) {
        AddInt(&m_nPrevMapX);
        AddInt(&m_nPrevMapY);
    }
    AddInt(&m_nWorldsOpened);
    AddInt(&m_nSaveSlot);
    if (nVersion >= 169) AddInt(&m_bAutoSave);
    AddInt(&m_bRankingShown);
    AddInt(&m_nRankingItem);
    AddString(&m_strStageStem);
    AddString(&m_strPlayerName);
}

void cSaveData::Read(cFileReader& file)
{
    const int nVersion = g_nReadVersion;
    cRecord::Read(file);
    // The save time is stored as raw bytes, the same size in both directions.
    file.ReadBytes(&m_SaveTime, sizeof(m_SaveTime));
    ReadVector(m_vStock, file);
    ReadVector(m_vBest, file);
    ReadVector(m_vWorldResults, file);
    ReadVector(m_vWorldCleared, file);
    ReadVector(m_vCommonVars, file);
    // Fields missing from older versions get defaults: for example, a version-165 file gets a
    // looping BGM.
    if (nVersion < 166) m_bBgmLoop = 1;
    if (nVersion < 169) m_bAutoSave = 0;
    if (nVersion < 182) m_nResultHP = m_nResultSP = 0;
    if (nVersion < 190) m_bBackToMap = 0;
    if (nVersion < 191) m_nPrevMapX = m_nPrevMapY = 0;
    if (nVersion < 194) m_nWalkerDir = 0;
    Validate();
}

void cSaveData::Write(cFileWriter& file)
{
    // Validate runs before writing too, and the page slot is always written as 0.
    Validate();
    m_nPageSlot = 0;
    cRecord::Write(file);
    file.WriteBytes(&m_SaveTime, sizeof(m_SaveTime));
    WriteVector(m_vStock, file);
    WriteVector(m_vBest, file);
    WriteVector(m_vWorldResults, file);
    WriteVector(m_vWorldCleared, file);
    WriteVector(m_vCommonVars, file);
}

void cSaveData::Validate()
{
    // Map coordinates outside the current world map fall back to its start.
    if (m_nMapX < 0 || m_nMapX >= g_WorldMap.m_nWidth) m_nMapX = g_WorldMap.m_nStartX;
    if (m_nMapY < 0 || m_nMapY >= g_WorldMap.m_nHeight) m_nMapY = g_WorldMap.m_nStartY;
    // A negative world count counts as 0. The results are cut or padded to that count.
    const int nWorlds = std::max(g_System.m_nChallengeWorlds, 0);
    m_vWorldResults.resize(static_cast<size_t>(nWorlds));
    if (m_nWorldsOpened > nWorlds) m_nWorldsOpened = nWorlds;
    // The lower bound is applied last, so with no worlds at all the opened count still ends at 1.
    if (m_nWorldsOpened < 1) m_nWorldsOpened = 1;
    // -1 means no slot, and auto-save is turned off when there is no slot.
    if (m_nSaveSlot < 0 || m_nSaveSlot >= kSaveSlotCount) m_nSaveSlot = -1;
    if (m_nSaveSlot < 0) m_bAutoSave = 0;
    if (m_nRankingItem < 0 || m_nRankingItem >= kRankingItemCount) m_nRankingItem = 0;
    // These vectors are only grown to their minimum size, never shrunk.
    if (m_vCommonVars.size() < kCommonVarCount) m_vCommonVars.resize(kCommonVarCount, 0);
    if (m_vWorldCleared.size() < kWorldFlagCount) m_vWorldCleared.resize(kWorldFlagCount, 0);
}

void cSaveData::Reset()
{
    Clear();
    // A fresh save has one stock entry, world 0 cleared for play, and zeroed common variables.
    m_vStock.assign(1, cSaveStock());
    m_vWorldCleared.assign(kWorldFlagCount, 0);
    m_vWorldCleared[0] = 1;
    m_vCommonVars.assign(kCommonVarCount, 0);
    m_vBest.clear();
    m_vWorldResults.clear();
    m_nWorldsOpened = 1;
    m_nSaveSlot = -1;
    m_strPlayerName.Set("aaa");
    m_SaveTime = SYSTEMTIME();
}

void cSaveData::SetPlayerCount(int nCount)
{
    // A negative count gives an empty stock.
    m_vStock.assign(static_cast<size_t>(std::max(nCount, 0)), cSaveStock());
}

void cSaveData::StepRankingItem(int nKind, int nStep)
{
    if (nKind < 0 || nKind >= g_System.m_vRanking.GetSize()) return;
    const cVector<BYTE>& columns = g_System.m_vRanking[nKind].m_vbColumns;
    auto isOn = [&](int n) { return n < columns.GetSize() && columns[n] != 0; };
    bool bAnyOn = false;
    for (int i = 0; i < kRankingItemCount; ++i) bAnyOn = bAnyOn || isOn(i);
    // When the ranking kind enables none of the items, the stored item is left unchanged.
    if (!bAnyOn) return;
    // Modulo the five items, so that a stored item out of range cannot run away.
    const int nDir = nStep < 0 ? -1 : 1;
    auto next = [&](int n) { return ((n + nDir) % kRankingItemCount + kRankingItemCount) % kRankingItemCount; };
    // A stored value is first wrapped into range, so -1 becomes 4.
    int nItem = ((m_nRankingItem % kRankingItemCount) + kRankingItemCount) % kRankingItemCount;
    // Each of the |nStep| steps moves in the step's direction to the next enabled item, wrapping
    // around. With only items 0 and 2 on, item 0 and a step of +1 go to 2. With a step of 0 the
    // loop below only moves forward from a disabled item.
    for (int i = 0; i < (nStep < 0 ? -nStep : nStep); ++i) {
        do nItem = next(nItem);
        while (!isOn(nItem));
    }
    while (!isOn(nItem)) nItem = next(nItem);
    m_nRankingItem = nItem;
}

void cSaveData::SetStagePath(const char* pszPath)
{
    const std::string path = pszPath ? pszPath : "";
    m_bNumberedStages = 0;
    // Searches from the end for "-1". For "a-12.dat" the stem becomes "a." and the stages count as
    // numbered. Otherwise the stem is the path up to and including its last dot, or the whole path
    // when there is no dot.
    for (size_t i = path.size(); i-- > 1;) {
        if (path[i - 1] == '-' && path[i] == '1') {
            m_bNumberedStages = 1;
            m_strStageStem.Set((path.substr(0, i - 1) + ".").c_str());
            return;
        }
    }
    const size_t nDot = path.rfind('.');
    m_strStageStem.Set((nDot == std::string::npos ? path : path.substr(0, nDot + 1)).c_str());
}

void cSaveData::SaveStageStart()
{
    // A snapshot of the common variables, lives and result score, taken when the stage starts.
    m_vStartVars = m_vCommonVars;
    m_nLivesAtStart = m_nLives;
    m_nResultScoreAtStart = m_nResultScore;
}

namespace {

// Whether a miss restores the common variables: the test-play switch for a stage file played
// directly, else the switch of the record kind; on for any other kind.
bool RestoresVarsOnMiss()
{
    const cEdSystem& sys = g_System;
    // A stage file played directly uses the test-play switch whatever the record kind.
    if (g_pStageHost->IsSingleStage()) return sys.m_bTestRestoreVars != 0;
    switch (g_pStageHost->RecordKind()) {
    case 0: return sys.m_bStoryRestoreVars != 0;
    case 1: return sys.m_bChallengeRestoreVars != 0;
    case 2: return sys.m_bFreeRestoreVars != 0;
    default: return true;
    }
}

}  // namespace

int cSaveData::RestoreStageStart(BOOL bAll)
{
    // bAll also restores lives. The result score always returns to its value at stage start, and
    // that value is returned.
    if (bAll) {
        m_vCommonVars = m_vStartVars;
        m_nLives = m_nLivesAtStart;
    } else if (RestoresVarsOnMiss()) {
        m_vCommonVars = m_vStartVars;
    }
    m_nResultScore = m_nResultScoreAtStart;
    return m_nResultScore;
}

void cSaveData::RecordBest(const cString& strStem, int nScore)
{
    for (cStageBest& best : m_vBest) {
        // Stems are compared whole, so each stem has at most one entry.
        if (!(best.m_strStem == strStem)) continue;
        if (best.m_nBest < nScore) {
            // The total grows only by the improvement: a best of 300 beaten by 500 adds 200, and a
            // lower score changes nothing.
            m_nTotalScore += nScore - best.m_nBest;
            best.m_nBest = nScore;
        }
        return;
    }
    cStageBest best;
    best.m_strStem = strStem;
    best.m_nBest = nScore;
    m_vBest.push_back(best);
    // A stage seen for the first time adds its whole score to the total.
    m_nTotalScore += nScore;
}

int cSaveData::GetBest(const cString& strStem) const
{
    for (const cStageBest& best : m_vBest) {
        if (best.m_strStem == strStem) return best.m_nBest;
    }
    // An unknown stem has a best of 0.
    return 0;
}

namespace {

bool IsCarried(int nItem)
{
    const cVector<BYTE>& flags = g_System.m_vbStock;
    // A flag index past the system's list counts as not carried.
    return nItem < flags.GetSize() && flags[nItem] != 0;
}

// The carried items of a character's entry, from src to dst (flags 0 .. 21 except the stock
// values 4, 11 and 12, which each side handles itself).
void CopyCarriedEntry(const cEdChara& src, cEdChara& dst)
{
    if (IsCarried(kStockGraphic)) {
        dst.m_nGraphicSet = src.m_nGraphicSet;
        dst.m_nGraphic = src.m_nGraphic;
        dst.m_nGraphicOffset = src.m_nGraphicOffset;
    }
    if (IsCarried(kStockZ)) dst.m_nZ = src.m_nZ;
    if (IsCarried(kStockTransparent)) dst.m_bTransparent = src.m_bTransparent;
    if (IsCarried(kStockFixFacing)) dst.m_bFixFacing = src.m_bFixFacing;
    if (IsCarried(kStockFly)) dst.m_nFly = src.m_nFly;
    if (IsCarried(kStockInvincible)) dst.m_nInvincible = src.m_nInvincible;
    if (IsCarried(kStockScale)) dst.m_nScale = src.m_nScale;
    if (IsCarried(kStockScrollSync)) dst.m_bScrollSync = src.m_bScrollSync;
    if (IsCarried(kStockSight)) {
        dst.m_nSightShape = src.m_nSightShape;
        dst.m_nSightRange = src.m_nSightRange;
    }
    if (IsCarried(kStockMaxHP)) dst.m_nHp = src.m_nHp;
    if (IsCarried(kStockMaxSP)) dst.m_nSp = src.m_nSp;
    if (IsCarried(kStockBodyRange)) dst.m_nBodyHitRange = src.m_nBodyHitRange;
    if (IsCarried(kStockBodyPower)) dst.m_nBodyPower = src.m_nBodyPower;
    if (IsCarried(kStockBodyImpact)) dst.m_nBodyImpact = src.m_nBodyImpact;
    if (IsCarried(kStockDefense)) dst.m_nDefense = src.m_nDefense;
    if (IsCarried(kStockImpactResist)) dst.m_nImpactResist = src.m_nImpactResist;
    if (IsCarried(kStockStopEase)) dst.m_nStopEase = src.m_nStopEase;
    if (IsCarried(kStockFlows)) dst.m_vFlow = src.m_vFlow;
}

}  // namespace

void cSaveData::StoreStock(int nPlayer, const cChara& chara, int nHP, int nSP, short nEffect, int nTime, int nLives,
                           int nBgm)
{
    // Marks the stock as stored; ApplyStock and GetStockHpSp do nothing until this is set.
    m_bStockStored = 1;
    cSaveStock& stock = m_vStock.At(nPlayer);
    CopyCarriedEntry(chara.m_Entry, stock.m_Chara);
    if (IsCarried(kStockAnimeSet)) stock.m_Chara.m_nAnimeSet = chara.m_Entry.m_nAnimeSet;
    if (IsCarried(kStockEffect)) stock.m_Chara.m_nStartEffect = nEffect;
    if (IsCarried(kStockHP)) stock.m_nHP = nHP;
    if (IsCarried(kStockSP)) stock.m_nSP = nSP;
    if (IsCarried(kStockTime)) stock.m_nTime = nTime;
    if (IsCarried(kStockLives)) stock.m_nLives = nLives;
    if (IsCarried(kStockBgm)) stock.m_nBgm = nBgm;
}

void cSaveData::ApplyStock(int nPlayer, cChara& chara)
{
    if (!m_bStockStored) return;
    const cSaveStock& stock = m_vStock.At(nPlayer);
    CopyCarriedEntry(stock.m_Chara, chara.m_Entry);
    // A carried graphic of 0 becomes 1.
    if (IsCarried(kStockGraphic) && chara.m_Entry.m_nGraphic == 0) chara.m_Entry.m_nGraphic = 1;
    if (IsCarried(kStockAnimeSet) && chara.m_Entry.m_nAnimeSet != stock.m_Chara.m_nAnimeSet)
        chara.m_Entry.m_nAnimeSet = stock.m_Chara.m_nAnimeSet;
    if (IsCarried(kStockEffect)) chara.m_Entry.m_nStartEffect = stock.m_Chara.m_nStartEffect;
    if (IsCarried(kStockHP)) chara.m_nHP = stock.m_nHP;
    if (IsCarried(kStockSP)) chara.m_nSP = stock.m_nSP;
    // Carried time and BGM are written into the running stage, and lives into the save itself.
    if (IsCarried(kStockTime)) g_Stage.m_nTimeLimit = stock.m_nTime;
    if (IsCarried(kStockLives)) m_nLives = stock.m_nLives;
    if (IsCarried(kStockBgm)) g_Stage.m_nBgm = stock.m_nBgm;
}

void cSaveData::GetStockHpSp(int nPlayer, int* pnHP, int* pnSP) const
{
    // Each output is left untouched when nothing was stored or its value is not carried.
    if (!m_bStockStored) return;
    const cSaveStock& stock = m_vStock.At(nPlayer);
    if (IsCarried(kStockHP)) *pnHP = stock.m_nHP;
    if (IsCarried(kStockSP)) *pnSP = stock.m_nSP;
}

void cSaveData::NextRound()
{
    ++m_nLap;
    // Every world's cleared flag is cleared for the new lap, and the walker returns to the map
    // start.
    std::fill(m_vWorldCleared.begin(), m_vWorldCleared.end(), 0);
    m_nMapX = g_WorldMap.m_nStartX;
    m_nMapY = g_WorldMap.m_nStartY;
}

void cSaveData::ApplyLivesRule(int nGameMode)
{
    // In a mode with infinite lives both the start and current lives take the marker. Otherwise a
    // marker left over from such a mode is replaced by the mode's own lives.
    if (g_System.m_vbInfiniteLives.At(nGameMode)) {
        m_nStartLives = m_nLives = kInfiniteLives;
    } else if (m_nLives == kInfiniteLives) {
        m_nLives = g_System.m_vnLives.At(nGameMode);
    }
}

eSaveLoad cSaveData::ReadFile(const char* pszPath, cSaveData* pOut)
{
    cFileReader file;
    // A file that cannot be opened gives kSaveMissing.
    if (!file.Open(pszPath)) return kSaveMissing;
    cSaveData temp;
    temp.Read(file);
    // The file is read into a temporary copy. pOut is replaced only when Close reports a whole
    // read, so a damaged file leaves it as it was.
    const bool bWhole = file.Close() == 1;
    if (bWhole) *pOut = temp;
    return bWhole ? kSaveLoaded : kSaveDamaged;
}

eSaveLoad cSaveData::ReadPlayerFile(const char* pszPath, cSaveData* pOut)
{
    const eSaveLoad result = ReadFile(pszPath, pOut);
    // A damaged player file is set aside; this happens during slot listing too.
    if (result == kSaveDamaged) SetAsideDamagedPlayerFile(pszPath);
    return result;
}

int cSaveData::SaveSlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSaveSlotCount) return 0;
    // The previous time is restored if saving fails, so the memory matches what is on disk.
    const SYSTEMTIME previous = m_SaveTime;
    GetLocalTime(&m_SaveTime);
    if (!Save(MakeStoryPath(nSlot).GetStr())) {
        m_SaveTime = previous;
        return 0;
    }
    // The slot header changes only after a successful save.
    cSaveSlotInfo& header = g_SaveSlotInfo.At(nSlot);
    header.m_bValid = 1;
    header.m_Time = m_SaveTime;
    return 1;
}

eSaveLoad cSaveData::LoadSlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSaveSlotCount) return kSaveMissing;
    const eSaveLoad result = ReadPlayerFile(MakeStoryPath(nSlot).GetStr(), this);
    // Game mode 0 is used for story slots; LoadChallenge uses 1.
    if (result == kSaveLoaded) ApplyLivesRule(0);
    return result;
}

eSaveLoad cSaveData::LoadChallenge()
{
    const eSaveLoad result = ReadPlayerFile(g_pszChallengePath, this);
    if (result == kSaveLoaded) ApplyLivesRule(1);
    return result;
}

cString cSaveSlotInfo::PrintDate() const
{
    cString text;
    // An invalid slot gives an empty text; a valid one gives year/month/day and hours:minutes
    // followed by a newline.
    if (m_bValid) {
        text.Format("%04d/%02d/%02d %02d:%02d\n", m_Time.wYear, m_Time.wMonth, m_Time.wDay, m_Time.wHour,
                    m_Time.wMinute);
    }
    return text;
}

cString MakeStoryPath(int nSlot)
{
    cString path;
    // Slot 0 becomes "user_data\\story\\Story01.dat".
    path.Format("%s%02d.dat", "user_data\\story\\Story", nSlot + 1);
    return path;
}

void LoadSlotInfos(cVector<cSaveSlotInfo>& headers)
{
    headers.resize(kSaveSlotCount);
    cSaveData read;
    for (int i = 0; i < kSaveSlotCount; ++i) {
        cSaveSlotInfo& header = headers[static_cast<size_t>(i)];
        // Each header is reset first, so a missing or damaged file leaves its slot marked invalid.
        header = cSaveSlotInfo();
        if (cSaveData::ReadPlayerFile(MakeStoryPath(i).GetStr(), &read) != kSaveLoaded) continue;
        header.m_bValid = 1;
        header.m_Time = read.m_SaveTime;
    }
}
