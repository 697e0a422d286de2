// Keeps the project records that a project load fills (databases, System, common palette,
// project options, world map, common variable names) and puts them back when it goes, so
// that a test leaves the program's global records as it found them.
#pragma once

#include "database.h"
#include "editor_records.h"
#include "palette.h"
#include "prjoption.h"
#include "system.h"
#include "worldmap.h"

class SavedProjectRecords {
public:
    SavedProjectRecords()
        : m_database(g_Database), m_system(g_System), m_palette(g_CommonPalette),
          m_options(g_PrjOption), m_worldMap(g_WorldMap), m_vValInfo(g_vValInfo)
    {
    }
    ~SavedProjectRecords()
    {
        g_pPrjOption = nullptr;
        g_Database = m_database;
        g_System = m_system;
        g_CommonPalette = m_palette;
        g_PrjOption = m_options;
        g_WorldMap = m_worldMap;
        g_vValInfo = m_vValInfo;
    }
    SavedProjectRecords(const SavedProjectRecords&) = delete;
    SavedProjectRecords& operator=(const SavedProjectRecords&) = delete;

private:
    cEdDatabase m_database;
    cEdSystem m_system;
    cEdPalette m_palette;
    cEdPrjOption m_options;
    cEdWorldMap m_worldMap;
    cVector<cEdValInfo> m_vValInfo;
};
