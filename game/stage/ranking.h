// The ranking of one stage in one mode: five lists of twenty places (score, time left,
// clear time, HP left, SP left), kept in user_data\<mode>\<stage>rkg, and its two panels.
#pragma once

#include <windows.h>

#include <cstdio>

#include "containers.h"
#include "cstring.h"
#include "record.h"
#include "surface.h"

constexpr int kRankPlaces = 20;
constexpr int kRankLists = 5;
constexpr int kRankClearTime = 2;  // the list of clear times, shown as a time text

// One place: registered 0 = empty.
class cRankEntry : public cRecord {
    RECORD_LAYOUTS(cRankEntry)

public:
    int bRegistered = 0;
    cString strName;
    int nValue = 0;

    void RegisterFields(int nVersion) override;
};

class cRankList : public cRecord {
    RECORD_LAYOUTS(cRankList)

public:
    cRankList() : m_vEntries(kRankPlaces, cRankEntry()) {}

    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;

    // The place nValue would take (an empty place always takes it; a tie ranks below the
    // results already there); -1 when it does not enter.
    int FindPos(int nValue) const;
    // Registers a result at its place; the last place drops out. Nothing when it does not enter.
    void Insert(const cString& strName, int nValue);
    // Order 0 and exactly twenty places (extra ones dropped, missing ones empty).
    void Normalize();
    // The list panel at (x, y) for item nKind with place nMark marked (-1 none).
    void Draw(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nMark) const;

    cVector<cRankEntry> m_vEntries;
    int m_nOrder = 0;  // 1: larger values rank higher
};

class cRanking : public cRecord {
    RECORD_LAYOUTS(cRanking)

public:
    cRanking() { Clear(); }

    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;

    // Five lists of twenty empty places, larger first except the clear time.
    void Clear();
    // The ranking of a stage key in a record kind. A missing file, or a mode without files,
    // clears it and answers 0. A damaged file is set aside beside itself as
    // "<name>.damaged" with a report line and one error box, and the ranking is cleared.
    BOOL LoadFor(int nMode, const char* pszStage);
    // Writes the file of a stage key; 0 when the mode has no file or it could not be
    // written (the old file then stays whole). Nothing is reported.
    BOOL SaveFor(int nMode, const char* pszStage);
    // The list panel of list nKind.
    void DrawList(DDSURFACEDATA* lpDst, int x, int y, int nKind, int nMark);

    cVector<cRankList> m_vLists;
};

extern cRanking g_Ranking;

// user_data\story|challenge|free\ + the file-name part of the stage key + "rkg" into a
// MAX_PATH buffer. FALSE, pszOut untouched, for another mode or a path that does not fit.
BOOL MakeRankingPath(char* pszOut, int nMode, const char* pszStage);

// The result panel at (x, y): the stage's ranking items with their values, the places
// reached marked.
void DrawStageResult(DDSURFACEDATA* lpDst, int x, int y, const cVector<int>& positions);
// The number of ranking items switched on for a record kind.
int RankingItemCount(int nRecordKind);
// Whether result item nItem is shown: on for the stage and, unless a stage file is played
// directly, for the record kind.
BOOL IsResultItemShown(int nItem);

// "mm:ss.hh" of a time in hundredths of a second; minutes keep every digit they have.
void TimeToText(cString* pOut, int nTime);
// Decimal text of at least nMinDigits digits, zero-padded or blank-padded, "-" for a
// negative value and with bPlus "+" for the others.
void IntToText(cString* pOut, int nValue, int nMinDigits, BOOL bZeroPad, BOOL bPlus);
// Decimal digits of n, 1 to 10.
int CountDigits(int n);
