// Keeps the project's global records (databases, common palette, stage palette source,
// project options) for one test and restores them afterwards.
#pragma once

#include <gtest/gtest.h>

#include "database.h"
#include "palette.h"
#include "prjoption.h"

// A stand-in for the stage record's palette lists.
class TestStagePalette : public cPaletteSource {
public:
    cVector<cEdBlock> m_vBlock{2};
    cVector<cEdChara> m_vChara{2};
    cVector<cEdItem> m_vItem{2};
    cVector<cEdBlock>& PaletteBlocks() override { return m_vBlock; }
    cVector<cEdChara>& PaletteCharas() override { return m_vChara; }
    cVector<cEdItem>& PaletteItems() override { return m_vItem; }
};

class ProjectStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_database = g_Database;
        m_palette = g_CommonPalette;
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        SetStagePaletteSource(&m_stage);
    }
    void TearDown() override
    {
        SetStagePaletteSource(nullptr);
        g_pPrjOption = nullptr;
        g_bDropTestOnlyFlows = 0;
        g_Database = m_database;
        g_CommonPalette = m_palette;
    }

    TestStagePalette m_stage;

private:
    cEdDatabase m_database;
    cEdPalette m_palette;
};
