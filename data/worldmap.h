// The world map of the story mode: a grid of 32-dot map chips, the chip kinds, and events
// (worlds, roads, walls) placed on cells, each described by pages.
#pragma once

#include "record.h"

extern const char* const g_apszWorldEventTypes[4];   // "ワールド", "道", "壁"
extern const char* const g_apszWorldGameClear[4];    // "しない", "2周目へ突入", "タイトルへ戻る"
extern const char* const g_apszWorldComparisons[7];  // "である" ... "より下"
// The comparison text of an index read from a file; an index outside the table gives "".
const char* GetWorldComparisonName(int nComparison);

class cEdWorldChip : public cRecord {
    RECORD_LAYOUTS(cEdWorldChip)

public:
    int m_nReserved;
    int m_bImpassable;
    int m_nGraphic;  // cell (graphic mod 5, graphic div 5) of the map-chip picture
    cString m_strReserved;
    cString m_strLabel;

    cEdWorldChip() { Clear(); }
    void RegisterFields(int nVersion) override;
    bool operator==(const cEdWorldChip& o) const { return RecordsEqual(*this, o); }
};

class cEdWorldEventPage : public cRecord {
    RECORD_LAYOUTS(cEdWorldEventPage)

public:
    int m_nType;  // 0 world, 1 road, 2 wall
    int m_nGraphic;
    int m_nWorldNo;
    int m_bPassableUncleared;
    int m_bPlayableAfterClear;
    int m_nGameClear;
    int m_nRequiredWorld;
    int m_nCondVar;
    int m_nCondValue;
    int m_nComparison;
    int m_nRequiredTotalScore;
    cString m_strWorldName;
    cString m_strStartStage;

    cEdWorldEventPage() { Clear(); }
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    bool operator==(const cEdWorldEventPage& o) const { return RecordsEqual(*this, o); }
};

class cEdWorldEvent : public cRecord {
    RECORD_LAYOUTS(cEdWorldEvent)

public:
    int m_nX;
    int m_nY;
    cString m_strName;
    cVector<cEdWorldEventPage> m_vPages;

    cEdWorldEvent();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    bool operator==(const cEdWorldEvent& o) const { return RecordsEqual(*this, o) && m_vPages == o.m_vPages; }
};

class cEdWorldMap : public cRecord {
    RECORD_LAYOUTS(cEdWorldMap)

public:
    int m_nWidth;
    int m_nHeight;
    int m_nPitch;
    int m_nPitchShift;
    cVector<cEdWorldChip> m_vChips;
    cVector<int> m_vnCells;  // row << pitch shift + column
    cVector<cEdWorldEvent> m_vEvents;
    cVector<cEdWorldEvent> m_vTemplates;
    int m_nStartX;
    int m_nStartY;
    int m_nBackColor;
    int m_bUseBackPicture;
    cString m_strName;
    cString m_strBackPicture;

    cEdWorldMap();
    void RegisterFields(int nVersion) override;
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    void Validate();
    int SetSize(int nWidth, int nHeight);
    void ClearCells();
    cEdWorldEvent* FindEvent(int nX, int nY);
    cEdWorldEvent* FindEvent(POINT pt) { return FindEvent(pt.x, pt.y); }
    int HasEventAt(int nX, int nY) { return FindEvent(nX, nY) ? 1 : 0; }
    void PutEvent(cEdWorldEvent& event, int nX, int nY);
    int DeleteEventsAt(int nX, int nY);
    int DeleteEvent(cEdWorldEvent* pEvent);
    int NextFreeWorldNumber(const cEdWorldEvent* pSkip);
    void AssignWorldNumbers(cEdWorldEvent* pEvent, const cEdWorldEvent* pSkip);
};

extern cEdWorldMap g_WorldMap;
