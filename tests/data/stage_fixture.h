// A stage test: the report file and main window of ReportFixture, the project's global
// records restored afterwards, and helpers that make placed entries and stage files.
#pragma once

#include <string>

#include "database.h"
#include "file_bytes.h"
#include "palette.h"
#include "prjoption.h"
#include "report_fixture.h"
#include "stage.h"

class StageTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        m_database = g_Database;
        m_palette = g_CommonPalette;
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
    }
    void TearDown() override
    {
        SetStageForm(eStageForm::Grids);
        g_pPrjOption = nullptr;
        g_nAppVersion = 410;
        g_Database = m_database;
        g_CommonPalette = m_palette;
        ReportFixture::TearDown();
    }

    // Saves the stage as a file of nVersion's layout and returns its bytes.
    Bytes SaveBytes(cEdStage& stage, int nVersion = 410)
    {
        const std::string path = m_folder / "s.stg4_410";
        g_nAppVersion = nVersion;
        const int nSaved = stage.Save(path.c_str());
        g_nAppVersion = 410;
        EXPECT_EQ(nSaved, 1);
        return ReadAllBytes(path);
    }
    // Writes the bytes to a file and loads it into the stage.
    int LoadBytes(cEdStage& stage, const Bytes& bytes)
    {
        const std::string path = m_folder / "l.stg4_410";
        WriteAllBytes(path, bytes);
        return stage.LoadFile(path.c_str());
    }

private:
    cEdDatabase m_database;
    cEdPalette m_palette;
};

inline cEdBlock Block(short nGraphic)
{
    cEdBlock block;
    block.m_nGraphic = nGraphic;
    return block;
}

// nControl 0 is a player, 1 a computer chara.
inline cEdChara Chara(short nGraphic, BYTE nControl = 1)
{
    cEdChara chara;
    chara.m_nGraphic = nGraphic;
    chara.m_nControl = nControl;
    return chara;
}

inline cEdItem Item(short nGraphic)
{
    cEdItem item;
    item.m_nGraphic = nGraphic;
    return item;
}

// The int32 at a byte offset of a file.
inline int IntAt(const Bytes& bytes, size_t nOffset)
{
    int n = 0;
    memcpy(&n, &bytes[nOffset], 4);
    return n;
}

inline void SetIntAt(Bytes& bytes, size_t nOffset, int n)
{
    memcpy(&bytes[nOffset], &n, 4);
}
