// The ranking of one stage in one mode: five lists of twenty places (score, time left,
// clear time, HP left, SP left). The places and their registration are whole here; the files
// and the panels are stand-ins until the front end's ranking is built: nothing is read or
// written, and the panels only count their calls.
#pragma once

#include <windows.h>

#include "containers.h"
#include "cstring.h"
#include "surface.h"

constexpr int kRankPlaces = 20;
constexpr int kRankLists = 5;

struct cRankEntry {
    int bRegistered = 0;
    cString strName;
    int nValue = 0;
};

class cRankList {
public:
    cRankList() : m_vEntries(kRankPlaces, cRankEntry()) {}

    // The place nValue would take (an empty place always takes it; a tie ranks below the
    // results already there); -1 when it does not enter.
    int FindPos(int nValue) const;
    // Registers a result at its place; the last place drops out. Nothing when it does not enter.
    void Insert(const cString& strName, int nValue);

    cVector<cRankEntry> m_vEntries;
    int m_nOrder = 0;  // 1: larger values rank higher
};

class cRanking {
public:
    cRanking() { Clear(); }
    // Five lists of twenty empty places, larger first except the clear time.
    void Clear();
    // The ranking of a stage key in a record kind: cleared, 0 (no file is read yet).
    BOOL LoadFor(int nMode, const char* pszStage);
    // 0: nothing is written yet.
    BOOL SaveFor(int nMode, const char* pszStage);
    // The list panel of list nKind at (x, y) with place nMark marked (-1 none).
    void DrawList(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nMark);

    cVector<cRankList> m_vLists;
};

extern cRanking g_Ranking;

// The result panel at (x, y): the stage's ranking items with their values, the places
// reached marked.
void DrawStageResult(DDSURFACEDATA* lpDst, int x, int y, const cVector<int>& positions);
// The number of ranking items switched on for a record kind.
int RankingItemCount(int nRecordKind);
