#include "save_data.h"

#include <algorithm>

#include "recordfile.h"
#include "system.h"
#include "worldmap.h"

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

void cSaveStock::Read(FILE* fp)
{
    cRecord::Read(fp);
    m_Chara.Read(fp);
}

void cSaveStock::Write(FILE* fp)
{
    cRecord::Write(fp);
    m_Chara.Write(fp);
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

void cSaveData::Read(FILE* fp)
{
    const int nVersion = g_nReadVersion;
    cRecord::Read(fp);
    ReadFileBytes(fp, &m_SaveTime, sizeof(m_SaveTime));
    ReadVector(m_vStock, fp);
    ReadVector(m_vBest, fp);
    ReadVector(m_vWorldResults, fp);
    ReadVector(m_vWorldCleared, fp);
    ReadVector(m_vCommonVars, fp);
    if (nVersion < 166) m_bBgmLoop = 1;
    if (nVersion < 169) m_bAutoSave = 0;
    if (nVersion < 182) m_nResultHP = m_nResultSP = 0;
    if (nVersion < 190) m_bBackToMap = 0;
    if (nVersion < 191) m_nPrevMapX = m_nPrevMapY = 0;
    if (nVersion < 194) m_nWalkerDir = 0;
    Validate();
}

void cSaveData::Write(FILE* fp)
{
    Validate();
    m_nPageSlot = 0;
    cRecord::Write(fp);
    WriteFileBytes(fp, &m_SaveTime, sizeof(m_SaveTime));
    WriteVector(m_vStock, fp);
    WriteVector(m_vBest, fp);
    WriteVector(m_vWorldResults, fp);
    WriteVector(m_vWorldCleared, fp);
    WriteVector(m_vCommonVars, fp);
}

void cSaveData::Validate()
{
    if (m_nMapX < 0 || m_nMapX >= g_WorldMap.m_nWidth) m_nMapX = g_WorldMap.m_nStartX;
    if (m_nMapY < 0 || m_nMapY >= g_WorldMap.m_nHeight) m_nMapY = g_WorldMap.m_nStartY;
    const int nWorlds = std::max(g_System.m_nChallengeWorlds, 0);
    m_vWorldResults.resize(static_cast<size_t>(nWorlds));
    if (m_nWorldsOpened > nWorlds) m_nWorldsOpened = nWorlds;
    if (m_nWorldsOpened < 1) m_nWorldsOpened = 1;
    if (m_nSaveSlot < 0 || m_nSaveSlot >= kSaveSlotCount) m_nSaveSlot = -1;
    if (m_nSaveSlot < 0) m_bAutoSave = 0;
    if (m_nRankingItem < 0 || m_nRankingItem >= kRankingItemCount) m_nRankingItem = 0;
    if (m_vCommonVars.size() < kCommonVarCount) m_vCommonVars.resize(kCommonVarCount, 0);
    if (m_vWorldCleared.size() < kWorldFlagCount) m_vWorldCleared.resize(kWorldFlagCount, 0);
}

void cSaveData::Reset()
{
    Clear();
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
    m_vStock.assign(static_cast<size_t>(std::max(nCount, 0)), cSaveStock());
}

void cSaveData::StepRankingItem(int nKind, int nStep)
{
    if (nKind < 0 || nKind >= g_System.m_vRanking.GetSize()) return;
    const cVector<BYTE>& on = g_System.m_vRanking[nKind].m_vbColumns;
    const int nItems = on.GetSize();
    int nOn = 0;
    for (BYTE b : on) nOn += b ? 1 : 0;
    if (nOn == 0) return;
    const int nDir = nStep < 0 ? -1 : 1;
    auto next = [&](int n) { return (n + nDir + nItems) % nItems; };
    int nItem = m_nRankingItem >= 0 && m_nRankingItem < nItems ? m_nRankingItem : 0;
    for (int i = 0; i < (nStep < 0 ? -nStep : nStep); ++i) {
        do nItem = next(nItem);
        while (!on[nItem]);
    }
    while (!on[nItem]) nItem = next(nItem);
    m_nRankingItem = nItem;
}

void cSaveData::ApplyLivesRule(int nGameMode)
{
    if (g_System.m_vbInfiniteLives.At(nGameMode)) {
        m_nStartLives = m_nLives = kInfiniteLives;
    } else if (m_nLives == kInfiniteLives) {
        m_nLives = g_System.m_vnLives.At(nGameMode);
    }
}

eSaveLoad cSaveData::ReadFile(const char* pszPath, cSaveData* pOut)
{
    FILE* fp = OpenReadFile(pszPath);
    if (!fp) return kSaveMissing;
    cSaveData temp;
    temp.Read(fp);
    const bool bWhole = CloseFile(fp) == 1;
    if (bWhole) *pOut = temp;
    return bWhole ? kSaveLoaded : kSaveDamaged;
}

int cSaveData::SaveSlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSaveSlotCount) return 0;
    const SYSTEMTIME previous = m_SaveTime;
    GetLocalTime(&m_SaveTime);
    if (!Save(MakeStoryPath(nSlot).GetStr())) {
        m_SaveTime = previous;
        return 0;
    }
    cSaveSlotInfo& header = g_SaveSlotInfo.At(nSlot);
    header.m_bValid = 1;
    header.m_Time = m_SaveTime;
    return 1;
}

eSaveLoad cSaveData::LoadSlot(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSaveSlotCount) return kSaveMissing;
    const eSaveLoad result = ReadFile(MakeStoryPath(nSlot).GetStr(), this);
    if (result == kSaveLoaded) ApplyLivesRule(0);
    return result;
}

eSaveLoad cSaveData::LoadChallenge()
{
    const eSaveLoad result = ReadFile(g_pszChallengePath, this);
    if (result == kSaveLoaded) ApplyLivesRule(1);
    return result;
}

cString cSaveSlotInfo::PrintDate() const
{
    cString text;
    if (m_bValid) {
        text.Format("%04d/%02d/%02d %02d:%02d\n", m_Time.wYear, m_Time.wMonth, m_Time.wDay, m_Time.wHour,
                    m_Time.wMinute);
    }
    return text;
}

cString MakeStoryPath(int nSlot)
{
    cString path;
    path.Format("%s%02d.dat", "user_data\\story\\Story", nSlot + 1);
    return path;
}

void LoadSlotInfos(cVector<cSaveSlotInfo>& headers)
{
    headers.resize(kSaveSlotCount);
    cSaveData read;
    for (int i = 0; i < kSaveSlotCount; ++i) {
        cSaveSlotInfo& header = headers[static_cast<size_t>(i)];
        header = cSaveSlotInfo();
        if (cSaveData::ReadFile(MakeStoryPath(i).GetStr(), &read) != kSaveLoaded) continue;
        header.m_bValid = 1;
        header.m_Time = read.m_SaveTime;
    }
}
