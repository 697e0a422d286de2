#include "ranking.h"

#include "not_built.h"
#include "system.h"

cRanking g_Ranking;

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
    m_vEntries.insert(m_vEntries.begin() + nPos, entry);
    m_vEntries.pop_back();
}

void cRanking::Clear()
{
    static const int kOrders[kRankLists] = {1, 1, 0, 1, 1};
    m_vLists.assign(kRankLists, cRankList());
    for (int i = 0; i < kRankLists; ++i) m_vLists[i].m_nOrder = kOrders[i];
}

BOOL cRanking::LoadFor(int, const char*)
{
    Clear();
    return FALSE;
}

BOOL cRanking::SaveFor(int, const char*)
{
    return FALSE;
}

void cRanking::DrawList(DDSURFACEDATA*, int, int, int, int)
{
    CountNotBuilt("cRanking::DrawList");
}

void DrawStageResult(DDSURFACEDATA*, int, int, const cVector<int>&)
{
    CountNotBuilt("DrawStageResult");
}

int RankingItemCount(int nRecordKind)
{
    if (nRecordKind < 0 || nRecordKind >= g_System.m_vRanking.GetSize()) return 0;
    int nCount = 0;
    for (BYTE b : g_System.m_vRanking[nRecordKind].m_vbColumns) nCount += b ? 1 : 0;
    return nCount;
}
