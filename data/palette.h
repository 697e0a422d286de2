// The palette set: block, chara and item entry lists of one palette. The project's common
// palette, g_CommonPalette, is stored in data\CommonPalette.cplt4.
#pragma once

#include "block.h"
#include "chara.h"
#include "item.h"
#include "palette_source.h"
#include "record.h"

class cEdPalette : public cRecord, public cPaletteSource {
    RECORD_LAYOUTS(cEdPalette)

public:
    cVector<cEdBlock> m_vBlock;
    cVector<cEdChara> m_vChara;
    cVector<cEdItem> m_vItem;

    cEdPalette() { SetDefault(); }
    void SetDefault();
    void RegisterFields(int) override { ResetFields(); }
    void Read(cFileReader& file) override;
    void Write(cFileWriter& file) override;
    // Every list holds at least two entries (entry 1 of a short list is the default entry of
    // its kind); every entry validates itself and its references into the palettes.
    void Validate();
    // Validates every entry, list by list; with bRefs also their references into the palettes.
    void ValidateAll(BOOL bRefs);
    // Reads a palette file; when it cannot be opened or is damaged the palette is unchanged
    // and the result is 0.
    int LoadFile(const char* pszPath);

    cVector<cEdBlock>& PaletteBlocks() override { return m_vBlock; }
    cVector<cEdChara>& PaletteCharas() override { return m_vChara; }
    cVector<cEdItem>& PaletteItems() override { return m_vItem; }

    bool operator==(const cEdPalette& o) const
    {
        return m_vBlock == o.m_vBlock && m_vChara == o.m_vChara && m_vItem == o.m_vItem;
    }
};

extern cEdPalette g_CommonPalette;
constexpr char kCommonPaletteFile[] = "CommonPalette.cplt4";
